// A scale's reading: kilograms when above zero, else one of these codes.
#pragma once

namespace velvora::ecf::peso {

constexpr double Nenhum = 0;
constexpr double Instavel = -1;
constexpr double Negativo = -2;
constexpr double FalhaDeLeitura = -9;
constexpr double Sobrecarga = -10;

} // namespace velvora::ecf::peso
