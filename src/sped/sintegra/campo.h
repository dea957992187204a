// How a Sintegra record is described: a table of widths, forms and members, whose sum the compiler checks.
#pragma once

#include "sped/linha_fixa.h"

#include <QDate>
#include <array>
#include <variant>

namespace velvora::sped::sintegra {

inline constexpr int kLarguraDoRegistro = 126;

/// Throws, quoting the line, when a number too long for its field has stretched it.
void ExigirLarguraDoRegistro(const LinhaFixa& linha);

/// "Limpo" drops blanks and ( ) , - . / first. The forms of zeros never cut, unless their name says so.
enum class Forma {
    Texto,
    Aparado, ///< trimmed, then Texto
    TextoLimpo,
    Zeros,
    ZerosLimpo,
    ZerosCortado, ///< keeps the first characters
    ZerosLimpoCortado,
    ZerosDoFim, ///< keeps the last characters
    ComoEsta,
    Centesimos,
    Milesimos,
    Data,
};

void Formar(LinhaFixa& linha, Forma forma, int largura, QStringView texto);
void Formar(LinhaFixa& linha, Forma forma, int largura, const char* texto);
void Formar(LinhaFixa& linha, Forma forma, int largura, qint64 numero);
void Formar(LinhaFixa& linha, Forma forma, int largura, Currency valor);
void Formar(LinhaFixa& linha, Forma forma, int largura, QDate data);

template <class R>
struct Campo {
    int largura;
    Forma forma = Forma::Texto;
    /// A fixed text (by default blanks), a member, or a function of the record.
    std::variant<const char*, QString R::*, int R::*, qint64 R::*, Currency R::*, QDate R::*, QString (R::*)() const>
        origem = "";
};

template <class R, size_t N>
struct Leiaute {
    int largura;
    std::array<Campo<R>, N> campos;

    /// Adds the record's fields to the line.
    void Formar(LinhaFixa& linha, const R& registro) const
    {
        for (const Campo<R>& campo : campos) {
            const auto formar = [&]<class Origem>(Origem origem) {
                if constexpr (std::is_pointer_v<Origem>)
                    sintegra::Formar(linha, campo.forma, campo.largura, origem);
                else
                    sintegra::Formar(linha, campo.forma, campo.largura, std::invoke(origem, registro));
            };
            std::visit(formar, campo.origem);
        }
    }
};

/// Does not compile unless the widths add up to `largura`.
template <class R, size_t N>
consteval Leiaute<R, N> Campos(const Campo<R> (&campos)[N], int largura = kLarguraDoRegistro)
{
    int soma = 0;
    for (const Campo<R>& campo : campos)
        soma += campo.largura;
    if (soma != largura)
        throw std::logic_error("the widths do not add up to the record's length");
    return {largura, std::to_array(campos)};
}

} // namespace velvora::sped::sintegra
