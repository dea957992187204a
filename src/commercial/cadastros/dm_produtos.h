// Products with what describes them (groups, colours, sizes, rates, suppliers, components), their stock rows and the
// tax code tables. Each Dados_ operation reopens its dataset and answers whether it has rows.
#pragma once

#include "data/client_dataset.h"

namespace velvora {

struct Contexto;

// produtos.TRIBUTACAO
enum class Tributacao { Isento, Substituicao, Tributado, NaoTributado, Servico };

// The bar code of a product that has none of its own.
QString CodigoDeBarrasInterno(int idProduto);

class TDmProdutos {
public:
    explicit TDmProdutos(Contexto& ctx);

    bool Dados_Produto();
    bool Dados_Produto(int id);
    bool Dados_Produto(const QString& ean13);
    // The fuels.
    bool Dados_ProdutoPosto();
    // Into CdsProdutos2: every product, or one row for each item of the confirmed orders delivered in the period.
    bool Dados_Produto2(QDate inicio, QDate fim, bool apenasProdMovto);
    // A few columns of every product, for lists.
    bool Dados_ProdutoAux();

    // Of every state when `uf` is empty.
    bool Dados_Produto_Aliquota(int idProduto, const QString& uf = {});
    bool Dados_ProdFornecedor(int idProduto);
    bool Dados_ProdComposto(int idProduto);

    bool Dados_Grupo();
    bool Dados_SubGrupo(int idGrupo);
    bool Dados_ProdCor();
    bool Dados_ProdTamanho();

    bool Dados_NCM();
    bool Dados_NCM(const QString& codigo, int excecao);
    // The codes whose NCM starts with `ncm`.
    bool Dados_Cest(const QString& ncm);
    bool Dados_CST_Pis_Cofins();

    bool Dados_Estoque(int idProduto, int idEmpresa);
    bool Dados_MovimentoEst(int idProduto);
    bool Dados_FechamentoEst(int idProduto);

    ClientDataSet CdsProdutos;
    ClientDataSet CdsProdutos2;
    ClientDataSet CdsProdutoAux;
    // The rows of the price table; see tabela_de_precos.h.
    ClientDataSet CdsTabela;

    // New rows of these three belong to the current row of CdsProdutos.
    ClientDataSet CdsProduto_Aliquota;
    ClientDataSet CdsProdutoFornecedor;
    ClientDataSet CdsProdutoComposto;

    ClientDataSet CdsGrupo;
    // Follows the current row of CdsGrupo.
    ClientDataSet CdsSubGrupo;
    ClientDataSet CdsProdutoCor;
    ClientDataSet CdsProdutoTamanho;

    ClientDataSet CdsNCM;
    ClientDataSet CdsCest;
    ClientDataSet CdsCSTPisCofins;

    // Follows the current row of CdsProdutos, in the current company.
    ClientDataSet CdsEstoque;
    ClientDataSet CdsMovimentoEst;
    ClientDataSet CdsFechamentoEst;

private:
    void DefineNovosRegistros();
    void DefineFormatosCampos();
    void NovoProduto();
    void CdsProdutosBeforePost();
    void CdsProdutoFornecedorBeforePost();
    void CdsProdutoCompostoBeforePost();

    Contexto& ctx_;
};

} // namespace velvora
