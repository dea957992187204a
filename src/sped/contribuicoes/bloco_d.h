// Block D: the documents of transport and communication services.
#pragma once

#include "sped/bloco.h"
#include "sped/contribuicoes/registros_d100.h"
#include "sped/contribuicoes/registros_d500.h"

namespace velvora::sped::contribuicoes {

struct TRegistroD001 : TOpenBlocos {
    static constexpr Codigo codigo{"D001"};
    Filhos<struct TRegistroD010> RegistroD010{this};
};

// Its line comes from Estabelecimento. Documents are reached only through an establishment, so a
// D010 must exist before a document can be added.
struct TRegistroD010 : Estabelecimento<'D'> {
    static constexpr Codigo codigo{"D010"};
    // These lists name types from the two registros headers; a new register directly under the
    // establishment needs its own list here.
    Filhos<TRegistroD100> RegistroD100{this};
    Filhos<TRegistroD200> RegistroD200{this};
    Filhos<TRegistroD300> RegistroD300{this};
    Filhos<TRegistroD350> RegistroD350{this};
    Filhos<TRegistroD500> RegistroD500{this};
    Filhos<TRegistroD600> RegistroD600{this};
};

class TBloco_D : public TVEVaSPED {
public:
    explicit TBloco_D(ArquivoSped& arquivo);
};

} // namespace velvora::sped::contribuicoes
