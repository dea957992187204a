// The code lists that the EFD ICMS/IPI and EFD-Contribuições files have in common.
#pragma once

#include "sped/linha.h"

namespace velvora::sped {

enum class TVEVaTipoItem {
    tiMercadoriaRevenda,
    tiMateriaPrima,
    tiEmbalagem,
    tiProdutoProcesso,
    tiProdutoAcabado,
    tiSubproduto,
    tiProdutoIntermediario,
    tiMaterialConsumo,
    tiAtivoImobilizado,
    tiServicos,
    tiOutrosInsumos,
    tiOutras
};
Tabela<TVEVaTipoItem> Codigos(TVEVaTipoItem);

enum class TVEVaIndFrt {
    tfPorContaEmitente,
    tfPorContaDestinatario,
    tfPorContaTerceiros,
    tfSemCobrancaFrete,
    tfNenhum
};
Tabela<TVEVaIndFrt> Codigos(TVEVaIndFrt);

/// The freight codes were renumbered on `mudanca`, which is not the same day for every register.
const char* CodigoDoFrete(TVEVaIndFrt frete, const Geracao& geracao, QDate mudanca);

} // namespace velvora::sped
