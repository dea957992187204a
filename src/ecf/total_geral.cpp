#include "ecf/total_geral.h"

#include "base/numeros.h"
#include "base/texto.h"

#include <QRegularExpression>

namespace velvora::ecf {

TotalGeral::TotalGeral(Currency valor) : centavos_(std::max<qint64>(valor.Centavos(), 0)) {}

std::optional<TotalGeral> TotalGeral::DeTexto(const QString& texto)
{
    static const QRegularExpression exato(R"(^(\d{1,17})(?:[.,](\d{0,2}))?$)");
    if (const auto partes = exato.match(texto.trimmed()); partes.hasMatch())
        return DeCentavos((partes.captured(1) + AjustarDireita(partes.captured(2), 2, '0')).toULongLong());
    if (const std::optional<Currency> valor = LerCurrency(texto))
        return TotalGeral(*valor);
    return std::nullopt;
}

QString TotalGeral::Texto() const
{
    return QString::number(centavos_ / 100) + ',' + ZerosEsquerda(qint64(centavos_ % 100), 2);
}

TotalGeral& TotalGeral::operator+=(Currency valor)
{
    centavos_ = quint64(std::max<__int128>(__int128(centavos_) + valor.Centavos(), 0));
    return *this;
}

} // namespace velvora::ecf
