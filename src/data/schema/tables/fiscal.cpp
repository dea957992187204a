// Points of sale, and what the PAF-ECF rules ask a store to keep beside its fiscal printers.
#include "data/schema/tables/tables.h"

namespace velvora::schema {
namespace {

Table DadosPdv()
{
    // The key is the code of the till, typed rather than generated. Other tables store it in their
    // CAIXA column without a link, so changing it here does not carry over to them.
    const std::vector<Column> columns{
        Text("CAIXA", 3).Key(),
        Text("DESCRICAO", 50),
        Text("SERIAL_ECF", 20),
        Flag("ATIVO").Required().Default("T"),
        Synchronised(),
        Text("LETRA_ADD", 1),
        Text("MODELO_ECF", 20),
        Text("TIPO_ECF", 7),
        Text("MARCA_ECF", 20),
        Text("VERSAO_ECF", 10),
        Date("DATA_SB"),
        Time("HORA_SB"),
        Integer("IDEMPRESA").Refers("EMPRESA"),
    };
    // The empty braces keep the place of the indexes, so that the text becomes the name of the
    // rows.
    return {"DADOS_PDV", columns, {}, "pontos de venda"};
}

Table ConfigPdv()
{
    // Settings are kept by serial number rather than by till, one row for each device.
    const std::vector<Column> columns{
        Text("NUMSERIE", 30).Key(),
        // Wide enough for a device path or a network address
        Text("PORTA", 100),
        Integer("MODELO"),
        Integer("BAUDRATE"),
        Integer("DATABITS"),
        Integer("PARITY"),
        Integer("STOPBITS"),
        Integer("HANDSHAKING"),
        Integer("HARDFLOW"),
        Integer("SOFTFLOW"),
    };
    return {"CONFIG_PDV", columns};
}

Table DadosTecnicos()
{
    // A dataset refuses to post the row until the required texts, from EMPRESA to TELEFONE, are
    // filled. What follows Digest() is optional, so the row can exist before a stock date or a
    // signature does.
    const std::vector<Column> columns{
        Id(),
        Text("EMPRESA", 100).Required(),
        Text("NR_LAUDO_TECNICO", 50).Required(),
        Text("CNPJ", 36).Required(),
        Text("INSCEST", 40).Required(),
        Text("INSCMUN", 40).Required(),
        Text("DENOMINACAO", 100).Required(),
        Text("PAFECF", 40).Required(),
        Text("VERSAO", 10).Required(),
        Text("MD5", 64).Required(),
        Text("VERSAO_ERPAFECF", 10).Required(),
        Text("CONTATO", 40).Required(),
        Text("ENDERECO", 200).Required(),
        Text("TELEFONE", 30).Required(),
        Digest(),
        Text("NUMSERFAB", 20),
        Timestamp("DATA_ESTOQUE"),
        Timestamp("HORA_ESTOQUE"),
        Text("CIDADE", 20),
        FixedText("UF", 2),
        Text("CEP", 10),
        Text("EMAIL", 100),
        Text("SWH_ASSINATURA", 344),
    };
    return {"DADOS_TECNICOS", columns};
}

// The record digest takes its column order from this list, so moving or inserting a column changes
// what the digest is computed over. The same holds for the other tables with a digest.
Table Registro60m()
{
    const std::vector<Column> columns{
        Id(),
        Timestamp("DATA_EMISSAO"),
        Timestamp("HORA_EMISSAO"),
        Timestamp("DATA_MOVIMENTO"),
        Text("SERIAECF", 30),
        Integer("CONTADOR_REINICIO"),
        Integer("CONTADOR_REDUCAO"),
        Integer("COO_INICIAL"),
        Integer("COO_FINAL"),
        Float("VENDA_BRUTA"),
        Float("GRANDE_TOTAL"),
        Text("CAIXA", 3),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Digest(),
        Synchronised(),
        FixedText("AUTOMATICA", 1).Default("N"),
    };
    // The pair finds one reduction of one printer, since each printer counts its own. It also
    // serves a search by SERIAECF alone, but not one by CONTADOR_REDUCAO alone.
    return {"REGISTRO60M", columns, {On({"DATA_MOVIMENTO"}), On({"SERIAECF", "CONTADOR_REDUCAO"})}, "reduções Z"};
}

Table Registro60a()
{
    // KeptWith lets these totals be saved while their REGISTRO60M row is still being entered,
    // which ChildOf would refuse, and still deletes them with it. The printer's serial number and
    // counters are repeated here, so a total can be read without a join.
    const std::vector<Column> columns{
        Id(),
        Integer("ID_REG60M").KeptWith("REGISTRO60M"),
        Text("ALIQUOTA_TRIB", 20),
        Float("TOTALIZADOR"),
        Text("CAIXA", 3),
        Digest(),
        Timestamp("DATA_EMISSAO"),
        Timestamp("HORA_EMISSAO"),
        Timestamp("DATA_MOVIMENTO"),
        Text("SERIAECF", 30),
        Integer("CONTADOR_REINICIO"),
        Integer("CONTADOR_REDUCAO"),
    };
    return {"REGISTRO60A", columns, {On({"ID_REG60M"})}};
}

Table Registro61()
{
    // The product is held by the database (Uses), while the company and the customer are held by
    // the program (Refers). ID_CLIENTE may be 0 for a sale to a customer who was not identified.
    const std::vector<Column> columns{
        Id(),
        Timestamp("DATA_EMISSAO"),
        Text("NUM_ORDEM", 10),
        FixedText("SERIE", 2),
        Integer("IDPRODUTO").Required().Uses("PRODUTOS"),
        Text("DESCRICAO", 50),
        Text("MARCA", 20),
        Text("TIPO", 20),
        Text("MODELO", 20),
        Text("ESPECIE", 20),
        Float("QUANTIDADE"),
        Float("VALOR"),
        Float("TOTAL"),
        Text("CAIXA", 3),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Integer("ID_CLIENTE").Refers("CONTATO"),
        Text("CST", 3),
        Text("CFOP", 4),
        Float("BASE_ICMS"),
        Float("ALIQ_ICMS"),
        Float("VALOR_ICMS"),
        Float("VALOR_PIS"),
        Float("VALOR_COFINS"),
        Integer("ID_BICO_PERDA"),
    };
    // NUM_ORDEM is indexed by itself, so a search by number can return notes of several series or
    // companies.
    return {"REGISTRO61", columns, {On({"DATA_EMISSAO"}), On({"NUM_ORDEM"})}, "notas de venda ao consumidor"};
}

Table Controledocecf()
{
    // The company is the one link here; CAIXA is plain text and is not checked against DADOS_PDV.
    const std::vector<Column> columns{
        Id(),
        Integer("COO"),
        Integer("GNF"),
        Integer("GRG"),
        Integer("CDC"),
        Text("SIGLA", 2),
        Timestamp("DATA"),
        Timestamp("HORA"),
        Text("CAIXA", 4),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Digest(),
    };
    return {"CONTROLEDOCECF", columns, {On({"DATA"})}, "documentos do ECF"};
}

Table PafRegistroA2()
{
    // VALOR is NUMERIC(15,2), exact to the cent, unlike the Float amounts of most tables here.
    // There is no column for the company, so the totals of a day cannot be told apart by it.
    const std::vector<Column> columns{
        Id(), Date("DATA_MOVIMENTO"), Text("DESCRICAO", 25), Integer("COD_TIPO"), Money("VALOR"), Digest(),
    };
    return {"PAF_REGISTRO_A2", columns, {On({"DATA_MOVIMENTO"})}};
}

// The credit balances that a company's EFD ICMS/IPI of a period closed with, so that the next period opens with them:
// the ICMS (TRIBUTO "ICMS"), the IPI ("IPI") and each state's ST ("ST", by UF). A period generated again replaces its
// own rows.
Table SaldosApuracao()
{
    // UF is not required, because only the ST balances are kept by state. Money keeps the balance
    // exact, so the next period opens with the very amount that this one closed with.
    const std::vector<Column> columns{
        Id(),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Date("DT_INI"),
        Date("DT_FIN"),
        Text("TRIBUTO", 4).Required(),
        Text("UF", 2),
        Money("SALDO_CREDOR"),
    };
    // A period that opens on 1 February looks for the company's rows whose DT_FIN is 31 January.
    return {"SALDOS_APURACAO", columns, {On({"IDEMPRESA", "DT_FIN"})}};
}

Table NfeXml()
{
    // The width is 3 for "NFe" plus the 44 digits of the access key. As the key column it allows
    // one XML per document, so saving again has to update the row. No link leads to PEDIDO, so the
    // database does not delete the XML with the order.
    const std::vector<Column> columns{
        // "NFe" followed by the access key
        Text("CHAVE_NFE", 47).Key(),
        Memo("XML"),
    };
    return {"NFE_XML", columns};
}

} // namespace

std::vector<Table> FiscalTables()
{
    // REGISTRO60M has to stand before REGISTRO60A, which links to it in the database. REGISTRO61
    // uses PRODUTOS, which is not in this list and has to come earlier in Tables().
    return {DadosPdv(),   ConfigPdv(),      DadosTecnicos(), Registro60m(), Registro60a(),
            Registro61(), Controledocecf(), PafRegistroA2(), NfeXml(),      SaldosApuracao()};
}

} // namespace velvora::schema
