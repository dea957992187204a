#include "store/ajustes_sat.h"

#include "base/numeros.h"
#include "data/client_dataset.h"
#include "shell/contexto.h"
#include "store/ajustes_nfe.h"

namespace velvora {

using namespace sat;

namespace {

struct ColunaDaRede {
    const char* coluna;
    QString TRede::*membro;
};

constexpr ColunaDaRede textosDaRede[] = {
    {"SAT_WIFI_SSID", &TRede::SSID},   {"SAT_WIFI_SENHA", &TRede::codigo},    {"IPFIX_IP", &TRede::lanIP},
    {"IPFIX_MASK", &TRede::lanMask},   {"IPFIX_GATEWAY", &TRede::lanGW},      {"IPFIX_DNS1", &TRede::lanDNS1},
    {"IPFIX_DNS2", &TRede::lanDNS2},   {"SAT_PPPOE_USER", &TRede::usuario},   {"SAT_PPPOE_LOGIN", &TRede::senha},
    {"SAT_REDE_IP", &TRede::proxy_ip}, {"SAT_REDE_USER", &TRede::proxy_user}, {"SAT_REDE_LOGIN", &TRede::proxy_senha},
};

/// The column as a value of the enumeration whose last is `ultimo`; the first, when it is none of them.
template <class Enum>
Enum Ordinal(const Value& coluna, Enum ultimo)
{
    return Enum(coluna.Int() >= 0 && coluna.Int() <= ultimo ? coluna.Int() : 0);
}

void AjustaDadosDoCFe(TVEVaSATConfig& cfe, const Configuracao& config, Contexto& ctx)
{
    cfe = {};
    cfe.infCFe_versaoDadosEnt = LerDouble(config["SAT_VERSAO"].Text()).value_or(cfe.infCFe_versaoDadosEnt);
    cfe.ide_numeroCaixa = ctx.paf.gCaixa.toInt();
    cfe.ide_tpAmb = AmbienteEscolhido(config["AMBIENTE_SAT"]);
    cfe.ide_CNPJ = ctx.db.Scalar("select cnpj from dados_tecnicos order by id").Text();
    cfe.emit_CNPJ = config.empresa["CNPJ_CPF"].Text();
    cfe.emit_IE = config.empresa["INSCRICAO_RG"].Text();
    cfe.emit_IM = config.empresa["INSC_MUNIC"].Text();
    cfe.emit_cRegTrib = config.empresa["CRT"].Int() == 0 ? RTSimplesNacional : RTRegimeNormal;
    cfe.emit_cRegTribISSQN = Ordinal(config.empresa["CRT_ISSQN"], RTISSNenhum);
    cfe.emit_indRatISSQN = config.empresa["RATEIO_ISSQN"].Flag() ? irSim : irNao;
    cfe.PaginaDeCodigo = config["SAT_PAG_CODIGO"].Int();
    cfe.SetEhUTF8(config["SAT_UTF8"].Flag());
}

void AjustaArquivos(TVEVaSATConfigArquivos& arquivos, const Configuracao& config, const Instalacao& instalacao)
{
    arquivos.PastaCFeVenda = instalacao.Caminho("SAT/CFeVenda");
    arquivos.PastaCFeCancelamento = instalacao.Caminho("SAT/CFeCanc");
    arquivos.PastaEnvio = instalacao.Caminho("SAT/Envio");
    arquivos.SalvarCFe = config["SALVAR_CFES"].Flag();
    arquivos.SalvarCFeCanc = config["SALVAR_CEF_CANC"].Flag();
    arquivos.SalvarEnvio = config["SALVAR_ENVIO_SAT"].Flag();
    arquivos.SepararPorCNPJ = config["SAT_SEPARAR_CNPJ"].Flag();
    arquivos.SepararPorMes = config["SAT_SEPARAR_MES"].Flag();
}

quint8 Byte(const Value& coluna)
{
    return quint8(std::clamp(coluna.Int(), 0, 255));
}

} // namespace

void AjustaSAT(TVEVaSAT& sat, const Configuracao& config, Contexto& ctx)
{
    sat.SetModelo(satDinamico_stdcall);
    sat.SetNomeDLL(config["NOME_DLL_SAT"].Text());
    sat.ArqLOG = config["PATH_ARQ_LOG_SAT"].Text();
    sat.CFe.IdentarXML = sat.CFeCanc.IdentarXML = config["SAT_FORMAT_XML"].Flag();
    sat.OnGetcodigoDeAtivacao = [sCodAtivacao = config["COD_ATV_SAT"].Text()] { return sCodAtivacao; };
    sat.OnGetsignAC = [sSwHAssinatura = config.sSwHAssinatura] { return sSwHAssinatura; };
    AjustaDadosDoCFe(sat.Config, config, ctx);
    AjustaArquivos(sat.ConfigArquivos, config, ctx.instalacao);
}

void AjustaExtratoEmPagina(TVEVaSATExtratoFortesClass& extrato, const Configuracao& config)
{
    const auto margem = [&](const char* coluna, int padrao) {
        return config[coluna].IsNull() ? padrao : config[coluna].Int();
    };
    const TVEVaSATExtratoMargem padrao;
    const int largura = config["SAT_IMP_LARGURA"].Int();
    extrato.LarguraBobina = largura > 0 ? largura : TVEVaSATExtratoFortesClass::kBobinaDe80mm;
    extrato.Margens = {margem("SAT_IMP_TOPO", padrao.Topo), margem("SAT_IMP_ESQUERDA", padrao.Esquerda),
                       margem("SAT_IMP_FUNDO", padrao.Fundo), margem("SAT_IMP_DIREITA", padrao.Direita)};
    extrato.MostrarPreview = config["SAT_IMP_PREVIEW"].Flag();
    extrato.PrinterName = config["SAT_IMP_NOME"].Text();
}

void AjustaPosPrinter(escpos::TVEVaPosPrinter& impressora, const Configuracao& config)
{
    constexpr int colunasDaBobinaComum = 48;
    const int colunas = config["SAT_POS_COLUNAS"].Int();
    impressora.Desativar();
    impressora.SetModelo(Ordinal(config["SAT_POS_MODELO"], escpos::ppEscDiebold));
    impressora.Device.SetPorta(config["SAT_POS_PORTA"].Text());
    impressora.PaginaDeCodigo = Ordinal(config["SAT_POS_PAGCODIGO"], escpos::pc1252);
    impressora.ColunasFonteNormal = colunas > 0 ? colunas : colunasDaBobinaComum;
    // The columns' names mislead: the window calls the first "Espaços Linhas" and the second "Linhas Pular".
    impressora.EspacoEntreLinhas = Byte(config["SAT_POS_LINHAS"]);
    impressora.LinhasEntreCupons = Byte(config["SAT_POS_ESPACO"]);
}

TRede RedeDaConfiguracao(const Configuracao& config)
{
    TRede rede;
    rede.tipoInter = Ordinal(config["SAT_TIPO_REDE"], infWIFI);
    rede.seg = Ordinal(config["SAT_WIFI_SEG"], segWPA_ENTERPRISE);
    rede.tipoLan = Ordinal(config["SAT_PROTOCOLO_REDE"], lanIPFIX);
    rede.proxy = config["SAT_REDE_PROXY"].Int();
    rede.proxy_porta = config["SAT_REDE_PORTA"].Int();
    for (const auto& [coluna, membro] : textosDaRede)
        rede.*membro = config[coluna].Text();
    return rede;
}

void CopiaRedeParaConfiguracao(const TRede& rede, ClientDataSet& config)
{
    config.Edit();
    config.Set({{"SAT_TIPO_REDE", rede.tipoInter},
                {"SAT_WIFI_SEG", rede.seg},
                {"SAT_PROTOCOLO_REDE", rede.tipoLan},
                {"SAT_REDE_PROXY", rede.proxy},
                {"SAT_REDE_PORTA", rede.proxy_porta}});
    for (const auto& [coluna, membro] : textosDaRede)
        config.Set(coluna, rede.*membro);
}

} // namespace velvora
