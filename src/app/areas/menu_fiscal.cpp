#include "fiscal/menu/menu_fiscal.h"

#include "app/areas/areas.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "ecf/ecf.h"
#include "ecf/forms/form_espera_ecf.h"
#include "fiscal/menu/forms/frm_menu_fiscal.h"
#include "store/dm_veva.h"

#include <QScopeGuard>

namespace velvora::app {

void AbreMenuFiscal(Servicos& servicos)
{
    ecf::TVEVaECF& impressora = *servicos.veva->VEVaECF1;
    ecf::FormEsperaECF espera;
    impressora.Ajustes().Janela = &espera;
    const auto semEspera = qScopeGuard([&] { impressora.Ajustes().Janela = nullptr; });

    fiscal::MenuFiscal menu(*servicos.veva, *servicos.posto);
    menu.ConfereImpressora();
    ui::AbreFormModal<fiscal::TFrmMenuFiscal>(menu, [&] { return EscolheProduto(*servicos.dados, servicos.saida); });
}

} // namespace velvora::app
