// A component with the Bematech driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/bematech/bematech.h"
#include "ecf/ecf.h"
#include "support/bematech/impressora_bematech.h"
#include "support/device/porta_roteirizada.h"

namespace velvora::test {

/// Without the status requests that a wait for printing sends.
inline QByteArrayList SemStatus(QByteArrayList comandos)
{
    // Compares the whole command, so a longer one that merely contains this byte stays in the
    // list.
    comandos.removeIf([](const QByteArray& comando) { return comando == "\x13"; });
    return comandos;
}

class BancadaBematech : public testing::Test {
protected:
    using Falha = ImpressoraBematech::Falha;

    BancadaBematech()
    {
        // Bematech() casts back to this type without a check, so a test that sets another model
        // must not call it.
        ecf.SetModelo(ecf::ecfBematech, std::make_unique<ecf::TVEVaECFBematech>(ecf));
        ecf.Ajustes().IntervaloAposComando = 0;
        ecf.Ajustes().OnMsgRetentar = [this](const QString& mensagem, const QString& situacao) {
            perguntas << situacao + ": " + mensagem;
            // Answers are used up from the front, and an empty list means no, which ends the
            // retries: with {true}, the first question gets yes and the second no.
            return !respostas.empty() && std::exchange(respostas, respostas.mid(1)).front();
        };
        porta.Ligar(ecf.Device());
        porta.aparelho = [this](const QByteArray& bytes) { return impressora.Receber(bytes); };
    }

    ecf::TVEVaECFBematech& Bematech() { return static_cast<ecf::TVEVaECFBematech&>(ecf.ECF()); }

    // The clock and the prompts come before the port and the component, which are constructed from
    // them.
    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    ImpressoraBematech impressora;
    PortaRoteirizada porta{relogio};
    ecf::TVEVaECF ecf{relogio, prompts};
    QStringList perguntas;
    QList<bool> respostas;
};

} // namespace velvora::test
