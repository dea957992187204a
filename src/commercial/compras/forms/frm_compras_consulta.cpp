/*
 * Sets up the shared document search for purchases by giving the base form the query, the two date
 * columns, the search modes and the grid columns. The work of searching stays in the base.
 */
#include "commercial/compras/forms/frm_compras_consulta.h"

namespace velvora {

// Bases are built before members, so the base constructor may bind sIDCompra but must not read it:
// its initialiser to 0 runs afterwards.
TFrmComprasConsulta::TFrmComprasConsulta(Contexto& ctx)
    : TFrmConsultaDeDocumentos(
          ctx,
          {.titulo = "Consulta de Compras",
           .select = "select id, nota, data_compra, data_emissao, valor_total, fornecedor from compras",
           .colunaDaData = "data_compra",
           .colunaDaOutraData = "data_emissao",
           .legendaDaOutraData = "Data Emissão Pedido",
           .tipos = {{"0 - Código do Compra", Busca::Id, "id"},
                     {"1 - Número da NF", Busca::Numero, "nota"},
                     {"2 - Código do Fornecedor", Busca::CodigoNoPeriodo, "idfornecedor"},
                     {"3 - Nome do Fornecedor", Busca::NomeNoPeriodo, "fornecedor"}},
           .colunas = {{"Código", "ID"},
                       {"Número", "NOTA"},
                       {"Cadastro", "DATA_COMPRA"},
                       {"Entrega", "DATA_EMISSAO"},
                       {"Valor Total", "VALOR_TOTAL"},
                       {"Cliente", "FORNECEDOR"}}},
          sIDCompra)
{
}

} // namespace velvora
