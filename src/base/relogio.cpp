/*
 * Backs both interfaces with the machine's own clocks and random source, each as a function-local
 * static that is built on the first call and handed out by reference.
 */
#include "base/relogio.h"

#include <QRandomGenerator>
#include <thread>

namespace velvora {
namespace {

using namespace std::chrono;

class RelogioReal final : public Relogio {
public:
    QDateTime Agora() const override { return QDateTime::currentDateTime(); }
    milliseconds Decorrido() const override
    {
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    }
    void Dormir(milliseconds duracao) override { std::this_thread::sleep_for(duracao); }
};

class SorteioReal final : public Sorteio {
public:
    qint64 Entre(qint64 minimo, qint64 maximo) override
    {
        // `bounded` leaves its upper end out, so a draw from 1 to 6 asks for 1 to 7; `maximo` must
        // therefore be below the largest qint64.
        return QRandomGenerator::system()->bounded(minimo, maximo + 1);
    }
};

} // namespace

Relogio& RelogioDoSistema()
{
    static RelogioReal relogio;
    return relogio;
}

Sorteio& SorteioDoSistema()
{
    static SorteioReal sorteio;
    return sorteio;
}

} // namespace velvora
