#include "app/areas/areas.h"

#include "commercial/compras/compras.h"
#include "commercial/dm_vidu_dad.h"
#include "store/posto/dm_posto.h"
#include "store/posto/forms/equipamentos.h"
#include "store/posto/forms/frm_cad_reg61.h"
#include "store/posto/forms/frm_cad_registro60.h"
#include "store/posto/forms/frm_config_posto.h"
#include "store/posto/forms/frm_livro_lmc.h"
#include "store/posto/notas_manuais.h"
#include "store/posto/reducoes_z.h"

namespace velvora::app {

void LigaPosto(Comandos& comandos, Servicos& servicos)
{
    Contexto& ctx = servicos.ctx;
    TDmViduDad& dados = *servicos.dados;
    TDmPosto& posto = *servicos.posto;

    comandos.Liga<TFrmCadTanques>("CadastrodeTanque1", [&] { ui::AbreFormModal<TFrmCadTanques>(posto); });
    comandos.Liga<TFrmCadBomba>("CadastrodeBomba1", [&] { ui::AbreFormModal<TFrmCadBomba>(posto); });
    comandos.Liga<TFrmCadBicos>("CadastrodeCombustivel1", [&] { ui::AbreFormModal<TFrmCadBicos>(posto); });
    comandos.Liga<TFrmConfigPosto>("OpesdePosto1", [&] { ui::AbreFormModal<TFrmConfigPosto>(posto); });
    comandos.Liga<TFrmLivroLMC>("LivrodemovimentaodecombustvelLMC2",
                                [&] { ui::AbreFormModal<TFrmLivroLMC>(dados, servicos.saida); });
    comandos.Liga<TFrmCadReg61>("EmissoSrieD11", [&] {
        NotasManuais notas(ctx);
        ui::AbreFormModal<TFrmCadReg61>(dados, notas, servicos.saida);
    });
    comandos.Liga<TFrmCadRegistro60>("CadastrodeReduesZ1", [&] {
        ReducoesZ reducoes(ctx);
        ui::AbreFormModal<TFrmCadRegistro60>(ctx.prompts, reducoes, ctx.relogio.DataAtual());
    });

    comandos.FechaSerial = [&] { posto.FechaSerial(); };
    comandos.FechaSocket = [&] { posto.FechaSocket(); };
    dados.compras->AntesDeConferirOTanque = [&](int produto) { posto.AtualizaEstoqueDoCombustivel(produto); };
    dados.compras->AposEntradaNoEstoque = [&](const std::vector<Row>& itens) {
        posto.VerificaResolvePennciaEstoqueCombustivel(itens);
    };
}

} // namespace velvora::app
