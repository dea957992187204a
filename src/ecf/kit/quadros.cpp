#include "ecf/kit/quadros.h"

namespace velvora::ecf {

QByteArray RetirarQuadro(QByteArray& bytes, char inicio, const MedidorDeQuadro& medir)
{
    const qsizetype comeco = bytes.indexOf(inicio);
    bytes.remove(0, comeco < 0 ? bytes.size() : comeco);
    const qsizetype tamanho = bytes.isEmpty() ? 0 : medir(bytes);
    if (tamanho <= 0 || tamanho > bytes.size())
        return {};
    QByteArray quadro = bytes.first(tamanho);
    bytes.remove(0, tamanho);
    return quadro;
}

MedidorDeQuadro TamanhoEsperado(std::optional<qsizetype> esperado, const MedidorDeQuadro& semTamanho)
{
    if (!esperado)
        return semTamanho;
    return [tamanho = *esperado](QByteArrayView bytes) { return bytes.size() >= tamanho ? tamanho : 0; };
}

} // namespace velvora::ecf
