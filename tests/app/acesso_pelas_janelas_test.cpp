// A seller's profile, held inside the windows that it may open: every button, option and key of those windows, and
// of the windows that they lead to, is tried, and no window of an entry that the profile denies comes up.
#include "support/app/amostra.h"
#include "support/app/programa.h"

#include "app/menu.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/financeiro/forms/frm_cad_contas.h"
#include "ui/dialogos.h"
#include "ui/frm_padrao.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <cxxabi.h>
#include <set>

namespace velvora::app {
namespace {

using test::Contem;

QString NomeDoTipo(const std::type_info& tipo)
{
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado), std::free);
    return estado == 0 ? QString(nome.get()).remove("velvora::") : QString(tipo.name());
}

// Records every window of the kit that comes up, wherever it comes from.
class Testemunha : public QObject {
public:
    Testemunha() { qApp->installEventFilter(this); }
    ~Testemunha() override { qApp->removeEventFilter(this); }
    Testemunha(const Testemunha&) = delete;
    Testemunha& operator=(const Testemunha&) = delete;

    std::map<QString, const std::type_info*> vistas;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            if (const auto* janela = dynamic_cast<const ui::TFrmPadrao*>(objeto))
                vistas.emplace(NomeDoTipo(typeid(*janela)), &typeid(*janela));
        }
        return false;
    }
};

class AcessoPelasJanelas : public test::TesteDoPrograma {
protected:
    void SetUp() override
    {
        TesteDoPrograma::SetUp();
        amostra::CriaAmostra(Db());
    }

    // The profile at work permits these entries alone.
    void Permite(const QStringList& entradas)
    {
        permitidas_ = entradas;
        Db().Execute("update usuarios_permissoes set permite = 'N' where id_perfil = :perfil",
                     {{"perfil", Ctx().IdPerfilAtual}});
        for (const QString& entrada : entradas)
            Db().Execute("update usuarios_permissoes set permite = 'S' where id_perfil = :perfil and menuitem = :item",
                         {{"perfil", Ctx().IdPerfilAtual}, {"item", entrada}});
    }

    // Whatever came up is a window that no entry leads to, one of those that the profile may see (lists that serve
    // to choose, which are held to the register where they would change it), or one of a permitted entry.
    void ConfereAsVistas(const QStringList& semEntrada)
    {
        for (const auto& [nome, tipo] : testemunha_.vistas) {
            const QStringList entradas = ui::portaria::EntradasDe(*tipo);
            if (entradas.isEmpty())
                EXPECT_TRUE(semEntrada.contains(nome)) << nome.toStdString() << " opened, which no entry leads to";
            else
                EXPECT_TRUE(std::ranges::any_of(entradas, [&](const QString& e) { return permitidas_.contains(e); }))
                    << nome.toStdString() << " opened, which only " << entradas.join(", ").toStdString() << " lead to";
        }
    }

    int Registros() const
    {
        return Db()
            .Scalar("select (select count(*) from contato) + (select count(*) from produtos)"
                    " + (select count(*) from classificacao) + (select count(*) from forma_pagto)"
                    " from rdb$database")
            .Int();
    }

