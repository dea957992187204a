// The list of the active products with their stock in the current company, and the product picker of other windows.
#pragma once

#include "commercial/cadastros/forms/frm_cons_cadastro.h"

namespace velvora {

struct FiltroDeProdutos;

class TFrmProdutos : public TFrmConsCadastro {
public:
    TFrmProdutos(TDmViduDad& dados, report::Output& saida);

    bool sPermitirCombustivel = true;
    /// For restaurant tables: only plain products that are no items of compositions.
    bool registraMesa = false;

    /// The picked product; 0 when none was.
    int sIDProd = 0;
    int xIDCor = 0;
    int xIDTamanho = 0;
    QString xNomeCor;
    QString xTamanho;

private:
    void DescreveGrade();
    FiltroDeProdutos Filtro() const;

    Sql PorCodigo(int codigo) const override;
    Sql PorDescricao(const QString& texto) const override;
    void Devolve(const Row& escolhida) override;
    void AbreCadastro(int codigo) override;

    void FormShow() override;
    void ActExcluirExecute() override;
    void ActImprimirExecute() override;
    void MostraEstoqueDasLojas();
    void ClonaProduto();

    ui::Acao& ActEstoqueLoja;
    ui::Acao& ActClonarProduto;
};

/// Shows the list as a picker and answers the chosen product, or 0.
int EscolheProduto(TDmViduDad& dados, report::Output& saida);

} // namespace velvora
