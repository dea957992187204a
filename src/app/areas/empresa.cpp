#include "app/areas/areas.h"

#include "app/configuracoes/frm_configuracoes.h"
#include "app/configuracoes/pagina_nfe.h"
#include "app/configuracoes/pagina_nfse.h"
#include "app/configuracoes/pagina_sat.h"
#include "app/configuracoes/pagina_sped.h"
#include "app/configuracoes/paginas_simples.h"
#include "commercial/cadastros/forms/frm_agenda_compromissos.h"
#include "commercial/cadastros/forms/frm_cad_ccusto.h"
#include "commercial/cadastros/forms/frm_cad_contabil.h"
#include "commercial/cadastros/forms/frm_cad_func.h"
#include "commercial/cadastros/forms/frm_cad_pdv.h"
#include "commercial/cadastros/forms/frm_cad_plano_conta.h"
#include "commercial/cadastros/forms/frm_clientes.h"

namespace velvora::app {
namespace {

void AbreConfiguracoes(Servicos& servicos)
{
    TFrmConfiguracoes janela(*servicos.dados, [&] { return EscolheCliente(*servicos.dados, servicos.saida); });
    janela.Acrescenta(std::make_unique<PaginaNFe>(*servicos.veva));
    janela.Acrescenta(std::make_unique<PaginaSped>(servicos.ctx));
    janela.Acrescenta(std::make_unique<PaginaNFSe>(servicos.ctx));
    janela.Acrescenta(std::make_unique<PaginaSAT>(*servicos.dados, *servicos.veva));
    janela.Acrescenta(std::make_unique<PaginaDoBoleto>());
    janela.Acrescenta(std::make_unique<PaginaDoGeradorDeRelatorios>());
    janela.ShowModal();
}

} // namespace

void LigaEmpresa(Comandos& comandos, Servicos& servicos)
{
    TDmViduDad& dados = *servicos.dados;
    comandos.AbreConfiguracoes = [&] { AbreConfiguracoes(servicos); };
    comandos.Liga<TFrmCadFunc>("CadastrodeFuncionarios1", [&] { ui::AbreFormModal<TFrmCadFunc>(dados); });
    comandos.Liga<TFrmCadContabil>("CadastrodeContabilidade1", [&] { ui::AbreFormModal<TFrmCadContabil>(dados); });
    comandos.Liga<TFrmCadPDV>("CadastrodePontosdeVenda1", [&] { ui::AbreFormModal<TFrmCadPDV>(dados); });
    comandos.Liga<TFrmCadCCusto>("CentrodeCusto1", [&] { ui::AbreFormModal<TFrmCadCCusto>(dados); });
    comandos.Liga<TFrmCadPlanoConta>("PlanosdeContas1", [&] { ui::AbreFormModal<TFrmCadPlanoConta>(dados); });
    comandos.Liga<TFrmAgendaCompromissos>("AgendadeCompromisso1",
                                          [&] { ui::AbreFormModal<TFrmAgendaCompromissos>(dados); });
}

} // namespace velvora::app
