// Where the user picks the products of a partial stock listing.
#pragma once

#include "data/client_dataset.h"
#include "ui/frm_padrao.h"

namespace velvora {
struct Contexto;
}

namespace velvora::fiscal {

class TFrmListaDeEstoque : public ui::TFrmPadrao {
public:
    TFrmListaDeEstoque(Contexto& ctx, std::function<int()> escolheProduto);

    /// Their ids, in the order of the list. No value unless it was confirmed.
    std::optional<std::vector<int>> Produtos;

private:
    void Inclui(int idProduto);
    void Confirma();

    Connection& db_;
    ClientDataSet CdsListaEstoque;
};

} // namespace velvora::fiscal
