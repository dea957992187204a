/*
 * Checks the width of drop-down lists, closed and open, in a window with one list and in a window
 * with six. The fixture opens the window and sets one choice in all its lists, and the tests
 * compare widths with the text measured in the list's own font.
 */
#include "support/ui/teste_de_janela.h"
#include "ui/frm_padrao.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>

namespace velvora::ui {
namespace {

const QString longa = "102 - Tributada pelo Simples Nacional sem permissão de crédito";
const QString maisLonga = "50 - Com crédito - Vinculada exclusivamente a receita tributada no mercado interno";

// A row of lists that each hold a short choice and the long ones.
class JanelaDeListas : public TFrmPadrao {
public:
    JanelaDeListas(Prompts& prompts, int quantas) : TFrmPadrao(prompts, "Listas"), listas(quantas)
    {
        // Iterating by reference lets Lista store each control in the vector itself; a copy would
        // leave the elements null.
        for (Controle*& lista : listas)
            Corpo().Lista("Situação", lista, PorTexto({"01 - Curta", longa, maisLonga}));
    }

    // An index must be below the count given to the constructor, as nothing checks it.
    QComboBox& Caixa(int i) const { return static_cast<QComboBox&>(listas[i]->Widget()); }

    std::vector<Controle*> listas;
};

class Listas : public test::TesteDeJanela {
protected:
    // Returns the first list and leaves the window in janela, for tests that need the others.
    QComboBox& Abre(int quantas, const QString& escolha)
    {
        janela = &operador.Abre<JanelaDeListas>(prompts, quantas);
        for (Controle* lista : janela->listas)
            lista->Define(escolha);
        return janela->Caixa(0);
    }

    JanelaDeListas* janela = nullptr;
};

TEST_F(Listas, AClosedListHasTheRoomOfItsLongestChoiceWhereTheWindowCanGrow)
{
    const QComboBox& caixa = Abre(1, maisLonga);
    EXPECT_GE(caixa.width(), caixa.fontMetrics().horizontalAdvance(maisLonga));
    EXPECT_EQ(caixa.toolTip(), "");
}

TEST_F(Listas, WhereRoomCannotBeHadTheStartShowsAndTheWholeIsATipAndTheOpenListIsWide)
{
    QComboBox& caixa = Abre(6, maisLonga);
    EXPECT_LE(janela->width(), 1340);
    EXPECT_LT(caixa.width(), caixa.fontMetrics().horizontalAdvance(maisLonga));
    // The code that leads the choice stays readable.
    EXPECT_GE(caixa.width(), caixa.fontMetrics().horizontalAdvance("50 - Com crédito"));
    EXPECT_EQ(caixa.toolTip(), maisLonga);

    // The tip belongs to a choice that is cut short, so it must go when a short one takes its
    // place.
    janela->listas[0]->Define("01 - Curta");
    EXPECT_EQ(caixa.toolTip(), "");

    caixa.showPopup();
    EXPECT_GE(caixa.view()->width(), caixa.fontMetrics().horizontalAdvance(maisLonga));
    caixa.hidePopup();

    // The rightmost list opens within the screen.
    QComboBox& ultima = janela->Caixa(5);
    ultima.showPopup();
    EXPECT_GE(ultima.view()->width(), ultima.fontMetrics().horizontalAdvance(maisLonga));
    // Both edges are in screen coordinates, because window() gives the popup's top-level window.
    EXPECT_LE(ultima.view()->window()->geometry().right(), ultima.screen()->availableGeometry().right());
    ultima.hidePopup();
}

} // namespace
} // namespace velvora::ui
