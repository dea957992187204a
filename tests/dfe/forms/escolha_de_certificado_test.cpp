/*
 * Drives the modal certificate chooser with simulated key presses and checks that it gives the
 * zero-based position picked, or nullopt after Escape.
 */
#include "dfe/forms/escolha_de_certificado.h"

#include <QTest>
#include <QTimer>

namespace velvora::dfe {
namespace {

std::optional<qsizetype> EscolherCom(std::vector<Qt::Key> teclas)
{
    // Queued first because the call below returns only once the dialog closes; the keys are sent
    // from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* janela = QApplication::activeModalWidget();
        for (const Qt::Key tecla : teclas)
            QTest::keyClick(janela->focusWidget(), tecla);
    });
    return JanelaDeCertificados(nullptr)(
        {"POSTO EXEMPLO LTDA - série 1A2B3C4D5E6F7081, válido até 01/02/2027 (matriz.pfx)",
         "filial.pfx (protegido por senha)"});
}

TEST(JanelaDeCertificados, GivesThePositionPickedOrNothing)
{
    EXPECT_EQ(EscolherCom({Qt::Key_Return}), 0);
    EXPECT_EQ(EscolherCom({Qt::Key_End, Qt::Key_Return}), 1);
    EXPECT_EQ(EscolherCom({Qt::Key_Escape}), std::nullopt);
}

} // namespace
} // namespace velvora::dfe
