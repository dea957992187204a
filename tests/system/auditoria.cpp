/*
 * Prepares a shop whose books can be checked, and checks them from outside through Firebird's own
 * tools. Divergencias lists contradictions between tables. Feitos holds counts that come either
 * from commands reported as done, through Conta, or from the database, through NoBanco, so that a
 * test can compare the two. The opening figures set by PreparaLojaAuditavel are also assumed by
 * the SQL, and the two must change together.
 */
#include "system/auditoria.h"

#include "boleto/boleto.h"
#include "support/documentos/loja_de_teste.h"

#include <random>

namespace velvora::test {
namespace {

// Each statement lists only what is wrong. Every product began with 100000 units, and payment form 2 gives three
// instalments. An account with IDCTAVINCULADA is the remainder of a part payment.
constexpr char auditoria[] = R"(
with saldos as (
    select p.id, p.estoque,
        (select e.quantidade from estoque e where e.idproduto = p.id) na_empresa,
        100000 + (select coalesce(sum(m.quantidade), 0) from movimento_est m where m.idproduto = p.id) movimentado,
        100000 + (select coalesce(sum(i.quantidade), 0) from compras_itens i join compras c on c.id = i.idcompra
                  where i.idproduto = p.id and c.confirmada = 'S')
               - (select coalesce(sum(i.quantidade), 0) from pedido_itens i join pedido v on v.id = i.idpedido
                  where i.idproduto = p.id and v.confirmada = 'S') documentado
    from produtos p)
select 'stock', s.* from saldos s
where estoque <> documentado or na_empresa is distinct from documentado or movimentado <> documentado;

select 'order total', p.id from pedido p
where abs(p.valor_total - (select coalesce(sum(i.valor_total), 0) from pedido_itens i where i.idpedido = p.id)) > 0.001;

with documentos as (
    select 0 tipo, id, valor_total, iif(confirmada = 'S' and id_formapag = 2, 3, 0) parcelas from pedido
    union all
    select 1, id, valor_total, iif(confirmada = 'S', 3, 0) from compras)
select 'instalments', d.tipo, d.id from documentos d
left join contas c on c.idpedido = d.id and c.tipo = d.tipo and coalesce(c.idctavinculada, 0) = 0
group by d.tipo, d.id, d.parcelas, d.valor_total
having count(c.id) <> d.parcelas or abs(sum(c.valor_conta) - d.valor_total) > 0.001;

select 'settlement', c.id from contas c left join contas resto on resto.idctavinculada = c.id
group by c.id, c.status, c.valor_conta, c.valor_quitato
having abs(c.valor_quitato + coalesce(sum(resto.valor_conta), 0) - iif(c.status = 1, c.valor_conta, 0)) > 0.0051;

select 'stray remainder', resto.id from contas resto
where resto.idctavinculada > 0 and not exists (select 1 from contas c where c.id = resto.idctavinculada);

select 'cash', caixa.saldo, contas.saldo, caixa.quitacoes, contas.quitacoes
from (select coalesce(sum(iif(dc = 'C', valor, -valor)), 0) saldo,
             coalesce(sum(iif(historico starting 'ESTORNO', -1, 1)), 0) quitacoes from caixa_mov) caixa,
     (select coalesce(sum(iif(tipo = 0, valor_quitato, -valor_quitato)), 0) saldo,
             count(*) quitacoes from contas where status = 1) contas
where abs(caixa.saldo - contas.saldo) > 0.001 or caixa.quitacoes <> contas.quitacoes;

select 'cash days', data_abertura from caixa group by data_abertura having count(*) > 1;
select 'order number', pedido_num from pedido group by pedido_num having count(*) > 1;
select 'line number', idpedido from pedido_itens group by idpedido, num_item having count(*) > 1;
select 'bank number', nosso_numero from contas where nosso_numero <> '' group by nosso_numero having count(*) > 1;
select 'bank counter', nosso_numero from bancos
where nosso_numero <> (select count(*) from contas where nosso_numero <> '');
)";

// The order of these statements is the order of the fields in Feitos, since NoBanco matches them
// by position.
constexpr char contagem[] = R"(
select count(*) from pedido where confirmada = 'S';
select count(*) from compras where confirmada = 'S';
select count(*) from caixa_mov;
select count(*) from contas where nosso_numero <> '';
select cont_remessa from config;
)";

