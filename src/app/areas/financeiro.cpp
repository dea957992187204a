#include "app/areas/areas.h"

#include "commercial/financeiro/forms/frm_cad_bancos.h"
#include "commercial/financeiro/forms/frm_cad_cheques.h"
#include "commercial/financeiro/forms/frm_cad_contas.h"
#include "commercial/financeiro/forms/frm_caixa_diario.h"
#include "commercial/financeiro/forms/frm_contas.h"
#include "commercial/financeiro/forms/frm_gerar_faturas.h"

namespace velvora::app {

void LigaFinanceiro(Comandos& comandos, Servicos& servicos)
{
    TDmViduDad& dados = *servicos.dados;
    report::Output& saida = servicos.saida;
    comandos.Liga<TFrmCadBancos>("Cadastrodebancos1", [&] { ui::AbreFormModal<TFrmCadBancos>(dados); });
    comandos.Liga<TFrmContas>("ContasaPagar1", [&] { ui::AbreFormModal<TFrmContas>(dados, saida, TipoConta::Pagar); });
    comandos.Liga<TFrmContas>("ContasaReceber1",
                              [&] { ui::AbreFormModal<TFrmContas>(dados, saida, TipoConta::Receber); });
    // The cash window also leads to an account's window, which is of one of the two.
    comandos.Exige<TFrmCadContas>("ContasaPagar1", VarianteDe(TipoConta::Pagar));
    comandos.Exige<TFrmCadContas>("ContasaReceber1", VarianteDe(TipoConta::Receber));
    comandos.Liga<TFrmCaixaDiario>("MovimentodeCaixa1", [&] {
        ui::AbreFormModal<TFrmCaixaDiario>(dados, saida, [&] { AbreMenuFiscal(servicos); });
    });
    comandos.Liga<TFrmCadCheques>("ControledeCheques1", [&] { ui::AbreFormModal<TFrmCadCheques>(dados, saida); });
    comandos.Liga<TFrmGerarFaturas>("Emissodeboletos1", [&] { ui::AbreFormModal<TFrmGerarFaturas>(dados, saida); });
}

} // namespace velvora::app
