// This workstation's front-of-store settings and what is known of its fiscal printer. The fiscal-printer facade
// (store/) keeps them up to date; they live here because the commercial rules read them too.
#pragma once

#include <QString>

namespace velvora {

class Connection;
class Instalacao;

enum class ControleEcf { Ativo, SemResposta, Inconsistente };

struct AjustesPAF {
    // Reads "ArqVerifica.ini". Without that file the printer's settings come from the database.
    void LeArquivoINI(const Instalacao& instalacao, Connection& db);
    // The same in two steps, for a database that is still opening: the file, which answers whether the printer's
    // settings are still to be read from the database, and then the database.
    bool LeSoArquivoINI(const Instalacao& instalacao);
    void LeImpressoraDoBanco(Connection& db);

    // The display mask of money, with gDecimais decimals.
    QString gMascaraDec() const { return "###,###,###,##0." + QString(gDecimais, '0'); }

    int gDecimais = 2;
    QString gCaixa = "001"; // this cash desk
    QString gSerial;        // the printer that it is meant to have
    QString gCodNacional = "0";
    QString gPathArqMenu; // where the fiscal menu writes its files
    bool gPosto = false;
    bool gRestaurante = false;
    int sTipoTef = 0;

    // The management reports' indexes in the printer.
    int gIndiceGerencial = 0;
    int gIndiceParametro = 0;
    int gIndiceAbastec = 0;
    int gIndiceEncerrante = 0;

    // The printer's model and serial line, by the codes of its enumerations.
    int gModeloECF = 0;
    QString gPortaECF;
    int gBaudRateECF = 9600;
    int gDataBitsECF = 8;
    int gParityECF = 0;
    int gStopBitsECF = 0;
    int gHandShakingECF = 0;
    bool gHardFlowECF = false;
    bool gSoftFlowECF = false;

    // The printer's counters at its last document.
    int gCOO = 0;
    int gGNF = 0;
    int gGRG = 0;
    int gCDC = 0;

    int gIDOperador = 0;
    ControleEcf sControleECFAtivo = ControleEcf::Ativo;

    // The identity of a cash desk's printer, as RetornaDadosImpressora last loaded it.
    QString pLetraMFAds;
    QString pMarcaECF;
    QString pModeloECF;
    QString pTipoECF;
    QString pSerial;
    QString pVersao;
    QString pDataSP; // yyyymmdd or blanks
    QString pHoraSP; // hhmmss or blanks
};

} // namespace velvora
