// The rules by which the windows fill and check the product being edited. `produto` is a dataset of `produtos`.
#pragma once

#include "data/client_dataset.h"

namespace velvora {

struct Contexto;
class TDmProdutos;

// An item of a supplier's note: what it says of the goods themselves. The supplier's CFOP, ICMS rate and base
// reduction are those of its own sale, not the shop's, and the product takes none of them.
struct ProdutoDaNota {
    QString xDESCRICAO;
    QString xREFERENCIA;
    QString xEAN13;
    QString xUNIDADE;
    QString xCODIGO_NCM;
    QString xCODIGO_CEST;
    QString xCST_INTERNO;
    double xALIQUOTA_IPI = 0;
    double xALIQUOTA_PIS = 0;
    double xALIQUOTA_COFINS = 0;
    double xMVA = 0;
    double xPRECO_COMPRA = 0;
    double xQuantCompra = 0;
};

// The product's columns that those values fill.
Params ColunasDaNota(const ProdutoDaNota& nota);
// Those columns, and the shop's default group where it has one.
void CopiaDaNota(const Contexto& ctx, const ProdutoDaNota& nota, ClientDataSet& produto);

// The lines of "Unid.txt", which is written with the usual units when it is missing.
QStringList UnidadesDeVenda(const Contexto& ctx);

void ExigePrecoDeCompra(const ClientDataSet& produto);
// The cost marked up by the margin, then by the expenses, then by the Simples rate, whatever the configured
// calculation. Not rounded. The percentages that are empty become 0.
double PrecoComEncargos(ClientDataSet& produto);

// Throws for a bar code that the configuration wants checked and that is no GTIN; fills an empty one when it says so.
void ConfereEan(const Contexto& ctx, ClientDataSet& produto);

// Applies "tributos.ini" to the current product, which stays in edit, and saves its rate rows. All or nothing.
void IsentaTributos(const Contexto& ctx, TDmProdutos& produtos);

} // namespace velvora
