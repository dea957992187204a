/*
 * Drives a small search window as an operator would, by typing, keys and clicks, and checks what
 * it shows, what it keeps and what is left after it closes. FrmBusca supplies the query and the
 * handling of a pick, and its public members let the tests read the window after the operator has
 * acted. The wait window and the input masks are tested without FrmBusca.
 */
#include "support/ui/teste_de_janela.h"
#include "ui/form_mensagem.h"
#include "ui/frm_cons_padrao.h"

namespace velvora::ui {
namespace {

class FrmBusca : public TFrmConsPadrao {
public:
    FrmBusca(Prompts& prompts, Connection& db) : TFrmConsPadrao(prompts, db)
    {
        PnConsulta.Linha().Data("De", inicio).Inicial(QDate(2024, 3, 1)).Arquivo("Arquivo", arquivo);
        // The code is copied before Close(), because closing the window also closes the dataset it
        // is read from.
        GridDados.DefineColunas({{"Código", "CODIGO"}, {"Descrição", "DESCRICAO"}}).AoEscolher([this] {
            escolhido = CdsConsulta["CODIGO"].Text();
            Close();
        });
    }

    using TFrmConsPadrao::CdsConsulta;
    QString escolhido;
    Controle* inicio = nullptr;
    Controle* arquivo = nullptr;

private:
    void ActLocalizarExecute() override
    {
        // This is a prefix match bound as a parameter: typing 10 finds 101, 102 and 103, in the
        // order of the code.
        CdsConsulta.Open("select * from csosn where codigo starting with :inicio order by codigo",
                         {{"inicio", EdtLocalizar->Texto()}});
    }
};

using Consulta = test::TesteDeJanela;

TEST_F(Consulta, OpensEmptySearchesOnEnterAndPicksOnDoubleClick)
{
    auto& janela = operador.Abre<FrmBusca>(prompts, db);
    EXPECT_TRUE(operador.Linhas().isEmpty());
    EXPECT_EQ(operador.Le("Tipo de pesquisa"), "Descrição");
    EXPECT_EQ(operador.Foco(), "Localizar");

    // The newline stands for Enter, which runs the search.
    operador.Digita("10\n");
    EXPECT_EQ(operador.Coluna("Código"), (QStringList{"101", "102", "103"}));
    operador.DuploClique("102");
    EXPECT_EQ(operador.Titulo(), "");
    // The window is read after it has closed, so the object must outlive its closing.
    EXPECT_EQ(janela.escolhido, "102");
    EXPECT_FALSE(janela.CdsConsulta.IsOpen());
}

TEST_F(Consulta, ClosesWithF10AsWithEscape)
{
    for (const Qt::Key tecla : {Qt::Key_F10, Qt::Key_Escape}) {
        auto& janela = operador.Abre<FrmBusca>(prompts, db);
        operador.Digita("10\n");
        // Without an open dataset here, finding it closed after the key would prove nothing.
        ASSERT_TRUE(janela.CdsConsulta.IsOpen());
        operador.Tecla(tecla);
        EXPECT_EQ(operador.Titulo(), "") << QKeySequence(tecla).toString().toStdString();
        EXPECT_FALSE(janela.CdsConsulta.IsOpen());
    }
}

TEST_F(Consulta, FreeControlsHoldTheirOwnValues)
{
    auto& janela = operador.Abre<FrmBusca>(prompts, db);
    EXPECT_EQ(operador.Le("De"), "01/03/2024");
    operador.Preenche("De", "150424");
    EXPECT_EQ(janela.inicio->Valor().Date(), QDate(2024, 4, 15));

    const QString caminho = pasta.Gravar("nota.xml", "");
    operador.Clica("Procurar Arquivo");
    operador.EscolheArquivo(caminho);
    // A cancelled second choice must leave the first path in the control.
    operador.Clica("Procurar Arquivo");
    operador.Cancela();
    EXPECT_EQ(janela.arquivo->Texto(), caminho);
    operador.Tecla(Qt::Key_Escape);
    EXPECT_EQ(operador.Titulo(), "");
}

TEST_F(Consulta, TheOperatorFailsRatherThanHangs)
{
    operador.Abre<FrmBusca>(prompts, db);
    EXPECT_THROW(operador.Clica("Não existe"), std::runtime_error);
    prompts.Avisar("fora da vez");
    EXPECT_THROW(operador.Titulo(), std::logic_error);
    // Left open on purpose, under a second window: the fixture must get out of both.
    operador.Abre<FrmBusca>(prompts, db);
}

TEST_F(Consulta, TheWaitWindowShowsForItsSecondsAndANoticeWaitsForOk)
{
    // Executa returns while the notice still waits for its OK, and the wait of two seconds is read
    // from the fixture's clock.
    operador.Executa([this] {
        TFormMensagem("Aguarde").mostrar(2, relogio);
        TFormMensagem("Pronto", TFormMensagem::Aviso{}).mostrarFixo();
    });
    EXPECT_EQ(relogio.dormido, std::chrono::seconds(2));
    EXPECT_TRUE(operador.Exibe("Pronto"));
    operador.Ok();
    EXPECT_EQ(operador.Titulo(), "");
}

TEST(Mascara, PutsThePunctuationIn)
{
    // A CNPJ takes 14 digits, so the trailing 999 is dropped.
    EXPECT_EQ(Mascara::Cnpj.Aplica("11222333000181999"), "11.222.333/0001-81");
    EXPECT_EQ(Mascara::Cep.Aplica("01.310-100"), "01310-100");
    EXPECT_EQ(Mascara::Data.Aplica("1/2/24"), "01/02/24");
    EXPECT_EQ(Mascara::Hora.Aplica("9:x5"), "09:5");
    // A lone dot becomes the decimal comma, but beside a comma it is dropped; a second comma and a
    // minus inside the number go too.
    for (const auto& [digitado, aceito] :
         {std::pair{"1.5", "1,5"}, {"1.234,56", "1234,56"}, {"-1,2,3", "-1,23"}, {"R$ 4-2", "42"}})
        EXPECT_EQ(AjustaSeparadorDecimal(digitado), aceito);
}

} // namespace
} // namespace velvora::ui
