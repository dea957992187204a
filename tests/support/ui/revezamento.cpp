#include "support/ui/revezamento.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>

#include <stdexcept>
#include <ucontext.h>
#include <utility>
#include <xcb/xcb.h>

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

// A message that the program's connection to a real display's server sends to itself. The server answers requests,
// and sends the events that they cause, in the order in which they came; the program reads its events in that order.
// So once the message is back, the program has read every event caused by what it asked before sending it: a window
// mapped and exposed, the focus given.
class Revezamento::Marco : public QAbstractNativeEventFilter {
public:
    // Null where there is no such server.
    static std::unique_ptr<Marco> DaTela()
    {
        // The offscreen platform answers for an X connection too, with none.
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* conexao = x11 ? x11->connection() : nullptr;
        return conexao ? std::unique_ptr<Marco>(new Marco(conexao)) : nullptr;
    }

    ~Marco() override
    {
        xcb_destroy_window(conexao_, janela_);
        xcb_flush(conexao_);
    }
    Marco(const Marco&) = delete;
    Marco& operator=(const Marco&) = delete;

    void Envia()
    {
        xcb_client_message_event_t mensagem{};
        mensagem.response_type = XCB_CLIENT_MESSAGE;
        mensagem.format = 32;
        mensagem.window = janela_;
        mensagem.type = XCB_ATOM_INTEGER;
        mensagem.data.data32[0] = ++enviado_;
        // With no event mask the server sends it to the window's maker, which is this connection.
        xcb_send_event(conexao_, false, janela_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mensagem));
        xcb_flush(conexao_);
    }

    bool NoCaminho() const { return recebido_ != enviado_; }

    bool nativeEventFilter(const QByteArray& tipo, void* evento, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto* generico = static_cast<const xcb_generic_event_t*>(evento);
        if ((generico->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* mensagem = static_cast<const xcb_client_message_event_t*>(evento);
        if (mensagem->window != janela_)
            return false;
        recebido_ = mensagem->data.data32[0];
        return true;
    }

private:
    explicit Marco(xcb_connection_t* conexao) : conexao_(conexao), janela_(xcb_generate_id(conexao))
    {
        // Never shown, and so unseen by anything but the message.
        const xcb_screen_t* tela = xcb_setup_roots_iterator(xcb_get_setup(conexao_)).data;
        xcb_create_window(conexao_, XCB_COPY_FROM_PARENT, janela_, tela->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        qApp->installNativeEventFilter(this);
    }

    xcb_connection_t* conexao_;
    xcb_window_t janela_;
    quint32 enviado_ = 0;
    quint32 recebido_ = 0;
};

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

Revezamento::Revezamento() : pilha_(std::make_unique<Pilha>([this] { RodaPrograma(); })), marco_(Marco::DaTela())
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
    agiuDesdeOMarco_ = true;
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
    // The message's coming back wakes the loop.
    if (marco_ && marco_->NoCaminho())
        return;
    // The next event, a timer's at the latest, wakes the program to look again.
    if (ocupado_ && ocupado_()) {
        voltas_ = voltasSemEventos_ = 0;
        return;
    }
    const bool ocioso = ++voltasSemEventos_ > voltasAteOciosidade;
    const bool semFim = !ocioso && ++voltas_ > limiteDeVoltas;
    // What the program asked of a real display's server may come back as events that move it on: it is idle only
    // once a message sent after it last did anything has come back with nothing for it to do meanwhile.
    if (ocioso && marco_ && agiuDesdeOMarco_) {
        agiuDesdeOMarco_ = false;
        voltasSemEventos_ = 0;
        marco_->Envia();
        return;
    }
    if (ocioso || semFim)
        pilha_->Sai();
    QAbstractEventDispatcher::instance()->wakeUp();
}

void Revezamento::PassaAVezAoPrograma()
{
    voltas_ = voltasSemEventos_ = 0;
    agiuDesdeOMarco_ = true;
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
