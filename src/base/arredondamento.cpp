/*
 * Turns numbers into whole counts of 10^-casas by decimal arithmetic on 128-bit integers, and back
 * again. A Decimal holds digits and an exponent; Escalado shifts the exponent by the wanted
 * decimals and hands surplus digits to Dividir, where the mode settles the last one kept. Escalar
 * narrows that result to 64 bits, and the functions that return Currency build on Escalar. Results
 * too large for their type raise ErroDeConversao instead of wrapping.
 */
#include "base/arredondamento.h"

#include "base/erro.h"
#include "base/potencias_de_dez.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace velvora {
namespace {

constexpr int digitosSignificativos = 15;
// Remainders of a division by 10^37 stay below it, so twice a remainder still fits in 128 bits.
// With 10^38 it could near 2 × 10^38, past the limit of about 1.7 × 10^38.
constexpr int maiorExpoente = 37;

constexpr auto potenciasDeDez = PotenciasDeDez<__int128, maiorExpoente + 1>();

[[noreturn]] void ForaDaFaixa()
{
    throw ErroDeConversao("Valor numérico fora da faixa permitida.");
}

// Takes magnitudes, with resto below divisor. Doubling the remainder instead of halving the
// divisor keeps the test exact for odd divisors.
bool AfastaDeZero(__int128 quociente, __int128 resto, __int128 divisor, Arredondamento modo)
{
    const __int128 alemDaMetade = 2 * resto - divisor;
    const bool impar = (quociente & 1) != 0;
    switch (modo) {
    case Arredondamento::MeioPar: return alemDaMetade > 0 || (alemDaMetade == 0 && impar);
    case Arredondamento::MeioFora: return alemDaMetade >= 0;
    // The tolerance is doubled as alemDaMetade is: for a divisor of 1,000,000 it is 20, so with an
    // even quotient a remainder of 500,010 stays down and 500,011 goes up. For divisors under
    // 50,000 it is 0, which equals MeioPar.
    case Arredondamento::Abnt: return alemDaMetade > divisor / 50'000 || (alemDaMetade >= 0 && impar);
    case Arredondamento::Truncar: break;
    }
    return false;
}

} // namespace

Decimal::Decimal(double valor)
{
    if (!std::isfinite(valor))
        ForaDaFaixa();

    // A whole number below 10^15, as counts, rates and many prices are, has its own digits for significant ones:
    // they are padded to fifteen as the printed form below would give them, with no printing.
    const double absoluto = std::abs(valor);
    if (absoluto < 1e15 && absoluto == std::trunc(absoluto)) {
        const auto inteiro = qint64(absoluto);
        int algarismos = 1;
        while (algarismos < digitosSignificativos && inteiro >= potenciasDeDez[algarismos])
            ++algarismos;
        // 1500 has 4 digits, so it becomes 150000000000000 with exponent -11.
        const __int128 digitos = inteiro * potenciasDeDez[digitosSignificativos - algarismos];
        digitos_ = valor < 0 ? -digitos : digitos;
        expoente_ = algarismos - digitosSignificativos;
        return;
    }

    // Always of the form "d.dddddddddddddde+XX".
    char texto[32];
    const char* fim =
        std::to_chars(texto, std::end(texto), std::abs(valor), std::chars_format::scientific, digitosSignificativos - 1)
            .ptr;
    const char* letraE = texto + digitosSignificativos + 1;
    // The first digit overwrites the point, leaving fifteen digits in a row: 2.675 reads as
    // 267500000000000 with exponent -14.
    texto[1] = texto[0];
    qint64 digitos = 0;
    int expoente = 0;
    std::from_chars(texto + 1, letraE, digitos);
    // from_chars takes no plus sign, so the sign is skipped here and applied below.
    std::from_chars(letraE + 2, fim, expoente);

    digitos_ = valor < 0 ? -digitos : digitos;
    expoente_ = (letraE[1] == '-' ? -expoente : expoente) - (digitosSignificativos - 1);
}

__int128 Decimal::Escalado(int casas, Arredondamento modo) const
{
    const int expoente = expoente_ + casas;
    if (expoente == 0) // money at its own four decimals, say
        return digitos_;
    if (expoente < 0)
        return -expoente > maiorExpoente ? 0 : Dividir(digitos_, potenciasDeDez[-expoente], modo);

    __int128 escalado = 0;
    // The exponent is tested first because it indexes the table.
    if (expoente > maiorExpoente || __builtin_mul_overflow(digitos_, potenciasDeDez[expoente], &escalado))
        ForaDaFaixa();
    return escalado;
}

__int128 Dividir(__int128 dividendo, __int128 divisor, Arredondamento modo)
{
    if (divisor == 0)
        throw Erro("Divisão por zero.");

    // Working on magnitudes rounds both signs alike: -25 by 10 leaves 2 and remainder 5, which
    // MeioFora makes -3.
    const bool negativo = (dividendo < 0) != (divisor < 0);
    dividendo = dividendo < 0 ? -dividendo : dividendo;
    divisor = divisor < 0 ? -divisor : divisor;

    // A division of 128 bits costs many times one of 64, and amounts almost always fit in 64.
    constexpr __int128 maior64 = std::numeric_limits<quint64>::max();
    const bool estreito = dividendo <= maior64 && divisor <= maior64;
    __int128 quociente = estreito ? quint64(dividendo) / quint64(divisor) : dividendo / divisor;
    if (AfastaDeZero(quociente, dividendo - quociente * divisor, divisor, modo))
        ++quociente;
    return negativo ? -quociente : quociente;
}

qint64 Escalar(Decimal valor, int casas, Arredondamento modo)
{
    const __int128 escalado = valor.Escalado(casas, modo);
    if (escalado != qint64(escalado))
        ForaDaFaixa();
    return qint64(escalado);
}

double Desescalar(qint64 escalado, int casas)
{
    return double(escalado) / double(potenciasDeDez.at(casas));
}

double Arredondar(double valor, int casas, Arredondamento modo)
{
    // Does not pass through 64 bits, so it accepts values that Escalar refuses.
    return double(Decimal(valor).Escalado(casas, modo)) / double(potenciasDeDez.at(casas));
}

Currency Arredondar(Currency valor, int casas, Arredondamento modo)
{
    if (casas >= Currency::casas)
        return valor;
    // Under four decimals this quotient is exact: 1.2350 at two places in MeioPar is 124, then
    // 1.2400.
    return Currency(Escalar(valor, casas, modo)) / Currency(qint64(potenciasDeDez.at(casas)));
}

Currency TruncaDecimais(int casas, Decimal valor)
{
    return Currency(Escalar(valor, casas, Arredondamento::Truncar)) / Currency(qint64(potenciasDeDez.at(casas)));
}

} // namespace velvora
