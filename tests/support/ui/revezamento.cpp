#include "support/ui/revezamento.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>

#include <stdexcept>
#include <ucontext.h>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace velvora::test {
namespace {

constexpr size_t tamanhoDaPilha = 16 << 20;
constexpr int voltasAteOciosidade = 3;
// A program that never falls silent (a zero-interval timer) must still hand the turn back.
constexpr int limiteDeVoltas = 2000;
constexpr int limiteDeJanelas = 100;

void Dispensa(QWidget* janela)
{
    // QDialog's own done() skips the window's right to refuse being closed.
    if (auto* dialogo = qobject_cast<QDialog*>(janela))
        dialogo->QDialog::done(QDialog::Rejected);
    else
        janela->close();
}

QWidget* JanelaQueBloqueia()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible() && qobject_cast<QMainWindow*>(janela))
            return janela;
    return nullptr;
}

} // namespace

// The second stack, and the switch between the two.
class Revezamento::Pilha {
public:
    explicit Pilha(std::function<void()> corpo)
        : corpo_(std::move(corpo)), memoria_(std::make_unique_for_overwrite<char[]>(tamanhoDaPilha))
    {
        programa_.fundo = memoria_.get();
        programa_.tamanho = tamanhoDaPilha;
        getcontext(&programa_.contexto);
        programa_.contexto.uc_stack = {memoria_.get(), 0, tamanhoDaPilha};
        // makecontext passes only ints, so the address travels in two halves.
        const auto endereco = reinterpret_cast<quint64>(this);
        makecontext(&programa_.contexto, reinterpret_cast<void (*)()>(&Inicia), 2, quint32(endereco >> 32),
                    quint32(endereco));
    }

    void Entra() { Troca(teste_, programa_); }
    void Sai() { Troca(programa_, teste_); }

private:
    struct Lado {
        ucontext_t contexto{};
        const void* fundo = nullptr;
        size_t tamanho = 0;
    };

    static void Inicia(quint32 alto, quint32 baixo)
    {
        auto* pilha = reinterpret_cast<Pilha*>(quint64(alto) << 32 | baixo);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_finish_switch_fiber(nullptr, &pilha->teste_.fundo, &pilha->teste_.tamanho);
#endif
        pilha->corpo_();
        pilha->Sai();
    }

    static void Troca(Lado& de, Lado& para)
    {
#if defined(__SANITIZE_ADDRESS__)
        void* guardado = nullptr;
        __sanitizer_start_switch_fiber(&guardado, para.fundo, para.tamanho);
#endif
        swapcontext(&de.contexto, &para.contexto);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_finish_switch_fiber(guardado, nullptr, nullptr);
#endif
    }

    std::function<void()> corpo_;
    std::unique_ptr<char[]> memoria_;
    Lado teste_;
    Lado programa_;
};

Revezamento::Revezamento() : pilha_(std::make_unique<Pilha>([this] { RodaPrograma(); }))
{
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Revezamento::AntesDeEsperar);
    PassaAVezAoPrograma();
}

Revezamento::~Revezamento()
{
    laco_->quit();
    for (int i = 0; i < limiteDeJanelas && !terminou_; ++i) {
        QMetaObject::invokeMethod(
            qApp,
            [] {
                if (QWidget* janela = JanelaQueBloqueia())
                    Dispensa(janela);
            },
            Qt::QueuedConnection);
        PassaAVezAoPrograma();
    }
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    if (!terminou_)
        qFatal("The program under test keeps opening windows and cannot be ended.");
}

void Revezamento::Executa(std::function<void()> passo)
{
    auto protegido = [this, passo = std::move(passo)] {
        try {
            passo();
        } catch (...) {
            erro_ = std::current_exception();
        }
    };
    QMetaObject::invokeMethod(this, std::move(protegido), Qt::QueuedConnection);
    PassaAVezAoPrograma();
    if (erro_)
        std::rethrow_exception(std::exchange(erro_, nullptr));
}

bool Revezamento::eventFilter(QObject*, QEvent*)
{
    voltasSemEventos_ = 0;
    return false;
}

void Revezamento::RodaPrograma()
{
    QEventLoop laco;
    laco_ = &laco;
    laco.exec();
    terminou_ = true;
}

void Revezamento::AntesDeEsperar()
{
    if (!vezDoPrograma_) {
        DispensaJanelaAbertaPeloTeste();
        return;
    }
    const bool ocioso = ++voltasSemEventos_ > voltasAteOciosidade;
    const bool semFim = !ocioso && ++voltas_ > limiteDeVoltas;
    // A real display's server answers the program's requests (a window shown, the focus given) with events that may
    // still be on their way when the program looks idle; the program is idle only once the server has answered all.
    if (ocioso && !sincronizado_ && QGuiApplication::platformName() != "offscreen") {
        sincronizado_ = true;
        voltasSemEventos_ = 0;
        QMetaObject::invokeMethod(
            qApp, [] { QGuiApplication::sync(); }, Qt::QueuedConnection);
    } else if (ocioso || semFim) {
        pilha_->Sai();
    }
    QAbstractEventDispatcher::instance()->wakeUp();
}

void Revezamento::PassaAVezAoPrograma()
{
    voltas_ = voltasSemEventos_ = 0;
    sincronizado_ = false;
    vezDoPrograma_ = true;
    pilha_->Entra();
    vezDoPrograma_ = false;
    modalDoPrograma_ = QApplication::activeModalWidget();
}

// Nobody could answer a dialog opened on the test's own stack, so it would wait for ever.
void Revezamento::DispensaJanelaAbertaPeloTeste()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == modalDoPrograma_)
        return;
    erro_ = std::make_exception_ptr(
        std::logic_error("A modal window was opened outside Executa: " + modal->windowTitle().toStdString()));
    Dispensa(modal);
    QAbstractEventDispatcher::instance()->wakeUp();
}

} // namespace velvora::test
