// How the PAF-ECF records spell a product's taxation.
#pragma once

#include "commercial/cadastros/dm_produtos.h"
#include "fiscal/paf/arquivo_paf.h"

namespace velvora::fiscal {

// "I", "F" or "N"; empty for what is taxed.
inline QString LetraDeNaoTributado(Tributacao tributacao)
{
    switch (tributacao) {
    case Tributacao::Isento: return "I";
    case Tributacao::Substituicao: return "F";
    case Tributacao::NaoTributado: return "N";
    default: return {};
    }
}

// "T1700", or "F0000".
inline QString SituacaoEAliquota(const Row& produto)
{
    const QString letra = LetraDeNaoTributado(produto["TRIBUTACAO"].As<Tributacao>());
    return letra.isEmpty() ? "T" + CodigoDaAliquota(produto["ALIQUOTA_ICMS"]) : letra + "0000";
}

} // namespace velvora::fiscal
