// A printer that speaks ESC/ECF at the far end of a line. It shares no code with the driver: it takes the bytes one
// by one, answers the synchronisation, checks each frame's length and check byte, acknowledges it, and gives its reply
// block by block when asked for the status. A frame that carries the sequence of the last one is a repetition and
// only gets the reply again. It keeps the books of a sale, and answers the registers from a table the test may change.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <set>

namespace velvora::test {

struct ResultadoEscECF {
    QByteArray campos; ///< each closed by "|"
    int categoria = 0;
    int motivo = 0;
};

class ImpressoraEscECF : public ModeloDeImpressora<ResultadoEscECF>, public LivrosDaVenda {
public:
    using Resultado = ResultadoEscECF;
    using Falha = FalhaDaLinha;
    static Resultado Recusa(int categoria, int motivo) { return {.categoria = categoria, .motivo = motivo}; }

    explicit ImpressoraEscECF(QByteArray marca = "EPSON");

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);
    /// The command as in `Recolher`: its number, then its parameters, "2|7891|Pao|T18|...".
    Resultado Executar(const QByteArray& comando);

    QByteArray marca;
    qint64 grandeTotal = 2150000000; ///< cents; the day's sales add to it
    int CRZ = 0;
    bool ZPendente = false;
    int tamanhoDoBloco = 256; ///< of a reply's body; the rest comes in further blocks
    int ocupada = 0;          ///< busy answers before the next reply
    bool respondeSYN = true;
    std::vector<qint64> pagamentos;
    QByteArrayList linhasImpressas;
    std::set<int> vinculados; ///< the COOs of the linked vouchers not reversed
    std::vector<int> cancelados;
    int ACKs = 0;

private:
    enum class Documento { Nenhum, Cupom, NaoFiscal, Relatorio, Vinculado };

    QByteArray ReceberByte(char byte);
    qsizetype FaltaDoQuadro() const;
    QByteArray AtenderQuadro();
    QByteArray Bloco(int numero) const;
    Resultado Registrador(const QByteArray& nome);
    Resultado Abrir(Documento documento);
    Resultado Fechar();
    QByteArray Cabecalho() const;

    enum class Lendo { Nada, Quadro, Status } lendo_ = Lendo::Nada;
    QByteArray quadro_;
    quint8 ultimaSequencia_ = 0xFF;
    bool executouAlguma_ = false;
    quint8 comando_ = 0;
    Resultado resultado_;
    QByteArray respostaAnterior_;
    Falha falhaDaResposta_ = Falha::Nenhuma;
    bool checksumErrado_ = false;
    Documento documento_ = Documento::Nenhum;
    std::vector<qint64> diaZ_;
};

} // namespace velvora::test
