#include "app/areas/areas.h"

#include "commercial/relatorios/forms/frm_etiquetas.h"
#include "commercial/relatorios/forms/relatorios_de_vendas.h"
#include "commercial/relatorios/forms/relatorios_financeiros.h"

namespace velvora::app {

void LigaRelatorios(Comandos& comandos, Servicos& servicos)
{
    TDmViduDad& dados = *servicos.dados;
    report::Output& saida = servicos.saida;
    comandos.Liga("RelatoriosemGeral1", [&] { ui::AbreFormModal<TFrmRelatorios>(dados, saida); });
    comandos.Liga("RelatoriodeVendaseComisses1", [&] { ui::AbreFormModal<TFrmRelComissao>(dados, saida); });
    comandos.Liga("Etiquetasdepostagem1", [&] { ui::AbreFormModal<TFrmEtiquetas>(dados, saida); });
    comandos.Liga("GirodeProdutos1", [&] { ui::AbreFormModal<TFrmRelGiroEstoque>(dados, saida); });
    comandos.Liga("Contaapagarereceber1", [&] { ui::AbreFormModal<TFrmRelContas>(dados, saida); });
    comandos.Liga("MovimentaodeCaixaDirio1", [&] { ui::AbreFormModal<TFrmSelMovCaixa>(dados, saida); });
    comandos.Liga("ResultadoFinanceirodoPerodo1", [&] { ui::AbreFormModal<TFrmMovFinanceiro>(dados, saida); });
}

} // namespace velvora::app
