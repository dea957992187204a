#include "sped/linha_fixa.h"

#include "base/pagina_de_codigo.h"
#include "sped/bytes_proprios.h"

#include <algorithm>
#include <cstring>

namespace velvora::sped {
namespace {

/// The text's bytes where there is room for them, with CR and LF as blanks; gives their end.
char* Codificado(char* destino, QStringView texto)
{
    // ASCII and the letters of U+00A0 to U+00FF are their own bytes in Windows-1252.
    const qsizetype proprios = CopiarProprios(destino, texto.utf16(), texto.size(), u'\r');
    destino += proprios;
    const char16_t* caracteres = texto.utf16() + proprios;
    const char16_t* const fimDoTexto = texto.utf16() + texto.size();
    for (; caracteres < fimDoTexto; ++caracteres) {
        const char16_t caractere = *caracteres;
        if (caractere >= 0x100 || (caractere >= 0x80 && caractere < 0xA0))
            break;
        *destino++ = caractere == u'\r' || caractere == u'\n' ? ' ' : char(caractere);
    }
    if (caracteres == fimDoTexto)
        return destino;
    char* const fim = CodificarEm(destino, QStringView(caracteres, fimDoTexto));
    std::replace_if(
        destino, fim, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return fim;
}

/// The same for Latin-1, whose bytes from 0x80 to 0x9F stand for other characters in Windows-1252.
char* Codificado(char* destino, QLatin1StringView texto)
{
    const char* const inicio = texto.data();
    const char* const fimDoTexto = inicio + texto.size();
    for (const char* byte = inicio; byte < fimDoTexto; ++byte) {
        const char c = *byte;
        if (uchar(c) >= 0x80 && uchar(c) < 0xA0)
            return Codificado(destino, QString(QLatin1StringView(byte, fimDoTexto)));
        *destino++ = c == '\r' || c == '\n' ? ' ' : c;
    }
    return destino;
}

/// The text in a field of `largura`, cut to it or filled with blanks.
template <class Caracteres>
char* EmTexto(char* campo, Caracteres texto, int largura)
{
    char* const fim = Codificado(campo, texto);
    if (fim < campo + largura)
        std::fill(fim, campo + largura, ' ');
    return campo + largura;
}

/// The text, whole, after as many zeros as it needs to fill `largura`.
template <class Caracteres>
char* EmZeros(char* campo, Caracteres texto, int largura)
{
    const qsizetype escrito = Codificado(campo, texto) - campo;
    const qsizetype zeros = std::max<qsizetype>(largura - escrito, 0);
    if (zeros > 0) {
        std::memmove(campo + zeros, campo, escrito);
        std::memset(campo, '0', zeros);
    }
    return campo + zeros + escrito;
}

} // namespace

void LinhaFixa::Crescer(qsizetype tamanho)
{
    bytes_.resize(std::max(tamanho_ + tamanho, 2 * bytes_.size()));
}

LinhaFixa& LinhaFixa::ComoEsta(QStringView texto)
{
    Ate(Codificado(Espaco(texto.size()), texto));
    return *this;
}

LinhaFixa& LinhaFixa::ComoEsta(QLatin1StringView texto)
{
    Ate(Codificado(Espaco(texto.size()), texto));
    return *this;
}

template <class Caracteres>
LinhaFixa& LinhaFixa::TextoCodificado(char* campo, Caracteres texto, int largura)
{
    Ate(EmTexto(campo, texto, largura));
    return *this;
}

template <class Caracteres>
LinhaFixa& LinhaFixa::ZerosCodificado(char* campo, Caracteres texto, int largura)
{
    Ate(EmZeros(campo, texto, largura));
    return *this;
}

template LinhaFixa& LinhaFixa::TextoCodificado(char*, QStringView, int);
template LinhaFixa& LinhaFixa::TextoCodificado(char*, QLatin1StringView, int);
template LinhaFixa& LinhaFixa::ZerosCodificado(char*, QStringView, int);
template LinhaFixa& LinhaFixa::ZerosCodificado(char*, QLatin1StringView, int);

LinhaFixa& LinhaFixa::Numero(Decimal valor, int largura, int casas)
{
    const qint64 escalado = Escalar(valor, casas, Arredondamento::MeioFora);
    return Inteiro(escalado < 0 ? 0 - quint64(escalado) : quint64(escalado), largura);
}

LinhaFixa& LinhaFixa::Brancos(int largura)
{
    return Texto(QStringView(), largura);
}

LinhaFixa& LinhaFixa::Limpar()
{
    tamanho_ = 0;
    return *this;
}

} // namespace velvora::sped
