// The codes that identify a document, its operation and its parties.
#pragma once

#include "dfe/codigos/conversao.h"

namespace velvora::dfe {

enum TdfeTipoAmbiente { taProducao, taHomologacao };
constexpr auto Codigos(TdfeTipoAmbiente)
{
    return EmOrdem<TdfeTipoAmbiente>({"1", "2"});
}

enum TdfeTipoEmissao { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine };
constexpr auto Codigos(TdfeTipoEmissao)
{
    return EmOrdem<TdfeTipoEmissao>({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
}

enum TdfeIndicadorPagamento { ipVista, ipPrazo, ipOutras };
constexpr auto Codigos(TdfeIndicadorPagamento)
{
    return EmOrdem<TdfeIndicadorPagamento>({"0", "1", "2"});
}

/// Both NFC-e forms are written as "4", which reads back as tiNFCeA4.
enum TdfeTipoImpressao { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica, tiNFCeA4 };
constexpr auto Codigos(TdfeTipoImpressao)
{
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
constexpr auto Codigos(TdfeProcessoEmissao)
{
    return EmOrdem<TdfeProcessoEmissao>({"0", "1", "2", "3"});
}

enum TdfeDestinoOperacao { doInterna, doInterestadual, doExterior };
constexpr auto Codigos(TdfeDestinoOperacao)
{
    return EmOrdem<TdfeDestinoOperacao>({"1", "2", "3"});
}

enum TdfeConsumidorFinal { cfNao, cfConsumidorFinal };
constexpr auto Codigos(TdfeConsumidorFinal)
{
    return EmOrdem<TdfeConsumidorFinal>({"0", "1"});
}

enum TdfePresencaComprador {
    pcNao,
    pcPresencial,
    pcInternet,
    pcTeleatendimento,
    pcEntregaDomicilio,
    pcPresencialForaEstabelecimento,
    pcOutros
};
constexpr auto Codigos(TdfePresencaComprador)
{
    return EmOrdem<TdfePresencaComprador>({"0", "1", "2", "3", "4", "5", "9"});
}

enum TdfeECFModRef { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
constexpr auto Codigos(TdfeECFModRef)
{
    return EmOrdem<TdfeECFModRef>({"", "2B", "2C", "2D"});
}

enum TdfeindIEDest { inContribuinte, inIsento, inNaoContribuinte };
constexpr auto Codigos(TdfeindIEDest)
{
    return EmOrdem<TdfeindIEDest>({"1", "2", "9"});
}

enum TdfeIndicadorTotal { itSomaTotalNFe, itNaoSomaTotalNFe };
constexpr auto Codigos(TdfeIndicadorTotal)
{
    return Pares<TdfeIndicadorTotal>({{itNaoSomaTotalNFe, "0"}, {itSomaTotalNFe, "1"}});
}

enum TdfeTipoIntermedio { tiContaPropria, tiContaOrdem, tiEncomenda };
constexpr auto Codigos(TdfeTipoIntermedio)
{
    return EmOrdem<TdfeTipoIntermedio>({"1", "2", "3"});
}

enum TdfeIndicadorProcesso { ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipOutros };
constexpr auto Codigos(TdfeIndicadorProcesso)
{
    return EmOrdem<TdfeIndicadorProcesso>({"0", "1", "2", "3", "9"});
}

enum TdfeindRegra { irArredondamento, irTruncamento };
constexpr auto Codigos(TdfeindRegra)
{
    return EmOrdem<TdfeindRegra>({"A", "T"});
}

} // namespace velvora::dfe
