#include "app/configuracoes/pagina_nfse.h"

#include "app/configuracoes/pagina_nfe.h"
#include "dfe/dfe_ssl.h"
#include "dfe/municipios/municipios.h"
#include "dfe/nfse/codigos.h"
#include "shell/contexto.h"
#include "ui/tema.h"

namespace velvora {
namespace {

constexpr auto filtroDeLogo = "Arquivos BMP (*.bmp);;Todos os Arquivos (*)";

QString ItemDeCidade(const QString& nome, const QString& codigo, const QString& uf)
{
    return nome + '/' + codigo + '/' + uf;
}

/// The blank entry clears the choice.
ui::Opcoes Cidades()
{
    QStringList itens{QString()};
    for (const municipios::Municipio& cidade : municipios::Municipios())
        itens << ItemDeCidade(QString(cidade.nome).toUpper(), QString::number(cidade.codigo), cidade.UF());
    return ui::PorTexto(itens);
}

/// Every special regime of the ISSQN by its code, none first.
ui::Opcoes RegimesEspeciais()
{
    QStringList regimes;
    for (int codigo = nfse::retNenhum; codigo <= nfse::retSimplesNacional; ++codigo)
        regimes << nfse::RegimeEspecialTributacaoDescricao(nfse::TnfseRegimeEspecialTributacao(codigo));
    return ui::PorIndice(regimes);
}

/// What the settings leave empty of the issuer is the company's, which the provider knows by the same data; the city
/// is named as the list of cities names it.
void PreencheDaEmpresa(AjustesNFSe& ajustes, const Row& empresa)
{
    auto& emitente = ajustes.Emitente;
    const auto preenche = [&](QString& campo, const char* coluna) {
        if (campo.trimmed().isEmpty())
            campo = empresa[coluna].Text().trimmed();
    };
    preenche(emitente.CNPJ, "CNPJ_CPF");
    preenche(emitente.IM, "INSC_MUNIC");
    preenche(emitente.RazaoSocial, "RAZAO_SOCIAL");
    preenche(emitente.Fantasia, "FANTASIA");
    preenche(emitente.Fone, "TELEFONE");
    preenche(emitente.CEP, "CEP");
    preenche(emitente.Logradouro, "ENDERECO");
    preenche(emitente.Numero, "NUMERO");
    preenche(emitente.Complemento, "COMPLEMENTO");
    preenche(emitente.Bairro, "BAIRRO");
    if (!emitente.CodCidade.trimmed().isEmpty())
        return;
    if (const municipios::Municipio* cidade = municipios::BuscarMunicipio(empresa["COD_MUNICIPIO"].Text().toInt())) {
        emitente.CodCidade = QString::number(cidade->codigo);
        emitente.Cidade = QString(cidade->nome).toUpper();
        emitente.UF = cidade->UF();
    }
}

} // namespace

void PaginaNFSe::Descreve(ui::Painel& paginas)
{
    ui::Painel& pagina = paginas.Aba("NFSe");
    ui::Painel& topicos = pagina.Bloco();
    DescreveEmitente(topicos.Aba("Emitente"));
    DescreveGeral(topicos.Aba("Certificado e arquivos"));
    DescreveWebService(topicos.Aba("WebService"));
    DescreveEmail(topicos.Aba("E-mail"));
    pagina.Linha().Botao("Salvar Configurações", ui::icone::Salvar, [this] { Salva(); });
}

void PaginaNFSe::DescreveEmitente(ui::Painel& pagina)
{
    auto& emitente = ajustes_.Emitente;
    pagina.Campo("CNPJ", espelho_(emitente.CNPJ))
        .Largura(20)
        .Campo("Insc. Municipal", espelho_(emitente.IM))
        .Largura(16);
    pagina.Campo("Razão Social", espelho_(emitente.RazaoSocial)).Estica();
    pagina.Linha().Campo("Fantasia", espelho_(emitente.Fantasia)).Estica();
    pagina.Campo("Fone", espelho_(emitente.Fone)).Largura(16);
    pagina.Linha().Campo("CEP", espelho_(emitente.CEP)).Largura(10);
    pagina.Campo("Logradouro", espelho_(emitente.Logradouro)).Estica(50);
    pagina.Campo("Número", espelho_(emitente.Numero)).Largura(8);
    pagina.Campo("Complemento", espelho_(emitente.Complemento)).Estica(20);
    pagina.Linha().Campo("Bairro", espelho_(emitente.Bairro)).Estica();
    pagina.Lista("Cidade", cidades_, Cidades()).Estica(45).AoMudar([this] { AoEscolherCidade(); });
    pagina.Campo("UF", espelho_(emitente.UF)).Largura(4).Guarda(uf_);
    pagina.Campo("Cód. Cidade", espelho_(emitente.CodCidade)).Largura(10).Guarda(codigoDaCidade_);
    pagina.Linha().Lista("Regime Especial de Tributação", espelho_(emitente.RegimeEspecial), RegimesEspeciais());
}

void PaginaNFSe::DescreveGeral(ui::Painel& pagina)
{
    auto& geral = ajustes_.Geral;
    pagina.Campo("Número de Série", espelho_(ajustes_.Certificado.NumSerie)).Estica().Guarda(numeroDeSerie_);
    pagina.BotaoAoLado("Selecionar o certificado da NFSe", ui::icone::Pesquisar, [this] { AoPedirCertificado(); });
    pagina.Campo("Prefeitura", espelho_(geral.Prefeitura)).Estica();
    pagina.Linha().Pasta("Schemas do Provedor:", espelho_(geral.Schemas)).Estica();
    pagina.Pasta("Arquivos INI:", espelho_(geral.PathINI)).Estica();
    pagina.Linha().Arquivo("Logo Marca da Prefeitura", espelho_(geral.LogoMarca), filtroDeLogo).Estica();
    pagina.Arquivo("Logo Marca do Prestador de Serviços", espelho_(geral.PrestLogo), filtroDeLogo).Estica();
    pagina.Linha().Pasta("Pasta dos arquivos de envio e resposta", espelho_(geral.PathSalvar)).Estica();
    pagina.Linha().Marca("Salvar Arquivos de Envio e Resposta", espelho_(geral.Salvar));
}

void PaginaNFSe::DescreveWebService(ui::Painel& pagina)
{
    auto& servico = ajustes_.WebService;
    pagina.Radio("Selecione o Ambiente de Destino", espelho_(servico.Ambiente),
                 ui::PorIndice({"Produção", "Homologação"}), 0);
    pagina.Linha().Campo("Usuário", espelho_(servico.UserWeb)).Largura(30);
    pagina.Senha("Senha", espelho_(servico.SenhaWeb)).Largura(20);
    pagina.Marca("Visualizar Mensagem", espelho_(servico.Visualizar))
        .Marca("Salvar Soap", espelho_(servico.SalvarSoap));

    ui::Painel& proxy = pagina.Grupo("Proxy");
    proxy.Campo("Host", espelho_(ajustes_.Proxy.Host))
        .Estica()
        .Campo("Porta", espelho_(ajustes_.Proxy.Porta))
        .Largura(8);
    proxy.Campo("Usuário", espelho_(ajustes_.Proxy.User)).Largura(24);
    proxy.Senha("Senha", espelho_(ajustes_.Proxy.Pass)).Largura(20);
}

void PaginaNFSe::DescreveEmail(ui::Painel& pagina)
{
    auto& email = ajustes_.Email;
    pagina.Campo("Servidor SMTP", espelho_(email.Host)).Estica().Campo("Porta", espelho_(email.Port)).Largura(8);
    pagina.Campo("Usuário", espelho_(email.User)).Largura(30).Senha("Senha", espelho_(email.Pass)).Largura(20);
    pagina.Linha().Campo("e-mail do Remetente", espelho_(email.Remetente)).Estica();
    pagina.Campo("Assunto do email enviado", espelho_(email.Assunto)).Estica();
    pagina.Linha().Marca("SMTP exige conexão segura - SSL", espelho_(email.SSL));
    pagina.Linha().Marca("SMTP exige conexão - TLS", espelho_(email.TLS));
}

void PaginaNFSe::Carrega()
{
    ajustes_ = LerConfiguracaoNFSe(ctx_);
    PreencheDaEmpresa(ajustes_, ctx_.config.empresa);
    espelho_.Mostra();
    const auto& emitente = ajustes_.Emitente;
    const bool conhecida = municipios::BuscarMunicipio(emitente.CodCidade.toInt());
    cidades_->Define(conhecida ? ItemDeCidade(emitente.Cidade, emitente.CodCidade, emitente.UF) : QString());
}

void PaginaNFSe::AoEscolherCidade()
{
    const QStringList partes = cidades_->Texto().split('/');
    ajustes_.Emitente.Cidade = partes.value(0);
    codigoDaCidade_->Define(partes.value(1));
    uf_->Define(partes.value(2));
}

/// With settings of its own, so that the choice does not become the NF-e's certificate.
void PaginaNFSe::AoPedirCertificado()
{
    const dfe::Entorno entorno{ctx_.instalacao.Pasta(), ctx_.relogio, &ctx_.prompts};
    dfe::TCertificadosConf certificados;
    const dfe::TWebServicesConf servicos;
    dfe::TDFeSSL ssl(certificados, servicos, entorno);
    EscolheCertificado(ssl, *numeroDeSerie_);
}

void PaginaNFSe::Salva()
{
    espelho_.Recolhe();
    GravaConfigNFSe(ctx_, ajustes_);
}

} // namespace velvora
