/*
 * Builds the text of a Sintegra file in memory, one fixed-width line after another, and saves it
 * in a single write. GeraSintegraDaJanela creates an Escritor, whose Arquivo runs the record
 * builders in the order the file needs. The builders select rows, lay them out through shared line
 * openers and hand the result to Conta, or straight to Escreve for records 10, 11 and 90. Escreve
 * appends to bytes_ and counts in linhas_; Conta adds a count by type in totais_. Record 90 is
 * made from both counts, so it has to come last.
 */
#include "fiscal/sintegra/sintegra_da_janela.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "commercial/cadastros/dm_produtos.h"
#include "fiscal/efd/movimento.h"
#include "fiscal/empresa/empresa_do_arquivo.h"
#include "shell/contexto.h"
#include "shell/tabelas_fiscais.h"
#include "sped/sintegra/campo.h"

namespace velvora::fiscal {
namespace {

using sped::LinhaFixa;

// Ends in "and ", so a condition has to follow it. The "+ 0" makes an expression of the joined id,
// which keeps its index out of the join: the engine goes from the orders found to their items and
// then to the products, not the other way round.
constexpr char itensVendidos[] =
    "from pedido d join pedido_itens i on i.idpedido = d.id + 0 join produtos p on p.id = i.idproduto + 0 "
    "where d.cancelado = 'N' and d.confirmada = 'S' and i.cancelado = 'N' and ";
// The discount is taken once from the whole item, not from each unit: 2 x 10.00 with 1.00 off
// gives 19.00. Without the coalesce a null discount would make the item's value null, and sum
// would pass over it.
constexpr char somasDosItens[] =
    "sum(i.quantidade) as quantidade, sum(i.quantidade * i.valor - coalesce(i.desconto, 0)) as valor";

LinhaFixa Registro(QStringView tipo)
{
    return LinhaFixa().ComoEsta(tipo);
}

QString Data(QDate data)
{
    return FormatarData(OuDiaZero(data), u"yyyymmdd");
}

// Strips the punctuation of numbers kept as typed, so 12.345.678/0001-90 becomes 12345678000190
// and fits its 14 places.
QString Digitos(const Value& valor)
{
    return SomenteNumeros(valor.Text());
}

/// "I", "F" or "N", or the rate in four digits.
QString SituacaoOuAliquota(const Row& produto)
{
    // A taxed product goes to the default: 18% is scaled to 1800, and 7% to 700, which the zeros
    // on the left make 0700. The three letters take the place of the rate even when the product
    // has one.
    switch (produto["TRIBUTACAO"].As<Tributacao>()) {
    case Tributacao::Isento: return "I";
    case Tributacao::Substituicao: return "F";
    case Tributacao::NaoTributado: return "N";
    default: return ZerosEsquerda(Escalar(produto["ALIQUOTA_ICMS"].Float(), 2, Arredondamento::MeioFora), 4);
    }
}

double Icms(const Row& item)
{
    return item["VALOR"].Float() * item["ALIQUOTA_ICMS"].Float() / 100;
}

class Escritor {
public:
    Escritor(Contexto& ctx, const PedidoDeSintegra& pedido)
        : ctx_(ctx), pedido_(pedido), empresa_(EmpresaDoArquivo(ctx.db, ctx.IdEmpresaAtual, "Sintegra"))
    {
    }

    // Meant for one call per Escritor, since bytes_, totais_ and linhas_ are added to and not
    // cleared. A 61R is written only when 61 is requested as well.
    QByteArray Arquivo()
    {
        ProcessaRegistro10();
        ProcessaRegistro11();
        ProcessaRegistro60m();
        if (pedido_.registro61)
            ProcessaRegistro61();
        if (pedido_.registro61 && pedido_.registro61R)
            ProcessaRegistro61r();
        if (pedido_.registro75)
            ProcessaRegistro75();
        ProcessaRegistro90();
        return bytes_;
    }

private:
    void ProcessaRegistro10()
    {
        // Ten places are left for the fax, so its last ten digits are kept: 01133334444 goes in as
        // 1133334444.
        Escreve(DoInformante(u"10")
                    .Texto(empresa_["RAZAO_SOCIAL"].Text().left(35).trimmed(), 35)
                    .Texto(empresa_["CIDADE"].Text(), 30)
                    .Texto(empresa_["UF"].Text(), 2)
                    .Zeros(Digitos(empresa_["TELEFAX"]).right(10), 10)
                    .ComoEsta(Data(pedido_.periodo.inicio))
                    .ComoEsta(Data(pedido_.periodo.fim))
                    .Texto(pedido_.estrutura, 1)
                    .Texto(pedido_.natureza, 1)
                    .Texto(pedido_.finalidade, 1));
    }

