/*
 * Checks how wide lists and grid columns become when the window can grow, when it cannot, and when
 * it has width to spare. Three small windows keep pointers to their controls, and the tests open
 * them through the operator and measure the widgets. Widths of lists are compared with texts
 * measured in the list's own font, so the expectations follow whatever font is in use.
 */
#include "support/ui/teste_de_janela.h"
#include "ui/frm_padrao.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QTableView>

namespace velvora::ui {
namespace {

const QString longa = "102 - Tributada pelo Simples Nacional sem permissão de crédito";
const QString maisLonga = "50 - Com crédito - Vinculada exclusivamente a receita tributada no mercado interno";

// A row of lists that each hold a short choice and the long ones.
class JanelaDeListas : public TFrmPadrao {
public:
    JanelaDeListas(Prompts& prompts, int quantas) : TFrmPadrao(prompts, "Listas"), listas(quantas)
    {
        // The vector already has its final size, so each pointer is filled in place and none is
        // moved by later growth.
        for (Controle*& lista : listas)
            Corpo().Lista("Situação", lista, PorTexto({"01 - Curta", longa, maisLonga}));
    }

    // The cast is unchecked: it holds only while Lista builds its control on a QComboBox.
    QComboBox& Caixa(int i) const { return static_cast<QComboBox&>(listas[i]->Widget()); }

    std::vector<Controle*> listas;
};

class Larguras : public test::TesteDeJanela {
protected:
    // Opens the window, sets the same choice in every list and returns the first one. It also sets
    // janela, so a test must call it before using that field.
    QComboBox& Abre(int quantas, const QString& escolha)
    {
        janela = &operador.Abre<JanelaDeListas>(prompts, quantas);
        for (Controle* lista : janela->listas)
            lista->Define(escolha);
        return janela->Caixa(0);
    }

    JanelaDeListas* janela = nullptr;
};

TEST_F(Larguras, AClosedListHasTheRoomOfItsLongestChoiceWhereTheWindowCanGrow)
{
    const QComboBox& caixa = Abre(1, maisLonga);
    EXPECT_GE(caixa.width(), caixa.fontMetrics().horizontalAdvance(maisLonga));
    EXPECT_EQ(caixa.toolTip(), "");
}

TEST_F(Larguras, WhereRoomCannotBeHadTheStartShowsAndTheWholeIsATipAndTheOpenListIsWide)
{
    // Six lists share the window here, so none can have the full width of the long choice.
    QComboBox& caixa = Abre(6, maisLonga);
    EXPECT_LE(janela->width(), 1340);
    EXPECT_LT(caixa.width(), caixa.fontMetrics().horizontalAdvance(maisLonga));
    // The code that leads the choice stays readable.
    EXPECT_GE(caixa.width(), caixa.fontMetrics().horizontalAdvance("50 - Com crédito"));
    EXPECT_EQ(caixa.toolTip(), maisLonga);

    // A choice that fits must clear the tip, so the tip has to follow each change of choice.
    janela->listas[0]->Define("01 - Curta");
    EXPECT_EQ(caixa.toolTip(), "");

    caixa.showPopup();
    EXPECT_GE(caixa.view()->width(), caixa.fontMetrics().horizontalAdvance(maisLonga));
    caixa.hidePopup();

    // The rightmost list opens within the screen.
    QComboBox& ultima = janela->Caixa(5);
    ultima.showPopup();
    EXPECT_GE(ultima.view()->width(), ultima.fontMetrics().horizontalAdvance(maisLonga));
    // The view sits inside the popup, whose top-level geometry is in screen coordinates and so can
    // be compared with the available area.
    EXPECT_LE(ultima.view()->window()->geometry().right(), ultima.screen()->availableGeometry().right());
    ultima.hidePopup();
}

// A settings page made wide by another: its short lists keep to their choices.
class JanelaLarga : public TFrmPadrao {
public:
    explicit JanelaLarga(Prompts& prompts) : TFrmPadrao(prompts, "Larga")
    {
        Painel& pagina = Corpo().Aba("Webservice");
        pagina.Lista("UF", uf, OpcoesDeUf()).Lista("UF Alternativa", alternativa, OpcoesDeUf());
        pagina.Marca("Usar a alternativa", usaAlternativa);
        pagina.Linha().Radio(" Ambiente ", ambiente, PorIndice({"0 - Produção", "1 - Homologação"}), 0);
        // The long choice lies on the second tab, apart from the short lists under test on the
        // first.
        Corpo().Aba("Outra").Lista("Longa", longa_, PorTexto({longa})).Campo("Texto", texto).Estica();
        Tamanho(900, 200);
    }

    Controle *uf = nullptr, *alternativa = nullptr, *usaAlternativa = nullptr, *ambiente = nullptr;
    Controle *longa_ = nullptr, *texto = nullptr;
};

TEST_F(Larguras, AShortListGrowsNoWiderThanItsChoicesWhereTheRowHasRoomToSpare)
{
    const JanelaLarga& janela = operador.Abre<JanelaLarga>(prompts);
    for (const Controle* lista : {janela.uf, janela.alternativa}) {
        const auto& caixa = static_cast<const QComboBox&>(lista->Widget());
        EXPECT_GE(caixa.width(), caixa.fontMetrics().horizontalAdvance("SP"));
        // The limit is the longer of the two labels plus 20 pixels, for both lists; a list
        // stretched across a window 900 wide would go far beyond it.
        EXPECT_LE(caixa.width(), caixa.fontMetrics().horizontalAdvance("UF Alternativa") + 20);
    }
}

// A state's rates: codes and numbers, and no text long enough to take the spare width alone.
class JanelaDeAliquotas : public TFrmPadrao {
public:
    explicit JanelaDeAliquotas(Prompts& prompts) : TFrmPadrao(prompts, "Alíquotas")
    {
        aliquotas.Append({{"UF", "MG"}, {"CFOP", "6102"}, {"ALIQUOTA", 12}});
        aliquotas.Post();
        grade = &static_cast<QTableView&>(
            Corpo()
                .Grade(aliquotas, {{"UF", "UF"}, {"CFOP", "CFOP"}, Coluna("Aliquota", "ALIQUOTA").Casas(2)})
                .Widget());
        Tamanho(900, 300);
    }

    // Built before the constructor's body runs, so the row can be added there and the grid opened
    // on it.
    ClientDataSet aliquotas{
        {{"UF", FieldType::Text, 2}, {"CFOP", FieldType::Text, 4}, {"ALIQUOTA", FieldType::Float, 0}}};
    QTableView* grade = nullptr;
};

TEST_F(Larguras, AGridOfCodesSpreadsItsSpareWidth)
{
    const QTableView& grade = *operador.Abre<JanelaDeAliquotas>(prompts).grade;
    // The viewport leaves out the frame, headers and scroll bars, so this is the width the columns
    // share.
    const int espaco = grade.viewport()->width();
    // With 900 pixels to share, even columns take 300 each, under the limit of 450, while one that
    // took all the spare width would pass it.
    for (int coluna = 0; coluna < 3; ++coluna)
        EXPECT_LT(grade.columnWidth(coluna), espaco / 2) << coluna;
}

} // namespace
} // namespace velvora::ui
