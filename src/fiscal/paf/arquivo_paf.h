// A PAF-ECF text file in the making: records of fixed-width fields, kept in memory so that a failure leaves no file.
//
//     arquivo.Novo("A2").Data(total["DATA_MOVIMENTO"]).Marcado(total["DESCRICAO"], 25, total).Quantia(total["VALOR"],
//     12);
#pragma once

#include "data/row.h"
#include "sped/linha_fixa.h"

#include <deque>

namespace velvora::fiscal {

class RegistroPaf {
public:
    // Neither filled nor cut.
    RegistroPaf& ComoEsta(const Value& valor);
    // Cut, or filled with blanks.
    RegistroPaf& Texto(const Value& valor, int largura);
    // As Texto, but filled with "?" when `linha`, a whole row of its table, was changed outside the program.
    RegistroPaf& Marcado(const Value& valor, int largura, const Row& linha);
    // Filled with zeros. A stored number that would not fit loses its punctuation, never a digit.
    RegistroPaf& Numero(const Value& valor, int largura);
    RegistroPaf& Digitos(const Value& valor, int largura);
    // A CPF or CNPJ in a text field of 14. It too loses its punctuation rather than its end.
    RegistroPaf& Documento(const Value& valor);
    // Absolute values, with two and with three implied decimals.
    RegistroPaf& Quantia(const Value& valor, int largura);
    RegistroPaf& Quantidade(const Value& valor, int largura);
    // No date is day zero, and no time is midnight.
    RegistroPaf& Data(const Value& valor);
    RegistroPaf& Hora(const Value& valor);
    RegistroPaf& Brancos(int largura) { return Texto({}, largura); }
    RegistroPaf& Zeros(int largura) { return Numero({}, largura); }

    const QByteArray& Bytes() const { return linha_.Bytes(); }

private:
    sped::LinhaFixa linha_;
};

class ArquivoPaf {
public:
    RegistroPaf& Novo(const char* tipo) { return registros_.emplace_back().ComoEsta(tipo); }
    void Grava(const QString& caminho) const;

private:
    std::deque<RegistroPaf> registros_;
};

// A tax rate as four digits: 17 is "1700".
QString CodigoDaAliquota(const Value& aliquota);

} // namespace velvora::fiscal
