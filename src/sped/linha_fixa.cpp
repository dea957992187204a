#include "sped/linha_fixa.h"

#include "base/pagina_de_codigo.h"

namespace velvora::sped {

LinhaFixa& LinhaFixa::ComoEsta(QStringView texto)
{
    bytes_ += Codificar(texto).replace('\r', ' ').replace('\n', ' ');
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
    bytes_.insert(inicio, std::max<qsizetype>(inicio + largura - bytes_.size(), 0), '0');
    return *this;
}

LinhaFixa& LinhaFixa::Numero(Decimal valor, int largura, int casas)
{
    return Zeros(QString::number(std::abs(Escalar(valor, casas, Arredondamento::MeioFora))), largura);
}

LinhaFixa& LinhaFixa::Brancos(int largura)
{
    return Texto({}, largura);
}

} // namespace velvora::sped
