// The head of a text that comes in: its XML declaration, read by XML's own grammar, and its bytes held to the
// encoding that it names (UTF-8 when it names none). What XML refuses is refused here at its line and column, before
// any reader sees the text, so that no byte is taken as some other letter than the one that was sent.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace velvora::dfe {

/// What a declaration says; all empty when the text has none.
struct DeclaracaoXml {
    QByteArray versao;      ///< "1.0"
    QByteArray codificacao; ///< As written ("ISO-8859-1"); empty when it names none.
    QByteArray standalone;  ///< "yes", "no" or empty.
    qsizetype fim = 0;      ///< Where it ends in the text, past any byte-order mark; 0 when there is none.
};

/// The declaration at the head of the text, after a UTF-8 byte-order mark and blank lines at most. Throws, naming its
/// place, for one out of XML's grammar (no `version`, a `standalone` that is neither "yes" nor "no", attributes out
/// of order, a value without quotes) and for a declaration that something other than blanks stands before (a
/// comment, an instruction), which XML takes only at the very start.
DeclaracaoXml LerDeclaracao(QByteArrayView texto);

/// Reads the declaration as LerDeclaracao does, then throws, naming the first byte out of place by its line and
/// column, for a text whose bytes are not of the encoding
/// that its declaration names, or of UTF-8 when it names none: a byte at or past 0x80 under US-ASCII, one of the five
/// that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D), a Latin-1 accent under UTF-8. A text in UTF-16
/// must begin with its byte-order mark. An encoding that is not one of these is left to the reader that decodes it.
void ConferirCodificacao(QByteArrayView texto);

} // namespace velvora::dfe
