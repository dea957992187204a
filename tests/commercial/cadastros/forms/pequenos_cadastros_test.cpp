/*
 * Operates the small registers (employees, cash desks, agenda, accountants, cost centres and chart
 * of accounts) through their windows, then checks the screen and the tables. They share a pattern
 * of keys: F2 starts a record, F4 saves it, and typing straight after F2 goes into the first box.
 * All windows work on the one TDmViduDad of the fixture, so what one of them moves or leaves open
 * there can affect the others.
 */
#include "commercial/cadastros/empresas.h"
#include "commercial/cadastros/forms/frm_agenda_compromissos.h"
#include "commercial/cadastros/forms/frm_cad_ccusto.h"
#include "commercial/cadastros/forms/frm_cad_contabil.h"
#include "commercial/cadastros/forms/frm_cad_func.h"
#include "commercial/cadastros/forms/frm_cad_pdv.h"
#include "commercial/cadastros/forms/frm_cad_plano_conta.h"
#include "commercial/dm_vidu_dad.h"
#include "support/ui/teste_de_janela.h"

namespace velvora::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PequenosCadastros : public TesteDeJanela {
protected:
    TDmViduDad dados{ctx};
};

TEST_F(PequenosCadastros, ASavedEmployeeIsListedAndSentToTheCashDesks)
{
    db.Insert("funcionario", {{"NOME", "ANA"}});
    // The desk starts as synchronized, so the N read at the end can only come from saving the
    // employee.
    db.Insert("dados_pdv", {{"CAIXA", "001"}, {"SINCRONIZADO", "S"}});
    operador.Abre<TFrmCadFunc>(dados);
    // ANA exists, but the register opens on no one.
    EXPECT_EQ(operador.Le("NOME"), "");

    operador.Tecla(Qt::Key_F2);
    // The apostrophe must survive both the save and the list, and the name is put in capitals,
    // accented letters included.
    operador.Digita("João d'Ávila");
    operador.Preenche("Salário", "2500,5");
    operador.Preenche("Data de Admissão", "01022024");
    operador.Escolhe("TIPO", "1 - Caixa");
    // The selection page stays closed while a record is being edited; the same key works after F4.
    operador.Tecla(Qt::Key_F6);
    EXPECT_EQ(operador.Ok(), "Favor confirmar ou cancelar os registro corrente!!!");
    operador.Tecla(Qt::Key_F4);
    operador.Tecla(Qt::Key_F6);

    EXPECT_EQ(operador.AbaAtual(), "Selecionar Funcionário");
    EXPECT_THAT(operador.Coluna("Nome do Funcionário"), UnorderedElementsAre("ANA", "JOÃO D'ÁVILA"));
    // Only the number before the dash in "1 - Caixa" is stored. The salary is typed with a decimal
    // comma and the date day first, so 01022024 is 1 February.
    const Row joao = db.SelectRow("select * from funcionario where tipo = 1");
    EXPECT_EQ(joao["SALARIO"].Float(), 2500.5);
    EXPECT_EQ(joao["DATA_ADMISSAO"].Date(), QDate(2024, 2, 1));
    EXPECT_EQ(db.Scalar("select sincronizado from dados_pdv").Text(), "N");
}

TEST_F(PequenosCadastros, LinkingACashDeskToACompanyLeavesTheCurrentCompanyAlone)
{
    const int filial = db.Insert("empresa", {{"RAZAO_SOCIAL", "FILIAL"}});
    // Company 1 is opened first so that the last check can show that choosing FILIAL in the list
    // did not move the shared company set.
    dados.empresas->Dados_Empresa(1);
    operador.Abre<TFrmCadPDV>(dados);
    operador.Tecla(Qt::Key_F2);
    operador.Digita("002");
    operador.Escolhe("Empresa vinculada", "FILIAL");
    operador.Preenche("Hora SB", "0830");
    operador.Tecla(Qt::Key_F4);

    const Row caixa = db.SelectRow("select * from dados_pdv where caixa = '002'");
    EXPECT_EQ(caixa["IDEMPRESA"].Int(), filial);
    EXPECT_EQ(caixa["HORA_SB"].Time(), QTime(8, 30));
    EXPECT_EQ(dados.empresas->CdsConfig["ID_EMPRESA"].Int(), 1);
}

