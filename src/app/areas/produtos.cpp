#include "app/areas/areas.h"

#include "app/rotinas_do_menu.h"
#include "commercial/cadastros/forms/frm_cad_grupo.h"
#include "commercial/cadastros/forms/frm_cad_produtos.h"
#include "commercial/cadastros/forms/frm_cadastro_cliente.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/cadastros/forms/frm_prod_composto.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/estoque/fechamento.h"
#include "commercial/estoque/forms/frm_acompanha_venda.h"
#include "commercial/estoque/forms/frm_ajuste_preco.h"
#include "commercial/estoque/forms/frm_fechamento_estoque.h"
#include "commercial/estoque/forms/frm_tab_preco.h"
#include "commercial/estoque/importacao_r15.h"
#include "shell/contexto.h"
#include "ui/form_mensagem.h"

namespace velvora::app {
namespace {

void FazFechamentoInicial(Contexto& ctx)
{
    PedeFechamentoInicial(ctx.prompts, VerificaFechamentoInicial(ctx), [&](const QString& mes, const QString& ano) {
        ui::TFormMensagem espera("Aguarde... Gravando o fechamento inicial!");
        espera.mostrar();
        GravaFechamentoInicial(ctx, mes, ano, espera.Andamento());
    });
}

void ImportaR15(Contexto& ctx)
{
    PedeImportacaoR15(ctx.prompts,
                      [&](const Progresso& progresso) { ProcessaImportacaoProdutosTRUVEM(ctx, progresso); });
}

} // namespace

void LigaProdutos(Comandos& comandos, Servicos& servicos)
{
    Contexto& ctx = servicos.ctx;
    TDmViduDad& dados = *servicos.dados;
    report::Output& saida = servicos.saida;

    // The lists of contacts and of products also serve to choose one, in the windows that need one: what changes
    // the register is held to its entries, in its own window and in the lists' buttons.
    for (const char* item : {"CadastrodeClientes1", "CadastrodeFornecedores1"}) {
        comandos.Liga(item, [&] { ui::AbreFormModal<TFrmClientes>(dados, saida); });
        comandos.Exige<TFrmCadastroCliente>(item);
    }
    comandos.Liga("CadastrodeProdutos2", [&] { ui::AbreFormModal<TFrmProdutos>(dados, saida); });
    comandos.Exige<TFrmCadProdutos>("CadastrodeProdutos2");
    comandos.Liga<TFrmCadGrupo>("GruposeSubGrupos1", [&] { ui::AbreFormModal<TFrmCadGrupo>(dados); });
    comandos.Liga<TFrmProdComposto>("CadastrodeComposies1", [&] { ui::AbreFormModal<TFrmProdComposto>(dados); });
    comandos.Liga<TFrmTabPreco>("AtualizarTabeladePreos71", [&] { ui::AbreFormModal<TFrmTabPreco>(dados); });
    comandos.Liga<TfrmAjustePreco>("actAjustePreco", [&] { ui::AbreFormModal<TfrmAjustePreco>(dados, saida); });
    comandos.Liga<TFrmFechamentoEstoque>("FechamentodeEstoque1",
                                         [&] { ui::AbreFormModal<TFrmFechamentoEstoque>(dados, saida); });
    comandos.Liga("GravaFechamentoInicial1", [&] { FazFechamentoInicial(ctx); });
    comandos.Liga("ImportardadosV151", [&] { ImportaR15(ctx); });
    comandos.Liga<TfrmAcompanhaVenda>("Acompanhamentodevendas1",
                                      [&] { ui::AbreFormModal<TfrmAcompanhaVenda>(ctx, saida); });
}

} // namespace velvora::app
