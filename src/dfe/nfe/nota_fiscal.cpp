/*
 * Keeps a note's model and its XML text in step. LerXML goes from text to model, and Gerar goes
 * from model to text for GerarXML, GerarTXT and Assinar. Signing regenerates the text first and
 * then copies the new signature back into the model, so a later change to the model reaches the
 * text only through another generation. The checks leave their messages in the Erro fields.
 */
#include "dfe/nfe/nota_fiscal.h"

#include "base/arquivos.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/danfe.h"
#include "dfe/nfe/leitor.h"
#include "dfe/nfe/regras/regras.h"
#include "dfe/nfe/texto_de_notas.h"
#include "dfe/xml/documento_xml.h"

#include <QFileInfo>

namespace velvora::nfe {
namespace {

// The starting point both for a new note and for each reading by LerXML.
TNFe NotaNova(const TVEVaNFe& componente)
{
    const TConfiguracoesNFe& conf = componente.Configuracoes;
    TNFe nota;
    nota.infNFe.Versao = VersaoDFToDbl(conf.Geral.VersaoDF);
    nota.Ide.modelo = conf.Geral.ModeloDFCodigo();
    nota.Ide.tpNF = tnSaida;
    nota.Ide.indPag = ipVista;
    nota.Ide.verProc = "VEVaNFe";
    nota.Ide.tpAmb = conf.WebServices.Ambiente;
    nota.Ide.tpEmis = conf.Geral.FormaEmissao;
    if (componente.DANFE())
        nota.Ide.tpImp = componente.DANFE()->TipoDANFE;
    nota.Emit.EnderEmit.nro = "SEM NUMERO";
    return nota;
}

// Ends every line, the last included, so that results can be appended to one another. An empty
// list gives an empty string, not a blank line.
QString EmLinhas(const QStringList& linhas)
{
    return linhas.isEmpty() ? QString() : linhas.join("\r\n") + "\r\n";
}

// Offset just past the closing tag: a tag found at 100 is 9 bytes long and gives 109. Assinar cuts
// the text there and IncluirQRCode inserts there.
qsizetype FimDeInfNFe(const QByteArray& xml)
{
    constexpr QByteArrayView tag = "</infNFe>";
    const qsizetype lugar = xml.lastIndexOf(tag);
    if (lugar < 0)
        throw EVEVaNFeException("O XML da NF-e está incompleto.");
    return lugar + tag.size();
}

QString PastaDe(const QString& caminho)
{
    return QFileInfo(caminho).path();
}

} // namespace

// NFe is declared before componente_ and so is built first; it must use the parameter, as the
// member is not set yet.
NotaFiscal::NotaFiscal(TVEVaNFe& componente)
    : DocumentoDFe(componente, kFamiliaNFe), NFe(NotaNova(componente)), componente_(&componente)
{
}

bool NotaFiscal::Confirmada() const
{
    return CstatConfirmada(NFe.procNFe.cStat);
}

bool NotaFiscal::Processada() const
{
    return CstatProcessado(NFe.procNFe.cStat);
}

bool NotaFiscal::Cancelada() const
{
    return CstatCancelada(NFe.procNFe.cStat);
}

void NotaFiscal::LerXML(const QByteArray& xml)
{
    LerXML(LerDocumento(xml, kFamiliaNFe));
}

void NotaFiscal::LerXML(const DocumentoRecebido& documento)
{
    // Read into a note of its own, so that a text that cannot be read leaves this one as it was.
    TNFe lida = NotaNova(*componente_);
    TNFeR(lida).LerXml(documento);
    NFe = std::move(lida);
    // Comes last, so that the text is replaced only once the reading has succeeded.
    SetXMLOriginal(documento);
}

TGerador NotaFiscal::Gerar(Forma forma)
{
    // Remembered because the writer fills the ID, which may change the name of the file.
    const QString idAnterior = NFe.infNFe.ID;
    TNFeW escritor(NFe, componente_->Externo.sorteio);
    escritor.Gerador.Opcoes = componente_->Comuns.OpcoesDoGerador();
    escritor.Opcoes = Opcoes;
    // Set after the copy of Opcoes, so that forma decides about the TXT whatever the note's own
    // options say.
    escritor.Opcoes.GerarTXTSimultaneamente = forma == Forma::XmlETxt;
    escritor.GerarXml();

    xml_ = kDeclaracaoUtf8 + escritor.Gerador.ArquivoFormatoXML;
    assinada_ = NFe.signature.DeveSerGerada(Opcoes.GerarTagAssinatura);
    Alertas = EmLinhas(escritor.Gerador.ListaDeAlertas);
    // A note that already has a file name is renamed within its folder when its ID changes; one
    // without a name stays without.
    if (!NomeArq.isEmpty() && NFe.infNFe.ID != idAnterior)
        NomeArq = CalcularNomeArquivoCompleto({}, PastaDe(NomeArq));
    // A member is not moved on return by itself. The text and the alerts were taken from it above,
    // before it is emptied.
    return std::move(escritor.Gerador);
}

const QByteArray& NotaFiscal::GerarXML()
{
    Gerar(Forma::Xml);
    return xml_;
}

QString NotaFiscal::GerarTXT()
{
    return Gerar(Forma::XmlETxt).ArquivoFormatoTXT;
}

// The order matters: the certificate is checked against the emitter before the model is touched,
// and the signature is made over freshly generated text. The QR code comes after signing, and the
// file is stored last so that it holds both.
void NotaFiscal::Assinar()
{
    componente_->SSL.ValidarCNPJCertificado(NFe.Emit.CNPJCPF);

    // Both rest on the old content.
    NFe.signature = {};
    NFe.infNFeSupl = {};
    GerarXML();
    AssinarTexto();

    // Only what follows infNFe is parsed, which spares reading the whole note again for its
    // signature.
    const DocumentoXml cauda(xml_.sliced(FimDeInfNFe(xml_)));
    NFe.signature = TSignature::Ler(cauda.Tudo());

    const TConfiguracoesNFe& conf = componente_->Configuracoes;
    if (NFe.Ide.modelo == kModeloNFCe && conf.Geral.IncluirQRCodeXMLNFCe) {
        // Without its QR code an NFC-e is not ready to be sent.
        assinada_ = false;
        // If this throws, the note stays marked as unsigned.
        IncluirQRCode();
        assinada_ = true;
    }

    // With SalvarApenasNFeProcessadas on, signing alone stores nothing.
    if (conf.Arquivos.Salvar && !conf.Arquivos.SalvarApenasNFeProcessadas)
        componente_->Gravar(ArquivoDeGravacao(), xml_);
}

/// The group lies outside infNFe, so it is spliced in without touching what was signed.
void NotaFiscal::IncluirQRCode()
{
    NFe.infNFeSupl.qrCode = componente_->GetURLQRCode(DadosDoQRCode::De(NFe));
    if (NFe.infNFe.Versao >= 4)
        NFe.infNFeSupl.urlChave = componente_->GetURLConsultaNFCe(NFe.Ide.cUF, NFe.Ide.tpAmb);
    TGerador suplemento(componente_->Comuns.OpcoesDoGerador());
    GerarInfNFeSupl(suplemento, NFe.infNFeSupl, NFe.infNFe.Versao);
    // The signature is already in the text, so the group lands between it and infNFe.
    xml_.insert(FimDeInfNFe(xml_), suplemento.ArquivoFormatoXML);
    // Appended, to keep the alerts that Gerar left.
    Alertas += EmLinhas(suplemento.ListaDeAlertas);
}

void NotaFiscal::Validar()
{
    const TdfeModeloDF modelo = NFe.Ide.modelo == kModeloNFCe ? moNFCe : moNFe;
    const bool autorizacao = EhAutorizacao(DblToVersaoDF(NFe.infNFe.Versao), modelo, NFe.Ide.cUF);
    // Version, model and state together choose between the two schema layouts.
    const QString schema =
        componente_->GerarNomeArqSchema(autorizacao ? LayNfeAutorizacao : LayNfeRecepcao, NFe.infNFe.Versao);

    const Veredito veredito = ConferirSchema(schema);
    if (veredito)
        return;
    // The writer's alerts go into the short message too; the schema's own message is only in the
    // complete one. Both fields are filled whichever of them is thrown.
    ErroValidacao = QString("Falha na validação dos dados da nota: %1\r\n").arg(NFe.Ide.nNF) + Alertas;
    ErroValidacaoCompleto = ErroValidacao + "\r\n" + veredito.MsgErro;
    throw EVEVaNFeException(componente_->Configuracoes.Geral.ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
}

bool NotaFiscal::VerificarAssinatura()
{
    const Veredito veredito = ConferirAssinatura("A nota não está assinada.");
    if (!veredito)
        ErroValidacao = QString("Falha na validação da assinatura da nota: %1\r\n").arg(NFe.Ide.nNF) + veredito.MsgErro;
    return bool(veredito);
}

bool NotaFiscal::ValidarRegrasdeNegocios()
{
    const QStringList rejeicoes =
        PreverRejeicoes(NFe, componente_->Configuracoes, componente_->Externo.relogio.Agora());
    // Assigned on success as well, which clears the rejections of an earlier run.
    ErroRegrasdeNegocios = EmLinhas(rejeicoes);
    if (!rejeicoes.isEmpty())
        ErroRegrasdeNegocios.prepend(QString("Erro(s) nas Regras de negócios da nota: %1\r\n").arg(NFe.Ide.nNF));
    return rejeicoes.isEmpty();
}

QString NotaFiscal::CalcularPathArquivo() const
{
    // With EmissaoPathNFe off, a null date is passed in place of the emission date.
    const QDate data = componente_->Configuracoes.Arquivos.EmissaoPathNFe ? NFe.Ide.dEmi.date() : QDate();
    return componente_->GetPathNFe(data, NFe.Emit.CNPJCPF, NFe.Ide.modelo);
}

bool NotaFiscal::GravarTXT(const QString& NomeArquivo, const QString& PathArquivo)
{
    // Generated before the name is worked out, since generation may change the ID.
    const QString txt = GerarTXTOuFalhar();
    NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    const QFileInfo arquivo(NomeArq);
    // Only the last extension is replaced: "a.b.xml" becomes "a.b.txt". NomeArq itself keeps the
    // name it was given above.
    return componente_->GravarTexto(JuntarCaminho(arquivo.path(), arquivo.completeBaseName() + ".txt"), txt.toUtf8());
}

QString NotaFiscal::GerarTXTOuFalhar()
{
    const QString txt = GerarTXT();
    if (txt.isEmpty())
        throw EVEVaNFeException("Não há formato TXT para a " + NFe.infNFe.VersaoStr() + '.');
    return txt;
}

// Without a DANFE the mail goes on with no printed copy. With one, the PDF is produced first and
// then attached by the path found through the note's key.
void NotaFiscal::AnexarImpresso(net::Email& email)
{
    if (TVEVaNFeDANFEClass* danfe = componente_->DANFE()) {
        danfe->ImprimirDANFEPDF(&NFe);
        email.ArquivosAnexos << danfe->ArquivoPDFDaNota(NumID());
    }
}

void NotaFiscal::Imprimir() const
{
    ExigirDANFE(*componente_).ImprimirDANFE(&NFe);
}

void NotaFiscal::ImprimirPDF() const
{
    ExigirDANFE(*componente_).ImprimirDANFEPDF(&NFe);
}

} // namespace velvora::nfe
