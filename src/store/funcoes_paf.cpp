#include "store/funcoes_paf.h"

#include "base/ini.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"
#include "shell/contexto.h"

#include <QFile>

namespace velvora {
namespace {

using namespace std::chrono_literals;
using ecf::Dado;

constexpr const char* arquivoDeVerificacao = "ArqVerifica.ini";
/// How far the PAF-ECF rules let the printer's clock be from the computer's.
constexpr std::chrono::seconds toleranciaDoRelogio = 15min;

ecf::TVEVaHandShake ControleDeFluxo(const AjustesPAF& paf)
{
    if (paf.gHardFlowECF)
        return ecf::hsRTS_CTS;
    return paf.gSoftFlowECF ? ecf::hsXON_XOFF : ecf::TVEVaHandShake(paf.gHandShakingECF);
}

} // namespace

ecf::TVEVaECF& TFuncoesPAF::Impressora()
{
    if (!ecf_.Ativo()) {
        ConfiguraImpressora();
        ecf_.Ativar();
    }
    return ecf_;
}

void TFuncoesPAF::ConfiguraImpressora()
{
    const AjustesPAF& paf = ctx_.paf;
    ecf_.SetModelo(ecf::TVEVaECFModelo(paf.gModeloECF));
    ecf::TVEVaDevice& porta = ecf_.Device();
    porta.SetPorta(paf.gPortaECF);
    porta.SetBaud(paf.gBaudRateECF);
    porta.SetData(paf.gDataBitsECF);
    porta.SetParity(ecf::TVEVaSerialParity(paf.gParityECF));
    porta.SetStop(ecf::TVEVaSerialStop(paf.gStopBitsECF));
    porta.SetHandShake(ControleDeFluxo(paf));
}

bool TFuncoesPAF::VerificaImpressoraLigada()
{
    const bool ligada = ecf::Tentar([this] {
        ecf_.Desativar();
        Impressora();
    });
    ctx_.paf.sControleECFAtivo = ligada ? ControleEcf::Ativo : ControleEcf::SemResposta;
    return ligada;
}

std::optional<QString> TFuncoesPAF::VerificacoesPAFECF()
{
    if (!QFile::exists(ctx_.instalacao.Caminho(arquivoDeVerificacao)))
        return "Arquivo de configuração não encontrado. Verifique!";
    if (Impressora().NumSerie().trimmed() != ctx_.paf.gSerial.trimmed())
        return "Serial do ECF não confere. Verifique!";
    if (!AcumuladoresConferem())
        return "O GT, CRO, CRZ ou Venda bruta não confere. Verifique!";

    const QDateTime naImpressora = ecf_.DataHora();
    const QDateTime agora = ctx_.relogio.Agora();
    if (naImpressora.date() != agora.date())
        return "A Data ECF não confere. Verifique!";
    if (std::abs(naImpressora.secsTo(agora)) > toleranciaDoRelogio.count())
        return "A hora do ECF não confere. Verifique!";
    if (ctx_.paf.gPosto && !ctx_.db.Exists("select first 1 id from bicos_abastec"))
        return "Não foi detectado a configuração dos bicos. Verifique!";
    return {};
}

/// Only the figures that the file holds are compared: it is whoever sells on the printer that keeps them.
bool TFuncoesPAF::AcumuladoresConferem()
{
    const Ini ini = Ini::Carregar(ctx_.instalacao.Caminho(arquivoDeVerificacao));
    const auto confere = [&](const char* chave, const auto& interpretar, const auto& naImpressora) {
        const std::optional<QString> guardado = ini.Procurar("PAFECF", chave);
        return !guardado || interpretar(*guardado) == naImpressora;
    };
    return confere("GT", ecf::TotalGeral::DeTexto, ecf_.GrandeTotal()) &&
           confere("CRO", LerInteiro, ecf_.LerContador(Dado::NumCRO)) &&
           confere("CRZ", LerInteiro, ecf_.LerContador(Dado::NumCRZ)) &&
           confere("VENDABRUTA", LerCurrency, ecf_.VendaBruta());
}

bool TFuncoesPAF::Comunicando(const auto& passo)
{
    if (ecf::Tentar(passo))
        return true;
    ctx_.prompts.MostrarErro(semComunicacao);
    return false;
}

bool TFuncoesPAF::Abre_RelatorioGerencial(int indice)
{
    return Comunicando([&] { Impressora().AbreRelatorioGerencial(std::max(indice, 0)); });
}

void TFuncoesPAF::ImprimeRelatorioGerencial(const QString& texto)
{
    Comunicando([&] { Impressora().LinhaRelatorioGerencial(texto + "\r\n"); });
}

void TFuncoesPAF::FechaRelatorioGerencial(TipoDeRelatorio tipo)
{
    AjustesPAF& paf = ctx_.paf;
    QDateTime emissao;
    const bool fechado = Comunicando([&] {
        Impressora().FechaRelatorio();
        emissao = ecf_.DataHora();
        paf.gCOO = ecf_.LerContador(Dado::NumCupom);
        paf.gGNF = ecf_.LerContador(Dado::NumGNF);
        paf.gGRG = ecf_.LerContador(Dado::NumGRG);
        paf.gCDC = ecf_.LerContador(Dado::NumCDC);
    });
    if (!fechado)
        return;
    ctx_.db.Insert("CONTROLEDOCECF", {{"SIGLA", tipo == TipoDeRelatorio::Gerencial ? "RG" : "CM"},
                                      {"DATA", emissao.date()},
                                      {"HORA", emissao},
                                      {"COO", paf.gCOO},
                                      {"GNF", paf.gGNF},
                                      {"GRG", paf.gGRG},
                                      {"CDC", paf.gCDC},
                                      {"CAIXA", paf.gCaixa},
                                      {"IDEMPRESA", ctx_.IdEmpresaAtual}});
}

std::vector<TFuncoesPAF::IndiceDeAliquota> TFuncoesPAF::RetornaIndiceAliquota()
{
    if (ctx_.paf.sControleECFAtivo != ControleEcf::Ativo)
        return {{"01", 7}, {"02", 12}, {"03", 17}, {"04", 18}, {"05", 25}, {"06", 7.6}};

    Impressora().CarregaAliquotas();
    std::vector<IndiceDeAliquota> indices;
    for (const ecf::TVEVaECFAliquota& aliquota : ecf_.Aliquotas())
        if (aliquota.Aliquota > 0)
            indices.push_back({ZerosEsquerda(aliquota.Indice, 2), aliquota.Aliquota});
    return indices;
}

} // namespace velvora
