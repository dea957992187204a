// A component with the Daruma driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/daruma/daruma.h"
#include "ecf/ecf.h"
#include "support/daruma/impressora_daruma.h"
#include "support/device/porta_roteirizada.h"

namespace velvora::test {

class BancadaDaruma : public testing::Test {
protected:
    using Falha = ImpressoraDaruma::Falha;
    using Comandos = QByteArrayList;

    BancadaDaruma()
    {
        ecf.SetModelo(ecf::ecfDaruma);
        ecf.Ajustes().Retentar = false;
        ecf.Ajustes().IntervaloAposComando = 0;
        porta.Ligar(ecf.Device());
        porta.aparelho = [this](const QByteArray& bytes) { return impressora.Receber(bytes); };
    }

    /// With the tables loaded, so that the commands which follow are the test's own.
    void Ativar()
    {
        ecf.Ativar();
        ecf.CarregaAliquotas();
        ecf.CarregaFormasPagamento();
        impressora.Recolher();
    }

    ecf::TVEVaECFDaruma& Daruma() { return static_cast<ecf::TVEVaECFDaruma&>(ecf.ECF()); }
    void Recusar(const QByteArray& comando, int estendido)
    {
        impressora.Responder(comando, {.erro = 1, .estendido = estendido});
    }
    void VenderPao() { ecf.VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "18", .ValorUnitario = 2}); }

    /// The commands that the printer gets during the action, without the status queries of the wait for printing.
    Comandos Enviados(auto&& acao)
    {
        impressora.Recolher();
        acao();
        Comandos comandos = impressora.Recolher();
        comandos.removeAll("\x1D\x06");
        return comandos;
    }

    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    ImpressoraDaruma impressora;
    PortaRoteirizada porta{relogio};
    ecf::TVEVaECF ecf{relogio, prompts};
};

} // namespace velvora::test
