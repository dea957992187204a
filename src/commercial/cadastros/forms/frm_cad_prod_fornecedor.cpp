/*
 * Edits the suppliers of a single product, whose ID the constructor receives and the window keeps
 * unchanged. FormShow uses that ID to load the rows, fills the list of supplier names by a query
 * of its own and puts the focus on the grid.
 */
#include "commercial/cadastros/forms/frm_cad_prod_fornecedor.h"

#include "commercial/cadastros/dm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {

TFrmCadProdFornecedor::TFrmCadProdFornecedor(TDmViduDad& dados, int idProduto)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Fornecedores do produto", dados.produtos->CdsProdutoFornecedor),
      dados_(dados), sIDProduto(idProduto), fornecedores_(dados.ctx.db, "contato")
{
    const ui::Colunas colunas{{"Código", "IDFORNECEDOR"},
                              {"Nome Fornecedor", "NOME_FORNECEDOR"},
                              {"Valor compra", "VALOR_COMPRA"},
                              {"Data Ult. Compra", "DATA_ULTCOMPRA"}};
    lista_ = &Corpo().Aba("Consultar").Grade(DataWork, colunas).AoEscolher([this] { Campo("IDFORNECEDOR").Foca(); });

    ui::Painel& cadastro = Corpo().Aba("Cadastrar");
    cadastro.Campo("Código", "ID").SomenteLeitura().Campo("Cód. Produto", "IDPRODUTO").SomenteLeitura();
    cadastro.Linha().Campo("Cód. Fornecedor", "IDFORNECEDOR");
    // Writes the same column as the box before it: the supplier can be typed by code or picked by
    // name, and both show the one value.
    cadastro.Lista("Fornecedor", "IDFORNECEDOR", fornecedores_, "ID", {"NOME"});
    cadastro.Linha().Moeda("Valor compra", "VALOR_COMPRA").Data("Data Ult. Compra", "DATA_ULTCOMPRA");

    BotoesHorizontais();
    FocoAoIncluir("IDFORNECEDOR");
    Tamanho(800, 400);
}

void TFrmCadProdFornecedor::FormShow()
{
    dados_.produtos->Dados_ProdFornecedor(sIDProduto);
    // The table also holds contacts of other types; only those marked 'F' or 'A' are offered as
    // suppliers.
    fornecedores_.Open("select id, nome from contato where tipo_contato in ('F', 'A') order by nome");
    lista_->Foca();
}

void TFrmCadProdFornecedor::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

} // namespace velvora
