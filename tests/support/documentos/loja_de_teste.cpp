#include "support/documentos/loja_de_teste.h"

#include "sample_db/amostra.h"

namespace velvora::test {

Params PreparaLoja(Connection& db)
{
    amostra::CriaAmostra(db);
    db.Execute("update contato set end_entrega = endereco, uf_end_ent = uf_end");
    for (const Row& produto : db.Select("select id from produtos"))
        db.Insert("produto_aliquota", {{"IDPRODUTO", produto["ID"]},
                                       {"UF", "SP"},
                                       {"CST", "000"},
                                       {"CFOP", "5102"},
                                       {"ALIQUOTA", 18},
                                       {"CSOSN", "102"}});
    return {{"VENDEDOR_PADRAO", 1},
            {"CLASSIFICA_PADRAO", 1},
            {"FORMAPAG_PADRAO", 2},
            {"ID_CLASS_COMPRA", 3},
            {"ID_FP_COMPRA", 2}};
}

int LancaPedido(Pedidos& pedidos, const std::vector<NovoItem>& itens, const Params& cabecalho)
{
    pedidos.Incluir();
    pedidos.DefineCliente(1);
    pedidos.CdsPedidos.Set(cabecalho);
    pedidos.GravaCabecalhoPedido();
    for (const NovoItem& item : itens)
        pedidos.IncluiItem(item);
    return pedidos.Id();
}

int LancaCompra(Compras& compras, int produto, double quantidade)
{
    compras.Incluir();
    compras.DefineFornecedor(4);
    compras.IniciaItem();
    compras.DefineProdutoDoItem(produto);
    compras.CdsComprasItens.Set("QUANTIDADE", quantidade);
    compras.CalculaTotalDoItem();
    compras.GravaItem();
    return compras.Id();
}

int LancaOrdem(OrdensDeServico& ordens, const std::vector<std::pair<QTime, QTime>>& horas, const Params& cabecalho)
{
    ordens.Dados_OS(0);
    ordens.CdsOS.Append({{"VALOR_COBRADO", 150}, {"FORMAPAGTO", 2}});
    ordens.CdsOS.Set(cabecalho);
    ordens.DefineCliente(1);
    GravaDados(ordens.CdsOS);
    for (const auto& [inicio, fim] : horas) {
        ordens.CdsOSHoras.Append(
            {{"ID_FUNCIONARIO", 1}, {"HORA_INICIO", inicio}, {"HORA_FIM", fim}, {"REALIZADO", "Feito."}});
        ordens.GravaHoras();
    }
    return ordens.Id();
}

QStringList Linhas(Connection& db, const QString& sql)
{
    QStringList linhas;
    for (const Row& linha : db.Select(sql)) {
        QStringList valores;
        for (const Value& valor : linha.Values())
            valores << (valor.IsNull() ? "null" : valor.Text());
        linhas << valores.join(' ');
    }
    return linhas;
}

} // namespace velvora::test
