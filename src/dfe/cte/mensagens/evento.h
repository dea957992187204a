// The events of a CT-e: their data, the request that carries each, and the answer. A stored procEventoCTe reads back
// into either of the last two.
#pragma once

#include "base/currency.h"
#include "dfe/cte/codigos.h"
#include "dfe/cte/modelo/opcional.h"
#include "dfe/mensagens/evento.h"

#include <deque>
#include <functional>

namespace velvora::cte {

/// The conditions under which a correction letter may be used, as the law fixes them.
extern const char* const kCondicaoDeUso;

struct TInfCorrecao {
    QString grupoAlterado, campoAlterado, valorAlterado;
    int nroItemAlterado = 0; ///< 0 when the field does not repeat.
};

struct TInfEspecie {
    TEspecie tpEspecie{};
    NumeroOpcional<Currency> vEspecie;
};

struct TInfRemDest {
    QString CNPJCPF, IE, UF, xNome;
};

/// A guide of the transport of cash.
struct TInfGTV {
    QString nDoc, id, serie, subserie;
    QDate dEmi;
    QString nDV; ///< a letter or a digit
    Currency qCarga;
    std::vector<TInfEspecie> infEspecie;
    TInfRemDest rem, dest;
    QString placa, UF, RNTRC;
};

/// The details of every type at once; only those of the event's type are written.
struct TDetEvento {
    QString descEvento;
    QString nProt, xJust; ///< Of a cancellation; xJust also of an EPEC.
    QString xOBS;         ///< Of a service in disagreement.

    // Of an EPEC.
    Currency vICMS;
    NumeroOpcional<Currency> vICMSST;
    Currency vTPrest, vCarga;
    TcteTomador toma{};
    QString UF, CNPJCPF, IE;
    TcteModal modal{};
    QString UFIni, UFFim;
    TcteTipoCTe tpCTe{};
    QDateTime dhEmi;

    QString xRegistro, nDoc; ///< Of a multimodal registration.
    QString xCondUso;        ///< Of a correction letter read; the writer keeps it when it is the conditions' text.
    std::vector<TInfCorrecao> infCorrecao;
    std::vector<TInfGTV> infGTV;
};

/// The group of a type's own details inside detEvento ("evCancCTe"), where their fields stand once each; detEvento
/// itself for a type whose group is none of those written here.
Trecho DetalhesDoTipo(const Trecho& detEvento);

struct TInfEvento : DadosDoEvento {
    QString chCTe;
    TDetEvento detEvento;
    QString versaoEvento = "2.00";

    /// An EPEC goes to the server that stands in for the key's state; any other to cOrgao, else to the key's state.
    int Orgao() const;
    /// The name that is sent. Throws for a type that a CT-e cannot have.
    QString DescEvento() const;
    /// The title that is printed.
    static QString DescricaoTipoEvento(TdfeTpEvento tipo);

    void Ler(const Trecho& infEvento);
};

struct TRetInfEvento : RegistroDoEvento {
    QString chCTe;

    void Ler(const Trecho& infEvento);
};

/// Reads an answer, an event, or one event with its registration.
struct TRetEventoCTe : RetornoDFe {
    TInfEvento InfEvento;
    std::vector<TRetInfEvento> retEvento; ///< One empty entry when the answer has none.
    QByteArray XML;                       ///< In the answer to a consultation, the procEventoCTe as received.

    bool LerXml(const QByteArray& xml);
    /// The same from a document already read, by its structure when it came through the documents' gate.
    bool Ler(const Trecho& documento);
};

struct TEventoDoLote {
    TInfEvento InfEvento;
    TRetInfEvento RetInfEvento; ///< Empty while there is no answer for it.
};

class EventoCTeException : public EVEVaDFeErro {
public:
    using EVEVaDFeErro::EVEVaDFeErro;
};

/// Each event travels in a request of its own.
struct TEventoCTe : LoteDeEventos {
    std::deque<TEventoDoLote> Evento;
    QByteArray XML; ///< The text last read.
    /// Whether the state registrations of a guide's sender and receiver are checked; an EPEC's always are.
    bool ValidarInscricoes = false;
    /// Where the published schemas are, which an event read is held to, its detail to its own; none, or a folder
    /// without schemas, asks nothing.
    std::function<QString()> PastaDeSchemas;

    /// The event at `indice`, with its id set; the alerts are this call's alone.
    bool GerarXML(size_t indice = 0);
    /// Throws for a type that has no request file of its own.
    QString ObterNomeArquivo(TdfeTpEvento tipo) const;

    /// Each adds one event, and is true when the text held its answer too. Throws, adding none, for a text that the
    /// gate or the schemas refuse.
    bool LerXML(const QString& CaminhoArquivo);
    bool LerXMLFromString(const QByteArray& xml);

private:
    void EscreverDetalhes(const TInfEvento& evento);
    void EscreverEPEC(const TInfEvento& evento);
    void EscreverGuia(const TInfGTV& guia);
    void EscreverParte(const char* grupo, int id, const TInfRemDest& parte);
    void EscreverInscricao(QByteArrayView id, const QString& IE, const QString& UF, bool validar);
};

} // namespace velvora::cte
