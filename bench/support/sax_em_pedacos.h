// libxml2's SAX parser given a text in pieces, with no tree: the floors of the answers' memory goals read by it.
#pragma once

#include <QByteArray>

#include <libxml/parser.h>

namespace velvora::bench {

/// A handler with these three callbacks and no other.
xmlSAXHandler TratadorSax(startElementNsSAX2Func abrir, endElementNsSAX2Func fechar, charactersSAXFunc texto);

/// `texto` given to a push parser in pieces, so that the parser never holds a copy of it; `contexto` goes to the
/// callbacks.
void PassarEmPedacos(xmlSAXHandler& sax, void* contexto, const QByteArray& texto);

/// The text of the `return` element of a provider's SOAP answer: the document that it carries, unescaped.
QByteArray TextoDoRetorno(const QByteArray& envelope);

} // namespace velvora::bench
