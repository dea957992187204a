// Return files as Banco do Brasil sends them to the issuer of TesteDeCobranca.
#pragma once

#include "support/boleto/cobranca.h"

namespace velvora::test {

/// `cabecalho` overrides positions of the header.
QByteArray Retorno240(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {});
QByteArray Retorno400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {});

} // namespace velvora::test
