// Three sources of items (notes, coupons, consumer notes) and the statements that sum them. In all of them
// d is the document, i its item and p the product.
#include "fiscal/sintegra/procedimentos.h"

#include "base/documentos/autorizacao.h"

namespace velvora::fiscal {
namespace {

// A blank or missing EAN falls back to the product's id. Every statement that reports a product
// must use this same expression, or its code would differ from one record to another.
constexpr char codigoDoProduto[] = "coalesce(nullif(trim(p.ean13), ''), p.id)";
// In the 44-digit access key the state, year and month, and CNPJ fill the first 20 digits, so the
// model sits at 21 and 22. Without a key this is null, which lets coalesce move on to the next
// source.
constexpr char modeloDaChave[] = "nullif(substring(d.chave_nfe from 21 for 2), '')";
// Passing through an integer drops the leading zeros: "001" becomes "1".
constexpr char serieDaChave[] = "cast(cast(nullif(substring(d.chave_nfe from 23 for 3), '') as integer) as varchar(3))";
// The same list keeps these documents out of the goods records and selects them for record 70, so
// a model added here moves from one to the other.
constexpr char modelosDeTransporte[] = "('07', '08', '09', '10', '11', '26', '27', '57')";

/// The item's part of the document's total, which holds the discount and the expenses too. It is the step between
/// two rounded running sums, so the parts add up to the total to the cent.
QString ParteDoTotal(const QString& peso)
{
    // With a total of 10.00 and three items of equal weight, the rounded running sums are 3.33,
    // 6.67 and 10.00, and the parts 3.33, 3.34 and 3.33. Weights that add up to zero make the
    // division null, and the part becomes 0. The sums run over the rows left by the query's where,
    // so the total is shared among the items that pass it.
    const QString acumulado = "sum(" + peso + ") over (partition by d.id order by i.id)";
    const QString ate = "cast(d.valor_total * (%1) / nullif(sum(%2) over (partition by d.id), 0) as numeric(15, 2))";
    return "coalesce(" + ate.arg(acumulado, peso) + " - " + ate.arg(acumulado + " - (" + peso + ")", peso) + ", 0)";
}

/// Splits what lies outside the ICMS base between the columns "isentas" and "outras", by the item's situation.
QString IsentasEOutras(const QString& semIcms)
{
    // The last two digits of the situation decide: with 100 of value and 60 of base, an item of
    // "020" puts 40 under isentas and one of "060" puts it under outras. A negative remainder
    // counts as 0, so it can't reduce the other items' sum.
    return QString("sum(iif(%1, %2, 0)) as isentas, sum(iif(%1, 0, %2)) as outras")
        .arg("right(cst, 2) in ('20', '30', '40', '41', '70')", "maxvalue(" + semIcms + ", 0)");
}

QString MesAno(const QString& data)
{
    // March 2024 gives "032024".
    return QString("lpad(extract(month from %1), 2, '0') || extract(year from %1)").arg(data);
}

// ---- Notes

struct OrigemDasNotas {
    // The members are pieces of SQL that ItensDe splices into its text, so they may use only the
    // aliases joined there: d, i, p, c and x.
    const char *tabela, *chaveDosItens, *data, *contato, *numero, *modelo, *emissor;
    QString condicao;
};

// A purchase is normally issued by the third party, "T"; a return is the company's own note, "P".
// The model comes from the classification x, which is left-joined and may be missing.
const OrigemDasNotas compras{
    .tabela = "compras",
    .chaveDosItens = "i.idcompra",
    .data = "d.data_compra",
    .contato = "d.idfornecedor",
    .numero = "d.nota",
    .modelo = "x.modelo",
    .emissor = "iif(d.devolucao = 'S', 'P', 'T')",
    .condicao = "d.confirmada = 'S' and d.cancelado = 'N' and i.cancelado = 'N'",
};

// A number that the company used must be accounted for, so its own cancelled notes are read too.
const OrigemDasNotas vendas{
    .tabela = "pedido",
    .chaveDosItens = "i.idpedido",
    .data = "d.data_entrega",
    .contato = "d.idcliente",
    .numero = "d.numero_doc",
    .modelo = "d.modelo",
    .emissor = "'P'",
    .condicao = "d.notamanual is distinct from 'S' and (d.cancelado = 'S' or d.confirmada = 'S' "
                "and i.cancelado = 'N' and (coalesce(d.status_nfe, '') = '' or " +
                SqlAutorizado(u"d.status_nfe") + "))",
};

// "d.id + 0" keeps the optimizer from walking every item ever sold.
QString ItensDe(const OrigemDasNotas& origem)
{
    // The access key decides model and series when there is one; otherwise the model falls back to
    // the origin's own and then to "01". Only the dots and hyphen are stripped from the taxpayer's
    // number, so a CPF measures 11 and is "ISENTO", while a CNPJ, with 14 digits or its slash,
    // exceeds 11 and takes the contact's registration if filled. The period ends before
    // :diaSeguinte, so a date with a time on the last day still counts. The weight of each item's
    // share includes its ST and IPI.
    return QString(R"(
        select '%1' as origem, d.id as documento, i.id as item, c.cnpj_cpf as cpfcnpj, c.uf_end as uf,
               iif(char_length(replace(replace(c.cnpj_cpf, '.', ''), '-', '')) > 11,
                   coalesce(nullif(trim(c.insc_rg), ''), 'ISENTO'), 'ISENTO') as inscricao,
               cast(%3 as date) as datadocumento, trim(%5) as numero, %7 as emissordocumento,
               coalesce(%9, nullif(%6, ''), '01') as modelo, coalesce(%10, x.serie) as serie,
               d.cancelado as situacao, d.tipo_frete, i.cfop, lpad(coalesce(i.cst, ''), 3, '0') as cst,
               %11 as codigo, p.descricao, p.unidade, i.quantidade, i.quantidade * i.valor as bruto, i.desconto,
               coalesce(i.aliq_icms, 0) as aliquota, coalesce(i.base_icms, 0) as base_icms, i.valor_icms,
               i.base_icms_st, coalesce(i.valor_icms_st, 0) as icms_st,
               coalesce(i.base_ipi, 0) as base_ipi, coalesce(i.valor_ipi, 0) as ipi, i.cst_ipi,
               i.valor_total as liquido, %12 as contabil
        from %1 d
        join %1_itens i on %2 = d.id + 0
        join produtos p on p.id = i.idproduto
        left join contato c on c.id = %4
        left join classificacao x on x.id = d.id_classificacao
        where d.idempresa = :empresa and %3 >= :inicio and %3 < :diaSeguinte and %5 <> '' and %8)")
        .arg(origem.tabela, origem.chaveDosItens, origem.data, origem.contato, origem.numero, origem.modelo,
             origem.emissor, origem.condicao, modeloDaChave, serieDaChave, codigoDoProduto,
             ParteDoTotal("i.valor_total + coalesce(i.valor_icms_st, 0) + coalesce(i.valor_ipi, 0)"));
}

/// Coupons, consumer notes and transport documents have records of their own.
QString ComItensDasNotas()
{
    // The models are filtered outside the union because modelo is computed inside ItensDe. The
    // text ends after the "itens" table, and the caller must append the select that reads it.
    return QString("with itens as (select * from (%1 union all %2) "
                   "where modelo not in ('02', '2D', '59', '65') and modelo not in %3) ")
        .arg(ItensDe(compras), ItensDe(vendas), modelosDeTransporte);
}

// Serves as select list, grouping and order alike, so a note gives one row for each CFOP. Origem
// and documento keep apart a purchase and a sale that share a number or an id.
constexpr char notaECfop[] = "datadocumento, numero, origem, documento, cfop, "
                             "cpfcnpj, inscricao, uf, modelo, serie, emissordocumento, situacao";

// ---- Coupons

/// The items sold at the cash desk and on the fiscal day of each reduction Z (r) that meets the condition.
QString ComItensDosCupons(const QString& reducoes)
{
    // Coupons are tied to a reduction by company, cash desk and calendar day, as the orders are
    // not matched by the reduction's id. Only tributacao 2 carries a rate: the item's, or the
    // product's when that is zero or null. The rate becomes four digits in hundredths, so 18 gives
    // "1800" and 7 gives "0700"; the others get a letter code or "ISS". Model 65 is left out
    // because it belongs to record 61.
    return QString(R"(
        with vendidos as (
            select r.data_movimento, d.coo, i.num_item, %2 as codigo, p.descricao, p.unidade, p.tributacao,
                   iif(p.tributacao = 2, coalesce(nullif(i.aliq_icms, 0), p.aliquota_icms, 0), 0) as perc_icms,
                   i.quantidade, %3 as valor
            from registro60m r
            join pedido d on d.caixa = r.caixa and d.idempresa = r.idempresa
                 and d.data_entrega >= cast(r.data_movimento as date)
                 and d.data_entrega < cast(r.data_movimento as date) + 1
            join pedido_itens i on i.idpedido = d.id + 0
            join produtos p on p.id = i.idproduto + 0
            where %1 and d.coo + 0 > 0 and d.modelo is distinct from '65'
              and d.confirmada = 'S' and d.cancelado = 'N' and i.cancelado = 'N'),
        itens as (
            select v.*, iif(tributacao = 2, valor, 0) as basedecalculo, valor * perc_icms / 100 as valoricms,
                   trim(decode(tributacao, 1, 'F', 2, lpad(cast(perc_icms * 100 as integer), 4, '0'),
                               3, 'N', 4, 'ISS', 'I')) as staliquota
            from vendidos v) )")
        .arg(reducoes, codigoDoProduto, ParteDoTotal("i.valor_total"));
}

// Records 60M and 60R share this condition, so both cover the same reductions.
constexpr char reducoesDoPeriodo[] =
    "r.idempresa = :empresa and r.data_movimento >= :inicio and r.data_movimento < :diaSeguinte";

// ---- Consumer notes

/// The series D notes, whether typed in their own register or as orders, and the NFC-e.
QString ComItensAoConsumidor()
{
    // The first select names the columns for the whole union. In the typed register the subseries
    // is what follows the first letter of the series, so "D1" gives "1"; manual orders always get
    // "1". Numbers are cast to bigint so that the least and greatest compare as numbers, with 10
    // after 9. An item without a base gets rate 0, whatever its own says. The NFC-e must be
    // authorized, while the manual note needs no such status.
    return QString(R"(
        with itens as (
            select cast(i.data_emissao as date) as emissao, '02' as modelo, 'D' as serie,
                   trim(substring(i.serie from 2)) as subserie, cast(i.num_ordem as bigint) as numero,
                   %1 as codigo, i.quantidade, i.total as valor, coalesce(i.cst, '') as cst,
                   coalesce(i.base_icms, 0) as base_icms, iif(i.base_icms > 0, i.aliq_icms, 0) as aliquota, i.valor_icms
            from registro61 i
            join produtos p on p.id = i.idproduto
            where i.idempresa = :empresa and i.data_emissao >= :inicio and i.data_emissao < :diaSeguinte
            union all
            select cast(d.data_entrega as date), iif(d.notamanual = 'S', '02', '65'),
                   iif(d.notamanual = 'S', 'D', %3), trim(iif(d.notamanual = 'S', '1', '')),
                   cast(d.numero_doc as bigint), %1, i.quantidade, %4, coalesce(i.cst, ''),
                   coalesce(i.base_icms, 0), iif(i.base_icms > 0, i.aliq_icms, 0), i.valor_icms
            from pedido d
            join pedido_itens i on i.idpedido = d.id + 0
            join produtos p on p.id = i.idproduto
            where d.idempresa = :empresa and d.data_entrega >= :inicio and d.data_entrega < :diaSeguinte
              and d.numero_doc <> '' and (d.notamanual = 'S' or %2 = '65' and %5)
              and d.confirmada = 'S' and d.cancelado = 'N' and i.cancelado = 'N') )")
        .arg(codigoDoProduto, modeloDaChave, serieDaChave, ParteDoTotal("i.valor_total"),
             SqlAutorizado(u"d.status_nfe"));
}

} // namespace

QString proc_registro_50()
{
    // Each rate within a note and CFOP gives its own row. ST and IPI are part of the accounting
    // value but not of the remainder: 115 in all, with 80 of base, 10 of ST and 5 of IPI, leaves
    // 20 to split.
    return ComItensDasNotas() + QString(R"(
        select %1, aliquota, sum(contabil) as valorcontabil, sum(base_icms) as basedecalculo,
               sum(valor_icms) as icms, %2
        from itens
        group by %1, aliquota
        order by %1, aliquota)")
                                    .arg(notaECfop, IsentasEOutras("contabil - base_icms - icms_st - ipi"));
}

QString proc_registro_51()
{
    // An item with IPI goes in neither column. One without IPI goes to isentas if its IPI
    // situation is in the list and to outras if it is not or is null. The having drops groups with
    // no IPI at all, so untaxed items appear only beside taxed ones of the same note and CFOP.
    return ComItensDasNotas() + QString(R"(
        select %1, sum(contabil) as valorcontabil, sum(ipi) as valoripi,
               sum(iif(ipi = 0 and %2, liquido, 0)) as isentas, sum(iif(ipi > 0 or %2, 0, liquido)) as outras
        from itens
        group by %1
        having sum(ipi) > 0
        order by %1)")
                                    .arg(notaECfop, "cst_ipi in ('01', '02', '03', '04', '51', '52', '53', '54')");
}

QString proc_registro_53()
{
    // What the note charges beyond goods, ST and IPI is the other expenses: 120 less 100, 10 and 5
    // gives 5. A discount can make this negative, and then it is 0.
    return ComItensDasNotas() + QString(R"(
        select %1, sum(base_icms_st) as basedecalculost, sum(icms_st) as icmsst,
               maxvalue(sum(contabil - liquido - icms_st - ipi), 0) as outras_desp
        from itens
        group by %1
        having sum(icms_st) > 0
        order by %1)")
                                    .arg(notaECfop);
}

QString proc_registro_54()
{
    // Items are numbered from 1 within each document after the filters, so cancelled or omitted
    // items leave no gaps. Cancelled notes are dropped here, although record 50 still lists them.
    return ComItensDasNotas() + R"(
        select cpfcnpj, modelo, serie, numero, cfop, cst,
               row_number() over (partition by origem, documento order by item) as numeroitem,
               codigo, descricao, unidade, quantidade, bruto as valor, desconto as valordesconto,
               base_icms as basedecalculo, base_icms_st as basest, ipi as valoripi, aliquota
        from itens
        where situacao = 'N'
        order by cpfcnpj, modelo, serie, numero, origem, documento, item)";
}