// With headings off and blank lines dropped, each row printed becomes one entry. With -b isql
// stops at the first error, and the tool's error text is among the lines returned.
QStringList Consulta(const ConnectionSettings& banco, const QByteArray& comandos)
{
    QStringList linhas;
    const QString saida = FerramentaFirebird("isql-fb", banco, {"-q", "-b", banco.path}, "set heading off;" + comandos);
    for (const QString& linha : saida.split('\n'))
        linhas << linha.simplified();
    linhas.removeAll(QString());
    return linhas;
}

} // namespace

void PreparaLojaAuditavel(InstalacaoDeTeste& loja)
{
    loja.Configurar(PreparaLoja(loja.db));
    loja.Configurar({{"CARTEIRA", "17"}, {"ESPECIE", "DM"}, {"CONT_REMESSA", 0}, {"PATH_REMESSA", "remessas/"}});
    // Both tables get the 100000 that the audit adds to purchases less sales; it compares each of
    // them with that figure.
    loja.db.Execute("update produtos set estoque = 100000, preco_compra = 1");
    loja.db.Execute("update estoque set quantidade = 100000");
    // NOSSO_NUMERO starts at 0 because the audit expects it to equal the number of accounts with a
    // bank number. That count spans all accounts, so it suits a shop with a single bank.
    loja.db.Insert("bancos", {{"NOME_BANCO", "BANCO DO BRASIL"},
                              {"NUMERO_AGENCIA", "1234"},
                              {"DIGITO_AGENCIA", "5"},
                              {"NUMERO_CONTA", "67890"},
                              {"DIGITO_CONTA", "1"},
                              {"CEDENTE", "COMERCIO MODELO LTDA"},
                              {"COD_CEDENTE", "1234567"},
                              {"NOSSO_NUMERO", 0},
                              {"TIPO_COBRANCA", boleto::cobBancoDoBrasil},
                              {"LAYOUT_REMESSA", "c400"}});
}

QString FerramentaFirebird(const QString& programa, const ConnectionSettings& banco, const QStringList& argumentos,
                           const QByteArray& entrada)
{
    const QStringList usuario{"-user", banco.user, "-password", banco.password};
    const Execucao execucao = Executar(programa, usuario + argumentos, entrada);
    const QString texto = QString::fromUtf8(execucao.saida + execucao.erros);
    // A failed tool marks the test as failed but does not stop it, and the caller still gets the
    // text.
    EXPECT_EQ(execucao.codigo, 0) << programa << ": " << texto;
    return texto;
}

// Each row starts with the name of its check. In "settlement", an account of 80 paid with 40
// passes when its remainder account holds the other 40. In "instalments", a document without
// accounts has a null sum, which makes that comparison unknown, so its count alone decides. In
// "cash", an entry that starts with ESTORNO counts as -1, cancelling the settlement it reverses.
QStringList Divergencias(const ConnectionSettings& banco)
{
    return Consulta(banco, auditoria);
}

Feitos Feitos::NoBanco(const ConnectionSettings& banco)
{
    const QStringList linhas = Consulta(banco, contagem);
    // A line that is absent or is not a number reads as 0.
    const auto numero = [&](int linha) { return linhas.value(linha).toInt(); };
    return {numero(0), numero(1), numero(2), numero(3), numero(4)};
}

// Reopening takes a sale back, because the order is no longer confirmed. A reversal adds to the
// cash entries instead, because NoBanco counts rows of caixa_mov and the reversal is a row too.
// The prefix "quita" also covers "quita-metade" and "quita-mostrada".
void Feitos::Conta(const QString& comando)
{
    vendas += comando == u"vende";
    vendas -= comando == u"reabre";
    compras += comando == u"compra";
    movimentosDeCaixa += comando.startsWith("quita") || comando == u"estorna";
    cobrancas += comando == u"cobra" ? parcelasPorSerie : 0;
    remessas += comando == u"remete";
}

void PrintTo(const Feitos& feitos, std::ostream* saida)
{
    *saida << feitos.vendas << " sales, " << feitos.compras << " purchases, " << feitos.movimentosDeCaixa
           << " cash entries, " << feitos.cobrancas << " charges, " << feitos.remessas << " remittances";
}

QStringList Expediente(unsigned semente, int comandos)
{
    // Repetition sets the odds: three of the fourteen entries are "vende" and three are "quita".
    // Adding or moving an entry changes the day that every seed gives.
    static const QStringList acoes{"vende", "vende", "vende", "reabre", "compra",       "altera-preco", "quita",
                                   "quita", "quita", "cobra", "remete", "quita-metade", "estorna",      "escritura"};
    std::mt19937 sorteio(semente);
    QStringList expediente;
    while (expediente.size() < comandos)
        expediente << acoes[sorteio() % acoes.size()];
    return expediente;
}

} // namespace velvora::test
