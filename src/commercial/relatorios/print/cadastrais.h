// The lists of what is registered: contacts, prices and stock, and mailing labels.
#pragma once

#include "data/row.h"
#include "report/document.h"

namespace velvora {

struct Contexto;

// Those of that kind and those of both kinds; all of them for an empty kind.
report::Document ListaDeContatos(const Contexto& ctx, const QString& tipoContato);
// Both list the products that have a stock row in the current company.
report::Document TabelaDePreco(const Contexto& ctx);
report::Document RelatorioDeEstoque(const Contexto& ctx);

// One label for each row of NOME, ENDERECO, CIDADE, UF and CEP, on A4 sheets of 14.
report::Document EtiquetasDePostagem(const std::vector<Row>& destinatarios);

} // namespace velvora
