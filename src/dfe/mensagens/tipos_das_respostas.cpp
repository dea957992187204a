#include "dfe/mensagens/tipos_das_respostas.h"

namespace velvora::dfe {
namespace {

constexpr TipoDoLeiaute Status(const char* grupo)
{
    return {grupo, "cStat", TipoDoLeiaute::Digitos, 3, 3, 0, 0, ""};
}

constexpr TipoDoLeiaute Chave(const char* grupo, const char* tag)
{
    return {grupo, tag, TipoDoLeiaute::Digitos, 44, 44, 0, 0, ""};
}

constexpr TipoDoLeiaute Momento(const char* grupo, const char* tag)
{
    return {grupo, tag, TipoDoLeiaute::MomentoUTC, 0, 0, 0, 0, ""};
}

constexpr TipoDoLeiaute kTipos[] = {
    // The answers' own status.
    Status("retConsStatServ"),
    Status("retConsStatServCte"),
    Status("retEnviNFe"),
    Status("retEnviCte"),
    Status("retConsReciNFe"),
    Status("retConsReciCTe"),
    Status("retConsSitNFe"),
    Status("retConsSitCTe"),
    Status("retEnvEvento"),
    Status("retDistDFeInt"),
    Status("infInut"),
    // When a batch was received.
    Momento("retEnviNFe", "dhRecbto"),
    Momento("infRec", "dhRecbto"),
    Momento("retConsReciNFe", "dhRecbto"),
    // A document's protocol.
    Status("infProt"),
    Chave("infProt", "chNFe"),
    Chave("infProt", "chCTe"),
    Momento("infProt", "dhRecbto"),
    // An event's registration.
    Status("infEvento"),
    Chave("infEvento", "chNFe"),
    Chave("infEvento", "chCTe"),
    // A note's summary in the distribution: TDec_1302, zero taken as 0 or 0.00.
    {"resNFe", "vNF", TipoDoLeiaute::Decimal, 13, 2, 2, 3, ""},
};

} // namespace

const TiposDoLeiaute& TiposDasRespostas()
{
    static const TiposDoLeiaute tipos(kTipos);
    return tipos;
}

} // namespace velvora::dfe
