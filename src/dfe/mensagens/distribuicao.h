// The national service that hands a taxpayer the documents and events that concern it, each under a sequence number
// (NSU). What the documents say is for each family to read.
#pragma once

#include "dfe/codigos/eventos.h"
#include "dfe/codigos/transporte.h"
#include "dfe/mensagens/evento.h"
#include "dfe/mensagens/mensagem.h"
#include "dfe/texto_de_documentos.h"

#include <initializer_list>

namespace velvora::dfe {

inline constexpr int kNenhumDocumentoLocalizado = 137;
inline constexpr int kDocumentoLocalizado = 138;

/// By the status of a document's protocol.
TSituacaoDFe SituacaoDoProtocolo(int cStat);

struct PedidoDeDistribuicao : PedidoDFe {
    int cUFAutor = 0; ///< May be left out.
    QString CNPJCPF;
    QString ultNSU; ///< Asks for what came after it.
    QString NSU;    ///< Asks for that one alone.

    static QString ObterNomeArquivo(const QDateTime& agora) { return NomeComCarimbo(agora, "-con-dist-dfe.xml"); }

protected:
    /// Asks by NSU, else by `chave`, else by ultNSU. The request brings the message's own outer element.
    bool GerarXML(const Familia& familia, const QString& chave);
};

struct DocumentoDistribuido {
    QString NSU;
    QString NomeDoSchema; ///< "resNFe_v1.01.xsd"
    QByteArray InfZip;    ///< Unpacked.

    /// Every document passes the gate that a file does, which refuses it saying why: a processed document
    /// ("procNFe") as an import reads one, its protocol held to its key; an event as a message of the family; a
    /// summary as the answer that brought it, indexed by its structure. A summary is of the family's namespace, as
    /// its published schema has it, and so is every element inside it: one of another namespace, or of none, is
    /// refused at its place.
    DocumentoRecebido Legivel(const Familia& familia) const;
};

/// Refuses a group (a summary, the answer), at its place, that lacks its version or one of the fields that its
/// published schema requires of it (each given as the names of which it must hold one, "CNPJ" or "CPF"), or holds
/// one empty.
void ExigirCampos(const Trecho& grupo, std::initializer_list<std::initializer_list<const char*>> campos);

struct RetornoDaDistribuicao : RetornoDFe {
    QDateTime dhResp;
    QString ultNSU, maxNSU; ///< There is more to ask for while they differ.
    QByteArray XML;         ///< The whole answer.

    /// Holds the NSU of every document of the answer to what `pedido` asked for: after its ultNSU, or its NSU alone,
    /// or, asked by a key, any. Each is of 15 digits and at most the answer's ultNSU in any case. An answer read with
    /// no request is held after NSU zero.
    void Pedido(const PedidoDeDistribuicao& pedido, bool porChave = false);

protected:
    /// False for a text that is no such answer. A document that cannot be read throws, since asking on from ultNSU
    /// would lose it. The answer and every element of it are of the family's namespace, as its published schema
    /// has them: one of another namespace, or of none, is refused at its place; so is an answer without ultNSU or
    /// maxNSU, and a docZip without the NSU or the schema that it must name.
    bool LerXml(const QByteArray& xml, const Familia& familia,
                const std::function<void(const DocumentoDistribuido&)>& receber);

private:
    QString depoisDe_; ///< 15 digits; empty for a request by NSU or by key.
    QString somente_;  ///< The NSU asked for alone, of 15 digits.
};

/// A processed event that a distribution brings. One of a type that is not built here is kept as it came, its code
/// beside it, and read for its Id and its key alone, never as a type that it is not: `tpEvento` then says nothing.
struct EventoDistribuido : DadosDoEvento {
    QString CodigoDoEvento; ///< As received, for a type not built here; empty for one that was read.

    /// The six-digit code of the type that was read, or the one that the event came with.
    QString TipoEvento() const { return CodigoDoEvento.isEmpty() ? DadosDoEvento::TipoEvento() : CodigoDoEvento; }
};

/// The CT-e that an event tells of, and its emitter.
struct TDetEventoCTe {
    QString chCTe;
    TcteModal modal{};
    QDateTime dhEmi;
    QString nProt;
    QDateTime dhRecbto;
};

struct TDetEventoEmit {
    QString CNPJ, IE, xNome;
};

struct TprocEvento_DetEvento {
    QString versao, descEvento, nProt, xJust, xCorrecao;
    TDetEventoCTe CTe;
    TDetEventoEmit emit;

    void Ler(const Trecho& detEvento);
};

} // namespace velvora::dfe
