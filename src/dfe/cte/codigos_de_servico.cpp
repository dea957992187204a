/*
 * Translates CT-e service and schema values to their texts and back through two constant tables.
 * The service table ties each service to its key and its request's schema, and the schema table
 * gives each schema value its stem by position. A service's schema file stem therefore takes two
 * steps: LayOutCTeToSchema, then SchemaCTeToStr.
 */
#include "dfe/cte/codigos_de_servico.h"

#include "dfe/codigos/conversao.h"

#include <algorithm>

namespace velvora::cte {
namespace {

struct Servico {
    TLayOutCTe valor;
    const char* codigo;
    TSchemaCTe schema;
};

// The rows may stand in any order for LayOutCTeToSchema, which searches by `valor`. Two services
// share schEventoCTe, so a schema doesn't lead back to a single service.
constexpr Servico servicos[] = {
    {LayCTeRecepcao, "CTeRecepcao", schCTe},
    {LayCTeRetRecepcao, "CTeRetRecepcao", schconsReciCTe},
    {LayCTeCancelamento, "CTeCancelamento", schcancCTe},
    {LayCTeInutilizacao, "CTeInutilizacao", schInutCTe},
    {LayCTeConsulta, "CTeConsultaProtocolo", schconsSitCTe},
    {LayCTeStatusServico, "CTeStatusServico", schconsStatServ},
    {LayCTeCadastro, "CTeConsultaCadastro", schconsCad},
    {LayCTeEvento, "RecepcaoEvento", schEventoCTe},
    {LayCTeEventoAN, "RecepcaoEventoAN", schEventoCTe},
    {LayCTeDistDFeInt, "CTeDistribuicaoDFe", schdistDFeInt},
    {LayCTeRecepcaoOS, "CTeRecepcaoOS", schCTeOS},
};

// Position is the only link here: the third text, "CTeOS", belongs to the third value, schCTeOS. A
// value put into TSchemaCTe needs its text at the same place, or the later ones shift.
constexpr auto schemas = dfe::EmOrdem<TSchemaCTe>({"Erro",
                                                   "CTe",
                                                   "CTeOS",
                                                   "cancCTe",
                                                   "InutCTe",
                                                   "EventoCTe",
                                                   "resCTe",
                                                   "resEvento",
                                                   "procCTe",
                                                   "procEventoCTe",
                                                   "consReciCTe",
                                                   "consSitCTe",
                                                   "consStatServ",
                                                   "consCad",
                                                   "cteModalAereo",
                                                   "cteModalAquaviario",
                                                   "cteModalDutoviario",
                                                   "cteModalFerroviario",
                                                   "cteModalRodoviario",
                                                   "cteMultiModal",
                                                   "evEPECCTe",
                                                   "evCancCTe",
                                                   "evRegMultimodal",
                                                   "evCCeCTe",
                                                   "distDFeInt",
                                                   "cteModalRodoviarioOS"});

} // namespace

QString LayOutCTeToServico(TLayOutCTe layout)
{
    return CodigoDe(servicos, layout);
}

std::optional<TLayOutCTe> ServicoToLayOutCTe(const QString& servico)
{
    return ValorDe(servicos, servico, Qt::CaseInsensitive);
}

TSchemaCTe LayOutCTeToSchema(TLayOutCTe layout)
{
    // The end of the table means that no row has the value, so it is tested before the row is
    // read.
    const auto servico = std::ranges::find(servicos, layout, &Servico::valor);
    return servico == std::end(servicos) ? schErro : servico->schema;
}

QString SchemaCTeToStr(TSchemaCTe schema)
{
    return CodigoDe(schemas, schema);
}

std::optional<TSchemaCTe> StrToSchemaCTe(const QString& nome)
{
    // The prefix is told by its exact letters: "SCHCTe" is no value's name.
    const QString raiz = nome.section('_', 0, 0);
    // "procCTe_v3.00.xsd" is cut at the first underscore to "procCTe" and looked up as it is;
    // "schCTeOS" loses three letters and is looked up as "CTeOS". No stem in the table begins with
    // "sch", so the cut can't damage one.
    return ValorDe(schemas, raiz.startsWith("sch") ? raiz.sliced(3) : raiz, Qt::CaseInsensitive);
}

} // namespace velvora::cte
