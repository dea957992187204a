#include "dfe/nfse/provedores.h"

#include <algorithm>

namespace velvora::nfse {
namespace {

constexpr ProvedorNFSe tabela[] = {
    {proNenhum, "Nenhum", loNone, ve100,
     svGerar | svSincrono | svSituacao | svConsultaDeLote | svPorRps | svConsultaDeNFSe | svCancelamento | svLote},
    {proTiplan, "Tiplan", loABRASFv1, ve100, svGerar | svSincrono},
    {proISSNET, "ISSNet", loABRASFv1, ve100, svGerar | svSincrono, {.ContrucaoCivil = true}},
    {proWebISS, "WebISS", loABRASFv1, ve100, svSincrono},
    {proGINFES, "Ginfes", loABRASFv1, ve100, svGerar | svSincrono},
    {proIssDSF, "IssDSF", loISSDSF, ve100, svGerar},
    {proProdemge, "Prodemge", loABRASFv1, ve100, svGerar | svSincrono},
    {proAbaco, "Abaco", loABRASFv1, ve100, svGerar | svSincrono},
    {proBetha, "Betha", loABRASFv1, ve100, svGerar | svSincrono},
    {proEquiplano, "Equiplano", loEquiplano, ve100, svGerar | svSincrono},
    {proISSIntel, "ISSIntel", loABRASFv1, ve100, svGerar | svSincrono},
    {proProdam, "Prodam", loNone, ve100},
    {proGovBR, "GovBR", loABRASFv1, ve100, svGerar | svSincrono},
    {proRecife, "Recife", loABRASFv1, ve100, svSincrono},
    {proSimplISS, "SimplISS", loABRASFv1, ve100, svGerar | svSincrono, {.ContrucaoCivil = true}},
    {proThema, "Thema", loABRASFv1, ve100, svGerar | svSincrono},
    {proRJ, "RJ", loABRASFv1, ve100, svGerar | svSincrono},
    {proPublica, "Publica", loABRASFv1, ve100, svSincrono},
    {profintelISS, "fintelISS", loABRASFv2, ve200, svSincrono | svSituacao},
    {proDigifred, "Digifred", loABRASFv2, ve200},
    {proBetim, "Betim", loNone, ve100, svGerar | svSincrono},
    {proSaatri,
     "Saatri",
     loABRASFv2,
     ve200,
     svSincrono | svSituacao,
     {},
     {.DataSemHora = true, .SemCompetencia = SemCompetenciaV2::Data, .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proFISSLEX, "FISSLEX", loABRASFv1, ve100, svGerar | svSincrono},
    {proGoiania,
     "Goiania",
     loABRASFv2,
     ve200,
     svSincrono | svSituacao,
     {},
     {.SemCompetencia = SemCompetenciaV2::Nenhuma, .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proIssCuritiba, "ISSCuritiba", loABRASFv1, ve100, svGerar | svSincrono, {.ContrucaoCivil = true}},
    {proBHISS, "BHISS", loABRASFv1, ve100, svSincrono},
    {proNatal, "Natal", loABRASFv1, ve100, svGerar | svSincrono},
    {proISSDigital,
     "ISSDigital",
     loABRASFv2,
     ve200,
     svSincrono | svSituacao,
     {},
     {.DataSemHora = true,
      .Competencia = CompetenciaV2::Texto10,
      .SemCompetencia = SemCompetenciaV2::Data,
      .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proISSe,
     "ISSe",
     loABRASFv2,
     ve200,
     svSituacao,
     {},
     {.DataSemHora = true, .SemCompetencia = SemCompetenciaV2::Data, .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {pro4R, "4R", loABRASFv2, ve200, svSituacao, {}, {.Descontos = DescontosV2::IncondicionadoPrimeiro}, true},
    {proGovDigital,
     "GovDigital",
     loABRASFv2,
     ve200,
     svSituacao,
     {},
     {.DataSemHora = true, .Competencia = CompetenciaV2::Data, .SemCompetencia = SemCompetenciaV2::Data}},
    {proFiorilli,
     "Fiorilli",
     loABRASFv2,
     ve200,
     svSituacao,
     {},
     {.DataSemHora = true,
      .Competencia = CompetenciaV2::Data,
      .SemCompetencia = SemCompetenciaV2::Data,
      .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proCoplan,
     "Coplan",
     loABRASFv2,
     ve200,
     svSituacao,
     {},
     {.DataSemHora = true, .SemCompetencia = SemCompetenciaV2::Data, .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proProdata,
     "Prodata",
     loABRASFv2,
     ve200,
     svSincrono | svSituacao,
     {},
     {.DataSemHora = true, .SemCompetencia = SemCompetenciaV2::Data, .Descontos = DescontosV2::SoIncondicionado}},
    {proAgili, "Agili", loAgili, ve100, svSincrono | svSituacao},
    {proVirtual,
     "Virtual",
     loABRASFv2,
     ve200,
     svSituacao,
     {},
     {.DataSemHora = true,
      .Competencia = CompetenciaV2::Texto10,
      .SemCompetencia = SemCompetenciaV2::Data,
      .Descontos = DescontosV2::Sempre}},
    {proPVH,
     "PVH",
     loABRASFv2,
     ve200,
     svSituacao,
     {},
     {.DataSemHora = true,
      .Competencia = CompetenciaV2::Texto10,
      .SemCompetencia = SemCompetenciaV2::Data,
      .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proFreire, "Freire", loNone, ve100, svSincrono | svSituacao},
    {proLink3, "Link3", loABRASFv2, ve200, 0, {}, {.Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proSpeedGov, "SpeedGov", loABRASFv1, ve100, svGerar | svSincrono},
    {proVitoria,
     "Vitoria",
     loABRASFv2,
     ve200,
     svSituacao,
     {},
     {.DataSemHora = true, .SemCompetencia = SemCompetenciaV2::Data, .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proMitra,
     "Mitra",
     loABRASFv2,
     ve200,
     0,
     {},
     {.DataSemHora = true, .Competencia = CompetenciaV2::Texto10, .SemCompetencia = SemCompetenciaV2::Data}},
    {ProTecnos,
     "Tecnos",
     loABRASFv2,
     ve200,
     svSituacao,
     {},
     {.Competencia = CompetenciaV2::DataHora, .Descontos = DescontosV2::Sempre},
     true},
    {proPronim, "Pronim", loABRASFv1, ve100, svGerar | svSincrono},
    {proActcon, "Actcon", loABRASFv1, ve100, svGerar},
    {proEL, "EL", loEL, ve100},
    {proEgoverneISS, "EgoverneISS", loEGoverneISS, ve100},
    {proSisPMJP,
     "SisPMJP",
     loABRASFv2,
     ve200,
     svSituacao,
     {},
     {.DataSemHora = true, .Competencia = CompetenciaV2::Texto10, .SemCompetencia = SemCompetenciaV2::Data}},
    {proSystemPro, "SystemPro", loABRASFv2, ve200, svSituacao},
    {proInfisc, "Infisc", loInfisc, ve100, svGerar},
    {proSalvador, "Salvador", loABRASFv1, ve100, svGerar | svSincrono},
    {proDBSeller, "DBSeller", loABRASFv1, ve100, svGerar | svSincrono},
    {proLexsom, "Lexsom", loABRASFv1, ve100, svGerar | svSincrono},
    {proABRASFv1,
     "ABRASFv1",
     loABRASFv1,
     ve100,
     svGerar | svSincrono | svSituacao | svConsultaDeLote | svPorRps | svConsultaDeNFSe | svCancelamento,
     {.ContrucaoCivil = true}},
    {proABRASFv2,
     "ABRASFv2",
     loABRASFv2,
     ve200,
     svGerar | svSincrono | svSituacao | svConsultaDeLote | svPorRps | svConsultaDeNFSe | svCancelamento,
     {},
     {.DataSemHora = true,
      .Competencia = CompetenciaV2::Data,
      .SemCompetencia = SemCompetenciaV2::Data,
      .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proNFSeBrasil, "NFSeBrasil", loABRASFv1, ve200, svGerar | svSincrono, {}, {}, true},
    {proTinus, "Tinus", loABRASFv1, ve100, svGerar | svSincrono},
    {proSJP, "SJP", loABRASFv1, ve100},
    {proCONAM, "CONAM", loCONAM, ve100},
    {proEReceita,
     "EReceita",
     loABRASFv2,
     ve200,
     0,
     {},
     {.DataSemHora = true, .Competencia = CompetenciaV2::Texto10, .SemCompetencia = SemCompetenciaV2::Data}},
    {proGoverna, "Governa", loGoverna, ve100},
    {proNEAInformatica,
     "NEAInformatica",
     loABRASFv2,
     ve200,
     0,
     {},
     {.DataSemHora = true,
      .Competencia = CompetenciaV2::Texto10,
      .SemCompetencia = SemCompetenciaV2::Data,
      .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proNotaInteligente,
     "NotaInteligente",
     loABRASFv2,
     ve200,
     0,
     {},
     {.DataSemHora = true,
      .Competencia = CompetenciaV2::Data,
      .SemCompetencia = SemCompetenciaV2::Data,
      .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proSP, "SP", loSP, ve100},
    {proPronimv2,
     "Pronimv2",
     loABRASFv2,
     ve200,
     0,
     {},
     {.DataSemHora = true,
      .Competencia = CompetenciaV2::Data,
      .SemCompetencia = SemCompetenciaV2::Data,
      .Descontos = DescontosV2::Sempre}},
    {proABase,
     "ABase",
     loABRASFv2,
     ve200,
     0,
     {},
     {.DataSemHora = true, .Competencia = CompetenciaV2::Data, .Descontos = DescontosV2::Sempre}},
    {proVersaTecnologia,
     "VersaTecnologia",
     loABRASFv2,
     ve200,
     0,
     {},
     {.DataSemHora = true,
      .Competencia = CompetenciaV2::Data,
      .SemCompetencia = SemCompetenciaV2::Data,
      .Descontos = DescontosV2::Sempre}},
    {proCIGA, "CIGA", loABRASFv1, ve100},
    {proSiam,
     "Siam",
     loABRASFv2,
     ve200,
     svGerar | svSituacao | svPorRps | svConsultaDeNFSe | svCancelamento,
     {},
     {.DataSemHora = true, .SemCompetencia = SemCompetenciaV2::Data}},
    {proAgiliv2, "Agiliv2", loAgili, ve200},
    {proBethav2,
     "Bethav2",
     loABRASFv2,
     ve200,
     // Its schema, 2.02, has no situation of a batch.
     svSituacao,
     {},
     {.DataSemHora = true,
      .Competencia = CompetenciaV2::Data,
      .SemCompetencia = SemCompetenciaV2::Data,
      .Descontos = DescontosV2::IncondicionadoPrimeiro}},
    {proActconv2, "Actconv2", loABRASFv2, ve200},
    {proInfiscv11, "Infisc-v11", loInfisc, ve110, svGerar},
    {proFriburgo,
     "Friburgo",
     loABRASFv2,
     ve200,
     svSituacao,
     {},
     {.DataSemHora = true, .Competencia = CompetenciaV2::Data, .SemCompetencia = SemCompetenciaV2::Data},
     true},
};
static_assert(std::size(tabela) == proFriburgo + 1);
static_assert([] {
    for (size_t i = 0; i < std::size(tabela); ++i)
        if (tabela[i].valor != TnfseProvedor(i))
            return false;
    return true;
}());

const ProvedorNFSe* NaTabela(TnfseProvedor provedor)
{
    const auto posicao = size_t(provedor);
    return posicao < std::size(tabela) ? &tabela[posicao] : nullptr;
}

} // namespace

std::span<const ProvedorNFSe> Provedores()
{
    return tabela;
}

std::optional<TnfseProvedor> ProcurarProvedor(QAnyStringView texto)
{
    const auto* achado = std::ranges::find_if(tabela, [&](const ProvedorNFSe& provedor) {
        return QAnyStringView::compare(texto, QLatin1StringView(provedor.texto), Qt::CaseInsensitive) == 0;
    });
    return achado != std::end(tabela) ? std::optional(achado->valor) : std::nullopt;
}

TnfseProvedor StrToProvedor(QAnyStringView texto)
{
    return ProcurarProvedor(texto).value_or(proNenhum);
}

const ProvedorNFSe& Perfil(TnfseProvedor provedor)
{
    const ProvedorNFSe* linha = NaTabela(provedor);
    return linha ? *linha : tabela[proNenhum];
}

TLayOutXML ProvedorToLayoutXML(TnfseProvedor provedor)
{
    const ProvedorNFSe* linha = NaTabela(provedor);
    return linha ? linha->leiaute : loNone;
}

TVersaoNFSe ProvedorToVersaoNFSe(TnfseProvedor provedor)
{
    const ProvedorNFSe* linha = NaTabela(provedor);
    return linha ? linha->versao : ve100;
}

double VersaoNFSeToDbl(TVersaoNFSe versao)
{
    switch (versao) {
    case ve100: return 1.0;
    case ve110: return 1.1;
    case ve200: return 2.0;
    }
    return 0;
}

} // namespace velvora::nfse
