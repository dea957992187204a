// A printer of the FiscNET text protocol at the far end of a line. It shares no code with the driver: it takes the
// bytes one by one, knows where a command ends by its closing brace outside quotes, checks the counter and the
// length, fails the test for a frame that is wrong, and answers in the printer's own shape. It keeps its registers,
// its tables and the books of a coupon and of the day from the commands that it carries out.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <QDateTime>
#include <map>

namespace velvora::test {

/// A return code, and the reply's parameters in their wire form, as `ValorInteiro=12` or `NomeErro="x"`.
struct ResultadoFiscNET {
    QByteArrayList params;
    int codigo = 0;
};

class ImpressoraFiscNET : public ModeloDeImpressora<ResultadoFiscNET>, public LivrosDaVenda {
public:
    using Resultado = ResultadoFiscNET;
    using Falha = FalhaDaLinha;
    /// A refusal, with the printer's name of the error.
    static Resultado Erro(int codigo, const QByteArray& nome, const QByteArray& circunstancia = {});

    ImpressoraFiscNET();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    /// Each text that the printer printed, decoded.
    QByteArrayList impressos;
    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30, 15)};
    QDate movimento{2024, 3, 15};
    std::map<QByteArray, QByteArray> textos{
        {"VersaoSW", "01.02.03"},
        {"Marca", "ELGIN "},
        {"Modelo", "ELGIN FIT"},
        {"NumeroSerieECF", "EL0123456789 "},
        {"NumeroSerieMFD", "MFD0001"},
        {"CNPJ", "11.222.333/0001-81"},
        {"IE", "110.042.490.114"},
        {"IM", "123"},
        {"Cliche", "Padaria Modelo"},
        {"TextoLivre", ""},
        {"CMC7Documento", "<00100017<0010000005>300000000000:"},
    };
    int ECF = 7, loja = 1, usuario = 2;
    int CRO = 2, CRZ = 40, CRZRestantes = 1800, CCF = 55, GNF = 10, GRG = 3, CDC = 4, CFC = 0;
    int arredondamento = 2;
    qint64 grandeTotal = 2'150'000'000LL + 12345; ///< in cents
    qint64 acrescimos = 0, troco = 0, substituicao = 0, isencao = 0, naoTributado = 0;
    bool poucoPapel = false, gavetaAberta = false, horarioVerao = false;
    int indicadores = 0;
    /// An indicator's reply carries its text field alone, as some firmware gives it.
    bool indicadorSoEmTexto = false;
    /// The first payment-form total register; the ones before it answer 11017.
    int baseDosMeios = 1;
    /// The last Z in the layout of 468 characters, in place of the long one.
    bool zCurta = false;
    /// Each block that LeImpressao gives of a reading kept in the printer.
    QByteArrayList leitura;

    struct Aliquota {
        double percentual;
        bool ICMS = true;
        qint64 total = 0;
    };
    struct Meio {
        QByteArray nome;
        bool vinculado = true;
        qint64 total = 0;
    };
    struct NaoFiscal {
        QByteArray nome;
        qint64 total = 0;
        int contador = 0;
    };
    /// By code; a missing one is not programmed.
    std::map<int, Aliquota> aliquotas{{0, {18}}, {1, {7}}, {5, {5, false}}};
    std::map<int, Meio> meios{{-2, {"Dinheiro", false}}, {0, {"Cartao"}}};
    std::map<int, NaoFiscal> naoFiscais{{0, {"Sangria"}}, {1, {"Suprimento"}}};
    std::map<int, QByteArray> gerenciais{{0, "Relatorio Gerencial"}};
    /// What the figures were at the last Z, in the layout that the printer answers.
    QByteArray dadosUltimaReducaoZ;
    /// The items sold with the time that came with the Z, if any.
    QDateTime horaDaUltimaReducao;

private:
    enum class Documento { Nenhum, Cupom, NaoFiscal, Relatorio };

    /// The size of the frame at the start of `entrada_`; 0 while it is incomplete, -1 when it is none. It reads on
    /// from where it stopped, so that a frame that comes a byte at a time is read once.
    qsizetype TamanhoDoQuadro();
    void NovoQuadro();
    QByteArray Atender(const QByteArray& quadro);
    Resultado Executar(const QByteArray& nome, const std::map<QByteArray, QByteArray>& params);
    Resultado Ler(const QByteArray& nome, const QByteArray& registrador);
    Resultado Vender(const std::map<QByteArray, QByteArray>& params);
    void Encerrar();
    void Reduzir();
    int Estado() const;

    QByteArray entrada_;
    qsizetype lido_ = 1;      ///< how far the frame in `entrada_` was read; one past its end skips an escaped byte
    bool entreAspas_ = false; ///< where it was read to
    int ultimoCont_ = 0;
    QByteArray ultimaResposta_;
    Documento aberto_ = Documento::Nenhum;
    bool pago_ = false;
    int tipoUltimoDocumento_ = 0;
    int ultimoItem_ = 0;
    std::vector<int> aliquotasDosItens_;
    int COOInicioDia_ = 90;
    qint64 vendaBrutaReducao_ = 0;
};

} // namespace velvora::test
