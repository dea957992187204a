// A component with the ESC/ECF driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/escecf/escecf.h"
#include "ecf/ecf.h"
#include "support/device/porta_roteirizada.h"
#include "support/escecf/impressora_escecf.h"

#include <QTemporaryDir>

namespace velvora::test {

class BancadaEscECF : public testing::Test {
protected:
    using Falha = ImpressoraEscECF::Falha;
    using Comandos = QByteArrayList;

    BancadaEscECF()
    {
        ecf.SetModelo(ecf::ecfEscECF);
        ecf.Ajustes().Retentar = false;
        porta.Ligar(ecf.Device());
        porta.aparelho = [this](const QByteArray& bytes) { return impressora.Receber(bytes); };
        EscECF().NomeArqMemoria = ArquivoDeMemoria();
    }

    QString ArquivoDeMemoria() const { return pasta.filePath("memoria.txt"); }

    /// With the tables loaded, so that the commands which follow are the test's own.
    void Ativar()
    {
        ecf.Ativar();
        ecf.CarregaAliquotas();
        ecf.CarregaFormasPagamento();
        ecf.CarregaComprovantesNaoFiscais();
        impressora.Recolher();
    }

    ecf::TVEVaECFClass& Driver() { return ecf.ECF(); }
    ecf::TVEVaECFEscECF& EscECF() { return static_cast<ecf::TVEVaECFEscECF&>(ecf.ECF()); }
    void Recusar(const QByteArray& comando, int categoria, int motivo)
    {
        impressora.Responder(comando, ImpressoraEscECF::Recusa(categoria, motivo));
    }

    /// The commands that the printer gets during the action, registers aside.
    Comandos Enviados(auto&& acao, bool comRegistros = false)
    {
        impressora.Recolher();
        acao();
        Comandos comandos = impressora.Recolher();
        if (!comRegistros)
            comandos.removeIf([](const QByteArray& comando) { return comando.startsWith("26|"); });
        return comandos;
    }

    QTemporaryDir pasta;
    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    ImpressoraEscECF impressora;
    PortaRoteirizada porta{relogio};
    ecf::TVEVaECF ecf{relogio, prompts};
};

} // namespace velvora::test
