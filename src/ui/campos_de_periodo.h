// The pair of date boxes by which searches and reports are given their period.
#pragma once

#include "base/periodo.h"
#include "ui/painel.h"

namespace velvora::ui {

class CamposDePeriodo {
public:
    /// Adds the two boxes to the panel's row, holding the month of `dia`.
    Painel& Descreve(Painel& painel, QDate dia, const QString& ate = "à");
    void Define(const Periodo& periodo);
    /// Refuses a missing date, and an end before the start.
    Periodo Valor() const;
    /// The start and the end as they are typed so far: invalid while they are no date.
    QDate Inicio() const;
    QDate Fim() const;

private:
    Controle* inicio_ = nullptr;
    Controle* fim_ = nullptr;
};

} // namespace velvora::ui
