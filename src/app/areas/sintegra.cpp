#include "app/areas/areas.h"

#include "fiscal/sintegra/forms/frm_sintegra.h"

namespace velvora::app {

void LigaSintegra(Comandos& comandos, Servicos& servicos)
{
    comandos.Liga<fiscal::TFrmSintegra>("Sintegra1", [&] { ui::AbreFormModal<fiscal::TFrmSintegra>(servicos.ctx); });
}

} // namespace velvora::app