    void ProcessaRegistro11()
    {
        Escreve(Registro(u"11")
                    .Texto(empresa_["ENDERECO"].Text(), 34)
                    .Zeros(Digitos(empresa_["NUMERO"]), 5)
                    .Texto(empresa_["COMPLEMENTO"].Text(), 22)
                    .Texto(empresa_["BAIRRO"].Text(), 15)
                    .Zeros(Digitos(empresa_["CEP"]), 8)
                    .Texto(empresa_["CONTATO"].Text(), 28)
                    .Zeros(Digitos(empresa_["TELEFONE"]), 12));
    }

    void ProcessaRegistro60m()
    {
        // A reduction with no final coupon number or no gross sales is left out, and with it the
        // 60A, 60D, 60I and 60R lines, which are written from inside this loop right after their
        // 60M.
        const QString sql = "select * from registro60m where idempresa = :empresa and coo_final > 0 and "
                            "venda_bruta > 0 and " +
                            NoPeriodo("data_movimento") + " order by data_movimento, id";
        for (const Row& reducao : ctx_.db.Select(sql, ParametrosDe(ctx_.IdEmpresaAtual, pedido_.periodo))) {
            Conta(DaImpressora(u"60M", reducao, "DATA_EMISSAO")
                      .Texto(reducao["CAIXA"].Text(), 3)
                      .ComoEsta(u"2D")
                      .Numero(reducao["COO_INICIAL"].Int(), 6)
                      .Numero(reducao["COO_FINAL"].Int(), 6)
                      .Numero(reducao["CONTADOR_REDUCAO"].Int(), 6)
                      .Numero(reducao["CONTADOR_REINICIO"].Int(), 3)
                      .Numero(reducao["VENDA_BRUTA"].Float(), 16, 2)
                      .Numero(reducao["GRANDE_TOTAL"].Float(), 16, 2)
                      .Brancos(37));
            Registros60A(reducao);
            if (pedido_.itens.registro60D)
                Registros60D(reducao);
            if (pedido_.itens.registro60I)
                Registros60I(reducao);
            if (pedido_.itens.registro60R)
                Registros60R(reducao);
        }
    }

    void Registros60A(const Row& reducao)
    {
        // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
        for (const Row& total : ctx_.db.Select("select aliquota_trib, totalizador from registro60a "
                                               "where id_reg60m = :id and totalizador > 0 order by id + 0",
                                               {{"id", reducao["ID"]}}))
            Conta(DaImpressora(u"60A", reducao, "DATA_EMISSAO")
                      .Texto(total["ALIQUOTA_TRIB"].Text(), 4)
                      .Numero(total["TOTALIZADOR"].Float(), 12, 2)
                      .Brancos(79));
    }

    void Registros60D(const Row& reducao)
    {
        for (const Row& produto : VendasPorProduto(reducao))
            Conta(ComVenda(DaImpressora(u"60D", reducao, "DATA_MOVIMENTO"), produto)
                      .Texto(SituacaoOuAliquota(produto), 4)
                      .Numero(Icms(produto), 13, 2)
                      .Brancos(19));
    }

    void Registros60I(const Row& reducao)
    {
        for (const Row& item :
             VendasDoDia(reducao, "d.coo, i.num_item, i.quantidade, i.valor, i.desconto", "order by d.coo, i.id")) {
            // The discount belongs to the whole item, so it is spread over the units: 3 units at
            // 10.00 with 1.50 off come to 9.50 each. A quantity of zero takes no discount, which
            // avoids the division by zero.
            const double quantidade = item["QUANTIDADE"].Float();
            const double unitario =
                item["VALOR"].Float() - (quantidade == 0 ? 0 : item["DESCONTO"].Float() / quantidade);
            Conta(DaImpressora(u"60I", reducao, "DATA_MOVIMENTO")
                      .ComoEsta(u"2D")
                      .Numero(item["COO"].Int(), 6)
                      .Numero(item["NUM_ITEM"].Int(), 3)
                      .Texto(item["EAN13"].Text(), 14)
                      .Numero(quantidade, 13, 3)
                      .Numero(unitario, 13, 2)
                      .Numero(unitario, 12, 2)
                      .Texto(SituacaoOuAliquota(item), 4)
                      .Numero(Icms(item), 12, 2)
                      .Brancos(16));
        }
    }

