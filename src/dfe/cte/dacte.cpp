/*
 * Gives the print layouts their fallback behaviour: each print method ends in an exception naming
 * the operation and the layout, until a derived layout overrides it. The PDF paths are worked out
 * from the linked component, and ExigirDACTE stops a caller whose component has no layout before
 * any printing starts.
 */
#include "dfe/cte/dacte.h"

#include "dfe/cte/componente.h"

namespace velvora::cte {

TVEVaCTeDACTEClass::~TVEVaCTeDACTEClass() = default;

void TVEVaCTeDACTEClass::SetVEVaCTE(TVEVaCTe* componente)
{
    Ligar(componente);
}

QString TVEVaCTeDACTEClass::ArquivoPDFDoConhecimento(const QString& id) const
{
    // The suffix keeps this file apart from an event's PDF made from the same digits.
    return ArquivoPDF(VEVaCTE(), id, "-cte.pdf");
}

QString TVEVaCTeDACTEClass::ArquivoPDFDoEvento(const QString& id) const
{
    return ArquivoPDF(VEVaCTE(), id, "-procEventoCTe.pdf");
}

void TVEVaCTeDACTEClass::ImprimirDACTE(const TCTe*)
{
    NaoImplementado("Imprimir");
}

void TVEVaCTeDACTEClass::ImprimirDACTEPDF(const TCTe*)
{
    NaoImplementado("ImprimirPDF");
}

void TVEVaCTeDACTEClass::ImprimirEVENTO(const TCTe*)
{
    NaoImplementado("Imprimir");
}

void TVEVaCTeDACTEClass::ImprimirEVENTOPDF(const TCTe*)
{
    NaoImplementado("ImprimirPDF");
}

void TVEVaCTeDACTEClass::ImprimirINUTILIZACAO(const TCTe*)
{
    NaoImplementado("Imprimir");
}

void TVEVaCTeDACTEClass::ImprimirINUTILIZACAOPDF(const TCTe*)
{
    NaoImplementado("ImprimirPDF");
}

TVEVaCTeDACTEClass& ExigirDACTE(const TVEVaCTe& componente)
{
    if (!componente.DACTE())
        throw EVEVaCTeException("Componente DACTE não associado.");
    return *componente.DACTE();
}

} // namespace velvora::cte