// A reduction is dated by the day of its coupons, though it may be printed on the next.
QString proc_registro_60M()
{
    // The id goes out as cd_registro60m because the statements for 60A, 60D and 60I take it as
    // :reducao.
    return QString(R"(
        select r.id as cd_registro60m, r.data_movimento as emissao, r.seriaecf as numserie, r.caixa as numordem,
               '2D' as modelodoc, r.coo_inicial as cooinicial, r.coo_final as coofinal, r.contador_reducao as crz,
               r.contador_reinicio as cro, r.venda_bruta as vendabruta, r.grande_total as valorgt
        from registro60m r
        where %1
        order by r.data_movimento, r.seriaecf, r.contador_reducao)")
        .arg(reducoesDoPeriodo);
}

QString proc_registro_60A()
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return "select aliquota_trib as staliquota, totalizador as valor from registro60a "
           "where id_reg60m = :reducao and totalizador > 0 order by id + 0";
}

QString proc_registro_60D()
{
    // The rate, description and unit are grouped too because they are selected unsummed; a product
    // sold at two rates in the day therefore gives two rows.
    return ComItensDosCupons("r.id = :reducao") + R"(
        select codigo, staliquota, perc_icms, descricao, unidade, sum(quantidade) as quantidade, sum(valor) as valor,
               sum(basedecalculo) as basedecalculo, sum(valoricms) as valoricms
        from itens
        group by codigo, staliquota, perc_icms, descricao, unidade
        order by codigo, staliquota)";
}

