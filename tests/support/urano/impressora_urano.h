// An Urano fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// knows a command by ESC "f" before it and "XXXXX" after it, fails the test for bytes that are no command, answers
// with a status byte and the data (the state and the paper without one), reads its registers from its fields, and
// keeps the books of a coupon and of the day.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <QDateTime>

namespace velvora::test {

/// A status byte, and the data after it.
struct ResultadoUrano {
    QByteArray dados;
    char status = '!';
};

class ImpressoraUrano : public ModeloDeImpressora<ResultadoUrano>, public LivrosDaVenda {
public:
    using Resultado = ResultadoUrano;
    static Resultado Status(char status) { return {.status = status}; }

    ImpressoraUrano();

    QByteArray Receber(const QByteArray& bytes);

    QByteArray versao = "01.00", numeroECF = "0003", numeroSerie = "UR0123456789";
    QByteArray CNPJ = "11.222.333/0001-81", IE = "110.042.490.114";
    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30, 15)};
    int CRO = 2, CRZ = 40, COOInicial = 90, GNF = 7;
    char estado = 'v';
    bool poucoPapel = false;
    qint64 grandeTotal = 2'150'000'000LL + 12345, inicioDoDia = grandeTotal - 123'456'789, acrescimos = 0;
    qint64 isencao = 2000, naoTributado = 3000, substituicao = 1000;

    struct Slot {
        QByteArray descricao;
        qint64 total = 0;
    };
    /// By slot; the rates' descriptions are their percent, "18,00".
    std::map<int, Slot> aliquotas{{0, {"18,00", 12345}}, {2, {"07,00", 700}}};
    std::map<int, Slot> formas{{0, {"DINHEIRO", 100000}}, {3, {"CARTAO", 2550}}};
    std::map<int, Slot> comprovantes{{0, {"SANGRIA", 3000}}, {1, {"SUPRIMENTO"}}};

    QByteArrayList impressos;
    qint64 sangrias = 0;
    /// The reading of the fiscal memory by dates.
    QByteArray memoriaFiscal = "LEITURA DA MEMORIA FISCAL\nZ 0040";

private:
    QByteArray Atender(const QByteArray& comando);
    Resultado Executar(const QByteArray& comando);
    QByteArray Registro(int numero) const;

    QByteArray entrada_;
    enum class Documento { Nenhum, Cupom, NaoFiscal, Relatorio } aberto_ = Documento::Nenhum;
    qint64 naoFiscal_ = 0, pagoNaoFiscal_ = 0;
    std::vector<int> aliquotaDoItem_;
};

} // namespace velvora::test
