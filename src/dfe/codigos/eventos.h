// The codes of events and of the services that consult and distribute documents.
#pragma once

#include "dfe/codigos/conversao.h"

namespace velvora::dfe {

// The order here carries no meaning for the codes, since both tables that use these values,
// Codigos and the one in TpEventoToDescStr, name each value beside its text. A new event needs a
// row in both.
enum TdfeTpEvento {
    teCCe,
    teCancelamento,
    teManifDestConfirmacao,
    teManifDestCiencia,
    teManifDestDesconhecimento,
    teManifDestOperNaoRealizada,
    teEncerramento,
    teEPEC,
    teInclusaoCondutor,
    teMultiModal,
    teRegistroPassagem,
    teRegistroPassagemBRId,
    teEPECNFe,
    teRegistroCTe,
    teRegistroPassagemNFeCancelado,
    teRegistroPassagemNFeRFID,
    teCTeCancelado,
    teMDFeCancelado,
    teVistoriaSuframa,
    tePedProrrog1,
    tePedProrrog2,
    teCanPedProrrog1,
    teCanPedProrrog2,
    teEventoFiscoPP1,
    teEventoFiscoPP2,
    teEventoFiscoCPP1,
    teEventoFiscoCPP2,
    teRegistroPassagemNFe,
    teConfInternalizacao,
    teCTeAutorizado,
    teMDFeAutorizado,
    tePrestDesacordo,
    teGTV,
    teMDFeAutorizado2
};
// teCCe has the first row, so DoCodigo turns an unlisted event code into teCCe. Where an unknown
// event must not pass for a correction, ProcurarCodigo gives nothing instead.
constexpr auto Codigos(TdfeTpEvento)
{
    // Events that share a folder word keep separate codes here: teEPEC is "110113" and teEPECNFe
    // "110140", while teMDFeAutorizado is "610610" and teMDFeAutorizado2 "310610". Merging either
    // pair would lose which code was read.
    return Pares<TdfeTpEvento>({{teCCe, "110110"},
                                {teCancelamento, "110111"},
                                {teManifDestConfirmacao, "210200"},
                                {teManifDestCiencia, "210210"},
                                {teManifDestDesconhecimento, "210220"},
                                {teManifDestOperNaoRealizada, "210240"},
                                {teEncerramento, "110112"},
                                {teEPEC, "110113"},
                                {teInclusaoCondutor, "110114"},
                                {teMultiModal, "110160"},
                                {teRegistroPassagem, "310620"},
                                {teRegistroPassagemBRId, "510620"},
                                {teEPECNFe, "110140"},
                                {teRegistroCTe, "610600"},
                                {teRegistroPassagemNFeCancelado, "610501"},
                                {teRegistroPassagemNFeRFID, "610550"},
                                {teCTeCancelado, "610601"},
                                {teMDFeCancelado, "610611"},
                                {teVistoriaSuframa, "990900"},
                                {tePedProrrog1, "111500"},
                                {tePedProrrog2, "111501"},
                                {teCanPedProrrog1, "111502"},
                                {teCanPedProrrog2, "111503"},
                                {teEventoFiscoPP1, "411500"},
                                {teEventoFiscoPP2, "411501"},
                                {teEventoFiscoCPP1, "411502"},
                                {teEventoFiscoCPP2, "411503"},
                                {teRegistroPassagemNFe, "610500"},
                                {teConfInternalizacao, "990910"},
                                {teCTeAutorizado, "000000"},
                                {teMDFeAutorizado, "610610"},
                                {tePrestDesacordo, "610110"},
                                {teGTV, "110170"},
                                {teMDFeAutorizado2, "310610"}});
}

/// The word that names the event's folder.
QString TpEventoToDescStr(TdfeTpEvento evento);

// The codes skip "4", "7" and "8", so value and code drift apart: taEmpresa is 2 and "3", taFisco
// 3 and "5", taOutros 5 and "9". A code added between them needs its enumerator at the same place.
enum TdfeTipoAutor { taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros };
CodigosEmOrdem<"1", "2", "3", "5", "6", "9"> Codigos(TdfeTipoAutor);

// Each code is one more than the value: snCancelado is 2 and is written as "3".
enum TSituacaoDFe { snAutorizado, snDenegado, snCancelado, snEncerrado };
CodigosEmOrdem<"1", "2", "3", "4"> Codigos(TSituacaoDFe);

// Not in the order of the teManifDest events: there teManifDestCiencia follows the confirmation,
// here smdCiencia is last, with "4". Going from an event to a situation takes a mapping by name,
// not a difference of values.
enum TdfeSituacaoManifDest { smdSemManifestacao, smdConfirmada, smdDesconhecida, smdOperacaoNaoRealizada, smdCiencia };
CodigosEmOrdem<"0", "1", "2", "3", "4"> Codigos(TdfeSituacaoManifDest);

enum TdfeIndicadorEmissor { ieTodos, ieRaizCNPJDiferente };
CodigosEmOrdem<"0", "1"> Codigos(TdfeIndicadorEmissor);

// DoCodigo gives icNaoPossuiMaisDocumentos for a flag that is absent from the table, so a caller
// that goes on while there are more documents would stop there.
enum TdfeIndicadorContinuacao { icNaoPossuiMaisDocumentos, icPossuiMaisDocumentos };
CodigosEmOrdem<"0", "1"> Codigos(TdfeIndicadorContinuacao);

// Value 0 is ioConsultaCSC, so a zeroed variable asks for a query, which is written as "1".
enum TdfeIndOperacao { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };
CodigosEmOrdem<"1", "2", "3"> Codigos(TdfeIndOperacao);

} // namespace velvora::dfe
