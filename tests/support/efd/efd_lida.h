// A finished EFD read field by field, sharing no code with its builders. Fields are numbered as in the layouts' guides,
// where the register's code is field 1.
#pragma once

#include "support/sped/arquivo_lido.h"

namespace velvora::test {

class EfdLida : public ArquivoSpedLido {
public:
    using ArquivoSpedLido::ArquivoSpedLido;

    static QString Campo(const QString& linha, int campo) { return linha.section('|', campo, campo); }
    static double Numero(const QString& linha, int campo) { return Campo(linha, campo).replace(',', '.').toDouble(); }

    /// For each line of the register, those fields joined by blanks.
    QStringList Campos(const QString& registro, std::initializer_list<int> campos) const;
    double Soma(const QString& registro, int campo) const;

    /// The miscounts, and every participant, unit or item that is used and that block 0 does not declare exactly once.
    QStringList Problemas() const;
};

} // namespace velvora::test
