// The municipal providers of the NFS-e: the text that names each one in the settings files, the XML layout family
// in which its documents are written and read, and the version of that layout. A rule that only some providers
// follow names them at the point of use:
//
//     if (Entre(Provedor, {proGINFES, proBetha}))
#pragma once

#include "dfe/nfse/codigos.h"

#include <initializer_list>
#include <optional>
#include <span>

namespace velvora::nfse {

// clang-format off
enum TnfseProvedor : quint8 {
    proNenhum, proTiplan, proISSNET, proWebISS, proGINFES, proIssDSF, proProdemge, proAbaco, proBetha, proEquiplano,
    proISSIntel, proProdam, proGovBR, proRecife, proSimplISS, proThema, proRJ, proPublica, profintelISS, proDigifred,
    proBetim, proSaatri, proFISSLEX, proGoiania, proIssCuritiba, proBHISS, proNatal, proISSDigital, proISSe, pro4R,
    proGovDigital, proFiorilli, proCoplan, proProdata, proAgili, proVirtual, proPVH, proFreire, proLink3, proSpeedGov,
    proVitoria, proMitra, ProTecnos, proPronim, proActcon, proEL, proEgoverneISS, proSisPMJP, proSystemPro, proInfisc,
    proSalvador, proDBSeller, proLexsom, proABRASFv1, proABRASFv2, proNFSeBrasil, proTinus, proSJP, proCONAM,
    proEReceita, proGoverna, proNEAInformatica, proNotaInteligente, proSP, proPronimv2, proABase, proVersaTecnologia,
    proCIGA, proSiam, proAgiliv2, proBethav2, proActconv2, proInfiscv11, proFriburgo,
};
// clang-format on

/// The families of RPS and NFS-e layouts; loNone has no writer.
enum TLayOutXML : quint8 {
    loNone,
    loABRASFv1,
    loABRASFv2,
    loEGoverneISS,
    loEL,
    loEquiplano,
    loInfisc,
    loISSDSF,
    loGoverna,
    loSP,
    loCONAM,
    loAgili,
};

enum TVersaoNFSe : quint8 { ve100, ve110, ve200 };
CodigosEmOrdem<"1.00", "1.10", "2.00"> Codigos(TVersaoNFSe);

struct ProvedorNFSe {
    TnfseProvedor valor;
    const char* texto; ///< as the settings files name it
    TLayOutXML leiaute;
    TVersaoNFSe versao;
};

/// All 74, in the order of the enumeration.
std::span<const ProvedorNFSe> Provedores();

/// Whole and without regard to case; "ISSFortaleza" is none (the city loader takes it for Ginfes).
std::optional<TnfseProvedor> ProcurarProvedor(QAnyStringView texto);
/// proNenhum for a text that names no provider.
TnfseProvedor StrToProvedor(QAnyStringView texto);

/// loNone and ve100 for a value outside the table.
TLayOutXML ProvedorToLayoutXML(TnfseProvedor provedor);
TVersaoNFSe ProvedorToVersaoNFSe(TnfseProvedor provedor);

/// 1.0, 1.1 or 2.0.
double VersaoNFSeToDbl(TVersaoNFSe versao);

constexpr bool Entre(TnfseProvedor provedor, std::initializer_list<TnfseProvedor> provedores)
{
    for (const TnfseProvedor um : provedores)
        if (um == provedor)
            return true;
    return false;
}

} // namespace velvora::nfse
