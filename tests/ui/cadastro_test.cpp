/*
 * Drives a registration window by keyboard and mouse and checks what reaches the screen, the
 * dataset and the database. FrmFuncionarios puts boxes on one tab and a grid on another, both over
 * the same dataset, and loads the rows when it is shown. Cadastro therefore stores its sample rows
 * before opening it. What the tests type stays in the dataset until F4 confirms it, so they read
 * funcionarios for pending values and db for stored ones.
 */
#include "support/ui/teste_de_janela.h"
#include "ui/frm_cad_padrao.h"

namespace velvora::ui {
namespace {

using test::Contem;

class FrmFuncionarios : public TFrmCadPadrao {
public:
    FrmFuncionarios(Prompts& prompts, ClientDataSet& funcionarios, ClientDataSet& cidades)
        : TFrmCadPadrao(prompts, "Funcionários", funcionarios)
    {
        Painel& dados = Corpo().Aba("Dados");
        // A modifier such as Maiusculas applies to the box named just before it. The CPF mask with
        // SoDigitos shows 529.982.247-25 and stores 52998224725, while the plain CEP mask stores
        // its hyphen too, 01310-100.
        dados.Grupo("Identificação")
            .Campo("Código", "ID")
            .SomenteLeitura()
            .Campo("Nome", "NOME")
            .Maiusculas()
            .Marca("Ativo", "ATIVO", "T", "F")
            .Linha()
            .Campo("Nascimento", "DATA_NASC")
            .Moeda("Salário", "SALARIO")
            .Campo("CPF", "CNPJ_CPF", Mascara::Cpf.SoDigitos())
            .Campo("Email", "EMAIL");
        // The city list shows NOME and stores SIGLA: choosing "Belo Horizonte" writes "BH".
        dados.Grupo("Endereço")
            .Campo("CEP", "CEP", Mascara::Cep)
            .AoSair([this] { ConfereCep(); })
            .Codigo("Bairro", "BAIRRO", "Procurar bairro", [this] { Campo("BAIRRO").Define("CENTRO"); })
            .Lista("Cidade", "CIDADE", cidades, "SIGLA", {"NOME"})
            .Lista("UF", "UF", OpcoesDeUf());
        // PorIndice stores the position counted from 0, so "Gerente" is 2.
        dados.Linha()
            .Radio("Tipo", "TIPO", PorIndice({"Vendedor", "Caixa", "Gerente"}))
            .Memo("Observações", "OBSERVACOES");
        Corpo().Aba("Lista").Grade(funcionarios, {{"Código", "ID"},
                                                  {"Nome", "NOME"},
                                                  Coluna("Salário", "SALARIO").Casas(2).Editavel(),
                                                  Coluna("Ativo", "ATIVO").Marca("T", "F").Editavel()});
        BotoesHorizontais();
        FocoAoIncluir("NOME");
    }

    int saidasDoCep = 0;

private:
    // Ordered by id, the window opens on ZILDA, the first row inserted; several tests count on
    // that.
    void FormShow() override { DataWork.Open("select * from funcionario order by id"); }

    void ConfereCep()
    {
        // Counted before the check, so an exit that is refused counts as well.
        ++saidasDoCep;
        if (DataWork["CEP"].Text().startsWith("00"))
            throw Recusa("CEP inválido");
    }
};

class Cadastro : public test::TesteDeJanela {
protected:
    void SetUp() override
    {
        funcionarios.OnNewRecord = [this] {
            funcionarios.SetNewKey();
            // COMISSAO has no box in the window, so a new row gets its value only here.
            funcionarios.Set({{"ATIVO", "T"}, {"COMISSAO", "N"}, {"TIPO", 0}});
        };
        for (const auto& [sigla, nome] : {std::pair{"BH", "Belo Horizonte"}, {"POA", "Porto Alegre"}}) {
            cidades.Append();
            cidades.Set({{"SIGLA", sigla}, {"NOME", nome}});
            cidades.Post();
        }
        // Inserted against the alphabet, so that sorting by name visibly changes the order.
        for (const char* nome : {"ZILDA", "ANA"})
            db.Insert("funcionario", {{"NOME", nome}, {"ATIVO", "T"}, {"COMISSAO", "N"}, {"TIPO", 0}, {"SALARIO", 10}});
        janela = &operador.Abre<FrmFuncionarios>(prompts, funcionarios, cidades);
    }

    // Asks the database, not the dataset, so pending changes do not show.
    QString Nomes() { return db.Scalar("select list(nome) from (select nome from funcionario order by id)").Text(); }

