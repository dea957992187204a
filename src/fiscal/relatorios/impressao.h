// Prints a management report whose lines are all known, so that no failed query can leave it open on the printer.
#pragma once

#include "store/funcoes_paf.h"

#include <QStringList>

namespace velvora::fiscal {

// Answers false when the report could not be opened.
inline bool ImprimeGerencial(TFuncoesPAF& paf, int indice, const QStringList& linhas)
{
    if (!paf.Abre_RelatorioGerencial(indice))
        return false;
    for (const QString& linha : linhas)
        paf.ImprimeRelatorioGerencial(linha);
    paf.FechaRelatorioGerencial();
    return true;
}

} // namespace velvora::fiscal
