// A group of a message read as the layouts read a document's groups, for the messages that have no layout of their
// own (events, protocols, summaries): each field is the one of its name among the group's own children, and one that
// stands only below them (inside a group of the group) is not the group's, and reads as absent; one that the group
// holds twice refuses the message at the second, a code that is none of its table's at its place, and a group that
// every such message has, where it should be. Each refusal is an EVEVaDFeErro that
// names the element, its line and its column.
#pragma once

#include "dfe/erro.h"
#include "dfe/familia.h"
#include "dfe/xml/leiaute.h"
#include "dfe/xml/tipo_do_leiaute.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace velvora::dfe {

class CamposDoGrupo {
public:
    /// With `tipos`, every field and attribute of the group's own that it gives a type is held to it, read or not,
    /// and the message refused at the first element, in the order written, whose value is not of it.
    explicit CamposDoGrupo(const Trecho& grupo, const TiposDoLeiaute* tipos = nullptr);

    /// Holds to `tipos` every group from `raiz` down that they type and that stands in one that they type (or is
    /// `raiz`), read or not: its attributes and fields, in the order written, refused at the first that is not of its
    /// type. A group of the same name inside one that they do not type (a request's infEvento in its processed
    /// event) is another group's, and is left to its reader.
    static void ConferirDesde(const Trecho& raiz, const TiposDoLeiaute& tipos);

    /// The name under which `tipos` give the group its types: its own, or, where they type groups of its name
    /// otherwise by where they stand, its parent's name, "/" and its own ("retEvento/infEvento").
    static std::string Chave(const TiposDoLeiaute& tipos, const Trecho& grupo);

    const Trecho& Grupo() const { return leitor_.Grupo; }

    QString Texto(const char* tag) const { return Ler<QString>(tcStr, tag); }
    /// As written, its references unresolved.
    QString Escapado(const char* tag) const { return Ler<QString>(tcEsp, tag); }
    int Inteiro(const char* tag) const { return Ler<int>(tcInt, tag); }
    qint64 Longo(const char* tag) const { return Ler<qint64>(tcInt, tag); }
    Currency Moeda(const char* tag) const { return Ler<Currency>(tcDe2, tag); }
    QDateTime DataHora(const char* tag) const { return Ler<QDateTime>(tcStr, tag); }
    /// A date alone, as the start of its day.
    QDateTime Data(const char* tag) const { return Ler<QDateTime>(tcDat, tag); }
    /// Empty, the table's first value, as an absent field of every kind reads empty.
    template <ComCodigo E>
    E Codigo(const char* tag) const
    {
        return Ler<E>(tcStr, tag);
    }
    /// The group's own CNPJ or, when it has none, its own CPF: never a number of a group inside it.
    QString CNPJCPF() const;
    /// The same of two tags of the group's own ("CNPJDest", "CPFDest").
    QString Um(const char* tag, const char* outra) const;

    /// Where the group's key `tag` ("chNFe") gives another key than `chave`, as a refusal says it: "na linha 3,
    /// coluna 5, o elemento <chNFe> dá a chave 3524…"; empty when it gives that one, or none.
    QString OutraChave(const char* tag, const QString& chave) const { return Outro(tag, chave, "a chave"); }
    /// The same of any number that names what the answer is about: "o elemento <nRec> dá o recibo 3510…" where
    /// `oQue` is "o recibo".
    QString Outro(const char* tag, const QString& valor, const char* oQue) const;

    /// The group of that name, once at most; nothing when it is not there.
    Trecho Filho(const char* tag) const;
    /// The same, where every such message has it.
    Trecho Exigido(const char* tag) const;
    /// The group at the end of `caminho`, each a child of the one before, once at most, from the group's own children
    /// ("retCancNFe", "infCanc"); nothing when one of them is not there.
    Trecho Caminho(std::initializer_list<const char*> caminho) const;

private:
    template <class T>
    T Ler(TdfeTipoCampo tipo, const char* tag) const
    {
        T valor{};
        try {
            Leiaute::CampoACampo(leitor_).SoFilhos().Campo(tipo, {}, tag, 0, 0, Opcional, valor);
        } catch (const EVEVaDFeErro&) {
            // An empty first that is no value of its kind, before a second: the second is what is wrong first.
            RecusarSegundo(tag);
            throw;
        }
        // The layout refuses a second after a first that has a value; one after an empty first is refused here.
        if (valor == T{})
            RecusarSegundo(tag);
        if (tipos_) {
            ConferirTipo(tag);
            if constexpr (std::is_same_v<T, QString>)
                valor = ComoLido(tag, std::move(valor));
        }
        return valor;
    }
    CamposDoGrupo(const Trecho& grupo, const TiposDoLeiaute* tipos, bool descer);

    void ConferirTipo(const char* tag) const;
    /// The text as its type reads it (TiposDoLeiaute::Lido).
    QString ComoLido(const char* tag, QString texto) const;
    /// With `descer`, each group among its own children that the types give fields is held the same, in its place.
    void ConferirTodos(bool descer) const;
    /// A second of the tag among the group's own children refuses the message at it.
    void RecusarSegundo(const char* tag) const;

    /// Chave of `filho`, a group among the own children of `pai`.
    static std::string Chave(const TiposDoLeiaute& tipos, std::string_view pai, std::string_view filho);

    mutable TLeitor leitor_;
    const TiposDoLeiaute* tipos_;
    std::string chave_; ///< Chave, where there are types
};

/// Refuses, at its place, the first element from `elemento` down that is not of the namespace that its place
/// requires, where the published schemas put every element of the family's messages: `elemento` and each below it
/// of the family's, but a signature (<Signature>, whose place is CamposDoGrupo's to judge) and all inside it of the
/// signatures' namespace. One of another namespace, another family's as well, or of none, would pass for the
/// field of its name. `deQue` names what is checked in the refusal ("da resposta").
void ConferirNameSpaces(const Trecho& elemento, const Familia& familia, const QString& deQue);

} // namespace velvora::dfe
