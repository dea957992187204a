// Orders, the one document of every outgoing movement, and what classifies and pays them.
#include "data/schema/tables/tables.h"

namespace velvora::schema {
namespace {

Table Classificacao()
{
    // Only APROPRIAR_ICMS_AP has a default. The other flags are null when an insert leaves them
    // out, so code that reads them has to take null into account as well as the letters. NATOP is
    // as wide as in PEDIDO, so a text copied from here to an order fits.
    const std::vector<Column> columns{
        Id(),
        Text("DESCRICAO", 50),
        Integer("TIPO"),
        Integer("TIPO_MOVIMENTO"),
        Flag("BAIXAR_ESTOQUE"),
        Flag("GERAR_MOVIMENTO"),
        Text("MODELO", 2),
        Text("SERIE", 1),
        Flag("DEVOLUCAO"),
        Flag("APROPRIAR_ICMS_AP").Required().Default("N"),
        Text("NATOP", 250),
        Text("CFOP", 5),
        Flag("EXIBE_LISTA"),
    };
    return {"CLASSIFICACAO", columns};
}

Table FormaPagto()
{
    // ATIVO starts as "T" and is required, while GERAR_CONTA and MOVIMENO_CAIXA have no default
    // and may be null. An order that names the method in ID_FORMAPAG keeps it from being deleted;
    // clearing ATIVO is the way to retire one that has been used.
    const std::vector<Column> columns{
        Id(),
        Text("DESCRICAO", 50),
        Integer("TIPO_PAGTO"),
        Integer("TIPO_DOCUMENTO"),
        Flag("GERAR_CONTA"),
        Flag("MOVIMENO_CAIXA"),
        Flag("ATIVO").Required().Default("T"),
        Text("FORMA_PAGTO", 200).Required(),
        Integer("QUANT_PAGTOS"),
        Text("CNPJ_OPERADORA", 14),
    };
    return {"FORMA_PAGTO", columns};
}

// All the links of an order are Refers, so the database checks none of them: a statement run
// outside the program can leave an order pointing to a missing customer or seller. The company,
// the classification, the customer and the seller are required; for the payment method, the
// account and the cost centre, 0 stands for none.
Table Pedido()
{
    // Only the amounts from VALOR to VALOR_TOTAL start at 0. Freight, insurance and the taxes are
    // null until written, and in SQL a sum such as VALOR_TOTAL + VALOR_FRETE is null when either
    // side is, so it needs a coalesce. The customer's name, document and delivery address are
    // columns of the order itself, so a later change to CONTATO does not alter them. The record
    // digest follows the order of this list, so a column added in the middle changes it.
    const std::vector<Column> columns{
        Id(),
        Text("PEDIDO_NUM", 10),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Integer("ID_CLASSIFICACAO").Required().Refers("CLASSIFICACAO"),
        Integer("TIPO_PEDIDO"),
        Text("MODELO", 3),
        Text("NATOP", 250),
        Flag("DEVOLUCAO").Default("N"),
        Integer("TIPODOC"),
        Integer("ID_FORMAPAG").Refers("FORMA_PAGTO"),
        Integer("IDPLANOCONTAS").Refers("PLANOCONTA"),
        Integer("IDCENTROCUSTO").Refers("CENTROCUSTO"),
        // Customer and delivery
        Integer("IDCLIENTE").Required().Refers("CONTATO"),
        Text("CLIENTE", 50),
        Text("CNPJCPF", 18),
        Text("INSCEST", 18),
        Text("END_ENTREGA", 30),
        Text("NUM_END_ENTREGA", 10),
        Text("COMPL_END_ENTREGA", 20),
        Text("BAIRRO_END_ENTREGA", 20),
        Text("CID_END_ENTREGA", 20),
        Text("UF_END_ENTREGA", 2),
        Text("CEP_END_ENTREGA", 10),
        Integer("ID_VENDEDOR").Required().Refers("FUNCIONARIO"),
        // Dates and state
        Timestamp("DATA_PEDIDO"),
        Timestamp("HORA_PEDIDO"),
        Timestamp("DATA_ENTREGA"),
        Timestamp("HORA_ENTREGA"),
        Flag("CONFIRMADA").Default("N"),
        Flag("ENTREGUE").Default("N"),
        Flag("CANCELADO").Default("N"),
        Integer("IDUSUARIOCANC"),
        Synchronised(),
        // Amounts
        Float("VALOR").Default(0),
        Float("DESCONTO").Default(0),
        Float("ACRESCIMO").Default(0),
        Float("OUTRAS_DESPESAS").Default(0),
        Float("VALOR_TOTAL").Default(0),
        Float("VALOR_REAL"),
        Float("MARGEM_VENDA"),
        Float("VALOR_COMISSAO"),
        Float("TOTAL_GERAL"),
        Float("VALOR_TROCO"),
        Integer("TIPO_FRETE"),
        Float("VALOR_FRETE"),
        Float("VALOR_SEGURO"),
        Float("VALOR_OUTROS"),
        // Taxes
        Float("ALIQ_ICMS"),
        Float("BASE_ICMS"),
        Float("VALOR_ICMS"),
        Float("ALIQ_ICMS_ST"),
        Float("BASE_ICMS_ST"),
        Float("VALOR_ICMS_ST"),
        Float("BASE_PIS"),
        Float("VALOR_PIS"),
        Float("BASE_COFINS"),
        Float("VALOR_COFINS"),
        Float("BASE_IPI"),
        Float("VALOR_IPI"),
        Float("BASE_ISS"),
        Float("VALOR_ISS"),
        Float("VALOR_CARGA_TRIB"),
        Float("VAL_CARGA_FED"),
        Float("VAL_CARGA_EST"),
        Float("VAL_CARGA_MUN"),
        // Fiscal printer and PAF-ECF
        Integer("COO").Default(0),
        Integer("CCF").Default(0),
        Integer("GNF").Default(0),
        Integer("CER"),
        Text("NUMSERIEECF", 30),
        Text("CAIXA", 3),
        Flag("DAV").Default("N"),
        Text("NUMDAV", 10),
        Integer("DAV_IMPRESSO").Default(0),
        Text("NUMPV", 10),
        Text("NUMERO_DOC", 10),
        Flag("NOTAMANUAL").Default("N"),
        Integer("ID_MESA"),
        Integer("COO_CONF_MESA"),
        Digest(),
        // Fuel
        Flag("ABASTECIMENTO").Default("N"),
        Integer("STATUS_ABASTEC"),
        Text("PLACA_VEIC", 7),
        Text("ODOMETRO", 10),
        // Electronic documents
        Text("CHAVE_NFE", 100),
        Text("STATUS_NFE", 3),
        Text("PROTOCOLO_NFE", 100),
        Text("RECIBO_NFE", 100),
        Integer("NFE_TIPOEMISS"),
        Text("NUM_LOTE", 20),
        Text("ARQUIVO_XML", 512),
        Timestamp("DATA_AUTORIZA"),
        Timestamp("HORA_AUTORIZA"),
        Text("OBSNFE_1", 150),
        Text("OBSNFE_2", 150),
        Text("OBSNFE_3", 150),
        Text("OBSNFE_4", 150),
        Integer("CODIGOSEFAZ"),
        Integer("NUMEROSESSAO"),
        Text("NAUTORIZA_VIDALINK", 20),
        Text("CNPJ_OPERADORA", 14),
    };
    // IDCLIENTE is listed because a Refers link brings no index. The text at the end is what the
    // user reads when orders keep a customer, an employee or a payment method from being deleted.
    return {"PEDIDO",
            columns,
            {On({"PEDIDO_NUM"}), On({"DATA_PEDIDO"}), On({"DATA_ENTREGA"}), On({"IDCLIENTE"}), On({"COO"})},
            "pedidos"};
}

// ChildOf requires the order to be saved before its items and deletes them with it. Uses makes the
// database refuse to delete a product while any item names it, even an item marked CANCELADO,
// because the row is still there.
Table PedidoItens()
{
    // The item has a seller of its own, with 0 for none, apart from the one that the order
    // requires. CST has the three characters of the CST table, and CST_PIS and CST_COFINS the two
    // of CST_PIS_COFINS, but no link checks them against those lists. DESCONTO and ACRESCIMO start
    // at 0, while VALOR_TOTAL and the taxes stay null until they are written.
    const std::vector<Column> columns{
        Id(),
        Integer("IDPEDIDO").Required().ChildOf("PEDIDO"),
        Integer("IDPRODUTO").Required().Uses("PRODUTOS"),
        Text("DESCRICAO", 50),
        Integer("NUM_ITEM"),
        Float("QUANTIDADE"),
        Float("VALOR"),
        Float("DESCONTO").Default(0),
        Float("ACRESCIMO").Default(0),
        Float("VALOR_TOTAL"),
        Float("VALOR_REAL"),
        Float("MARGEM"),
        Integer("TIPOPROD"),
        Flag("CANCELADO").Default("N"),
        Text("EAN13", 14),
        Text("UNIDADE", 3),
        // Taxes
        Text("CST", 3),
        Text("CSOSN", 3),
        Text("CFOP", 4),
        Float("ALIQ_ICMS"),
        Float("BASE_ICMS"),
        Float("VALOR_ICMS"),
        Float("REDUCAO_BASE"),
        Float("MVA"),
        Float("ALIQ_ICMS_ST"),
        Float("BASE_ICMS_ST"),
        Float("VALOR_ICMS_ST"),
        Text("CST_IPI", 2),
        Text("CST_PIS", 2),
        Text("CST_COFINS", 2),
        Float("ALIQ_IPI"),
        Float("BASE_IPI"),
        Float("VALOR_IPI"),
        Float("ALIQ_PIS"),
        Float("BASE_PIS"),
        Float("VALOR_PIS"),
        Float("ALIQ_COFINS"),
        Float("BASE_COFINS"),
        Float("VALOR_COFINS"),
        Float("ALIQ_ISS"),
        Float("BASE_ISS"),
        Float("VALOR_ISS"),
        // Seller and coupon
        Integer("ID_VENDEDOR").Refers("FUNCIONARIO"),
        Integer("COO"),
        Integer("CCF"),
        Integer("GNF"),
        Text("NUMSERIEECF", 30),
        // Fuel
        Integer("ID_BICO"),
        Integer("ID_TANQUE"),
        Integer("ID_BOMBA"),
        Integer("ID_ABASTECIMENTO"),
        Integer("ID_BICO_PERDA"),
        Float("EI"),
        Float("EF"),
        // Pharmacy benefit, colour and size
        Float("VALOR_REENBOLSO"),
        Float("VALOR_SUBSIDIO"),
        Integer("ID_COR"),
        Integer("ID_TAMANHO"),
        Digest(),
    };
    // No index is listed because the links to PEDIDO and PRODUTOS bring theirs.
    return {"PEDIDO_ITENS", columns, {}, "itens de pedidos"};
}

Table PedidoFormapag()
{
    // An order can have several rows, since nothing makes IDPEDIDO unique: 100.00 paid as 60.00
    // and 40.00 takes two. ID_FORMAPAG_CUPOM is required but declares no link, so neither the
    // database nor the list of referrers ties it to FORMA_PAGTO. CONFIRMADO starts as "N", so a
    // payment counts as confirmed only once that is written.
    const std::vector<Column> columns{
        Id(),
        Integer("IDPEDIDO").Required().ChildOf("PEDIDO"),
        Integer("ID_FORMAPAG_CUPOM").Required(),
        Float("VALOR").Default(0),
        Float("TROCO").Default(0),
        Float("DESCONTO").Default(0),
        Integer("TIPO_DOCUMENTO"),
        Text("DESCRICAO", 20),
        Flag("CONFIRMADO").Default("N"),
        Flag("VINCULAR").Required().Default("N"),
        Text("TIPO_TEF", 10),
        Text("NOME_REDE", 20),
        Text("NSU_DOC", 10),
        Integer("PARCELAS_TEF"),
        Text("CNPJ_OPERADORA", 14),
        Integer("COO"),
        Integer("CCF"),
        Integer("GNF"),
        Text("NUMSERIEECF", 30),
        Digest(),
    };
    return {"PEDIDO_FORMAPAG", columns};
}

Table PedidoComposicaoItem()
{
    // The rows hang from the order, not from the item: deleting the order deletes them, but
    // deleting a single item leaves its rows to whoever deletes it. The link column is ID_PEDIDO
    // here, against IDPEDIDO in the two tables above, which matters to SQL shared between them.
    const std::vector<Column> columns{
        Id(),
        Integer("ID_PEDIDO").Required().ChildOf("PEDIDO"),
        Integer("ID_ITEMPEDIDO").Required(),
        Float("QUANT_VIGAS"),
        Float("COMPRIMENTO_VIGA"),
        Float("TOTAL_M2"),
        Float("VALOR_M2"),
    };
    return {"PEDIDO_COMPOSICAO_ITEM", columns};
}

} // namespace

std::vector<Table> OrderTables()
{
    // PEDIDO has to come before the three tables that are its children. PEDIDO_ITENS also uses
    // PRODUTOS, which belongs to another list and has to come earlier in Tables().
    return {Classificacao(), FormaPagto(), Pedido(), PedidoItens(), PedidoFormapag(), PedidoComposicaoItem()};
}

} // namespace velvora::schema
