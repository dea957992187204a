#include "commercial/cadastros/forms/frm_prod_composto.h"

#include "base/erro.h"
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {

TFrmProdComposto::TFrmProdComposto(TDmViduDad& dados, int idProduto)
    : TFrmCadPadrao(dados.ctx.prompts, "Composição do Produto", dados.produtos->CdsProdutoComposto), dados_(dados),
      sIdProduto(idProduto), componentes_(dados.ctx.db, "produtos")
{
    const ui::Colunas colunas{{"Código", "ID_PRODUTO"},
                              {"Descrição", "DESCRICAO"},
                              {"Quant.", "QUANTIDADE"},
                              {"Unid.", "UNIDADE"},
                              {"Valor", "VALOR"}};
    Corpo().Aba("Composição").Grade(DataWork, colunas).AoEscolher([this] { Campo("QUANTIDADE").Foca(); });

    // Typing into an empty register would start a row behind F2's back.
    ui::Painel& cadastro = Corpo().Aba("Cadastro").HabilitadoSe([this] { return !DataWork.IsEmpty(); });
    cadastro.Campo("Código", "ID").SomenteLeitura().Campo("Cód. Produto", "ID_PRODUTO");
    cadastro.Lista("Produto", "ID_PRODUTO", componentes_, "ID", {"DESCRICAO"});
    cadastro.Linha().Campo("Quantidade", "QUANTIDADE");
    cadastro.Campo("Unidade", "UNIDADE").SomenteLeitura().Moeda("Valor", "VALOR").SomenteLeitura();

    BotoesHorizontais();
    FocoAoIncluir("ID_PRODUTO");
    Tamanho(800, 400);
}

void TFrmProdComposto::FormShow()
{
    dados_.produtos->Dados_ProdComposto(sIdProduto);
    componentes_.Open("select id, descricao from produtos order by descricao");
}

void TFrmProdComposto::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

void TFrmProdComposto::ActIncluirExecute()
{
    if (sIdProduto == 0)
        throw Recusa("É necessário selecionar o produto composto: use o botão Composição do cadastro de produtos!!!");
    TFrmCadPadrao::ActIncluirExecute();
    DataWork.Set("ID", sIdProduto);
}

} // namespace velvora
