// The pages of each printed form. None shows, prints or saves anything.
#pragma once

#include "dfe/nfe/mensagens/evento.h"
#include "dfe/nfe/mensagens/inutilizacao.h"
#include "dfe/nfe/print/dados_do_danfe.h"
#include "report/document.h"

namespace velvora::nfe {

/// A4, with as many continuation pages as the items and the additional data take.
report::Document DesenharRetrato(const DadosDoDANFE& dados);

/// An NFC-e that is given to the full-page layout, on a roll of 80 mm.
report::Document DesenharBobina(const DadosDoDANFE& dados, TVEVaNFe& componente);

/// With the event's note, the parties are shown too.
report::Document DesenharEvento(const TEventoDoLote& evento, const TNFe* nota, const Impressao& opcoes);

report::Document DesenharInutilizacao(const TRetInutNFe& inutilizacao, const OpcoesDoDANFE& opcoes);

} // namespace velvora::nfe
