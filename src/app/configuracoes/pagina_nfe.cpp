#include "app/configuracoes/pagina_nfe.h"

#include "dfe/forms/escolha_de_certificado.h"
#include "dfe/nfe/componente.h"
#include "store/dm_veva.h"
#include "ui/tema.h"

#include <QApplication>

namespace velvora {
namespace {

/// The column holds the code of the note's tpEmis.
ui::Opcoes FormasDeEmissao()
{
    return {{"Normal", 1}, {"Contingência", 2}, {"SCAN", 3},  {"DPEC", 4},   {"FSDA", 5},
            {"SVCAN", 6},  {"SVCRS", 7},        {"SVCSP", 8}, {"OffLine", 9}};
}

void DescreveGeral(ui::Painel& pagina)
{
    pagina.Arquivo(" Logo marca ", "NFE_PATH_LOGOMARCA").Linha().Pasta(" Path para arquivo ", "NFE_PATH_ARQUIVO");
    pagina.Linha().Radio(" Forma de Emissão ", "NFE_FORMA_EMISS", FormasDeEmissao(), 3);
    pagina.Radio(" Versão NFe ", "NFE_VERSAODF",
                 ui::PorIndice({"0 - Versão 2.00", "1 - Versão 3.00", "2 - Versão 3.10"}));
    pagina.Linha().Marca("Salvar Arquivos de Envio e Resposta", "NFE_SALVAR_ARQ");
    pagina.Linha().Marca("Visualizar DANFE antes de imprimir", "NFE_DANFE_PREVIEW");
}

/// The proxy and the mail account have the same four columns.
void DescreveServidor(ui::Painel& grupo, const QString& prefixo)
{
    grupo.Campo("Host", prefixo + "HOST").Campo("Porta", prefixo + "PORTA").Largura(8);
    grupo.Campo("Usuário", prefixo + "USUARIO").Senha("Senha", prefixo + "SENHA");
}

void DescreveWebService(ui::Painel& pagina)
{
    pagina.Lista("UF", "NFE_WS_UF", ui::OpcoesDeUf()).Lista("UF Alternativa", "NFE_WS_UF_AUX", ui::OpcoesDeUf());
    pagina.Marca("Usar WebService alternativa para a NFCe", "NFE_USAR_AUX_NFCE");
    pagina.Linha().Radio(" Ambiente ", "NFE_WS_AMBIENTE", ui::PorIndice({"0 - Produção", "1 - Homologação"}), 0);
    DescreveServidor(pagina.Grupo(" Conexão "), "NFE_WS_");
    pagina.Linha().Marca("Visualizar as mensagens durante o processamento", "NFE_WS_VISUALIZAR");
}

} // namespace

void PaginaNFe::Descreve(ui::Painel& paginas)
{
    ui::Painel& pagina = paginas.Aba("NFe/NFCe");
    DescreveGeral(pagina.Aba("&1 - Geral"));
    DescreveCertificado(pagina.Aba("&2 - Certificado"));
    DescreveWebService(pagina.Aba("&4 - WebService"));
    DescreveServidor(pagina.Aba("Email"), "NFE_EMAIL_");
}

void PaginaNFe::DescreveCertificado(ui::Painel& pagina)
{
    pagina.Arquivo(" Path do Certificado ", "NFE_PATH_CERTF");
    pagina.Linha().Campo(" Número do Série ", "NFE_SERIE_CERTF").Guarda(numeroDeSerie_);
    pagina.BotaoAoLado("Selecionar o certificado", ui::icone::Pesquisar,
                       [this] { EscolheCertificado(veva_.VEVaNFe1->SSL, *numeroDeSerie_); });
    pagina.Senha(" Senha ", "NFE_SENHA_CERTF");
    pagina.Grupo("NFCe").Campo(" ID Token ", "NFE_IDTOKEN").Senha(" Token ", "NFE_TOKEN").Estica();
}

void EscolheCertificado(dfe::TDFeSSL& ssl, ui::Controle& numeroDeSerie)
{
    const QString escolhido = ssl.SelecionarCertificado(dfe::JanelaDeCertificados(QApplication::activeModalWidget()));
    if (!escolhido.isEmpty())
        numeroDeSerie.Define(escolhido);
}

} // namespace velvora
