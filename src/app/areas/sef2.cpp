#include "app/areas/areas.h"

#include "fiscal/sef2/forms/frm_sef2.h"

namespace velvora::app {

void LigaSEF2(Comandos& comandos, Servicos& servicos)
{
    comandos.Liga<fiscal::TFrmSEF2>("SEF21", [&] { ui::AbreFormModal<fiscal::TFrmSEF2>(servicos.ctx); });
}

} // namespace velvora::app
