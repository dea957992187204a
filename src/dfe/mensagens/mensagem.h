// What the requests and answers of every tax authority service have in common. A request writes itself into its
// generator and never throws for bad content. An answer's LerXml is false for a text that is not that answer or
// holds a value that cannot be read.
#pragma once

#include "dfe/codigos/documento.h"
#include "dfe/familia.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/gerador.h"

#include <functional>

namespace velvora::dfe {

class TiposDoLeiaute;

/// The registry consultation belongs to this family whoever asks.
inline constexpr double kVersoesDaNFe[] = {2.00, 3.10, 4.00};
inline constexpr Familia kFamiliaNFe{"NFe", "http://www.portalfiscal.inf.br/nfe", "NF-e", "a", nullptr, kVersoesDaNFe};

inline constexpr const char* kRotuloDaUF = "Código do UF (Unidade da Federação)";

struct PedidoDFe {
    TGerador Gerador = TGerador(); ///< Holds the document, and the alerts of every run so far.
    /// The options of the component that owns the request, which every writing takes (accents, blanks, offsets);
    /// without one, the generator keeps its own.
    std::function<TGeradorOpcoes()> OpcoesDoDono;
    QString Versao;
    TdfeTipoAmbiente tpAmb{};

    const QByteArray& Xml() const { return Gerador.ArquivoFormatoXML; }

protected:
    /// Writes the document anew. True when there is no alert.
    bool Escrever(QByteArrayView raiz, const Familia& familia, const std::function<void()>& campos);
    /// A group with the namespace and the version.
    void EscreverRaiz(QByteArrayView raiz, const Familia& familia, const std::function<void()>& campos);
    void EscreverGrupo(QByteArrayView tag, const std::function<void()>& campos);

    void EscreverAmbiente(QByteArrayView id) { EscreverAmbiente(id, tpAmb); }
    void EscreverAmbiente(QByteArrayView id, TdfeTipoAmbiente ambiente);
    void EscreverServico(QByteArrayView id, const char* xServ);
    void EscreverCNPJ(QByteArrayView id, const QString& numero);
    /// By the count of digits; with neither 14 nor 11, nothing.
    void EscreverCNPJOuCPF(QByteArrayView idCNPJ, QByteArrayView idCPF, const QString& numero);
    void EscreverChave(QByteArrayView id, const Familia& familia, const QString& chave);
};

struct RetornoDFe {
    QString versao;
    TdfeTipoAmbiente tpAmb{};
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0; ///< In the answers that name a state.
    /// Why the answer could not be read, naming the element and its place; empty when it was read, or was no such
    /// answer.
    QString MotivoDaRecusa;
    /// The types of the answer's own root, from the reading's start on: every field of the answer is held to them.
    /// Null for an answer of no published schema.
    const TiposDoLeiaute* Tipos = nullptr;

    void LerCabecalho(const Trecho& grupo);
    /// LerCabecalho of the group that holds the answer's status, which every answer has: one without it is refused
    /// at the group's place, rather than be read as status 0.
    void LerCabecalhoDaResposta(const Trecho& grupo);

protected:
    /// Finds the root, reads the fields above and hands it to `campos`.
    bool Ler(const QByteArray& xml, const Familia& familia, std::string_view raiz,
             const std::function<void(const Trecho&)>& campos);
    /// TentarLer, keeping in MotivoDaRecusa why the answer was refused.
    bool Tentar(const QByteArray& xml, const Familia& familia,
                const std::function<bool(const Trecho& documento)>& leitura);
};

/// False when `leitura` says so or meets a value that it cannot read, and for a text that the gate of answers
/// refuses: the fields are read from what it gives. Every element of the text is of the family's namespace, as the
/// published schemas have each of its messages, or a signature's, of the signatures' namespace: one of another
/// namespace, or of none, refuses the text at its place before anything of it is read.
bool TentarLer(const QByteArray& xml, const Familia& familia,
               const std::function<bool(const Trecho& documento)>& leitura, QString* recusa = nullptr);

/// "20240315103000-ped-sta.xml".
QString NomeComCarimbo(const QDateTime& momento, const QString& sufixo);

/// The element around markup that is ready. An empty namespace is left out.
QByteArray ElementoComVersao(const QByteArray& tag, const QString& versao, const QByteArray& conteudo,
                             const QByteArray& nameSpace = {});

/// What stands between an element's own tags, byte for byte but for the outer blanks.
QByteArray InteriorDe(const Trecho& elemento);

} // namespace velvora::dfe
