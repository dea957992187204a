// An event is a fact registered against an authorised document: a correction, a cancellation, the recipient's word.
// This is what it and its registration hold in every family; each adds the key and the details.
#pragma once

#include "dfe/codigos/eventos.h"
#include "dfe/erro.h"
#include "dfe/mensagens/mensagem.h"

#include <optional>
#include <span>

namespace velvora::dfe {

class EventoException : public EVEVaDFeErro {
public:
    using EVEVaDFeErro::EVEVaDFeErro;
};

inline constexpr int kLoteDeEventosProcessado = 128;

/// "ID", the type's code, the key's digits and the sequence in at least two digits.
QString IdDoEvento(TdfeTpEvento tipo, const QString& chave, int sequencia);

struct DadosDoEvento {
    QString id;
    TdfeTipoAmbiente tpAmb{};
    QString CNPJ;   ///< The author's CNPJ or CPF.
    int cOrgao = 0; ///< The receiving authority; 0 stands for the state of the key.
    QDateTime dhEvento;
    TdfeTpEvento tpEvento = teCCe;
    int nSeqEvento = 0;

    /// The six-digit code.
    QString TipoEvento() const;

protected:
    void Ler(const Trecho& infEvento);
    /// The same, for an event that only comes to be kept: one of a type that is not built here is not read but for
    /// its Id, and its type is given as it came; empty for one that was read.
    QString LerSeConstruido(const Trecho& infEvento);
    /// Throws when neither cOrgao nor the key names one.
    int OrgaoPara(const QString& chave) const;
};

/// The authority's answer to one event.
struct RegistroDoEvento {
    QString Id;
    TdfeTipoAmbiente tpAmb{};
    QString verAplic;
    int cOrgao = 0, cStat = 0;
    QString xMotivo;
    TdfeTpEvento tpEvento = teCCe;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest, emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;

    /// The infEvento as received. Sending replaces it by the event joined to its registration, or by nothing when
    /// the event was refused, and says in NomeArquivo where that was stored.
    QByteArray XML;
    QString NomeArquivo;

    /// Where the answer gives the event's type, sequence and key (the family's `tagDaChave`), each none where it
    /// leaves it out; and where its infEvento stands.
    struct Lugares {
        std::optional<Posicao> tipo, sequencia, chave;
        Posicao grupo;
    } Onde;

    /// Linked to the document, not linked, or a cancellation taken out of term.
    bool Registrado() const { return cStat == 135 || cStat == 136 || cStat == 155; }

protected:
    void Ler(const Trecho& infEvento, const char* tagDaChave);
};

/// An event of a batch as its registration must name it.
struct EventoPedido {
    QString chave;
    TdfeTpEvento tipo;
    int sequencia;
};

/// A registration of an answer with its key.
struct RegistroComChave {
    const RegistroDoEvento* registro;
    QString chave;
};

/// For each asked event, the index of its registration among `registros`, or none. A registration is of the event
/// whose key, type and sequence it names; one that names neither type nor sequence (some refusals leave them out)
/// goes to an event of its key that no other answers, as long as it registers nothing. An answer that registers an
/// event of another key, type or sequence than those asked and unanswered, or that registers one without naming it,
/// is of another event: it is refused, naming its element and what was asked, before anything of it is taken.
/// `tagDaChave` is the family's ("chNFe").
std::vector<std::optional<size_t>> EmparelharRegistros(std::span<const EventoPedido> pedidos,
                                                       std::span<const RegistroComChave> registros,
                                                       const char* tagDaChave);

/// The same of a family's registrations, whose key is `chave`.
template <class Registro>
std::vector<Registro*> EmparelharRegistros(std::span<const EventoPedido> pedidos, std::vector<Registro>& registros,
                                           QString Registro::*chave, const char* tagDaChave)
{
    std::vector<RegistroComChave> comChave;
    comChave.reserve(registros.size());
    for (const Registro& registro : registros)
        comChave.push_back({&registro, registro.*chave});
    std::vector<Registro*> pares;
    pares.reserve(pedidos.size());
    for (const std::optional<size_t>& indice : EmparelharRegistros(pedidos, comChave, tagDaChave))
        pares.push_back(indice ? &registros[*indice] : nullptr);
    return pares;
}

/// What the writers of a family's events share. They are written unsigned: the service signs each event.
struct LoteDeEventos : PedidoDFe {
    int idLote = 0;

protected:
    struct Identificacao {
        QString chave;
        int orgao, tipo;
        QString verEvento, descEvento;
        const char* alertaDoId;
    };

    /// The batch ("envEvento") with its number, around the events.
    bool EscreverLote(const Familia& familia, const std::function<void()>& eventos);
    /// One event under `raiz` ("evento", "eventoCTe"), with its Id, its key and the details that `detalhes` writes.
    void EscreverEvento(QByteArrayView raiz, const Familia& familia, const DadosDoEvento& dados,
                        const Identificacao& evento, const std::function<void()>& detalhes);
    /// A correction letter's details; `xCondUso` is the family's text of the conditions.
    void EscreverCorrecao(const QString& xCorrecao, const QString& xCondUso);
    /// With the offset from UTC of that state.
    void EscreverMomento(const Rotulo& rotulo, const QDateTime& momento, int codigoUF);
};

/// The type of the event (its infEvento), as it came ("110180") when it is none of those built here; empty when it
/// is one, or absent. Such an event is kept as it came, and never read as another type.
QString TipoNaoConstruido(const Trecho& evento);

/// The infEvento of a processed event's event ("evento", "eventoCTe") and that of its registration ("retEvento"),
/// each where it must be, and once.
struct PartesDoEvento {
    Trecho evento, registro;
};
PartesDoEvento PartesDoEventoProcessado(const Trecho& processado, const QByteArray& raiz);

/// The signed event, whose root is `raiz`, joined to the content of its registration: "procEventoNFe".
QByteArray EventoProcessado(const Familia& familia, const QString& versao, QByteArrayView raiz,
                            const Trecho& eventoAssinado, const QByteArray& registro);

} // namespace velvora::dfe
