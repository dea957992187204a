// Accounts, cheques, cash, banks and the chart of accounts.
#include "data/schema/tables/tables.h"

namespace velvora::schema {
namespace {

// The amounts from VALOR_CONTA to VALOR_QUITATO start at 0 when an insert leaves them out, so sums
// over them do not turn null; a null written explicitly is still kept. They are double precision,
// so a comparison of totals has to allow for fractions of a cent.
Table Contas()
{
    // IDPEDIDO declares no link because a column can name one linked table only, and this one
    // points to an order or a purchase according to TIPO. Any query that joins through it has to
    // test TIPO as well, or order 15 and purchase 15 are taken for each other.
    const std::vector<Column> columns{
        Id(),
        Integer("IDCONTATO").Required().Refers("CONTATO"),
        Text("CONTATO", 50),
        Text("DOC_CONTATO", 20),
        Timestamp("DATA_LANC"),
        Integer("ORIGEM"),
        // An order when TIPO is 0, a purchase when it is 1
        Integer("IDPEDIDO"),
        Integer("IDOS"),
        Integer("TIPO"),
        Text("NUMCONTA", 10),
        Integer("SERIE"),
        Integer("PARCELAS"),
        Timestamp("DATA_VENC"),
        Timestamp("DATA_QUIT"),
        Float("VALOR_CONTA").Default(0),
        Float("VALOR_DESCONTO").Default(0),
        Float("VALOR_ACRESCIMO").Default(0),
        Float("JUROS").Default(0),
        Float("MULTA").Default(0),
        Float("VALOR_QUITATO").Default(0),
        Integer("STATUS").Default(0),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Integer("IDCTAVINCULADA"),
        Text("NOSSO_NUMERO", 30),
        FixedText("BOLETO_IMPRESSO", 3),
        FixedText("REMESSA_ENVIADA", 3),
        // "S" when the money of its settlement entered no cash: a bank's return, a payment by hand, a desk whose day
        // was not open. Empty for an account settled before this was kept, which counts as settled at the desk.
        Flag("QUITACAO_FORA_CAIXA"),
    };
    // A Refers link is not kept by the database and brings no index, so IDCONTATO is listed here.
    // The closing text names these rows to the user when they keep a contact or a company from
    // being deleted.
    return {"CONTAS",
            columns,
            {On({"DATA_LANC"}), On({"DATA_VENC"}), On({"DATA_QUIT"}), On({"IDCONTATO"}), On({"IDPEDIDO"}), On({"IDOS"}),
             On({"IDCTAVINCULADA"}), On({"NOSSO_NUMERO"})},
            "contas a pagar ou a receber"};
}

Table Cheques()
{
    // ID_CLIENTE is not required, and 0 stands for a cheque without a registered customer.
    // ID_PEDIDO declares no link, so a cheque does not keep an order from being deleted.
    const std::vector<Column> columns{
        Id(),
        Integer("ID_CLIENTE").Refers("CONTATO"),
        Integer("ID_PEDIDO"),
        Text("CLIENTE", 50),
        Text("COD_BANCO", 10),
        Text("NOME_BANCO", 50),
        Text("AGENCIA", 10),
        Text("NUM_CONTA", 20),
        Text("NUM_CHEQUE", 10),
        Text("EMITENTE", 50),
        Text("CNPJ_CPF_EMITENTE", 20),
        Float("VALOR"),
        Timestamp("DATA_EMISSAO"),
        Timestamp("BOM_PARA"),
        Timestamp("DATA_CAD"),
        Integer("STATUS").Default(0),
    };
    return {"CHEQUES", columns, {On({"DATA_CAD"}), On({"DATA_EMISSAO"})}, "cheques"};
}

Table Caixa()
{
    // A row is one day of one cash desk and starts open, as FECHADO falls to "N". The opening and
    // closing values start at 0, but the four from VALOR_DINHEIRO to VALOR_OUTROS stay null until
    // they are written.
    const std::vector<Column> columns{
        Id(),
        Timestamp("DATA_ABERTURA"),
        Timestamp("HORA_ABERTURA"),
        Float("VALOR_ABERTURA").Default(0),
        Integer("IDFUNC").Required().Refers("FUNCIONARIO"),
        Integer("IDOPERADOR").Required(),
        Timestamp("DATA_FECHAMENTO"),
        Timestamp("HORA_FECHAMENTO"),
        Float("VALOR_FECHAMENTO").Default(0),
        Flag("FECHADO").Default("N"),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Text("CAIXA", 3),
        Text("NUMSERIEFAB", 20),
        Float("VALOR_DINHEIRO"),
        Float("VALOR_CARTAO"),
        Float("VALOR_CHEQUE"),
        Float("VALOR_OUTROS"),
    };
    return {"CAIXA", columns, {On({"DATA_ABERTURA"}), On({"FECHADO"})}, "dias de caixa"};
}

Table CaixaMov()
{
    // Uses makes the database itself refuse to delete a day of cash that has movements, and it
    // brings the index on ID_CAIXA. IDPEDIDO falls to 0 for a movement without an order and is not
    // checked against PEDIDO.
    const std::vector<Column> columns{
        Id(),
        Integer("ID_CAIXA").Required().Uses("CAIXA"),
        Timestamp("DATA_MOV"),
        Text("HISTORICO", 50),
        Text("ORIGEM", 20),
        Text("DC", 1),
        Float("VALOR"),
        Integer("IDFUNC").Required().Refers("FUNCIONARIO"),
        Integer("IDPEDIDO").Default(0),
    };
    return {"CAIXA_MOV", columns, {On({"DATA_MOV"})}, "lançamentos de caixa"};
}

Table Bancos()
{
    // NOSSO_NUMERO is an integer here but text in CONTAS, so comparing the two needs a conversion,
    // and leading zeros survive only there.
    const std::vector<Column> columns{
        Id(),
        Text("NUMERO_BANCO", 5),
        Text("DIGITO_NUMERO_BANCO", 1),
        Text("NOME_BANCO", 50),
        Text("NOME_AGENCIA", 50),
        Text("NUMERO_AGENCIA", 10),
        Text("DIGITO_AGENCIA", 2), // two at Sicredi, whose posts have a two-digit number
        Text("NUMERO_CONTA", 20),
        Text("DIGITO_CONTA", 1),
        Text("CIADE_AGENCIA", 20),
        Text("UF_AGENCIA", 2),
        Integer("NOSSO_NUMERO"),
        Text("CEDENTE", 50),
        Text("COD_CEDENTE", 20),
        Text("MODALIDADE", 3),
        Text("CONVENIO", 20),
        Text("COD_TRANSMISSAO", 20),
        Integer("TIPO_COBRANCA"),
        Text("LAYOUT_REMESSA", 5),
    };
    return {"BANCOS", columns};
}

Table Centrocusto()
{
    // ATIVO starts as "T", whereas FECHADO in CAIXA starts as "N" and QUITACAO_FORA_CAIXA in
    // CONTAS uses "S": a test on one flag cannot be copied to another without checking its
    // letters.
    const std::vector<Column> columns{
        Id(),
        Text("DESCRICAO", 50),
        Text("RESPONSAVEL", 50),
        Text("TELEFONE", 12),
        Text("TELEFAX", 12),
        Memo("OBS"),
        Flag("ATIVO").Required().Default("T"),
    };
    return {"CENTROCUSTO", columns};
}

Table Planoconta()
{
    // IDCONTAMASTER points to another row of this same table, with 0 for an account at the top. As
    // a Refers it needs no constraint, and the program refuses to delete an account that still has
    // others below it.
    const std::vector<Column> columns{
        Id(),
        Text("CODIGO", 20),
        Text("DESCRICAO", 100),
        Text("TIPO_CONTA", 1),
        Memo("OBS"),
        Integer("IDCONTAMASTER").Refers("PLANOCONTA"),
        Flag("ATIVO").Required().Default("T"),
    };
    return {"PLANOCONTA", columns, {}, "contas do plano de contas"};
}

} // namespace

std::vector<Table> FinanceTables()
{
    // CAIXA has to stand before CAIXA_MOV, which links to it in the database. The Refers links put
    // no condition on the order.
    return {Contas(), Cheques(), Caixa(), CaixaMov(), Bancos(), Centrocusto(), Planoconta()};
}

} // namespace velvora::schema
