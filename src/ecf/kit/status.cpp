#include "ecf/kit/status.h"

namespace velvora::ecf {

QStringList TextosLigados(quint64 status, std::span<const BitDeStatus> tabela)
{
    QStringList textos;
    for (const BitDeStatus& linha : tabela)
        if (Ligado(status, linha.bit))
            textos << QString::fromUtf8(linha.texto);
    return textos;
}

} // namespace velvora::ecf
