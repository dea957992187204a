// A component with the Epson driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/epson/epson.h"
#include "ecf/ecf.h"
#include "support/device/porta_roteirizada.h"
#include "support/epson/impressora_epson.h"

namespace velvora::test {

class BancadaEpson : public testing::Test {
protected:
    using Falha = ImpressoraEpson::Falha;
    using Comandos = QByteArrayList;

    BancadaEpson()
    {
        ecf.SetModelo(ecf::ecfEpson);
        ecf.Ajustes().Retentar = false;
        porta.Ligar(ecf.Device());
        porta.aparelho = [this](const QByteArray& bytes) { return impressora.Receber(bytes); };
    }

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
    ecf::TVEVaECFEpson& Epson() { return static_cast<ecf::TVEVaECFEpson&>(ecf.ECF()); }
    void Recusar(const QByteArray& comando, int retorno) { impressora.Responder(comando, {.retorno = retorno}); }
    void VenderPao() { ecf.VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "18", .ValorUnitario = 2}); }

    /// The commands that the printer gets during the action.
    Comandos Enviados(auto&& acao)
    {
        impressora.Recolher();
        acao();
        return impressora.Recolher();
    }

    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    ImpressoraEpson impressora;
    PortaRoteirizada porta{relogio};
    ecf::TVEVaECF ecf{relogio, prompts};
};

/// The last Z as the Epson driver reads it from the model.
inline QString UltimaReducaoZDaEpson(ImpressoraEpson& impressora)
{
    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    PortaRoteirizada porta{relogio};
    ecf::TVEVaECF ecf{relogio, prompts};
    ecf.SetModelo(ecf::ecfEpson);
    ecf.Ajustes().Retentar = false;
    porta.Ligar(ecf.Device());
    porta.aparelho = [&](const QByteArray& bytes) { return impressora.Receber(bytes); };
    ecf.Ativar();
    return ecf.DadosUltimaReducaoZ();
}

/// How many keys another driver's reading of a day's figures shares with the Epson driver's, each of which must have
/// the same value there. The printers' own identities are left out.
inline int ChavesIguaisAsDaEpson(const QString& leitura, const QString& deEpson)
{
    int comuns = 0;
    for (const QString& linha : leitura.split("\r\n")) {
        const QString chave = linha.section(" = ", 0, 0);
        if (!linha.contains(" = ") || QStringList{"NumSerie", "NumSerieMFD", "NumECF", "NumLoja"}.contains(chave))
            continue;
        for (const QString& outra : deEpson.split("\r\n")) {
            if (outra.section(" = ", 0, 0) == chave) {
                EXPECT_EQ(linha, outra);
                ++comuns;
            }
        }
    }
    return comuns;
}

} // namespace velvora::test
