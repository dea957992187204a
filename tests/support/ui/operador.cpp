/*
 * Plays the user's part against live Qt windows with synthetic keys and clicks, and reads back
 * what they show. A step looks up its target in the window on top, checks that a user could reach
 * it, and hands the Qt calls to Executa, which passes them to the shared Revezamento. Janela
 * accepts whatever window is on top, while Formulario also refuses a message box, so steps on
 * controls fail until the message is answered. Lookups are made anew in each step, because the
 * step before may have opened, closed or rebuilt a window.
 */
#include "support/ui/operador.h"

#include "support/ui/revezamento.h"
#include "support/ui/tela.h"
#include "ui/tema.h"

#include <QTest>
#include <QtWidgets>

namespace velvora::test {
namespace {

using tela::Falha;

constexpr int prazoDeEsperaMs = 10'000;

// The box or bullet of a tick or radio button, which is all of it that is sure to take a click.
QPoint PontoDeClique(const QWidget& widget)
{
    const bool marca = qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
    // A tick box 300 wide and 20 high is clicked at (6, 10); its centre, (150, 10), may lie past
    // the end of a short caption.
    return marca ? QPoint(6, widget.height() / 2) : widget.rect().center();
}

QPoint CentroDaCelula(QTableView& grade, const QModelIndex& celula)
{
    // Scrolling comes first: visualRect gives viewport coordinates, which depend on the scroll
    // position.
    grade.scrollTo(celula);
    return grade.visualRect(celula).center();
}

bool SomenteLeitura(const QWidget& widget)
{
    // A widget with no such property yields an invalid QVariant, which reads as false, so it
    // counts as writable.
    return widget.property("readOnly").toBool();
}

// The offscreen platform complains of every window that has a least size.
void OmiteQueixasDaPlataforma(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (!texto.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

} // namespace

Operador::Operador()
{
    qInstallMessageHandler(OmiteQueixasDaPlataforma);
    ui::AplicaTema();
    // Tests close windows and open others later; closing the last one must not quit the
    // application.
    QApplication::setQuitOnLastWindowClosed(false);
    revezamento_ = std::make_unique<Revezamento>();
}

Operador::~Operador()
{
    Encerra();
}

void Operador::Encerra()
{
    // From here a step would dereference null. The windows then go newest first, as a later one
    // may have been built on an earlier one. A second call, from the destructor, finds nothing
    // left to do.
    revezamento_.reset();
    while (!janelas_.empty())
        janelas_.pop_back();
}

void Operador::Executa(std::function<void()> passo)
{
    revezamento_->Executa(std::move(passo));
}

void Operador::AguardaAte(const std::function<bool()>& condicao)
{
    // The condition is tested before the first step, so one that already holds costs nothing. The
    // empty step between two tests gives the event loop its turn, and the deadline is looked at
    // only after a test has failed.
    for (const QDeadlineTimer prazo(prazoDeEsperaMs); !condicao(); Executa([] {}))
        if (prazo.hasExpired())
            Falha("What the test waited for did not happen.");
}

void Operador::AguardaEnquanto(std::function<bool()> ocupado)
{
    revezamento_->DefineOcupado(std::move(ocupado));
}

void Operador::Tecla(QKeyCombination tecla)
{
    QWidget& janela = Formulario();
    // With no focused control the key goes to the window itself, so shortcuts such as function
    // keys still arrive.
    QWidget* foco = janela.focusWidget() ? janela.focusWidget() : &janela;
    Executa([=] { QTest::keyClick(foco, tecla.key(), tecla.keyboardModifiers()); });
}

void Operador::Digita(const QString& texto)
{
    QWidget* janela = &Formulario();
    if (!janela->focusWidget())
        Falha("No control has the focus.");
    // The whole text is one step, but the focus is looked up for each letter, so typing follows it
    // when a letter moves it, as when a grid cell opens its editor. An "m" goes out as Qt::Key_M
    // with the text "m"; a line break goes out as Return.
    Executa([=] {
        for (const QChar letra : texto) {
            const auto tecla = letra == '\n' ? Qt::Key_Return : Qt::Key(letra.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, janela->focusWidget(), tecla, letra, Qt::NoModifier);
        }
    });
}

void Operador::Preenche(const QString& alvo, const QString& texto)
{
    QWidget& caixa = Alcanca(alvo);
    if (SomenteLeitura(caixa))
        Falha("\"" + alvo + "\" is read-only.");
    // On a real display the window system activates a window when it gets to it, later on a busy machine: the focus
    // is asked for again until the box's window is the one on top and the box has it.
    const bool naTela = QGuiApplication::platformName() != "offscreen";
    // Offscreen the deadline is zero, so a single failed attempt ends the loop; on a real display
    // it is retried for up to ten seconds.
    for (const QDeadlineTimer prazo(naTela ? prazoDeEsperaMs : 0);;) {
        Executa([&caixa] { caixa.setFocus(Qt::MouseFocusReason); });
        // Formulario also throws here if leaving the previous box made a message appear.
        if (&Formulario() == caixa.window() && caixa.hasFocus())
            break;
        if (prazo.hasExpired())
            Falha("The focus could not be moved to \"" + alvo + "\".");
    }
    // With everything selected, the first letter typed replaces the old text. An empty text has no
    // first letter, hence the Backspace.
    Tecla(Qt::CTRL | Qt::Key_A);
    if (texto.isEmpty())
        Tecla(Qt::Key_Backspace);
    else
        Digita(texto);
}

void Operador::Clica(const QString& alvo)
{
    QWidget& widget = Alcanca(alvo);
    ClicaEm(widget, PontoDeClique(widget));
}

void Operador::Escolhe(const QString& alvo, const QString& opcao)
{
    QWidget& widget = Alcanca(alvo);
    const QStringList opcoes = tela::Opcoes(widget);
    const int indice = int(opcoes.indexOf(opcao.trimmed()));
    if (indice < 0)
        Falha("\"" + alvo + "\" has no \"" + opcao + "\" among: " + opcoes.join(" | "));

    auto* lista = qobject_cast<QComboBox*>(&widget);
    if (!lista) {
        // The index found among the captions is used as a position among the child radio buttons,
        // so tela::Opcoes must list them in findChildren order.
        QRadioButton& botao = *widget.findChildren<QRadioButton*>().at(indice);
        ClicaEm(botao, PontoDeClique(botao));
        return;
    }
    Executa([=] { lista->setFocus(Qt::MouseFocusReason); });
    // Called only for its check: if moving the focus opened a message, the choice must not go on
    // behind it.
    Formulario();
    Executa([=] {
        lista->setCurrentIndex(indice);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so handlers of
        // that signal need it sent by hand. It also goes out when the option was already the
        // current one.
        Q_EMIT lista->activated(indice);
    });
}

void Operador::Marca(const QString& alvo, bool marcado)
{
    // A click toggles, so the present state is read first and a box that already agrees is left
    // alone.
    if ((Le(alvo) == "S") != marcado)
        Clica(alvo);
}

void Operador::Aba(const QString& titulo)
{
    for (QTabBar* abas : Formulario().findChildren<QTabBar*>())
        for (int i = 0; i < abas->count(); ++i)
            if (abas->isTabVisible(i) && abas->tabText(i).remove('&').trimmed() == titulo) {
                Executa([=] {
                    tela::TrazParaFrente(*abas);
                    abas->setCurrentIndex(i);
                });
                return;
            }
    Falha("No page \"" + titulo + "\".");
}

void Operador::Menu(const QString& item)
{
    QAction& acao = tela::LocalizaItemDeMenu(Formulario(), item);
    if (!acao.isEnabled())
        Falha("The menu entry \"" + item + "\" is disabled.");
    Executa([&acao] { acao.trigger(); });
}

void Operador::FechaJanela()
{
    // Janela rather than Formulario, so a message box can be closed this way too.
    QWidget& janela = Janela();
    Executa([&janela] { janela.close(); });
}

void Operador::ClicaLinha(const QString& celula, int grade)
{
    QTableView& tabela = Grade(grade);
    ClicaEm(*tabela.viewport(), CentroDaCelula(tabela, tela::LocalizaCelula(tabela, celula)));
}

void Operador::DuploClique(const QString& celula, int grade)
{
    ClicaLinha(celula, grade);
    // The grid and the cell are looked up again, since the first click may have reloaded or
    // scrolled the grid.
    QTableView& tabela = Grade(grade);
    const QPoint ponto = CentroDaCelula(tabela, tela::LocalizaCelula(tabela, celula));
    Executa([&tabela, ponto] { QTest::mouseDClick(tabela.viewport(), Qt::LeftButton, {}, ponto); });
}

void Operador::ClicaTitulo(const QString& coluna, int grade)
{
    QTableView& tabela = Grade(grade);
    QHeaderView& titulos = *tabela.horizontalHeader();
    const int secao = tela::LocalizaColuna(tabela, coluna);
    // A section that starts at 120 in the viewport and is 80 wide is clicked at 160.
    const int meio = titulos.sectionViewportPosition(secao) + titulos.sectionSize(secao) / 2;
    ClicaEm(*titulos.viewport(), {meio, titulos.height() / 2});
}

void Operador::PreencheCelula(const QString& celula, const QString& coluna, const QString& texto, int grade)
{
    ClicaLinha(celula, grade);
    QTableView& tabela = Grade(grade);
    // The row is the one that the click has just made current; only the column changes.
    const QModelIndex alvo = tabela.currentIndex().siblingAtColumn(tela::LocalizaColuna(tabela, coluna));
    Executa([&tabela, alvo] { tabela.setCurrentIndex(alvo); });
    if (alvo.flags().testFlag(Qt::ItemIsUserCheckable)) {
        // Space toggles a tick cell, so it is pressed only when the cell does not yet read as
        // wanted.
        if (tela::Celula(alvo) != texto)
            Tecla(Qt::Key_Space);
        return;
    }
    if (!alvo.flags().testFlag(Qt::ItemIsEditable))
        Falha("The column \"" + coluna + "\" is read-only.");
    // The first letter goes to the grid and opens the editor, the next ones go to the editor, and
    // Return commits the value.
    Digita(texto);
    Tecla(Qt::Key_Return);
}

QList<QStringList> Operador::Linhas(int grade)
{
    // Read from the model, not the view, so rows scrolled out of sight are included and hidden
    // columns keep their place, which lets Coluna index a row by model column.
    const QAbstractItemModel& modelo = *Grade(grade).model();
    QList<QStringList> linhas(modelo.rowCount());
    for (int linha = 0; linha < modelo.rowCount(); ++linha)
        for (int coluna = 0; coluna < modelo.columnCount(); ++coluna)
            linhas[linha] << tela::Celula(modelo.index(linha, coluna));
    return linhas;
}

QStringList Operador::Coluna(const QString& titulo, int grade)
{
    const int coluna = tela::LocalizaColuna(Grade(grade), titulo);
    QStringList celulas;
    for (const QStringList& linha : Linhas(grade))
        celulas << linha[coluna];
    return celulas;
}

QString Operador::Ok()
{
    return Responde(QDialogButtonBox::Ok);
}

QString Operador::Sim()
{
    return Responde(QDialogButtonBox::Yes);
}

QString Operador::Nao()
{
    return Responde(QDialogButtonBox::No);
}

QString Operador::Cancela()
{
    return Responde(QDialogButtonBox::Cancel);
}

QString Operador::Informa(const QString& resposta)
{
    auto* entrada = qobject_cast<QInputDialog*>(&Janela());
    if (!entrada)
        Falha("Nothing is being asked for.");
    // A box that takes only some characters is typed into, so that it refuses the others as it would the user's.
    auto* caixa = entrada->findChild<QLineEdit*>();
    if (caixa && caixa->validator()) {
        caixa->clear();
        QTest::keyClicks(caixa, resposta);
    } else {
        // setTextValue puts the whole answer in at once, without going through key events.
        entrada->setTextValue(resposta);
    }
    return Ok();
}

void Operador::EscolheArquivo(const QString& caminho)
{
    auto* dialogo = qobject_cast<QFileDialog*>(&Janela());
    if (!dialogo)
        Falha("No file is being asked for.");
    Executa([=] {
        // "fileNameEdit" is the name of the box in Qt's own file dialog; a native dialog has no
        // such child.
        dialogo->findChild<QLineEdit*>("fileNameEdit")->setText(caminho);
        // accept is protected in QFileDialog but public in QDialog. Being virtual, it still runs
        // the file dialog's own version through the cast.
        static_cast<QDialog*>(dialogo)->accept();
    });
}

QString Operador::Le(const QString& alvo)
{
    // Reading uses Localiza, not Alcanca, so it neither brings a page forward nor requires the
    // control to be enabled.
    return tela::Valor(tela::Localiza(Formulario(), alvo));
}

QStringList Operador::Opcoes(const QString& alvo)
{
    return tela::Opcoes(tela::Localiza(Formulario(), alvo));
}

bool Operador::Habilitado(const QString& alvo)
{
    const QWidget& widget = tela::Localiza(Formulario(), alvo);
    return widget.isEnabled() && !SomenteLeitura(widget);
}

bool Operador::PareceEditavel(const QString& alvo)
{
    const QPalette& cores = tela::Localiza(Formulario(), alvo).palette();
    return cores.color(QPalette::Base) != cores.color(QPalette::Window);
}

bool Operador::Visivel(const QString& alvo)
{
    // Procura may return null, so a control that does not exist counts as not visible instead of
    // failing the test.
    const QWidget* widget = tela::Procura(Formulario(), alvo);
    return widget && widget->isVisible();
}

bool Operador::Exibe(const QString& texto)
{
    return std::ranges::any_of(Formulario().findChildren<QLabel*>(),
                               [&](const QLabel* rotulo) { return rotulo->isVisible() && rotulo->text() == texto; });
}

QString Operador::Foco()
{
    const QWidget* foco = Formulario().focusWidget();
    return foco ? tela::Legenda(*foco) : QString();
}

QString Operador::AbaAtual()
{
    for (const QTabWidget* abas : Formulario().findChildren<QTabWidget*>())
        if (abas->isVisible())
            return abas->tabText(abas->currentIndex()).remove('&').trimmed();
    return {};
}

QString Operador::Titulo()
{
    const QWidget* janela = JanelaDoTopo();
    return janela ? janela->windowTitle() : QString();
}

QString Operador::Mensagem()
{
    return tela::Mensagem(JanelaDoTopo());
}

QWidget* Operador::JanelaDoTopo()
{
    // There is no window manager to give the focus back when a dialog closes.
    Executa([] {
        if (QWidget* janela = tela::JanelaDoTopo(); janela && !janela->isActiveWindow())
            janela->activateWindow();
    });
    // Asked again after the step, because activating a window runs program code that may change
    // which one is on top.
    return tela::JanelaDoTopo();
}

void Operador::Fotografa(const QString& arquivo)
{
    if (!Janela().grab().save(arquivo))
        Falha("Could not write " + arquivo);
}

QWidget& Operador::Janela()
{
    if (QWidget* janela = JanelaDoTopo())
        return *janela;
    // Falha must throw, as there is no window to return a reference to.
    Falha("A window was expected.");
}

QWidget& Operador::Formulario()
{
    QWidget& janela = Janela();
    if (qobject_cast<QMessageBox*>(&janela))
        Falha("A message is in the way.");
    return janela;
}

QWidget& Operador::Alcanca(const QString& alvo)
{
    QWidget& widget = tela::Localiza(Formulario(), alvo);
    // A control on a hidden page reports itself as not visible, so its page must come forward
    // before the check below.
    Executa([&widget] { tela::TrazParaFrente(widget); });
    if (!widget.isVisible() || !widget.isEnabled())
        Falha("\"" + alvo + "\" is hidden or disabled.");
    return widget;
}

QTableView& Operador::Grade(int indice)
{
    QList<QTableView*> grades = Formulario().findChildren<QTableView*>("grade");
    // Hidden grids are dropped before counting: of three grids with the second hidden, index 1 is
    // the third.
    grades.removeIf([](const QTableView* grade) { return !grade->isVisible(); });
    if (indice >= grades.size())
        Falha("The page on view has no such grid.");
    return *grades[indice];
}

QString Operador::Responde(int botao)
{
    QWidget& janela = Janela();
    const auto* botoes = janela.findChild<QDialogButtonBox*>();
    QPushButton* resposta = botoes ? botoes->button(QDialogButtonBox::StandardButton(botao)) : nullptr;
    if (!resposta)
        Falha("No message with that answer is open.");
    // The text is taken before the click, which may close the window and destroy it.
    const QString texto = tela::Mensagem(&janela);
    Executa([=] { resposta->click(); });
    return texto;
}

// Press and release are separate steps: leaving a box may open a message in between, as on a real screen.
void Operador::ClicaEm(QWidget& widget, QPoint ponto)
{
    // The press may destroy the widget, for instance by closing its window; the QPointer then
    // turns null and the release is skipped.
    const QPointer<QWidget> alvo(&widget);
    Executa([=] { QTest::mousePress(alvo, Qt::LeftButton, {}, ponto); });
    if (!alvo)
        return;
    // If the press brought another window to the top, the button is let go outside the widget, at
    // (-1, -1), so that it does not count as a click. The free function is used because the member
    // of the same name would run a step and activate a window.
    const QPoint soltura = tela::JanelaDoTopo() == alvo->window() ? ponto : QPoint(-1, -1);
    Executa([=] { QTest::mouseRelease(alvo, Qt::LeftButton, {}, soltura); });
}

} // namespace velvora::test
