// Targets for the readers of what services, files and devices outside the fiscal documents answer.
#include "fuzz/alvos/alvos.h"

#include "base/arquivos.h"
#include "commercial/cadastros/consultas/enderecos.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "dfe/cniee/cniee.h"
#include "dfe/ibpt/ibptax.h"
#include "dfe/ibpt/ncms.h"
#include "dfe/resposta_recebida.h"
#include "dfe/seguranca/certificado.h"
#include "dfe/soap.h"
#include "ecf/escpos/pos_printer.h"
#include "ecf/paf/ead.h"
#include "store/posto/concentrador.h"
#include "support/concentrador/pista.h"
#include "support/device/porta_roteirizada.h"
#include "support/net/certificados_de_teste.h"
#include "support/net/servidor_http.h"

#include <QTemporaryDir>

#include <mutex>

namespace velvora::fuzz {
namespace {

/// A file that a reader takes by name, rewritten for each input.
QString NoArquivo(const QString& nome, const QByteArray& conteudo)
{
    // One directory for the whole process, removed when it ends. A second call with the same name
    // overwrites the file, so a path holds its input only until then.
    static const QTemporaryDir pasta;
    const QString caminho = JuntarCaminho(pasta.path(), nome);
    GravarArquivo(caminho, conteudo);
    return caminho;
}

/// One loopback server for the whole run, answering every request with the input of the moment.
class Servidor {
public:
    // Sets what the server answers from now on and returns its address. The reply stays until the
    // next call, so a reader that makes two requests gets the same input twice.
    static QString Atender(const QByteArray& corpo, const QByteArray& tipo = "text/html; charset=utf-8")
    {
        static Servidor servidor;
        // The handler may run while the reply is being replaced; both sides take this lock, so
        // that a request never gets half of one reply and half of another.
        const std::lock_guard guarda(servidor.trava_);
        servidor.resposta_ = {corpo, 200, tipo};
        return servidor.http_.Url("/");
    }

private:
    Servidor()
    {
        http_.ResponderSempreCom([this](const test::PedidoHttp&) {
            const std::lock_guard guarda(trava_);
            return resposta_;
        });
    }

