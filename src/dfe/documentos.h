// A family's list of documents, and what each entry keeps of its XML. A family derives its document from DocumentoDFe
// (its model, reading, writing and validation) and its list from ListaDeDocumentos:
//
//     class NotaFiscal : public DocumentoDFe {
//         QString NumID() const override;
//         const QByteArray& GerarXML() override;
//         void LerXML(const QByteArray& xml);
//         void Assinar() override { GerarXML(); AssinarTexto(); }
//         QString CalcularPathArquivo() const override;
//     };
//     class TNotasFiscais : public ListaDeDocumentos<NotaFiscal, TVEVaNFe> { ... };
//
// and gets signing, checking the signature, file names, storing, streaming and mailing, and the list's loading and
// storing.
#pragma once

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/dfe.h"
#include "dfe/familia.h"
#include "dfe/schema_dos_recebidos.h"
#include "dfe/texto_de_documentos.h"

#include <QFileInfo>
#include <QIODevice>

#include <deque>

namespace velvora::dfe {

class DocumentoDFe {
public:
    virtual ~DocumentoDFe() = default;

    QString NomeArq; ///< The file that the document was read from or stored in.

    /// The digits of the access key.
    virtual QString NumID() const = 0;
    /// Writes the text anew from the model.
    virtual const QByteArray& GerarXML() = 0;
    /// What loading with regeneration does to a document just read: by default, GerarXML.
    virtual void Regenerar() { GerarXML(); }
    virtual void Assinar() = 0;

    /// The last text generated or received, in UTF-8 under its declaration.
    const QByteArray& XMLOriginal() const { return xml_; }
    /// Replaces the text and leaves the model alone.
    void SetXMLOriginal(const QByteArray& xml);
    /// A document from outside, known to be signed by its structure rather than by its text.
    void SetXMLOriginal(const DocumentoRecebido& documento);
    bool Assinada() const { return assinada_; }
    /// Signs the document first when it is not signed.
    const QByteArray& XMLAssinado();

    /// An empty name is the key and the family's ending ("-nfe.xml"), an empty folder the configured one. A name's
    /// own folder wins.
    QString CalcularNomeArquivoCompleto(const QString& NomeArquivo = {}, const QString& PathArquivo = {}) const;
    /// Where signing and authorising store the document: NomeArq, unless that is empty or holds other documents
    /// too.
    QString ArquivoDeGravacao() const;

    bool GravarXML(const QString& NomeArquivo = {}, const QString& PathArquivo = {});
    /// Writes at the position of an open device.
    bool GravarStream(QIODevice& destino);
    /// Adds the XML to the message's attachments and, when asked for, the printed form.
    void EnviarEmail(net::Email email, bool EnviaPDF = true);

    /// Makes the text the processed document, with the protocol as received. A document that has no text yet, or
    /// no protocol, is left alone.
    void JuntarProtocolo(const QByteArray& protocolo, const QString& versao);
    /// Over the file that it came from, and in the documents' folder when that is another place.
    void GravarComProtocolo();

protected:
    DocumentoDFe(TVEVaDFe& componente, const Familia& familia) : dono_(&componente), familia_(&familia) {}
    DocumentoDFe(const DocumentoDFe&) = default;
    DocumentoDFe(DocumentoDFe&&) = default;
    DocumentoDFe& operator=(const DocumentoDFe&) = default;
    DocumentoDFe& operator=(DocumentoDFe&&) = default;

    /// Signs the text as it stands, over the family's signed element ("infNFe"), in the family's document element
    /// or the one named.
    void AssinarTexto(const QByteArray& elemento = {});
    /// Whether the signature still covers the text; `semAssinatura` is the reason when there is none.
    Veredito ConferirAssinatura(const QString& semAssinatura) const;
    /// Holds the signed document element to its schema.
    Veredito ConferirSchema(const QString& arquivoDoSchema);

    const QByteArray& XMLOuGerado();
    /// The key and the family's ending. Throws without a key.
    QString CalcularNomeArquivo() const;
    virtual QString CalcularPathArquivo() const = 0;
    /// Attaches the printed form, when the family has one to give.
    virtual void AnexarImpresso(net::Email&) {}

    QByteArray xml_;
    bool assinada_ = false;

private:
    template <class, class>
    friend class ListaDeDocumentos;

    QString ForaDoArquivoCompartilhado(const QString& caminho) const;

