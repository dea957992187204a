// The sample shop made ready to trade, and short ways to fill and to inspect its documents.
#pragma once

#include "commercial/compras/compras.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/pedidos/pedidos.h"
#include "commercial/servicos/ordens_de_servico.h"
#include "dfe/chave.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {

// CriaAmostra, with every contact delivering in SP, a rate row for SP on each product, and the defaults that make a
// new order a sale and a new purchase a purchase, both on 30/60/90 terms. Answers the configuration to apply.
Params PreparaLoja(Connection& db);

// Each leaves an open document as the current one and answers its id.
int LancaPedido(Pedidos& pedidos, const std::vector<NovoItem>& itens, const Params& cabecalho = {});
int LancaCompra(Compras& compras, int produto, double quantidade);
int LancaOrdem(OrdensDeServico& ordens, const std::vector<std::pair<QTime, QTime>>& horas,
               const Params& cabecalho = {});

// One text for each row, its values separated by blanks.
QStringList Linhas(Connection& db, const QString& sql);

/// The key of an NF-e of model 55, series 1, of the test supplier (CNPJ 12345678000195) of the state `cUF`.
inline QByteArray ChaveDoFornecedor(int cUF, const QDate& emissao, int numero)
{
    return dfe::GerarChave({.cUF = cUF,
                            .Emissao = emissao,
                            .CNPJCPF = "12345678000195",
                            .Modelo = 55,
                            .Serie = 1,
                            .Numero = numero,
                            .Codigo = 1})
        .toLatin1();
}

} // namespace velvora::test
