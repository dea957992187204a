#include "app/areas/areas.h"

#include "commercial/compras/forms/frm_lanc_compras.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/documentos/forms/frm_cad_class_pedido.h"
#include "commercial/documentos/forms/frm_cad_forma_pag.h"
#include "commercial/pedidos/forms/frm_lanc_pedidos.h"
#include "commercial/servicos/forms/frm_cad_os.h"
#include "store/dm_veva.h"

namespace velvora::app {
namespace {

EmissorDeNFSe EmissorDaLoja(TDmVeVa& veva)
{
    return {*veva.VEVaNFSe1, [&veva] { veva.ConfiguraNFSe(); }};
}

} // namespace

void LigaDocumentos(Comandos& comandos, Servicos& servicos)
{
    TDmViduDad& dados = *servicos.dados;
    comandos.Liga<TFrmCadClassPedido>("CadastrarClassificaodeSada1",
                                      [&] { ui::AbreFormModal<TFrmCadClassPedido>(dados); });
    comandos.Liga<TFrmCadFormaPag>("CadastrarFormasdePagamento1", [&] { ui::AbreFormModal<TFrmCadFormaPag>(dados); });
    comandos.Liga<TFrmLancPedidos>("PedidoseOramentos1",
                                   [&] { ui::AbreFormModal<TFrmLancPedidos>(dados, servicos.saida); });
    comandos.Liga<TFrmLancCompras>("CompradeMercadorias1",
                                   [&] { ui::AbreFormModal<TFrmLancCompras>(dados, servicos.saida); });
    comandos.Liga<TFrmCadOS>(
        "OrdemdeServio1", [&] { ui::AbreFormModal<TFrmCadOS>(dados, servicos.saida, EmissorDaLoja(*servicos.veva)); });
}

} // namespace velvora::app
