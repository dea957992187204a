// Input masks that put the punctuation in while the user types only the digits.
#pragma once

#include <QString>

namespace velvora::ui {

struct Mascara {
    // "9" stands for a digit; everything else is punctuation.
    QLatin1String padrao;
    // Whether the column keeps the punctuation or only the digits.
    bool gravaPontuacao = true;
    // Whether typing the punctuation early fills the group with leading zeros: "1/" gives "01/".
    bool completaComZeros = false;

    static const Mascara Cep, Cpf, Cnpj, Data, Hora, HoraComSegundos, MesAno;

    constexpr Mascara SoDigitos() const { return {padrao, false, completaComZeros}; }

    // What the box shows for the keys typed so far. Whatever does not fit the pattern is dropped.
    QString Aplica(const QString& digitado) const;
};

inline constexpr Mascara Mascara::Cep{QLatin1String("99999-999")};
inline constexpr Mascara Mascara::Cpf{QLatin1String("999.999.999-99")};
inline constexpr Mascara Mascara::Cnpj{QLatin1String("99.999.999/9999-99")};
inline constexpr Mascara Mascara::Data{QLatin1String("99/99/9999"), true, true};
inline constexpr Mascara Mascara::Hora{QLatin1String("99:99"), true, true};
inline constexpr Mascara Mascara::HoraComSegundos{QLatin1String("99:99:99"), true, true};
inline constexpr Mascara Mascara::MesAno{QLatin1String("99/9999"), true, true};

// What a number box keeps of the keys typed: a sign, digits and one comma, for which a point also serves.
QString AjustaSeparadorDecimal(const QString& digitado);

} // namespace velvora::ui
