// A component with the Epson driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/epson/epson.h"
#include "ecf/ecf.h"
#include "support/device/porta_roteirizada.h"
#include "support/epson/impressora_epson.h"

#include <QRegularExpression>

#include <map>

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

/// The last Z of a day without ISSQN as the Epson driver reads it: CRZ 7, COO 250, CRO 2, a gross sale of 35.80, tax
/// substitution 2.50, exempt 3.00, non-taxed 1.00, cancellations 4.50, discounts 2.00, increases 0.50, non-fiscal
/// operations 30.00, a grand total of 21,500,020.00 and 20.00 at 18%.
inline QString UltimaReducaoZDaEpsonSemISSQN()
{
    ImpressoraEpson epson;
    epson.tabela["0907"] = {"250|7|2"};
    epson.tabela["0542"] = {"T01|1800|0"};
    epson.tabela["090D"] = {
        "7|250|2|3580|250|300|100|0|0|0|450|0|0|200|0|0|50|0|0|0|0|3000|15032024|235900|2150002000|1800|2000"};
    return UltimaReducaoZDaEpson(epson);
}

/// Gives a printer's model the counters and the totals of that day, in cents, each a different figure so that no two
/// can be taken for each other; its rate at 18% and its withdrawals, 20.00 and 30.00, are the model's own to set.
template <typename Impressora>
void PorODiaDaEpsonSemISSQN(Impressora& impressora)
{
    impressora.COO = 250;
    impressora.CRZ = 7;
    impressora.vendaBruta = 3580;
    impressora.grandeTotalDoDia = 2'150'002'000 - 3580;
    impressora.substituicao = 250;
    impressora.isencao = 300;
    impressora.naoTributado = 100;
    impressora.cancelamentos = 450;
    impressora.descontos = 200;
    impressora.acrescimos = 50;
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

/// The coupon of the day that another driver compares with the Epson's last Z: bread at 18% less 10%, milk under tax
/// substitution and a coffee at 7% that is cancelled, 20.00 paid with the payment form `pagamento`.
inline void VenderCupomDaComparacao(ecf::TVEVaECF& ecf, const QString& pagamento)
{
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "18", 2, 5, "UN", {10}});
    ecf.VendeItem({"2", "Leite", "FF", 1, 4.5, "UN"});
    ecf.VendeItem({"3", "Cafe", "7", 1, 12, "UN"});
    ecf.CancelaItemVendido(3);
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento(pagamento, 20);
    ecf.FechaCupom();
}

/// The last Z of the day that another driver read into `z`, as the Epson driver reads it from its printer, which
/// closes the same day and tells it in its own fields: 18% and 7% on the first page of its rates, 5% on the second.
inline QString UltimaReducaoZDaEpsonDoDia(const ecf::TVEVaECFDadosRZ& z)
{
    const auto centavos = [](const std::optional<Currency>& valor) {
        return QByteArray::number(valor.value_or(0).Centavos());
    };
    const auto total = [&](int i) { return centavos(z.TodasAliquotas.at(i).Total); };
    const QByteArrayList campos{QByteArray::number(*z.CRZ),
                                QByteArray::number(*z.COO),
                                QByteArray::number(*z.CRO),
                                centavos(z.ValorVendaBruta),
                                centavos(z.SubstituicaoTributariaICMS),
                                centavos(z.IsentoICMS),
                                centavos(z.NaoTributadoICMS),
                                centavos(z.SubstituicaoTributariaISSQN),
                                centavos(z.IsentoISSQN),
                                centavos(z.NaoTributadoISSQN),
                                centavos(z.CancelamentoICMS),
                                centavos(z.CancelamentoISSQN),
                                centavos(z.CancelamentoOPNF),
                                centavos(z.DescontoICMS),
                                centavos(z.DescontoISSQN),
                                centavos(z.DescontoOPNF),
                                centavos(z.AcrescimoICMS),
                                centavos(z.AcrescimoISSQN),
                                centavos(z.AcrescimoOPNF),
                                "0",
                                "0",
                                centavos(z.TotalOperacaoNaoFiscal),
                                "15032024",
                                "103000",
                                QByteArray::number(z.ValorGrandeTotal->Centavos())};
    ImpressoraEpson epson;
    epson.tabela["090D|0000|1"] = {campos.join('|') + "|1800|" + total(0) + "|700|" + total(1)};
    epson.tabela["090D|0001|1"] = {campos.join('|') + "|500|" + total(2)};
    return UltimaReducaoZDaEpson(epson);
}

/// The figures of a reading's totals, by key.
inline std::map<QString, QString> TotaisDaLeitura(const QString& texto)
{
    std::map<QString, QString> totais;
    bool nosTotais = false;
    for (const QString& linha : texto.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts)) {
        if (linha.startsWith('['))
            nosTotais = linha == "[Totalizadores]" || linha == "[OutrasICMS]" || linha == "[Aliquotas]";
        else if (nosTotais && linha.contains('='))
            totais[linha.section(" = ", 0, 0)] = linha.section(" = ", 1);
    }
    return totais;
}

/// How many of another driver's totals of a day the Epson driver's totals share, each of which must have the same
/// value there.
inline int TotaisIguaisAosDaEpson(const std::map<QString, QString>& totais, const std::map<QString, QString>& deEpson)
{
    int comuns = 0;
    for (const auto& [chave, valor] : totais) {
        if (const auto outra = deEpson.find(chave); outra != deEpson.end()) {
            EXPECT_EQ(valor, outra->second) << chave.toStdString();
            ++comuns;
        }
    }
    return comuns;
}

} // namespace velvora::test