    // The order of the members matters: http_ is declared last and so destroyed first, while the
    // lock and the reply that its handler uses still exist.
    std::mutex trava_;
    test::RespostaRoteirizada resposta_;
    test::ServidorHttp http_{test::ServidorHttp::Seguranca::Nenhuma};
};

// Bounds how long a reply that never completes can hold a run.
net::OpcoesDeConexao Breve()
{
    return {.TimeOut = std::chrono::milliseconds(2000)};
}

void LerSoap(const QByteArray& entrada)
{
    // A SOAP fault normally comes with status 500, so each input is tried both as a success and as
    // a failure.
    for (const int codigo : {200, 500}) {
        try {
            dfe::ExigirRespostaSoap({codigo, "application/soap+xml", entrada}, "http://127.0.0.1/servico");
        } catch (const Erro&) {
            // Refused, as it may be; the other readers still get it.
        }
    }
    // These two are outside the try: an Erro from either refuses the input as a whole.
    dfe::MotivoDaFalhaSoap(entrada);
    dfe::ResultadoDaResposta(entrada, {"nfeResultMsg"});
}

// The result as nested XML, as escaped text and as CDATA with a declaration of its own, and a
// fault in place of a result.
QByteArrayList Soaps()
{
    return {test::RespostaSoap("nfeResultMsg", "<retConsStatServ><cStat>107</cStat></retConsStatServ>"),
            test::RespostaSoap("nfeResultMsg",
                               "&lt;retConsStatServ&gt;&lt;cStat&gt;107&lt;/cStat&gt;&lt;/retConsStatServ&gt;"),
            R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>)"
            "<faultcode>s:Server</faultcode><faultstring>Falhou</faultstring></s:Fault></s:Body></s:Envelope>",
            test::RespostaSoap("nfeResultMsg", "<![CDATA[<?xml version=\"1.0\"?><r><!-- c --><cStat>1</cStat></r>]]>")};
}

/// The first byte chooses the printer; the rest is what it answers to each question about its state.
void LerStatusDaImpressora(const QByteArray& entrada)
{
    test::RelogioFixo relogio;
    test::PortaRoteirizada porta(relogio);
    escpos::TVEVaPosPrinter impressora(relogio);
    impressora.SetModelo(escpos::TVEVaPosPrinterModelo(Escolha(entrada, escpos::ppEscDiebold + 1)));
    porta.Ligar(impressora.Device);
    // The lambda keeps its own copy of the answer and gives it to every question, whatever was
    // asked. It is set before Ativar, so that the port can already answer during activation.
    porta.aparelho = [resposta = entrada.mid(1)](const QByteArray&) { return resposta; };
    impressora.Ativar();
    impressora.LerStatusImpressora();
}

// The lengths are given because a zero byte would end a plain literal early. The first bytes, 1 to
// 5, choose five different models.
QByteArrayList StatusDaImpressora()
{
    return {QByteArray("\x01\x16\x12\x12\x12", 5), QByteArray("\x02\x00\x00\x00\x00\x00", 6),
            QByteArray("\x03\x12\x00\r", 4), QByteArray("\x04\x60\x00", 3), QByteArray("\x05\x00\x00\x00", 4)};
}

// One file may bring several notes. The bar code and the tax code are worked out for each item
// only to run that code; the results are dropped.
void LerNotaDoFornecedor(const QByteArray& entrada)
{
    for (const nfe::TNFe& nota : LerNotasDoFornecedor(NoArquivo("fornecedor.xml", entrada))) {
        for (const nfe::TDet& item : nota.Det) {
            CodigoDeBarrasDoItem(item);
            CstDoItem(item);
        }
    }
}

void LerPaginaDeNcm(const QByteArray& entrada)
{
    TVEVaNCMs ncms;
    // The question mark ends the address, so that what the reader appends becomes the query. The
    // server answers any request with the page.
    ncms.UrlConsulta = Servidor::Atender(entrada) + '?';
    ncms.Conexao = Breve();
    ncms.ListarNcms("22");
    ncms.DescricaoNcm("22021000");
}

QByteArrayList PaginasDeNcm()
{
    return {"<html><body><table><tr><td>2202.10.00</td><td>- Águas, incluindo as águas minerais</td></tr>"
            "<tr><td>22021000</td><td>Refrigerantes</td></tr></table></body></html>"};
}

void LerRespostaDoIbpt(const QByteArray& entrada)
{
    TVEVaIBPTax ibpt;
    // Url("/") ends in a slash, and chopped(1) takes it off.
    ibpt.URLServico = Servidor::Atender(entrada, "application/json").chopped(1);
    ibpt.Token = "token";
    ibpt.CNPJEmpresa = "11222333000181";
    ibpt.Conexao = Breve();
    ibpt.API_ConsultarProduto("22021000", "SP");
    ibpt.API_ConsultarServico("0107", "SP");
}

QByteArrayList RespostasDoIbpt()
{
    return {R"({"Codigo":"22021000","UF":"SP","EX":0,"Descricao":"Água","Nacional":13.45,"Estadual":18,)"
            R"("Importado":21.3,"Municipal":0,"Tipo":"0","VigenciaInicio":"01/01/2024","Versao":"24.1.A"})"};
}

void LerRespostaDeCep(const QByteArray& entrada)
{
    // The code page is given twice, in the reply's header and in the service's settings, and the
    // seed's bytes are Latin-1 to match both.
    const ServicoSoap servico{.url = Servidor::Atender(entrada, "text/xml; charset=iso-8859-1"),
                              .espacoDeNomes = "urn:cep",
                              .codificacao = PaginaDeCodigo::Latin1,
                              .conexao = Breve()};
    const ServicoSoap::Resposta resposta = servico.Chama("LogradourosPorCep", {{"CEP", "01001000"}});
    LeEnderecos(resposta.value("return"));
}

// The literal is split after \xE7 because the letter a that follows is also a hexadecimal digit
// and would join the escape. The two addresses are parted by a line feed.
QByteArrayList RespostasDeCep()
{
    return {R"(<?xml version="1.0" encoding="ISO-8859-1"?><SOAP-ENV:Envelope )"
            R"(xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/"><SOAP-ENV:Body>)"
            "<ns1:LogradourosPorCepResponse xmlns:ns1=\"urn:cep\"><return>01001-000 - Pra\xE7"
            "a da S\xE9 - S\xE9 - S\xE3o Paulo - SP\n01002-000 - Rua Direita - S\xE9 - S\xE3o Paulo - SP</return>"
            "</ns1:LogradourosPorCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>"};
}

void LerTabelaCniee(const QByteArray& entrada)
{
    cniee::TVEVaCNIEE tabela;
    tabela.Arquivo = NoArquivo("Tabela_CNIEE.bin", entrada);
    tabela.AbrirTabela();
    // Searches for the brand, model and version that the seed's records hold, so that the search
    // can succeed. Change them together.
    tabela.BuscarECF("EPSON", "TM-T81 FBIII", "01.00.01");
}

