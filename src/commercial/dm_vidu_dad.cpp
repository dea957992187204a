/*
 * Builds the program's services around one shared context and owns them through unique pointers,
 * whose destruction needs the complete types included here. Contas is given a reference to Caixa,
 * so caixa must be declared before contas in the class: members are initialised in the order of
 * their declaration, not of this list.
 */
#include "commercial/dm_vidu_dad.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/cadastros/empresas.h"
#include "commercial/cadastros/pontos_de_venda.h"
#include "commercial/compras/compras.h"
#include "commercial/financeiro/caixa.h"
#include "commercial/financeiro/cheques.h"
#include "commercial/financeiro/contas.h"
#include "commercial/pedidos/pedidos.h"
#include "commercial/servicos/ordens_de_servico.h"
#include "commercial/venda_em_curso.h"
#include "shell/contexto.h"
#include "shell/tabelas_fiscais.h"

namespace velvora {

// One service to a line, so that additions merge cleanly.
// clang-format off
TDmViduDad::TDmViduDad(Contexto& contexto)
    : ctx(contexto),
      empresas(std::make_unique<Empresas>(ctx)),
      cadastros(std::make_unique<Cadastros>(ctx)),
      pontosDeVenda(std::make_unique<PontosDeVenda>(ctx)),
      clientes(std::make_unique<TDmClientes>(ctx)),
      produtos(std::make_unique<TDmProdutos>(ctx)),
      caixa(std::make_unique<Caixa>(ctx)),
      contas(std::make_unique<Contas>(ctx, *caixa)),
      cheques(std::make_unique<Cheques>(ctx)),
      fiscais(std::make_unique<TabelasFiscais>(ctx)),
      vendaEmCurso(std::make_unique<VendaEmCurso>()),
      pedidos(std::make_unique<Pedidos>(ctx)),
      compras(std::make_unique<Compras>(ctx)),
      ordensDeServico(std::make_unique<OrdensDeServico>(ctx)),
      CdsConsulta(std::make_unique<ClientDataSet>(ctx.db))
{
    // The order's ID is read when the function is called, not now, so it follows whichever order
    // is then current. It captures this, and so must not be called once this object is gone.
    cheques->PedidoEmCurso = [this] { return pedidos->CdsPedidos["ID"]; };
}
// clang-format on

TDmViduDad::~TDmViduDad() = default;

} // namespace velvora
