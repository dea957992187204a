// A document that comes in from outside held to its family's published schema, where the installation has the
// schemas, before anything of it is taken or kept: the schema says what the readers cannot, that every element stands
// where the layout puts it, in its case and number, and that every code is one of its table's.
#pragma once

#include "dfe/familia.h"
#include "dfe/seguranca/schemas.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/documento_xml.h"

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace velvora::dfe {

/// What becomes of a document, or of a part of it, whose layout the folder has no schema of.
enum class SemSchemaDaVersao {
    /// Refused, naming the layout: what is imported or loaded would pass with nothing judged.
    Recusar,
    /// Taken unjudged: what the authority hands out is its own copy, and refusing it would hold back the rest.
    Passar,
};

/// A part of a document or message that the family's schema leaves open (`Familia::Partes`), found by its structure.
struct ParteDoDocumento {
    Trecho grupo;                 ///< "infModal", which names the part's layout.
    Trecho elemento;              ///< "rodo", the group's one child.
    QString schema;               ///< "cteModalRodoviario"
    QString versao;               ///< As the group writes it.
    const char* atributoDaVersao; ///< "versaoModal"
    /// The element alone, declaring the family's namespace that it inherited.
    QByteArray Xml(const Familia& familia) const;
};

/// Each part of a document or message that came through the gate (its plain text, `DocumentoRecebido::Indexado`),
/// the group's first child element, with the stem of the schema that judges it. Where the part's owner names its
/// element by a code (a CT-e's `ide/modal`, an event's `tpEvento`), the group must hold that element, or none where
/// the code has none: one that disagrees, or is missing, is refused at its place, naming the code and where it is
/// written; so is an element that the group may not hold at all. What comments, CDATA sections, instructions and
/// texts hold is never an element here.
std::vector<ParteDoDocumento> PartesDe(const Trecho& tudo, const Familia& familia);

/// What chooses the schema that judges a text of the family, found by its structure through the gate: its root
/// element, in the family's namespace, and for an event (alone, with its registration, or the first of a batch) the
/// code that the event's `infEvento` gives as its own `tpEvento`.
struct FormaDoRecebido {
    QByteArray raiz;  ///< "nfeProc", "procEventoCTe"; empty where the gate refuses the text
    QString tpEvento; ///< "110111"; empty when the text is no event

    /// Whether the root is one of those named.
    bool RaizEntre(std::initializer_list<const char*> nomes) const
    {
        return std::ranges::any_of(nomes, [&](const char* nome) { return raiz == nome; });
    }

    /// What the table gives beside the first of its lists of roots that holds the root; `outro` where none does.
    template <typename Valor>
    Valor DaRaiz(std::initializer_list<std::pair<std::initializer_list<const char*>, Valor>> tabela, Valor outro) const
    {
        for (const auto& [nomes, valor] : tabela)
            if (RaizEntre(nomes))
                return valor;
        return outro;
    }
};
FormaDoRecebido FormaDe(const QByteArray& xml, const Familia& familia);

/// Validates the document (inside its wrapper, by the processed document's schema, "procNFe"; alone, by the
/// document's, "nfe") at the version that its signed element names, and then each part that the family's schemas
/// leave open (`Familia::Partes`: a CT-e's transport mode, an event's detail) by the part's own schema at the version
/// that its group names. Throws the schema's complaint in Portuguese, at the file's own line and column, for one that
/// it refuses. A document of a layout that the folder describes neither in the wrapper's schema nor in the
/// document's, or a part of a layout that it has no schema of, is refused at its element naming the layout, or taken
/// unjudged, as `semSchema` says. A wrapped document whose wrapper alone has no schema of its layout is judged by the
/// types of the layout's file (leiauteNFe_v3.10.xsd): the document by its own ("TNFe"), and the protocol by the one
/// that the layout of the protocol's version gives it ("TProtNFe"), each refused at its element; where the folder has
/// no such file, it is taken unjudged. Where `pasta` is empty or holds no schema, a layout
/// that the family's readers do not read
/// (`Familia::Versoes`) is refused unless `semSchema` passes it. `validador` keeps the schemas compiled for the next
/// document. Gives what passed unjudged, the document or its first such part, at its element and naming the layout,
/// as the refusal would say it; empty when nothing did.
QString ValidarPeloSchema(const DocumentoRecebido& documento, const Familia& familia, const QString& pasta,
                          ValidadorDeSchemas& validador, SemSchemaDaVersao semSchema = SemSchemaDaVersao::Recusar);

/// Refuses at its element a document of a layout that the family's readers do not read (`Familia::Versoes`), which
/// they would read as the nearest one: what a list takes that is not signed yet, and so is held to no schema now.
void ConferirVersaoConhecida(const DocumentoRecebido& documento, const Familia& familia);

/// The same for a message of the family whose root names its schema ("procEventoCTe", an event with its
/// registration), at the version of the root's `versao`, and then each of its parts (an event's detail) by its own.
QString ValidarMensagemPeloSchema(const DocumentoRecebido& mensagem, const Familia& familia, const QString& pasta,
                                  ValidadorDeSchemas& validador,
                                  SemSchemaDaVersao semSchema = SemSchemaDaVersao::Recusar);

/// A text that a service's answer brought to be kept as it came, and what names it in a refusal ("O documento de NSU
/// 12").
struct TextoParaGuardar {
    QString nome;
    QByteArray xml;
};

/// Holds a text that a service's answer brought to the published schemas where the folder has them: each document of
/// the family in it, bare or wrapped, or else the message that its root is (a processed event), with every part.
/// Throws the first refusal, after `texto.nome` ("O documento de NSU 12: O XML do CT-e não confere ..."). Gives, named
/// the same, what of it the schemas could not judge, being of a layout that the folder does not describe, which is
/// then no text to keep as judged; empty when they judged all of it, or when the folder holds no schemas, and then
/// the text is not read at all.
QString JulgarRecebido(const TextoParaGuardar& texto, const Familia& familia, const QString& pasta,
                       ValidadorDeSchemas& validador);

/// What the schemas say of the first of the texts whose documents of the family they refuse, each placed in its own
/// text: "O documento de NSU 12: O XML da NF-e não confere ..."; empty when they refuse none, or when the folder holds
/// no schemas, and then the texts are not read at all. A layout that the folder has no schema of passes unjudged.
QString RecusaDoSchema(const std::vector<TextoParaGuardar>& textos, const Familia& familia, const QString& pasta);

/// Holds each element `nome` of the family that an answer brought, wherever it lies (a consultation's processed
/// events, "procEventoCTe"), to the published schemas, each named by its order ("O 2º evento da resposta"). Throws
/// the first refusal; gives what of them the schemas could not judge, the first such, being of a layout that the
/// folder does not describe; empty when they judged all, or when the folder holds no schemas.
QString JulgarEventosDaResposta(const QByteArray& resposta, const Familia& familia, const QByteArray& nome,
                                const QString& pasta);

/// The line that a service's message ends with for each text it did not keep, unjudged ("\r\nNão guardado: O
/// documento de NSU 12: ...").
inline QString NaoGuardado(const QString& semJuizo)
{
    return "\r\nNão guardado: " + semJuizo;
}

/// Holds each document that a distribution brought to the published schemas (`JulgarRecebido`), named by its NSU:
/// `textoDe` gives the text of it to judge (empty for none) and `familiaDe` that text's family. The first refusal is
/// thrown. One that the schemas cannot judge, being of a layout that the folder does not describe, is no document to
/// keep as judged: its `XML` is emptied and its `SemJuizo` says why, while the distribution's numbers go on past it,
/// since asked for again it would come the same. Gives what to add to the service's message (`NaoGuardado`, one for
/// each); empty when the schemas judged all. `DocZip` has the distribution's `NSU`, and `XML` and `SemJuizo`.
template <class DocZip, class TextoDe, class FamiliaDe>
QString JulgarDistribuidos(std::vector<DocZip>& documentos, const QString& pasta, TextoDe textoDe, FamiliaDe familiaDe)
{
    ValidadorDeSchemas validador;
    QString naoGuardados;
    for (DocZip& documento : documentos) {
        const QByteArray texto = textoDe(documento);
        documento.SemJuizo =
            JulgarRecebido({"O documento de NSU " + documento.NSU, texto}, familiaDe(texto), pasta, validador);
        if (!documento.SemJuizo.isEmpty()) {
            documento.XML.clear();
            naoGuardados += NaoGuardado(documento.SemJuizo);
        }
    }
    return naoGuardados;
}

/// Whether the folder holds any schema, which is what tells an installation that has them.
bool TemSchemas(const QString& pasta);

/// The folder "Schemas" beside the program, where the components look for the schemas unless told otherwise.
QString PastaDeSchemasDoPrograma();

} // namespace velvora::dfe
