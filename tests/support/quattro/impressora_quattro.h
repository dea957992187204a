// A Quattro fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// knows a frame by its ESC "." and its "}", fails the test for a frame that is wrong, and answers as the printer does:
// ".+" and a sequence for a success, ".-" with a three-digit error code before the closing "}" for a refusal, ".-P"
// and a status character for its state, and the status ("56"), information ("27") and table ("29") queries from the
// books of the coupon and of the day that it keeps.
#pragma once

#include "support/ecf/modelo_de_impressora.h"
#include "support/sweda/quadros_da_linha.h"

#include <QDateTime>

namespace velvora::test {

class ImpressoraQuattro : public ModeloDeImpressora<QByteArray>, public LivrosDaVenda {
public:
    using Falha = FalhaDaLinha;
    /// A refusal with the printer's error code.
    static QByteArray Recusa(int codigo);

    ImpressoraQuattro();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    bool arredonda = true;
    char papel = '0'; ///< the status character: "5" at the paper's end
    int ocupado = 0;  ///< how many status queries still find it printing

    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30)};
    QByteArray numeroSerie = "QT0123", versao = "01.02", numeroECF = "005";
    int CRZ = 40, CRO = 2, CCF = 20, primeiroCOO = 90;
    qint64 grandeTotal = 2'150'000'000LL + 12345; ///< in cents
    qint64 acrescimos = 0, isencao = 0, naoTributado = 0, substituicao = 0, sangrias = 0;

    struct Aliquota {
        char tipo;
        int numero, centesimos;
        qint64 total = 0;
    };
    std::vector<Aliquota> aliquotas{{'T', 1, 1800}, {'T', 2, 700}, {'S', 3, 500}};
    struct Forma {
        QByteArray nome; ///< "$" first when it takes linked vouchers
        qint64 total = 0;
    };
    std::vector<Forma> formas{{"Dinheiro"}, {"$Cartao"}};
    struct Comprovante {
        QByteArray nome;
        bool saida = false;
        int contador = 0;
        qint64 total = 0;
    };
    std::vector<Comprovante> comprovantes{{"SANGRIA", true}, {"SUPRIMENTO"}};

    QByteArrayList linhas; ///< printed in reports and vouchers
    QByteArrayList rodape; ///< the footer of the last coupon
    QByteArrayList longa;  ///< the parts that the next long answer gives, after the first
    QByteArrayList cheque; ///< the fields of the last cheque, "5901" to "5909"

private:
    enum class Documento { Nenhum, Cupom, NaoFiscal, Vinculado, Relatorio };

    QByteArray Atender(const QByteArray& comando);
    QByteArray Executar(const QByteArray& comando);
    QByteArray Sucesso(const QByteArray& dados = {});
    QByteArray Estado(const QByteArray& comando) const;
    QByteArray Informacao(const QByteArray& comando) const;
    QByteArray Tabela(char grupo) const;
    QByteArray Situacao() const;
    QByteArray Vender(const QByteArray& campos);
    QByteArray Fechar(const QByteArray& rodape);

    QuadrosDaLinhaSweda quadros_{QuadrosDaLinhaSweda::EntreQuadros::SoQuadros};
    int sequencia_ = 0;
    QByteArray ultimaSequencia_ = "0000";
    Documento documento_ = Documento::Nenhum;
    bool pagando_ = false;
    qint64 naoFiscal_ = 0, pagoNaoFiscal_ = 0;
    int ultimoItem_ = 0;
    QByteArrayList pendentes_;
};

} // namespace velvora::test
