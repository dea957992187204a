// The fuel station's equipment and fuellings, and a restaurant's open tables.
#include "data/schema/tables/tables.h"

namespace velvora::schema {
namespace {

Table ConfigPosto()
{
    const std::vector<Column> columns{
        Id(),
        // 1 when a pump concentrator is in use: on serial port PORTA_CBC, or at IP_CBC when that is 0
        Integer("TIPO_CBC"),
        Integer("PORTA_CBC"),
        Text("IP_CBC", 50),
        Text("BIBLIOTECA_CBC", 256),
        Integer("DECIMAIS_ENCERRANTE"),
    };
    return {"CONFIG_POSTO", columns};
}

Table TanquesAbastec()
{
    const std::vector<Column> columns{
        Id(),
        Integer("TANQUE_NUMERO"),
        Integer("ID_PRODUTO").Uses("PRODUTOS"),
        Float("CAPACIDADE"),
        // The litres that it held before the first purchase or fuelling on record, or, for a tank that joined a fuel
        // that already had tanks, when it joined
        Float("ESTOQUE_INICIAL").Default(0),
        // The day on which it joined such a fuel; none for the fuel's first tanks, which hold its whole history
        Date("DATA_INICIO"),
    };
    return {"TANQUES_ABASTEC", columns, {}, "tanques"};
}

// What the fuel book found each tank to hold at the end of a month whose stock the company had closed, so that the
// book of a later month opens from there rather than from every fuelling since the tank was set up. A row stands only
// while the closing that it names (ID_FECHAMENTO) is there and the fuel's tanks and nozzles are those that it was
// worked out with (CONFIGURACAO, their digest).
Table EstoqueTanques()
{
    const std::vector<Column> columns{
        Id(),
        Integer("ID_TANQUE").Required().ChildOf("TANQUES_ABASTEC"),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Timestamp("DIA"),
        Float("ESTOQUE"),
        Integer("ID_FECHAMENTO"),
        Text("CONFIGURACAO", 32),
    };
    return {"ESTOQUE_TANQUES", columns, {DescendingOn({"ID_TANQUE", "IDEMPRESA", "DIA"})}};
}

Table BombasAbastec()
{
    const std::vector<Column> columns{
        Id(),
        Integer("BOMBA_NUMERO"),
        Text("SERIE", 30),
        Text("FABRICANTE", 60),
        Text("MODELO", 30),
        Integer("TIPO_MEDICAO"),
    };
    return {"BOMBAS_ABASTEC", columns};
}

Table BombasLacres()
{
    const std::vector<Column> columns{
        Id(),
        Integer("ID_BOMBA").Required().KeptWith("BOMBAS_ABASTEC"),
        Text("NUM_LACRE", 20),
        Timestamp("DATA_APLIC"),
    };
    return {"BOMBAS_LACRES", columns, {On({"ID_BOMBA"})}};
}

Table BicosAbastec()
{
    const std::vector<Column> columns{
        Id(),
        Text("BICO_CONCENTRADOR", 2),
        Integer("ID_TANQUE"),
        Integer("ID_BOMBA"),
        Flag("ATIVO").Default("S"),
        Flag("ESTOQUE_LIBERADO").Default("N"),
        Float("PERDA_PENDENTE").Default(0),
    };
    return {"BICOS_ABASTEC", columns, {On({"BICO_CONCENTRADOR"})}};
}

Table PlacasAbastec()
{
    const std::vector<Column> columns{
        Id(),
        Integer("ID_BICO"),
        Timestamp("DATA"),
        Timestamp("HORA"),
        Text("MOTIVO", 50),
        Text("NOME", 50),
        Text("CNPJ", 18),
        Text("CPF", 14),
        Text("NUM_LACRE_OUT", 15),
        Text("NUM_LACRE_IN", 15),
        Float("ENCERRANTE_OUT"),
        Float("ENCERRANTE_IN"),
        Float("VESPEB"),
    };
    return {"PLACAS_ABASTEC", columns, {On({"DATA", "ID_BICO"})}};
}

Table Abastecimentos()
{
    const std::vector<Column> columns{
        Id(),
        Text("NUM_BICO", 2),
        Integer("ID_BICO"),
        Integer("ID_BOMBA"),
        Integer("ID_TANQUE"),
        Integer("IDPRODUTO").Refers("PRODUTOS"),
        Text("DESCRICAO", 50),
        Timestamp("DATA"),
        Timestamp("HORA"),
        Timestamp("DATA_ABAST"),
        Timestamp("HORA_ABASTEC"),
        Float("ENCERRANTE"),
        Float("LITROS"),
        Float("PRECO_UNIT"),
        Float("VALOR_TOTAL"),
        Integer("STATUS_ABASTEC"),
        Flag("AUTOMATICO"),
        Flag("REMANECENTE").Default("N"),
        Integer("COO_CUPOM"),
        Text("NUMSERIEECF", 30),
        Timestamp("DATA_EMISSAO"),
        Timestamp("HORA_EMISSAO"),
        Text("NOTAFISCAL_NUM", 10),
        Digest(),
    };
    return {"ABASTECIMENTOS",
            columns,
            {On({"NUM_BICO", "DATA_ABAST"}), DescendingOn({"NUM_BICO", "DATA_ABAST"}), On({"DATA_ABAST"}), On({"DATA"}),
             On({"STATUS_ABASTEC"})},
            "abastecimentos"};
}

Table MesasAbertas()
{
    const std::vector<Column> columns{
        Id(),           Text("NUMERO_MESA", 13),    Timestamp("DATA"), Timestamp("HORA"), Integer("STATUS").Default(0),
        Float("VALOR"), Integer("CER_CONFERENCIA"), Integer("COO"),
    };
    return {"MESAS_ABERTAS", columns, {On({"DATA"}), On({"NUMERO_MESA"})}};
}

Table MesasItens()
{
    const std::vector<Column> columns{
        Id(),
        Integer("ID_MESA").Required().ChildOf("MESAS_ABERTAS"),
        Integer("ID_PRODUTO").Required().Uses("PRODUTOS"),
        Float("QUANT"),
        Float("PRECO_UNIT"),
    };
    return {"MESAS_ITENS", columns, {}, "itens de mesas"};
}

} // namespace

std::vector<Table> StationTables()
{
    return {ConfigPosto(),  TanquesAbastec(), EstoqueTanques(), BombasAbastec(), BombasLacres(),
            BicosAbastec(), PlacasAbastec(),  Abastecimentos(), MesasAbertas(),  MesasItens()};
}

} // namespace velvora::schema
