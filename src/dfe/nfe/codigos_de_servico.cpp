/*
 * Converts between service layouts, the names they have in the service table, request schemas and
 * the stems of schema files. Two constant tables hold the data: one row per layout with its name
 * and schema, and a list of stems in the order of TSchemaNFe. The functions are searches in these
 * tables and keep no state. A failed search by name gives an empty optional for a layout and
 * schErro for a schema.
 */
#include "dfe/nfe/codigos_de_servico.h"

#include "dfe/codigos/conversao.h"

#include <algorithm>

namespace velvora::nfe {
namespace {

struct Servico {
    TLayOut valor;
    const char* codigo;
    TSchemaNFe schema;
};

// LayNFeEventoAN must stay ahead of the other two "RecepcaoEvento" rows, since a search by that
// name is to give it. This differs from the order in TLayOut, which does no harm because rows are
// found by value and not by position.
constexpr Servico servicos[] = {
    {LayNfeRecepcao, "NfeRecepcao", schNfe},
    {LayNfeRetRecepcao, "NfeRetRecepcao", schconsReciNFe},
    {LayNfeCancelamento, "NfeCancelamento", schcancNFe},
    {LayNfeInutilizacao, "NfeInutilizacao", schInutNFe},
    {LayNfeConsulta, "NfeConsultaProtocolo", schconsSitNFe},
    {LayNfeStatusServico, "NfeStatusServico", schconsStatServ},
    {LayNfeCadastro, "NfeConsultaCadastro", schconsCad},
    {LayNFeEventoAN, "RecepcaoEvento", schenvEvento},
    {LayNFeEvento, "RecepcaoEvento", schenvEvento},
    {LayNFeCCe, "RecepcaoEvento", schenvEvento},
    {LayNFeConsNFeDest, "NfeConsultaDest", schconsNFeDest},
    {LayNFeDownloadNFe, "NfeDownloadNF", schdownloadNFe},
    {LayNfeAutorizacao, "NfeAutorizacao", schNfe},
    {LayNfeRetAutorizacao, "NfeRetAutorizacao", schretEnviNFe},
    {LayAdministrarCSCNFCe, "AdministrarCSCNFCe", schadmCscNFCe},
    {LayDistDFeInt, "NFeDistribuicaoDFe", schdistDFeInt},
    {LayNFCeEPEC, "EventoEPEC", scheventoEPEC},
};

// One stem for each TSchemaNFe, in its order, starting with schErro. A new schema needs its stem
// at the same place.
constexpr auto schemas = dfe::EmOrdem<TSchemaNFe>(
    {"Erro",           "Nfe",        "cancNFe",      "InutNFe",    "EnvCCe",    "EnvEventoCancNFe",
     "EnvConfRecebto", "EnvEPEC",    "resNFe",       "resEvento",  "procNFe",   "procEventoNFe",
     "consReciNFe",    "consSitNFe", "consStatServ", "consCad",    "envEvento", "consNFeDest",
     "downloadNFe",    "retEnviNFe", "admCscNFCe",   "distDFeInt", "eventoEPEC"});

} // namespace

QString LayOutToServico(TLayOut layout)
{
    return CodigoDe(servicos, layout);
}

std::optional<TLayOut> ServicoToLayOut(const QString& servico)
{
    return ValorDe(servicos, servico, Qt::CaseInsensitive);
}

TSchemaNFe LayOutToSchema(TLayOut layout)
{
    const auto servico = std::ranges::find(servicos, layout, &Servico::valor);
    return servico == std::end(servicos) ? schErro : servico->schema;
}

QString SchemaNFeToStr(TSchemaNFe schema)
{
    return CodigoDe(schemas, schema);
}

TSchemaNFe StrToSchemaNFe(const QString& nome)
{
    // "resNFe_v1.01.xsd" is cut at the first underscore to "resNFe", and "schresNFe" loses its
    // first three letters, so both give schresNFe. A name without an underscore is kept whole,
    // extension included, and "resNFe.xsd" gives schErro.
    const QString raiz = nome.section('_', 0, 0);
    return ValorDe(schemas, raiz.startsWith("sch") ? raiz.sliced(3) : raiz, Qt::CaseInsensitive).value_or(schErro);
}

} // namespace velvora::nfe
