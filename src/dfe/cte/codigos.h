// The enumerations that only the CT-e has, with their codes. ParaCodigo and DoCodigo convert them; the codes that
// the CT-e shares with the other documents (modal, vehicle and body kinds, units, ICMS situations) are in dfe/codigos.
#pragma once

#include "dfe/codigos/documento.h"
#include "dfe/codigos/transporte.h"
#include "dfe/codigos/tributos.h"
#include "dfe/familia.h"

namespace velvora::cte {

using namespace dfe;

inline constexpr const char* kNameSpaceCTe = "http://www.portalfiscal.inf.br/cte";
/// Each transport mode's element and the schema that describes it.
inline constexpr std::pair<const char*, const char*> kSchemasDosModais[] = {
    {"rodo", "cteModalRodoviario"},  {"rodoOS", "cteModalRodoviarioOS"}, {"aereo", "cteModalAereo"},
    {"aquav", "cteModalAquaviario"}, {"ferrov", "cteModalFerroviario"},  {"duto", "cteModalDutoviario"},
    {"multimodal", "cteMultiModal"},
};
/// The transport mode's element by the code of `ide/modal`.
inline constexpr std::pair<const char*, const char*> kModaisDoCTe[] = {
    {"01", "rodo"}, {"02", "aereo"}, {"03", "aquav"}, {"04", "ferrov"}, {"05", "duto"}, {"06", "multimodal"},
};
/// Only a road CT-e OS has a group of its mode.
inline constexpr std::pair<const char*, const char*> kModaisDoCTeOS[] = {
    {"01", "rodoOS"}, {"02", nullptr}, {"03", nullptr}, {"04", nullptr}};
/// The detail's element by the event's type.
inline constexpr std::pair<const char*, const char*> kDetalhesDosEventos[] = {
    {"110110", "evCCeCTe"},        {"110111", "evCancCTe"},        {"110113", "evEPECCTe"},
    {"110160", "evRegMultimodal"}, {"610110", "evPrestDesacordo"}, {"110170", "evGTV"},
};
inline constexpr ParteComSchema kDetalheDoEvento{"detEvento", "versaoEvento", {},
                                                 "infEvento", "tpEvento",     kDetalhesDosEventos};
inline constexpr ParteComSchema kPartesDoCTe[] = {
    {"infModal", "versaoModal", kSchemasDosModais, "infCte", "ide/modal", kModaisDoCTe}, kDetalheDoEvento};
inline constexpr ParteComSchema kPartesDoCTeOS[] = {
    {"infModal", "versaoModal", kSchemasDosModais, "infCte", "ide/modal", kModaisDoCTeOS}, kDetalheDoEvento};
inline constexpr double kVersoesDoCTe[] = {2.00, 3.00, 4.00};
/// The CT-e OS came with layout 3.00.
inline constexpr double kVersoesDoCTeOS[] = {3.00, 4.00};
inline constexpr Familia kFamiliaCTe{"CTe", kNameSpaceCTe, "CT-e", "o", "infCte", kVersoesDoCTe, kPartesDoCTe};
/// The CT-e OS's document element, in the texts that are looked through for one.
inline constexpr Familia kFamiliaCTeOS{"CTeOS",  kNameSpaceCTe,   "CT-e OS",     "o",
                                       "infCte", kVersoesDoCTeOS, kPartesDoCTeOS};
inline constexpr int kModeloCTe = 57;
inline constexpr int kModeloCTeOS = 67;

/// Before layout 3.00.
enum TcteFormaPagamento { fpPago, fpAPagar, fpOutros };
CodigosEmOrdem<"0", "1", "2"> Codigos(TcteFormaPagamento);

enum TcteTipoCTe { tcNormal, tcComplemento, tcAnulacao, tcSubstituto };
CodigosEmOrdem<"0", "1", "2", "3"> Codigos(TcteTipoCTe);

/// There is no code 5.
enum TcteTipoServico {
    tsNormal,
    tsSubcontratacao,
    tsRedespacho,
    tsIntermediario,
    tsMultimodal,
    tsTranspPessoas,
    tsTranspValores,
    tsExcessoBagagem
};
CodigosEmOrdem<"0", "1", "2", "3", "4", "6", "7", "8"> Codigos(TcteTipoServico);

enum TcteRetira { rtSim, rtNao };
CodigosEmOrdem<"0", "1"> Codigos(TcteRetira);

enum TcteTomador { tmRemetente, tmExpedidor, tmRecebedor, tmDestinatario, tmOutros };
CodigosEmOrdem<"0", "1", "2", "3", "4"> Codigos(TcteTomador);

enum TcteLotacao { ltNao, ltSim };
CodigosEmOrdem<"0", "1"> Codigos(TcteLotacao);

enum TcteDirecao { drNorte, drLeste, drSul, drOeste };
CodigosEmOrdem<"N", "L", "S", "O"> Codigos(TcteDirecao);

enum TcteTipoTrafego { ttProprio, ttMutuo, ttRodoferroviario, ttRodoviario };
CodigosEmOrdem<"0", "1", "2", "3"> Codigos(TcteTipoTrafego);

enum TcteTipoDataPeriodo { tdSemData, tdNaData, tdAteData, tdApartirData, tdNoPeriodo, tdNaoInformado };
CodigosEmOrdem<"0", "1", "2", "3", "4", "N"> Codigos(TcteTipoDataPeriodo);

enum TcteTipoHorarioIntervalo {
    thSemHorario,
    thNoHorario,
    thAteHorario,
    thApartirHorario,
    thNoIntervalo,
    thNaoInformado
};
CodigosEmOrdem<"0", "1", "2", "3", "4", "N"> Codigos(TcteTipoHorarioIntervalo);

/// Of infOutros: a declaration, a pipeline's own, a CF-e SAT, an NFC-e, any other.
enum TcteTipoDocumento { tdDeclaracao, tdDutoviario, tdOutros, tdCFeSAT, tdNFCe };
CodigosEmOrdem<"00", "10", "99", "59", "65"> Codigos(TcteTipoDocumento);

/// Of a previous transport document on paper.
enum TcteTipoDocumentoAnterior {
    daCTRC,
    daCTAC,
    daACT,
    daNF7,
    daNF27,
    daCAN,
    daCTMC,
    daATRE,
    daDTA,
    daCAI,
    daCCPI,
    daCA,
    daTIF,
    daOutros,
    daBL ///< a bill of lading
};
CodigosEmOrdem<"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "99", "13">
    Codigos(TcteTipoDocumentoAnterior);

enum TcteTipoPropriedade { tpProprio, tpTerceiro };
CodigosEmOrdem<"P", "T"> Codigos(TcteTipoPropriedade);

enum TcteTrafegoMutuo { tmOrigem, tmDestino };
CodigosEmOrdem<"1", "2"> Codigos(TcteTrafegoMutuo);

/// The unit of a quantity of dangerous goods by air: kilograms, gross kilograms, litres, transport index, units.
enum TcteUnidadePerigoso { upKG, upKGBruto, upLitros, upIndiceDeTransporte, upUnidades };
CodigosEmOrdem<"1", "2", "3", "4", "5"> Codigos(TcteUnidadePerigoso);

enum TdfeindNegociavel { inNaoNegociavel, inNegociavel };
CodigosEmOrdem<"0", "1"> Codigos(TdfeindNegociavel);

enum TcteTipoVeiculo { tvTracao, tvReboque };
CodigosEmOrdem<"0", "1"> Codigos(TcteTipoVeiculo);

enum TModeloCTe { moCTe, moCTeOS };
CodigosEmOrdem<"57", "67"> Codigos(TModeloCTe);

/// Yes comes first, as the layout lists it.
enum TIndicador { tiSim, tiNao };
CodigosEmOrdem<"1", "0"> Codigos(TIndicador);

/// Cash kinds, in events.
enum TEspecie { teNumerario, teCheque, teMoeda, teOutros };
CodigosEmOrdem<"1", "2", "3", "4"> Codigos(TEspecie);

/// Who bears the insurance.
enum TcteRspSeg { rsRemetente, rsExpedidor, rsRecebedor, rsDestinatario, rsEmitenteCTe, rsTomadorServico };
CodigosEmOrdem<"0", "1", "2", "3", "4", "5"> Codigos(TcteRspSeg);

enum TVersaoCTe { ve200, ve300 };

/// ve200 for any number other than 2 and 3, which is then not a layout.
constexpr TVersaoCTe DblToVersaoCTe(double versao, bool* ok = nullptr)
{
    if (ok)
        *ok = versao == 2.0 || versao == 3.0;
    return versao == 3.0 ? ve300 : ve200;
}

constexpr double VersaoCTeToDbl(TVersaoCTe versao)
{
    return versao == ve300 ? 3.0 : versao == ve200 ? 2.0 : 0.0;
}

/// The versaoModal of infModal, the same for every modal; empty outside the lists.
constexpr const char* VersaoModalToStr(TVersaoCTe versao, TcteModal modal)
{
    if (modal < mdRodoviario || modal > mdMultimodal)
        return "";
    return versao == ve300 ? "3.00" : versao == ve200 ? "2.00" : "";
}

/// The family's name in the service table and the component: "CTeOS" or "CTe".
constexpr const char* ModeloCTeToPrefixo(TModeloCTe modelo)
{
    return modelo == moCTeOS ? "CTeOS" : "CTe";
}

} // namespace velvora::cte
