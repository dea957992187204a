// A Sweda fiscal printer of the STX protocol at the far end of a line. It shares no code with the driver: it takes
// the bytes one by one, checks each frame's check byte and sequence, answers a frame with ACK or NAK, and sends its
// reply as blocks, each of which waits for the driver's ACK (a NAK gets the same block again). Long register data goes
// with its runs compressed, as the printer sends them. It answers the information command from its registers and its
// status, which the test may change. It checks the document commands field by field, refuses one that is out of
// place, keeps the books of the coupon and of the day, and writes them into its registers.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

namespace velvora::test {

/// The return code, and the data of the final block.
struct ResultadoSwedaSTX {
    QByteArray dados;
    int codigo = 0;
    QByteArrayList blocosDeDados;  ///< ">" blocks before the final one
    QList<int> alteracoesDeEstado; ///< "!" blocks before the final one
    QByteArray leituraDoCheque;    ///< the reader's result, in a "!" block that comes after the final one
};

class ImpressoraSwedaSTX : public ModeloDeImpressora<ResultadoSwedaSTX>, public LivrosDaVenda {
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

    /// What it printed, line by line, and the bar codes as "[barras] " and their command.
    QByteArrayList linhas;
    QByteArray consumidor; ///< the last identification
    int CRZ = 40;
    qint64 grandeTotal = 2'150'012'345, acrescimos = 50, troco = 0;
    std::map<QByteArray, qint64> naoTributados{{"F1", 1000}, {"N1", 3000}, {"I1", 2000}};
    /// Of the payment forms and the voucher types, from 0; the vouchers' counters too.
    std::vector<qint64> totaisDasFormas{100000, 2550}, totaisDosComprovantes{3000, 0};
    std::vector<int> contadoresDosComprovantes{4, 0};
    std::vector<qint64> totaisDasAliquotas{12345, 0, 500};

private:
    QByteArray Atender(const QByteArray& quadro);
    Resultado Executar(const QByteArray& comando);
    /// Nothing for a command that no document has.
    std::optional<Resultado> Documento(const QByteArrayList& campos);
    Resultado Vender(const QByteArrayList& campos);
    Resultado AjustarItem(const QByteArrayList& campos, int sinal);
    Resultado Pagar(const QByteArrayList& campos);
    Resultado Fechar();
    Resultado Imprimir(const QByteArray& texto);
    QByteArray Status();
    /// The books into the registers.
    void Escriturar();
    /// The register of the document's subtotal and of what was paid.
    static QByteArray L1(qint64 subtotal, qint64 pagoAgora);
    /// Which of the rates of the registers has that percent ("T18,00%"); -1 for none.
    int Aliquota(const QByteArray& codigo) const;

    enum class Aberto { Nada, Cupom, NaoFiscal, Relatorio, Vinculado, Estorno } aberto_ = Aberto::Nada;
    bool emPagamento_ = false, cupomAnterior_ = false;
    int imprimindo_ = 0; ///< status answers that still say so
    qint64 naoFiscal_ = 0, pagoNaoFiscal_ = 0, ultimoCupom_ = 0;
    bool L1DoCupom_ = false; ///< the subtotal register is the coupon's, read from its books when asked for

    QByteArray entrada_;
    QByteArrayList pendentes_; ///< blocks that wait for the driver's ACK of the one before
    QByteArray ultimoBloco_;
    QByteArray ultimoQuadro_;       ///< the last one carried out
    QByteArrayList ultimaResposta_; ///< and its reply
};

} // namespace velvora::test
