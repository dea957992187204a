/*
 * Holds the fixed lists of Brazilian tax codes with their Portuguese descriptions, and hands each
 * out as a read-only view. The functions are independent of one another and share no changing
 * state, so they can be called in any order and from several threads. Codes are text, not numbers,
 * because leading zeros count: "00" and "01" would be lost as integers. Within a list the codes
 * have one length and ascend, so text order is also numeric order; a new row belongs in its sorted
 * place.
 */
#include "data/schema/tax_codes.h"

namespace velvora::schema {

// The origin is the first digit of a full three-digit CST, with the ICMS situation after it:
// origin "1" and situation "00" give "100", which fills a CST column of three characters. The
// descriptions are endings rather than whole phrases. They begin with a space and stand in
// brackets so that they can follow another text directly, and "0" has an empty one, so ordinary
// national goods add nothing to it.
std::span<const TaxCode> GoodsOrigins()
{
    // Static storage keeps the rows alive after the function returns; with an ordinary local array
    // the returned span would point at memory that is gone. Being constexpr, the rows are built at
    // compile time, so TaxCode has to stay a type that allows it. The bands of imported content
    // don't follow the order of the digits: 30% is "5", 55% is "3" and 75% is "8".
    static constexpr TaxCode codes[]{
        {"0", ""},
        {"1", " (importação direta)"},
        {"2", " (estrangeira, mercado interno)"},
        {"3", " (importação de 40% a 70%)"},
        {"4", " (processo produtivo básico)"},
        {"5", " (importação até 40%)"},
        {"6", " (importação direta, sem similar)"},
        {"7", " (estrangeira, sem similar)"},
        {"8", " (importação acima de 70%)"},
    };
    // The span takes its length from the array, nine rows here, so adding a row needs no count
    // changed elsewhere.
    return codes;
}

// These are the last two digits of the CST, for companies under the normal regime; those in
// Simples Nacional use the CSOSN list instead. The origin digit is not included, so a stored
// three-digit CST has to be cut before it is looked up here: "060" is origin "0" and situation
// "60". Searching for the whole "060" finds nothing.
std::span<const TaxCode> IcmsSituationCodes()
{
    // Substitution shows up in two ways that must not be mixed: "10", "30" and "70" charge the ST
    // tax on this operation, while "60" says that it was charged earlier. Likewise a reduced base
    // is "20" without ST and "70" with it.
    static constexpr TaxCode codes[]{
        {"00", "Tributada integralmente"},
        {"10", "Tributada e com cobrança do ICMS por substituição tributária"},
        {"20", "Com redução de base de cálculo"},
        {"30", "Isenta ou não tributada e com cobrança do ICMS por ST"},
        {"40", "Isenta"},
        {"41", "Não tributada"},
        {"50", "Suspensão"},
        {"51", "Diferimento"},
        {"60", "ICMS cobrado anteriormente por substituição tributária"},
        {"70", "Com redução de base de cálculo e cobrança do ICMS por ST"},
        {"90", "Outras"},
    };
    return codes;
}

// The counterpart of the ICMS situation for companies in Simples Nacional. A CSOSN has three
// digits before any origin is added, so it is as long as a full CST and length can't tell them
// apart: "101" here is a CSOSN, not origin "1" with situation "01". The caller has to know which
// regime applies before choosing a list.
std::span<const TaxCode> CsosnCodes()
{
    // The codes from "201" to "203" repeat "101" to "103" with ST charged as well, so "102" with
    // ST becomes "202". "500" is the case in which ST was charged earlier, as "60" is in the ICMS
    // list.
    static constexpr TaxCode codes[]{
        {"101", "Tributada pelo Simples Nacional com permissão de crédito"},
        {"102", "Tributada pelo Simples Nacional sem permissão de crédito"},
        {"103", "Isenção do ICMS no Simples Nacional para faixa de receita bruta"},
        {"201", "Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por ST"},
        {"202", "Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por ST"},
        {"203", "Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por ST"},
        {"300", "Imune"},
        {"400", "Não tributada pelo Simples Nacional"},
        {"500", "ICMS cobrado anteriormente por substituição tributária ou por antecipação"},
        {"900", "Outros"},
    };
    return codes;
}

// One list serves both contributions, so CST_PIS and CST_COFINS, two characters wide each, take
// their values from the same rows. Sales use the codes up to "49" and purchases those from "50" to
// "98", while "99" fits either. A picker for one direction can thus be cut by range, as long as it
// keeps "99".
std::span<const TaxCode> PisCofinsCodes()
{
    // The endings of "50" to "56" and "60" to "66" run in parallel: "53" and "63" describe the
    // same mix of revenue, the first with an ordinary credit and the second with a presumed one.
    // The words before the dash are what tells them apart, so they must stay. "67" has no partner
    // among the fifties, and "70" to "75" are purchases that give no credit.
    static constexpr TaxCode codes[]{
        {"01", "Operação tributável com alíquota básica"},
        {"02", "Operação tributável com alíquota diferenciada"},
        {"03", "Operação tributável com alíquota por unidade de medida de produto"},
        {"04", "Operação tributável monofásica - Revenda a alíquota zero"},
        {"05", "Operação tributável por substituição tributária"},
        {"06", "Operação tributável a alíquota zero"},
        {"07", "Operação isenta da contribuição"},
        {"08", "Operação sem incidência da contribuição"},
        {"09", "Operação com suspensão da contribuição"},
        {"49", "Outras operações de saída"},
        {"50", "Com crédito - Vinculada exclusivamente a receita tributada no mercado interno"},
        {"51", "Com crédito - Vinculada exclusivamente a receita não tributada no mercado interno"},
        {"52", "Com crédito - Vinculada exclusivamente a receita de exportação"},
        {"53", "Com crédito - Vinculada a receitas tributadas e não tributadas no mercado interno"},
        {"54", "Com crédito - Vinculada a receitas tributadas no mercado interno e de exportação"},
        {"55", "Com crédito - Vinculada a receitas não tributadas no mercado interno e de exportação"},
        {"56", "Com crédito - Vinculada a receitas tributadas e não tributadas no mercado interno e de exportação"},
        {"60", "Crédito presumido - Vinculada exclusivamente a receita tributada no mercado interno"},
        {"61", "Crédito presumido - Vinculada exclusivamente a receita não tributada no mercado interno"},
        {"62", "Crédito presumido - Vinculada exclusivamente a receita de exportação"},
        {"63", "Crédito presumido - Vinculada a receitas tributadas e não tributadas no mercado interno"},
        {"64", "Crédito presumido - Vinculada a receitas tributadas no mercado interno e de exportação"},
        {"65", "Crédito presumido - Vinculada a receitas não tributadas no mercado interno e de exportação"},
        {"66",
         "Crédito presumido - Vinculada a receitas tributadas e não tributadas no mercado interno e de exportação"},
        {"67", "Crédito presumido - Outras operações"},
        {"70", "Operação de aquisição sem direito a crédito"},
        {"71", "Operação de aquisição com isenção"},
        {"72", "Operação de aquisição com suspensão"},
        {"73", "Operação de aquisição a alíquota zero"},
        {"74", "Operação de aquisição sem incidência da contribuição"},
        {"75", "Operação de aquisição por substituição tributária"},
        {"98", "Outras operações de entrada"},
        {"99", "Outras operações"},
    };
    return codes;
}

// A selection, not the full official table, so a valid CFOP from a supplier's note may be absent
// and a search must allow for no match. The first digit gives the direction and the place: "1"
// comes in and "5" goes out within the state, "2" and "6" do the same across state lines. Codes
// for foreign trade, which begin with "3" or "7", are not listed.
std::span<const TaxCode> CommonCfops()
{
    // The rows beginning with "2" mirror those beginning with "1", with " (outra UF)" added so
    // that the two can be told apart by their text: "1102" pairs with "2102". An entry added to
    // one group therefore needs its twin in the other. The outgoing groups are paired the same way
    // except for "5405" and "5927", which stand only within the state, and "6108" and "6404",
    // which stand only across states.
    static constexpr TaxCode codes[]{
        {"1101", "Compra para industrialização ou produção rural"},
        {"1102", "Compra para comercialização"},
        {"1152", "Transferência para comercialização"},
        {"1201", "Devolução de venda de produção do estabelecimento"},
        {"1202", "Devolução de venda de mercadoria adquirida de terceiros"},
        {"1253", "Compra de energia elétrica por estabelecimento comercial"},
        {"1303", "Aquisição de serviço de comunicação por estabelecimento comercial"},
        {"1353", "Aquisição de serviço de transporte por estabelecimento comercial"},
        {"1401", "Compra para industrialização de mercadoria sujeita a ST"},
        {"1403", "Compra para comercialização de mercadoria sujeita a ST"},
        {"1407", "Compra para uso ou consumo de mercadoria sujeita a ST"},
        {"1409", "Transferência para comercialização de mercadoria sujeita a ST"},
        {"1411", "Devolução de venda de mercadoria de terceiros sujeita a ST"},
        {"1551", "Compra de bem para o ativo imobilizado"},
        {"1556", "Compra de material para uso ou consumo"},
        {"1652", "Compra de combustível ou lubrificante para comercialização"},
        {"1653", "Compra de combustível ou lubrificante por consumidor final"},
        {"1662", "Devolução de venda de combustível ou lubrificante a consumidor final"},
        {"1910", "Entrada de bonificação, doação ou brinde"},
        {"1915", "Entrada de mercadoria ou bem recebido para conserto ou reparo"},
        {"1916", "Retorno de mercadoria ou bem remetido para conserto ou reparo"},
        {"1933", "Aquisição de serviço tributado pelo ISSQN"},
        {"1949", "Outra entrada de mercadoria ou prestação de serviço não especificada"},
        {"2101", "Compra para industrialização ou produção rural (outra UF)"},
        {"2102", "Compra para comercialização (outra UF)"},
        {"2152", "Transferência para comercialização (outra UF)"},
        {"2201", "Devolução de venda de produção do estabelecimento (outra UF)"},
        {"2202", "Devolução de venda de mercadoria adquirida de terceiros (outra UF)"},
        {"2253", "Compra de energia elétrica por estabelecimento comercial (outra UF)"},
        {"2303", "Aquisição de serviço de comunicação por estabelecimento comercial (outra UF)"},
        {"2353", "Aquisição de serviço de transporte por estabelecimento comercial (outra UF)"},
        {"2401", "Compra para industrialização de mercadoria sujeita a ST (outra UF)"},
        {"2403", "Compra para comercialização de mercadoria sujeita a ST (outra UF)"},
        {"2407", "Compra para uso ou consumo de mercadoria sujeita a ST (outra UF)"},
        {"2409", "Transferência para comercialização de mercadoria sujeita a ST (outra UF)"},
        {"2411", "Devolução de venda de mercadoria de terceiros sujeita a ST (outra UF)"},
        {"2551", "Compra de bem para o ativo imobilizado (outra UF)"},
        {"2556", "Compra de material para uso ou consumo (outra UF)"},
        {"2652", "Compra de combustível ou lubrificante para comercialização (outra UF)"},
        {"2653", "Compra de combustível ou lubrificante por consumidor final (outra UF)"},
        {"2662", "Devolução de venda de combustível ou lubrificante a consumidor final (outra UF)"},
        {"2910", "Entrada de bonificação, doação ou brinde (outra UF)"},
        {"2915", "Entrada de mercadoria ou bem recebido para conserto ou reparo (outra UF)"},
        {"2916", "Retorno de mercadoria ou bem remetido para conserto ou reparo (outra UF)"},
        {"2933", "Aquisição de serviço tributado pelo ISSQN (outra UF)"},
        {"2949", "Outra entrada de mercadoria ou prestação de serviço não especificada (outra UF)"},
        {"5101", "Venda de produção do estabelecimento"},
        {"5102", "Venda de mercadoria adquirida ou recebida de terceiros"},
        {"5152", "Transferência de mercadoria adquirida ou recebida de terceiros"},
        {"5202", "Devolução de compra para comercialização"},
        {"5401", "Venda de produção sujeita a ST, como contribuinte substituto"},
        {"5403", "Venda de mercadoria de terceiros sujeita a ST, como contribuinte substituto"},
        {"5405", "Venda de mercadoria de terceiros sujeita a ST, como contribuinte substituído"},
        {"5409", "Transferência de mercadoria de terceiros sujeita a ST"},
        {"5411", "Devolução de compra para comercialização de mercadoria sujeita a ST"},
        {"5551", "Venda de bem do ativo imobilizado"},
        {"5556", "Devolução de compra de material de uso ou consumo"},
        {"5655", "Venda de combustível ou lubrificante de terceiros para comercialização"},
        {"5656", "Venda de combustível ou lubrificante de terceiros a consumidor final"},
        {"5661", "Devolução de compra de combustível ou lubrificante para comercialização"},
        {"5910", "Remessa em bonificação, doação ou brinde"},
        {"5915", "Remessa de mercadoria ou bem para conserto ou reparo"},
        {"5916", "Retorno de mercadoria ou bem recebido para conserto ou reparo"},
        {"5927", "Baixa de estoque decorrente de perda, roubo ou deterioração"},
        {"5929", "Documento fiscal relativo a operação também registrada em ECF"},
        {"5933", "Prestação de serviço tributado pelo ISSQN"},
        {"5949", "Outra saída de mercadoria ou prestação de serviço não especificada"},
        {"6101", "Venda de produção do estabelecimento (outra UF)"},
        {"6102", "Venda de mercadoria adquirida ou recebida de terceiros (outra UF)"},
        {"6108", "Venda de mercadoria de terceiros a não contribuinte (outra UF)"},
        {"6152", "Transferência de mercadoria adquirida ou recebida de terceiros (outra UF)"},
        {"6202", "Devolução de compra para comercialização (outra UF)"},
        {"6401", "Venda de produção sujeita a ST, como contribuinte substituto (outra UF)"},
        {"6403", "Venda de mercadoria de terceiros sujeita a ST, como contribuinte substituto (outra UF)"},
        {"6404", "Venda de mercadoria sujeita a ST, com imposto já retido (outra UF)"},
        {"6409", "Transferência de mercadoria de terceiros sujeita a ST (outra UF)"},
        {"6411", "Devolução de compra para comercialização de mercadoria sujeita a ST (outra UF)"},
        {"6551", "Venda de bem do ativo imobilizado (outra UF)"},
        {"6556", "Devolução de compra de material de uso ou consumo (outra UF)"},
        {"6655", "Venda de combustível ou lubrificante de terceiros para comercialização (outra UF)"},
        {"6656", "Venda de combustível ou lubrificante de terceiros a consumidor final (outra UF)"},
        {"6661", "Devolução de compra de combustível ou lubrificante para comercialização (outra UF)"},
        {"6910", "Remessa em bonificação, doação ou brinde (outra UF)"},
        {"6915", "Remessa de mercadoria ou bem para conserto ou reparo (outra UF)"},
        {"6916", "Retorno de mercadoria ou bem recebido para conserto ou reparo (outra UF)"},
        {"6929", "Documento fiscal relativo a operação também registrada em ECF (outra UF)"},
        {"6933", "Prestação de serviço tributado pelo ISSQN (outra UF)"},
        {"6949", "Outra saída de mercadoria ou prestação de serviço não especificada (outra UF)"},
    };
    return codes;
}

} // namespace velvora::schema
