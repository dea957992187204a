/*
 * Runs the fiscal reports on a sample database and compares exact lines of their output. The
 * fixture selects the virtual printer model and hooks the printer's log callback, which copies the
 * text of each management report line into a list. Impresso() hands that list over and leaves it
 * empty, so a test can run several reports in turn and check each on its own. Two reports write a
 * text file instead, which is read back from the test folder. Rows must be in the database before
 * the report is called, as it reads them during the call.
 */
#include "base/arquivos.h"
#include "ecf/ecf.h"
#include "fiscal/relatorios/encerrantes.h"
#include "fiscal/relatorios/estoque_composto.h"
#include "fiscal/relatorios/fechamento_de_caixa.h"
#include "fiscal/relatorios/gerenciais.h"
#include "sample_db/amostra.h"
#include "store/dm_veva.h"
#include "store/funcoes_paf.h"
#include "store/posto/dm_posto.h"
#include "support/concentrador/pista.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

using namespace fiscal;
using enum StatusAbastecimento;
using testing::ElementsAre;

class Relatorios : public TesteComBanco {
protected:
    Relatorios()
    {
        amostra::CriaAmostra(db);
        MontaPista(db);
        ctx.paf.gModeloECF = ecf::ecfECFVirtual;
        ctx.paf.gPortaECF = "EMULADOR";
        veva.VEVaECF1->Ajustes().OnGravarLog = [this](const QString& registro) {
            // Log entries that don't match this call are ignored. The capture takes what follows
            // the opening parenthesis, and section() then cuts it at the first carriage return or
            // literal [CR], so "UF: SP[CR]" becomes "UF: SP".
            static const QRegularExpression linha(R"(\bLinhaRelatorioGerencial\((.*))");
            if (const auto achada = linha.match(registro); achada.hasMatch())
                impresso << achada.captured(1).section(QRegularExpression(R"(\r|\[CR\])"), 0, 0);
            return true;
        };
    }

    QStringList Impresso() { return std::exchange(impresso, {}); }
    QDateTime Hoje(int hora) const { return {hoje, QTime(hora, 0)}; }

    // Comes from the test clock, so expected texts can hold fixed dates; the fuelling file below
    // shows it as 20240315.
    const QDate hoje = relogio.DataAtual();
    // Declared before veva, so it is destroyed after it: the printer callback that veva holds
    // appends to this list.
    QStringList impresso;
    TDmVeVa veva{ctx};
    TFuncoesPAF& paf = *veva.PAFECF;
    TDmPosto posto{ctx};
};

TEST_F(Relatorios, TheParametersNameTheProfileOfTheState)
{
    // The first element is spelled as std::pair to give the braced list its type; the plain braces
    // after it convert to that type.
    for (const auto& [uf, perfil] : {std::pair{"SP", "ND"}, {"RJ", "W"}, {"MS", "V"}, {"ES", "Y"}}) {
        db.Update("empresa", {{"ID", 1}}, {{"UF", uf}});
        Imprime_ParametrosPAFECF(ctx, paf);
        EXPECT_THAT(Impresso(),
                    ElementsAre("UF: " + QString(uf), "PERFIL DE REQUISITO CONFIGURADO: " + QString(perfil)));
    }
    // Four states mean four printed reports, and each must leave one RG row.
    EXPECT_EQ(db.Scalar("select count(*) from controledocecf where sigla = 'RG'"), 4);
}

TEST_F(Relatorios, PendingFuellings)
{
    Abastece(db, "01", Hoje(8), 974.75, 10);
    // With nothing pending the report still returns true: it tells the operator and prints
    // nothing.
    EXPECT_TRUE(AbastecimentosPendentes(ctx, paf));
    EXPECT_THAT(prompts.Recolher(), ElementsAre("Não há abastecimentos pendentes!!"));

    Abastece(db, "01", Hoje(9), 1000.25, 25.5, Pendente);
    EXPECT_TRUE(AbastecimentosPendentes(ctx, paf));
    // The opening reading is the closing one less the volume: 1000,250 - 25,500 = 974,750.
    EXPECT_THAT(Impresso(), ElementsAre("ABASTECIMENTOS PENDENTES", "#AP:B01 EI0000974,750 EF0001000,250 V25,500 "));

    // The pending fuelling is still there, so the report has something to print and must return
    // false for want of a printer.
    veva.VEVaECF1->Desativar();
    ctx.paf.gModeloECF = ecf::ecfNenhum;
    EXPECT_FALSE(AbastecimentosPendentes(ctx, paf));
    EXPECT_THAT(prompts.Recolher(), ElementsAre("Erro ao comunicar com a impressora!!!"));
}