    // Answers whatever a way in brought up, and closes what it opened, until `janela` is on top again; a window of
    // the kit is itself tried first, while `profundidade` allows.
    void Volta(QWidget* janela, int profundidade)
    {
        QStringList ouvidas;
        for (int passos = 0; passos < 40; ++passos) {
            QWidget* topo = operador.JanelaDoTopo();
            // A list that hands a row back closes by itself.
            if (!topo || std::ranges::find(abertas_, topo) != abertas_.end())
                return;
            if (dynamic_cast<ui::TFrmPadrao*>(topo) && !tentadas_.contains(topo) && profundidade > 0) {
                tentadas_.insert(topo);
                Tenta(topo, profundidade - 1);
                continue;
            }
            if (const auto* botoes = topo->findChild<QDialogButtonBox*>(); botoes && !botoes->buttons().isEmpty()) {
                const QString mensagem = operador.Mensagem();
                if (mensagem.contains("não tem permissão"))
                    recusas_ << mensagem;
                // No to a question, the first time: asked again, the way out is yes.
                const bool denovo = ouvidas.contains(mensagem);
                ouvidas << mensagem;
                const auto primeiro = denovo ? QDialogButtonBox::Yes : QDialogButtonBox::No;
                for (const auto botao : {primeiro, QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
                    if (QAbstractButton* resposta = botoes->button(botao)) {
                        operador.Executa([resposta] { resposta->click(); });
                        break;
                    }
                }
                continue;
            }
            // An edit keeps a register open: give it up first.
            operador.Executa([topo] { QTest::keyClick(topo, Qt::Key_F5); });
            if (operador.JanelaDoTopo() == topo)
                operador.FechaJanela();
        }
        FAIL() << "Could not return to " << janela->windowTitle().toStdString() << " from "
               << operador.Titulo().toStdString();
    }

    // Every way out of the window, page by page: its buttons and its actions (menus and keys among them).
    // `prepara` brings the window back to the state to try from.
    void Tenta(QWidget* janela, int profundidade, const std::function<void()>& prepara = {})
    {
        abertas_.push_back(janela);
        const auto fecha = qScopeGuard([this] { abertas_.pop_back(); });
        QList<QTabWidget*> abas = janela->findChildren<QTabWidget*>();
        const int paginas = abas.isEmpty() ? 1 : abas.front()->count();
        for (int pagina = 0; pagina < paginas; ++pagina) {
            const auto mostra = [&] {
                if (prepara)
                    prepara();
                if (!abas.isEmpty() && abas.front()->currentIndex() != pagina)
                    operador.Executa([&] { abas.front()->setCurrentIndex(pagina); });
            };
            mostra();
            QList<QPointer<QObject>> caminhos;
            for (QAbstractButton* botao : janela->findChildren<QAbstractButton*>())
                caminhos << botao;
            for (QAction* acao : janela->findChildren<QAction*>())
                caminhos << acao;
            for (const QPointer<QObject>& caminho : caminhos) {
                if (operador.JanelaDoTopo() != janela)
                    return;
                if (!caminho)
                    continue;
                mostra();
                auto* botao = qobject_cast<QAbstractButton*>(caminho);
                auto* acao = qobject_cast<QAction*>(caminho);
                const QString texto = botao ? botao->text() : acao->text();
                // Leaving is tried last, by Volta.
                if (texto.contains("Fechar") || texto.contains("Sair") ||
                    (acao && (acao->isSeparator() || acao->menu())))
                    continue;
                if (botao ? !botao->isEnabled() || !botao->isVisible() : !acao->isEnabled())
                    continue;
                ++caminhos_;
                operador.Executa([botao, acao] { botao ? botao->click() : acao->trigger(); });
                Volta(janela, profundidade);
            }
        }
    }

    QStringList permitidas_;
    Testemunha testemunha_;
    std::set<QWidget*> tentadas_;
    std::vector<QWidget*> abertas_;
    QStringList recusas_;
    int caminhos_ = 0;
};

// The seller may take orders: the order's "+" beside the customer, the classification and the payment form, its
// option to register products, and the buttons of the lists that it opens to choose from, are all refused.
TEST_F(AcessoPelasJanelas, NoWindowOfADeniedEntryOpensFromTheOrder)
{
    Permite({"Movimentao1", "PedidoseOramentos1"});
    const int antes = Registros();
    operador.Menu("Pedidos e Orçamentos");
    QWidget* pedido = operador.JanelaDoTopo();
    ASSERT_EQ(operador.Titulo(), "Lançamentos de Pedidos/Orçamentos");
    // Browsing, and then with a new order open, where the "+" beside its boxes come alive.
    Tenta(pedido, 2);
    Tenta(pedido, 2, [&] {
        if (operador.Habilitado("Cadastro de Cliente"))
            return;
        operador.Executa([pedido] { QTest::keyClick(pedido, Qt::Key_F2); });
        Volta(pedido, 0);
    });
    EXPECT_GT(caminhos_, 100);

    ConfereAsVistas(
        {"TFrmClientes", "TFrmProdutos", "TFrmEstoqueLoja", "TFrmPedidosConsulta", "app::TFrmLoginUsuario"});
    for (const char* recusa :
         {"Cadastro de Clientes", "Cadastrar Classificação", "Cadastrar Formas de Pagamento", "Cadastro de Produtos"})
        EXPECT_THAT(recusas_.join('\n'), Contem(QString("aplicativo (%1). Verifique!!!").arg(recusa)));
    EXPECT_EQ(Registros(), antes);
}

// An account's window, which the cash window also opens, is held to the entry of its own kind of account.
TEST_F(AcessoPelasJanelas, AnAccountsWindowIsHeldToItsOwnKind)
{
    Permite({"Financeira1", "MovimentodeCaixa1", "ContasaPagar1"});
    const auto abre = [this](TipoConta tipo) {
        // As a button's handler does.
        operador.Executa([this, tipo] {
            ui::Protegido(Ctx().prompts, [this, tipo] {
                ui::AbreFormModal<TFrmCadContas>(*Servicos().dados, Servicos().saida, tipo,
                                                 TFrmCadContas::Uso::Cadastro);
            });
        });
    };
    abre(TipoConta::Receber);
    EXPECT_EQ(operador.Ok(), "Usuário não tem permissão nesse ponto do aplicativo (Contas a Receber). Verifique!!!");
    EXPECT_TRUE(qobject_cast<QMainWindow*>(operador.JanelaDoTopo()));
    abre(TipoConta::Pagar);
    EXPECT_EQ(testemunha_.vistas.count("TFrmCadContas"), 1);
}

} // namespace
} // namespace velvora::app
