// An ICash fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// checks each frame's end and 16-bit sum, fails the test for a frame that is wrong and refuses it with NAK. It
// acknowledges a frame, carries it out and answers with its two status bytes, and with a data frame for a command
// that reads something; NAK from the driver gets the answer again. It keeps the books of a coupon and of the day.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <QDateTime>

namespace velvora::test {

/// The data of an answer (empty for the status bytes alone), or an error status.
struct ResultadoICash {
    QByteArray dados;
    char erro = ' ';
};

class ImpressoraICash : public ModeloDeImpressora<ResultadoICash>, public LivrosDaVenda {
public:
    using Resultado = ResultadoICash;
    using Falha = FalhaDaLinha;
    static Resultado Erro(char erro) { return {.erro = erro}; }

    ImpressoraICash();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);
    /// The command as in `Recolher`: its text, as it came.
    Resultado Executar(const QByteArray& comando);

    char estado = '0'; ///< ST1
    int NAKsRecebidos = 0, ACKsRecebidos = 0, NAKsEnviados = 0;
    QByteArrayList linhas; ///< of reports and linked vouchers
    QByteArrayList leitura{"LEITURA X", QByteArray("linha\0nulo", 10)};

    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30, 15)};
    QDate movimento{2024, 3, 15};
    bool gavetaAberta = false, poucoPapel = false, horarioVerao = false;
    QByteArray versao = "01.03.00", numeroSerie = "IC0123456789", numeroECF = "007", loja = "001";
    QByteArray CNPJ = "11.222.333/0001-81", IE = "110.042.490.114", operador = "CAIXA";
    int CRO = 2, CRZ = 40, CCF = 80, GNF = 5, GRG = 3, CDC = 4, COOInicial = 90;
    qint64 grandeTotalDoDia = 2'150'000'000LL + 12345; ///< in cents, at the last Z
    qint64 acrescimos = 0, substituicao = 1000, isencao = 2000, naoTributado = 3000;
    qint64 sangrias = 0;
    /// Seconds and direction of the last Z's clock adjustment, as it came.
    QByteArray ajusteDoRelogio;

    struct Aliquota {
        char tipo; ///< "T" or "S"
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
        int contador = 0;
        qint64 total = 0;
    };
    /// By register, from 0.
    std::map<int, Aliquota> aliquotas{{0, {'T', "18,00", 15000}}, {1, {'T', "07,00"}}, {3, {'S', "05,00", 500}}};
    std::map<int, Forma> formas{{0, {"DINHEIRO"}}, {1, {"CARTAO", true, 2550}}};
    std::map<int, Comprovante> comprovantes{{0, {"SANGRIA", 4, 3000}}, {1, {"FUNDO DE CAIXA", 1, 10000}}};

    qint64 GrandeTotal() const { return grandeTotalDoDia + vendaBruta; }

private:
    QByteArray ReceberByte(char byte);
    QByteArray Atender(const QByteArray& texto);
    QByteArray Resposta(const Resultado& resultado, bool serial) const;

    Resultado Registrador(int numero) const;
    Resultado Vender(const QByteArray& comando);
    Resultado Ajustar(const QByteArray& comando);
    Resultado Pagar(const QByteArray& comando);
    Resultado Fechar();
    Resultado Reduzir(const QByteArray& comando);

    QByteArray entrada_;
    QByteArray ultimaResposta_;
    qint64 naoFiscal_ = 0, naoFiscalPago_ = 0, ultimoCupom_ = 0;
};

} // namespace velvora::test
