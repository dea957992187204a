#include "base/arquivos.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "ecf/drivers/naofiscal/naofiscal.h"
#include "ecf/ecf.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace velvora::ecf {
namespace {

using namespace test;

/// The fiscal printer emulated on a plain printer whose paper is a file. The tests read back the paper and the
/// memory file, as an operator would.
class DiaNaoFiscal : public testing::Test {
protected:
    DiaNaoFiscal()
    {
        ecf.SetModelo(ecfNaoFiscal);
        ecf.Device().SetPorta(pasta.Caminho("papel.txt"));
        ecf.Ajustes().Operador = "Maria";
        Configurar();
    }

    void Configurar()
    {
        Driver().SetNomeArqINI(Memoria());
        Driver().OnAvisoLegal = [this](const QString& aviso) {
            avisos << aviso;
            return aceitarAviso;
        };
    }

    TVEVaECFNaoFiscal& Driver() { return dynamic_cast<TVEVaECFNaoFiscal&>(ecf.ECF()); }
    QString Memoria() const { return pasta.Caminho("VEVaECF001.INI"); }
    QString Journal() const { return pasta.Caminho("VEVaECF001.BUF"); }

    /// What reached the paper since the port was opened, without the printer's commands.
    QStringList Papel() const
    {
        QByteArray bytes = LerArquivo(pasta.Caminho("papel.txt"));
        bytes.replace("\x1B@", "");
        QByteArray limpo;
        for (const char byte : bytes)
            if (quint8(byte) >= 0x20 || byte == '\n')
                limpo += byte;
        return QString::fromLatin1(limpo).split('\n');
    }

    /// The amount at the end of the printed line that starts with `rotulo`.
    Currency Impresso(const QStringList& papel, const QString& rotulo) const
    {
        for (qsizetype i = papel.size() - 1; i >= 0; --i)
            if (papel[i].trimmed().startsWith(rotulo))
                return ParaCurrency(papel[i].section(' ', -1));
        ADD_FAILURE() << "no line " << rotulo.toStdString();
        return {};
    }

    void Reiniciar()
    {
        ecf.Desativar();
        ecf.SetModelo(ecfNenhum);
        ecf.SetModelo(ecfNaoFiscal);
        Configurar();
        ecf.Ativar();
    }

