// The head of a text that comes in: its XML declaration, read by XML's own grammar, and its bytes held to the
// encoding that it names (UTF-8 when it names none). What XML refuses is refused here at its line and column, before
// any reader sees the text, so that no byte is taken as some other letter than the one that was sent.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace velvora::dfe {

/// What a declaration says; all empty when the text has none.
struct DeclaracaoXml {
    QByteArray versao;                 ///< "1.0"
    QByteArray codificacao;            ///< As written ("ISO-8859-1"); empty when it names none.
    QByteArray standalone;             ///< "yes", "no" or empty.
    qsizetype fim = 0;                 ///< Where it ends in the text, past any byte-order mark; 0 when there is none.
    qsizetype depoisDaCodificacao = 0; ///< Just past the quote that closes the encoding's name; 0 without one.
};

/// The declaration at the head of the text, after a UTF-8 byte-order mark and blank lines at most. Throws, naming its
/// place, for one out of XML's grammar (no `version`, a `standalone` that is neither "yes" nor "no", attributes out
/// of order, a value without quotes), for a declaration that something other than blanks stands before (a
/// comment, an instruction), which XML takes only at the very start, and for a second one before the root.
DeclaracaoXml LerDeclaracao(QByteArrayView texto);

/// Bytes received, decided once: the same text in UTF-8, each letter on the line and at the column where it came,
/// and what its declaration said. The declaration is kept as written, so a parser of `utf8` is told to take it as
/// UTF-8 whatever it names (parser_sax.h).
struct TextoDecidido {
    QByteArray utf8;          ///< The bytes themselves when they were UTF-8 already, so that nothing is copied.
    DeclaracaoXml declaracao; ///< Its `fim` is where it ends in `utf8`.
    int colunasDaMarca = 0;   ///< 1 when `utf8` begins with the UTF-8 byte-order mark, which no column counts.
};

/// Reads the declaration as LerDeclaracao does and turns the bytes into UTF-8 by the encoding that it names, or by
/// UTF-16's byte-order mark, or by the first letters of a UTF-16 text without one (`<?` in either order, which must
/// then declare UTF-16, UTF-16LE or UTF-16BE), or else as UTF-8. Throws, naming the place by its line and column, for
/// bytes that are not of that encoding (a byte at or past 0x80 under US-ASCII, one of the five that Windows-1252
/// leaves undefined, a Latin-1 accent under UTF-8, a UTF-16 unit out of its pair), for a mark of one encoding under a
/// declaration of another, for a second mark, and for an encoding that is not known here.
TextoDecidido DecidirBytes(const QByteArray& bytes);

/// DecidirBytes, for a text whose bytes are only to be held to their encoding.
void ConferirCodificacao(const QByteArray& texto);

} // namespace velvora::dfe
