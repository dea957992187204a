// The DANFSe drawn by the program: one A4 page for a note, with more only when its description or its service lines
// need them. It shows, prints and saves nothing.
#pragma once

#include "dfe/nfse/print/dados_do_danfse.h"
#include "report/document.h"

namespace velvora::nfse {

/// With ImprimeCanhoto the page closes with the receipt that the taker signs, and Mensagem0 marks every page.
report::Document DesenharDANFSe(const DadosDoDANFSe& dados, const OpcoesDoDANFSe& opcoes);

} // namespace velvora::nfse
