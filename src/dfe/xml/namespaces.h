// What a document's root says of its name and namespace, found in the text alone, before any parse.
#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace velvora::dfe {

/// An element's start tag, as far as names go.
struct TagDeAbertura {
    QByteArray prefixo, nome; ///< "cte" and "cteProc" of "<cte:cteProc"
    QByteArray nameSpace;     ///< the one that the tag itself gives its name; empty when it gives none
    bool declaraNameSpace = false;

    explicit operator bool() const { return !nome.isEmpty(); }
};

/// The root element's start tag, past a byte-order mark, the declaration, comments and instructions; an empty tag
/// when there is none. The root has no ancestors, so its namespace is the one that it declares or none.
TagDeAbertura RaizDoDocumento(QByteArrayView texto);

} // namespace velvora::dfe
