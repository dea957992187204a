/*
 * Checks the strip that counts down the wait for the printer over the application's window. The
 * fixture hooks the form to the driver, and the tests act from within the driver's own callbacks,
 * so they look at the strip and press keys while a command or report is still running.
 */
#include "ecf/forms/form_espera_ecf.h"
#include "support/ecf/driver_de_teste.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace velvora::ecf {
namespace {

using namespace test;
using namespace std::chrono_literals;

class Espera : public testing::Test, protected BancadaECF {
protected:
    Espera()
    {
        principal.resize(600, 200);
        principal.show();
        driver->Janela = &espera;
        ecf.Ativar();
    }

    /// The key arrives when the program next serves its events.
    void Teclar(Qt::Key tecla)
    {
        QTimer::singleShot(0, &principal, [this, tecla] { QTest::keyClick(&principal, tecla); });
    }

    QLineEdit principal;
    FormEsperaECF espera;
};

TEST_F(Espera, CountsDownOverTheApplicationAndMakesWayForTheQuestion)
{
    QStringList textos;
    driver->OnMsgAguarde = [&](const QString&) {
        if (!espera.Faixa()->isVisible() || textos.contains(espera.Faixa()->text()))
            return;
        textos << espera.Faixa()->text();
        EXPECT_LE((espera.Faixa()->geometry().center() - principal.geometry().center()).manhattanLength(), 8);
    };
    driver->OnMsgRetentar = [&](const QString&, const QString&) {
        EXPECT_FALSE(espera.Faixa()->isVisible());
        QTest::keyClick(&principal, Qt::Key_B);
        return false;
    };
    Teclar(Qt::Key_A);
    EXPECT_THROW(driver->EnviaComando("A", 6), EVEVaECFTimeOut);
    EXPECT_EQ(textos.value(0), "Aguardando a resposta da Impressora: 2 segundos");
    // The A queued before the command was swallowed by the wait, while the B pressed during the
    // question, with the strip out of the way, got through.
    EXPECT_EQ(principal.text(), "b");
    EXPECT_EQ(espera.Faixa(), nullptr);
}

TEST_F(Espera, EnterEndsThePauseButNotTheReport)
{
    driver->OnMsgAguarde = [&](const QString& texto) {
        if (texto.startsWith("Destaque"))
            Teclar(Qt::Key_Return);
    };
    ecf.RelatorioGerencial({"texto"}, 2);
    // Measured on the fixed clock: Enter cut the pause short, yet both copies of the line were
    // printed.
    EXPECT_LT(relogio.dormido, 1s);
    EXPECT_EQ(driver->Recolher().count("Linha texto"), 2);
    EXPECT_EQ(driver->FormMsgEstado(), fmsConcluido);
}

} // namespace
} // namespace velvora::ecf
