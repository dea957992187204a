// Time and chance come in through these interfaces, so that no test waits and every test can be repeated.
#pragma once

#include <QDateTime>
#include <chrono>

namespace velvora {

class Relogio {
public:
    virtual ~Relogio() = default;

    virtual QDateTime Agora() const = 0;
    /// For time-outs: never goes back, and its origin means nothing.
    virtual std::chrono::milliseconds Decorrido() const = 0;
    virtual void Dormir(std::chrono::milliseconds duracao) = 0;

    QDate DataAtual() const { return Agora().date(); }
    QTime HoraAtual() const { return Agora().time(); }
};

class Sorteio {
public:
    virtual ~Sorteio() = default;

    /// From `minimo` to `maximo`, both included.
    virtual qint64 Entre(qint64 minimo, qint64 maximo) = 0;
};

/// The real ones. They hold no state, so one of each serves everybody.
Relogio& RelogioDoSistema();
Sorteio& SorteioDoSistema();

} // namespace velvora
