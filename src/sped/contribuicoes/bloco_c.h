// Block C: the documents of goods. It may be filled and written in several passes; each pass frees
// what it wrote under the establishments, so references to those registers end there.
#pragma once

#include "sped/bloco.h"
#include "sped/contribuicoes/registros_c100.h"
#include "sped/contribuicoes/registros_c300.h"
#include "sped/contribuicoes/registros_c500.h"

namespace velvora::sped::contribuicoes {

struct TRegistroC001 : TOpenBlocos {
    static constexpr Codigo codigo{"C001"};
    Filhos<struct TRegistroC010> RegistroC010{this};
};

struct TRegistroC010 : Estabelecimento<'C'> {
    static constexpr Codigo codigo{"C010"};
    TVEVaIndEscrituracao IND_ESCRI{};
    Filhos<TRegistroC100> RegistroC100{this};
    Filhos<TRegistroC180> RegistroC180{this};
    Filhos<TRegistroC190> RegistroC190{this};
    Filhos<TRegistroC380> RegistroC380{this};
    Filhos<TRegistroC395> RegistroC395{this};
    Filhos<TRegistroC400> RegistroC400{this};
    Filhos<TRegistroC490> RegistroC490{this};
    Filhos<TRegistroC500> RegistroC500{this};
    Filhos<TRegistroC600> RegistroC600{this};
    Filhos<TRegistroC800> RegistroC800{this};
    Filhos<TRegistroC860> RegistroC860{this};

    void Escrever(Linha& linha) const override { linha << Zeros(CNPJ, 14) << IND_ESCRI; }
};

/// Called just before an item's line is formed. The flags start false under each C405 or C490 and carry over from one
/// item to the next. With a handler set, an absent number counts as zero.
template <class Item>
using TWriteItemEvent = std::function<void(const Item& item, CamposNulos& nulos)>;

struct TEventsBloco_C {
    TWriteItemEvent<TRegistroC481> OnBeforeWriteRegistroC481;
    TWriteItemEvent<TRegistroC485> OnBeforeWriteRegistroC485;
    TWriteItemEvent<TRegistroC491> OnBeforeWriteRegistroC491;
    TWriteItemEvent<TRegistroC495> OnBeforeWriteRegistroC495;
};

class TBloco_C : public TVEVaSPED {
public:
    explicit TBloco_C(ArquivoSped& arquivo);

    TEventsBloco_C Events;
};

} // namespace velvora::sped::contribuicoes