QString proc_registro_60I()
{
    // Nothing is summed here: each coupon item keeps its own number, in the order of the coupons.
    return ComItensDosCupons("r.id = :reducao") + R"(
        select coo as cupom, num_item as item, codigo, quantidade, valor, basedecalculo, staliquota, valoricms
        from itens
        order by coo, num_item)";
}

QString proc_registro_60R()
{
    // The grouping numbers refer to the select list, month, code and rate, so reordering the
    // columns would change the groups. A period that spans two months gives each its own rows.
    return ComItensDosCupons(QString(reducoesDoPeriodo) + " and r.seriaecf = :numSerie") +
           QString(R"(
        select %1 as mesano, codigo, staliquota, sum(quantidade) as quantidade, sum(valor) as valor,
               sum(basedecalculo) as basedecalculo
        from itens
        group by 1, 2, 3
        order by 1, 2, 3)")
               .arg(MesAno("data_movimento"));
}

QString proc_registro_61()
{
    // Notes of the same day, model, series, subseries and rate collapse into one row with the
    // first and last number. A note with two rates counts in both rows.
    return ComItensAoConsumidor() +
           QString(R"(
        select %1, min(numero) as numordeminicial, max(numero) as numordemfinal, sum(valor) as valor,
               sum(base_icms) as basedecalculo, sum(valor_icms) as valoricms, %2
        from itens
        group by %1
        order by %1)")
               .arg("emissao, modelo, serie, subserie, aliquota", IsentasEOutras("valor - base_icms"));
}

