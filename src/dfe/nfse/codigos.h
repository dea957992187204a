// The coded fields of the NFS-e, with the texts that the layouts write. ParaCodigo gives a value's text (empty for a
// value without one) and DoCodigo reads it back, whole and without regard to case, giving the table's first value
// for a text that is not in it; ProcurarCodigo tells the two apart. A few fields are also described for the
// printed note, by the functions ending in Descricao. Each kind is held in one byte.
#pragma once

#include "dfe/codigos/conversao.h"

#include <optional>

namespace velvora::nfse {

using dfe::CodigosEmOrdem;
using dfe::DoCodigo;
using dfe::ParaCodigo;
using dfe::Pares;
using dfe::ProcurarCodigo;

enum TnfseStatusRPS : quint8 { srNormal, srCancelado };
CodigosEmOrdem<"1", "2"> Codigos(TnfseStatusRPS);

// clang-format off
enum TnfseNaturezaOperacao : quint8 {
    no1, no2, no3, no4, no5, no6, no7, no9, no11, no12, no14,
    no50, no51, no52, no53, no54, no55, no56, no57, no58, no59, no60, no61, no62, no63, no64, no65, no66, no67,
    no68, no69, no70, no71, no72, no78, no79, no101, no111, no121, no201, no301, no501, no511, no541, no551,
    no601, no701,
};
// clang-format on
CodigosEmOrdem<"1", "2", "3", "4", "5", "6", "7", "9", "11", "12", "14", "50", "51", "52", "53", "54", "55", "56", "57",
               "58", "59", "60", "61", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71", "72", "78", "79",
               "101", "111", "121", "201", "301", "501", "511", "541", "551", "601", "701">
    Codigos(TnfseNaturezaOperacao);
QString NaturezaOperacaoDescricao(TnfseNaturezaOperacao valor);

enum TnfseExigibilidadeISS : quint8 {
    exiExigivel,
    exiNaoIncidencia,
    exiIsencao,
    exiExportacao,
    exiImunidade,
    exiSuspensaDecisaoJudicial,
    exiSuspensaProcessoAdministrativo,
    exiISSFixo,
};
CodigosEmOrdem<"1", "2", "3", "4", "5", "6", "7", "8"> Codigos(TnfseExigibilidadeISS);
QString ExigibilidadeISSDescricao(TnfseExigibilidadeISS valor);

enum TnfseRegimeEspecialTributacao : quint8 {
    retNenhum,
    retMicroempresaMunicipal,
    retEstimativa,
    retSociedadeProfissionais,
    retCooperativa,
    retMicroempresarioIndividual,
    retMicroempresarioEmpresaPP,
    retLucroReal,
    retLucroPresumido,
    retSimplesNacional,
};
CodigosEmOrdem<"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"> Codigos(TnfseRegimeEspecialTributacao);
QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao valor);

enum TnfseSimNao : quint8 { snSim, snNao };
CodigosEmOrdem<"1", "2"> Codigos(TnfseSimNao);
QString SimNaoDescricao(TnfseSimNao valor);

/// The Infisc layouts write the same flag as a letter, and read an unknown letter as snNao.
QString SimNaoInfiscToStr(TnfseSimNao valor);
std::optional<TnfseSimNao> ProcurarSimNaoInfisc(QAnyStringView texto);
TnfseSimNao StrToSimNaoInfisc(QAnyStringView texto);

enum TnfseTipoRPS : quint8 { trRPS, trNFConjugada, trCupom };
CodigosEmOrdem<"1", "2", "3"> Codigos(TnfseTipoRPS);

enum TnfseCondicaoPagamento : quint8 { cpAVista, cpNaApresentacao, cpAPrazo, cpCartaoCredito, cpCartaoDebito };
constexpr auto Codigos(TnfseCondicaoPagamento)
{
    return Pares<TnfseCondicaoPagamento>({
        {cpAVista, "A_VISTA"},
        {cpNaApresentacao, "NA_APRESENTACAO"},
        {cpAPrazo, "A_PRAZO"},
        {cpCartaoDebito, "CARTAO_DEBITO"},
        {cpCartaoCredito, "CARTAO_CREDITO"},
    });
}

/// Whether the ISS is withheld.
enum TnfseSituacaoTributaria : quint8 { stRetencao, stNormal, stSubstituicao };
CodigosEmOrdem<"1", "2", "3"> Codigos(TnfseSituacaoTributaria);
QString SituacaoTributariaDescricao(TnfseSituacaoTributaria valor);