    PastaTemporaria pasta;
    RelogioFixo relogio{{QDate(2026, 12, 28), QTime(9, 0)}};
    PromptsRoteirizados prompts;
    TVEVaECF ecf{relogio, prompts};
    QStringList avisos;
    bool aceitarAviso = true;
};

TEST_F(DiaNaoFiscal, AFiscalDayPrintsWithinTheColumnsAndItsSumsAddUp)
{
    ecf.Ativar();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].endsWith("Continua com o uso do Emulador ?"));
    ecf.ECF().ProgramaAliquota(18);
    QString cartao = "Cartao";
    ecf.ECF().ProgramaFormaPagamento(cartao);
    EXPECT_EQ(cartao, "Cartao              ");

    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "789", .Descricao = "Pão francês", .Aliquota = "18", .Qtd = 2, .ValorUnitario = 30});
    ecf.VendeItem({.Codigo = "790",
                   .Descricao = "Leite",
                   .Aliquota = "FF",
                   .Qtd = 1.5,
                   .ValorUnitario = 20,
                   .Ajuste = {Currency(10), TipoDeAjuste::Percentual, Variacao::Desconto}});
    ecf.VendeItem({.Codigo = "791", .Descricao = "Café", .Aliquota = "18", .Qtd = 1, .ValorUnitario = 7});
    ecf.CancelaItemVendido(3);
    EXPECT_EQ(ecf.Subtotal(), Currency(87));
    ecf.SubtotalizaCupom(Currency(-7));
    EXPECT_EQ(ecf.Subtotal(), Currency(80));
    ecf.EfetuaPagamento("02", Currency(50));
    ecf.EfetuaPagamento("01", Currency(50));
    ecf.FechaCupom("Obrigado");

    ecf.CupomVinculado("1", "02", "", Currency(50), {"Comprovante do cartao"});
    ecf.Sangria(Currency(15), "Para o cofre", "SANGRIA", "DINHEIRO");

    ecf.LeituraX();
    const QStringList leitura = Papel();
    ecf.ReducaoZ();
    EXPECT_EQ(ecf.Estado(), estBloqueada);
    EXPECT_EQ(MensagemLancada([&] { ecf.ReducaoZ(); }), "Dia já foi fechado. Redução Z já emitida");

    const QStringList papel = Papel();
    for (const QString& linha : papel)
        EXPECT_LE(linha.size(), 48) << linha.toStdString();

    // The coupon: 60,00 at 18 % and 27,00 of tax substitution, less 7,00 shared by their net amounts.
    EXPECT_EQ(Impresso(papel, "TROCO"), Currency(20));
    EXPECT_EQ(Impresso(leitura, "Venda Bruta Diaria:"), Currency(80));
    EXPECT_EQ(Impresso(leitura, "T O T A L"), Currency(80));
    const Currency icms = Impresso(leitura, "03"), st = Impresso(leitura, "Substituicao Tributaria");
    EXPECT_EQ(icms + st, Currency(80));
    EXPECT_EQ(icms, Currency::DeCentavos(55'17));
    EXPECT_EQ(Impresso(leitura, "01  DINHEIRO"), Currency(45)) << "50,00 less the change, and the withdrawal's payment";
    EXPECT_EQ(Impresso(leitura, "02  Cartao"), Currency(50));
    EXPECT_EQ(Impresso(leitura, "01  SANGRIA"), Currency(15));
    EXPECT_TRUE(papel.contains(QString(48, '=')));
    EXPECT_TRUE(std::ranges::any_of(papel, [](const QString& l) { return l.contains("VALOR TOTAL DA COMPRA"); }));
    EXPECT_EQ(Impresso(papel, "VALOR TOTAL DA COMPRA"), Currency(80));

    // After the reduction the day is closed, and the next day opens with an X reading.
    const Ini ini = Ini::Carregar(Memoria());
    EXPECT_EQ(ini.LerInteiro("Variaveis", "ReducoesZ"), 1);
    EXPECT_EQ(ini.Ler("Aliquota03", "TotalDia"), "0");
    EXPECT_EQ(ini.Ler("Variaveis", "GrandeTotal"), "97,00");
    relogio.agora = relogio.agora.addDays(1);
    EXPECT_EQ(ecf.Estado(), estRequerX);
    EXPECT_THROW(ecf.AbreCupom(), EVEVaECFErro);
    const int coo = ecf.NumCupom().toInt();
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(Ini::Carregar(Memoria()).LerInteiro("Variaveis", "COOInicial"), coo + 1);
}

TEST_F(DiaNaoFiscal, PendingLinesOfTheJournalPrintOnceAtTheNextActivation)
{
    ecf.Ativar();
    ecf.Desativar();
    GravarArquivo(Journal(), "linha perdida 1\r\nlinha perdida 2\r\n");
    ecf.Ativar();
    EXPECT_EQ(Papel().filter("linha perdida").size(), 2);
    EXPECT_EQ(LerArquivo(Journal()), "");
    Reiniciar();
    EXPECT_TRUE(Papel().filter("linha perdida").isEmpty());
}

TEST_F(DiaNaoFiscal, TheLegalWarningStopsTheActivationUnlessItIsAcceptedOrTurnedOff)
{
    aceitarAviso = false;
    EXPECT_EQ(MensagemLancada([&] { ecf.Ativar(); }), "Uso indevido do emulador");
    EXPECT_FALSE(ecf.Ativo());
    aceitarAviso = true;
    ecf.Ativar();
    const Ini ini = Ini::Carregar(Memoria());
    EXPECT_EQ(ini.Ler("Impressora", "Comando_Incializacao"), "#27,#64");
    EXPECT_TRUE(QRegularExpression("^VEVA01NF\\d{12}$").match(ini.Ler("Variaveis", "NumSerie")).hasMatch());
    ecf.Desativar();

    Ini semAviso = Ini::Carregar(Memoria());
    semAviso.Escrever("Variaveis", "Aviso_Legal", "NAO");
    semAviso.Gravar(Memoria());
    avisos.clear();
    ecf.Ativar();
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(DiaNaoFiscal, ACancelledItemStaysOffItsRateAfterARestart)
{
    ecf.Ativar();
    ecf.ECF().ProgramaAliquota(18);
    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "1", .Descricao = "Pão", .Aliquota = "18", .Qtd = 1, .ValorUnitario = 10});
    ecf.VendeItem({.Codigo = "2", .Descricao = "Leite", .Aliquota = "18", .Qtd = 1, .ValorUnitario = 4});
    ecf.CancelaItemVendido(1);
    Reiniciar();
    ecf.CancelaCupom();
    const Ini ini = Ini::Carregar(Memoria());
    EXPECT_EQ(ini.Ler("Aliquota03", "TotalDia"), "0");
    EXPECT_EQ(ini.Ler("Variaveis", "CuponsCanceladosTotal"), "4");
}

TEST_F(DiaNaoFiscal, AFailedWriteOfTheMemoryLeavesItAsItWasAndTellsTheCaller)
{
    ecf.Ativar();
    ecf.ECF().ProgramaAliquota(18);
    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "1", .Descricao = "Pão", .Aliquota = "18", .Qtd = 1, .ValorUnitario = 10});
    // A folder where the file should be cannot be written, whoever runs the test.
    QFile::remove(Memoria());
    ASSERT_TRUE(QDir().mkdir(Memoria()));
    EXPECT_THROW(ecf.VendeItem({.Codigo = "2", .Descricao = "Leite", .Aliquota = "18", .ValorUnitario = 4}), Erro);
    EXPECT_THROW(ecf.ECF().ProgramaAliquota(7), Erro);
    EXPECT_EQ(ecf.Subtotal(), Currency(10));
    EXPECT_EQ(Driver().Memoria().Itens.size(), 1u);
    EXPECT_EQ(Driver().Memoria().Aliquotas.size(), 4u);
}

} // namespace
} // namespace velvora::ecf
