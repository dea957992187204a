#include "store/ajustes_nfse.h"

#include "base/ini_de_ajustes.h"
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

void GravaConfigNFSe(const Contexto& ctx, const AjustesNFSe& ajustes)
{
    const QString caminho = ctx.instalacao.Caminho(arquivoDaNFSe);
    Ini ini = Ini::Carregar(caminho);
    Descrever(EscritorDeAjustes{ini}, ajustes);
    ini.Gravar(caminho, Acesso::SomenteDono);
}

} // namespace velvora