    void Registros60R(const Row& reducao)
    {
        for (const Row& produto : VendasPorProduto(reducao))
            Conta(ComVenda(DoMes(u"60R"), produto).Texto(SituacaoOuAliquota(produto), 4).Brancos(54));
    }

    void ProcessaRegistro61()
    {
        for (const Row& nota : NotasManuais("r.data_emissao, r.aliq_icms, p.tributacao, sum(r.total) as total",
                                            "group by r.num_ordem, r.data_emissao, r.modelo, r.serie, r.total, "
                                            "r.aliq_icms, p.tributacao order by r.num_ordem")) {
            const QDate dia = nota["DATA_EMISSAO"].Date();
            // The order numbers are looked up by company and day, so lines of the same day that
            // differ in rate or situation ask for the same first and last number.
            const auto [primeiro, ultimo] = NumeroOrdemRegistro61(ctx_.db, ctx_.IdEmpresaAtual, dia);
            const auto tributacao = nota["TRIBUTACAO"].As<Tributacao>();
            const double total = nota["TOTAL"].Float();
            // The total goes whole to one of three columns: the base when taxed or a service,
            // "other" under substitution, and otherwise exempt, as what is left of total - base -
            // outras. A taxed 80.00 at 18% has base 80.00 and ICMS 14.40; an exempt 80.00 has base
            // 0 and 80.00 in the exempt column.
            const double base = tributacao == Tributacao::Tributado || tributacao == Tributacao::Servico ? total : 0;
            const double outras = tributacao == Tributacao::Substituicao ? total : 0;
            Conta(Registro(u"61")
                      .Brancos(28)
                      .ComoEsta(Data(dia))
                      .ComoEsta(u"02")
                      .Texto(u"D", 5)
                      .Zeros(primeiro.trimmed().right(6), 6)
                      .Zeros(ultimo.trimmed().right(6), 6)
                      .Numero(total, 13, 2)
                      .Numero(base, 13, 2)
                      .Numero(base * nota["ALIQ_ICMS"].Float() / 100, 12, 2)
                      .Numero(total - base - outras, 13, 2)
                      .Numero(outras, 13, 2)
                      .Numero(nota["ALIQ_ICMS"].Float(), 4, 2)
                      .Brancos(1));
        }
    }

    void ProcessaRegistro61r()
    {
        // The total is renamed to valor because ComVenda looks its amounts up by that name.
        for (const Row& item :
             NotasManuais("p.ean13, r.quantidade, r.total as valor, r.aliq_icms", "order by r.num_ordem, r.id"))
            Conta(ComVenda(DoMes(u"61R"), item).Numero(item["ALIQ_ICMS"].Float(), 4, 2).Brancos(54));
    }

    void ProcessaRegistro75()
    {
        // %1 is the same list in the select, the group by and the order by, so a plain column
        // added there stays grouped. An aggregate has to stay outside it, as base_icms_st does.
        const QString sql =
            QString("select %1, sum(i.base_icms_st) as base_icms_st %2 %3 group by %1 order by %1")
                .arg("p.ean13, p.descricao, i.valor, i.aliq_icms, i.aliq_ipi, p.unidade, p.codigo_ncm, i.reducao_base",
                     itensVendidos, NoPeriodo("d.data_pedido"));
        for (const Row& produto : ctx_.db.Select(sql, ParametrosDe(pedido_.periodo)))
            Conta(Registro(u"75")
                      .ComoEsta(Data(pedido_.periodo.inicio))
                      .ComoEsta(Data(pedido_.periodo.fim))
                      .Texto(produto["EAN13"].Text(), 14)
                      .Texto(produto["CODIGO_NCM"].Text(), 8)
                      .Texto(produto["DESCRICAO"].Text(), 53)
                      .Texto(produto["UNIDADE"].Text(), 6)
                      .Numero(produto["ALIQ_IPI"].Float(), 5, 2)
                      .Numero(produto["ALIQ_ICMS"].Float(), 4, 2)
                      .Numero(produto["REDUCAO_BASE"].Float(), 5, 2)
                      .Numero(produto["BASE_ICMS_ST"].Float(), 13, 2));
    }

    /// A line for each type. The last one also counts the whole file, itself included.
    void ProcessaRegistro90()
    {
        for (const auto& [tipo, total] : totais_) {
            QString totais = tipo + ZerosEsquerda(total, 8);
            if (tipo == totais_.rbegin()->first)
                totais += "99" + ZerosEsquerda(linhas_ + 1, 8);
            Escreve(DoInformante(u"90").Texto(totais, 95).Numero(totais_.size(), 1));
        }
    }

