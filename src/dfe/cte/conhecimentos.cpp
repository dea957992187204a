/*
 * Runs each operation over the component's whole list, in order. Printing is handed to the layout
 * linked to the component, so that link must exist before either print method is called.
 */
#include "dfe/cte/conhecimentos.h"

#include "dfe/cte/componente.h"
#include "dfe/cte/dacte.h"

namespace velvora::cte {

TConhecimentos::TConhecimentos(TVEVaCTe& componente) : ListaDeDocumentos(componente, kFamiliaCTe) {}

void TConhecimentos::GerarCTe()
{
    for (Conhecimento& conhecimento : *this)
        conhecimento.GerarXML();
}

bool TConhecimentos::VerificarAssinatura(QString& Erros)
{
    // An empty list counts as a failure here and gets its own message, whereas
    // ValidarRegrasdeNegocios leaves that case to ConferirTodos.
    if (empty()) {
        Erros = "Nenhum CTe carregado";
        return false;
    }
    return ConferirTodos(&Conhecimento::VerificarAssinatura, &Conhecimento::ErroValidacao, Erros);
}

bool TConhecimentos::ValidarRegrasdeNegocios(QString& Erros)
{
    return ConferirTodos(&Conhecimento::ValidarRegrasdeNegocios, &Conhecimento::ErroRegrasdeNegocios, Erros);
}

void TConhecimentos::Imprimir() const
{
    ExigirDACTE(componente_).ImprimirDACTE();
}

void TConhecimentos::ImprimirPDF() const
{
    ExigirDACTE(componente_).ImprimirDACTEPDF();
}

} // namespace velvora::cte
