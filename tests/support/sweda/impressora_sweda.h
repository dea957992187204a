// A Sweda fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// knows a frame by its ESC "." and its "}", fails the test for a frame that is wrong, and answers in the printer's text
// replies: ".+" and the sequence of the command for a success, ".+C" and ".+T" for the information and table groups,
// ".-" and a code for a refusal, ".-P" and three status characters for its state. It keeps the books of a coupon and of
// the day from the commands that it carries out, and gives long answers a part at a time.
#pragma once

#include "support/ecf/modelo_de_impressora.h"
#include "support/sweda/quadros_da_linha.h"

#include <QDateTime>

namespace velvora::test {

class ImpressoraSweda : public ModeloDeImpressora<QByteArray>, public LivrosDaVenda {
public:
    using Falha = FalhaDaLinha;
    /// A refusal as the printer words it.
    static QByteArray Recusa(const QByteArray& codigo, const QByteArray& texto) { return ".-" + codigo + "^" + texto; }

    /// "G" to "J" are the thermal models with a detail memory; the others are older.
    explicit ImpressoraSweda(char letra = 'I', QByteArray versao = "1.0");

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    char letra;
    QByteArray versao;                 ///< as "27G" tells it, "1.1"
    QByteArray versaoST = " 01.00.05"; ///< as "27H" tells it, after the serial number
    bool arredonda = false;            ///< item totals rounded rather than cut
    char papel = '0';                  ///< the third status character: "5" at the paper's end
    char cheque = '9';                 ///< the second: "0" while a cheque is in place
    int ocupado = 0;                   ///< how many status queries still find it printing
    int framesRecebidos = 0;

    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30)};
    QByteArray numeroSerie = "SW012345678901234567", numeroECF = "007";
    int CRZ = 40, CRO = 2, GNF = 10, CCF = 20, GRG = 3, CDC = 1, primeiroCOO = 90;
    qint64 grandeTotal = 2'150'000'000LL + 12345; ///< in cents
    qint64 acrescimos = 0, isencao = 0, naoTributado = 0, substituicao = 0, troco = 0, sangrias = 0;

    struct Aliquota {
        char tipo;
        int numero, centesimos;
        qint64 total = 0;
    };
    std::vector<Aliquota> aliquotas{{'T', 1, 1800}, {'T', 2, 700}, {'S', 3, 500}};
    struct Forma {
        QByteArray nome;
        bool vinculado = true;
        qint64 total = 0;
    };
    std::vector<Forma> formas{{"Dinheiro", false}, {"Cartao", true}};
    /// The non-fiscal vouchers from the third on; the first two are the printer's own.
    std::vector<QByteArray> comprovantes{"-SANGRIA", "+SUPRIMENTO"};
    std::map<int, qint64> totaisDosComprovantes;
    std::vector<QByteArray> relatorios{"Geral"};

    QByteArrayList linhas;   ///< printed in reports and vouchers
    QByteArrayList rodape;   ///< the footer of the last coupon
    QByteArrayList longa;    ///< the parts that the next long answer gives, after the first
    int partesEntregues = 0; ///< of long answers, by "++"
    bool semFim = false;     ///< a long answer that never ends

private:
    enum class Documento { Nenhum, Cupom, NaoFiscal, Vinculado, Relatorio };

    QByteArray Atender(const QByteArray& comando);
    QByteArray Executar(const QByteArray& comando);
    QByteArray Sucesso(const QByteArray& dados = {});
    QByteArray Status() const;
    QByteArray Informacao(char grupo) const;
    QByteArray Tabela(char grupo) const;
    QByteArray Situacao() const;
    QByteArray Vender(const QByteArray& campos);
    QByteArray Pagar(const QByteArray& campos);
    QByteArray Fechar(QByteArray texto);
    QByteArray Reducao();
    bool ST() const { return letra >= 'G'; }

    QuadrosDaLinhaSweda quadros_{QuadrosDaLinhaSweda::EntreQuadros::FimDeLinha};
    int sequencia_ = 0;
    QByteArray ultimaSequencia_ = "0000";
    Documento documento_ = Documento::Nenhum;
    bool pagando_ = false;
    bool cupomCancelavel_ = false;
    qint64 naoFiscal_ = 0, pagoNaoFiscal_ = 0;
    int ultimoItem_ = 0;
    std::map<int, qint64> pagosNoCupom_; ///< by payment form
    QByteArrayList aliquotaDoItem_;
    qint64 vinculado_ = 0;     ///< what the open linked voucher is of
    QByteArrayList pendentes_; ///< of the long answer under way
};

} // namespace velvora::test
