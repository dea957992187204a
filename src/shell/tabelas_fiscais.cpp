/*
 * Opens the fiscal tables through datasets whose event handlers fill in new and posted rows. The
 * constructor ties handlers and display formats to the datasets; the Dados_ methods then choose
 * the rows, with DoPeriodo and DoCaixa building the shared filters. Cds60A depends on Cds60M: its
 * rows copy from the reduction that Cds60M is on, so that one must be open on the right row first.
 * The free functions at the end query the database without these datasets.
 */
#include "shell/tabelas_fiscais.h"

#include "data/transaction.h"

namespace velvora {
namespace {

// The upper bound is the day after fim, exclusive, so that rows with a time on the last day count:
// 1 to 31 March becomes >= 1 March and < 1 April. Table and column names are pasted into the text,
// so they must be constants of the program.
Sql DoPeriodo(const char* tabela, const char* colunaDaData, QDate inicio, QDate fim)
{
    return Sql(QString("select * from %1 where %2 >= :inicio and %2 < :depois").arg(tabela, colunaDaData),
               {{"inicio", inicio}, {"depois", fim.addDays(1)}});
}

// Expects a statement that already has a where, since the filter is added with "and".
Sql DoCaixa(Sql sql, const QString& caixa)
{
    if (!caixa.isEmpty())
        sql.Add("and caixa = :caixa", {{"caixa", caixa}});
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return sql.Add("order by id + 0");
}

} // namespace

TabelasFiscais::TabelasFiscais(Contexto& ctx)
    : Cds60M(ctx.db, "registro60m"), Cds60A(ctx.db, "registro60a"), CdsControleDoc(ctx.db, "controledocecf"),
      CdsReg61(ctx.db, "registro61"), CdsDadosTecnicos(ctx.db, "dados_tecnicos"), ctx_(ctx)
{
    // The handlers read ctx_ when they run, so a new row takes the date, cash desk and counters of
    // that moment, not those of construction.
    Cds60M.OnNewRecord = [this] { NovaReducao(); };
    // Runs at each post, so a reduction edited after being marked otherwise goes back to "N".
    Cds60M.BeforePost = [this] { Cds60M.Set("SINCRONIZADO", "N"); };
    Cds60A.OnNewRecord = [this] { NovoTotalizador(); };
    Cds60A.BeforePost = [this] { CopiarReducaoParaTotalizador(); };
    CdsControleDoc.OnNewRecord = [this] { NovoDocumento(); };
    CdsDadosTecnicos.OnNewRecord = [this] { CdsDadosTecnicos.SetNewKey(); };

    const QString dinheiro = ctx.paf.gMascaraDec();
    Cds60M.SetDisplayFormat({"VENDA_BRUTA", "GRANDE_TOTAL"}, dinheiro);
    Cds60A.SetDisplayFormat({"TOTALIZADOR"}, dinheiro);
    CdsReg61.SetDisplayFormat({"VALOR", "TOTAL", "BASE_ICMS", "VALOR_ICMS", "VALOR_PIS", "VALOR_COFINS"}, dinheiro);
    CdsReg61.SetDisplayFormat({"QUANTIDADE"}, "###,###,###0.000");
}

bool TabelasFiscais::Dados_60M(int id)
{
    return Cds60M.Open("select * from registro60m where id = :id", {{"id", id}});
}

bool TabelasFiscais::Dados_60M(QDate inicio, QDate fim, const QString& caixa)
{
    return Cds60M.Open(DoCaixa(DoPeriodo("registro60m", "data_movimento", inicio, fim), caixa));
}

bool TabelasFiscais::Dados_60MPorContador(int crz, const QString& numSerie)
{
    return Cds60M.Open("select * from registro60m where contador_reducao = :crz and seriaecf = :serie",
                       {{"crz", crz}, {"serie", numSerie}});
}

bool TabelasFiscais::Dados_60A(int idReducao)
{
    return Cds60A.Open("select * from registro60a where id_reg60m = :id order by id + 0", {{"id", idReducao}});
}

bool TabelasFiscais::Dados_DocECF(int id)
{
    return CdsControleDoc.Open("select * from controledocecf where id = :id", {{"id", id}});
}

bool TabelasFiscais::Dados_DocECF(QDate inicio, QDate fim, const QString& caixa)
{
    return CdsControleDoc.Open(DoCaixa(DoPeriodo("controledocecf", "data", inicio, fim), caixa));
}

bool TabelasFiscais::Dados_61(QDate inicio, QDate fim)
{
    return CdsReg61.Open(DoPeriodo("registro61", "data_emissao", inicio, fim)
                             .Add("and caixa = :caixa order by id + 0", {{"caixa", ctx_.paf.gCaixa}}));
}

bool TabelasFiscais::Dados_DadosTecnicos()
{
    return CdsDadosTecnicos.Open("select * from dados_tecnicos order by id");
}

void TabelasFiscais::NovaReducao()
{
    Cds60M.SetNewKey();
    // Both dates start as today. "N" in AUTOMATICA is what lets RetornaDataUltimaRedZ count the
    // row.
    Cds60M.Set({{"IDEMPRESA", ctx_.IdEmpresaAtual},
                {"DATA_EMISSAO", ctx_.relogio.DataAtual()},
                {"DATA_MOVIMENTO", ctx_.relogio.DataAtual()},
                {"HORA_EMISSAO", ctx_.relogio.HoraAtual()},
                {"CAIXA", ctx_.paf.gCaixa},
                {"SERIAECF", ctx_.paf.gSerial},
                {"VENDA_BRUTA", 0},
                {"GRANDE_TOTAL", 0},
                {"AUTOMATICA", "N"}});
}

// With no reduction the row gets no key, and so cannot be posted.
void TabelasFiscais::NovoTotalizador()
{
    if (Cds60M.IsEmpty())
        return;
    Cds60A.SetNewKey();
    Cds60A.Set({{"ID_REG60M", Cds60M["ID"]}, {"CAIXA", ctx_.paf.gCaixa}, {"TOTALIZADOR", 0}});
}

void TabelasFiscais::CopiarReducaoParaTotalizador()
{
    // Overwritten at each post, so a value typed into these columns does not last. Cds60M must
    // still be on the reduction that ID_REG60M names.
    for (const char* coluna :
         {"DATA_EMISSAO", "HORA_EMISSAO", "DATA_MOVIMENTO", "SERIAECF", "CONTADOR_REINICIO", "CONTADOR_REDUCAO"})
        Cds60A.Set(coluna, Cds60M[coluna]);
}

void TabelasFiscais::NovoDocumento()
{
    const AjustesPAF& paf = ctx_.paf;
    CdsControleDoc.SetNewKey();
    CdsControleDoc.Set({{"IDEMPRESA", ctx_.IdEmpresaAtual},
                        {"COO", paf.gCOO},
                        {"GNF", paf.gGNF},
                        {"GRG", paf.gGRG},
                        {"CDC", paf.gCDC},
                        {"CAIXA", paf.gCaixa}});
}

void GravaRegistroA2(Connection& db, QDate dia, const QString& meioDePagamento, DocumentoDaVenda tipo, Currency valor)
{
    const Params chave{{"DATA_MOVIMENTO", dia}, {"DESCRICAO", meioDePagamento}, {"COD_TIPO", tipo}};
    Transaction transacao(db);
    // The lock holds a found total until the commit, so that two sales cannot both add to the same
    // old value. A stored 100.00 and a valor of -30.00 leave 70.00.
    const Row total = db.SelectRow("select id, valor from paf_registro_a2 where data_movimento = :data_movimento "
                                   "and descricao = :descricao and cod_tipo = :cod_tipo with lock",
                                   chave);
    const Value id = total.Exists() ? total["ID"] : db.Insert("paf_registro_a2", chave);
    // After an insert, total is still the empty result of the select, so its VALOR counts as zero
    // and the sum is valor alone.
    db.Update("paf_registro_a2", {{"ID", id}}, {{"VALOR", total["VALOR"].Money() + valor}});
    transacao.Commit();
}

QDate RetornaDataUltimaRedZ(const Contexto& ctx)
{
    const auto sql = "select max(data_movimento) from registro60m where caixa = :caixa and automatica = 'N'";
    return ctx.db.Scalar(sql, {{"caixa", ctx.paf.gCaixa}}).Moment().date;
}

NumerosDeOrdem NumeroOrdemRegistro61(Connection& db, int empresa, QDate dia)
{
    // Spans all the company's cash desks, unlike Dados_61. The aggregates return one row even when
    // no note matches, and are read by position because the query gives them no names.
    const Row faixa =
        db.SelectRow("select min(num_ordem), max(num_ordem) from registro61 "
                     "where data_emissao >= :dia and data_emissao < :diaSeguinte and idempresa = :empresa",
                     {{"dia", dia}, {"diaSeguinte", dia.addDays(1)}, {"empresa", empresa}});
    return {faixa.At(0).Text(), faixa.At(1).Text()};
}

} // namespace velvora
