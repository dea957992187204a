// The SEF2 file of a company's period, from its purchases and its coupons as the EFD reckons them.
#pragma once

#include "base/periodo.h"
#include "base/prompts.h"
#include "base/relogio.h"
#include "data/connection.h"
#include "fiscal/sef2/perfil.h"
#include "sped/sef2/codigos.h"

namespace velvora::fiscal {

struct PedidoDeSEF2 {
    int empresa;
    Periodo periodo;
    sped::sef2::TVEVaSEF2Arquivo conteudo;
    sped::sef2::TSEFIICodFinalidade finalidade;
    QString arquivo;
};

/// Everything is read before the file is touched. Raises for an unknown company.
void GeraSEF2(Connection& db, const Relogio& relogio, const PedidoDeSEF2& pedido, const PerfilSEF2& perfil,
              const Progresso& progresso = SemProgresso);

} // namespace velvora::fiscal
