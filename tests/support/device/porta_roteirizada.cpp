/*
 * Plays the far end of a serial port, with arrival times measured on relogio_. A write through
 * Ponta queues the next scripted reply, or else what aparelho answers, and Receber sleeps on that
 * clock until the first piece is due. The queue belongs to PortaRoteirizada, so it outlives each
 * channel that the device opens.
 */
#include "support/device/porta_roteirizada.h"

namespace velvora::test {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

class PortaRoteirizada::Ponta final : public ecf::Canal {
public:
    explicit Ponta(PortaRoteirizada& porta) : porta_(porta) {}

    qsizetype Escrever(const QByteArray& bytes, milliseconds limite) override
    {
        porta_.ExigirCabo();
        porta_.limitesDeEscrita.push_back(limite);
        // A write may be accepted only in part; the size returned tells the caller how much went
        // through.
        const QByteArray aceitos = bytes.left(porta_.aceitaPorEscrita);
        porta_.escritas << aceitos;
        if (!porta_.respostas_.empty()) {
            porta_.Chegar(porta_.respostas_.front());
            porta_.respostas_.pop_front();
        } else if (porta_.aparelho) {
            porta_.Chegar(porta_.aparelho(aceitos));
        }
        return aceitos.size();
    }

    QByteArray Receber(milliseconds limite) override
    {
        porta_.ExigirCabo();
        const auto& chegadas = porta_.chegadas_;
        const milliseconds falta = chegadas.empty() ? limite : chegadas.front().quando - porta_.relogio_.Decorrido();
        // A piece already due gives a negative wait, raised to zero. One due in 50 ms under a
        // limit of 20 sleeps 20 and returns nothing.
        porta_.relogio_.Dormir(std::clamp(falta, 0ms, limite));
        return RetirarChegados(porta_.byteAByte);
    }

    // Discards only what has arrived; pieces due later stay queued.
    void Limpar() override { RetirarChegados(false); }
    void Configurar(const ecf::ParametrosDaPorta& parametros) override { porta_.parametros = parametros; }
    bool Sinal(ecf::SinalDeEntrada) override { return porta_.emLinha; }

private:
    QByteArray RetirarChegados(bool soOPrimeiro)
    {
        auto& chegadas = porta_.chegadas_;
        QByteArray bytes;
        while (!chegadas.empty() && chegadas.front().quando <= porta_.relogio_.Decorrido()) {
            bytes += chegadas.front().bytes;
            chegadas.pop_front();
            if (soOPrimeiro)
                break;
        }
        return bytes;
    }

    PortaRoteirizada& porta_;
};

void PortaRoteirizada::Ligar(ecf::TVEVaDevice& device)
{
    if (device.Porta().isEmpty())
        device.SetPorta("COM1");
    device.CriarCanal = [this] {
        // Checked before counting, so an opening that fails is not in aberturas.
        ExigirCabo();
        ++aberturas;
        return std::make_unique<Ponta>(*this);
    };
}

void PortaRoteirizada::Chegar(const QByteArray& bytes, milliseconds atraso)
{
    // Never earlier than the last piece queued, since RetirarChegados stops at the first one not
    // yet due. With the last at 30 ms and a delay of 5, three single bytes come at 35, 36 and 37.
    milliseconds quando = std::max(relogio_.Decorrido(), chegadas_.empty() ? 0ms : chegadas_.back().quando) + atraso;
    const qsizetype passo = byteAByte ? 1 : bytes.size();
    for (qsizetype inicio = 0; inicio < bytes.size(); inicio += passo, quando += 1ms)
        chegadas_.push_back({quando, bytes.mid(inicio, passo)});
}

void PortaRoteirizada::ExigirCabo() const
{
    if (caboSolto)
        throw ecf::ErroDePorta("cabo solto");
}

} // namespace velvora::test