TEST_F(Relatorios, TheTotalizersRunFromTheLastReduction)
{
    const QDate ontem = hoje.addDays(-1);
    // Yesterday's reduction sets the starting point: yesterday's fuellings give the opening
    // readings, today's give the volume.
    db.Insert("registro60m", {{"IDEMPRESA", 1}, {"CAIXA", "001"}, {"DATA_MOVIMENTO", ontem}});
    Abastece(db, "01", Hoje(9).addDays(-1), 1000, 10);
    Abastece(db, "02", Hoje(9).addDays(-1), 500.0019, 10);
    Abastece(db, "01", Hoje(8), 1030, 30);
    Abastece(db, "01", Hoje(10), 2012.5, 12.5, EmitidoNF);
    EmiteControleEncerranteReducaoZ(ctx, paf, posto);
    // The volume is the sum of today's fuellings, 30 + 12,5 = 42,5, and not the difference of the
    // readings. Nozzle 02 sold nothing today, and its 500.0019 is cut to 500,001 where rounding
    // would give 500,002.
    EXPECT_THAT(Impresso(), ElementsAre("CONTROLE DE ENCERRANTES", "#CE:B01  EI0001000,000 EF0002012,500 V42,500",
                                        "#CE:B02  EI0000500,001 EF0000500,001 V0,000"));

    // One nozzle jumped today, the other after yesterday's last fuelling, and now the concentrator answers.
    amostra::Insere(db, "placas_abastec", {"ID_BICO", "DATA", "HORA", "ENCERRANTE_OUT", "ENCERRANTE_IN", "VESPEB"},
                    {{1, hoje, QTime(9, 0), 1030, 2000, 970}, {2, ontem, QTime(20, 0), 500.001, 600.001, 100}});
    // With two decimals configured, 202000 is read as 2020,00, which replaces 2012,500 as the
    // closing reading of nozzle 01.
    const ConcentradorDeTeste concentrador(pasta, "01 202000\n02 61000\n");
    db.Insert(
        "config_posto",
        {{"TIPO_CBC", 1}, {"PORTA_CBC", 1}, {"BIBLIOTECA_CBC", concentrador.biblioteca}, {"DECIMAIS_ENCERRANTE", 2}});
    db.Execute("update bicos_abastec set ativo = 'N' where id = 2");
    EmiteControleEncerranteReducaoZ(ctx, paf, posto);
    // The jump from 1030 to 2000 splits nozzle 01 into two lines, each with its own volume. Nozzle
    // 02 is now inactive, so it stays at the 600,001 of its jump and ignores the 610,00 that the
    // concentrator offers.
    EXPECT_THAT(Impresso().mid(1), ElementsAre("#CE:B01  EI0001000,000 EF0001030,000 V30,000",
                                               "#CE:B01  EI0002000,000 EF0002020,000 V12,500",
                                               "#CE:B02  EI0000600,001 EF0000600,001 V0,000"));

    // Takes the calls of the previous report out of the list, so that the check below sees the
    // next report alone.
    concentrador.Chamadas();
    concentrador.DefineLeituras("02 61000\n");
    EmiteControleEncerranteReducaoZ(ctx, paf, posto);
    EXPECT_THAT(concentrador.Chamadas(), ElementsAre("LeSTEncerrante L 01", "FechaSerial"));
}

