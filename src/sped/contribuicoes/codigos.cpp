/*
 * Maps enumerators to the text codes they take in the file, with one overload of Codigos for each
 * enumeration whose code is not simply its position. The argument is unnamed and unread: its type
 * alone picks the overload, and TextoDoCodigo then hands the table, together with the value, to
 * CodigoDe. The arrays are constexpr with static storage, so they outlive the call and hold no
 * state that changes. Rows follow the declaration order in enumeracoes.h and cover each
 * enumerator. The compiler does not tie the two lists together, so a new enumerator has to be
 * given its row here as well.
 */
#include "sped/contribuicoes/codigos.h"

namespace velvora::sped::contribuicoes {

Tabela<TVEVaCodVer> Codigos(TVEVaCodVer)
{
    using enum TVEVaCodVer;
    // The mapping is not one to one: vlVersao101 and vlVersao200 both give "002", so the
    // enumerator cannot be recovered from the code. Position and number also drift apart:
    // vlVersao100 is at position 0 with "001", vlVersao201 at position 3 with "003".
    static constexpr Codificado<TVEVaCodVer> tabela[] = {
        {vlVersao100, "001"}, {vlVersao101, "002"}, {vlVersao200, "002"}, {vlVersao201, "003"}};
    return tabela;
}

Tabela<TVEVaIndSitEsp> Codigos(TVEVaIndSitEsp)
{
    using enum TVEVaIndSitEsp;
    // The first five codes equal the positions 0 to 4. The table exists for indNenhum, which would
    // otherwise be written as its position, 5.
    static constexpr Codificado<TVEVaIndSitEsp> tabela[] = {{indSitAbertura, "0"},     {indSitCisao, "1"},
                                                            {indSitFusao, "2"},        {indSitIncorporacao, "3"},
                                                            {indSitEncerramento, "4"}, {indNenhum, ""}};
    return tabela;
}

Tabela<TVEVaIndNatPJ> Codigos(TVEVaIndNatPJ)
{
    using enum TVEVaIndNatPJ;
    // indNatPJNenhum takes position 0, which shifts the rest by one: the code is the position less
    // one, in two digits. For example, indNatPJSocCooperativa is at position 2 and gives "01".
    static constexpr Codificado<TVEVaIndNatPJ> tabela[] = {{indNatPJNenhum, ""},
                                                           {indNatPJSocEmpresariaGeral, "00"},
                                                           {indNatPJSocCooperativa, "01"},
                                                           {indNatPJEntExclusivaFolhaSal, "02"},
                                                           {indNatPJSocEmpresariaGeralSCP, "03"},
                                                           {indNatPJSocCooperativaSCP, "04"},
                                                           {indNatPJSocContaParticante, "05"}};
    return tabela;
}

Tabela<TVEVaIndAtiv> Codigos(TVEVaIndAtiv)
{
    using enum TVEVaIndAtiv;
    // Codes 0 to 4 match the positions, but indAtivoOutros jumps from position 5 to "9". An
    // activity added before it would move its position and leave this code as it is.
    static constexpr Codificado<TVEVaIndAtiv> tabela[] = {{indAtivIndustrial, "0"},   {indAtivPrestadorServico, "1"},
                                                          {indAtivComercio, "2"},     {indAtivoFincanceira, "3"},
                                                          {indAtivoImobiliaria, "4"}, {indAtivoOutros, "9"}};
    return tabela;
}

Tabela<TVEVaCodIncTrib> Codigos(TVEVaCodIncTrib)
{
    using enum TVEVaCodIncTrib;
    // The codes start at 1 and the positions at 0, so codEscrOpIncAmbos, at position 2, gives "3".
    static constexpr Codificado<TVEVaCodIncTrib> tabela[] = {
        {codEscrOpIncNaoCumulativo, "1"}, {codEscrOpIncCumulativo, "2"}, {codEscrOpIncAmbos, "3"}};
    return tabela;
}

Tabela<TVEVaIndAproCred> Codigos(TVEVaIndAproCred)
{
    using enum TVEVaIndAproCred;
    // Counted from 1: without the table indMetodoDeRateioProporcional, at position 1, would be
    // written with the code of indMetodoApropriacaoDireta.
    static constexpr Codificado<TVEVaIndAproCred> tabela[] = {{indMetodoApropriacaoDireta, "1"},
                                                              {indMetodoDeRateioProporcional, "2"}};
    return tabela;
}

Tabela<TVEVaCodTipoCont> Codigos(TVEVaCodTipoCont)
{
    using enum TVEVaCodTipoCont;
    // Also counted from 1, so the position would name the wrong kind: position 1 is
    // codIndTipoAliqEspecificas, whose code is "2".
    static constexpr Codificado<TVEVaCodTipoCont> tabela[] = {{codIndTipoConExclAliqBasica, "1"},
                                                              {codIndTipoAliqEspecificas, "2"}};
    return tabela;
}

Tabela<TVEVaIndRegCum> Codigos(TVEVaIndRegCum)
{
    using enum TVEVaIndRegCum;
    // The codes are neither the positions nor consecutive: codRegimeCompetEscritDetalhada follows
    // "2" directly with "9".
    static constexpr Codificado<TVEVaIndRegCum> tabela[] = {
        {codRegimeCaixa, "1"}, {codRegimeCompetEscritConsolidada, "2"}, {codRegimeCompetEscritDetalhada, "9"}};
    return tabela;
}

Tabela<TVEVaIndCodIncidencia> Codigos(TVEVaIndCodIncidencia)
{
    using enum TVEVaIndCodIncidencia;
    // From codIndTabI on, the number equals the position, but it is written in two digits:
    // position 9 gives "09" and position 10 gives "10". Codes are kept as text because a number
    // would lose that leading zero.
    static constexpr Codificado<TVEVaIndCodIncidencia> tabela[] = {
        {codIndiTabNaoTem, ""}, {codIndTabI, "01"},  {codIndTabII, "02"},  {codIndTabIII, "03"},  {codIndTabIV, "04"},
        {codIndTabV, "05"},     {codIndTabVI, "06"}, {codIndTabVII, "07"}, {codIndTabVIII, "08"}, {codIndTabIX, "09"},
        {codIndTabX, "10"},     {codIndTabXI, "11"}, {codIndiTabXII, "12"}};
    return tabela;
}

Tabela<TVEVaNaturezaConta> Codigos(TVEVaNaturezaConta)
{
    using enum TVEVaNaturezaConta;
    // The code is the position plus one in two digits, up to ncgCompensacao with "05". ncgOutras
    // breaks the run: position 5 gives "09", not "06".
    static constexpr Codificado<TVEVaNaturezaConta> tabela[] = {{ncgAtivo, "01"},       {ncgPassivo, "02"},
                                                                {ncgLiquido, "03"},     {ncgResultado, "04"},
                                                                {ncgCompensacao, "05"}, {ncgOutras, "09"}};
    return tabela;
}

Tabela<TVEVaIndCTA> Codigos(TVEVaIndCTA)
{
    using enum TVEVaIndCTA;
    // The one table here whose codes are letters, so no arithmetic on the position could replace
    // it.
    static constexpr Codificado<TVEVaIndCTA> tabela[] = {{indCTASintetica, "S"}, {indCTAnalitica, "A"}};
    return tabela;
}

Tabela<TVEVaCodSit> Codigos(TVEVaCodSit)
{
    using enum TVEVaCodSit;
    // The numbers equal the positions and just the leading zero differs: sdfCancelado, at position
    // 2, gives "02". C100 writes its COD_SIT from this enumeration, and Anulado tests the
    // enumerators, not these texts.
    static constexpr Codificado<TVEVaCodSit> tabela[] = {
        {sdfRegular, "00"},      {sdfExtRegular, "01"},      {sdfCancelado, "02"},
        {sdfExtCancelado, "03"}, {sdfDenegado, "04"},        {sdfInutilizado, "05"},
        {sdfComplementar, "06"}, {sdfExtComplementar, "07"}, {sdfEspecial, "08"}};
    return tabela;
}

Tabela<TVEVaCodSitF> Codigos(TVEVaCodSitF)
{
    using enum TVEVaCodSitF;
    // A shorter list than that of TVEVaCodSit, with gaps: csfCancelado is at position 1 but shares
    // the code "02" with sdfCancelado, and csfOutros goes to "99".
    static constexpr Codificado<TVEVaCodSitF> tabela[] = {{csffRegular, "00"}, {csfCancelado, "02"}, {csfOutros, "99"}};
    return tabela;
}

Tabela<TVEVaIndPgto> Codigos(TVEVaIndPgto)
{
    using enum TVEVaIndPgto;
    // tpSemPagamento is "9" here whatever the period. C100 replaces it with "2" for files that
    // start on or after 1 July 2012, so a change to this row reaches that register for earlier
    // periods only.
    static constexpr Codificado<TVEVaIndPgto> tabela[] = {
        {tpVista, "0"}, {tpPrazo, "1"}, {tpSemPagamento, "9"}, {tpNenhum, ""}};
    return tabela;
}

Tabela<TVEVaOrigemProcesso> Codigos(TVEVaOrigemProcesso)
{
    using enum TVEVaOrigemProcesso;
    // The code "2" is not used: opSecexRFB, at position 1, gives "3". A Processo whose IND_PROC
    // was not set holds opJusticaFederal, the enumerator with value 0, and therefore gives "1" and
    // not the code of opNenhum.
    static constexpr Codificado<TVEVaOrigemProcesso> tabela[] = {
        {opJusticaFederal, "1"}, {opSecexRFB, "3"}, {opOutros, "9"}, {opNenhum, ""}};
    return tabela;
}

Tabela<TVEVaIndEscrituracao> Codigos(TVEVaIndEscrituracao)
{
    using enum TVEVaIndEscrituracao;
    // Counted from 1, so IndEscriIndividualizado, at position 1, gives "2".
    static constexpr Codificado<TVEVaIndEscrituracao> tabela[] = {{IndEscriConsolidado, "1"},
                                                                  {IndEscriIndividualizado, "2"}};
    return tabela;
}

Tabela<TVEVaApuracaoIPI> Codigos(TVEVaApuracaoIPI)
{
    using enum TVEVaApuracaoIPI;
    // The two periods match their positions. iaVazio needs the table, since its position, 2, is
    // not its code.
    static constexpr Codificado<TVEVaApuracaoIPI> tabela[] = {{iaMensal, "0"}, {iaDecendial, "1"}, {iaVazio, ""}};
    return tabela;
}

Tabela<TVEVaNaturezaFrtContratado> Codigos(TVEVaNaturezaFrtContratado)
{
    using enum TVEVaNaturezaFrtContratado;
    // Codes 0 to 5 match the positions. nfcOutras, at position 6, gives "9", which leaves 6 to 8
    // without an enumerator.
    static constexpr Codificado<TVEVaNaturezaFrtContratado> tabela[] = {{nfcVendaOnusEstVendedor, "0"},
                                                                        {nfcVendaOnusAdquirente, "1"},
                                                                        {nfcCompraGeraCred, "2"},
                                                                        {nfcCompraNaoGeraCred, "3"},
                                                                        {nfcTransfAcabadosPJ, "4"},
                                                                        {nfcTransfNaoAcabadosPJ, "5"},
                                                                        {nfcOutras, "9"}};
    return tabela;
}

Tabela<TVEVaInd_Rec> Codigos(TVEVaInd_Rec)
{
    using enum TVEVaInd_Rec;
    // Position plus one in two digits, except crOutros, which goes from position 5 to "99". The
    // enumeration TVEVaIndRec differs in name by one underscore and has no table here.
    static constexpr Codificado<TVEVaInd_Rec> tabela[] = {{crCliente, "01"},         {crAdministradora, "02"},
                                                          {crTituloDeCredito, "03"}, {crDocumentoFiscal, "04"},
                                                          {crItemVendido, "05"},     {crOutros, "99"}};
    return tabela;
}

Tabela<TVEVaIndNatRetFonte> Codigos(TVEVaIndNatRetFonte)
{
    using enum TVEVaIndNatRetFonte;
    // The first five run from "01" to "05", one above their positions. indOutrasRetencoes, at
    // position 5, is the catch-all "99", so a new kind of withholding can be numbered "06" without
    // touching it.
    static constexpr Codificado<TVEVaIndNatRetFonte> tabela[] = {
        {indRetOrgAutarquiasFundFederais, "01"}, {indRetEntAdmPublicaFederal, "02"},
        {indRetPesJuridicasDireitoPri, "03"},    {indRecolhimentoSociedadeCoop, "04"},
        {indRetFabricanteMaqVeiculos, "05"},     {indOutrasRetencoes, "99"}};
    return tabela;
}

Tabela<TVEVaIndNatRec> Codigos(TVEVaIndNatRec)
{
    using enum TVEVaIndNatRec;
    // inrNaoCumulativa and inrCumulativa match their positions; the table is there for inrNenhum,
    // at position 2.
    static constexpr Codificado<TVEVaIndNatRec> tabela[] = {
        {inrNaoCumulativa, "0"}, {inrCumulativa, "1"}, {inrNenhum, ""}};
    return tabela;
}

Tabela<TVEVaIndOrigemDiversas> Codigos(TVEVaIndOrigemDiversas)
{
    using enum TVEVaIndOrigemDiversas;
    // Position plus one in two digits up to "04", then indOutrasDeducoes leaves the run: position
    // 4 gives "99".
    static constexpr Codificado<TVEVaIndOrigemDiversas> tabela[] = {{indCredPreMed, "01"},
                                                                    {indCredAdmRegCumulativoBeb, "02"},
                                                                    {indContribSTZFM, "03"},
                                                                    {indSTNaoOCFatoGeradorPres, "04"},
                                                                    {indOutrasDeducoes, "99"}};
    return tabela;
}

Tabela<TVEVaNatBcCred> Codigos(TVEVaNatBcCred)
{
    using enum TVEVaNatBcCred;
    // bccVazio holds position 0, so from there on position and number agree and the table adds the
    // leading zero: bccAluguelPredios, at position 5, gives "05", and bccEstoqueAberturaBens, at
    // position 18, gives "18". The PIS and COFINS details of bills received write NAT_BC_CRED from
    // this list.
    static constexpr Codificado<TVEVaNatBcCred> tabela[] = {{bccVazio, ""},
                                                            {bccAqBensRevenda, "01"},
                                                            {bccAqBensUtiComoInsumo, "02"},
                                                            {bccAqServUtiComoInsumo, "03"},
                                                            {bccEnergiaEletricaTermica, "04"},
                                                            {bccAluguelPredios, "05"},
                                                            {bccAluguelMaqEquipamentos, "06"},
                                                            {bccArmazenagemMercadoria, "07"},
                                                            {bccConArrendamentoMercantil, "08"},
                                                            {bccMaqCredDepreciacao, "09"},
                                                            {bccMaqCredAquisicao, "10"},
                                                            {bccAmortizacaoDepreciacaoImoveis, "11"},
                                                            {bccDevolucaoSujeita, "12"},
                                                            {bccOutrasOpeComDirCredito, "13"},
                                                            {bccAtTransporteSubcontratacao, "14"},
                                                            {bccAtImobCustoIncorrido, "15"},
                                                            {bccAtImobCustoOrcado, "16"},
                                                            {bccAtPresServ, "17"},
                                                            {bccEstoqueAberturaBens, "18"}};
    return tabela;
}

Tabela<TVEVaIndOrigCred> Codigos(TVEVaIndOrigCred)
{
    using enum TVEVaIndOrigCred;
    // The two origins match their positions. opcVazio, at position 2, is the reason for a table.
    static constexpr Codificado<TVEVaIndOrigCred> tabela[] = {
        {opcMercadoInterno, "0"}, {opcImportacao, "1"}, {opcVazio, ""}};
    return tabela;
}

Tabela<TVEVaCodCred> Codigos(TVEVaCodCred)
{
    using enum TVEVaCodCred;
    // The first digit is the group and the last two the kind of credit, alike in the three groups:
    // importation is "108", "208" and "308", and the others end in "99". The groups are not
    // equally long, so a code cannot be worked out from the position: "107" and "207" have no row,
    // "307" exists in the third group alone and "109" in the first alone. For example,
    // ccRNTMIAliqBasica is at position 9 and gives "201".
    static constexpr Codificado<TVEVaCodCred> tabela[] = {{ccRTMIAliqBasica, "101"},
                                                          {ccRTMIAliqDiferenciada, "102"},
                                                          {ccRTMIAliqUnidProduto, "103"},
                                                          {ccRTMIEstAbertura, "104"},
                                                          {ccRTMIAquiEmbalagem, "105"},
                                                          {ccRTMIPreAgroindustria, "106"},
                                                          {ccRTMIImportacao, "108"},
                                                          {ccRTMIAtivImobiliaria, "109"},
                                                          {ccRTMIOutros, "199"},
                                                          {ccRNTMIAliqBasica, "201"},
                                                          {ccRNTMIAliqDiferenciada, "202"},
                                                          {ccRNTMIAliqUnidProduto, "203"},
                                                          {ccRNTMIEstAbertura, "204"},
                                                          {ccRNTMIAquiEmbalagem, "205"},
                                                          {ccRNTMIPreAgroindustria, "206"},
                                                          {ccRNTMIImportacao, "208"},
                                                          {ccRNTMIOutros, "299"},
                                                          {ccREAliqBasica, "301"},
                                                          {ccREAliqDiferenciada, "302"},
                                                          {ccREAliqUnidProduto, "303"},
                                                          {ccREEstAbertura, "304"},
                                                          {ccREAquiEmbalagem, "305"},
                                                          {ccREPreAgroindustria, "306"},
                                                          {ccREPreAgroindustriaPCR, "307"},
                                                          {ccREImportacao, "308"},
                                                          {ccREOutros, "399"}};
    return tabela;
}

Tabela<TVEVaNatCredDesc> Codigos(TVEVaNatCredDesc)
{
    using enum TVEVaNatCredDesc;
    // Position plus one in two digits: ncdPresAgroindustria, at position 3, gives "04".
    static constexpr Codificado<TVEVaNatCredDesc> tabela[] = {
        {ncdAliqBasica, "01"}, {ncdAliqDiferenciada, "02"}, {ncdAliqUnidProduto, "03"}, {ncdPresAgroindustria, "04"}};
    return tabela;
}

Tabela<TVEVaCodCont> Codigos(TVEVaCodCont)
{
    using enum TVEVaCodCont;
    // The codes come in separate ranges: 01 to 04, 31 and 32, 51 to 54, 70 to 72, and 99. The 51
    // to 54 range repeats the kinds of 01 to 04 with 50 added, as in ccNaoAcumAliqUnidProduto "03"
    // and ccAcumAliqUnidProduto "53". Positions ignore the gaps: ccApuradaPorST is at position 4
    // and gives "31".
    static constexpr Codificado<TVEVaCodCont> tabela[] = {
        {ccNaoAcumAliqBasica, "01"},      {ccNaoAcumAliqDiferenciada, "02"},
        {ccNaoAcumAliqUnidProduto, "03"}, {ccNaoAcumAliqBasicaAtivImobiliaria, "04"},
        {ccApuradaPorST, "31"},           {ccApuradaPorSTManaus, "32"},
        {ccAcumAliqBasica, "51"},         {ccAcumAliqDiferenciada, "52"},
        {ccAcumAliqUnidProduto, "53"},    {ccAcumAliqBasicaAtivImobiliaria, "54"},
        {ccApuradaAtivImobiliaria, "70"}, {ccApuradaSCPNaoCumulativa, "71"},
        {ccApuradaSCPCumulativa, "72"},   {ccPISPasepSalarios, "99"}};
    return tabela;
}

Tabela<TVEVaCodAj> Codigos(TVEVaCodAj)
{
    using enum TVEVaCodAj;
    // An unbroken run from "01" to "06", one above the positions: codAjEstorno, at position 5,
    // gives "06".
    static constexpr Codificado<TVEVaCodAj> tabela[] = {{codAjAcaoJudicial, "01"},     {codAjProAdministrativo, "02"},
                                                        {codAjLegTributaria, "03"},    {codAjEspRTI, "04"},
                                                        {codAjOutrasSituacaoes, "05"}, {codAjEstorno, "06"}};
    return tabela;
}

Tabela<TVEVaIndTipCoop> Codigos(TVEVaIndTipCoop)
{
    using enum TVEVaIndTipCoop;
    // One above the position up to itcMedicos with "06"; itcOutras, at position 6, gives "99" in
    // place of "07".
    static constexpr Codificado<TVEVaIndTipCoop> tabela[] = {
        {itcProdAgropecuaria, "01"}, {itcConsumo, "02"}, {itcCredito, "03"}, {itcEletRural, "04"},
        {itcTransCargas, "05"},      {itcMedicos, "06"}, {itcOutras, "99"}};
    return tabela;
}

} // namespace velvora::sped::contribuicoes
