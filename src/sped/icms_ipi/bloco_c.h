// Block C: the documents of goods. It may be filled and written in several passes; each pass frees
// the documents that it wrote, so references to them end there.
#pragma once

#include "sped/bloco.h"
#include "sped/icms_ipi/registros_c100.h"
#include "sped/icms_ipi/registros_c300.h"
#include "sped/icms_ipi/registros_c500.h"

namespace velvora::sped::icms_ipi {

struct TRegistroC001 : TOpenBlocos {
    static constexpr Codigo codigo{"C001"};
    Filhos<TRegistroC100> RegistroC100{this};
    Filhos<TRegistroC300> RegistroC300{this};
    Filhos<TRegistroC350> RegistroC350{this};
    Filhos<TRegistroC400> RegistroC400{this};
    Filhos<TRegistroC495> RegistroC495{this};
    Filhos<TRegistroC500> RegistroC500{this};
    Filhos<TRegistroC600> RegistroC600{this};
    Filhos<TRegistroC700> RegistroC700{this};
    Filhos<TRegistroC800> RegistroC800{this};
    Filhos<TRegistroC860> RegistroC860{this};
};

class TBloco_C : public TVEVaSPED {
public:
    explicit TBloco_C(ArquivoSped& arquivo);

private:
    void ConferirLista(const Lista& lista, const TipoDeRegistro& tipo, const Geracao& geracao) const override;
    bool ConferirVazia(const TipoDeRegistro& tipo) const override;
};

} // namespace velvora::sped::icms_ipi