    ClientDataSet funcionarios{db, "funcionario"};
    ClientDataSet cidades{{{"SIGLA", FieldType::Text, 3}, {"NOME", FieldType::Text, 30}}};
    FrmFuncionarios* janela = nullptr;
};

TEST_F(Cadastro, ARowTypedFromTheKeyboardIsStored)
{
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(operador.Foco(), "Nome");
    // Each line break is an Enter that moves to the next box: Nome, Ativo (left alone),
    // Nascimento, Salário, CPF, Email (left empty), CEP. The date is read day first, so 1/2/1990
    // is 1 February, and the point typed in 1234.5 counts as the decimal mark.
    operador.Digita("joão d'ávila\n\n1/2/1990\n1234.5\n52998224725\n\n01310100\n");
    EXPECT_EQ(operador.Le("Salário"), "1.234,50");
    EXPECT_EQ(operador.Le("CPF"), "529.982.247-25");
    operador.Clica("Procurar bairro");
    operador.Escolhe("Cidade", "Belo Horizonte");
    // Choosing from the list also moves the lookup dataset to the chosen row.
    EXPECT_EQ(cidades["SIGLA"], "BH");
    operador.Escolhe("Tipo", "Gerente");
    operador.Marca("Ativo", false);
    operador.Preenche("Observações", "linha 1\nlinha 2");
    operador.Tecla(Qt::Key_F4);

    const Row linha = db.SelectRow("select * from funcionario where nome = 'JOÃO D''ÁVILA'");
    EXPECT_EQ(linha["DATA_NASC"].Date(), QDate(1990, 2, 1));
    EXPECT_EQ(linha["SALARIO"], 1234.5);
    EXPECT_EQ(linha["CNPJ_CPF"], "52998224725");
    EXPECT_EQ(linha["CEP"], "01310-100");
    EXPECT_EQ(linha["BAIRRO"], "CENTRO");
    EXPECT_EQ(linha["CIDADE"], "BH");
    EXPECT_EQ(linha["TIPO"], 2);
    EXPECT_EQ(linha["ATIVO"], "F");
    EXPECT_EQ(linha["OBSERVACOES"], "linha 1\nlinha 2");
}

TEST_F(Cadastro, ButtonsFollowTheDatasetAndAnEditHoldsTheWindowOpen)
{
    EXPECT_TRUE(operador.Habilitado("F2 - Incluir"));
    EXPECT_FALSE(operador.Habilitado("F4 - Confirmar"));
    EXPECT_FALSE(operador.Habilitado("F6 - Pesquisar"));

    // Typing alone starts an edit; no button has to be pressed first.
    operador.Preenche("Nome", "outra");
    EXPECT_FALSE(operador.Habilitado("F2 - Incluir"));
    EXPECT_TRUE(operador.Habilitado("F5 - Cancelar"));
    // With an edit open F2 must do nothing, so the count stays at the two stored rows.
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(funcionarios.RecordCount(), 2);

    operador.Tecla(Qt::Key_F10);
    EXPECT_THAT(operador.Ok(), Contem("É necessário confirmar ou cancelar"));
    operador.FechaJanela();
    EXPECT_THAT(operador.Ok(), Contem("É necessário confirmar ou cancelar"));

    operador.Tecla(Qt::Key_F5);
    EXPECT_EQ(operador.Nao(), "Confirma o cancelamento dos dados informados?");
    EXPECT_EQ(operador.Le("Nome"), "OUTRA");
    operador.Clica("F5 - Cancelar");
    operador.Sim();
    EXPECT_EQ(operador.Le("Nome"), "ZILDA");
    operador.Tecla(Qt::Key_F10);
    // An empty title shows that the window has closed, now that no edit is pending.
    EXPECT_EQ(operador.Titulo(), "");
}

TEST_F(Cadastro, DeletingDropsTheEditInProgress)
{
    operador.Tecla(Qt::Key_F3);
    EXPECT_EQ(operador.Nao(), "Confirma a exclusão deste registro?");
    operador.Tecla(Qt::Key_F2);
    operador.Digita("nova");
    operador.Tecla(Qt::Key_F3);
    // The new row was never stored, so deleting it only drops it and both stored rows remain.
    operador.Sim();
    EXPECT_EQ(Nomes(), "ZILDA,ANA");

    funcionarios.First();
    operador.Preenche("Nome", "mudada");
    operador.Tecla(Qt::Key_F3);
    // Here the edited row is a stored one: the typed name is dropped and ZILDA itself is deleted.
    operador.Sim();
    EXPECT_EQ(Nomes(), "ANA");
}

TEST_F(Cadastro, ARowThatCannotBeDeletedStaysOnTheScreen)
{
    // Stands for a database that refuses the delete. The row must return to the screen with no
    // change left pending, or a later confirmation would try the delete again.
    funcionarios.AfterApply = [](const AppliedChange&) { throw Erro("Em uso"); };
    operador.Tecla(Qt::Key_F3);
    operador.Sim();
    EXPECT_EQ(operador.Titulo(), "Erro");
    EXPECT_EQ(operador.Ok(), "Em uso");
    EXPECT_EQ(operador.Le("Nome"), "ZILDA");
    EXPECT_EQ(funcionarios.ChangeCount(), 0);
}

TEST_F(Cadastro, ARefusedValueKeepsTheFocusButNeverBlocksCancelling)
{
    // Two sources of refusal: the date box itself rejects 31 February, while 00000000 fits the CEP
    // mask and is rejected by ConfereCep for its leading 00.
    for (const auto& [campo, texto, aviso] :
         {std::tuple{"Nascimento", "31022020", "não é uma data válida"}, {"CEP", "00000000", "CEP inválido"}}) {
        operador.Preenche(campo, texto);
        for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_F4}) {
            operador.Tecla(tecla);
            EXPECT_THAT(operador.Ok(), Contem(aviso));
            EXPECT_EQ(operador.Foco(), campo);
        }
        operador.Clica("Email");
        EXPECT_THAT(operador.Ok(), Contem(aviso));
        EXPECT_EQ(operador.Foco(), campo);

