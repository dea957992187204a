// A Schalter fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by
// one, knows where each command ends by its first byte, checks the frame's sum, fails the test for a frame that is
// wrong and answers it with the printer's own checksum error. It answers the status, document, identity and user
// blocks from its fields, framed and summed as the printer frames them, and keeps the books of a coupon and of the
// day from the commands that it carries out.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <QDateTime>

namespace velvora::test {

/// An answer code, or the data of a block (without its frame) when the code is 0.
struct ResultadoSchalter {
    QByteArray dados;
    int codigo = 0;
};

class ImpressoraSchalter : public ModeloDeImpressora<ResultadoSchalter>, public LivrosDaVenda {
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
    bool poucoPapel = false, gavetaAberta = false;
    qint64 subtotal = 0, grandeTotal = 2'150'000'000LL + 12345; ///< in cents

    struct Aliquota {
        char tipo; ///< "S" for the service tax
        QByteArray percentual;
        qint64 total = 0;
    };
    struct Forma {
        QByteArray descricao;
        bool vinculado = false;
        qint64 total = 0;
    };
    struct Comprovante {
        QByteArray descricao;
        bool vinculado = false;
        QByteArray forma = "  ";
        int contador = 0;
        qint64 total = 0;
    };
    /// By index; a missing one is not programmed.
    std::map<int, Aliquota> aliquotas{{0, {'T', "18,00", 12345}}, {1, {'S', " 5,00", 500}}};
    std::map<int, Forma> formas{{0, {"Dinheiro", false, 100000}}, {1, {"Cartao", true, 2550}}};
    std::map<int, Comprovante> comprovantes{{0, {"Sangria", false, "  ", 4, 3000}},
                                            {1, {"Cartao TEF", true, "01", 12, 2550}}};

    /// The X reading's figures.
    int CRZ = 40, CRO = 2, COOInicial = 90;
    QDate movimento{2024, 3, 15};
    qint64 acrescimos = 0, substituicao = 1000, isencao = 2000, naoTributado = 3000;
    qint64 sangrias = 0;
    int ultimoItem = 0;

private:
    /// The size of the frame at the start of `entrada_`; 0 while it is incomplete, -1 when it is none.
    qsizetype TamanhoDoQuadro() const;
    QByteArray Atender(const QByteArray& quadro);
    Resultado Executar(const QByteArray& comando);
    /// The block's data, padded to its size.
    static QByteArray Preenchido(QByteArray dados, qsizetype tamanho);

    Resultado Vender(const QByteArray& comando);
    int ContadorDoDocumento() const;
    /// Closes the open document, the coupon's figures going into the grand total.
    void Fechar();

    QByteArray entrada_;
    enum class Documento { Nenhum, Aberto, Cupom, NaoFiscal, Relatorio } aberto_ = Documento::Nenhum;
    qint64 naoFiscal_ = 0;
    qint64 ultimoCupom_ = 0;
};

} // namespace velvora::test
