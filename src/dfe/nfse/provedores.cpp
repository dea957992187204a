#include "dfe/nfse/provedores.h"

#include <algorithm>

namespace velvora::nfse {
namespace {

constexpr ProvedorNFSe tabela[] = {
    {proNenhum,
     "Nenhum",
     loNone,
     ve100,
     {.Ausentes = svGerar | svSincrono | svSituacao | svConsultaDeLote | svPorRps | svConsultaDeNFSe | svCancelamento |
                  svLote}},
    {proTiplan, "Tiplan", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proISSNET,
     "ISSNet",
     loABRASFv1,
     ve100,
     {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true, .v1 = {.ContrucaoCivil = true}}},
    {proWebISS, "WebISS", loABRASFv1, ve100, {.Ausentes = svSincrono, .SemVersaoNoPedido = true}},
    {proGINFES, "Ginfes", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proIssDSF, "IssDSF", loISSDSF, ve100, {.Ausentes = svGerar}},
    {proProdemge, "Prodemge", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono}},
    {proAbaco, "Abaco", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proBetha, "Betha", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proEquiplano, "Equiplano", loEquiplano, ve100, {.Ausentes = svGerar | svSincrono}},
    {proISSIntel, "ISSIntel", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono}},
    {proProdam, "Prodam", loNone, ve100},
    {proGovBR, "GovBR", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proRecife, "Recife", loABRASFv1, ve100, {.Ausentes = svSincrono, .SemVersaoNoPedido = true}},
    {proSimplISS,
     "SimplISS",
     loABRASFv1,
     ve100,
     {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true, .v1 = {.ContrucaoCivil = true}}},
    {proThema, "Thema", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proRJ, "RJ", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proPublica, "Publica", loABRASFv1, ve100, {.Ausentes = svSincrono}},
    {profintelISS, "fintelISS", loABRASFv2, ve200, {.Ausentes = svSincrono | svSituacao}},
    {proDigifred, "Digifred", loABRASFv2, ve200, {.v2 = {.Identificadores = IdentificadoresV2::Declaracao}}},
    {proBetim, "Betim", loNone, ve100, {.Ausentes = svGerar | svSincrono}},
    {proSaatri,
     "Saatri",
     loABRASFv2,
     ve200,
     {.Ausentes = svSincrono | svSituacao,
      .v2 = {.DataSemHora = true,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro}}},
    {proFISSLEX, "FISSLEX", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proGoiania,
     "Goiania",
     loABRASFv2,
     ve200,
     {.Ausentes = svSincrono | svSituacao,
      .SemVersaoNoPedido = true,
      .v2 = {.SemCompetencia = SemCompetenciaV2::Nenhuma, .Descontos = DescontosV2::IncondicionadoPrimeiro}}},
    {proIssCuritiba,
     "ISSCuritiba",
     loABRASFv1,
     ve100,
     {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true, .v1 = {.ContrucaoCivil = true}}},
    {proBHISS, "BHISS", loABRASFv1, ve100, {.Ausentes = svSincrono}},
    {proNatal, "Natal", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proISSDigital,
     "ISSDigital",
     loABRASFv2,
     ve200,
     {.Ausentes = svSincrono | svSituacao,
      .v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Texto10,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro,
             .Identificadores = IdentificadoresV2::ISSDigital}}},
    {proISSe,
     "ISSe",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .v2 = {.DataSemHora = true,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {pro4R,
     "4R",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao, .RpsRefeitoNoPedido = true, .v2 = {.Descontos = DescontosV2::IncondicionadoPrimeiro}}},
    {proGovDigital,
     "GovDigital",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Data,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {proFiorilli,
     "Fiorilli",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Data,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {proCoplan,
     "Coplan",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .v2 = {.DataSemHora = true,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro}}},
    {proProdata,
     "Prodata",
     loABRASFv2,
     ve200,
     {.Ausentes = svSincrono | svSituacao,
      .v2 = {.DataSemHora = true,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::SoIncondicionado}}},
    {proAgili, "Agili", loAgili, ve100, {.Ausentes = svSincrono | svSituacao}},
    {proVirtual,
     "Virtual",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Texto10,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::Sempre,
             .Identificadores = IdentificadoresV2::Vazios}}},
    {proPVH,
     "PVH",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Texto10,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {proFreire, "Freire", loNone, ve100, {.Ausentes = svSincrono | svSituacao}},
    {proLink3, "Link3", loABRASFv2, ve200, {.v2 = {.Descontos = DescontosV2::IncondicionadoPrimeiro}}},
    {proSpeedGov, "SpeedGov", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proVitoria,
     "Vitoria",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .v2 = {.DataSemHora = true,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro}}},
    {proMitra,
     "Mitra",
     loABRASFv2,
     ve200,
     {.v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Texto10,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {ProTecnos,
     "Tecnos",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .RpsRefeitoNoPedido = true,
      .v2 = {.Competencia = CompetenciaV2::DataHora,
             .Descontos = DescontosV2::Sempre,
             .Identificadores = IdentificadoresV2::Tecnos}}},
    {proPronim, "Pronim", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proActcon, "Actcon", loABRASFv1, ve100, {.Ausentes = svGerar}},
    {proEL, "EL", loEL, ve100},
    {proEgoverneISS, "EgoverneISS", loEGoverneISS, ve100},
    {proSisPMJP,
     "SisPMJP",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Texto10,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {proSystemPro,
     "SystemPro",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao, .v2 = {.Identificadores = IdentificadoresV2::Declaracao}}},
    {proInfisc, "Infisc", loInfisc, ve100, {.Ausentes = svGerar}},
    {proSalvador, "Salvador", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proDBSeller, "DBSeller", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proLexsom, "Lexsom", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proABRASFv1,
     "ABRASFv1",
     loABRASFv1,
     ve100,
     {.Ausentes = svGerar | svSincrono | svSituacao | svConsultaDeLote | svPorRps | svConsultaDeNFSe | svCancelamento,
      .SemVersaoNoPedido = true,
      .v1 = {.ContrucaoCivil = true}}},
    {proABRASFv2,
     "ABRASFv2",
     loABRASFv2,
     ve200,
     {.Ausentes = svGerar | svSincrono | svSituacao | svConsultaDeLote | svPorRps | svConsultaDeNFSe | svCancelamento,
      .v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Data,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro}}},
    {proNFSeBrasil, "NFSeBrasil", loABRASFv1, ve200, {.Ausentes = svGerar | svSincrono, .RpsRefeitoNoPedido = true}},
    {proTinus, "Tinus", loABRASFv1, ve100, {.Ausentes = svGerar | svSincrono, .SemVersaoNoPedido = true}},
    {proSJP, "SJP", loABRASFv1, ve100, {.SemVersaoNoPedido = true}},
    {proCONAM, "CONAM", loCONAM, ve100},
    {proEReceita,
     "EReceita",
     loABRASFv2,
     ve200,
     {.v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Texto10,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {proGoverna, "Governa", loGoverna, ve100},
    {proNEAInformatica,
     "NEAInformatica",
     loABRASFv2,
     ve200,
     {.v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Texto10,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {proNotaInteligente,
     "NotaInteligente",
     loABRASFv2,
     ve200,
     {.v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Data,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {proSP, "SP", loSP, ve100},
    {proPronimv2,
     "Pronimv2",
     loABRASFv2,
     ve200,
     {.v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Data,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::Sempre,
             .Identificadores = IdentificadoresV2::Nenhum}}},
    {proABase,
     "ABase",
     loABRASFv2,
     ve200,
     {.v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Data,
             .Descontos = DescontosV2::Sempre,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {proVersaTecnologia,
     "VersaTecnologia",
     loABRASFv2,
     ve200,
     {.v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Data,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::Sempre}}},
    {proCIGA, "CIGA", loABRASFv1, ve100},
    {proSiam,
     "Siam",
     loABRASFv2,
     ve200,
     {.Ausentes = svGerar | svSituacao | svPorRps | svConsultaDeNFSe | svCancelamento,
      .v2 = {.DataSemHora = true,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Identificadores = IdentificadoresV2::Siam}}},
    {proAgiliv2, "Agiliv2", loAgili, ve200, {.SemVersaoNoPedido = true}},
    // Its schema, 2.02, has no situation of a batch.
    {proBethav2,
     "Bethav2",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .v2 = {.DataSemHora = true,
             .Competencia = CompetenciaV2::Data,
             .SemCompetencia = SemCompetenciaV2::Data,
             .Descontos = DescontosV2::IncondicionadoPrimeiro,
             .Identificadores = IdentificadoresV2::Declaracao}}},
    {proActconv2, "Actconv2", loABRASFv2, ve200},
    {proInfiscv11, "Infisc-v11", loInfisc, ve110, {.Ausentes = svGerar}},
    {proFriburgo,
     "Friburgo",
     loABRASFv2,
     ve200,
     {.Ausentes = svSituacao,
      .RpsRefeitoNoPedido = true,
      .v2 = {.DataSemHora = true, .Competencia = CompetenciaV2::Data, .SemCompetencia = SemCompetenciaV2::Data}}},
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

const PerfilNFSe& Perfil(TnfseProvedor provedor)
{
    const ProvedorNFSe* linha = NaTabela(provedor);
    return (linha ? *linha : tabela[proNenhum]).perfil;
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
