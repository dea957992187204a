// The one bench for any fiscal-printer driver: the component with the driver of a model, and that model's printer
// behind a scripted port whose clock moves only when it is slept on, so that what is timed is the driver, the kit and
// the component, and the model of the printer. A driver's goal is one line:
//
//     const bench::GrowthGoal cupom = MetaDoCupom<ImpressoraEpson>("ecf.epson.coupon", ecfEpson, 1'000);
//
// The printer's model is an Aparelho with Receber, and keeps its log until Recolher.
#pragma once

#include "ecf/ecf.h"
#include "support/device/porta_roteirizada.h"
#include "support/goal.h"

namespace velvora::bench {

/// Sets up what a driver needs once its model is chosen and before it is activated.
using Preparo = std::function<void(ecf::TVEVaECF&)>;

/// A coupon of that many items at one real each, coded 0001 on, paid in cash with the first payment form.
template <typename Impressora>
Side CupomDeVenda(ecf::TVEVaECFModelo modelo, int itens, Preparo preparo = {})
{
    return [modelo, itens, preparo](benchmark::State& state) {
        test::RelogioFixo relogio;
        test::PromptsRoteirizados prompts;
        Impressora impressora;
        test::PortaRoteirizada porta{relogio};
        ecf::TVEVaECF ecf{relogio, prompts};
        ecf.SetModelo(modelo);
        ecf.Ajustes().Retentar = false;
        if (preparo)
            preparo(ecf);
        porta.Ligar(ecf.Device());
        porta.aparelho = [&](const QByteArray& bytes) { return impressora.Receber(bytes); };
        ecf.Ativar();
        const QString dinheiro = ecf.ECF().FormasPagamento().at(0).Indice;

        // What the model and the port note down for a test is let go after each item, so that a long coupon
        // keeps no more of it than a short one.
        const auto esquecer = [&] {
            impressora.Recolher();
            porta.escritas.clear();
            porta.limitesDeEscrita.clear();
        };
        for (auto _ : state) {
            ecf.AbreCupom();
            for (int item = 1; item <= itens; ++item) {
                // Codes of one width, so that the items of the long coupon are no longer than those of the short.
                ecf.VendeItem({.Codigo = QString::number(item).rightJustified(4, '0'),
                               .Descricao = "Pão",
                               .Aliquota = "18",
                               .ValorUnitario = 1});
                esquecer();
            }
            ecf.SubtotalizaCupom();
            ecf.EfetuaPagamento(dinheiro, itens);
            ecf.FechaCupom();
            esquecer();
        }
    };
}

/// The goal that a coupon of so many items takes at most so many times one of a tenth of them.
template <typename Impressora>
GrowthGoal MetaDoCupom(const char* nome, ecf::TVEVaECFModelo modelo, int itens, double vezes = 11, Preparo preparo = {})
{
    return {nome, vezes, CupomDeVenda<Impressora>(modelo, itens, preparo),
            CupomDeVenda<Impressora>(modelo, itens / 10, preparo)};
}

} // namespace velvora::bench