        // Clicking this button also leaves the box, yet it must ask its question rather than
        // repeat the refusal. The value returns to empty because the sample rows have neither a
        // birth date nor a CEP.
        operador.Clica("F5 - Cancelar");
        operador.Sim();
        EXPECT_EQ(operador.Le(campo), "");
    }
}

TEST_F(Cadastro, ARefusedValueNamesItsBoxAndADateTypedFromItsStartOverwritesIt)
{
    operador.Preenche("Nascimento", "31022020");
    operador.Tecla(Qt::Key_Return);
    EXPECT_EQ(operador.Ok(), "Nascimento: \"31/02/2020\" não é uma data válida.");
    operador.Preenche("Nascimento", "01032020");
    operador.Tecla(Qt::Key_Home);
    // Typing replaces the digits under the caret, so 01/03/2020 becomes 15/03/2020. At the end
    // there is nothing left to replace and the extra digit is ignored.
    operador.Digita("15");
    EXPECT_EQ(operador.Le("Nascimento"), "15/03/2020");
    operador.Tecla(Qt::Key_End);
    operador.Digita("1");
    EXPECT_EQ(operador.Le("Nascimento"), "15/03/2020");
}

TEST_F(Cadastro, CorrectingAnAmountDoesNotTurnItsThousandsIntoDecimals)
{
    operador.Preenche("Salário", "1234,5\n");
    operador.Clica("Salário");
    // The box shows 1.234,50. Two steps left of the end the caret is just after the comma, so
    // Backspace leaves 1.23450. The point must still be read as a thousands mark, giving 123450
    // and not 1.2345.
    for (const Qt::Key tecla : {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Tab})
        operador.Tecla(tecla);
    EXPECT_EQ(funcionarios["SALARIO"], 123450);

    operador.Clica("Observações");
    // Tab leaves the memo for the next control instead of being typed into it.
    operador.Tecla(Qt::Key_Tab);
    EXPECT_EQ(operador.Foco(), "F4 - Confirmar");
}

TEST_F(Cadastro, ClosingIsNotLeavingABox)
{
    operador.Clica("CEP");
    operador.FechaJanela();
    EXPECT_EQ(operador.Titulo(), "");
    // Closing takes the focus from the CEP box, but its exit handler must not run, or a refused
    // value could stop the window from closing.
    EXPECT_EQ(janela->saidasDoCep, 0);
}

TEST_F(Cadastro, TheGridSortsMovesTheRowAndEditsInPlace)
{
    operador.Aba("Lista");
    operador.ClicaTitulo("Nome");
    EXPECT_EQ(operador.Coluna("Nome"), (QStringList{"ANA", "ZILDA"}));
    // Sorting reorders the grid while the dataset stays on the same row, now shown second.
    EXPECT_EQ(funcionarios["NOME"], "ZILDA");
    operador.ClicaLinha("ANA");
    EXPECT_EQ(operador.Le("NOME"), "ANA");

    operador.PreencheCelula("ANA", "Salário", "2500,5");
    // A second row is changed while the first is still unconfirmed. F10 must refuse to close over
    // them, and one F4 stores both; "N" typed in the mark column is stored as "F".
    operador.PreencheCelula("ZILDA", "Ativo", "N");
    operador.ClicaLinha("ANA");
    operador.Tecla(Qt::Key_F10);
    EXPECT_THAT(operador.Ok(), Contem("É necessário confirmar ou cancelar"));
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(operador.Coluna("Salário"), (QStringList{"2.500,50", "10,00"}));
    EXPECT_EQ(db.Scalar("select salario from funcionario where nome = 'ANA'"), 2500.5);
    EXPECT_EQ(db.Scalar("select ativo from funcionario where nome = 'ZILDA'"), "F");
}

} // namespace
} // namespace velvora::ui
