// A printer's grand total: all that it ever sold, in up to 19 digits of cents. Neither Currency nor a double holds
// that many exactly.
#pragma once

#include "base/currency.h"

#include <QString>
#include <optional>

namespace velvora::ecf {

class TotalGeral {
public:
    constexpr TotalGeral() = default;
    /// Rounded to cents, half even. A grand total is never negative, and anything below 0 counts as 0.
    TotalGeral(Currency valor);

    static constexpr TotalGeral DeCentavos(quint64 centavos)
    {
        TotalGeral total;
        total.centavos_ = centavos;
        return total;
    }
    /// From "1234,56" or "1234.56".
    static std::optional<TotalGeral> DeTexto(const QString& texto);

    quint64 Centavos() const { return centavos_; }
    double ToDouble() const { return double(centavos_) / 100; }
    /// "1234,50".
    QString Texto() const;

    TotalGeral& operator+=(Currency valor);
    friend constexpr auto operator<=>(TotalGeral, TotalGeral) = default;

private:
    quint64 centavos_ = 0;
};

} // namespace velvora::ecf
