// The main window's looks and entries. What leads up to the login is in frm_menu_sessao.cpp.
#include "app/forms/frm_menu.h"

#include "app/forms/frm_login_usuario.h"
#include "app/menu.h"
#include "app/servicos.h"
#include "base/datas.h"
#include "commercial/cadastros/empresas.h"
#include "commercial/dm_vidu_dad.h"
#include "report/output.h"
#include "shell/contexto.h"
#include "shell/usuarios.h"
#include "ui/dialogos.h"
#include "ui/sistema.h"
#include "ui/tema.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

namespace velvora::app {
namespace {

constexpr int ladoDoIcone = 44;
constexpr QSize tamanhoDoBotao{100, 76};
constexpr int tipoComConcentrador = 1;

// What the configuration's "Exibir na tela principal" puts in the work area.
enum class Fundo { Calendario, PlanoDeFundo, Nenhum };

} // namespace

TFrmMenu::TFrmMenu(Servicos& servicos, Comandos& comandos, ui::Tarefa encerra)
    : servicos_(servicos), ctx_(servicos.ctx), comandos_(comandos), encerra_(std::move(encerra)), fundo_(new QLabel)
{
    setWindowTitle(ui::NomeEVersao());
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* area = new QWidget;
    area->setStatusTip(ui::NomeEVersao());
    camadas_ = new QGridLayout(area);
    fundo_->setAlignment(Qt::AlignCenter);
    fundo_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    camadas_->addWidget(fundo_, 0, 0);
    setCentralWidget(area);

    comandos_.Liga("Sair1", encerra_);
    comandos_.Liga("rocadeUsuarios1", [this] { IniciaSessao(); });
    if (comandos_.AbreConfiguracoes)
        comandos_.Liga("Configurao1", [this] { Configura(); });
    MontaBarraDeStatus();
    // What the work area shows is the company's choice, and none is loaded before a user logs in: until then it is
    // empty, which keeps the first paint behind the login window short, and the calendar is made when first shown.
    fundo_->setVisible(false);
    primeiroLogin_ = std::make_unique<TFrmLoginUsuario>(ctx_.prompts, *servicos_.usuarios, *servicos_.dados->empresas);
}

TFrmMenu::~TFrmMenu()
{
    ui::portaria::DefineTeste({});
}

void TFrmMenu::Abre()
{
    resize(screen()->availableSize());
    showMaximized();
    // Painted before the companies are read, while the engine learns their table on a thread of its own
    // (Aplicacao::AbreConexao). A signal to end waits for the session's loop, which it ends.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    QMetaObject::invokeMethod(
        this, [this] { IniciaSessao(); }, Qt::QueuedConnection);
}

bool TFrmMenu::event(QEvent* evento)
{
    if (evento->type() != QEvent::StatusTip)
        return QMainWindow::event(evento);
    dica_->setText(static_cast<QStatusTipEvent*>(evento)->tip());
    return true;
}

void TFrmMenu::closeEvent(QCloseEvent*)
{
    ui::Protegido(ctx_.prompts, [this] { FechaConcentrador(); });
    encerra_();
}

void TFrmMenu::MontaMenu(QWidget& menu, const std::vector<ItemDeMenu>& itens)
{
    for (const ItemDeMenu& item : itens) {
        if (item.subitens.empty()) {
            menu.addAction(NovaAcao(item.nome, item.legenda));
            continue;
        }
        auto* submenu = new QMenu(item.legenda, this);
        MontaMenu(*submenu, item.subitens);
        menu.addAction(submenu->menuAction());
    }
}

// A button and a key go by their menu item's name, and so through the same permission test.
void TFrmMenu::MontaBarraDeFerramentas()
{
    QToolBar* barra = addToolBar("Atalhos");
    barra->setMovable(false);
    barra->setIconSize({ladoDoIcone, ladoDoIcone});
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const Atalho& atalho : Atalhos()) {
        auto* acao = findChild<QAction*>(atalho.item, Qt::FindDirectChildrenOnly);
        if (!acao)
            acao = NovaAcao(atalho.item, atalho.legenda);
        acao->setShortcut(QKeySequence(atalho.tecla));
        acao->setStatusTip(atalho.dica);
        addAction(acao);
        if (!atalho.icone)
            continue;
        QAction* botao = NovaAcao(atalho.item, atalho.legenda);
        botao->setIcon(ui::IconeDeDestaque(atalho.icone, ladoDoIcone));
        botao->setStatusTip(atalho.dica);
        botao->setToolTip(*atalho.tecla ? QString("%1 (%2)").arg(atalho.legenda, atalho.tecla) : QString());
        barra->addAction(botao);
        barra->widgetForAction(botao)->setMinimumSize(tamanhoDoBotao);
    }
}

