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

// Codes pair with enumerators by position, here and in the enumerations below. Inserting or moving
// an enumerator without doing the same to its code shifts the codes of those after it.
enum TdfeTipoNFe { tnEntrada, tnSaida };
CodigosEmOrdem<"0", "1"> Codigos(TdfeTipoNFe);

enum TdfeFinalidadeNFe { fnNormal, fnComplementar, fnAjuste, fnDevolucao };
CodigosEmOrdem<"1", "2", "3", "4"> Codigos(TdfeFinalidadeNFe);

enum TdfeIndicadorNFe { inTodas, inSemManifestacaoComCiencia, inSemManifestacaoSemCiencia };
CodigosEmOrdem<"0", "1", "2"> Codigos(TdfeIndicadorNFe);

// toOutros stands last but has the code "0", so the enumerator's number is not its code:
// toVendaConcessionaria is 0 and is written "1".
enum TdfeTipoOperacao { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
CodigosEmOrdem<"1", "2", "3", "0"> Codigos(TdfeTipoOperacao);

enum TdfeCondicaoVeiculo { cvAcabado, cvInacabado, cvSemiAcabado };
CodigosEmOrdem<"1", "2", "3"> Codigos(TdfeCondicaoVeiculo);

enum TdfeTipoArma { taUsoPermitido, taUsoRestrito };
CodigosEmOrdem<"0", "1"> Codigos(TdfeTipoArma);

enum TtpIntegra { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
CodigosEmOrdem<"", "1", "2"> Codigos(TtpIntegra);

enum TdfeModeloDF { moNFe, moNFCe };
CodigosEmOrdem<"55", "65"> Codigos(TdfeModeloDF);

constexpr const char* ModeloDFToPrefixo(TdfeModeloDF modelo)
{
    return modelo == moNFCe ? "NFCe" : "NFe";
}

enum TdfeVersaoDF { ve200, ve300, ve310, ve400 };

constexpr double VersaoDFToDbl(TdfeVersaoDF versao)
{
    // The enumerator is the index, so the array must keep the order of TdfeVersaoDF. A value
    // outside the enumeration makes at() throw std::out_of_range.
    return std::array{2.0, 3.0, 3.1, 4.0}.at(versao);
}

/// The newest layout that is not above the number.
constexpr TdfeVersaoDF DblToVersaoDF(double versao)
{
    // Tested from the highest down, so the first match is the newest: 3.05 gives ve300. Numbers
    // below 3.0 all end in ve200, even 1.0.
    return versao >= 4.0 ? ve400 : versao >= 3.1 ? ve310 : versao >= 3.0 ? ve300 : ve200;
}

} // namespace velvora::nfe
