#include "sped/linha_fixa.h"

#include "base/pagina_de_codigo.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace velvora::sped {
namespace {

/// The text's bytes where there is room for them, with CR and LF as blanks; gives their end.
char* Codificado(char* destino, QStringView texto)
{
    char* const fim = CodificarEm(destino, texto);
    std::replace_if(
        destino, fim, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return fim;
}

} // namespace

char* LinhaFixa::Espaco(qsizetype tamanho)
{
    const qsizetype inicio = bytes_.size();
    bytes_.resize(inicio + tamanho);
    return bytes_.data() + inicio;
}

LinhaFixa& LinhaFixa::ComoEsta(QStringView texto)
{
    const char* const fim = Codificado(Espaco(texto.size()), texto);
    bytes_.truncate(fim - bytes_.constData());
    return *this;
}

LinhaFixa& LinhaFixa::Texto(QStringView texto, int largura)
{
    const qsizetype inicio = bytes_.size();
    char* const campo = Espaco(std::max<qsizetype>(texto.size(), largura));
    char* const fim = Codificado(campo, texto);
    if (fim < campo + largura)
        std::fill(fim, campo + largura, ' ');
    bytes_.truncate(inicio + largura);
    return *this;
}

LinhaFixa& LinhaFixa::Zeros(QStringView texto, int largura)
{
    const qsizetype inicio = bytes_.size();
    char* const campo = Espaco(std::max<qsizetype>(texto.size(), largura));
    const qsizetype escrito = Codificado(campo, texto) - campo;
    const qsizetype zeros = std::max<qsizetype>(largura - escrito, 0);
    if (zeros > 0) {
        std::memmove(campo + zeros, campo, escrito);
        std::memset(campo, '0', zeros);
    }
    bytes_.truncate(inicio + zeros + escrito);
    return *this;
}

LinhaFixa& LinhaFixa::Numero(Decimal valor, int largura, int casas)
{
    char digitos[24];
    const char* const fim =
        std::to_chars(std::begin(digitos), std::end(digitos), std::abs(Escalar(valor, casas, Arredondamento::MeioFora)))
            .ptr;
    const qsizetype escritos = fim - digitos;
    const qsizetype zeros = std::max<qsizetype>(largura - escritos, 0);
    char* const campo = Espaco(zeros + escritos);
    std::memset(campo, '0', zeros);
    std::memcpy(campo + zeros, digitos, escritos);
    return *this;
}

LinhaFixa& LinhaFixa::Brancos(int largura)
{
    return Texto({}, largura);
}

LinhaFixa& LinhaFixa::Limpar()
{
    bytes_.resize(0);
    return *this;
}

} // namespace velvora::sped
