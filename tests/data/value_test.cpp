#include "data/value.h"

#include <gtest/gtest.h>

#include <random>

namespace velvora {
namespace {

// Money takes a shortcut for the doubles that stand for amounts of four decimals or fewer; it must find what the
// decimal rounding of Currency finds, for those and for every other double.
TEST(Value, MoneyIsTheAmountThatCurrencyRoundsTo)
{
    std::vector<double> numeros{0,
                                -0.0,
                                0.0001,
                                12.35,
                                -7.6,
                                0.1 + 0.2,
                                1.00005,
                                1.00015,
                                2.5e-5,
                                -2.5e-5,
                                99999999.9999,
                                99999999999.9999,
                                1e11,
                                123456789012.34,
                                5e-324,
                                922337203685.4775};
    std::mt19937_64 sorteio(43);
    std::uniform_int_distribution<qint64> decimos(-100'000'000'000'000, 100'000'000'000'000);
    std::uniform_real_distribution<double> qualquer(-1e9, 1e9);
    for (int i = 0; i < 100'000; ++i) {
        numeros.push_back(double(decimos(sorteio)) / std::pow(10.0, 1 + i % 4));
        numeros.push_back(qualquer(sorteio));
    }
    for (const double numero : numeros)
        ASSERT_EQ(Value(numero).Money(), Currency(numero)) << std::setprecision(17) << numero;
}

} // namespace
} // namespace velvora
