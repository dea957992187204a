// What a document's tags say of their namespaces, found in the text alone. The tolerant readers match names as
// written; these let a reader know that the names it matches are the ones of its namespace, and read a wrapper
// written under a prefix as the plain one.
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

/// The text with each wrapper element of those names written under a prefix bound to `nameSpace` by its own start
/// tag ("<cte:cteProc xmlns:cte=...>") written as the plain one ("<cteProc xmlns=...>"), which means the same: each
/// element inside it declares its own default namespace, and no other uses the prefix. Any other wrapper stays.
QByteArray SemPrefixoNosInvolucros(const QByteArray& texto, const QByteArrayList& nomes, QByteArrayView nameSpace);

/// The first prefix that the text binds to `nameSpace` and puts on an element's name; empty when there is none.
QByteArray PrefixoDoNameSpace(QByteArrayView texto, QByteArrayView nameSpace);

} // namespace velvora::dfe
