// What tells one family of documents from another in the texts that the core writes and reads for it.
#pragma once

#include <QByteArray>

#include <span>
#include <string>
#include <utility>

namespace velvora::dfe {

/// A part of a family's documents that their schema leaves open to any content and that a schema of its own
/// describes: the transport mode inside a CT-e's `infModal`, the detail inside an event's `detEvento`.
struct ParteComSchema {
    const char* Grupo;            ///< The element that holds the part ("infModal").
    const char* AtributoDaVersao; ///< The group's attribute that gives the part's layout ("versaoModal").
    /// The schema of each element that the group may hold ("rodo" in "cteModalRodoviario"); when there is no table,
    /// each element's schema bears its name ("evCancCTe").
    std::span<const std::pair<const char*, const char*>> Schemas = {};
    /// The element around the group ("infCte", "infEvento") whose field at `Seletor` ("ide/modal", "tpEvento") gives
    /// the code that names the one element that the group may hold.
    const char* Dono = nullptr;
    const char* Seletor = nullptr;
    /// Each code's element ("01" and "rodo"); a null element says that the group holds none under that code. A code
    /// that the table lacks leaves the element's own name to say which schema judges it.
    std::span<const std::pair<const char*, const char*>> Elementos = {};
};

/// The families' documents and messages differ mostly in their namespace and in the letters that name the document
/// and end a tag ("NFe" and "chNFe", "CTe" and "chCTe").
struct Familia {
    const char* Sigla; ///< The document's element.
    const char* NameSpace;
    const char* Nome = "";    ///< "NF-e", in messages.
    const char* Artigo = "a"; ///< "a NFe", "o CTe", in messages.
    /// The element that the document's signature covers, where it is not "inf" and the letters ("infCte").
    const char* Assinado = nullptr;
    /// The layouts of the document that the family's readers read ("3.00").
    std::span<const double> Versoes = {};
    /// What of the document its own schema does not judge, and each part's schema does.
    std::span<const ParteComSchema> Partes = {};

    std::string Tag(const char* radical) const { return std::string(radical) + Sigla; }
    /// "infNFe", "infCte".
    QByteArray ElementoAssinado() const { return Assinado ? QByteArray(Assinado) : "inf" + QByteArray(Sigla); }
    /// "nfeProc", "cteProc", "cteOSProc": the processed document, its letters' leading capitals in lower case.
    QByteArray Processado() const
    {
        QByteArray nome(Sigla);
        for (char& letra : nome) {
            if (letra < 'A' || letra > 'Z')
                break;
            letra = char(letra - 'A' + 'a');
        }
        return nome + "Proc";
    }
    /// "protNFe".
    QByteArray Protocolo() const { return QByteArray("prot") + Sigla; }
};

} // namespace velvora::dfe
