/*
 * Fills the workstation's settings from "ArqVerifica.ini", and the printer's part from
 * `config_pdv` when that file does not exist. The two sources are not merged: with a file present,
 * a printer setting that it lacks takes its default and the database is not asked. LeSoArquivoINI
 * returns whether the database step is still due.
 */
#include "shell/ajustes_paf.h"

#include "base/ini.h"
#include "data/connection.h"
#include "shell/instalacao.h"

#include <QFile>

namespace velvora {

namespace {

constexpr int menosDecimais = 2;
constexpr int maisDecimais = 5;

// Each integer setting of the printer's line has the same name in the file and in `config_pdv`.
constexpr std::pair<const char*, int AjustesPAF::*> numerosDaLinha[] = {
    {"MODELO", &AjustesPAF::gModeloECF},     {"BAUDRATE", &AjustesPAF::gBaudRateECF},
    {"DATABITS", &AjustesPAF::gDataBitsECF}, {"PARITY", &AjustesPAF::gParityECF},
    {"STOPBITS", &AjustesPAF::gStopBitsECF}, {"HANDSHAKING", &AjustesPAF::gHandShakingECF},
};

int LerNumero(const Ini& ini, const QString& secao, const QString& chave, int padrao = 0)
{
    return static_cast<int>(ini.LerInteiro(secao, chave, padrao));
}

void LeImpressora(AjustesPAF& paf, const Ini& ini)
{
    paf.gSerial = ini.Ler("PAFECF", "Serial");
    paf.gPortaECF = ini.Ler("PAFECF", "PORTA");
    // The fallback comes from a fresh AjustesPAF, not from the current values, so reading again
    // restores 9600 for a BAUDRATE that has left the file.
    for (const auto& [chave, membro] : numerosDaLinha)
        paf.*membro = LerNumero(ini, "PAFECF", chave, AjustesPAF().*membro);
    paf.gHardFlowECF = ini.LerBooleano("PAFECF", "HARDFLOW");
    paf.gSoftFlowECF = ini.LerBooleano("PAFECF", "SOFTFLOW");
}

void LeImpressora(AjustesPAF& paf, const Row& linha)
{
    paf.gSerial = linha["NUMSERIE"].Text();
    paf.gPortaECF = linha["PORTA"].Text();
    for (const auto& [coluna, membro] : numerosDaLinha)
        paf.*membro = linha[coluna].Int();
    // These columns hold numbers, and any value but zero turns the flag on.
    paf.gHardFlowECF = linha["HARDFLOW"].Int() != 0;
    paf.gSoftFlowECF = linha["SOFTFLOW"].Int() != 0;
}

} // namespace

void AjustesPAF::LeArquivoINI(const Instalacao& instalacao, Connection& db)
{
    if (LeSoArquivoINI(instalacao))
        LeImpressoraDoBanco(db);
}

bool AjustesPAF::LeSoArquivoINI(const Instalacao& instalacao)
{
    const QString arquivo = instalacao.Caminho("ArqVerifica.ini");
    const bool semArquivo = !QFile::exists(arquivo);
    const Ini ini = Ini::Carregar(arquivo);
    const AjustesPAF padrao;

    // Kept between 2 and 5: a DECIMAIS of 0 gives 2, and one of 8 gives 5.
    gDecimais = std::clamp(LerNumero(ini, "GERAL", "DECIMAIS", padrao.gDecimais), menosDecimais, maisDecimais);
    gCodNacional = ini.Ler("GERAL", "CNIEE", padrao.gCodNacional);
    // Without the file both flags default to true; in a file that merely lacks the key, to false.
    gPosto = ini.LerBooleano("GERAL", "POSTO", semArquivo);
    gRestaurante = ini.LerBooleano("GERAL", "RESTAURANTE", semArquivo);
    sTipoTef = LerNumero(ini, "GERAL", "TIPOTEF");

    gCaixa = ini.Ler("PAFECF", "CAIXA", padrao.gCaixa);
    gPathArqMenu = instalacao.Caminho(ini.Ler("PAFECF", "PATHMENUFISCAL"));
    gIndiceGerencial = LerNumero(ini, "PAFECF", "INDICE_GERENCIAL");
    gIndiceParametro = LerNumero(ini, "PAFECF", "INDICE_PARAMETRO");
    gIndiceAbastec = LerNumero(ini, "PAFECF", "INDICE_ABASTEC");
    gIndiceEncerrante = LerNumero(ini, "PAFECF", "INDICE_ENCERRANTE");

    if (!semArquivo)
        LeImpressora(*this, ini);
    return semArquivo;
}

void AjustesPAF::LeImpressoraDoBanco(Connection& db)
{
    // With no row in `config_pdv`, the printer's settings stay as they were.
    if (const Row linha = db.SelectRow("select * from config_pdv"); linha.Exists())
        LeImpressora(*this, linha);
}

} // namespace velvora