QString proc_registro_61R()
{
    // Reads the same items as record 61, so both totals come from one source, but by month and
    // product instead of by day and number.
    return ComItensAoConsumidor() + QString(R"(
        select %1 as mesano, codigo, aliquota, sum(quantidade) as qtd, sum(valor) as valor,
               sum(base_icms) as basedecalculo
        from itens
        group by 1, 2, 3
        order by 1, 2, 3)")
                                        .arg(MesAno("emissao"));
}

QString proc_registro_70()
{
    // Only purchases are read, as freight taken by the company is entered there. Freight type 0
    // becomes "1", type 1 becomes "2", and others, null included, become "0". The type is grouped
    // as well, since the select decodes it.
    return QString(R"(
        select %2, '' as subserie, decode(tipo_frete, 0, '1', 1, '2', '0') as ciffoboutros,
               sum(contabil) as valorcontabil, sum(base_icms) as basedecalculo, sum(valor_icms) as icms, %3
        from (%1)
        where modelo in %4
        group by %2, tipo_frete
        order by %2)")
        .arg(ItensDe(compras), notaECfop, IsentasEOutras("contabil - base_icms"), modelosDeTransporte);
}

QString proc_registro_71()
{
    // Reads the purchase's own columns without its items, so each note gives one row. Comparing
    // with an empty text also rejects a null, which leaves only purchases that name a carrier.
    return R"(
        select transp_cnpj_cpf as cpfcnpj, transp_insc_rg as inscricao, transp_uf_end as uf,
               data_emissao as datanf, nota as numeronf, valor_total as valornf
        from compras
        where idempresa = :empresa and data_compra >= :inicio and data_compra < :diaSeguinte
          and confirmada = 'S' and cancelado = 'N' and transp_cnpj_cpf <> ''
        order by data_compra, id)";
}

