// Each state's rules for its registration numbers, as tables. Read by inscricao_estadual.cpp only.
#pragma once

#include <array>

namespace velvora::inscricao {

// Weights from the last character leftwards; a check digit's own place weighs 0.
using Pesos = std::array<int, 14>;

inline constexpr Pesos pesosComuns{0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6};
inline constexpr Pesos pesosComunsPenultimo{0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
inline constexpr Pesos pesosBA{2, 0, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6};
inline constexpr Pesos pesosRO{0, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr Pesos pesosRR{0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0};
inline constexpr Pesos pesosTO{0, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9, 0, 0, 0};
inline constexpr Pesos pesosPE{0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5};
inline constexpr Pesos pesosAte7{0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 8};
inline constexpr Pesos pesosAte7Penultimo{0, 0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7};
inline constexpr Pesos pesosMG{0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 0};
inline constexpr Pesos pesosAte11{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 0};
inline constexpr Pesos pesosSPPrimeiro{0, 0, 0, 0, 10, 8, 7, 6, 5, 4, 3, 1, 0, 0};
inline constexpr Pesos pesosSPSegundo{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 0, 0};
inline constexpr Pesos pesosPEPenultimo{0, 0, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7};

enum class Calculo {
    Complemento,    // modulus - sum mod modulus
    Resto,          // sum mod modulus
    RestoDoDecuplo, // 10 * sum mod modulus
    SomaDasDezenas, // as Complemento, with the tens of each product added to the sum
};

struct Digito {
    const Pesos* pesos = nullptr; // none: the state has no such digit
    Calculo calculo = Calculo::Complemento;
    int modulo = 11;
};

// A form has one character for each position of the number:
//     #        any digit
//     X, Y     the check digit that is computed first, and second
//     a to f   one of the sets below
//     others   themselves
struct Conjunto {
    char letra;
    const char* caracteres;
    const char* descricao;
};

inline constexpr Conjunto conjuntos[] = {
    {'#', "0123456789", "0-9"}, {'X', "0123456789", "DVX"}, {'Y', "0123456789", "DVY"},
    {'a', "123456789", "1-9"},  {'b', "01234", "0-4"},      {'c', "015", "0,1,5"},
    {'d', "1789", "1,7,8,9"},   {'e', "09", "0,9"},         {'f', "1239", "1,2,3,9"},
};

enum class Quando {
    Sempre,
    MesmoTamanho, // only for a number as long as the form
    ComecaComP,   // only for a rural producer's number
};

struct Regra {
    const char* uf;
    Quando quando;
    const char* forma;
    Digito primeiro = {&pesosComuns};
    Digito segundo = {};
    int seDez = 0;     // the digit that stands for a result of 10
    int seOnze = 0;    // and of 11
    int acrescimo = 0; // added to the sum
};

// The first row that fits applies. What depends on the number itself (AP, BA, GO) is in the engine.
inline constexpr auto regras = [] {
    using enum Quando;
    using enum Calculo;
    return std::to_array<Regra>({
        {"AC", MesmoTamanho, "01######X"},
        {"AC", MesmoTamanho, "01#########XY", {&pesosComunsPenultimo}, {&pesosComuns}},
        {"AL", Sempre, "24######X", {&pesosComuns, RestoDoDecuplo}},
        {"AM", Sempre, "########X"},
        {"AP", MesmoTamanho, "03######X"},
        {"BA", Sempre, "#######YX", {&pesosComunsPenultimo}, {&pesosBA}},
        {"CE", Sempre, "0#######X"},
        {"DF", Sempre, "07#########XY", {&pesosComunsPenultimo}, {&pesosComuns}},
        {"ES", Sempre, "########X"},
        {"GO", MesmoTamanho, "1c######X"},
        {"MA", Sempre, "12######X"},
        {"MG", Sempre, "###########XY", {&pesosMG, SomaDasDezenas, 10}, {&pesosAte11}},
        {"MS", Sempre, "28######X"},
        {"MT", Sempre, "##########X"},
        {"PA", Sempre, "15######X"},
        {"PB", Sempre, "16######X"},
        {"PE", MesmoTamanho, "18a##########X", {&pesosPE}, {}, 0, 1},
        {"PE", MesmoTamanho, "#######XY", {&pesosPEPenultimo}, {&pesosPE}},
        {"PI", Sempre, "19######X"},
        {"PR", Sempre, "########XY", {&pesosAte7Penultimo}, {&pesosAte7}},
        {"RJ", Sempre, "d######X", {&pesosAte7}},
        {"RN", MesmoTamanho, "20######X", {&pesosComuns, RestoDoDecuplo}},
        {"RN", MesmoTamanho, "20#######X", {&pesosAte11, RestoDoDecuplo}},
        {"RO", MesmoTamanho, "a#######X", {&pesosRO}, {}, 0, 1},
        {"RO", MesmoTamanho, "#############X", {&pesosComuns}, {}, 0, 1},
        {"RR", Sempre, "24######X", {&pesosRR, Resto, 9}},
        {"RS", Sempre, "b########X"},
        {"SC", Sempre, "########X"},
        {"SE", Sempre, "########X"},
        {"SP", ComecaComP, "P########X###", {&pesosSPPrimeiro, Resto}},
        {"SP", Sempre, "########X##Y", {&pesosSPPrimeiro, Resto}, {&pesosSPSegundo, Resto}},
        {"TO", MesmoTamanho, "29ef######X", {&pesosTO}},
        {"TO", Sempre, "########X"},
    });
}();

struct Mascara {
    const char* ufs;
    const char* mascara;
    int tamanhoMinimo = 0;
    int tamanhoMaximo = 99;
};

inline constexpr const char* mascaraProdutorRuralSP = "*-********.*/***";

// The first row that fits the state and the number's length applies.
inline constexpr Mascara mascaras[] = {
    {"AC", "**.***.***/***-**"},
    {"AL AP ES MA PI", "*********"},
    {"BA", "*******-**"},
    {"CE PB RR", "********-*"},
    {"DF", "***********-**"},
    {"MG", "***.***.***/****"},
    {"MT", "**********-*"},
    {"PA", "**-******-*"},
    {"PE", "**.*.***.*******-*", 10},
    {"PE", "*******-**"},
    {"PR", "***.*****-**"},
    {"RJ", "**.***.**-*"},
    {"RN", "**.*.***.***-*", 10},
    {"RO", "*************-*", 14},
    {"RO", "***.*****-*"},
    {"RS", "***/*******"},
    {"SC", "***.***.***"},
    {"SP", "***.***.***.***"},
    {"TO", "**.**.******-*", 11, 11},
    {"AM GO MS RN SE TO", "**.***.***-*"},
};

} // namespace velvora::inscricao
