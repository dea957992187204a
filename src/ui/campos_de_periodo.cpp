/*
 * Couples two date boxes into one period; Descreve fills the pointers that the other methods use,
 * so it comes first.
 */
#include "ui/campos_de_periodo.h"

#include "base/datas.h"
#include "base/periodo_valido.h"

namespace velvora::ui {

Painel& CamposDePeriodo::Descreve(Painel& painel, QDate dia, const QString& ate)
{
    return painel.Data("De", inicio_).Inicial(PrimeiroDiaMes(dia)).Data(ate, fim_).Inicial(UltimoDiaMes(dia));
}

void CamposDePeriodo::Define(const Periodo& periodo)
{
    inicio_->Define(periodo.inicio);
    fim_->Define(periodo.fim);
}

Periodo CamposDePeriodo::Valor() const
{
    const Periodo periodo{inicio_->Valor().Date(), fim_->Valor().Date()};
    ExigePeriodoValido(periodo);
    return periodo;
}

QDate CamposDePeriodo::Inicio() const
{
    // Read from the text because Valor of the box throws on a half-typed date.
    return LerData(inicio_->Texto());
}

QDate CamposDePeriodo::Fim() const
{
    return LerData(fim_->Texto());
}

} // namespace velvora::ui
