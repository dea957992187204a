// Service orders and the hours worked on them.
#include "data/schema/tables/tables.h"

namespace velvora::schema {
namespace {

Table OrdServico()
{
    const std::vector<Column> columns{
        Id(),
        Text("N_CONTROLE", 20),
        Integer("ID_CONTATO").Required().Refers("CONTATO"),
        Text("CONTATO", 50),
        Text("ENDERECO", 30),
        Text("NUMERO", 10),
        Text("COMPLEMENTO", 20),
        Text("BAIRRO", 20),
        Text("CIDADE", 20),
        Text("UF", 2),
        Text("CEP", 10),
        Text("TELEFONE", 12),
        Text("CELULAR", 12),
        Text("CNPJCPF", 20),
        Text("INSCRICAORG", 20),
        Timestamp("DATA_OS"),
        Timestamp("HORA_OS"),
        Memo("RECLAMADO"),
        Memo("CONSTATADO"),
        Memo("REALIZADO"),
        Timestamp("DATA_INICIO"),
        Timestamp("HORA_INICIO"),
        Timestamp("DATA_FIM"),
        Timestamp("HORA_FIM"),
        Timestamp("TEMPO_GASTO"),
        Float("VALOR_COBRADO"),
        Float("DESCONTO"),
        Float("ACRESCIMO"),
        Float("OUTROS"),
        Float("VALOR_PAGO"),
        Integer("FORMAPAGTO").Refers("FORMA_PAGTO"),
        Integer("DOCUMENTO"),
        Integer("STATUS").Default(0),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Text("CHAVE_NFSE", 50),
        // The RPS of the order's NFS-e, kept before it goes out: the number that the note carries, which stays
        // with the note once the order stores it; and, while the order does not know its note yet, the number
        // that the generation request carried and when it went out.
        Text("RPS_NFSE", 15),
        Integer("RPS_PEDIDO_NFSE"),
        Timestamp("ENVIO_RPS_NFSE"),
        // The note that the provider issued for the order, as its answer gives it: its number, its verification code
        // and its day of issue, by which the books know it.
        Text("NUMERO_NFSE", 20),
        Text("VERIFICACAO_NFSE", 50),
        Timestamp("EMISSAO_NFSE"),
    };
    // An RPS number is of one order of its company; an order without one holds none.
    const Index umaOrdemPorRps{.unique = true, .computedBy = "IDEMPRESA || '/' || RPS_NFSE"};
    return {"ORD_SERVICO", columns, {On({"DATA_OS"}), umaOrdemPorRps}, "ordens de serviço"};
}

Table OsHoras()
{
    const std::vector<Column> columns{
        Id(),
        Integer("ID_OS").Required().ChildOf("ORD_SERVICO"),
        Integer("ID_FUNCIONARIO").Required().Refers("FUNCIONARIO"),
        Timestamp("DATA_OS"),
        Timestamp("DATA_TRAB"),
        Timestamp("HORA_INICIO"),
        Timestamp("HORA_FIM"),
        Timestamp("TEMPO_GASTO"),
        Memo("REALIZADO"),
    };
    return {"OS_HORAS", columns, {}, "horas de serviço"};
}

} // namespace

std::vector<Table> ServiceTables()
{
    return {OrdServico(), OsHoras()};
}

} // namespace velvora::schema
