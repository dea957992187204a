#include "app/areas/areas.h"

#include "app/forms/frm_cad_usuarios.h"
#include "app/forms/frm_imforma.h"
#include "app/rotinas_do_menu.h"
#include "commercial/dm_vidu_dad.h"

namespace velvora::app {

void LigaUtilitarios(Comandos& comandos, Servicos& servicos)
{
    comandos.Liga<TFrmCadUsuarios>("CadastrodeUsuarios1", [&] {
        ui::AbreFormModal<TFrmCadUsuarios>(servicos.ctx, *servicos.usuarios, *servicos.dados->clientes);
    });
    comandos.Liga("Quillet1", [&] { AbreGeradorDeRelatorios(servicos.ctx); });
    comandos.Liga<TFrmImforma>("SobreoAplicativo1", [&] { ui::AbreFormModal<TFrmImforma>(servicos.ctx); });
}

} // namespace velvora::app
