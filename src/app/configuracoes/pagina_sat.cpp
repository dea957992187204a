#include "app/configuracoes/pagina_sat.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "commercial/cadastros/empresas.h"
#include "commercial/dm_vidu_dad.h"
#include "dfe/erro.h"
#include "shell/contexto.h"
#include "store/ajustes_sat.h"
#include "store/dm_veva.h"
#include "ui/tema.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace velvora {
namespace {

using ui::PorIndice;

// The settings keep the ordinals; the user reads the maker and the code page.
ui::Opcoes ModelosDeImpressora()
{
    return {{"Texto", escpos::ppTexto},          {"Epson (ESC/POS)", escpos::ppEscPosEpson},
            {"Bematech", escpos::ppEscBematech}, {"Daruma", escpos::ppEscDaruma},
            {"Elgin", escpos::ppEscElgin},       {"Diebold", escpos::ppEscDiebold}};
}
ui::Opcoes PaginasDeCodigo()
{
    return {{"Nenhuma", escpos::pcNone}, {"437", escpos::pc437},    {"850", escpos::pc850},  {"852", escpos::pc852},
            {"860", escpos::pc860},      {"UTF-8", escpos::pcUTF8}, {"1252", escpos::pc1252}};
}

/// The machine's serial ports, then those of "Portas.txt", which the operator may edit.
QStringList CarregaPortas(const Instalacao& instalacao)
{
    const QString arquivo = instalacao.Caminho("Portas.txt");
    if (!QFile::exists(arquivo)) {
        const QStringList sugeridas{
            "LPT1",         "LPT2",           "/dev/ttyS0",           "/dev/ttyS1",         "/dev/ttyUSB0",
            "/dev/ttyUSB1", "/dev/USB_VOX_1", R"(\\localhost\Epson)", R"(c:\temp\ecf.txt)", "/tmp/ecf.txt",
            "USB_VOX_1"};
        GravarArquivo(arquivo, sugeridas.join("\r\n").toUtf8().append("\r\n"));
    }
    return ecf::TVEVaDevice::AcharPortasSeriais() + LerLinhas(arquivo);
}

void DescreveRede(ui::Painel& pagina)
{
    pagina.Radio(" Tipo de Rede ", "SAT_TIPO_REDE", PorIndice({"ETHE", "WIFI"}), 0);
    pagina.Radio(" Tipo de Protocolo ", "SAT_PROTOCOLO_REDE", PorIndice({"DHCP", "PPPoE", "IPFIX"}), 0);
    pagina.Radio(" Proxy ", "SAT_REDE_PROXY",
                 PorIndice({"Não usa proxy", "Proxy com configuração", "Proxy transparente"}), 0);

    ui::Painel& fixo = pagina.Grupo("IPFIX").Estica(65);
    fixo.Campo("IP", "IPFIX_IP").Estica(13).Campo("Mask", "IPFIX_MASK").Estica(13);
    fixo.Campo("Gateway", "IPFIX_GATEWAY").Estica(13);
    fixo.Campo("DNS1", "IPFIX_DNS1").Estica(13).Campo("DNS2", "IPFIX_DNS2").Estica(13);
    ui::Painel& discada = pagina.GrupoAoLado("PPPoE").Estica(30);
    discada.Campo("Usuario", "SAT_PPPOE_USER").Estica(14).Senha("Senha", "SAT_PPPOE_LOGIN").Estica(14);

    ui::Painel& semFio = pagina.Grupo("WiFi").Estica(45);
    semFio.Campo("SSID:", "SAT_WIFI_SSID").Estica(14).Senha("Senha", "SAT_WIFI_SENHA").Estica(14);
    semFio.Lista(" Seg: ", "SAT_WIFI_SEG",
                 ui::Opcoes{{"Nenhuma", sat::segNONE},
                            {"WEP", sat::segWEP},
                            {"WPA-Personal", sat::segWPA_PERSONAL},
                            {"WPA-Enterprise", sat::segWPA_ENTERPRISE}});
    ui::Painel& proxy = pagina.GrupoAoLado("Proxy").Estica(50);
    proxy.Campo("IP", "SAT_REDE_IP").Estica(13).Campo("Porta", "SAT_REDE_PORTA").Largura(7);
    proxy.Campo("Usuario", "SAT_REDE_USER").Estica(14).Senha("Senha", "SAT_REDE_LOGIN").Estica(14);
}

} // namespace

