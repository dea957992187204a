/*
 * Selects charges and turns a series into monthly accounts receivable that carry a bank's numbers.
 * GeraParcelas checks the series and reads the customer; then, inside one transaction, it takes a
 * run of numbers through GravaNossoNumBanco and saves the instalments through the dataset of
 * Contas. The bank's row stays locked until that commit, so the counter and the accounts that use
 * its numbers change together. Both queries of FiltroDeCobrancas share one column list, so a
 * charge read again by its id has the same columns as a listed one.
 */
#include "commercial/financeiro/cobranca/cobrancas.h"

#include "base/texto.h"
#include "commercial/financeiro/contas.h"
#include "data/transaction.h"

namespace velvora {

namespace {

constexpr int maximoDeParcelas = 999;

// The sum counts from the first day of the month. Day 31 in a month of 30 days gives min(31, 30) -
// 1 = 29 days after the 1st, so the 30th and not a day of the following month.
QDate Vencimento(QDate hoje, int parcela, int dia)
{
    const QDate mes = DeslocaMes(hoje, parcela);
    return mes.addDays(std::min(dia, mes.daysInMonth()) - 1);
}

} // namespace

// Call it inside the transaction that saves the numbered accounts, since the lock lasts no longer
// than that. With the counter at 120 and `quantos` 3, it stores 123 and answers 120: the caller
// owns 121 to 123.
int GravaNossoNumBanco(Connection& db, int idBanco, int quantos)
{
    const Row banco = db.SelectRow("select nosso_numero from bancos where id = :id with lock", {{"id", idBanco}});
    if (!banco.Exists())
        throw Recusa("É necessário selecionar o banco!");
    db.Update("bancos", {{"ID", idBanco}}, {{"NOSSO_NUMERO", banco["NOSSO_NUMERO"].Int64() + quantos}});
    return banco["NOSSO_NUMERO"].Int();
}

bool EstaPaga(const Row& cobranca)
{
    return cobranca["VALOR_QUITATO"].Money() > 0;
}

namespace {

// The inner join leaves out an account whose contact does not exist. The space at the end
// separates the "where" that both users append.
constexpr char colunasDasCobrancas[] = "select c.*, x.cnpj_cpf, x.endereco, x.num_end, x.bairro_end, x.cidade_end, "
                                       "x.uf_end, x.cep_end from contas c join contato x on x.id = c.idcontato ";

} // namespace

QString FiltroDeCobrancas::DaConta()
{
    return QString(colunasDasCobrancas) + "where c.id = :id";
}

Sql FiltroDeCobrancas::Consulta() const
{
    Sql sql(QString(colunasDasCobrancas) + "where c.tipo = :receber and c.contato like :nome",
            {{"receber", TipoConta::Receber}, {"nome", comecoDoNome.toUpper() + '%'}});
    sql.Add(porVencimento ? "and c.data_venc" : "and c.data_lanc");
    sql.Add("between :inicio and :fim", {{"inicio", periodo.inicio}, {"fim", periodo.fim}});
    // The same test of the paid amount as EstaPaga, so the two have to change together.
    if (pagamento != Pagamento::Todas)
        sql.Add(pagamento == Pagamento::EmAberto ? "and c.valor_quitato <= 0" : "and c.valor_quitato > 0");
    if (andamento != Andamento::Todas)
        sql.Add(andamento == Andamento::Impressas ? "and c.boleto_impresso = 'S'" : "and c.remessa_enviada = 'S'");
    if (vencidasAte.isValid())
        sql.Add("and c.data_venc <= :limite", {{"limite", vencidasAte}});
    return sql.Add("order by c.id");
}

void SerieDeCobrancas::Confere() const
{
    if (idCliente <= 0)
        throw Recusa("É necessário selecionar o cliente!");
    if (valorDaParcela <= 0)
        throw Recusa("É necessário informar o valor!");
    if (diaDoVencimento < 1 || diaDoVencimento > 31)
        throw Recusa("O dia do vencimento deve estar entre 1 e 31!");
    if (parcelas < 1 || parcelas > maximoDeParcelas)
        throw Recusa(QString("O número de parcelas deve estar entre 1 e %1!").arg(maximoDeParcelas));
}

void GeraParcelas(Contexto& ctx, Contas& contas, const SerieDeCobrancas& serie, int idBanco, int digitos)
{
    serie.Confere();
    const Row cliente =
        ctx.db.SelectRow("select nome, cnpj_cpf from contato where id = :id", {{"id", serie.idCliente}});
    if (!cliente.Exists())
        throw Recusa("É necessário selecionar o cliente!");

    Transaction transacao(ctx.db);
    const int ultimoNumero = GravaNossoNumBanco(ctx.db, idBanco, serie.parcelas);
    // Opened without rows, the dataset gives GravaDados only the new instalments to save.
    contas.Dados_Contas(0);
    // Counting from 1 makes the first number the one after the last used: after 120, with 8
    // digits, 00000121.
    for (int parcela = 1; parcela <= serie.parcelas; ++parcela) {
        contas.CdsContas.Append({{"TIPO", TipoConta::Receber},
                                 {"IDCONTATO", serie.idCliente},
                                 {"CONTATO", cliente["NOME"]},
                                 {"DOC_CONTATO", cliente["CNPJ_CPF"]},
                                 {"NUMCONTA", serie.documento},
                                 {"SERIE", parcela},
                                 {"PARCELAS", serie.parcelas},
                                 {"DATA_VENC", Vencimento(ctx.relogio.DataAtual(), parcela, serie.diaDoVencimento)},
                                 {"VALOR_CONTA", serie.valorDaParcela},
                                 {"NOSSO_NUMERO", ZerosEsquerda(ultimoNumero + parcela, digitos)},
                                 {"BOLETO_IMPRESSO", "N"},
                                 {"REMESSA_ENVIADA", "N"}});
    }
    GravaDados(contas.CdsContas);
    transacao.Commit();
    contas.CdsContas.Close();
}

} // namespace velvora
