// The rules by which the tax authority rejects a note on reception, checked on the model before it is sent.
#pragma once

#include "dfe/nfe/configuracoes.h"
#include "dfe/nfe/nfe.h"

namespace velvora::nfe {

/// One line for each rule that the note breaks, as if it were received at `agora`. An item's rule may repeat.
QStringList PreverRejeicoes(const TNFe& nota, const TConfiguracoesNFe& configuracoes, const QDateTime& agora);

} // namespace velvora::nfe
