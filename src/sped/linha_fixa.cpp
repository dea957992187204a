#include "sped/linha_fixa.h"

#include "base/pagina_de_codigo.h"

#include <charconv>
#include <cstring>

namespace velvora::sped {

LinhaFixa& LinhaFixa::ComoEsta(QStringView texto)
{
    const qsizetype inicio = bytes_.size();
    AcrescentarCodificado(bytes_, texto);
    char* const fim = bytes_.data() + bytes_.size();
    for (char* c = bytes_.data() + inicio; c != fim; ++c)
        if (*c == '\r' || *c == '\n')
            *c = ' ';
    return *this;
}

LinhaFixa& LinhaFixa::Texto(QStringView texto, int largura)
{
    const qsizetype fim = bytes_.size() + largura;
    ComoEsta(texto);
    bytes_.resize(fim, ' ');
    return *this;
}

LinhaFixa& LinhaFixa::Zeros(QStringView texto, int largura)
{
    const qsizetype inicio = bytes_.size();
    ComoEsta(texto);
    const qsizetype escrito = bytes_.size() - inicio;
    const qsizetype zeros = std::max<qsizetype>(largura - escrito, 0);
    if (zeros > 0) {
        bytes_.resize(bytes_.size() + zeros);
        char* const campo = bytes_.data() + inicio;
        std::memmove(campo + zeros, campo, escrito);
        std::memset(campo, '0', zeros);
    }
    return *this;
}

LinhaFixa& LinhaFixa::Numero(Decimal valor, int largura, int casas)
{
    char digitos[24];
    const char* const fim =
        std::to_chars(std::begin(digitos), std::end(digitos), std::abs(Escalar(valor, casas, Arredondamento::MeioFora)))
            .ptr;
    const qsizetype escritos = fim - digitos;
    bytes_.append(std::max<qsizetype>(largura - escritos, 0), '0').append(digitos, escritos);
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
