// The RPS that the component sends and the NFS-e that come back. A note is filled by the program, generated in its
// provider's layout and signed (Assinar), sent by the component, and answered: Confirmada, with the NFS-e's XML and
// file. The list signs and checks whole requests for the services.
#pragma once

#include "dfe/net/mail.h"
#include "dfe/nfse/escritor.h"
#include "dfe/nfse/leitor.h"

#include <QIODevice>

#include <deque>

namespace velvora::nfse {

class TVEVaNFSe;
class TVEVaNFSeDANFSeClass;

class NotaFiscal {
public:
    explicit NotaFiscal(TVEVaNFSe& componente);
    Q_DISABLE_COPY_MOVE(NotaFiscal)

    TNFSe NFSe;
    TNFSeW NFSeW{NFSe};
    TNFSeR NFSeR{NFSe};

    QByteArray XMLNFSe;     ///< The NFS-e that the provider gave for this RPS.
    QByteArray XMLAssinado; ///< The RPS as signed, or as generated when it is not signed.
    QString Alertas;        ///< The writer's, from the last generation, one a line.
    QString ErroRegrasdeNegocios;
    QString NomeArq;    ///< The NFS-e's file.
    QString NomeArqRps; ///< The RPS's file.
    bool Confirmada = false;
    /// What the provider's note of this RPS says other than the RPS did, its value of the services or its item of the
    /// service list, both values named; empty when they agree. The note stands as the provider holds it.
    QString DiferencaDoRps;

    /// The RPS as generated, or the document as read.
    const QByteArray& XMLOriginal() const { return xmlOriginal_; }
    /// A signed text is its own signed form; any other leaves XMLAssinado empty.
    void SetXMLOriginal(const QByteArray& xml);

    /// Reads an RPS or an NFS-e into NFSe, which keeps what the document does not say, and keeps the text. False
    /// when the document was not read.
    bool LerXML(const QByteArray& AXML);
    /// The same, keeping `AXML` as the note's text and reading `lido`, what the gate wrote of it.
    bool LerXML(const QByteArray& AXML, const QByteArray& lido);
    /// The same, reading the element `documento` of what the gate already indexed, which is not parsed again.
    bool LerXML(const QByteArray& AXML, std::shared_ptr<const dfe::DocumentoXml> indexado,
                const dfe::Trecho& documento);
    /// Writes the RPS anew in the provider's layout; XMLAssinado is emptied.
    const QByteArray& GerarXML();
    /// Generates the RPS with no signature of an earlier signing, signs it when `Assina` is set, takes the signature's
    /// parts back into the note, and keeps the RPS file when the settings ask for it.
    void Assinar(bool Assina);
    bool ValidarRegrasdeNegocios();

    /// The RPS as generated, into its own file unless one is named.
    bool GravarXML(const QString& NomeArquivo = {}, const QString& PathArquivo = {});
    bool GravarStream(QIODevice& destino);

    /// Throw EVEVaNFSeException without a linked DANFSe.
    void Imprimir() const;
    /// The file written.
    QString ImprimirPDF() const;

    /// Attaches the NFS-e, or the RPS while there is none, and with `EnviaPDF` the DANFSe's PDF of this note.
    void EnviarEmail(net::Email email, bool EnviaPDF = true);

    /// An empty name is GetNumID and "-rps.xml", an empty folder the RPS folder of the note's CNPJ and month.
    QString CalcularNomeArquivoCompleto(const QString& NomeArquivo = {}, const QString& PathArquivo = {}) const;

private:
    /// What NFSeR's reader holds, read into NFSe with the settings' provider; `AXML` kept as the note's text.
    bool LerDoLeitor(const QByteArray& AXML);
    QString CalcularNomeArquivo() const;
    QString CalcularPathArquivo() const;
    TVEVaNFSeDANFSeClass& DANFSe() const;

    TVEVaNFSe& componente_;
    QByteArray xmlOriginal_;
};

/// What the services sign a whole request with.
struct AssinaturaDoLote {
    QByteArray docElemento, infElemento;
    QByteArray IdSignature;
};

class TNotasFiscais {
public:
    explicit TNotasFiscais(TVEVaNFSe& componente) : componente_(componente) {}
    Q_DISABLE_COPY_MOVE(TNotasFiscais)

    /// References to the other notes stay good.
    NotaFiscal& Add() { return notas_.emplace_back(componente_); }
    void Clear() { notas_.clear(); }
    size_t size() const { return notas_.size(); }
    bool empty() const { return notas_.empty(); }
    NotaFiscal& operator[](size_t posicao) { return notas_.at(posicao); }
    const NotaFiscal& operator[](size_t posicao) const { return notas_.at(posicao); }
    auto begin() { return notas_.begin(); }
    auto end() { return notas_.end(); }
    auto begin() const { return notas_.begin(); }
    auto end() const { return notas_.end(); }

    bool Transacao = false; ///< The batch is accepted or refused as a whole.
    QString NumeroLote;
    QByteArray XMLLoteOriginal, XMLLoteAssinado;
    QString ErroValidacao, ErroValidacaoCompleto;
    QString Alertas;

    /// Each note in order; under SP each RPS is given its key signature first.
    void Assinar(bool Assina);
    /// Each RPS of the request signed where it stands, in the namespaces that it takes there.
    QByteArray AssinarRps(const QByteArray& pedido);
    /// The request in UTF-8, signed as a whole when `Assina` is set.
    QByteArray AssinarLote(const QByteArray& XMLLote, const AssinaturaDoLote& alvo, bool Assina);
    /// Throws EVEVaNFSeException, with the validator's messages when ExibirErroSchema is set.
    void ValidarLote(const QByteArray& XMLLote, const QString& NomeArqSchema);
    void GerarNFSe();
    bool ValidarRegrasdeNegocios(QString& Erros);

    /// Every note of the list, by the linked DANFSe.
    void Imprimir() const;
    QString ImprimirPDF() const;

    /// Each adds a note for every RPS or NFS-e in the text, and is true when it added any. With `AGerarNFSe` each RPS
    /// read is written anew. A file's path becomes the new notes' NomeArqRps when it names an RPS file, else their
    /// NomeArq.
    bool LoadFromString(const QByteArray& AXMLString, bool AGerarNFSe = false);
    bool LoadFromStream(QIODevice& AStream, bool AGerarNFSe = false);
    bool LoadFromFile(const QString& CaminhoArquivo, bool AGerarNFSe = false);

    /// A file name counts only for a single note: several go into its folder under their own names.
    bool GravarXML(const QString& PathNomeArquivo = {});

private:
    TVEVaNFSe& componente_;
    std::deque<NotaFiscal> notas_;
};

} // namespace velvora::nfse
