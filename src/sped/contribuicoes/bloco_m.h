// Block M: the assessment of PIS and COFINS.
#pragma once

#include "sped/bloco.h"
#include "sped/contribuicoes/registros_m100.h"
#include "sped/contribuicoes/registros_m500.h"

namespace velvora::sped::contribuicoes {

// Holds both contributions side by side: M100 to M400 for PIS and M500 to M800 for COFINS.
// Registers in Unico are single for the period, while those in Filhos may repeat. M350 has no
// counterpart on the COFINS side.
struct TRegistroM001 : TOpenBlocos {
    static constexpr Codigo codigo{"M001"};
    Filhos<TRegistroM100> RegistroM100{this};
    Unico<TRegistroM200> RegistroM200{this};
    Filhos<TRegistroM300> RegistroM300{this};
    Unico<TRegistroM350> RegistroM350{this};
    Filhos<TRegistroM400> RegistroM400{this};
    Filhos<TRegistroM500> RegistroM500{this};
    Unico<TRegistroM600> RegistroM600{this};
    Filhos<TRegistroM700> RegistroM700{this};
    Filhos<TRegistroM800> RegistroM800{this};

    // Each search gives the first exact match, or null.
    TRegistroM400* LocalizaRegistroM400(TVEVaCstPis cst, const QString& conta, const QString& descricao) const;
    // The result points at the register in the list, not at a copy, so a change made through it
    // reaches the file.
    TRegistroM800* LocalizaRegistroM800(TVEVaCstCofins cst, const QString& conta, const QString& descricao) const;
};

class TBloco_M : public TVEVaSPED {
public:
    explicit TBloco_M(ArquivoSped& arquivo);
};

} // namespace velvora::sped::contribuicoes
