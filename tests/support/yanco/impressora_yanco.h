// A Yanco fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// knows a frame from STX to ETX and its two check bytes, checks the sum and the sequence, fails the test for a frame
// that is wrong, acknowledges with 0x14 and answers with a frame of its own. A frame sent again under the same number
// is answered again and not carried out twice. It keeps the books of a coupon and of the day.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <QDateTime>

namespace velvora::test {

/// The data of the answer, or a two-digit status code.
struct ResultadoYanco {
    QByteArray dados = "00";
};

class ImpressoraYanco : public ModeloDeImpressora<ResultadoYanco>, public LivrosDaVenda {
public:
    using Resultado = ResultadoYanco;
    static Resultado Codigo(const char* codigo) { return {codigo}; }

    ImpressoraYanco();

    QByteArray Receber(const QByteArray& bytes);

    QByteArray numeroSerie = "YA01234567", versao = "12", numeroECF = "0004";
    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30, 15)};
    QDate movimento{2024, 3, 15};
    char dia = '2'; ///< "2" open, "3" waiting for the X reading, "4" blocked
    bool horarioVerao = false, poucoPapel = false, gavetaAberta = false;
    int CRO = 2, CRZ = 40;
    qint64 grandeTotal = 2'150'000'000LL + 12345, acrescimos = 0;
    qint64 isencao = 2000, naoTributado = 3000, substituicao = 1000;
    /// By slot from 1: percent in hundredths, and the total.
    std::map<int, std::pair<qint64, qint64>> aliquotas{{1, {1800, 12345}}, {3, {700, 700}}};
    std::map<int, QByteArray> formas{{1, "DINHEIRO"}, {2, "---"}, {4, "CARTAO"}};
    QByteArrayList impressos;
    std::vector<int> sequencias;

private:
    QByteArray Atender(const QByteArray& quadro);
    Resultado Executar(const QByteArray& comando);
    QByteArray Status() const;
    QByteArray Tabelas() const;
    QByteArray Registro(int numero) const;
    QByteArray Quadro(const QByteArray& sequencia, const QByteArray& dados) const;

    QByteArray entrada_;
    QByteArray ultimoQuadro_, ultimaResposta_;
    enum class Documento { Nenhum, Cupom, Relatorio } aberto_ = Documento::Nenhum;
    bool totalizado_ = false;
    std::vector<int> aliquotaDoItem_;
};

} // namespace velvora::test
