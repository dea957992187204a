/*
 * Turns the enums of the NFS-e into the texts of the printed note, and the yes/no flag into the
 * Infisc letters and back. Each description function keeps its own local table and hands it to one
 * shared lookup, while the Infisc functions share a single table, so writing and reading cannot
 * drift apart.
 */
#include "dfe/nfse/codigos.h"

namespace velvora::nfse {
namespace {

// N is deduced from the table, so an entry can be added without touching a count. The texts hold
// accented letters and are decoded as UTF-8, so this source must stay in that encoding.
template <class E, size_t N>
QString Descrever(const Codificado<E> (&descricoes)[N], E valor)
{
    return QString::fromUtf8(velvora::CodigoDe(descricoes, valor));
}

// The order matters: StrToSimNaoInfisc falls back on the first entry, so snNao must stay ahead of
// snSim.
constexpr Codificado<TnfseSimNao> simNaoInfisc[] = {{snNao, "N"}, {snSim, "S"}};

} // namespace

// Only some of the enum's values are described here; no7 or no50, for instance, have a code but no
// entry in this table.
QString NaturezaOperacaoDescricao(TnfseNaturezaOperacao valor)
{
    // The last three begin with the number that the printed note shows, not with their code.
    constexpr Codificado<TnfseNaturezaOperacao> descricoes[] = {
        {no1, "1 - Tributação no município"},
        {no2, "2 - Tributação fora do município"},
        {no3, "3 - Isenção"},
        {no4, "4 - Imune"},
        {no5, "5 - Exigibilidade susp. por decisão judicial"},
        {no6, "6 - Exigibilidade susp. por proced. adm."},
        {no52, "9 - Tributacao No Municipio Sem Retenção de ISS"},
        {no59, "7 - Simples Nacional (Dentro Estado)"},
        {no69, "8 - Simples Nacional (Fora Estado)"},
    };
    return Descrever(descricoes, valor);
}

QString ExigibilidadeISSDescricao(TnfseExigibilidadeISS valor)
{
    constexpr Codificado<TnfseExigibilidadeISS> descricoes[] = {
        {exiExigivel, "1 - Exigível"},
        {exiNaoIncidencia, "2 - Não Incidência"},
        {exiIsencao, "3 - Isenção"},
        {exiExportacao, "4 - Exportação"},
        {exiImunidade, "5 - Imunidade"},
        {exiSuspensaDecisaoJudicial, "6 - Suspensa Decisao Judicial"},
        {exiSuspensaProcessoAdministrativo, "7 - Suspensa Processo Administrativo"},
        {exiISSFixo, "8 - ISS Fixo"},
    };
    return Descrever(descricoes, valor);
}

QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao valor)
{
    constexpr Codificado<TnfseRegimeEspecialTributacao> descricoes[] = {
        {retNenhum, "0 - Nenhum"},
        {retMicroempresaMunicipal, "1 - Microempresa municipal"},
        {retEstimativa, "2 - Estimativa"},
        {retSociedadeProfissionais, "3 - Sociedade de profissionais"},
        {retCooperativa, "4 - Cooperativa"},
        {retMicroempresarioIndividual, "5 - Microempresário Individual (MEI)"},
        {retMicroempresarioEmpresaPP, "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"},
        {retLucroReal, "7 - Lucro Real"},
        {retLucroPresumido, "8 - Lucro Presumido"},
        {retSimplesNacional, "9 - Simples Nacional"},
    };
    return Descrever(descricoes, valor);
}

QString SimNaoDescricao(TnfseSimNao valor)
{
    constexpr Codificado<TnfseSimNao> descricoes[] = {{snSim, "Sim"}, {snNao, "Não"}};
    return Descrever(descricoes, valor);
}

QString SituacaoTributariaDescricao(TnfseSituacaoTributaria valor)
{
    // The text answers whether the ISS is withheld, hence "Sim" for stRetencao and "Não" for
    // stNormal.
    constexpr Codificado<TnfseSituacaoTributaria> descricoes[] = {
        {stRetencao, "1 - Sim"}, {stNormal, "2 - Não"}, {stSubstituicao, "3 - Substituição"}};
    return Descrever(descricoes, valor);
}

QString SimNaoInfiscToStr(TnfseSimNao valor)
{
    return velvora::CodigoDe(simNaoInfisc, valor);
}

// Ignores case and leaves the result empty for an unknown letter, so a caller can tell a bad text
// from a real "N".
std::optional<TnfseSimNao> ProcurarSimNaoInfisc(QAnyStringView texto)
{
    return velvora::ValorDe(simNaoInfisc, texto, Qt::CaseInsensitive);
}

// "s" gives snSim, while "X" is not in the table and gives snNao.
TnfseSimNao StrToSimNaoInfisc(QAnyStringView texto)
{
    return ProcurarSimNaoInfisc(texto).value_or(simNaoInfisc[0].valor);
}

} // namespace velvora::nfse
