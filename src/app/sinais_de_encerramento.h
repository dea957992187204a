// The system's requests to end (SIGTERM, as at shutdown, and SIGINT, as from a terminal), turned into a call on the
// user-interface thread. A signal handler may do almost nothing, so it only writes the signal's number to a pipe
// that the event loop watches. The database engine, when it loads, puts a handler of its own in front, which shuts
// the engine down from a thread of its own and ends nothing. So the signals wait, blocked, from construction until
// PorEmPrimeiro, which is called once the engine is loaded. The only file that knows the operating system's signals.
#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace velvora::app {

class SinaisDeEncerramento {
public:
    /// `encerrar` gets the signal's number. The handlers that were there before come back on destruction.
    explicit SinaisDeEncerramento(std::function<void(int sinal)> encerrar);
    ~SinaisDeEncerramento();
    SinaisDeEncerramento(const SinaisDeEncerramento&) = delete;
    SinaisDeEncerramento& operator=(const SinaisDeEncerramento&) = delete;

    /// Takes the signals back from the engine's handler and lets them through, those that came meanwhile first.
    void PorEmPrimeiro();

    /// For a wait on the engine's start, which may have no end and runs no event loop: takes the signals back from the
    /// engine's handler and hands on to `encerrar` one that came meanwhile. Called often, it leaves the engine's
    /// handler in front only for the moment between its loading and the next call.
    void AtendePendente();

private:
    void Instalar();

    std::function<void(int sinal)> encerrar_;

    struct Estado;
    std::unique_ptr<Estado> estado_;
};

} // namespace velvora::app
