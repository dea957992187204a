/*
 * Answers for a layout that overrides none of the print operations: each call ends in
 * dfe::ImpressaoNaoImplementada, with the operation's word and the layout's name.
 */
#include "dfe/nfse/danfse.h"

namespace velvora::nfse {

void TVEVaNFSeDANFSeClass::VisualizarDANFSe(const TNFSe*)
{
    dfe::ImpressaoNaoImplementada("Visualizar", nome_);
}

void TVEVaNFSeDANFSeClass::ImprimirDANFSe(const TNFSe*)
{
    dfe::ImpressaoNaoImplementada("Imprimir", nome_);
}

QString TVEVaNFSeDANFSeClass::ImprimirDANFSePDF(const TNFSe*)
{
    // This call throws, so no file name is returned.
    dfe::ImpressaoNaoImplementada("ImprimirPDF", nome_);
}

} // namespace velvora::nfse
