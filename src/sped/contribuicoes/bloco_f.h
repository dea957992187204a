// Block F: the operations that are not documents of blocks A, C and D.
#pragma once

#include "sped/bloco.h"
#include "sped/contribuicoes/registros_f100.h"
#include "sped/contribuicoes/registros_f500.h"

namespace velvora::sped::contribuicoes {

// Has establishments as its only children, so every operation in the block is recorded under one
// of them.
struct TRegistroF001 : TOpenBlocos {
    static constexpr Codigo codigo{"F001"};
    Filhos<struct TRegistroF010> RegistroF010{this};
};

// Adds only the lists of operations; the establishment's own fields and line come from
// Estabelecimento. The lists are independent of one another, and filling one neither requires nor
// excludes another at this level.
struct TRegistroF010 : Estabelecimento<'F'> {
    static constexpr Codigo codigo{"F010"};
    Filhos<TRegistroF100> RegistroF100{this};
    Filhos<TRegistroF120> RegistroF120{this};
    Filhos<TRegistroF130> RegistroF130{this};
    Filhos<TRegistroF150> RegistroF150{this};
    Filhos<TRegistroF200> RegistroF200{this};
    Filhos<TRegistroF500> RegistroF500{this};
    Filhos<TRegistroF510> RegistroF510{this};
    Filhos<TRegistroF525> RegistroF525{this};
    Filhos<TRegistroF550> RegistroF550{this};
    Filhos<TRegistroF560> RegistroF560{this};
    Filhos<TRegistroF600> RegistroF600{this};
    Filhos<TRegistroF700> RegistroF700{this};
    Filhos<TRegistroF800> RegistroF800{this};
};

class TBloco_F : public TVEVaSPED {
public:
    // The block is tied to the file it is given from construction on.
    explicit TBloco_F(ArquivoSped& arquivo);
};

} // namespace velvora::sped::contribuicoes
