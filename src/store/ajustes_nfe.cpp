#include "store/ajustes_nfe.h"

#include "shell/contexto.h"

namespace velvora {

using namespace nfe;

namespace {

QString UFDoServico(const Configuracao& config, TdfeModeloDF modelo)
{
    if (modelo == moNFCe && config["NFE_USAR_AUX_NFCE"].Flag() && !config["NFE_WS_UF_AUX"].IsBlank())
        return config["NFE_WS_UF_AUX"].Text();
    return config["NFE_WS_UF"].IsBlank() ? config.empresa["UF"].Text() : config["NFE_WS_UF"].Text();
}

} // namespace

TdfeTipoAmbiente AmbienteEscolhido(const Value& escolha)
{
    return !escolha.IsNull() && escolha.Int() == 0 ? taProducao : taHomologacao;
}

void AplicaPadroesDaNFe(TConfiguracoesNFe& nfe)
{
    nfe.Geral.FormaEmissao = teContingencia;
    nfe.Geral.ValidarDigest = false;
    nfe.Geral.IncluirQRCodeXMLNFCe = false;
    nfe.WebServices.AguardarConsultaRet = std::chrono::seconds(15);
    nfe.WebServices.AjustaAguardaConsultaRet = true;
    nfe.WebServices.QuebradeLinha = "|";
}

void AjustaNFe(TConfiguracoesNFe& nfe, const Configuracao& config)
{
    TGeralConfNFe& geral = nfe.Geral;
    geral.FormaEmissao = DoCodigo<TdfeTipoEmissao>(config["NFE_FORMA_EMISS"].Text());
    geral.VersaoDF = TdfeVersaoDF(std::clamp<int>(config["NFE_VERSAODF"].Int(), ve200, ve310));
    geral.Salvar = config["NFE_SALVAR_ARQ"].Flag();
    geral.IdCSC = config["NFE_IDTOKEN"].Text();
    geral.CSC = config["NFE_TOKEN"].Text();
    geral.ExibirErroSchema = false;
    geral.IncluirQRCodeXMLNFCe = true;
    geral.FormatoAlerta = "Campo:%DESCRICAO% - %MSG%";

    nfe.Certificados.NumeroSerie = config["NFE_SERIE_CERTF"].Text();
    nfe.Certificados.Senha = config["NFE_SENHA_CERTF"].Text();
    nfe.Arquivos.PathSalvar = config["NFE_PATH_ARQUIVO"].Text();

    TWebServicesConf& servicos = nfe.WebServices;
    servicos.UF = UFDoServico(config, geral.ModeloDF);
    servicos.Ambiente = AmbienteEscolhido(config["NFE_WS_AMBIENTE"]);
    servicos.Visualizar = config["NFE_WS_VISUALIZAR"].Flag();
    servicos.ProxyHost = config["NFE_WS_HOST"].Text();
    servicos.ProxyPort = config["NFE_WS_PORTA"].Text();
    servicos.ProxyUser = config["NFE_WS_USUARIO"].Text();
    servicos.ProxyPass = config["NFE_WS_SENHA"].Text();
}

void AjustaDANFE(OpcoesDoDANFE& danfe, const Contexto& ctx)
{
    const Value logo = ctx.config["NFE_PATH_LOGOMARCA"];
    danfe.Logo = logo.IsBlank() ? QString() : ctx.instalacao.Caminho(logo.Text());
    danfe.MostrarPreview = ctx.config["NFE_DANFE_PREVIEW"].Flag();
    danfe.Usuario = ctx.UsuarioAtual;
}

} // namespace velvora
