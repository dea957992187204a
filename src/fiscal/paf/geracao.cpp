/*
 * Holds what the builders of one registers file share: the period, the output, and the company and
 * technical rows, which are read once at the start.
 */
#include "fiscal/paf/geracao.h"

#include "fiscal/empresa/empresa_do_arquivo.h"

namespace velvora::fiscal::registros {

// `ctx` is declared before the rows and so is ready when they are queried. An incomplete company
// throws here, before any record exists.
Geracao::Geracao(Contexto& contexto, TFuncoesPAF& funcoes, Periodo dias)
    : ctx(contexto), PAFECF(funcoes), periodo(dias),
      empresa(EmpresaDoArquivo(ctx.db, ctx.IdEmpresaAtual, "do PAF-ECF")),
      dadosTecnicos(ctx.db.SelectRow("select * from dados_tecnicos order by id"))
{
}

Query Geracao::NoPeriodo(const QString& sql, Params parametros) const
{
    // For 1 to 31 March, :depois is 1 April. Compared with "<", it keeps a sale made at 23:59 on
    // the 31st.
    parametros.insert(parametros.end(), {{"inicio", periodo.inicio}, {"depois", periodo.fim.addDays(1)}});
    return ctx.db.Select(sql, parametros);
}

Row Geracao::Produto(const Value& id) const
{
    return ctx.db.SelectRow("select * from produtos where id = :id", {{"id", id}});
}

Row Geracao::PontoDeVenda(const QString& caixa) const
{
    return ctx.db.SelectRow("select * from dados_pdv where caixa = :caixa", {{"caixa", caixa}});
}

Query Geracao::ItensDoPedido(const Row& pedido) const
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return ctx.db.Select("select * from pedido_itens where idpedido = :id order by id + 0", {{"id", pedido["ID"]}});
}

} // namespace velvora::fiscal::registros