QByteArrayList TabelasCniee()
{
    QByteArray registro(192, '\0');
    // Writes a length byte and then the text: "EPSON" at 20 puts 5 there and the letters at 21 to
    // 25. The replacement is as long as what it replaces, so the record keeps its 192 bytes.
    const auto texto = [&](int posicao, const QByteArray& valor) {
        registro[posicao] = char(valor.size());
        registro.replace(posicao + 1, valor.size(), valor);
    };
    texto(0, "EP");
    texto(3, "03");
    texto(6, "01");
    texto(9, "ECF-IF");
    texto(20, "EPSON");
    texto(51, "TM-T81 FBIII");
    texto(82, "01.00.01");
    registro[103] = 2;
    texto(111, "SIM");
    // The record twice, so that the reader also has to step from one to the next.
    return {registro + registro};
}

void LerCertificado(const QByteArray& entrada)
{
    for (const QString senha : {"segredo", ""}) {
        // Bytes that do not open give an empty optional and not an Erro, so they count as taken.
        // The fields are read only from a certificate that opened.
        if (const std::optional<dfe::Certificado> certificado = dfe::Certificado::TentarAbrir(entrada, senha)) {
            certificado->NumeroSerie();
            certificado->RazaoSocial();
            certificado->CNPJ();
            certificado->DataVenc();
            certificado->IdentidadeTls();
        }
    }
}

QByteArrayList Certificados()
{
    return {test::AutoridadeDeTeste::Padrao().EmitirPfx()};
}

/// A signed PAF-ECF file, or the public key as the tax authority's program has it.
void LerAssinaturaPaf(const QByteArray& entrada)
{
    if (entrada.startsWith('<')) {
        ecf::TVEVaEAD::ConverteXMLeECFcParaOpenSSL(NoArquivo("chave.xml", entrada));
        return;
    }
    // Generating a key pair is slow, so it is done once for the process. Being static, it also
    // needs no capture in the lambda below.
    static const ecf::TVEVaEAD::Chaves chaves = ecf::TVEVaEAD::GerarChaves();
    ecf::TVEVaEAD ead;
    ead.OnGetChavePublica = [] { return chaves.publica; };
    // RemoveEAD changes its argument, so it works on a copy, and VerificarEAD gets the input
    // whole.
    QByteArray conteudo = entrada;
    ecf::TVEVaEAD::LeEAD(entrada);
    ecf::TVEVaEAD::RemoveEAD(conteudo);
    try {
        ead.VerificarEAD(entrada);
    } catch (const Erro&) {
        // Signed with another key, as every input but one is.
    }
}

QByteArrayList AssinaturasPaf()
{
    ecf::TVEVaEAD ead;
    const ecf::TVEVaEAD::Chaves chaves = ecf::TVEVaEAD::GerarChaves();
    ead.OnGetChavePrivada = [&] { return chaves.privada; };
    ead.OnGetChavePublica = [&] { return chaves.publica; };
    const QByteArray arquivo = "E1|01|12345\r\nE2|02|x\r\n";
    // The signature is computed over the records alone, before the EAD line that carries it is
    // added.
    return {arquivo + "EAD" + ead.CalcularEAD(arquivo) + "\r\n", ead.GerarXMLeECFc("Loja")};
}

/// What the pump concentrator's library answers for a nozzle's totalizer.
void LerDoConcentrador(const QByteArray& entrada)
{
    // The library is built in this directory, so the directory comes first. Statics are destroyed
    // in reverse order: the concentrator goes before the library, and the library before its
    // directory.
    static const test::PastaTemporaria pasta;
    static const test::ConcentradorDeTeste biblioteca(pasta);
    static posto::Concentrador concentrador;
    concentrador.Configura({.biblioteca = pasta.Caminho(test::ConcentradorDeTeste::biblioteca), .portaSerial = 1});
    // The prefix is the nozzle that LeEncerrante asks for, so "123456" becomes "01 123456". It has
    // to be set before the question.
    biblioteca.DefineLeituras("01 " + entrada);
    concentrador.LeEncerrante("01");
}

QByteArrayList DoConcentrador()
{
    return {"123456", "FALHA", "00012345678"};
}

constexpr Alvo alvos[] = {
    {"soap", LerSoap, Soaps},
    {"status_pos", LerStatusDaImpressora, StatusDaImpressora},
    {"nota_fornecedor", LerNotaDoFornecedor, Notas},
    {"ncm", LerPaginaDeNcm, PaginasDeNcm},
    {"ibpt_web", LerRespostaDoIbpt, RespostasDoIbpt},
    {"cep", LerRespostaDeCep, RespostasDeCep},
    {"cniee", LerTabelaCniee, TabelasCniee},
    {"certificado", LerCertificado, Certificados},
    {"ead", LerAssinaturaPaf, AssinaturasPaf},
    {"concentrador", LerDoConcentrador, DoConcentrador},
};

} // namespace

std::span<const Alvo> AlvosDeServicos()
{
    return alvos;
}

} // namespace velvora::fuzz
