// The settings of both SPED files. The integers are positions in the lists of the settings pages.
#pragma once

#include <QString>

namespace velvora::fiscal {

/// The EFD ICMS/IPI layout in force in the period generated, rather than one fixed.
inline constexpr int versaoDoPeriodo = -1;

struct AjustesSPED {
    QString sPATH = {};
    QString sBUF_LINHA = "1000";
    QString sBUF_NOTA = "1000"; ///< kept and shown only
    QString sNOTA = "10";       ///< kept and shown only
    bool sExibeEFD = true;
    bool sExibeCont = true;
    int sCOD_FIN = 0; ///< serves both files

    // EFD ICMS/IPI
    int sCOD_VER = versaoDoPeriodo; ///< a position in the list of layouts, or versaoDoPeriodo
    int sPERFIL = 0;
    int sINDICADOR = 1; ///< "1 - Outros", a shop; 0 is an industry, which assesses IPI
    QString sCodRec = {};
    bool sTruncado = false;

    // EFD-Contribuições
    int sCOD_VERPC = 0;
    int sSitEspecial = 0;
    int sIndicadorPC = 0;
    int sIncidencia = 0;
    int sAproCred = 0;
    int sContrApur = 0;
    /// A new installation writes its documents one by one, which any regime has; the consolidated criteria are the
    /// cumulative regime's.
    int sEscrApur = 2;
    /// How block C assesses the notes and coupons (C010): by their consolidations, or by each document.
    int sIndEscri = 0;
    int sTpEscrituracao = 0; ///< kept and shown only, as are the next two
    int sEscrituracao = 0;
    int sNatureza = 0;
};

} // namespace velvora::fiscal
