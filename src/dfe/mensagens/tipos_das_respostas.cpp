#include "dfe/mensagens/tipos_das_respostas.h"

#include <string_view>

namespace velvora::dfe {
namespace {

constexpr TipoDoLeiaute Status(const char* grupo)
{
    return {grupo, "cStat", TipoDoLeiaute::Digitos, 3, 3, 0, 0, ""};
}

constexpr TipoDoLeiaute Chave(const char* grupo)
{
    return {grupo, "chNFe", TipoDoLeiaute::Digitos, 44, 44, 0, 0, ""};
}

constexpr TipoDoLeiaute Momento(const char* grupo, const char* tag)
{
    return {grupo, tag, TipoDoLeiaute::MomentoUTC, 0, 0, 0, 0, ""};
}

constexpr TipoDoLeiaute kDaNFe[] = {
// The receipt's and the inutilisation's groups, from the schemas.
#include "dfe/mensagens/tipos_das_respostas_nfe.inc"
    // What says what an answer is of and what became of it.
    Status("retConsStatServ"),
    Status("retEnviNFe"),
    Status("retConsReciNFe"),
    Status("retConsSitNFe"),
    Status("retEnvEvento"),
    Status("retDistDFeInt"),
    Momento("retEnviNFe", "dhRecbto"),
    Momento("retConsReciNFe", "dhRecbto"),
    // A note's protocol.
    Status("infProt"),
    Chave("infProt"),
    Momento("infProt", "dhRecbto"),
    // An event's registration.
    Status("infEvento"),
    Chave("infEvento"),
    // A note's summary in the distribution: TDec_1302, zero taken as 0 or 0.00.
    {"resNFe", "vNF", TipoDoLeiaute::Decimal, 13, 2, 2, 3, ""},
};

constexpr TipoDoLeiaute kDoCTe[] = {
#include "dfe/mensagens/tipos_das_respostas_cte.inc"
};

} // namespace

const TiposDoLeiaute& TiposDasRespostasDaNFe()
{
    static const TiposDoLeiaute tipos(kDaNFe);
    return tipos;
}

const TiposDoLeiaute& TiposDasRespostasDoCTe()
{
    static const TiposDoLeiaute tipos(kDoCTe);
    return tipos;
}

const TiposDoLeiaute& TiposDasRespostas(const Familia& familia)
{
    return std::string_view(familia.Sigla) == "NFe" ? TiposDasRespostasDaNFe() : TiposDasRespostasDoCTe();
}

} // namespace velvora::dfe
