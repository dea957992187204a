/*
 * Converts municipality codes between two numberings from one compiled list of pairs. One
 * direction searches the pairs, sorted by IBGE code; the other indexes an array that the compiler
 * fills from the same pairs, so the two cannot disagree. Incoming text is first read by a strict
 * parser, which keeps text that is no number (an exception) apart from a number without a match
 * ("-1").
 */
#include "dfe/municipios/siafi.h"

#include "base/erro.h"
#include "base/texto.h"

#include <algorithm>
#include <array>
#include <optional>

namespace velvora::municipios {
namespace {

struct Par {
    int ibge;
    int siafi;
};

constexpr Par pares[] = {
#include "dfe/municipios/tabela_siafi.inc"
};
static_assert(std::ranges::is_sorted(pares, {}, &Par::ibge) &&
              std::ranges::adjacent_find(pares, {}, &Par::ibge) == std::end(pares));

constexpr int kUltimoSiafi = 9997;

/// The IBGE code at each SIAFI code's position; 0 where none lies.
constexpr auto porSiafi = [] {
    std::array<int, kUltimoSiafi + 1> tabela{};
    // This runs in a constant expression, so a SIAFI code beyond the array's end would not
    // compile.
    for (const Par& par : pares)
        tabela[par.siafi] = par.ibge;
    return tabela;
}();
// Two pairs with one SIAFI code would share a slot and leave one zero too many.
static_assert(std::ranges::count(porSiafi, 0) == std::ssize(porSiafi) - std::ssize(pares), "a SIAFI code stands twice");

int Digito(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (base == 16 && u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (base == 16 && u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

/// Blanks, a sign, then decimal digits or hexadecimal ones after "$", "x", "X", "0x" or "0X", and nothing else.
/// Hexadecimal digits give a 64-bit pattern, so sixteen "F"s are -1.
std::optional<qint64> LerInteiro64(QStringView texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-'))
        negativo = texto[i++] == u'-';
    int base = 10;
    if (i < texto.size() && (texto[i] == u'$' || texto[i] == u'x' || texto[i] == u'X')) {
        base = 16;
        i += 1;
    } else if (i + 1 < texto.size() && texto[i] == u'0' && (texto[i + 1] == u'x' || texto[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Blanks, a sign or a prefix with no digit after them are refused here.
    if (i == texto.size())
        return std::nullopt;

    constexpr quint64 kMaiorModulo = quint64(1) << 63; // of a negative decimal value
    quint64 modulo = 0;
    for (; i < texto.size(); ++i) {
        const int digito = Digito(texto[i], base);
        if (digito < 0)
            return std::nullopt;
        // Tested before multiplying. Hexadecimal needs the top four bits free. Decimal may reach
        // 2^63: after 922337203685477580 the next digit may be 8 but not 9.
        if (base == 16 ? (modulo >> 60) != 0 : modulo > (kMaiorModulo - quint64(digito)) / 10)
            return std::nullopt;
        modulo = modulo * quint64(base) + quint64(digito);
    }
    // Only a minus sign makes 2^63 fit in 64 signed bits.
    if (base == 10 && !negativo && modulo == kMaiorModulo)
        return std::nullopt;
    return static_cast<qint64>(negativo ? 0 - modulo : modulo);
}

} // namespace

QString CodIBGEToCodSiafi(int codigo)
{
    const Par* par = std::ranges::lower_bound(pares, codigo, {}, &Par::ibge);
    if (par != std::end(pares) && par->ibge == codigo)
        return ZerosEsquerda(par->siafi, 4);
    return codigo <= 9999 ? QString::number(codigo) : QString();
}

QString CodSiafiToCodIBGE(const QString& codigo)
{
    const std::optional<qint64> numero = LerInteiro64(codigo);
    if (!numero)
        throw ErroDeConversao(QString("'%1' is not a valid integer value").arg(codigo));
    // The range is tested before the cast, as the parser also returns negative and far larger
    // numbers.
    const bool temPosicao = *numero >= 0 && *numero <= kUltimoSiafi && porSiafi[size_t(*numero)] != 0;
    return QString::number(temPosicao ? porSiafi[size_t(*numero)] : -1);
}

} // namespace velvora::municipios
