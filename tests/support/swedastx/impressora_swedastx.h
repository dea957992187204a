// A Sweda fiscal printer of the STX protocol at the far end of a line. It shares no code with the driver: it takes
// the bytes one by one, checks each frame's check byte and sequence, answers a frame with ACK or NAK, and sends its
// reply as blocks, each of which waits for the driver's ACK (a NAK gets the same block again). Long register data goes
// with its runs compressed, as the printer sends them. It answers the information command from its registers and its
// status, which the test may change.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

namespace velvora::test {

/// The return code, and the data of the final block.
struct ResultadoSwedaSTX {
    QByteArray dados;
    int codigo = 0;
    QByteArrayList blocosDeDados;  ///< ">" blocks before the final one
    QList<int> alteracoesDeEstado; ///< "!" blocks before the final one
};

class ImpressoraSwedaSTX : public ModeloDeImpressora<ResultadoSwedaSTX> {
public:
    using Resultado = ResultadoSwedaSTX;
    using Falha = FalhaDaLinha;
    static Resultado Recusa(int codigo) { return {.codigo = codigo}; }

    ImpressoraSwedaSTX();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    /// The block as the printer frames it, with its check byte.
    static QByteArray Bloco(quint8 sequencia, const QByteArray& tarefa, char tipo, int codigo, const QByteArray& dados);
    /// Runs of five or more equal bytes as the byte, ESC and a count.
    static QByteArray Comprimido(const QByteArray& dados);

    /// By name, as the information command asks for them.
    std::map<QByteArray, QByteArray> registros;
    char estado = 'A', documento = 'A'; ///< of the printer, and of its document
    int sinais = 0, cupom = 0;          ///< bits of the status: 2 drawer, 5 little paper, 6 no paper; 4 sale, 5 payment
    /// How many frames it took, and how many of its blocks the driver refused.
    int quadros = 0, NAKsRecebidos = 0;
    int sequenciaRecebida = 0; ///< of the last frame carried out

private:
    QByteArray Atender(const QByteArray& quadro);
    Resultado Executar(const QByteArray& comando);
    QByteArray Status() const;

    QByteArray entrada_;
    QByteArrayList pendentes_; ///< blocks that wait for the driver's ACK of the one before
    QByteArray ultimoBloco_;
};

} // namespace velvora::test
