// Block 9 ends every SPED-like file: one 9900 line for each register type with its count, then the totals.
#pragma once

#include "sped/geracao.h"

namespace velvora::sped {

struct TRegistro9900 {
    QString REG_BLC;
    int QTD_REG_BLC;
};

class TBloco_9 {
public:
    /// Each block tells its counts when it closes.
    void Anotar(const QString& codigo, int linhas) { Registro9900.push_back({codigo, linhas}); }
    void Escrever(const Geracao& geracao, TVEVaEscritorTXT& escritor);

    std::vector<TRegistro9900> Registro9900;
    bool Gravado = false;
};

} // namespace velvora::sped
