/*
 * Turns the enumerators of the EFD ICMS/IPI file into the text of their codes, and finds the
 * layout version for a date. The Codigos functions are overloads chosen by the type of their
 * argument alone; its value is not read, so any value of an enumeration gets the same table. Each
 * table is a static array, so its rows outlive the call that returns them. VersaoEmVigor searches
 * its own dated list and returns an enumerator, whose text comes from the TVEVaCodVer table. An
 * enumerator added to one of these enumerations needs a row here too. Positions below count from
 * 0.
 */
#include "sped/icms_ipi/codigos.h"

namespace velvora::sped::icms_ipi {

// The codes are letters, which no position could give.
Tabela<TVEVaIndPerfil> Codigos(TVEVaIndPerfil)
{
    using enum TVEVaIndPerfil;
    static constexpr Codificado<TVEVaIndPerfil> tabela[] = {{pfPerfilA, "A"}, {pfPerfilB, "B"}, {pfPerfilC, "C"}};
    return tabela;
}

// The code is the position plus one in three digits: vlVersao100 is at 0 and gives "001",
// vlVersao110 is at 10 and gives "011". The digits in the enumerator's name are not the code.
Tabela<TVEVaCodVer> Codigos(TVEVaCodVer)
{
    using enum TVEVaCodVer;
    static constexpr Codificado<TVEVaCodVer> tabela[] = {
        {vlVersao100, "001"}, {vlVersao101, "002"}, {vlVersao102, "003"}, {vlVersao103, "004"},
        {vlVersao104, "005"}, {vlVersao105, "006"}, {vlVersao106, "007"}, {vlVersao107, "008"},
        {vlVersao108, "009"}, {vlVersao109, "010"}, {vlVersao110, "011"}};
    return tabela;
}

// Walks the whole list without stopping, so the last start date that is not after the day wins.
// For 15 August 2012 the starts of 2010, 2011, January 2012 and July 2012 all match in turn, and
// vlVersao104 is left at the end. A null QDate compares below every start and gives vlVersao100.
TVEVaCodVer VersaoEmVigor(QDate dia)
{
    using enum TVEVaCodVer;
    // The rows must stay in ascending order of date, because a later match overwrites an earlier
    // one. A new layout goes at the end, with its enumerator and its row in the table above.
    static const std::pair<QDate, TVEVaCodVer> desde[] = {{{2010, 1, 1}, vlVersao101}, {{2011, 1, 1}, vlVersao102},
                                                          {{2012, 1, 1}, vlVersao103}, {{2012, 7, 1}, vlVersao104},
                                                          {{2013, 1, 1}, vlVersao105}, {{2014, 1, 1}, vlVersao106},
                                                          {{2015, 1, 1}, vlVersao107}, {{2016, 1, 1}, vlVersao108},
                                                          {{2017, 1, 1}, vlVersao109}, {{2018, 1, 1}, vlVersao110}};
    // vlVersao100 has no start date in the list; it is the answer when no row matches.
    TVEVaCodVer versao = vlVersao100;
    for (const auto& [inicio, daVez] : desde) {
        // The start date itself belongs to the new layout: 1 July 2012 already gives vlVersao104,
        // 30 June still vlVersao103.
        if (dia >= inicio)
            versao = daVez;
    }
    return versao;
}

// The numbers equal the positions; the table is there for the leading zero, as in "02" for
// sdCancelado.
Tabela<TVEVaCodSit> Codigos(TVEVaCodSit)
{
    using enum TVEVaCodSit;
    static constexpr Codificado<TVEVaCodSit> tabela[] = {
        {sdRegular, "00"},         {sdExtempRegular, "01"}, {sdCancelado, "02"},
        {sdCanceladoExtemp, "03"}, {sdDoctoDenegado, "04"}, {sdDoctoNumInutilizada, "05"},
        {sdFiscalCompl, "06"},     {sdExtempCompl, "07"},   {sdRegimeEspecNEsp, "08"}};
    return tabela;
}

// opOutros sits at position 4 but has the code "9". opNenhum shares that code, so the two can't be
// told apart in the written file.
Tabela<TVEVaOrigemProcesso> Codigos(TVEVaOrigemProcesso)
{
    using enum TVEVaOrigemProcesso;
    static constexpr Codificado<TVEVaOrigemProcesso> tabela[] = {{opSefaz, "0"},           {opJusticaFederal, "1"},
                                                                 {opJusticaEstadual, "2"}, {opSecexRFB, "3"},
                                                                 {opOutros, "9"},          {opNenhum, "9"}};
    return tabela;
}

// The codes follow the positions up to ttAereo, "5"; ttOutros jumps from position 6 to "9".
Tabela<TVEVaTipoTransporte> Codigos(TVEVaTipoTransporte)
{
    using enum TVEVaTipoTransporte;
    static constexpr Codificado<TVEVaTipoTransporte> tabela[] = {
        {ttRodoviario, "0"}, {ttFerroviario, "1"}, {ttRodoFerroviario, "2"}, {ttAquaviario, "3"},
        {ttDutoviario, "4"}, {ttAereo, "5"},       {ttOutros, "9"}};
    return tabela;
}

// Two digits, equal to the position except for tcOutros, which is at 4 and gives "99".
Tabela<TVEVaTipoTitulo> Codigos(TVEVaTipoTitulo)
{
    using enum TVEVaTipoTitulo;
    static constexpr Codificado<TVEVaTipoTitulo> tabela[] = {
        {tcDuplicata, "00"}, {tcCheque, "01"}, {tcPromissoria, "02"}, {tcRecibo, "03"}, {tcOutros, "99"}};
    return tabela;
}

// "0" and "1" equal the positions, so it is iaNenhum, at position 2, that makes the table
// necessary.
Tabela<TVEVaApuracaoIPI> Codigos(TVEVaApuracaoIPI)
{
    using enum TVEVaApuracaoIPI;
    static constexpr Codificado<TVEVaApuracaoIPI> tabela[] = {{iaMensal, "0"}, {iaDecendial, "1"}, {iaNenhum, ""}};
    return tabela;
}

// Only tovVendaOutros departs from its position: it is at 4 and gives "9".
Tabela<TVEVaIndVeicOper> Codigos(TVEVaIndVeicOper)
{
    using enum TVEVaIndVeicOper;
    static constexpr Codificado<TVEVaIndVeicOper> tabela[] = {{tovVendaPConcess, "0"},
                                                              {tovFaturaDireta, "1"},
                                                              {tovVendaDireta, "2"},
                                                              {tovVendaDConcess, "3"},
                                                              {tovVendaOutros, "9"}};
    return tabela;
}

// gtNenhum takes position 0, so from gtA1 on the position is the code in two digits: gtA3a is at 4
// and gives "04", gtB4b is at 14 and gives "14".
Tabela<TVEVaGrupoTensao> Codigos(TVEVaGrupoTensao)
{
    using enum TVEVaGrupoTensao;
    static constexpr Codificado<TVEVaGrupoTensao> tabela[] = {
        {gtNenhum, ""},    {gtA1, "01"},          {gtA2, "02"},   {gtA3, "03"},   {gtA3a, "04"},
        {gtA4, "05"},      {gtAS, "06"},          {gtB107, "07"}, {gtB108, "08"}, {gtB209, "09"},
        {gtB2Rural, "10"}, {gtB2Irrigacao, "11"}, {gtB3, "12"},   {gtB4a, "13"},  {gtB4b, "14"}};
    return tabela;
}

// There is no "none" value in front here, so the code is the position plus one: ccComercial is at
// 0 and gives "01".
Tabela<TVEVaClasseConsumo> Codigos(TVEVaClasseConsumo)
{
    using enum TVEVaClasseConsumo;
    static constexpr Codificado<TVEVaClasseConsumo> tabela[] = {
        {ccComercial, "01"},  {ccConsumoProprio, "02"}, {ccIluminacaoPublica, "03"},
        {ccIndustrial, "04"}, {ccPoderPublico, "05"},   {ccResidencial, "06"},
        {ccRural, "07"},      {ccServicoPublico, "08"}};
    return tabela;
}

// With tlNenhum in front, the three real connections have codes equal to their positions.
Tabela<TVEVaTpLigacao> Codigos(TVEVaTpLigacao)
{
    using enum TVEVaTpLigacao;
    static constexpr Codificado<TVEVaTpLigacao> tabela[] = {
        {tlNenhum, ""}, {tlMonofasico, "1"}, {tlBifasico, "2"}, {tlTrifasico, "3"}};
    return tabela;
}

// frOutros is at position 3 and gives "9"; frNenhum comes after it, so its position 4 is no code
// of this list.
Tabela<TVEVaTipoFreteRedespacho> Codigos(TVEVaTipoFreteRedespacho)
{
    using enum TVEVaTipoFreteRedespacho;
    static constexpr Codificado<TVEVaTipoFreteRedespacho> tabela[] = {{frSemRedespacho, "0"},
                                                                      {frPorContaEmitente, "1"},
                                                                      {frPorContaDestinatario, "2"},
                                                                      {frOutros, "9"},
                                                                      {frNenhum, ""}};
    return tabela;
}

// tipOutra is at position 3 and gives "9"; the other three match their positions.
Tabela<TVEVaTipoTarifa> Codigos(TVEVaTipoTarifa)
{
    using enum TVEVaTipoTarifa;
    static constexpr Codificado<TVEVaTipoTarifa> tabela[] = {
        {tipExp, "0"}, {tipEnc, "1"}, {tipCI, "2"}, {tipOutra, "9"}};
    return tabela;
}

// The codes match the positions up to recTerceiroCoFaturamento, "5"; recTerceiroOutras is at 6 and
// gives "9".
Tabela<TVEVaIndReceita> Codigos(TVEVaIndReceita)
{
    using enum TVEVaIndReceita;
    static constexpr Codificado<TVEVaIndReceita> tabela[] = {
        {recServicoPrestado, "0"}, {recCobrancaDebitos, "1"},       {recVendaMerc, "2"},     {recServicoPrePago, "3"},
        {recOutrasProprias, "4"},  {recTerceiroCoFaturamento, "5"}, {recTerceiroOutras, "9"}};
    return tabela;
}

// spOutros is at position 5 and gives "9"; the rest match their positions.
Tabela<TVEVaServicoPrestado> Codigos(TVEVaServicoPrestado)
{
    using enum TVEVaServicoPrestado;
    static constexpr Codificado<TVEVaServicoPrestado> tabela[] = {{spTelefonia, "0"},    {spComunicacaoDados, "1"},
                                                                  {spTVAssinatura, "2"}, {spAcessoInternet, "3"},
                                                                  {spMultimidia, "4"},   {spOutros, "9"}};
    return tabela;
}

// The codes start at "1", one above the position, while assNenhum, last at position 6, gives "0".
// Writing positions would shift each subscriber type by one.
Tabela<TVEVaTpAssinante> Codigos(TVEVaTpAssinante)
{
    using enum TVEVaTpAssinante;
    static constexpr Codificado<TVEVaTpAssinante> tabela[] = {
        {assComercialIndustrial, "1"}, {assPodrPublico, "2"}, {assResidencial, "3"}, {assPublico, "4"},
        {assSemiPublico, "5"},         {assOutros, "6"},      {assNenhum, "0"}};
    return tabela;
}

// odOutros is at position 3 and gives "9"; the others match their positions.
Tabela<TVEVaOrigemDocto> Codigos(TVEVaOrigemDocto)
{
    using enum TVEVaOrigemDocto;
    static constexpr Codificado<TVEVaOrigemDocto> tabela[] = {
        {odPorcessoJudicial, "0"}, {odProcessoAdminist, "1"}, {odPerDcomp, "2"}, {odOutros, "9"}};
    return tabela;
}

// The codes are two letters, the same as the end of each enumerator's name.
Tabela<TVEVaMovimentoBens> Codigos(TVEVaMovimentoBens)
{
    using enum TVEVaMovimentoBens;
    static constexpr Codificado<TVEVaMovimentoBens> tabela[] = {{mbcSI, "SI"}, {mbcIM, "IM"}, {mbcIA, "IA"},
                                                                {mbcCI, "CI"}, {mbcMC, "MC"}, {mbcBA, "BA"},
                                                                {mbcAT, "AT"}, {mbcPE, "PE"}, {mbcOT, "OT"}};
    return tabela;
}

// The code is the position plus one in two digits: miFinalPeriodo is at 0 and gives "01".
Tabela<TVEVaMotInv> Codigos(TVEVaMotInv)
{
    using enum TVEVaMotInv;
    static constexpr Codificado<TVEVaMotInv> tabela[] = {{miFinalPeriodo, "01"},
                                                         {miMudancaTributacao, "02"},
                                                         {miBaixaCadastral, "03"},
                                                         {miRegimePagamento, "04"},
                                                         {miDeterminacaoFiscos, "05"}};
    return tabela;
}

// No single offset works, because the list skips "05" and "15" and then jumps to "91". ceCOMAT at
// position 3 gives "04", but ceRExpressas at 4 gives "06" and ceComatBL at 13 gives "16". A new
// value needs its code looked up, not counted.
Tabela<TVEVaConhecEmbarque> Codigos(TVEVaConhecEmbarque)
{
    using enum TVEVaConhecEmbarque;
    static constexpr Codificado<TVEVaConhecEmbarque> tabela[] = {
        {ceAWB, "01"},         {ceMAWB, "02"},       {ceHAWB, "03"},
        {ceCOMAT, "04"},       {ceRExpressas, "06"}, {ceEtiqREspressas, "07"},
        {ceHrExpressas, "08"}, {ceAV7, "09"},        {ceBL, "10"},
        {ceMBL, "11"},         {ceHBL, "12"},        {ceCTR, "13"},
        {ceDSIC, "14"},        {ceComatBL, "16"},    {ceRWB, "17"},
        {ceHRWB, "18"},        {ceTifDta, "19"},     {ceCP2, "20"},
        {ceNaoIATA, "91"},     {ceMNaoIATA, "92"},   {ceHNaoIATA, "93"},
        {ceCOutros, "99"}};
    return tabela;
}

// The numbers equal the positions; the table adds the leading zero, as in "02" for cdaNFe.
Tabela<TVEVaDispositivo> Codigos(TVEVaDispositivo)
{
    using enum TVEVaDispositivo;
    static constexpr Codificado<TVEVaDispositivo> tabela[] = {{cdaFormSeguranca, "00"}, {cdaFSDA, "01"},
                                                              {cdaNFe, "02"},           {cdaFormContinuo, "03"},
                                                              {cdaBlocos, "04"},        {cdaJogosSoltos, "05"}};
    return tabela;
}

} // namespace velvora::sped::icms_ipi