    TVEVaDFe* dono_;
    const Familia* familia_;
    QString arquivoCompartilhado_; ///< The file it came from, when other documents came from it too.
};

/// Whether a document that is loaded has its XML written anew from the model or keeps the text as received.
enum class Regerar { Nao, Sim };

/// The documents that a component is working on. The operations run over every document in order. `Documento`
/// derives from DocumentoDFe, is made from the component and has LerXML of a DocumentoRecebido.
template <class Documento, class Componente>
class ListaDeDocumentos {
public:
    ListaDeDocumentos(Componente& componente, const Familia& familia) : componente_(componente), familia_(familia) {}
    virtual ~ListaDeDocumentos() = default;
    ListaDeDocumentos(const ListaDeDocumentos&) = delete;
    ListaDeDocumentos& operator=(const ListaDeDocumentos&) = delete;

    /// References to the other entries stay good.
    Documento& Add() { return documentos_.emplace_back(componente_); }
    /// References to the other entries do not.
    Documento& Insert(size_t posicao)
    {
        const auto lugar = documentos_.begin() + std::ptrdiff_t(std::min(posicao, size()));
        return *documentos_.emplace(lugar, componente_);
    }
    void Clear() { documentos_.clear(); }

    size_t size() const { return documentos_.size(); }
    bool empty() const { return documentos_.empty(); }
    Documento& operator[](size_t posicao) { return documentos_.at(posicao); }
    const Documento& operator[](size_t posicao) const { return documentos_.at(posicao); }
    auto begin() { return documentos_.begin(); }
    auto end() { return documentos_.end(); }
    auto begin() const { return documentos_.begin(); }
    auto end() const { return documentos_.end(); }

    /// The first document with these digits as its key, or null.
    Documento* Procurar(const QString& chave)
    {
        const QString digitos = SomenteNumeros(chave);
        const auto achado = std::ranges::find_if(documentos_, [&](const Documento& d) { return d.NumID() == digitos; });
        return achado == documentos_.end() ? nullptr : &*achado;
    }

    /// Each adds one entry for every document in the text, and is true when it added any. A document that cannot
    /// be read throws, and those before it stay; where PathSchemas() holds the published schemas, a signed one
    /// that its schema refuses throws before any entry is added.
    bool LoadFromString(const QByteArray& xml, Regerar regerar = Regerar::Nao) { return Carregar(xml, regerar, {}); }
    bool LoadFromStream(QIODevice& origem, Regerar regerar = Regerar::Nao)
    {
        if (!origem.isSequential())
            origem.reset();
        return Carregar(origem.readAll(), regerar, {});
    }
    bool LoadFromFile(const QString& caminho, Regerar regerar = Regerar::Nao)
    {
        return Carregar(LerArquivo(caminho), regerar, QFileInfo(caminho).absoluteFilePath());
    }

    void Assinar() { std::ranges::for_each(documentos_, &Documento::Assinar); }
    void Validar() { std::ranges::for_each(documentos_, &Documento::Validar); }

    /// A file name counts only for a single document: several go into its folder under their own names.
    bool GravarXML(const QString& PathNomeArquivo = {})
    {
        const QString nome = QFileInfo(PathNomeArquivo).fileName();
        const QString pasta = PathNomeArquivo.chopped(nome.size());
        return std::ranges::all_of(documentos_, [&](Documento& documento) {
            return documento.GravarXML(size() == 1 ? nome : QString(), pasta);
        });
    }

protected:
    /// Runs a check on every document and gathers the texts of those that fail.
    bool ConferirTodos(bool (Documento::*conferir)(), QString Documento::*erro, QString& erros)
    {
        erros.clear();
        for (Documento& documento : documentos_) {
            if (!(documento.*conferir)())
                erros += documento.*erro + "\r\n";
        }
        return erros.isEmpty();
    }

    Componente& componente_;

private:
    bool Carregar(const QByteArray& xml, Regerar regerar, const QString& arquivo)
    {
        // The whole text passes the gate, and each signed document its published schema where the installation
        // has the schemas, before any entry is added. A document not yet signed is one to be signed and sent, which
        // is held to its schema then; its layout must be one that the readers read.
        const std::vector<DocumentoRecebido> textos = SepararDocumentos(xml, familia_);
        for (const DocumentoRecebido& texto : textos) {
            if (texto.assinado)
                ValidarPeloSchema(texto, familia_, componente_.PathSchemas(), schemas_);
            else
                ConferirVersaoConhecida(texto, familia_);
        }
        for (const DocumentoRecebido& texto : textos) {
            Documento documento(componente_);
            documento.LerXML(texto);
            if (regerar == Regerar::Sim)
                documento.Regenerar();
            documento.NomeArq = arquivo;
            if (textos.size() > 1)
                documento.arquivoCompartilhado_ = arquivo;
            documentos_.push_back(std::move(documento));
        }
        return !textos.empty();
    }

    const Familia& familia_;
    std::deque<Documento> documentos_;
    ValidadorDeSchemas schemas_; ///< those that the documents loaded were held to
};

} // namespace velvora::dfe
