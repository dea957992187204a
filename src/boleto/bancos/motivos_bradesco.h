// One table of return reasons for Bradesco, HSBC, Banco do Nordeste and Bic, whose returns all give
// them Bradesco's way. A reason that the table lacks under its occurrence, or an occurrence that it
// lacks, is "07 - Outros Motivos":
//
//     static const TabelasDeRetorno cnab400{ocorrencias400, MotivosDoEstiloBradesco(), {}, "02",
//                                           motivoNaoListadoDoEstiloBradesco};
#pragma once

#include "boleto/tabelas.h"

namespace velvora::boleto {

std::span<const GrupoDeMotivos> MotivosDoEstiloBradesco();
inline constexpr MotivoNaoListado motivoNaoListadoDoEstiloBradesco{.largura = 2};

} // namespace velvora::boleto
