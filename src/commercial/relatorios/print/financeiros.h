// The reports of accounts, charges and cash. Those that gather their own rows refuse when there are none.
#pragma once

#include "base/periodo.h"
#include "report/document.h"
#include "shell/rotinas/documentos.h"

namespace velvora {

// The rows that the accounts window and the invoice window show, in their order.
report::Document ListaDeContas(const Contexto& ctx, const std::vector<Row>& contas, const Periodo& periodo);
report::Document ListaDeCobrancas(const Contexto& ctx, const std::vector<Row>& cobrancas, const Periodo& periodo);

struct ContasDoRelatorio {
    Periodo periodo; // of the settlement date for settled accounts, and of the entry date for the others
    TipoConta tipo = TipoConta::Receber;
    StatusConta status = StatusConta::EmAberto;
    int idContato = 0; // 0 for all
};

report::Document RelatorioDeContas(const Contexto& ctx, const ContasDoRelatorio& filtro);
// Purchases and sales by classification, and the commissions on those sales.
report::Document MovimentoFinanceiro(const Contexto& ctx, const Periodo& periodo);
// A day without movements prints too.
report::Document RelatorioDeCaixa(const Contexto& ctx, QDate dia);

} // namespace velvora
