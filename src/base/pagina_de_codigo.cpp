/*
 * Converts text between UTF-16 and the single-byte code pages or UTF-8. Each single-byte page but
 * Latin-1 has a table of its upper 128 characters in byte order, which encoding searches and
 * decoding indexes. Codificar goes through AcrescentarCodificado, which handles UTF-8 itself and
 * leaves the other pages to CodificarEm. Decodificar makes the way back, and DecodificarDetectando
 * tries UTF-8 before falling back on it.
 */
#include "base/pagina_de_codigo.h"

#include "base/acrescentar_bytes.h"

#include <QStringDecoder>
#include <stdexcept>
#include <string_view>

namespace velvora {
namespace {

constexpr char16_t primeiroAlto = 0x80;

// The characters of the bytes 128 to 255; the lower half of every page is ASCII.
constexpr std::u16string_view cp437 = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                      u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                      u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                      u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// Order is the whole meaning of these tables: a character's index plus 0x80 is its byte, so one
// added or dropped would shift all that follow. The escapes stand for characters that cannot be
// seen in an editor.
constexpr std::u16string_view cp850 = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
                                      u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
                                      u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
                                      u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
constexpr std::u16string_view cp852 = u"ÇüéâäůćçłëŐőîŹÄĆÉĹĺôöĽľŚśÖÜŤťŁ×č"
                                      u"áíóúĄąŽžĘę¬źČş«»░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐"
                                      u"└┴┬├─┼Ăă╚╔╩╦╠═╬¤đĐĎËďŇÍÎě┘┌█▄ŢŮ▀"
                                      u"ÓßÔŃńňŠšŔÚŕŰýÝţ´\u00AD˝˛ˇ˘§÷¸°¨˙űŘř■\u00A0";
constexpr std::u16string_view cp860 = u"ÇüéâãàÁçêÊèÍÔìÃÂÉÀÈôõòÚùÌÕÜ¢£Ù₧Ó"
                                      u"áíóúñÑªº¿Ò¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                      u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                      u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// The octal escapes fill the five bytes that Windows-1252 leaves unassigned with the control
// characters of the same number, which keeps the later positions right and lets those bytes
// survive decoding and encoding.
constexpr std::u16string_view windows1252 = u"€\201‚ƒ„…†‡ˆ‰Š‹Œ\215Ž\217\220‘’“”•–—˜™š›œ\235žŸ"
                                            u"\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿"
                                            u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
                                            u"àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ";

// Latin-1 and UTF-8 would fall into the default and get the Windows-1252 table, so callers deal
// with both before coming here.
std::u16string_view MetadeAlta(PaginaDeCodigo pagina)
{
    switch (pagina) {
    case PaginaDeCodigo::Cp437: return cp437;
    case PaginaDeCodigo::Cp850: return cp850;
    case PaginaDeCodigo::Cp852: return cp852;
    case PaginaDeCodigo::Cp860: return cp860;
    default: return windows1252;
    }
}

char CodificarAlto(char16_t caractere, PaginaDeCodigo pagina)
{
    if (pagina == PaginaDeCodigo::Latin1)
        return caractere <= 0xFF ? char(caractere) : '?';
    // From 0xA0 on, Windows-1252 is Latin-1.
    if (pagina == PaginaDeCodigo::Windows1252 && caractere >= 0xA0 && caractere <= 0xFF)
        return char(caractere);
    // In Cp850, "ç" is at index 7 and becomes byte 0x87; "€" is not in that table and becomes "?".
    const size_t posicao = MetadeAlta(pagina).rfind(caractere);
    return posicao == std::u16string_view::npos ? '?' : char(primeiroAlto + posicao);
}

} // namespace

std::optional<PaginaDeCodigo> PaginaDeNumero(int numero)
{
    using enum PaginaDeCodigo;
    // A page added to the enum must be added to this list too, or its number will not be
    // recognised.
    for (PaginaDeCodigo pagina : {Cp437, Cp850, Cp852, Cp860, Windows1252, Latin1, Utf8})
        if (int(pagina) == numero)
            return pagina;
    return std::nullopt;
}

char* CodificarEm(char* destino, QStringView texto, PaginaDeCodigo pagina)
{
    if (pagina == PaginaDeCodigo::Utf8)
        throw std::logic_error("UTF-8 takes more than a byte a character");
    // A character outside the basic plane takes two UTF-16 units: the high one becomes "?" and the
    // low one is skipped, so an emoji gives a single "?". The output can thus be shorter than the
    // text, but never longer.
    for (QChar c : texto) {
        if (c.unicode() < primeiroAlto)
            *destino++ = char(c.unicode());
        else if (!c.isLowSurrogate())
            *destino++ = CodificarAlto(c.unicode(), pagina);
    }
    return destino;
}

void AcrescentarCodificado(QByteArray& destino, QStringView texto, PaginaDeCodigo pagina)
{
    if (pagina == PaginaDeCodigo::Utf8) {
        // ASCII, which most texts are, is its own UTF-8: it goes in place, and only what follows it is converted.
        const qsizetype inicio = destino.size();
        // One byte per unit is the exact size if all is ASCII. For "ação" the loop stops after
        // "a", the buffer is cut back to that point and "ção" is converted and added.
        destino.resize(inicio + texto.size());
        char* const saida = destino.data() + inicio;
        qsizetype ascii = 0;
        for (; ascii < texto.size() && texto[ascii].unicode() < 0x80; ++ascii)
            saida[ascii] = static_cast<char>(texto[ascii].unicode());
        if (ascii < texto.size()) {
            destino.truncate(inicio + ascii);
            AcrescentarBytes(destino, texto.sliced(ascii).toUtf8());
        }
        return;
    }

    const qsizetype inicio = destino.size();
    destino.resize(inicio + texto.size());
    const char* const fim = CodificarEm(destino.data() + inicio, texto, pagina);
    // Gives back the room left by skipped surrogates. The length is measured from the start of the
    // buffer, so what it held before is kept.
    destino.truncate(fim - destino.constData());
}

QByteArray Codificar(QStringView texto, PaginaDeCodigo pagina)
{
    QByteArray bytes;
    AcrescentarCodificado(bytes, texto, pagina);
    return bytes;
}

QString Decodificar(QByteArrayView bytes, PaginaDeCodigo pagina)
{
    if (pagina == PaginaDeCodigo::Utf8)
        return QString::fromUtf8(bytes);

    // Latin-1 gives each byte the character of the same number, so the loop below can recover the
    // byte from the character and replace those from 0x80 up in place.
    QString texto = QString::fromLatin1(bytes);
    if (pagina != PaginaDeCodigo::Latin1) {
        const std::u16string_view alta = MetadeAlta(pagina);
        for (QChar& c : texto)
            if (c.unicode() >= primeiroAlto)
                c = alta[c.unicode() - primeiroAlto];
    }
    return texto;
}

QString DecodificarDetectando(QByteArrayView bytes)
{
    // Stateless makes a sequence cut short at the end count as an error, instead of being held for
    // a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Naming the type QString makes the conversion happen here, before hasError is asked. "São" in
    // Windows-1252 fails, as its byte 0xE3 opens a UTF-8 sequence that "o" cannot continue.
    const QString texto = utf8(bytes);
    return utf8.hasError() ? Decodificar(bytes) : texto;
}

} // namespace velvora
