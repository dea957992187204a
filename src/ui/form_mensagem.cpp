/*
 * Builds and drives a small window that asks the user to wait, or a notice with an OK button. The
 * constructors all end in Monta, which makes the window, its labels and its bar; the step and the
 * bar stay hidden until the function from Andamento first reports. Work done on the same thread
 * holds up the event loop, so the methods that change the window call Repinta to have it redrawn.
 */
#include "ui/form_mensagem.h"

#include "base/relogio.h"
#include "ui/tema.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace velvora::ui {
namespace {

constexpr QSize tamanhoPadrao{350, 35};
constexpr int fontePequena = 13;
constexpr int fonteGrande = 18;
constexpr int intervaloDePinturaMs = 50;
constexpr int passosDaBarra = 1000;

QLabel* NovoRotulo(const QString& texto)
{
    auto* rotulo = new QLabel(texto);
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setAlignment(Qt::AlignCenter);
    return rotulo;
}

} // namespace

TFormMensagem::TFormMensagem()
{
    Monta("Aguarde o processamento dos dados...", {.corFonte = Qt::red}, fontePequena);
}

TFormMensagem::TFormMensagem(const QString& mensagem)
    : TFormMensagem(mensagem, {.largura = 480, .altura = 110, .corFonte = cor::Marca, .corPainel = Qt::white})
{
}

TFormMensagem::TFormMensagem(const QString& mensagem, const Aparencia& aparencia)
{
    Monta(mensagem, aparencia, fonteGrande);
}

TFormMensagem::TFormMensagem(const QString& mensagem, Aviso)
{
    Monta(mensagem, {.altura = 130, .botao = true}, fontePequena);
    // Trades the splash screen for an ordinary dialog with a title bar. It is done before showing,
    // because changing the flags hides a window.
    janela_->setWindowFlags(Qt::Dialog);
    janela_->setWindowTitle("Informação");
}

// Defined here because unique_ptr needs the complete QDialog to delete it.
TFormMensagem::~TFormMensagem() = default;

void TFormMensagem::Monta(const QString& mensagem, const Aparencia& aparencia, int alturaDaFonte)
{
    janela_ = std::make_unique<QDialog>(nullptr, Qt::SplashScreen);
    QPalette cores = janela_->palette();
    if (aparencia.corFonte.isValid())
        cores.setColor(QPalette::WindowText, aparencia.corFonte);
    if (aparencia.corPainel.isValid())
        cores.setColor(QPalette::Window, aparencia.corPainel);
    janela_->setPalette(cores);

    // The labels and the bar become children of janela_ through the layouts, so these plain
    // pointers are valid as long as it lives and must not be deleted.
    mensagem_ = NovoRotulo(mensagem);
    QFont fonte = mensagem_->font();
    fonte.setBold(true);
    fonte.setPixelSize(alturaDaFonte);
    mensagem_->setFont(fonte);
    etapa_ = NovoRotulo({});
    barra_ = new QProgressBar;

    auto* borda = new QFrame;
    borda->setFrameShape(QFrame::Box);
    borda->setMinimumSize(aparencia.largura ? aparencia.largura : tamanhoPadrao.width(),
                          aparencia.altura ? aparencia.altura : tamanhoPadrao.height());
    auto* conteudo = new QVBoxLayout(borda);
    conteudo->setContentsMargins(16, 6, 16, 6);
    conteudo->addWidget(mensagem_, 1);
    conteudo->addWidget(etapa_);
    conteudo->addWidget(barra_);
    etapa_->hide();
    barra_->hide();
    if (aparencia.botao) {
        auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok);
        botoes->setCenterButtons(true);
        conteudo->addWidget(botoes);
        QObject::connect(botoes, &QDialogButtonBox::accepted, janela_.get(), &QDialog::accept);
    }

    auto* moldura = new QVBoxLayout(janela_.get());
    moldura->setContentsMargins({});
    // Holds the window at its size hint, so it grows by itself when the step and the bar appear.
    moldura->setSizeConstraint(QLayout::SetFixedSize);
    moldura->addWidget(borda);
}

void TFormMensagem::mostrar()
{
    janela_->show();
    Repinta();
    // Draws at once, before the caller goes on to work that keeps the event loop waiting.
    janela_->repaint();
}

void TFormMensagem::mostrar(int segundos, Relogio& relogio)
{
    mostrar();
    relogio.Dormir(std::chrono::seconds(segundos));
    janela_->close();
}

void TFormMensagem::mostrarFixo()
{
    janela_->exec();
}

void TFormMensagem::setMensagem(const QString& mensagem)
{
    mensagem_->setText(mensagem);
    Repinta();
}

Progresso TFormMensagem::Andamento()
{
    return [this](const QString& etapa, qint64 feito, qint64 total) {
        // Work that reports every row must not spend its time painting.
        const bool mesmaEtapa = desdeAPintura_.isValid() && etapa == etapa_->text();
        // A report of the same step within 50 ms of the last painting is dropped. The first report
        // and a change of step get through, whatever the time.
        if (mesmaEtapa && !desdeAPintura_.hasExpired(intervaloDePinturaMs))
            return;
        etapa_->setText(etapa);
        etapa_->show();
        // Without a known total, the range 0 to 0 turns the bar into a busy indicator. Otherwise
        // the count is scaled to 1000 steps, as the bar takes int and the counts are qint64: 250
        // of 2000 gives 125.
        barra_->setRange(0, total > 0 ? passosDaBarra : 0);
        barra_->setValue(total > 0 ? int(feito * passosDaBarra / total) : 0);
        barra_->show();
        Repinta();
        // Started after the painting, so that the time it took does not eat into the interval.
        desdeAPintura_.start();
    };
}

void Repinta()
{
    // Timers and queued calls still run here. Keys and clicks are not lost, but wait until events
    // are processed without this flag.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace velvora::ui