// Today's stock, with what has moved since the day undone. Possession "1" is the company's own goods in its hands.
QString proc_registro_74()
{
    // The sign %4 reverses the movement: sales made later are added back and later purchases taken
    // off. With 10 in stock now, 3 sold and 5 bought since, the day closed with 10 + 3 - 5 = 8.
    // Only classifications that move stock count, or the undoing would touch what never changed
    // it.
    const QString movidoDepois = R"(
        select i.idproduto, %4 * i.quantidade
        from %1 d
        join %1_itens i on i.%2 = d.id + 0
        join classificacao x on x.id = d.id_classificacao
        where d.idempresa = :empresa and d.%3 >= :diaSeguinte and x.baixar_estoque = 'S'
          and d.confirmada = 'S' and d.cancelado = 'N' and i.cancelado = 'N')";
    // The parts are joined with "union all" because a plain union would merge two equal movements
    // into one. A product whose balance is zero or negative still gives a row. The value uses the
    // purchase price now on the product, not the one of that day.
    return QString(R"(
        with saldos as (
            select idproduto, cast(sum(quantidade) as numeric(15, 3)) as quantidade
            from (select idproduto, quantidade from estoque where idempresa = :empresa union all %2 union all %3)
            group by idproduto)
        select cast(:dia as date) as data, %1 as codigo, p.descricao, p.unidade, p.aliquota_icms as aliquota,
               s.quantidade, s.quantidade * p.preco_compra as valorproduto, '1' as codigoposse,
               '' as cnpjpossuidor, '' as inscricaopossuidor, e.uf as ufpossuidor
        from saldos s
        join produtos p on p.id = s.idproduto
        join empresa e on e.id = :empresa
        order by 2)")
        .arg(codigoDoProduto, movidoDepois.arg("pedido", "idpedido", "data_pedido", "1"),
             movidoDepois.arg("compras", "idcompra", "data_compra", "-1"));
}

} // namespace velvora::fiscal