PaginaSAT::PaginaSAT(TDmViduDad& dados, TDmVeVa& veva)
    : dados_(dados), veva_(veva), sat_(*veva.VEVaSAT1), config_(dados.empresas->CdsConfig)
{
}

void PaginaSAT::Descreve(ui::Painel& paginas)
{
    ui::Painel& pagina = paginas.Aba("SAT");
    DescreveDados(pagina.Aba("Dados do SAT CFe"));
    ui::Painel& rede = pagina.Aba("Rede");
    DescreveRede(rede);
    DescreveComandos(rede.Linha());
    DescreveImpressao(pagina.Aba("Impressao"));
}

void PaginaSAT::DescreveDados(ui::Painel& pagina)
{
    pagina.Arquivo("Nome DLL:", "NOME_DLL_SAT").Campo("Arq.Log:", "PATH_ARQ_LOG_SAT");
    pagina.BotaoAoLado("Abrir o log", ui::icone::Pesquisar, [this] { AbreLog(); });
    pagina.Linha().Senha("Código de Ativação", "COD_ATV_SAT").Largura(30).Campo("Cód.UF", "COD_UF_SAT");
    pagina.Campo("Versão", "SAT_VERSAO").Largura(8).Campo("Pág.Código:", "SAT_PAG_CODIGO").Marca("UTF8", "SAT_UTF8");

    pagina.Linha().Radio(" Ambiente ", "AMBIENTE_SAT", PorIndice({"Produção", "Homologação"}));
    pagina.Radio(" Modelo SAT ", "SAT_MODELO",
                 PorIndice({"Não fiscal", "Bematech", "Sweda", "Daruma", "Schalter", "Mecaf", "Yanco", "DataRegis",
                            "Urano", "ICash", "Quattro"}),
                 6);

    ui::Painel& arquivos = pagina.Grupo("Arquivos");
    arquivos.Marca("Salvar CFes", "SALVAR_CFES").Marca("Salvar CFeCanc", "SALVAR_CEF_CANC");
    arquivos.Marca("Salvar Envio", "SALVAR_ENVIO_SAT").Marca("Formatar XML", "SAT_FORMAT_XML");
    arquivos.Marca("Separar por CNPJ", "SAT_SEPARAR_CNPJ").Marca("Separar por MES", "SAT_SEPARAR_MES");
}

void PaginaSAT::DescreveComandos(ui::Painel& grupo)
{
    const auto botao = [&](const char* legenda, std::function<void(const Configuracao&)> comando) {
        grupo.Botao(legenda, ui::icone::Nenhum, [this, comando] { Comanda(comando); });
    };
    grupo.Botao("Inicializar", ui::icone::Nenhum, [this] { Inicializa(); });
    grupo.VisivelSe([this] { return !sat_.Inicializado(); });
    grupo.Botao("DesInicializar", ui::icone::Nenhum, [this] { sat_.DesInicializar(); });
    grupo.VisivelSe([this] { return sat_.Inicializado(); });
    botao("Atualizar o Software", [this](const Configuracao&) { sat_.AtualizarSoftwareSAT(); });
    grupo.Botao("Ler XML interface de Rede", ui::icone::Nenhum, [this] { LeXmlDaRede(); });
    botao("Configurar Interface de Rede", [this](const Configuracao& config) {
        veva_.ConfiguraRedeSAT(config);
        sat_.ConfigurarInterfaceDeRede();
    });
    botao("Ativar o SAT", [this](const Configuracao& config) {
        constexpr int certificadoDaSefaz = 1;
        sat_.AtivarSAT(certificadoDaSefaz, sat_.Config.emit_CNPJ, int(ParaInteiro(config["COD_UF_SAT"].Text())));
    });
    botao("Associar Assintura", [this](const Configuracao&) {
        sat_.AssociarAssinatura(sat_.Config.ide_CNPJ + sat_.Config.emit_CNPJ, sat_.signAC());
    });
    grupo.Linha().Campo("Resposta do SAT", resposta_).Estica().SomenteLeitura();
}

