// The codes that identify a document, its operation and its parties.
#pragma once

#include "dfe/codigos/conversao.h"

namespace velvora::dfe {

// The values count from 0 and the codes from 1, so a cast is no substitute for ParaCodigo:
// taHomologacao is 1 but is written as "2". DoCodigo gives taProducao for a code it does not know;
// ProcurarCodigo lets the caller tell that case apart.
enum TdfeTipoAmbiente { taProducao, taHomologacao };
// Needs no body: TabelaDe only asks for its return type, inside decltype, and takes the table from
// there.
CodigosEmOrdem<"1", "2"> Codigos(TdfeTipoAmbiente);

enum TdfeTipoEmissao { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine };
CodigosEmOrdem<"1", "2", "3", "4", "5", "6", "7", "8", "9"> Codigos(TdfeTipoEmissao);

enum TdfeIndicadorPagamento { ipVista, ipPrazo, ipOutras };
CodigosEmOrdem<"0", "1", "2"> Codigos(TdfeIndicadorPagamento);

/// Both NFC-e forms are written as "4", which reads back as tiNFCeA4.
enum TdfeTipoImpressao { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica, tiNFCeA4 };
constexpr auto Codigos(TdfeTipoImpressao)
{
    // The row of tiNFCeA4 must stay above that of tiNFCe, since the first "4" decides what is
    // read. Writing tiNFCe and reading it back therefore changes the value.
    return Pares<TdfeTipoImpressao>({{tiSemGeracao, "0"},
                                     {tiRetrato, "1"},
                                     {tiPaisagem, "2"},
                                     {tiSimplificado, "3"},
                                     {tiNFCeA4, "4"},
                                     {tiNFCe, "4"},
                                     {tiMsgEletronica, "5"}});
}

enum TdfeProcessoEmissao {
    peAplicativoContribuinte,
    peAvulsaFisco,
    peAvulsaContribuinte,
    peContribuinteAplicativoFisco
};
CodigosEmOrdem<"0", "1", "2", "3"> Codigos(TdfeProcessoEmissao);

enum TdfeDestinoOperacao { doInterna, doInterestadual, doExterior };
CodigosEmOrdem<"1", "2", "3"> Codigos(TdfeDestinoOperacao);

enum TdfeConsumidorFinal { cfNao, cfConsumidorFinal };
CodigosEmOrdem<"0", "1"> Codigos(TdfeConsumidorFinal);

// Value and code agree up to pcPresencialForaEstabelecimento, 5; pcOutros is value 6 but code "9".
enum TdfePresencaComprador {
    pcNao,
    pcPresencial,
    pcInternet,
    pcTeleatendimento,
    pcEntregaDomicilio,
    pcPresencialForaEstabelecimento,
    pcOutros
};
CodigosEmOrdem<"0", "1", "2", "3", "4", "5", "9"> Codigos(TdfePresencaComprador);

enum TdfeECFModRef { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
CodigosEmOrdem<"", "2B", "2C", "2D"> Codigos(TdfeECFModRef);

enum TdfeindIEDest { inContribuinte, inIsento, inNaoContribuinte };
CodigosEmOrdem<"1", "2", "9"> Codigos(TdfeindIEDest);

enum TdfeIndicadorTotal { itSomaTotalNFe, itNaoSomaTotalNFe };
constexpr auto Codigos(TdfeIndicadorTotal)
{
    // The values run against the codes: itSomaTotalNFe is 0 and is written as "1". The first row
    // also makes itNaoSomaTotalNFe the answer of DoCodigo for an unknown code.
    return Pares<TdfeIndicadorTotal>({{itNaoSomaTotalNFe, "0"}, {itSomaTotalNFe, "1"}});
}

enum TdfeTipoIntermedio { tiContaPropria, tiContaOrdem, tiEncomenda };
CodigosEmOrdem<"1", "2", "3"> Codigos(TdfeTipoIntermedio);

// These enumerators share the namespace with those of TdfeIndicadorPagamento: ipOutros, written
// "9", is not ipOutras, written "2".
enum TdfeIndicadorProcesso { ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipOutros };
CodigosEmOrdem<"0", "1", "2", "3", "9"> Codigos(TdfeIndicadorProcesso);

// Codes are read without regard to case, so "t" also gives irTruncamento.
enum TdfeindRegra { irArredondamento, irTruncamento };
CodigosEmOrdem<"A", "T"> Codigos(TdfeindRegra);

} // namespace velvora::dfe
