#include "commercial/cadastros/forms/frm_estoque_loja.h"

#include "shell/contexto.h"

namespace velvora {

TFrmEstoqueLoja::TFrmEstoqueLoja(Contexto& ctx, int idProduto)
    : TFrmPadrao(ctx.prompts, "Estoque por lojas"), sIDProduto(idProduto), estoques_(ctx.db)
{
    Corpo().Grade(
        estoques_,
        {{"Loja", "IDEMPRESA"}, {"Razão Social", "RAZAO_SOCIAL"}, ui::Coluna("Estoque", "QUANTIDADE").Casas(3)});
    Tamanho(560, 260);
}

void TFrmEstoqueLoja::FormShow()
{
    estoques_.Open("select e.idempresa, x.razao_social, e.quantidade from estoque e"
                   " join empresa x on x.id = e.idempresa where e.idproduto = :produto order by e.idempresa",
                   {{"produto", sIDProduto}});
}

} // namespace velvora
