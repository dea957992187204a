// The events of a note: their data, the batch that is sent, and the answer. A stored procEventoNFe reads back into
// either of the last two.
#pragma once

#include "base/currency.h"
#include "dfe/mensagens/evento.h"
#include "dfe/nfe/codigos.h"

#include <deque>

namespace velvora::nfe {

/// The text that a correction letter carries: the one given, or else the one that the law fixes.
QString CondicaoDeUso(const QString& xCondUso = {});

struct TDestinatario {
    QString UF, CNPJCPF, idEstrangeiro, IE;
};

struct TitemPedido {
    int numItem = 0;
    Currency qtdeItem;
};

/// The details of every type at once; only those of the event's type are written.
struct TDetEvento {
    QString versao, descEvento;
    QString xCorrecao, xCondUso; ///< Of a correction letter.
    QString nProt, xJust;

    // Of an EPEC, the summary of a note issued while the state's service is down.
    int cOrgaoAutor = 0;
    TdfeTipoAutor tpAutor{};
    QString verAplic;
    QDateTime dhEmi;
    TdfeTipoNFe tpNF{};
    QString IE;
    TDestinatario dest;
    Currency vNF, vICMS, vST;

    // Of a request for more time, and of its cancellation.
    std::vector<TitemPedido> itemPedido;
    QString idPedidoCancelado;
};

struct TInfEvento : DadosDoEvento {
    QString chNFe;
    TDetEvento detEvento;
    static constexpr const char* versaoEvento = "1.00";

    int Orgao() const { return OrgaoPara(chNFe); }
    /// The name that is sent. Throws for a type that a note cannot have.
    QString DescEvento() const;
    /// The title that is printed.
    static QString DescricaoTipoEvento(TdfeTpEvento tipo);

    void Ler(const Trecho& infEvento);
};

struct TRetInfEvento : RegistroDoEvento {
    QString chNFe;
    QStringList chNFePend; ///< After an EPEC, the keys whose notes are still owed.

    void Ler(const Trecho& infEvento);
};

/// Reads the answer to a batch, or one event with its registration.
struct TRetEventoNFe : RetornoDFe {
    qint64 idLote = 0; ///< of up to 15 digits
    int cOrgao = 0;
    TInfEvento InfEvento;
    std::vector<TRetInfEvento> retEvento;
    QByteArray XML; ///< In the answer to a consultation, the procEventoNFe as received.

    bool LerXml(const QByteArray& xml);
    /// The same from a document already read, by its structure when it came through the documents' gate.
    bool Ler(const Trecho& documento);
};

struct TEventoDoLote {
    TInfEvento InfEvento;
    TRetInfEvento RetInfEvento; ///< Empty while there is no answer for it.
};

struct TEventoNFe : LoteDeEventos {
    std::deque<TEventoDoLote> Evento;

    /// Also sets each event's id.
    bool GerarXML();
    /// Throws for a type that is not ours to send.
    QString ObterNomeArquivo(TdfeTpEvento tipo) const;

    /// Each adds one event, and is true when the text held its answer too.
    bool LerXML(const QString& CaminhoArquivo);
    bool LerXMLFromString(const QByteArray& xml);

private:
    void EscreverDetalhes(const TInfEvento& evento);
    void EscreverEPEC(const TDetEvento& detalhes, bool deNFe);
    void EscreverDestinatario(const TDestinatario& dest);
    void EscreverItensDoPedido(const std::vector<TitemPedido>& itens);
};

} // namespace velvora::nfe
