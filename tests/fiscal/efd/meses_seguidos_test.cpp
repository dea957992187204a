// February and then March, each generated as a shop would at its month's end: March opens with what February
// carried, after the program was closed and opened again, and its fuel book goes on where February's stopped.
#include "base/arquivos.h"
#include "fiscal/efd/saldos.h"
#include "lancamentos.h"
#include "support/regras_fiscais/regras_fiscais.h"

namespace velvora::test {
namespace {

using testing::ElementsAre;

class MesesSeguidos : public TesteDaEfd {
protected:
    MesesSeguidos()
    {
        // An industry, which assesses IPI too.
        ajustes.sINDICADOR = 0;
        const int tanque =
            db.Insert("tanques_abastec", {{"TANQUE_NUMERO", 1}, {"ID_PRODUTO", diesel}, {"ESTOQUE_INICIAL", 5000}});
        const int bomba = db.Insert("bombas_abastec", {{"BOMBA_NUMERO", 1}, {"SERIE", "B1"}});
        for (const char* bico : {"01", "02"})
            db.Insert("bicos_abastec", {{"BICO_CONCENTRADOR", bico}, {"ID_TANQUE", tanque}, {"ID_BOMBA", bomba}});
    }

    /// The month's file, held to every rule of the layout.
    QByteArray Mes(const Periodo& periodo, const QString& nome)
    {
        opcoes.periodo = periodo;
        opcoes.arquivo = nome;
        const QString caminho = fiscal::GeraEfdIcmsIpi(db, relogio, ajustes, opcoes);
        EXPECT_EQ(regras::Relatar(regras::ValidarArquivo(regras::Leiaute::EfdIcmsIpi, caminho)), "") << nome;
        return LerArquivo(caminho);
    }
    static QStringList Campos(const QByteArray& arquivo, const QString& registro, std::initializer_list<int> campos)
    {
        QStringList linhas;
        for (const QString& linha : QString::fromLatin1(arquivo).split("\r\n")) {
            if (!linha.startsWith('|' + registro + '|'))
                continue;
            QStringList valores;
            for (int campo : campos)
                valores << linha.section('|', campo, campo);
            linhas << valores.join(' ');
        }
        return linhas;
    }
    /// A fuelling that no coupon or note has sold yet.
    void Abastece(const char* bico, QDate dia, double litros, double encerrante)
    {
        db.Insert("abastecimentos",
                  {{"NUM_BICO", bico}, {"DATA_ABAST", dia}, {"LITROS", litros}, {"ENCERRANTE", encerrante}});
    }

