#include "app/areas/areas.h"

#include "commercial/relatorios/forms/frm_etiquetas.h"
#include "commercial/relatorios/forms/relatorios_de_vendas.h"
#include "commercial/relatorios/forms/relatorios_financeiros.h"

namespace velvora::app {

void LigaRelatorios(Comandos& comandos, Servicos& servicos)
{
    TDmViduDad& dados = *servicos.dados;
    report::Output& saida = servicos.saida;
    comandos.Liga<TFrmRelatorios>("RelatoriosemGeral1", [&] { ui::AbreFormModal<TFrmRelatorios>(dados, saida); });
    comandos.Liga<TFrmRelComissao>("RelatoriodeVendaseComisses1",
                                   [&] { ui::AbreFormModal<TFrmRelComissao>(dados, saida); });
    comandos.Liga<TFrmEtiquetas>("Etiquetasdepostagem1", [&] { ui::AbreFormModal<TFrmEtiquetas>(dados, saida); });
    comandos.Liga<TFrmRelGiroEstoque>("GirodeProdutos1", [&] { ui::AbreFormModal<TFrmRelGiroEstoque>(dados, saida); });
    comandos.Liga<TFrmRelContas>("Contaapagarereceber1", [&] { ui::AbreFormModal<TFrmRelContas>(dados, saida); });
    comandos.Liga<TFrmSelMovCaixa>("MovimentaodeCaixaDirio1",
                                   [&] { ui::AbreFormModal<TFrmSelMovCaixa>(dados, saida); });
    comandos.Liga<TFrmMovFinanceiro>("ResultadoFinanceirodoPerodo1",
                                     [&] { ui::AbreFormModal<TFrmMovFinanceiro>(dados, saida); });
}

} // namespace velvora::app
