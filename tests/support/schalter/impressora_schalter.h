// A Schalter fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by
// one, knows where each command ends by its first byte, checks the frame's sum, fails the test for a frame that is
// wrong and answers it with the printer's own checksum error. It answers the status, document, identity and user
// blocks from its fields, framed and summed as the printer frames them.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <QDateTime>

namespace velvora::test {

/// An answer code, or the data of a block (without its frame) when the code is 0.
struct ResultadoSchalter {
    QByteArray dados;
    int codigo = 0;
};

class ImpressoraSchalter : public ModeloDeImpressora<ResultadoSchalter> {
public:
    using Resultado = ResultadoSchalter;
    using Falha = FalhaDaLinha;
    static Resultado Codigo(int codigo) { return {.codigo = codigo}; }

    ImpressoraSchalter();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    /// The lines of text that it printed.
    QByteArrayList linhas;
    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30, 15)};
    QByteArray numeroSerie = "SC01234567", versao = "2.04", numeroECF = "0007";
    QByteArray loja = "0001", CNPJ = "11.222.333/0001-81", IE = "110.042.490.114";
    int usuario = 1;
    char estado = 'L';    ///< the state letter of the status block
    char documento = '1'; ///< the document mark: "0" a non-fiscal voucher, "2" a coupon
    int COO = 100;
    bool poucoPapel = false, gavetaAberta = false;
    qint64 subtotal = 0, grandeTotal = 2'150'000'000LL + 12345; ///< in cents

private:
    /// The size of the frame at the start of `entrada_`; 0 while it is incomplete, -1 when it is none.
    qsizetype TamanhoDoQuadro() const;
    QByteArray Atender(const QByteArray& quadro);
    Resultado Executar(const QByteArray& comando);
    /// The block's data, padded to its size.
    static QByteArray Preenchido(QByteArray dados, qsizetype tamanho);

    QByteArray entrada_;
};

} // namespace velvora::test
