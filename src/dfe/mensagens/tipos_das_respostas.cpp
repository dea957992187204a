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
// The CT-e's answers' own groups, and those that both families' share, from the schemas.
#include "dfe/mensagens/tipos_das_respostas.inc"
    // The NF-e's answers' own status, and what a protocol and an event's registration of either family hold to
    // their types.
    Status("retConsStatServ"),
    Status("retEnviNFe"),
    Status("retConsReciNFe"),
    Status("retConsSitNFe"),
    Status("retEnvEvento"),
    Status("retDistDFeInt"),
    // When a batch was received.
    Momento("retEnviNFe", "dhRecbto"),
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
