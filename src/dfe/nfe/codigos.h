// The enumerations that only the NF-e has, with their codes. ParaCodigo and DoCodigo convert them.
#pragma once

#include "dfe/codigos/documento.h"
#include "dfe/codigos/pagamento.h"
#include "dfe/codigos/transporte.h"
#include "dfe/codigos/tributos.h"

namespace velvora::nfe {

using namespace dfe;

inline constexpr const char* kNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";
inline constexpr int kModeloNFe = 55;
inline constexpr int kModeloNFCe = 65;

enum TdfeTipoNFe { tnEntrada, tnSaida };
constexpr auto Codigos(TdfeTipoNFe)
{
    return EmOrdem<TdfeTipoNFe>({"0", "1"});
}

enum TdfeFinalidadeNFe { fnNormal, fnComplementar, fnAjuste, fnDevolucao };
constexpr auto Codigos(TdfeFinalidadeNFe)
{
    return EmOrdem<TdfeFinalidadeNFe>({"1", "2", "3", "4"});
}

enum TdfeIndicadorNFe { inTodas, inSemManifestacaoComCiencia, inSemManifestacaoSemCiencia };
constexpr auto Codigos(TdfeIndicadorNFe)
{
    return EmOrdem<TdfeIndicadorNFe>({"0", "1", "2"});
}

enum TdfeTipoOperacao { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
constexpr auto Codigos(TdfeTipoOperacao)
{
    return EmOrdem<TdfeTipoOperacao>({"1", "2", "3", "0"});
}

enum TdfeCondicaoVeiculo { cvAcabado, cvInacabado, cvSemiAcabado };
constexpr auto Codigos(TdfeCondicaoVeiculo)
{
    return EmOrdem<TdfeCondicaoVeiculo>({"1", "2", "3"});
}

enum TdfeTipoArma { taUsoPermitido, taUsoRestrito };
constexpr auto Codigos(TdfeTipoArma)
{
    return EmOrdem<TdfeTipoArma>({"0", "1"});
}

enum TtpIntegra { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
constexpr auto Codigos(TtpIntegra)
{
    return EmOrdem<TtpIntegra>({"", "1", "2"});
}

enum TdfeModeloDF { moNFe, moNFCe };
constexpr auto Codigos(TdfeModeloDF)
{
    return EmOrdem<TdfeModeloDF>({"55", "65"});
}

constexpr const char* ModeloDFToPrefixo(TdfeModeloDF modelo)
{
    return modelo == moNFCe ? "NFCe" : "NFe";
}

enum TdfeVersaoDF { ve200, ve300, ve310, ve400 };

constexpr double VersaoDFToDbl(TdfeVersaoDF versao)
{
    return std::array{2.0, 3.0, 3.1, 4.0}.at(versao);
}

/// The newest layout that is not above the number.
constexpr TdfeVersaoDF DblToVersaoDF(double versao)
{
    return versao >= 4.0 ? ve400 : versao >= 3.1 ? ve310 : versao >= 3.0 ? ve300 : ve200;
}

} // namespace velvora::nfe
