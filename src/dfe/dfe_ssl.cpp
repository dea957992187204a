/*
 * Signs, checks, hashes and posts a document's XML under one configured certificate. Whatever
 * needs the certificate gets it through CarregarCertificado, which keeps it open and compares the
 * current settings with the copy taken at opening, so that a change to them takes effect at the
 * next use. Assinar may leave its parsed tree in schemas_, where ValidarRecemAssinado looks for
 * it, so signing has to come first. Enviar works out its connection options anew for each post.
 * The settings and the surroundings are held by reference and must outlive the object.
 */
#include "dfe/dfe_ssl.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/documentos/validador.h"
#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/familia.h"
#include "dfe/seguranca/repositorio.h"
#include "dfe/soap.h"
#include "dfe/validadores.h"

namespace velvora::dfe {

TDFeSSL::TDFeSSL(TCertificadosConf& certificados, const TWebServicesConf& webServices, const Entorno& entorno)
    : certificados_(certificados), webServices_(webServices), entorno_(entorno)
{
}

// Tells only whether a source is named, not whether it opens. A file name or serial number of
// nothing but spaces counts as none.
bool TDFeSSL::TemCertificado() const
{
    return !certificados_.DadosPFX.isEmpty() || !certificados_.ArquivoPFX.trimmed().isEmpty() ||
           !certificados_.NumeroSerie.trimmed().isEmpty();
}

QString TDFeSSL::PastaDosCertificados() const
{
    return JuntarCaminho(entorno_.pasta, certificados_.Pasta.isEmpty() ? "Certificados" : certificados_.Pasta);
}

Certificado TDFeSSL::AbrirOConfigurado() const
{
    // The sources are tried in a fixed order: the bytes in memory, then the file, then the serial
    // number looked up in the certificates' folder. A source named earlier hides the later ones
    // even when it fails to open.
    if (!TemCertificado())
        throw EVEVaDFeErro(QString("Nenhum Certificado Digital foi configurado.") +
                           (certificados_.OndeEscolher.isEmpty() ? QString() : ' ' + certificados_.OndeEscolher));
    if (!certificados_.DadosPFX.isEmpty())
        return Certificado::Abrir(certificados_.DadosPFX, certificados_.Senha);
    if (const QString arquivo = certificados_.ArquivoPFX.trimmed(); !arquivo.isEmpty())
        return Certificado::Abrir(LerArquivo(JuntarCaminho(entorno_.pasta, arquivo)), certificados_.Senha);
    return RepositorioDeCertificados(PastaDosCertificados(), certificados_.Senha, entorno_.prompts)
        .Procurar(certificados_.NumeroSerie, certificados_.OndeEscolher);
}

const Certificado& TDFeSSL::CarregarCertificado()
{
    // The settings belong to someone else and may change between calls, hence the comparison by
    // value. The copy is taken only after the opening succeeds, so a failed opening is tried again
    // at the next call. A later reopening replaces the object that the returned reference names.
    if (!certificado_ || abertoCom_ != certificados_) {
        certificado_ = AbrirOConfigurado();
        abertoCom_ = certificados_;
    }
    return *certificado_;
}

QString TDFeSSL::SelecionarCertificado(const EscolherCertificado& escolher)
{
    const RepositorioDeCertificados repositorio(PastaDosCertificados(), certificados_.Senha, entorno_.prompts);
    const std::vector<ArquivoDeCertificado> arquivos = repositorio.Listar();
    if (arquivos.empty())
        throw EVEVaDFeErro("Nenhum Certificado Digital (.pfx ou .p12) foi encontrado na pasta " +
                           PastaDosCertificados());

    QStringList descricoes;
    for (const ArquivoDeCertificado& arquivo : arquivos)
        descricoes << arquivo.Descricao();
    const std::optional<qsizetype> posicao = escolher(descricoes);
    // The file is opened before any setting is touched, so a cancelled choice, or an opening that
    // gives nothing, leaves the configured certificate as it was.
    const auto escolhido = posicao ? repositorio.Abrir(arquivos.at(static_cast<size_t>(*posicao))) : std::nullopt;
    if (!escolhido)
        return {};

    // AbrirOConfigurado prefers the bytes and the file to the serial number; left filled, either
    // would win over the choice just made.
    certificados_.DadosPFX.clear();
    certificados_.ArquivoPFX.clear();
    certificados_.NumeroSerie = escolhido->NumeroSerie();
    certificado_ = escolhido;
    // Copied after the three changes above, so that CarregarCertificado finds equal settings and
    // uses the certificate already open instead of searching the folder for it again.
    abertoCom_ = certificados_;
    return certificados_.NumeroSerie;
}

QString TDFeSSL::GetCertCNPJ()
{
    return TemCertificado() ? CarregarCertificado().CNPJ() : QString();
}

void TDFeSSL::ValidarCNPJCertificado(const QString& CNPJDocumento)
{
    constexpr int kDigitosDaRaiz = 8;
    const QString doDocumento = SomenteNumeros(CNPJDocumento);
    // A document number of another length, such as a CPF with its 11 digits, skips the comparison
    // without opening the certificate. No configured certificate, or one that gives no CNPJ, ends
    // the check as well.
    const QString doCertificado = doDocumento.size() == kDigitosDoCnpj ? GetCertCNPJ() : QString();
    if (doCertificado.isEmpty())
        return;
    if (const QString erro = ValidarCNPJ(doDocumento); !erro.isEmpty())
        throw EVEVaDFeErro("Erro CNPJ Documento: " + erro);
    // The first eight digits name the company and the rest the branch: 12.345.678/0002 passes with
    // a certificate of 12.345.678/0001, since both give 12345678.
    if (doDocumento.left(kDigitosDaRaiz) != doCertificado.left(kDigitosDaRaiz))
        throw EVEVaDFeErro("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
}

void TDFeSSL::VerificarValidade()
{
    // Asking for the certificate's presence first keeps CarregarCertificado from throwing when
    // none is configured. The comparison below is strict: a certificate that expires at this very
    // instant still passes.
    if (!certificados_.VerificarValidade || !TemCertificado())
        return;
    const QDateTime vencimento = CarregarCertificado().DataVenc();
    if (vencimento < entorno_.relogio.Agora())
        throw EVEVaDFeErro("Data de Validade do Certificado já expirou: " + FormatarData(vencimento.date()));
}

QByteArray TDFeSSL::Assinar(const QByteArray& ConteudoXML, const AlvoDaAssinatura& alvo)
{
    // A text given by the handler ends the call here: the certificate is not opened, and no tree
    // is kept for ValidarRecemAssinado.
    if (const auto pronto = OnAntesDeAssinar ? OnAntesDeAssinar(ConteudoXML, alvo) : std::nullopt)
        return *pronto;
    if (NameSpacesEmVolta.isEmpty()) {
        TextoComArvore assinado = AssinarXmlComArvore(ConteudoXML, alvo, CarregarCertificado());
        // The text is taken out before the move below, after which assinado can no longer be
        // relied on.
        QByteArray texto = assinado.texto;
        // Validation commonly follows, of this very text.
        schemas_.Guardar(std::move(assinado));
        return texto;
    }
    // Signed inside an element that declares what the envelope will, and given back without it; every other byte
    // stays. A signature over the whole text would be over the whole envelope there, which no signature of the text
    // matches: the caller, which knows where the text travels, refuses it.
    QByteArray declaracao, corpo = ConteudoXML;
    // An XML declaration may stand only at the very start of a text, so it is set aside before the
    // wrapper goes around the rest. With its "?>" at position 19, fim is 21 and the body starts
    // there.
    if (corpo.startsWith("<?xml")) {
        const qsizetype fim = corpo.indexOf("?>") + 2;
        declaracao = corpo.left(fim);
        corpo = corpo.mid(fim);
    }
    static const QByteArray kFecho = "</velvora-envolto>";
    const QByteArray abertura = "<velvora-envolto" + NameSpacesEmVolta + '>';
    const QByteArray assinado = AssinarXml(abertura + corpo + kFecho, alvo, CarregarCertificado());
    // The wrapper can be cut off by length only if it came back byte for byte. Otherwise the
    // original text, declaration included, is signed without it.
    if (!assinado.startsWith(abertura) || !assinado.endsWith(kFecho))
        return AssinarXml(ConteudoXML, alvo, CarregarCertificado());
    // With an opening of 40 bytes and the closing of 18, a signed text of 1058 bytes gives the
    // 1000 from position 40 on. This path keeps no tree in schemas_.
    return declaracao + assinado.mid(abertura.size(), assinado.size() - abertura.size() - kFecho.size());
}

Veredito TDFeSSL::VerificarAssinatura(const QByteArray& ConteudoXML, const QByteArray& infElement) const
{
    return VerificarAssinaturaXml(ConteudoXML, infElement);
}

Veredito TDFeSSL::Validar(const QByteArray& ConteudoXML, const QString& ArqSchema)
{
    return schemas_.Validar(ConteudoXML, ArqSchema);
}

// Gives nothing unless the kept tree serves for this text, so a caller needs Validar to fall back
// on, as DocumentoDFe::ConferirSchema does.
std::optional<Veredito> TDFeSSL::ValidarRecemAssinado(const QByteArray& xml, const Familia& familia,
                                                      const QString& ArqSchema)
{
    return schemas_.ValidarGuardado(xml, familia.Sigla, familia.NameSpace, ArqSchema);
}

QByteArray TDFeSSL::CalcHash(const QByteArray& dados, TSSLDgst Digest, TSSLHashOutput ModoSaida, Hash hash)
{
    if (dados.isEmpty())
        throw EVEVaDFeErro("Stream vazio");
    // Only the signed form opens the certificate, and so can fail for lack of one; the plain
    // digest works without any.
    QByteArray bytes =
        hash == Hash::Assinado ? CarregarCertificado().Assinar(dados, Digest) : CalcularResumo(dados, Digest);
    // The bytes 0A FF come out as "0AFF" in hexadecimal, as "Cv8=" in base64 and unchanged in
    // binary.
    switch (ModoSaida) {
    case outHexa: return bytes.toHex().toUpper();
    case outBase64: return bytes.toBase64();
    case outBinary: break;
    }
    return bytes;
}

net::OpcoesDeConexao TDFeSSL::OpcoesDeConexao()
{
    const TWebServicesConf& conf = webServices_;
    // Without a CA file in the settings, autoridades.pem is looked for in the certificates'
    // folder. With UseCertificateHTTP on, a missing certificate throws here, before anything is
    // posted.
    return {.TimeOut = conf.TimeOut,
            .ArquivoCA = conf.ArquivoCA.isEmpty() ? ProcurarArquivo(PastaDosCertificados(), "autoridades.pem")
                                                  : JuntarCaminho(entorno_.pasta, conf.ArquivoCA),
            .Proxy = {conf.ProxyHost, conf.ProxyPort, conf.ProxyUser, conf.ProxyPass},
            .Identidade = UseCertificateHTTP ? CarregarCertificado().IdentidadeTls() : net::IdentidadeTls()};
}

QByteArray TDFeSSL::Enviar(const QByteArray& envelope, const QString& URL, const QString& MimeType,
                           const QString& SoapAction)
{
    QByteArray tipo = MimeType.isEmpty() ? "application/soap+xml" : MimeType.toUtf8();
    // A charset that the caller gave is kept, in whatever case it is written; "text/xml" becomes
    // "text/xml; charset=utf-8".
    if (!tipo.toLower().contains("charset"))
        tipo += "; charset=utf-8";
    const QByteArray acao = "SOAPAction: \"" + SoapAction.toUtf8() + '"';
    return ExigirRespostaSoap(net::HttpPost(URL, envelope, tipo, OpcoesDeConexao(), {acao}), URL);
}

} // namespace velvora::dfe
