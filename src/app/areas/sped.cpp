#include "app/areas/areas.h"

#include "fiscal/efd/forms/frm_sped.h"

namespace velvora::app {

void LigaSped(Comandos& comandos, Servicos& servicos)
{
    comandos.Liga<fiscal::TFrmSPED>("GeradorSPEDFiscaleConstrinuies1", [&] {
        fiscal::TDmSPED sped(servicos.ctx);
        ui::AbreFormModal<fiscal::TFrmSPED>(sped, comandos.Procura("Sair1"));
    });
}

} // namespace velvora::app
