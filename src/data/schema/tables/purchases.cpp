// Suppliers' invoices and their lines.
#include "data/schema/tables/tables.h"

namespace velvora::schema {
namespace {

Table Compras()
{
    const std::vector<Column> columns{
        Id(),
        Text("NOTA", 10),
        Integer("IDFORNECEDOR").Required().Refers("CONTATO"),
        Text("FORNECEDOR", 50),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Integer("ID_CLASSIFICACAO").Required().Refers("CLASSIFICACAO"),
        Integer("ID_FORMAPAG").Refers("FORMA_PAGTO"),
        Integer("TIPODOC"),
        Text("NATOP", 250),
        Flag("DEVOLUCAO").Default("N"),
        Integer("IDPLANOCONTA").Refers("PLANOCONTA"),
        Integer("IDCENTROCUSTO").Refers("CENTROCUSTO"),
        // Dates and state
        Timestamp("DATA_COMPRA"),
        Timestamp("HORA_COMPRA"),
        Timestamp("DATA_EMISSAO"),
        Timestamp("HORA_EMISSAO"),
        Flag("CONFIRMADA").Default("N"),
        Flag("CANCELADO").Default("N"),
        // Amounts and taxes
        Float("VALOR").Default(0),
        Float("DESCONTO").Default(0),
        Float("ACRESCIMO").Default(0),
        Float("OUTRAS_DESPESAS").Default(0),
        Float("VALOR_TOTAL").Default(0),
        Float("VALOR_FRETE"),
        Float("VALOR_SEGURO"),
        Float("VALOR_OUTROS"),
        Integer("TIPO_FRETE"),
        Float("ALIQ_ICMS"),
        Float("BASE_ICMS"),
        Float("VALOR_ICMS"),
        Float("ALIQ_ICMS_ST"),
        Float("BASE_ICMS_ST"),
        Float("VALOR_ICMS_ST"),
        Float("VALOR_PIS"),
        Float("VALOR_COFINS"),
        Float("VALOR_IPI"),
        // The supplier's NF-e
        Text("CHAVE_NFE", 100),
        Text("STATUS_NFE", 3),
        Text("PROTOCOLO_NFE", 100),
        Text("RECIBO_NFE", 100),
        // Carrier, as wide as the carrier's own fields of the NF-e and the CT-e
        Text("TRANSP_CNPJ_CPF", 20),
        Text("TRANSP_INSC_RG", 20),
        Text("TRANSP_NOME", 60),
        Text("TRANSP_ENDERECO", 60),
        Text("TRANSP_NUM_END", 60),
        Text("TRANSP_BAIRRO_END", 60),
        Text("TRANSP_COMPLEMENTO", 60),
        Text("TRANSP_CODCIDADE", 7),
        Text("TRANSP_CIDADE_END", 60),
        Text("TRANSP_UF_END", 2),
        Text("TRANSP_CEP_END", 10),
        Text("TRANSP_TELEFONE", 14),
        // The supplier's note's series, and whether it was paid in cash (0), in instalments (1) or otherwise (2);
        // a purchase typed by hand leaves them empty.
        Text("SERIE", 3),
        Integer("IND_PAG"),
    };
    return {"COMPRAS",
            columns,
            {On({"NOTA"}), On({"DATA_COMPRA"}), On({"DATA_EMISSAO"}), On({"IDFORNECEDOR"}), On({"CHAVE_NFE"})},
            "compras"};
}

Table ComprasItens()
{
    const std::vector<Column> columns{
        Id(),
        Integer("IDCOMPRA").Required().ChildOf("COMPRAS"),
        Integer("IDPRODUTO").Required().Uses("PRODUTOS"),
        // As wide as a supplier's note gives them
        Text("DESCRICAO", 120),
        Text("UNIDADE", 6),
        Float("QUANTIDADE"),
        Float("VALOR"),
        Float("DESCONTO").Default(0),
        Float("ACRESCIMO").Default(0),
        Float("VALOR_TOTAL"),
        Flag("CANCELADO").Default("N"),
        // Taxes
        Text("CST", 3),
        Text("CFOP", 4),
        Float("ALIQ_ICMS"),
        Float("BASE_ICMS"),
        Float("VALOR_ICMS"),
        Float("REDUCAO_BASE"),
        Float("ALIQ_ICMS_ST"),
        Float("BASE_ICMS_ST"),
        Float("VALOR_ICMS_ST"),
        Float("MVA"),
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
        // The freight, insurance and other expenses that a supplier's note gives the line itself
        Float("VALOR_FRETE").Default(0),
        Float("VALOR_SEGURO").Default(0),
        Float("VALOR_OUTROS").Default(0),
    };
    return {"COMPRAS_ITENS", columns, {}, "itens de compras"};
}

} // namespace

std::vector<Table> PurchaseTables()
{
    return {Compras(), ComprasItens()};
}

} // namespace velvora::schema