TEST_F(Relatorios, TheCashCheckCountsEachPaymentOnce)
{
    ecf::TVEVaECF& impressora = paf.Impressora();
    impressora.Suprimento(Currency(50));
    impressora.Sangria(Currency(10.12));

    const int caixa = db.Insert("caixa", {{"DATA_ABERTURA", hoje}, {"IDFUNC", 1}, {"IDOPERADOR", 1}, {"IDEMPRESA", 1}});
    const int pedido =
        db.Insert("pedido", {{"IDEMPRESA", 1}, {"ID_CLASSIFICACAO", 1}, {"IDCLIENTE", 1}, {"ID_VENDEDOR", 1}});
    // Two movements point to the same order. Payments counted once per movement would give 120,00
    // instead of 60,00.
    amostra::Insere(db, "caixa_mov", {"HISTORICO", "VALOR", "IDPEDIDO"},
                    {{"Sangria do turno", 10.129, 0}, {"VENDA", 30, pedido}, {"VENDA", 30, pedido}},
                    {{"ID_CAIXA", caixa}, {"IDFUNC", 1}});
    // The change is taken off: 30 + (35 - 5) = 60,00. Both descriptions share one payment form and
    // so one DINHEIRO line.
    amostra::Insere(db, "pedido_formapag", {"DESCRICAO", "VALOR", "TROCO"},
                    {{"DINHEIRO EM NOTAS", 30, 0}, {"DINHEIRO EM MOEDAS", 35, 5}},
                    {{"IDPEDIDO", pedido}, {"ID_FORMAPAG_CUPOM", 1}});

    RelatorioFechamentoCaixa(ctx, paf, hoje);

    const QString relatorio = Impresso().join('\n');
    EXPECT_THAT(relatorio, Contem(QString("DINHEIRO\nInformado: 60,00")));
    // The informed 10.129 prints as 10,13, yet its difference of 0,009 from the printer prints as
    // 0,00.
    EXPECT_THAT(relatorio, Contem(QString("SANGRIA\nInformado: 10,13 - Impressora: 10,12 - Divergente: 0,00")));
    EXPECT_THAT(relatorio, Contem(QString("SUPRIMENTO\nInformado: 0,00 - Impressora: 50,00 - Divergente: -50,00")));
}

TEST_F(Relatorios, TheProductionIndexListsComponentsWithTheCompanysStock)
{
    db.Insert("produto_composto",
              {{"ID", 6}, {"ID_PRODUTO", 2}, {"QUANTIDADE", 1.5}, {"DESCRICAO", "FEIJÃO"}, {"UNIDADE", "KG"}});
    // Stock of another company, which must not be added to the 200,000 expected below.
    db.Insert("estoque", {{"IDEMPRESA", 2}, {"IDPRODUTO", 2}, {"QUANTIDADE", 7}});

    GeraRelatorioEstoqueComposto(ctx, pasta.Caminho("indice.txt"));

    // The file is single-byte text with CRLF line ends: \xC3 is Ã in Latin-1. The O after it is no
    // hexadecimal digit, so the escape ends there.
    EXPECT_EQ(LerArquivo(pasta.Caminho("indice.txt")),
              "|001|6|LAVADORA DE ALTA PRESS\xC3O 1800W|UN|\r\n|---|002|2|FEIJ\xC3O|KG|1,500|200,000|\r\n");
}

TEST_F(Relatorios, TheFuellingFileCutsTextsToTheirFields)
{
    const QString arquivo = pasta.Caminho("encerrantes.txt");
    // A period without fuellings returns false and creates no file.
    EXPECT_FALSE(fiscal::Encerrantes(ctx, {hoje, hoje}, arquivo));
    EXPECT_FALSE(QFile::exists(arquivo));

    db.Update("empresa", {{"ID", 1}},
              {{"CNPJ_CPF", "11.222.333/0001-81"}, {"INSCRICAO_RG", "110.042"}, {"RAZAO_SOCIAL", "POSTO"}});
    Abastece(db, "02", Hoje(9), 1000, 40.5);
    // ASSERT, because the lines can't be compared if the file was not written.
    ASSERT_TRUE(fiscal::Encerrantes(ctx, {hoje, hoje}, arquivo));
    // Punctuation is dropped from the CNPJ and the state registration. Readings carry three
    // decimals without a separator: 1000 - 40,5 = 959,5 is written as 959500, and the volume as
    // 40500.
    EXPECT_THAT(LerLinhas(arquivo),
                ElementsAre("C111222333000181110042" + QString(22, ' ') + QString("POSTO").leftJustified(50),
                            "C2112223330001811              1  1  02 GASOLINA ADITIVADA  20240315090000"
                            "000000000959500000000001000000EMITIDO CFEC010000002024031509000077    0     0000040500",
                            "C911222333000181110042        000001"));
}

} // namespace
} // namespace velvora::test
