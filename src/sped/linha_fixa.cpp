#include "sped/linha_fixa.h"

#include "base/pagina_de_codigo.h"
#include "sped/bytes_proprios.h"
#include "sped/dinheiro.h"

#include <algorithm>
#include <charconv>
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

LinhaFixa& LinhaFixa::Texto(QStringView texto, int largura)
{
    // A character takes a byte at most: a text no longer than the field needs only the field's room.
    char* const campo = Espaco(std::max<qsizetype>(texto.size(), largura));
    char* const fim = Codificado(campo, texto);
    if (fim < campo + largura)
        std::fill(fim, campo + largura, ' ');
    Ate(campo + largura);
    return *this;
}

LinhaFixa& LinhaFixa::Zeros(QStringView texto, int largura)
{
    char* const campo = Espaco(std::max<qsizetype>(texto.size(), largura));
    const qsizetype escrito = Codificado(campo, texto) - campo;
    const qsizetype zeros = std::max<qsizetype>(largura - escrito, 0);
    if (zeros > 0) {
        std::memmove(campo + zeros, campo, escrito);
        std::memset(campo, '0', zeros);
    }
    Ate(campo + zeros + escrito);
    return *this;
}

LinhaFixa& LinhaFixa::Numero(Decimal valor, int largura, int casas)
{
    const qint64 escalado = Escalar(valor, casas, Arredondamento::MeioFora);
    return Inteiro(escalado < 0 ? 0 - quint64(escalado) : quint64(escalado), largura);
}

LinhaFixa& LinhaFixa::Dinheiro(Currency valor, int largura, int casas)
{
    if (casas < 0 || casas > Currency::casas)
        return Numero(Decimal(valor), largura, casas);
    const qint64 escalado = EmCasas(valor.Bruto(), casas, Arredondamento::MeioFora);
    return Inteiro(escalado < 0 ? 0 - quint64(escalado) : quint64(escalado), largura);
}

LinhaFixa& LinhaFixa::Inteiro(quint64 numero, int largura)
{
    char digitos[24];
    const char* const fim = std::to_chars(std::begin(digitos), std::end(digitos), numero).ptr;
    const qsizetype escritos = fim - digitos;
    const qsizetype zeros = std::max<qsizetype>(largura - escritos, 0);
    char* const campo = Espaco(zeros + escritos);
    std::memset(campo, '0', zeros);
    std::memcpy(campo + zeros, digitos, escritos);
    Ate(campo + zeros + escritos);
    return *this;
}

LinhaFixa& LinhaFixa::Brancos(int largura)
{
    return Texto({}, largura);
}

LinhaFixa& LinhaFixa::Limpar()
{
    tamanho_ = 0;
    return *this;
}

} // namespace velvora::sped
