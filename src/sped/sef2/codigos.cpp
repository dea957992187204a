/*
 * Gives the written codes of the enumerations that do not go out as their position, with one
 * overload of Codigos per type. The argument's value is not used: its type alone picks the table,
 * in which CodigoDe then looks up the value. The overloads share the namespace of the
 * enumerations, so an unqualified call from a template elsewhere finds them by the argument's
 * type. Each table is a static array, which outlives the call that returns it. A new enumerator
 * needs its own row here, and the compiler does not notice when one is left out.
 */
#include "sped/sef2/codigos.h"

namespace velvora::sped::sef2 {

Tabela<TSEFIIVersaoLeiaute> Codigos(TSEFIIVersaoLeiaute)
{
    // Without this row the single value would go out as its position, 0, instead of 2000.
    static constexpr Codificado<TSEFIIVersaoLeiaute> tabela[] = {{vlVersao2000, "2000"}};
    return tabela;
}

Tabela<TSEFIIConteudArquivo> Codigos(TSEFIIConteudArquivo)
{
    // caExtratodocfiscais is at position 3 yet is written 91, so the codes cannot be reckoned from
    // the order of the enumerators.
    static constexpr Codificado<TSEFIIConteudArquivo> tabela[] = {{caLancOpResultFiscal, "20"},
                                                                  {caLancControlesFiscais, "21"},
                                                                  {caResumosInfConsolidadas, ""},
                                                                  {caExtratodocfiscais, "91"}};
    return tabela;
}

Tabela<TSEFIIBeniFiscalICMS> Codigos(TSEFIIBeniFiscalICMS)
{
    // A code may hold letters, as PE001 does, so the column is text.
    static constexpr Codificado<TSEFIIBeniFiscalICMS> tabela[] = {{bfNenhum, ""}, {bfProdepe, "PE001"}};
    return tabela;
}

Tabela<TSEFIIIndicadorDocArregadacao> Codigos(TSEFIIIndicadorDocArregadacao)
{
    // The first four codes equal their positions, but daOutros, at position 4, is written 9.
    static constexpr Codificado<TSEFIIIndicadorDocArregadacao> tabela[] = {{daEstadualDistrital, "0"},
                                                                           {daGuiaNasRecEstadual, "1"},
                                                                           {daDocArrecadacaoMunicipal, "2"},
                                                                           {daDocArrecadacaoFederal, "3"},
                                                                           {daOutros, "9"}};
    return tabela;
}

Tabela<TIndicePagamento> Codigos(TIndicePagamento)
{
    // SefNenhum takes position 0 and shifts the rest by one: SefipAVista is position 1 with code
    // 0, SefAPrazo position 2 with code 1. The value cast to a number would give another payment's
    // code.
    static constexpr Codificado<TIndicePagamento> tabela[] = {
        {SefNenhum, ""}, {SefipAVista, "0"}, {SefAPrazo, "1"}, {SefNaoOnerada, "2"}};
    return tabela;
}

Tabela<TIndicadorExigeEscrImposto> Codigos(TIndicadorExigeEscrImposto)
{
    // impNaoObrigado jumps from position 3 to code 9.
    static constexpr Codificado<TIndicadorExigeEscrImposto> tabela[] = {{impSimRegimeSimplificado, "0"},
                                                                        {impSimRegimeIntermediario, "1"},
                                                                        {impSimRegimeIntegral, "2"},
                                                                        {impNaoObrigado, "9"}};
    return tabela;
}

Tabela<TIndicadorExigeDiversas> Codigos(TIndicadorExigeDiversas)
{
    // Yes is 0 and no is 1, the reverse of a bool: true cast to this type would become exNao.
    static constexpr Codificado<TIndicadorExigeDiversas> tabela[] = {{exSim, "0"}, {exNao, "1"}, {exVazio, ""}};
    return tabela;
}

Tabela<TIndicadorEscrContabil> Codigos(TIndicadorEscrContabil)
{
    // Codes 0 to 5 match the positions and alternate between Arquivo and Papel; esNaoObrigado, at
    // position 6, is written 9.
    static constexpr Codificado<TIndicadorEscrContabil> tabela[] = {
        {esCompletaArquivo, "0"},   {esCompletaPapel, "1"},   {esSimplificadaArquivo, "2"}, {esSimplificadaPapel, "3"},
        {esLivroCaixaArquivo, "4"}, {esLivroCaixaPapel, "5"}, {esNaoObrigado, "9"},         {esVazio, ""}};
    return tabela;
}

Tabela<TSEFIIQualiAssinante> Codigos(TSEFIIQualiAssinante)
{
    static constexpr Codificado<TSEFIIQualiAssinante> tabela[] = {{qaDiretor, "203"},
                                                                  {qaConsAdministracao, "204"},
                                                                  {qaAdministrador, "205"},
                                                                  {qaAdmGrupo, "206"},
                                                                  {qaAdmSociedadeFiliada, "207"},
                                                                  {qaAdmJudicialPessoaFisica, "220"},
                                                                  {qaAdmJudicialPessoaJuridica, "220"},
                                                                  {qaAdmJudicial, "223"},
                                                                  {qaOrduneJudicial, "226"},
                                                                  {qaProcurador, "309"},
                                                                  {qaInventariante, "312"},
                                                                  {qaLiquidante, "313"},
                                                                  {qaInterventor, "315"},
                                                                  {qaEmpresario, "801"},
                                                                  {qaContador, "900"},
                                                                  {qaOutros, "999"}};
    return tabela;
}

Tabela<TSEFIIDocFiscalReferenciado> Codigos(TSEFIIDocFiscalReferenciado)
{
    // The codes are text of two characters: some hold a letter, such as 2D at position 2, and
    // others a leading zero that a number would lose, such as 01.
    static constexpr Codificado<TSEFIIDocFiscalReferenciado> tabela[] = {
        {SrefNF, "01"},   {SrefNFVCCVC, "02"}, {SrefCCF, "2D"},  {SrefCBP, "2E"},  {SrefNFPR, "04"}, {SrefNFEE, "06"},
        {SrefNFTR, "07"}, {SrefCTRC, "08"},    {SrefCTAQ, "09"}, {SrefCTAR, "10"}, {SrefCTFC, "11"}, {SrefBPR, "13"},
        {SrefBPAQ, "14"}, {SrefBPNB, "15"},    {SrefBPF, "16"},  {SrefDT, "17"},   {SrefRMD, "18"},  {SrefOCC, "20"},
        {SrefNFSC, "21"}, {SrefNFST, "22"},    {SrefGNRE, "23"}, {SrefACT, "24"},  {SrefMC, "25"},   {SrefCTMC, "26"},
        {SrefNFTF, "27"}, {SrefNFGC, "28"},    {SrefNFAC, "29"}, {SrefMV, "30"},   {SrefBRP, "31"},  {SrefNFe, "55"},
        {SrefCTe, "57"},  {SrefNFCe, "65"}};
    return tabela;
}

Tabela<TCodigoSituacao> Codigos(TCodigoSituacao)
{
    // The first eight codes have one digit and match their positions; from SefcsEmissaoavulsa,
    // position 8 with code 10, they part. They are kept unpadded, and ComDoisDigitos adds the zero
    // where two digits are wanted.
    static constexpr Codificado<TCodigoSituacao> tabela[] = {{SefcsEmissaonormal, "0"},
                                                             {SefcsEmissaocontingencia, "1"},
                                                             {SefcsEmissaocontingenciaFS, "2"},
                                                             {SefcsEmissaocontingenciaSCAN, "3"},
                                                             {SefcsEmissaocontingenciaDPEC, "4"},
                                                             {SefcsEmissaocontingenciaFSDA, "5"},
                                                             {SefcsEmissaoContingenciaSVCAN, "6"},
                                                             {SefcsEmissaoContingenciaSVCRS, "7"},
                                                             {SefcsEmissaoavulsa, "10"},
                                                             {SefcsComplemento, "20"},
                                                             {SefcsConsolidavalores, "25"},
                                                             {SefcsAutorizadenegada, "80"},
                                                             {SefcsNumerainutilizada, "81"},
                                                             {SefcsOperacancelada, "90"},
                                                             {SefcsNegociodesfeito, "91"},
                                                             {SefcsAjusteinformacoes, "95"},
                                                             {SefcsSemrepercussaofiscal, "99"}};
    return tabela;
}

QString ComDoisDigitos(TCodigoSituacao situacao)
{
    // The situation is passed twice, first to pick the table and then to find its row. Code 0
    // becomes 00 and 7 becomes 07, while 10 or 99 is wide enough already and rightJustified leaves
    // it whole.
    return QString(CodigoDe(Codigos(situacao), situacao)).rightJustified(2, '0');
}

} // namespace velvora::sped::sef2
