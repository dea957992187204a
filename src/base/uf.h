// The 26 states and the Federal District.
#pragma once

#include <QString>
#include <span>

namespace velvora {

struct Uf {
    const char* sigla;
    int codigo; ///< IBGE's
    const char* nome;
};

/// In the order of their abbreviations.
std::span<const Uf> Ufs();

/// 0 for anything but an upper-case abbreviation, "EX" included.
int CodigoUF(QStringView sigla);
/// Empty for an unknown code.
QString SiglaUF(int codigo);

} // namespace velvora
