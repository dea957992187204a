// Readings as table rows: where each counter, total, identity value or figure of the last Z is found, and how it is
// written. A driver names its tables in `descritores_` and answers its queries in CamposDaConsulta; the contract's
// LerDado, LerTotal and DadosUltimaReducaoZ do the rest.
//
//     constexpr Registrador<Dado, Onde> dados[] = {{Dado::NumCupom, {"0907", 0}}, {Dado::CNPJ, {"0507", 5, Aparado}}};
//     constexpr CampoDaZ reducaoZ[] = {{&Z::CRZ, {"090D", 0, Inteiro}}, {&Z::DataHoraEmissao, {"090D", 22,
//     DataEHora}}};
#pragma once

#include "ecf/dados_reducao_z.h"
#include "ecf/leituras.h"

#include <span>
#include <variant>

namespace velvora::ecf {

template <typename Leitura, typename Origem>
struct Registrador {
    Leitura leitura;
    Origem origem;
};

/// Null when the table has no row for it.
template <typename Leitura, typename Origem>
constexpr const Origem* OrigemDe(std::span<const Registrador<Leitura, Origem>> tabela, Leitura leitura)
{
    for (const auto& linha : tabela)
        if (linha.leitura == leitura)
            return &linha.origem;
    return nullptr;
}

template <typename Leitura, typename Origem, std::size_t linhas>
constexpr const Origem* OrigemDe(const Registrador<Leitura, Origem> (&tabela)[linhas], Leitura leitura)
{
    return OrigemDe(std::span<const Registrador<Leitura, Origem>>(tabela), leitura);
}

/// How a field is written.
enum class Formato {
    Bruto,       ///< digits and codes, as they come
    Texto,       ///< words in the printer's code page
    Aparado,     ///< the same, without the blanks around them
    Numeros,     ///< only the digits of the text
    Inteiro,     ///< a number
    Valor,       ///< money, with `casas` implied decimals
    GrandeTotal, ///< the grand total's cents
    Data,        ///< "ddmmyyyy"
    DataHora,    ///< "ddmmyyyyhhnnss"
    DataEHora,   ///< "ddmmyyyy", and "hhnnss" in the next field
};

/// The field (from 0) of the reply to a query, or `tamanho` bytes at `posicao` (from 1) in it, or to its end.
struct Onde {
    const char* consulta;
    int campo = 0;
    Formato formato = Formato::Bruto;
    int casas = 2;
    int posicao = 0;
    int tamanho = -1;
};

using MembroDaZ = std::variant<std::optional<int> TVEVaECFDadosRZ::*, std::optional<Currency> TVEVaECFDadosRZ::*,
                               std::optional<TotalGeral> TVEVaECFDadosRZ::*, QString TVEVaECFDadosRZ::*,
                               QDate TVEVaECFDadosRZ::*, QDateTime TVEVaECFDadosRZ::*>;

struct CampoDaZ {
    MembroDaZ membro;
    Onde onde;
};

/// A driver's tables. They live as long as the program.
struct Descritores {
    std::span<const Registrador<Dado, Onde>> dados;
    std::span<const Registrador<Totalizador, Onde>> totais;
    std::span<const CampoDaZ> reducaoZ;
};

} // namespace velvora::ecf