void PaginaSAT::DescreveImpressao(ui::Painel& pagina)
{
    pagina.Radio(" Tipo de impressora ", "SAT_IMPRESSORA",
                 PorIndice({"0 - Laser ou Jato de tinha", "1 - Impressora Termica POS"}));
    ui::Painel& geral = pagina.GrupoAoLado(" Geral ");
    geral.Marca("Imprimir o Qr-Code no cupom", "SAT_QRCODE").Marca("Imprimir cupom SAT resumido", "SAT_EXT_RESUMIDO");
    geral.Linha().Marca("Imprimir em uma linha o item no cupom", "SAT_IMPUMALINHA");

    ui::Painel& laser = pagina.Grupo("Jaser/Desket");
    laser.Campo("Largura", "SAT_IMP_LARGURA").Dica("Em pixels: 302 para a bobina de 80 mm");
    laser.Campo("Topo", "SAT_IMP_TOPO").Campo("Fundo", "SAT_IMP_FUNDO");
    laser.Campo("Esquerda", "SAT_IMP_ESQUERDA").Campo("Direita", "SAT_IMP_DIREITA").Marca("Preview", "SAT_IMP_PREVIEW");
    laser.Campo("Impressora", "SAT_IMP_NOME").Estica(20).SomenteLeitura();
    laser.Botao("Definir Impressora", ui::icone::Imprimir, [this] { DefineImpressora(); });

    ui::Painel& termica = pagina.Grupo("Termica/POS");
    termica.Lista("Modelo", "SAT_POS_MODELO", ModelosDeImpressora());
    termica.ListaEditavel("Porta", "SAT_POS_PORTA", {}).Estica(20).Guarda(portas_);
    termica.Campo("Colunas", "SAT_POS_COLUNAS").Campo("Espaços Linhas", "SAT_POS_LINHAS");
    termica.Campo("Linhas Pular", "SAT_POS_ESPACO");
    termica.Lista("Pag.Codigo", "SAT_POS_PAGCODIGO", PaginasDeCodigo());
    termica.Linha().Marca("Imprimir Item em 1 Linha", "SAT_IMPUMALINHA").Marca("Imprimir o QR-Code", "SAT_QRCODE");
}

void PaginaSAT::Carrega()
{
    portas_->DefineOpcoes(ui::PorTexto(CarregaPortas(dados_.ctx.instalacao)));
}

void PaginaSAT::Comanda(const std::function<void(const Configuracao&)>& comando)
{
    const Configuracao config = dados_.empresas->ConfiguracaoAtual();
    resposta_->Limpa();
    veva_.AjustaVEVaSAT(config);
    comando(config);
    resposta_->Define(QString::number(sat_.Resposta.codigoDeRetorno) + " - " + sat_.Resposta.mensagemRetorno);
}

void PaginaSAT::Inicializa()
{
    resposta_->Limpa();
    veva_.AjustaVEVaSAT(dados_.empresas->ConfiguracaoAtual());
    sat_.Inicializar();
}

void PaginaSAT::LeXmlDaRede()
{
    const auto arquivo = dados_.ctx.prompts.EscolherCaminho(Prompts::Escolha::AbrirArquivo, "Ler XML interface de Rede",
                                                            "Arquivo XML (*.xml)");
    if (!arquivo)
        return;
    // The reading refuses any other file where it goes wrong, rather than take it for the default settings.
    try {
        sat_.Rede.LoadFromFile(*arquivo);
    } catch (const dfe::EVEVaDFeErro& erro) {
        throw Recusa("O arquivo não contém a configuração de rede do SAT: " + *arquivo + "\n" + erro.Mensagem());
    }
    CopiaRedeParaConfiguracao(sat_.Rede, config_);
    Comanda([this](const Configuracao&) { sat_.ConfigurarInterfaceDeRede(); });
}

void PaginaSAT::AbreLog()
{
    const QString arquivo = dados_.ctx.instalacao.Caminho(config_["PATH_ARQ_LOG_SAT"].Text());
    if (!QFileInfo(arquivo).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)))
        throw Recusa("Não foi possível abrir o arquivo de log: " + arquivo);
}

void PaginaSAT::DefineImpressora()
{
    QPrinter impressora;
    if (QPrintDialog(&impressora, QApplication::activeModalWidget()).exec() != QDialog::Accepted)
        return;
    config_.Edit();
    config_.Set("SAT_IMP_NOME", impressora.printerName());
}

} // namespace velvora
