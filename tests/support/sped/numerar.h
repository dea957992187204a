// Gives each field of a register a value that shows its position, so that an expected line can be read off the
// layout and two swapped fields cannot pass. The third field becomes, by its type:
//
//     "T3"    3    3,03    3,123456789    03/01/2017    the enumeration's second value (the first, in even places)
#pragma once

#include "base/currency.h"
#include "sped/texto_do_registro.h"

#include <QDate>
#include <optional>

namespace velvora::test {

inline void NumerarCampo(QString& campo, int posicao)
{
    campo = "T" + QString::number(posicao);
}

inline void NumerarCampo(sped::TextoDoRegistro& campo, int posicao)
{
    campo = "T" + QString::number(posicao);
}

inline void NumerarCampo(int& campo, int posicao)
{
    campo = posicao;
}

inline void NumerarCampo(Currency& campo, int posicao)
{
    campo = Currency::DeCentavos(posicao * 101);
}

inline void NumerarCampo(double& campo, int posicao)
{
    campo = posicao + 0.123456789;
}

inline void NumerarCampo(QDate& campo, int posicao)
{
    campo = QDate(2017, 1, 1).addDays(posicao - 1);
}

template <class Enumeracao>
requires std::is_enum_v<Enumeracao>
void NumerarCampo(Enumeracao& campo, int posicao)
{
    campo = static_cast<Enumeracao>(posicao % 2);
}

template <class T>
void NumerarCampo(std::optional<T>& campo, int posicao)
{
    NumerarCampo(campo.emplace(), posicao);
}

void Numerar(auto&... campos)
{
    int posicao = 0;
    (NumerarCampo(campos, ++posicao), ...);
}

} // namespace velvora::test