/// Written "1" or "2"; an empty text reads as the provider.
enum TnfseResponsavelRetencao : quint8 { ptTomador, rtPrestador };
constexpr auto Codigos(TnfseResponsavelRetencao)
{
    return Pares<TnfseResponsavelRetencao>({{ptTomador, "1"}, {rtPrestador, "2"}, {rtPrestador, ""}});
}

enum TnfseTEmissao : quint8 { teNormalNFSe, teContigenciaNFSe };
CodigosEmOrdem<"N", "C"> Codigos(TnfseTEmissao);

enum TnfseTEmpreitadaGlobal : quint8 { EgConstrucaoCivil, EgOutros };
CodigosEmOrdem<"1", "2"> Codigos(TnfseTEmpreitadaGlobal);

enum TnfseFrete : quint8 { tfPrestador, tfTomador };
CodigosEmOrdem<"0", "1"> Codigos(TnfseFrete);

enum TnfseTTributacaoRPS : quint8 {
    ttTribnoMun,
    ttTribforaMun,
    ttTribnoMunIsento,
    ttTribforaMunIsento,
    ttTribnoMunImune,
    ttTribforaMunImune,
    ttTribnoMunSuspensa,
    ttTribforaMunSuspensa,
    ttExpServicos,
};
CodigosEmOrdem<"T", "F", "A", "B", "M", "N", "X", "V", "P"> Codigos(TnfseTTributacaoRPS);

/// Where the Infisc 1.1 note prints its receipt stub.
enum TnfseCanhoto : quint8 { tcNenhum, tcCabecalho, tcRodape };
CodigosEmOrdem<"0", "1", "2"> Codigos(TnfseCanhoto);

/// The Governa layout leaves the field out for the first value, whose text is empty.
enum TnfseRegRec : quint8 {
    regNenhum,
    regMovimento,
    regCancelado,
    regIsento,
    regImune,
    regNaoIncidencia,
    regEstimativa,
    regSocLiberal,
    regSimplesNacional,
    regMEI,
};
CodigosEmOrdem<"", "00", "02", "03", "04", "07", "08", "09", "11", "12"> Codigos(TnfseRegRec);

enum TnfseFrmRec : quint8 {
    frmNenhum,
    frmNormal,
    frmRetidoNaFonte,
    frmSimplesNacional,
    frmFixoAnual,
    frmSemRecolhimento,
    frmDevidoOutroMunicipio,
    frmFixoMensal,
};
CodigosEmOrdem<"", "00", "01", "03", "04", "05", "06", "07"> Codigos(TnfseFrmRec);

/// The ISSDSF layout's kind of operation and of taxation.
enum TOperacao : quint8 {
    toSemDeducao,
    toComDeducaoMateriais,
    toImuneIsenta,
    toDevolucaoSimplesRemessa,
    toIntermediacao
};
CodigosEmOrdem<"A", "B", "C", "D", "J"> Codigos(TOperacao);

enum TTributacao : quint8 {
    ttIsentaISS,
    ttNaoIncidencianoMunic,
    ttImune,
    ttExigibilidadeSusp,
    ttNaoTributavel,
    ttTributavel,
    ttTributavelFixo,
    ttTributavelSN,
    ttMEI,
};
CodigosEmOrdem<"C", "E", "F", "K", "N", "T", "G", "H", "M"> Codigos(TTributacao);

/// The situation of a batch, as a batch consult answers it.
enum TnfseSituacaoLoteRps : quint8 { slNaoRecebido, slNaoProcessado, slProcessadoComErro, slProcessadoComSucesso };
CodigosEmOrdem<"1", "2", "3", "4"> Codigos(TnfseSituacaoLoteRps);

// Kinds without a text of their own.
enum TnfseDeducaoPor : quint8 { dpNenhum, dpPercentual, dpValor };
enum TnfseTipoDeducao : quint8 { tdNenhum, tdMateriais, tdSubEmpreitada };
/// Whose address is the place of the service.
enum TnfseLogradouroLocalPrestacaoServico : quint8 { llpTomador, llpPrestador };
/// When a writer appends the signature block: the last two look at whether the document is signed already.
enum TnfseTagAssinatura : quint8 { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };
enum TTipoDANFSE : quint8 { tpPadrao, tpIssDSF, tpFiorilli };
/// What the NFS-e component is doing.
enum TStatusVEVaNFSe : quint8 {
    stNFSeIdle,
    stNFSeRecepcao,
    stNFSeConsulta,
    stNFSeConsultaSituacao,
    stNFSeCancelamento,
    stNFSeEmail,
    stNFSeAguardaProcesso,
    stNFSeSubstituicao,
    stNFSeAbrirSessao,
    stNFSeFecharSessao,
    stNFSeEnvioWebService,
};

} // namespace velvora::nfse
