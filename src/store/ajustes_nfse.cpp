#include "store/ajustes_nfse.h"

#include "base/ini_de_ajustes.h"
#include "base/texto.h"
#include "dfe/nfse/componente.h"
#include "shell/contexto.h"

#include <QFile>

namespace velvora {
namespace {

void Descrever(const auto& ini, auto& ajustes)
{
    ini("Emitente", "CNPJ", ajustes.Emitente.CNPJ);
    ini("Emitente", "IM", ajustes.Emitente.IM);
    ini("Emitente", "RazaoSocial", ajustes.Emitente.RazaoSocial);
    ini("Emitente", "Fantasia", ajustes.Emitente.Fantasia);
    ini("Emitente", "Fone", ajustes.Emitente.Fone);
    ini("Emitente", "CEP", ajustes.Emitente.CEP);
    ini("Emitente", "Logradouro", ajustes.Emitente.Logradouro);
    ini("Emitente", "Numero", ajustes.Emitente.Numero);
    ini("Emitente", "Complemento", ajustes.Emitente.Complemento);
    ini("Emitente", "Bairro", ajustes.Emitente.Bairro);
    ini("Emitente", "CodCidade", ajustes.Emitente.CodCidade);
    ini("Emitente", "Cidade", ajustes.Emitente.Cidade);
    ini("Emitente", "UF", ajustes.Emitente.UF);
    ini("Emitente", "RegimeEspecialTributacao", ajustes.Emitente.RegimeEspecial);

    ini("Certificado", "Caminho", ajustes.Certificado.Caminho);
    ini("Certificado", "Senha", ajustes.Certificado.Senha);
    ini("Certificado", "NumSerie", ajustes.Certificado.NumSerie);

    ini("Geral", "Schemas", ajustes.Geral.Schemas);
    ini("Geral", "LogoMarca", ajustes.Geral.LogoMarca);
    ini("Geral", "PrestLogo", ajustes.Geral.PrestLogo);
    ini("Geral", "Salvar", ajustes.Geral.Salvar);
    ini("Geral", "PathSalvar", ajustes.Geral.PathSalvar);
    ini("Geral", "Prefeitura", ajustes.Geral.Prefeitura);
    ini("Geral", "PathINI", ajustes.Geral.PathINI);

    ini("WebService", "Ambiente", ajustes.WebService.Ambiente);
    ini("WebService", "Visualizar", ajustes.WebService.Visualizar);
    ini("WebService", "SenhaWeb", ajustes.WebService.SenhaWeb);
    ini("WebService", "UserWeb", ajustes.WebService.UserWeb);
    ini("WebService", "SalvarSoap", ajustes.WebService.SalvarSoap);

    ini("Proxy", "Host", ajustes.Proxy.Host);
    ini("Proxy", "Porta", ajustes.Proxy.Porta);
    ini("Proxy", "User", ajustes.Proxy.User);
    ini("Proxy", "Pass", ajustes.Proxy.Pass);

    ini("Email", "Host", ajustes.Email.Host);
    ini("Email", "Port", ajustes.Email.Port);
    ini("Email", "User", ajustes.Email.User);
    ini("Email", "Pass", ajustes.Email.Pass);
    ini("Email", "Assunto", ajustes.Email.Assunto);
    ini("Email", "SSL", ajustes.Email.SSL);
    ini("Email", "TLS", ajustes.Email.TLS);
    ini("Email", "Remetente", ajustes.Email.Remetente);
}

} // namespace

AjustesNFSe LerConfiguracaoNFSe(Contexto& ctx)
{
    const QString caminho = ctx.instalacao.Caminho(arquivoDaNFSe);
    if (!QFile::exists(caminho))
        ctx.prompts.Informar("Não foi localizado o arquivo de configuração de NFSe!");
    AjustesNFSe ajustes;
    Descrever(LeitorDeAjustes{Ini::Carregar(caminho)}, ajustes);
    return ajustes;
}

void ConfiguraComponenteNFSe(nfse::TVEVaNFSe& nfse, const AjustesNFSe& ajustes, const Contexto& ctx,
                             net::TVEVaMail& mail)
{
    nfse::TConfiguracoesNFSe& conf = nfse.Configuracoes;
    conf.Certificados.NumeroSerie = ajustes.Certificado.NumSerie;
    conf.Certificados.ArquivoPFX =
        ajustes.Certificado.Caminho.isEmpty() ? QString() : ctx.instalacao.Caminho(ajustes.Certificado.Caminho);
    conf.Certificados.Senha = ajustes.Certificado.Senha;
    conf.Certificados.VerificarValidade = true;

    nfse::TArquivosConfNFSe& arquivos = conf.Arquivos;
    arquivos.AdicionarLiteral = true;
    arquivos.EmissaoPathNFSe = true;
    arquivos.SepararPorMes = true;
    arquivos.SepararPorCNPJ = false;
    arquivos.PathGer = ajustes.Geral.PathSalvar;
    arquivos.PathSchemas = ajustes.Geral.Schemas;
    const QString geral = nfse::GetPathGer(nfse);
    arquivos.PathCan = geral;
    arquivos.PathSalvar = geral;
    arquivos.Salvar = true;

    nfse::TGeralConfNFSe& conf_geral = conf.Geral;
    conf_geral.Salvar = ajustes.Geral.Salvar;
    conf_geral.PathIniCidades = ajustes.Geral.PathINI;
    conf_geral.PathIniProvedor = ajustes.Geral.PathINI;
    conf_geral.SenhaWeb = ajustes.WebService.SenhaWeb;
    conf_geral.UserWeb = ajustes.WebService.UserWeb;
    conf_geral.Emitente.CNPJ = ajustes.Emitente.CNPJ;
    conf_geral.Emitente.InscMun = ajustes.Emitente.IM;
    conf_geral.Emitente.RazSocial = ajustes.Emitente.RazaoSocial;
    conf_geral.Emitente.WebUser = ajustes.WebService.UserWeb;
    conf_geral.Emitente.WebSenha = ajustes.WebService.SenhaWeb;
    conf_geral.Emitente.WebFraseSecr.clear();
    // A code that no regime has is none, rather than a regime that the shop never chose.
    const int regime = ajustes.Emitente.RegimeEspecial;
    conf_geral.Emitente.RegimeEspecialTributacao = regime > nfse::retNenhum && regime <= nfse::retSimplesNacional
                                                       ? nfse::TnfseRegimeEspecialTributacao(regime)
                                                       : nfse::retNenhum;

    dfe::TWebServicesConf& servicos = conf.WebServices;
    servicos.Salvar = ajustes.WebService.SalvarSoap;
    servicos.Ambiente = ajustes.WebService.Ambiente == 0 ? dfe::taProducao : dfe::taHomologacao;
    servicos.Visualizar = ajustes.WebService.Visualizar;
    servicos.ProxyHost = ajustes.Proxy.Host;
    servicos.ProxyPort = ajustes.Proxy.Porta;
    servicos.ProxyUser = ajustes.Proxy.User;
    servicos.ProxyPass = ajustes.Proxy.Pass;

    // The city last: it loads the provider's file from the folder set above. A code of no digits keeps the city.
    const QString cidade = SomenteNumeros(ajustes.Emitente.CodCidade);
    if (cidade.isEmpty()) {
        if (conf_geral.CodigoMunicipio() != 0)
            conf_geral.SetConfigMunicipio();
    } else
        conf_geral.SetCodigoMunicipio(cidade.toInt());

    if (nfse::TVEVaNFSeDANFSeClass* danfse = nfse.DANFSE()) {
        danfse->Logo = ajustes.Geral.LogoMarca;
        danfse->PrestLogo = ajustes.Geral.PrestLogo;
        danfse->Prefeitura = ajustes.Geral.Prefeitura;
        danfse->PathPDF = geral;
        danfse->TipoDANFSE = nfse::tpPadrao;
    }

    const AjustesNFSe::DadosDoEmail& email = ajustes.Email;
    if (email.Host.trimmed().isEmpty() || email.Port.trimmed().isEmpty() || email.User.trimmed().isEmpty() ||
        email.Pass.trimmed().isEmpty())
        return;
    mail.Host = email.Host;
    mail.Port = email.Port;
    mail.Username = email.User;
    mail.Password = email.Pass;
    mail.From = email.Remetente;
    mail.FromName = ajustes.Emitente.RazaoSocial;
    mail.SetTLS = email.TLS;
    mail.SetSSL = email.SSL;
    mail.ReadingConfirmation = false;
    nfse.MAIL = &mail;
}

void GravaConfigNFSe(const Contexto& ctx, const AjustesNFSe& ajustes)
{
    const QString caminho = ctx.instalacao.Caminho(arquivoDaNFSe);
    Ini ini = Ini::Carregar(caminho);
    Descrever(EscritorDeAjustes{ini}, ajustes);
    ini.Gravar(caminho, Acesso::SomenteDono);
}

} // namespace velvora
