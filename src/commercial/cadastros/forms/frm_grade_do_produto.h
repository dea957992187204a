// The colours and the sizes of products. Each window is one grid, which is either edited in place or picked from.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {

class TDmProdutos;
class TDmViduDad;

class TFrmGradeDoProduto : public ui::TFrmPadrao {
public:
    /// Pick a row instead of editing.
    bool sApenasConsulta = false;

protected:
    /// The code comes before `colunas` and is never edited.
    TFrmGradeDoProduto(TDmViduDad& dados, const QString& titulo, ClientDataSet& linhas, ui::Colunas colunas);

    virtual void AbreLinhas() = 0;
    virtual void Devolve(const Row& escolhida) = 0;

    TDmProdutos& produtos_;

private:
    void FormShow() override;
    void PermiteEditar();

    ClientDataSet& linhas_;
    ui::Colunas colunas_;
    ui::Grade& grade_;
};

class TFrmProdutoCores : public TFrmGradeDoProduto {
public:
    explicit TFrmProdutoCores(TDmViduDad& dados);

    /// 0 and empty when nothing was picked.
    int sIDCor = 0;
    QString sNomeCor;

private:
    void AbreLinhas() override;
    void Devolve(const Row& escolhida) override;
};

class TFrmProdutoTamanho : public TFrmGradeDoProduto {
public:
    explicit TFrmProdutoTamanho(TDmViduDad& dados);

    /// 0 and empty when nothing was picked.
    int sIDTamanho = 0;
    QString xTamanho;

private:
    void AbreLinhas() override;
    void Devolve(const Row& escolhida) override;
};

} // namespace velvora
