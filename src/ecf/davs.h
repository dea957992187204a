// The documents auxiliary to sales (DAV) that a printer lists: in the order of their day and number, and totalled.
#pragma once

#include "base/currency.h"

#include <QDateTime>
#include <vector>

namespace velvora::ecf {

/// A pre-sale document.
struct TVEVaECFDAV {
    QString Titulo;
    Currency Valor;
    int COO_Cupom = 0, COO_Dav = 0;
    QString Numero;
    QDateTime DtEmissao;
};

struct TVEVaECFDAVs : std::vector<TVEVaECFDAV> {
    /// By day, then by the number as a text.
    void Ordenar();
    Currency ValorTotalAcumulado() const;
};

} // namespace velvora::ecf
