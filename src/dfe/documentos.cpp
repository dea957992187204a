/*
 * Keeps a document's XML with a flag that says whether it is signed, and signs, checks, names,
 * stores and mails that text. The family's class supplies the model, the key and the generation;
 * the certificate work goes to the component's SSL object. An empty xml_ means that there is no
 * text yet, and storing or mailing then generates it first. NomeArq follows the document to where
 * it was last stored, which decides where later writes go.
 */
#include "dfe/documentos.h"

#include "dfe/processado.h"
#include "dfe/xml/gerador.h"
#include "dfe/xml/texto_xml.h"

#include <QFile>

#include <cstring>

namespace velvora::dfe {

void DocumentoDFe::SetXMLOriginal(const QByteArray& xml)
{
    // An empty text stays empty instead of becoming a lone declaration, which XMLOuGerado would
    // take for a document.
    xml_ = xml.isEmpty() ? xml : ComDeclaracaoUtf8(xml);
    assinada_ = XmlEstaAssinado(xml_);
}

void DocumentoDFe::SetXMLOriginal(const DocumentoRecebido& documento)
{
    // The gate gives the document element in UTF-8, from its "<" on, so that only the declaration goes before it.
    if (documento.xml.isEmpty()) {
        xml_ = documento.xml;
    } else {
        const QByteArrayView declaracao(kDeclaracaoUtf8);
        // The buffer starts uninitialised, and the two copies fill it exactly: a declaration of 38
        // bytes and a document of 1000 make 1038, the second copy starting at 38.
        xml_ = QByteArray(declaracao.size() + documento.xml.size(), Qt::Uninitialized);
        std::memcpy(xml_.data(), declaracao.data(), size_t(declaracao.size()));
        std::memcpy(xml_.data() + declaracao.size(), documento.xml.constData(), size_t(documento.xml.size()));
    }
    assinada_ = documento.assinado;
}

const QByteArray& DocumentoDFe::XMLAssinado()
{
    if (!assinada_)
        Assinar();
    return xml_;
}

const QByteArray& DocumentoDFe::XMLOuGerado()
{
    return xml_.isEmpty() ? GerarXML() : xml_;
}

void DocumentoDFe::AssinarTexto(const QByteArray& elemento)
{
    // Cleared first so that, if signing throws, the document is left unsigned with its text
    // unchanged, and XMLAssinado will sign it again.
    assinada_ = false;
    xml_ = dono_->SSL.Assinar(
        xml_, {elemento.isEmpty() ? QByteArray(familia_->Sigla) : elemento, familia_->ElementoAssinado()});
    assinada_ = true;
}

Veredito DocumentoDFe::ConferirAssinatura(const QString& semAssinatura) const
{
    if (!assinada_)
        return {semAssinatura};
    return dono_->SSL.VerificarAssinatura(xml_, familia_->ElementoAssinado());
}

Veredito DocumentoDFe::ConferirSchema(const QString& arquivoDoSchema)
{
    const QByteArray& xml = XMLAssinado();
    // The tree left by signing spares a second parse. When it does not serve, the document element
    // is taken from the text and validated by itself.
    if (const std::optional<Veredito> veredito = dono_->SSL.ValidarRecemAssinado(xml, *familia_, arquivoDoSchema))
        return *veredito;
    return dono_->SSL.Validar(ElementoDoDocumento(xml, *familia_), arquivoDoSchema);
}

QString DocumentoDFe::CalcularNomeArquivo() const
{
    if (NumID().isEmpty())
        throw EVEVaDFeErro("ID Inválido. Impossível Salvar XML");
    return NumID() + '-' + QString(familia_->Sigla).toLower() + ".xml";
}

QString DocumentoDFe::CalcularNomeArquivoCompleto(const QString& NomeArquivo, const QString& PathArquivo) const
{
    const QString nome = NomeArquivo.isEmpty() ? CalcularNomeArquivo() : NomeArquivo;
    // A name that carries a folder, such as "saida/a.xml", differs from its bare file name and is
    // returned as it is, PathArquivo ignored.
    if (QFileInfo(nome).fileName() != nome)
        return nome;
    return JuntarCaminho(PathArquivo.isEmpty() ? CalcularPathArquivo() : PathArquivo, nome);
}

QString DocumentoDFe::ForaDoArquivoCompartilhado(const QString& caminho) const
{
    const QFileInfo compartilhado(arquivoCompartilhado_);
    // Without a shared file the path is empty, does not exist, and the caller's path stands.
    // Otherwise the files are compared, not their spellings, so that one document never overwrites
    // the others stored with it.
    if (!compartilhado.exists() || QFileInfo(caminho) != compartilhado)
        return caminho;
    // A file of several documents may well be named after its first.
    const QString nome = CalcularNomeArquivo();
    // With key 123 and a shared file "123-nfe.xml", the document goes to "123-1-nfe.xml" in the
    // same folder.
    return JuntarCaminho(compartilhado.path(),
                         nome == compartilhado.fileName() ? NumID() + "-1" + nome.sliced(NumID().size()) : nome);
}

QString DocumentoDFe::ArquivoDeGravacao() const
{
    return ForaDoArquivoCompartilhado(NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq);
}

bool DocumentoDFe::GravarXML(const QString& NomeArquivo, const QString& PathArquivo)
{
    const QByteArray& xml = XMLOuGerado();
    // NomeArq takes the new path even when Gravar then returns false.
    NomeArq = ForaDoArquivoCompartilhado(CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo));
    return dono_->Gravar(NomeArq, xml);
}

bool DocumentoDFe::GravarStream(QIODevice& destino)
{
    const QByteArray& xml = XMLOuGerado();
    // A partial write gives false, as does an error, which Qt reports as -1.
    return destino.write(xml) == xml.size();
}

void DocumentoDFe::EnviarEmail(net::Email email, bool EnviaPDF)
{
    if (!dono_->MAIL)
        throw EVEVaDFeErro("Componente VEVaMail não associado");
    const QByteArray& xml = XMLOuGerado();
    // The message was passed by value, so the attachments do not reach the caller's copy.
    email.Anexos.push_back({CalcularNomeArquivo(), xml});
    if (EnviaPDF)
        AnexarImpresso(email);
    dono_->EnviarEmail(email);
}

void DocumentoDFe::JuntarProtocolo(const QByteArray& protocolo, const QString& versao)
{
    TGerador alertas;
    const ProcessadoDe processado(*familia_, versao);
    // Setting the joined text also works out the signed flag again; with nothing joined, text and
    // flag both stay.
    if (const auto junto = processado.Juntar({ElementoDoDocumento(xml_, *familia_), protocolo}, alertas))
        SetXMLOriginal(*junto);
}

void DocumentoDFe::GravarComProtocolo()
{
    // Worked out before GravarXML, which changes NomeArq. A file that no longer exists gives an
    // empty origin, so only the documents' folder is written.
    const QString origem = QFile::exists(NomeArq) ? ArquivoDeGravacao() : QString();
    if (!origem.isEmpty())
        dono_->Gravar(origem, xml_);
    if (CalcularNomeArquivoCompleto() != origem)
        GravarXML();
}

} // namespace velvora::dfe