    const Periodo fevereiro{{2024, 2, 1}, {2024, 2, 29}};
    const Periodo marco{{2024, 3, 1}, {2024, 3, 31}};
    const QDate emMarco{2024, 3, 12};
    const int diesel = db.Insert("produtos", {{"DESCRICAO", "OLEO DIESEL"}, {"UNIDADE", "LT"}, {"COMBUSTIVEL", "S"}});
};

// February buys more ICMS and IPI than it sells and takes back the ST of a return; March sells more: it pays only
// what February's credits do not cover.
TEST_F(MesesSeguidos, MarchOpensWithWhatFebruaryCarriedAcrossARestart)
{
    Compra({{"NOTA", "10"}}, {{{"CFOP", "1102"},
                               {"VALOR", 1000},
                               {"VALOR_TOTAL", 1000},
                               {"BASE_ICMS", 1000},
                               {"ALIQ_ICMS", 10},
                               {"VALOR_ICMS", 100},
                               {"CST_IPI", "00"},
                               {"BASE_IPI", 1000},
                               {"ALIQ_IPI", 2},
                               {"VALOR_IPI", 20}},
                              {{"CFOP", "1411"},
                               {"CST", "010"},
                               {"BASE_ICMS", 0},
                               {"ALIQ_ICMS", 0},
                               {"VALOR_ICMS", 0},
                               {"BASE_ICMS_ST", 40},
                               {"ALIQ_ICMS_ST", 17.5},
                               {"VALOR_ICMS_ST", 7}}});
    NotaDeVenda({}, {{}});
    Compra({{"NOTA", "12"}, {"CONFIRMADA", "S"}}, {{{"IDPRODUTO", diesel},
                                                    {"QUANTIDADE", 1000},
                                                    {"CST", "060"},
                                                    {"CFOP", "1652"},
                                                    {"BASE_ICMS", 0},
                                                    {"ALIQ_ICMS", 0},
                                                    {"VALOR_ICMS", 0}}});
    Abastece("01", {2024, 2, 20}, 30, 1030);
    // The first month that the program writes opens with what the shop's earlier books carried.
    opcoes.saldosIniciais = {.icms = Currency(5)};
    const QByteArray primeiro = Mes(fevereiro, "fevereiro.txt");
    // The nozzle that moved has its movement on each day of the book, and its pump lists both of its nozzles.
    EXPECT_THAT(Campos(primeiro, "1320", {2, 9, 8, 11}),
                ElementsAre("01 1000,000 1000,000 0,000", "01 1000,000 1030,000 30,000"));
    EXPECT_THAT(Campos(primeiro, "1370", {2}), ElementsAre("01", "02"));
    EXPECT_THAT(Campos(primeiro, "E110", {2, 6, 10, 14}), ElementsAre("1,80 100,00 5,00 103,20"));
    EXPECT_THAT(Campos(primeiro, "E210", {2, 3, 4, 14}), ElementsAre("1 0,00 7,00 7,00"));
    EXPECT_THAT(Campos(primeiro, "E520", {2, 3, 4, 7}), ElementsAre("0,00 0,00 20,00 20,00"));

    db.Close();
    db.Open();
    NotaDeVenda({{"NUMERO_DOC", "8"}, {"DATA_ENTREGA", emMarco}, {"DATA_PEDIDO", emMarco}}, {{{"VALOR", 1000},
                                                                                              {"VALOR_TOTAL", 1000},
                                                                                              {"CST", "010"},
                                                                                              {"CFOP", "5401"},
                                                                                              {"BASE_ICMS", 1000},
                                                                                              {"VALOR_ICMS", 180},
                                                                                              {"BASE_ICMS_ST", 1100},
                                                                                              {"ALIQ_ICMS_ST", 18},
                                                                                              {"VALOR_ICMS_ST", 10},
                                                                                              {"CST_IPI", "50"},
                                                                                              {"BASE_IPI", 1000},
                                                                                              {"ALIQ_IPI", 3},
                                                                                              {"VALOR_IPI", 30}}});
    Abastece("01", emMarco, 10, 1040);
    Abastece("02", emMarco, 5, 505);
    // What was given for the first month no longer counts.
    opcoes.saldosIniciais = {.icms = Currency(999)};
    const QByteArray segundo = Mes(marco, "marco.txt");
    EXPECT_EQ(regras::Relatar(regras::CompararMeses(primeiro, segundo)), "");
    EXPECT_THAT(Campos(segundo, "E110", {2, 10, 13, 14}), ElementsAre("180,00 103,20 76,80 0,00"));
    EXPECT_THAT(Campos(segundo, "E116", {3}), ElementsAre("76,80"));
    EXPECT_THAT(Campos(segundo, "E210", {2, 3, 8, 13}), ElementsAre("1 7,00 10,00 3,00"));
    EXPECT_THAT(Campos(segundo, "E520", {2, 3, 8}), ElementsAre("20,00 30,00 10,00"));
    // The nozzle that worked in February opens March at its closing, and the one that never had: at its first.
    EXPECT_THAT(Campos(segundo, "1320", {2, 9, 8, 11}),
                ElementsAre("01 1030,000 1040,000 10,000", "02 500,000 505,000 5,000"));

    // February made again with a further credit replaces its own closing, which March then opens with.
    Compra({{"NOTA", "11"}}, {{{"CFOP", "1102"}, {"VALOR_ICMS", 10}}});
    opcoes.saldosIniciais = {.icms = Currency(5)};
    const QByteArray refeito = Mes(fevereiro, "fevereiro.txt");
    EXPECT_THAT(Campos(refeito, "E110", {14}), ElementsAre("113,20"));
    EXPECT_EQ(fiscal::SaldosDeAbertura(db, 1, marco).saldos.icms, Currency(113.2));
    EXPECT_EQ(db.Scalar("select count(*) from saldos_apuracao where dt_ini = '2024-02-01'").Int(), 3);
    EXPECT_THAT(Campos(Mes(marco, "marco.txt"), "E110", {10, 13}), ElementsAre("113,20 66,80"));
}

// A state whose ST balance is carried keeps its assessment in a month without operations, and a company that is no
// industry keeps its IPI balance for the month it assesses IPI again.
TEST_F(MesesSeguidos, ABalanceWithoutOperationsIsStillCarried)
{
    opcoes.saldosIniciais = {.icms = Currency(12), .ipi = Currency(4), .st = {{"RJ", Currency(3)}}};
    ajustes.sINDICADOR = 1;
    const QByteArray primeiro = Mes(fevereiro, "fevereiro.txt");
    EXPECT_THAT(Campos(primeiro, "E200", {2}), ElementsAre("RJ"));
    EXPECT_THAT(Campos(primeiro, "E210", {2, 3, 14}), ElementsAre("0 3,00 3,00"));
    EXPECT_TRUE(Campos(primeiro, "E520", {2}).isEmpty());

    ajustes.sINDICADOR = 0;
    const QByteArray segundo = Mes(marco, "marco.txt");
    EXPECT_EQ(regras::Relatar(regras::CompararMeses(primeiro, segundo)).count("E520"), 1);
    EXPECT_THAT(Campos(segundo, "E110", {10, 14}), ElementsAre("12,00 12,00"));
    EXPECT_THAT(Campos(segundo, "E210", {3, 14}), ElementsAre("3,00 3,00"));
    EXPECT_THAT(Campos(segundo, "E520", {2, 7}), ElementsAre("4,00 4,00"));
}

} // namespace
} // namespace velvora::test