void TFrmMenu::MontaBarraDeStatus()
{
    const auto painel = [this](const QString& texto, int largura, Qt::Alignment alinhamento, int estica = 0) {
        auto* rotulo = new QLabel(texto);
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setMinimumWidth(largura);
        rotulo->setContentsMargins(10, 0, 10, 0);
        rotulo->setAlignment(alinhamento | Qt::AlignVCenter);
        statusBar()->addWidget(rotulo, estica);
        return rotulo;
    };
    statusBar()->setSizeGripEnabled(false);
    painel(FormatarData(ctx_.relogio.DataAtual()), 80, Qt::AlignHCenter);
    painel("IP: " + ui::IPLocal(), 80, Qt::AlignHCenter);
    usuario_ = painel({}, 100, Qt::AlignHCenter);
    empresa_ = painel({}, 200, Qt::AlignLeft);
    dica_ = painel(QString(ui::nomeDoAplicativo) + " - Sistema comercial", 400, Qt::AlignLeft, 1);
}

QAction* TFrmMenu::NovaAcao(const QString& item, const QString& legenda)
{
    // The style would write a separator's text over its line.
    const bool separador = legenda == "-";
    auto* acao = new QAction(separador ? QString() : legenda, this);
    acao->setObjectName(item);
    acao->setSeparator(separador);
    acao->setAutoRepeat(false);
    acao->setEnabled(bool(comandos_.Procura(item)));
    connect(acao, &QAction::triggered, this, [this, item] { Executa(item); });
    return acao;
}

void TFrmMenu::Executa(const QString& item)
{
    if (!autenticado_)
        return;
    ui::Protegido(ctx_.prompts, [&] {
        if (PermiteAlguma(ctx_, {item}))
            comandos_.Procura(item)();
    });
}

// The shop's own picture, when it has one, or the product's.
void TFrmMenu::CarregarConfiguracao()
{
    const auto exibir = ctx_.config.linha["EXIBIR"].As<Fundo>();
    if (exibir == Fundo::Calendario && !calendario_) {
        calendario_ = new QCalendarWidget;
        calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendario_->setFixedSize(calendario_->sizeHint() * 3 / 2);
        calendario_->setFocusPolicy(Qt::NoFocus);
        camadas_->addWidget(calendario_, 0, 0, Qt::AlignCenter);
    }
    // The company's folder for PDFs, where a preview saves them first.
    const QString pdfs = ctx_.config.linha["PATH_GERARPDF"].Text().trimmed();
    servicos_.saida.SetPdfFolder(QFileInfo(ctx_.instalacao.Caminho(pdfs)).absoluteFilePath());
    if (calendario_) {
        calendario_->setVisible(exibir == Fundo::Calendario);
        calendario_->setSelectedDate(ctx_.relogio.DataAtual());
    }
    fundo_->setVisible(exibir == Fundo::PlanoDeFundo);
    if (exibir != Fundo::PlanoDeFundo)
        return;
    const QString figura = ctx_.instalacao.Caminho("imagens/fundosys.jpg");
    const bool daLoja = QFile::exists(figura);
    fundo_->setScaledContents(daLoja);
    fundo_->setPixmap(daLoja ? QPixmap::fromImage(QImage(figura)) : ui::Estampa({480, 190}));
}

void TFrmMenu::FechaConcentrador()
{
    const Row posto = ctx_.db.SelectRow("select tipo_cbc, porta_cbc from config_posto");
    if (!posto.Exists()) {
        ctx_.prompts.Avisar("É necessário inserir as configurações de posto!!!");
        return;
    }
    const ui::Tarefa& fecha = posto["PORTA_CBC"].Int() > 0 ? comandos_.FechaSerial : comandos_.FechaSocket;
    if (posto["TIPO_CBC"].Int() == tipoComConcentrador && fecha)
        fecha();
}

} // namespace velvora::app
