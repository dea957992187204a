// A Daruma fiscal printer with a detail memory, at the far end of a line. It shares no code with the driver: it takes
// the bytes one by one, knows where each command ends by its layout, checks the XOR byte and the NUL that must follow
// one that looks like a command's first byte, and fails the test for a frame that is wrong. It keeps the books of a
// sale and of the day, closes the day into the record of the last Z, and answers its registers from them.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

#include <QDateTime>

namespace velvora::test {

struct ResultadoDaruma {
    QByteArray dados;
    int erro = 0;
    int estendido = 0;
    int aviso = 0;
};

class ImpressoraDaruma : public ModeloDeImpressora<ResultadoDaruma>, public LivrosDaVenda {
public:
    using Resultado = ResultadoDaruma;
    using Falha = FalhaDaLinha;
    static Resultado Recusa(int estendido) { return {.erro = 1, .estendido = estendido}; }

    ImpressoraDaruma();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    /// What the registers hold that the sale does not change.
    std::map<int, QByteArray> registros;
    int documento = 0; ///< 0 none, 1 coupon, 2 non-fiscal, 3 linked voucher, 4 management report
    int fase = 0;      ///< of the coupon: 1 sale, 2 totalled, 3 paying
    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30)};
    quint64 grandeTotal = 2'150'000'000ULL + 12345; ///< in cents: above 21.5 million
    int CRZ = 40, CRO = 2, GNF = 7, CCF = 50, CDC = 0, GRG = 0;
    bool semPapel = false;
    /// False for the older models, which know no FS command and keep silent at one.
    bool comFS = true;

    /// The sale's figures of the open day, by rate (1-16) and non-taxed totalizer (17-28), in cents.
    std::map<int, qint64> porTotalizador;
    std::map<int, qint64> porForma;
    qint64 troco = 0, sangrias = 0, suprimentos = 0;
    QByteArray ultimaZ; ///< register 140
    /// What the readings taken as text answer, 0xFF CR included.
    QByteArray leituraDaMF = "MF\r\nZ 0001\xFF\r", leituraDaMFD = "MFD\xFF\r";

private:
    QByteArray ReceberByte(char byte);
    /// The size of the command at the start of `entrada_`; 0 while it is incomplete, -1 when it is no command.
    qsizetype TamanhoDoComando() const;
    QByteArray Atender(const QByteArray& comando, QByteArrayView quadro);
    Resultado Executar(const QByteArray& comando);
    Resultado Registro(int numero);
    Resultado Vender(const QByteArray& campos);
    Resultado AjustarItem(const QByteArray& campos);
    Resultado Pagar(const QByteArray& campos);
    Resultado Fechar();
    Resultado CancelarCupom();
    Resultado Reduzir();
    Resultado Abrir(int tipo);
    QByteArray Resposta(const QByteArray& comando, const Resultado& resultado) const;

    QByteArray entrada_;
    quint64 grandeTotalInicial_ = grandeTotal;
    int COOInicial_ = COO;
    int ultimoCupom_ = 0;
    std::vector<int> aliquotaDoItem_;
    QByteArray formaAtual_;
};

} // namespace velvora::test