TEST_F(PequenosCadastros, TheAgendaFiltersByMonthExecutorAndState)
{
    const int ana = db.Insert("funcionario", {{"NOME", "ANA"}});
    // Each row differs in what hides it: Banco is pending on the last day of March, Feito is done,
    // and Abril falls one day after the month.
    db.Insert("agenda", {{"COMPROMISSO", "Banco"}, {"DATA", QDate(2024, 3, 31)}, {"IDFUNC", ana}});
    db.Insert("agenda", {{"COMPROMISSO", "Feito"}, {"DATA", QDate(2024, 3, 1)}, {"IDFUNC", ana}, {"CONCLUIDO", "S"}});
    db.Insert("agenda", {{"COMPROMISSO", "Abril"}, {"DATA", QDate(2024, 4, 1)}});
    const auto localiza = [&] {
        operador.Tecla(Qt::CTRL | Qt::Key_F);
        return operador.Coluna("Compromisso");
    };
    operador.Abre<TFrmAgendaCompromissos>(dados);
    // The window opens already filtered to the month's pending entries.
    EXPECT_THAT(operador.Coluna("Compromisso"), ElementsAre("Banco"));

    // An unsaved entry blocks the search. Once saved, it is listed although no date was typed.
    operador.Tecla(Qt::Key_F2);
    operador.Preenche("COMPROMISSO", "Contador");
    operador.Tecla(Qt::CTRL | Qt::Key_F);
    EXPECT_THAT(operador.Ok(), Contem("confirmar ou cancelar"));
    operador.Tecla(Qt::Key_F4);
    EXPECT_THAT(localiza(), UnorderedElementsAre("Banco", "Contador"));

    operador.Escolhe("Tipo de Pesquisa", "Por Executor");
    // ANA is the last option. Contador was saved without an executor, so it drops out.
    operador.Escolhe("Funcionário", operador.Opcoes("Funcionário").last());
    EXPECT_THAT(localiza(), ElementsAre("Banco"));
    // The executor filter stays on while the state changes, leaving ANA's one finished entry.
    operador.Escolhe("Concluído", "Sim");
    EXPECT_THAT(localiza(), ElementsAre("Feito"));
}

TEST_F(PequenosCadastros, AnAccountingOfficeGetsTheFullCodeOfACityOfItsState)
{
    operador.Abre<TFrmCadContabil>(dados);
    operador.Tecla(Qt::Key_F2);
    operador.Digita("Contas Certas");
    // The city list is filled before a state is picked here; choosing RO then has to swap it for
    // that state's cities.
    EXPECT_THAT(operador.Opcoes("COD_MUNICIPIO"), Contains("CAMPINAS"));
    operador.Escolhe("UF", "RO");
    operador.Escolhe("COD_MUNICIPIO", "ARIQUEMES");
    operador.Tecla(Qt::Key_F4);
    operador.Tecla(Qt::Key_F10);
    // The stored code is the state's 11 followed by the city's 00023. Reopening the window has to
    // turn it back into the name.
    EXPECT_EQ(db.Scalar("select cod_municipio from contador").Text(), "1100023");

    operador.Abre<TFrmCadContabil>(dados);
    EXPECT_EQ(operador.Le("COD_MUNICIPIO"), "ARIQUEMES");
}

TEST_F(PequenosCadastros, ACostCentreIsIncludedAndDeleted)
{
    operador.Abre<TFrmCadCCusto>(dados);
    operador.Tecla(Qt::Key_F2);
    operador.Digita("Loja");
    operador.Tecla(Qt::Key_F4);
    // A new centre is active by default, hence the T, and its name keeps the case typed.
    EXPECT_EQ(db.Scalar("select descricao || ativo from centrocusto").Text(), "LojaT");
    operador.Tecla(Qt::Key_F3);
    operador.Sim();
    EXPECT_FALSE(db.Exists("select 1 from centrocusto"));
}

TEST_F(PequenosCadastros, ANewMasterAccountIsOfferedAtOnceAndAnInactiveOneNever)
{
    // An inactive master account is the only one at first, so the list must be empty rather than
    // offer it.
    db.Insert("planoconta", {{"CODIGO", "9"}, {"DESCRICAO", "Antiga"}, {"TIPO_CONTA", "M"}, {"ATIVO", "F"}});
    operador.Abre<TFrmCadPlanoConta>(dados);
    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(operador.Opcoes("Conta Mestre"), IsEmpty());
    operador.Digita("1");
    operador.Preenche("DESCRICAO", "Receitas");
    operador.Escolhe("TIPO_CONTA", "M - Master");
    operador.Tecla(Qt::Key_F4);
    // The window is not reopened, so the save itself has to refresh the list.
    EXPECT_THAT(operador.Opcoes("Conta Mestre"), ElementsAre(Contem("Receitas")));
}

} // namespace
} // namespace velvora::test
