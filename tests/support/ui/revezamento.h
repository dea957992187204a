// Lets a test read top to bottom although the program it drives blocks in modal windows. The program
// runs on a stack of its own, on the same thread; the two take turns, and the test gets its turn back
// whenever the program has nothing left to do but wait for the user, however deep in dialogs it is.
#pragma once

#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

class QEventLoop;
class QWidget;

namespace velvora::test {

class Revezamento : public QObject {
public:
    Revezamento();
    // Dismisses whatever is still open, so that every blocked call of the program returns.
    ~Revezamento() override;

    // Runs `passo` on the program's stack and returns once the program is idle, which may be inside a
    // modal window that `passo` opened. An exception that left a step meanwhile is thrown here.
    void Executa(std::function<void()> passo);
    // While `ocupado` holds, the program keeps its turn even when it waits for events: it is waiting for work that
    // goes on on another thread, whose end the test must not run ahead of.
    void DefineOcupado(std::function<bool()> ocupado) { ocupado_ = std::move(ocupado); }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    class Pilha;
    class Marco;

    void RodaPrograma();
    void AntesDeEsperar();
    void PassaAVezAoPrograma();
    void DispensaJanelaAbertaPeloTeste();

    std::unique_ptr<Pilha> pilha_;
    std::unique_ptr<Marco> marco_; // on a real display
    QEventLoop* laco_ = nullptr;
    QPointer<QWidget> modalDoPrograma_;
    std::exception_ptr erro_;
    std::function<bool()> ocupado_;
    bool vezDoPrograma_ = false;
    bool terminou_ = false;
    int voltas_ = 0;
    int voltasSemEventos_ = 0;
    bool agiuDesdeOMarco_ = false; // the program, since the last message to itself was sent
};

} // namespace velvora::test
