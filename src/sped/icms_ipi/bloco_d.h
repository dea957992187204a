// Block D: the documents of transport and communication services.
#pragma once

#include "sped/bloco.h"
#include "sped/icms_ipi/registros_d100.h"
#include "sped/icms_ipi/registros_d300.h"

namespace velvora::sped::icms_ipi {

// The root that TBloco_D hands to its base class. Each list is built with this register's address
// as its parent.
struct TRegistroD001 : TOpenBlocos {
    static constexpr Codigo codigo{"D001"};
    Filhos<TRegistroD100> RegistroD100{this};
    Filhos<TRegistroD300> RegistroD300{this};
    Filhos<TRegistroD350> RegistroD350{this};
    Filhos<TRegistroD400> RegistroD400{this};
    Filhos<TRegistroD500> RegistroD500{this};
    Filhos<TRegistroD600> RegistroD600{this};
    Filhos<TRegistroD695> RegistroD695{this};
};

// Supplies the root and the closing code D990, and changes only the check of lists.
class TBloco_D : public TVEVaSPED {
public:
    explicit TBloco_D(ArquivoSped& arquivo);

private:
    // Throws for a filled D600 list under profile A; lists of other registers pass unchecked here.
    void ConferirLista(const Lista& lista, const TipoDeRegistro& tipo, const Geracao& geracao) const override;
};

} // namespace velvora::sped::icms_ipi
