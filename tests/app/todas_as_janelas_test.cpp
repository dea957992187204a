// Walks the whole menu, on a new database and on a busy one. A window may warn and ask, but no entry and no
// function key may end in an error, and every window must let the user out again.
#include "app/menu.h"
#include "sample_db/mes_de_negocios.h"
#include "support/app/programa.h"

#include <QAction>
#include <QMessageBox>

namespace velvora {
namespace {

enum class Banco { Novo, ComMovimento };
// Each database's walk is shared among tests that run side by side, each taking every so many entries, so that each
// stays within its time on a busy machine.
constexpr int partes = 2;

class TodasAsJanelas : public test::TesteDoPrograma, public testing::WithParamInterface<std::tuple<Banco, int>> {
protected:
    /// This test's part of the entries.
    QList<QAction*> Entradas()
    {
        // The first two end the session and the third starts an outside program.
        const QStringList aParte{"Sair1", "rocadeUsuarios1", "Quillet1"};
        QList<QAction*> entradas = principal->findChildren<QAction*>();
        entradas.removeIf([&](const QAction* acao) {
            return !acao->isEnabled() || !app::EhComando(acao->objectName()) || aParte.contains(acao->objectName());
        });
        QList<QAction*> parte;
        for (qsizetype i = std::get<int>(GetParam()); i < entradas.size(); i += partes)
            parte << entradas[i];
        return parte;
    }

    /// The SPED generator guards itself with a password of its own; giving up on it would end the program.
    void DigitaASenhaDoSped()
    {
        if (operador.Titulo() != "Acesso ao aplicativo")
            return;
        operador.Preenche("Senha de Acesso", "582");
        operador.Tecla(Qt::Key_Return);
    }

    /// Dismisses the messages on top, and tells whether there was any.
    bool Responde(QMessageBox::StandardButton resposta)
    {
        bool houve = false;
        while (const auto* caixa = qobject_cast<QMessageBox*>(operador.JanelaDoTopo())) {
            houve = true;
            EXPECT_NE(caixa->icon(), QMessageBox::Critical) << caixa->text();
            if (!caixa->button(resposta))
                operador.Ok();
            else if (resposta == QMessageBox::Yes)
                operador.Sim();
            else
                operador.Nao();
        }
        return houve;
    }

    void VoltaAoMenu()
    {
        for (int tentativa = 0; tentativa < 10 && operador.JanelaDoTopo() != principal; ++tentativa) {
            const QWidget* janela = operador.JanelaDoTopo();
            operador.FechaJanela();
            if (Responde(QMessageBox::Yes) && operador.JanelaDoTopo() == janela) {
                operador.Tecla(Qt::Key_F5);
                Responde(QMessageBox::Yes);
            }
        }
        ASSERT_EQ(operador.JanelaDoTopo(), principal) << "stuck in " << operador.Titulo();
    }

    QWidget* principal = nullptr;
};

TEST_P(TodasAsJanelas, OpenTakeEveryFunctionKeyAndClose)
{
    if (std::get<Banco>(GetParam()) == Banco::ComMovimento)
        amostra::CriaMesDeNegocios(Ctx());
    principal = operador.JanelaDoTopo();
    ASSERT_FALSE(Entradas().isEmpty());

    for (QAction* entrada : Entradas()) {
        for (int tecla = Qt::Key_F2; tecla <= Qt::Key_F10; ++tecla) {
            SCOPED_TRACE(entrada->objectName() + ", " + QKeySequence(tecla).toString());
            operador.Executa([entrada] { entrada->trigger(); });
            ASSERT_NE(operador.JanelaDoTopo(), principal) << "nothing opened";
            DigitaASenhaDoSped();
            Responde(QMessageBox::No);
            if (operador.JanelaDoTopo() == principal)
                break;

            operador.Tecla(Qt::Key(tecla));
            Responde(QMessageBox::No);
            ASSERT_NO_FATAL_FAILURE(VoltaAoMenu());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TodasAsJanelas,
                         testing::Combine(testing::Values(Banco::Novo, Banco::ComMovimento), testing::Range(0, partes)),
                         [](const auto& caso) {
                             const bool novo = std::get<Banco>(caso.param) == Banco::Novo;
                             return std::string(novo ? "Novo" : "ComMovimento") + "_Parte" +
                                    std::to_string(std::get<int>(caso.param) + 1);
                         });

} // namespace
} // namespace velvora
