// An Epson fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// checks each frame's layout, escapes, sequence and checksum, and fails the test for a frame that is wrong.
// It keeps the books of a sale, and answers everything else from a table that the test may change.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

namespace velvora::test {

struct ResultadoEpson {
    QByteArray campos; ///< separated by "|"
    int retorno = 0;
    int statusDaImpressora = 0;
};

class ImpressoraEpson : public ModeloDeImpressora<ResultadoEpson>, public LivrosDaVenda {
public:
    using Resultado = ResultadoEpson;
    using Falha = FalhaDaLinha;
    static Resultado Recusa(int retorno) { return {.retorno = retorno}; }

    ImpressoraEpson();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);
    /// The same printer for a transport that needs no frames. The command is as in `Recolher`, "0A18|0004|2".
    Resultado Executar(const QByteArray& comando);

    int StatusFiscal() const { return modo | documento; }
    const QByteArray& UltimaResposta() const { return ultimaResposta_; }

    int modo = 0xC000;
    int documento = 0;
    int ACKsRecebidos = 0, NAKsRecebidos = 0;

private:
    QByteArray ReceberByte(char byte);
    QByteArray AtenderQuadro();
    QByteArray Quadro(quint8 sequencia, const Resultado& resultado) const;
    Resultado Vender(const QByteArrayList& campos);
    Resultado Ajustar(const QByteArrayList& campos);
    Resultado Cancelar(const QByteArrayList& campos);
    Resultado Abrir(int tipo);
    Resultado Fechar(const QByteArray& campos = {});

    enum class Lendo { Nada, Sequencia, Campos, Escapado, Checksum } lendo_ = Lendo::Nada;
    QByteArrayList campos_;
    QByteArray checksum_;
    quint16 soma_ = 0;
    quint8 sequencia_ = 0, ultimaSequencia_ = 0;
    QByteArray ultimaResposta_;
};

} // namespace velvora::test
