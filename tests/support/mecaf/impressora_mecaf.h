// A Mecaf fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// fails the test for a frame that does not begin STX ESC "$", and answers each command framed in STX and ETX, with
// "+" and its data or "-" and a refusal's code. It answers its registers from a table that the test may change, and
// checks each document command field by field, refusing one that is wrong as the printer does. It keeps the books of
// the coupon and of the day from the commands that it carries out, and writes them into its registers and status.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <QDate>

namespace velvora::test {

/// A refusal's code, or the data of an accepted reply when the code is 0.
struct ResultadoMecaf {
    QByteArray dados;
    int recusa = 0;
};

class ImpressoraMecaf : public ModeloDeImpressora<ResultadoMecaf>, public LivrosDaVenda {
public:
    using Resultado = ResultadoMecaf;
    static Resultado Recusa(int codigo) { return {.recusa = codigo}; }

    ImpressoraMecaf();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    /// By number.
    std::map<int, QByteArray> registros{
        {32, "000000000002000"},
        {33, "000000000003000"},
        {34, "000000000001000"},
        {36, "000000000000225"},
        {37, "000000000000000"},
        {38, "000000000000150"},
        {39, "0000000002150012345"},
        {40, "0000000000123456789"},
        {41, "000123"},
        {42, "0040"},
        {43, "2"},
        {47, "0301"},
        {48, "7"},
        {49, "MC01234567"},
        {82, "000050000090"},
        {87, "000000000000100000000000000200000000000000300"},
        {88, "11.222.333/0001-81110.042.490.114"},
        {96, "000000000002100"},
        {97, "000000000000900-"},
        {0, "000000000012345"},
        {1, "000000000000500"},
        {50, "Dinheiro        000000000100000"},
        {51, "Cartao          000000000002550"},
        {66, "Sangria         000000000003000"},
        {86, "000001"},
        {83, "150324"},
        {84, "00"},
    };

    /// The lines that it printed, and the cheque's fields.
    QByteArrayList linhas;
    QByteArray cheque;
    QDate hoje{2024, 3, 15};
    qint64 grandeTotal = 2'150'012'345; ///< in cents
    int CRZ = 40;
    bool gavetaAberta = false, horarioVerao = false, arredonda = false;

private:
    QByteArray Atender(const QByteArray& comando);
    /// Nothing for a command that is no document's.
    std::optional<Resultado> Executar(const QByteArray& comando);
    Resultado Vender(const QByteArray& comando);
    Resultado Pagamento(const QByteArray& comando);
    Resultado Fechar(const QByteArray& comando);
    Resultado Imprimir(const QByteArray& linha);
    /// The figures into the registers and the status.
    void Escriturar();
    bool Recente() const;
    /// Adds to the total of a payment form or voucher type, whose register is 50 plus its index.
    void Acumular(int indice, qint64 valor);
    bool Programada(int indice) const;

    QByteArray entrada_;
    enum class Documento { Nenhum, Cupom, NaoFiscal, Relatorio, Vinculado } aberto_ = Documento::Nenhum;
    bool emPagamento_ = false, reducaoFeita_ = false;
    bool cupomAnterior_ = false; ///< the last document was a coupon, which may be cancelled or have its voucher
    qint64 ultimoCupom_ = 0;
    qint64 naoFiscal_ = 0, pagoNaoFiscal_ = 0; ///< of the open non-fiscal document
};

} // namespace velvora::test