    /// What the reduction's own cash desk sold on its fiscal day.
    Query VendasDoDia(const Row& reducao, const QString& colunas, const QString& arranjo) const
    {
        // The three product columns come first in the select for two reasons: SituacaoOuAliquota
        // and Icms read them by name, and VendasPorProduto groups and sorts by their positions 1,
        // 2 and 3. Put new columns after them, through colunas.
        const QDate dia = reducao["DATA_MOVIMENTO"].Date();
        return ctx_.db.Select(Sql("select p.ean13, p.aliquota_icms, p.tributacao, " + colunas)
                                  .Add(itensVendidos + NoPeriodo("d.data_pedido"), ParametrosDe({dia, dia}))
                                  .Add("and d.caixa = :caixa and d.idempresa = :empresa",
                                       {{"caixa", reducao["CAIXA"]}, {"empresa", ctx_.IdEmpresaAtual}})
                                  .Add(arranjo));
    }

    Query VendasPorProduto(const Row& reducao) const
    {
        return VendasDoDia(reducao, somasDosItens, "group by 1, 2, 3 order by 1, 2, 3");
    }

    Query NotasManuais(const QString& colunas, const QString& arranjo) const
    {
        // The left join keeps a note whose product isn't found; an inner join would drop its value
        // from record 61.
        return ctx_.db.Select(Sql("select " + colunas + " from registro61 r left join produtos p on p.id = r.idproduto")
                                  .Add("where " + NoPeriodo("r.data_emissao"), ParametrosDe(pedido_.periodo))
                                  .Add("and r.caixa = :caixa and r.idempresa = :empresa",
                                       {{"caixa", ctx_.paf.gCaixa}, {"empresa", ctx_.IdEmpresaAtual}})
                                  .Add(arranjo));
    }

    LinhaFixa DoInformante(QStringView tipo) const
    {
        return Registro(tipo).Zeros(Digitos(empresa_["CNPJ_CPF"]), 14).Texto(empresa_["INSCRICAO_RG"].Text(), 14);
    }

    LinhaFixa DoMes(QStringView tipo) const
    {
        // The month is that of the period's first day, written as month and then year.
        return Registro(tipo).ComoEsta(FormatarData(pedido_.periodo.inicio, u"mmyyyy"));
    }

    // The caller picks the date column: 60M and 60A carry the day of issue, 60D and 60I the day of
    // the movement.
    static LinhaFixa DaImpressora(QStringView tipo, const Row& reducao, const char* colunaDaData)
    {
        return Registro(tipo).ComoEsta(Data(reducao[colunaDaData].Date())).Texto(reducao["SERIAECF"].Text(), 20);
    }

    /// The product, its quantity, and its value twice: the second is the ICMS base.
    static LinhaFixa ComVenda(LinhaFixa linha, const Row& venda)
    {
        return linha.Texto(venda["EAN13"].Text(), 14)
            .Numero(venda["QUANTIDADE"].Float(), 13, 3)
            .Numero(venda["VALOR"].Float(), 16, 2)
            .Numero(venda["VALOR"].Float(), 16, 2);
    }

    /// Writes a line that record 90 totals by its type.
    void Conta(const LinhaFixa& linha)
    {
        Escreve(linha);
        // The key is the first two characters, so 60M, 60A, 60D, 60I and 60R share the total of
        // type 60, and 61 and 61R share another.
        ++totais_[linha.Bytes().first(2)];
    }

    void Escreve(const LinhaFixa& linha)
    {
        // The width is checked before the line is appended or counted. The field widths of each
        // record add up to 126, as 3 + 8 + 20 + 4 + 12 + 79 in 60A, so widening a field means
        // taking the same from its blanks or from another field.
        sped::sintegra::ExigirLarguraDoRegistro(linha);
        bytes_.append(linha.Bytes()).append("\r\n");
        ++linhas_;
    }

    Contexto& ctx_;
    const PedidoDeSintegra& pedido_;
    Row empresa_;
    QByteArray bytes_;
    std::map<QByteArray, int> totais_;
    int linhas_ = 0;
};

} // namespace

void GeraSintegraDaJanela(Contexto& ctx, const PedidoDeSintegra& pedido)
{
    // The company's data is read here, before the old file is removed. Removing that file before
    // the new text is built means that a failure in between can't leave an old file to be taken
    // for the new one.
    Escritor escritor(ctx, pedido);
    ApagarArquivo(pedido.arquivo);
    GravarArquivo(pedido.arquivo, escritor.Arquivo());
}

} // namespace velvora::fiscal
