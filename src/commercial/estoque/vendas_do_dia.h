// Today's sales of every store and cash desk, from their totals down to the items of a coupon. Each dataset follows
// the current row of the one above it.
#pragma once

#include "data/client_dataset.h"

namespace velvora {

struct Contexto;

class VendasDoDia {
public:
    explicit VendasDoDia(Contexto& ctx);

    // Reads the totals again and stays on the same cash desk.
    void Atualiza();

    // The orders that were confirmed or cancelled: VALOR_TOTAL - DESCONTO - CANCELADOS = VALOR_LIQUIDO.
    ClientDataSet totais;
    ClientDataSet formasDePagamento;
    ClientDataSet cupons;
    ClientDataSet itensDoCupom;
    ClientDataSet pagamentosDoCupom;

private:
    void AbreCaixa();
    void AbreCupom();

    Contexto& ctx_;
};

} // namespace velvora
