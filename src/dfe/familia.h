// What tells one family of documents from another in the texts that the core writes and reads for it.
#pragma once

#include <QByteArray>

#include <string>

namespace velvora::dfe {

/// The families' documents and messages differ mostly in their namespace and in the letters that name the document
/// and end a tag ("NFe" and "chNFe", "CTe" and "chCTe").
struct Familia {
    const char* Sigla; ///< The document's element.
    const char* NameSpace;
    const char* Nome = "";    ///< "NF-e", in messages.
    const char* Artigo = "a"; ///< "a NFe", "o CTe", in messages.
    /// The element that the document's signature covers, where it is not "inf" and the letters ("infCte").
    const char* Assinado = nullptr;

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
