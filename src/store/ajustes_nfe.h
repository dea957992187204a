// From the company's configuration to the settings of the NF-e component and of its print layout.
#pragma once

#include "dfe/nfe/configuracoes.h"
#include "dfe/nfe/danfe.h"

namespace velvora {

struct Configuracao;
struct Contexto;
class Value;

/// A company that has not chosen stays in the test environment, where nothing has fiscal value.
dfe::TdfeTipoAmbiente AmbienteEscolhido(const Value& escolha);

/// What holds until a company is loaded, and what no column changes.
void AplicaPadroesDaNFe(nfe::TConfiguracoesNFe& nfe);

/// Goes by the model that is already set, since the NFC-e may be attended by another state's service.
void AjustaNFe(nfe::TConfiguracoesNFe& nfe, const Configuracao& config);

void AjustaDANFE(nfe::OpcoesDoDANFE& danfe, const Contexto& ctx);

} // namespace velvora
