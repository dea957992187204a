// The shapes of a bank's code tables.
#pragma once

#include "base/codigos.h"
#include "boleto/tipo_ocorrencia.h"

#include <span>
#include <vector>

namespace velvora::boleto {

/// A remittance kind and the bank's command code for it.
using Comando = Codificado<TVEVaTipoOcorrencia>;

/// A document species ("DM") and the bank's code for it.
using Especie = Codificado<QStringView>;

/// Read in both directions; where a code or a kind stands twice, the first row wins.
struct Ocorrencia {
    int codigo;
    TVEVaTipoOcorrencia tipo;
    const char* descricao;
};

struct Motivo {
    int codigo;
    const char* descricao;
};

struct GrupoDeMotivos {
    std::vector<TVEVaTipoOcorrencia> tipos;
    std::span<const Motivo> motivos;
};

struct TabelasDeRetorno {
    std::span<const Ocorrencia> ocorrencias;
    std::span<const GrupoDeMotivos> motivos; ///< searched in order, until one has both kind and reason
};

} // namespace velvora::boleto
