// Edits one product with its per-state rates and commission bands, and leads to its other registers. It opens
// editing, and closes by confirming or cancelling. Its contents are described in frm_cad_produtos_leiaute.cpp.
#pragma once

#include "commercial/cadastros/ficha_do_produto.h"
#include "ui/frm_cad_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora {

class TDmProdutos;
class TDmViduDad;

class TFrmCadProdutos : public ui::TFrmCadPadrao {
public:
    TFrmCadProdutos(TDmViduDad& dados, report::Output& saida);

    /// The product to open, 0 for a new one; after closing, the product that was shown.
    int sIDProduto = 0;
    /// When given, the product starts with these values and gets a rate row for the supplier's state.
    std::optional<ProdutoDaNota> sCadNFe;

private:
    static constexpr int casasDoPrecoCalculado = 3;

    void DescreveIdentificacao(ui::Painel& pagina);
    void DescreveTributacao(ui::Painel& pagina);
    void DescreveValores(ui::Painel& grupo);
    void DescreveOpcoes(ui::Painel& grupo);
    void DescreveComplementos(ui::Painel& pagina);
    void DescreveAliquotas(ui::Painel& pagina);
    void DescreveComandos();

    void FormShow() override;
    void FormClose() override;
    void ActIncluirExecute() override;
    void ActConfirmarExecute() override;
    void ActCancelarExecute() override;

    void AbreTabelas();
    void AbreDetalhes();
    void AbreGrupos();
    void GravaProduto();
    void ConcluiCadastro();
    void PesquisaProduto();
    /// 0 while the product has not been saved.
    int ProdutoGravado() const;

    void ConfereCodigoDeBarras();
    void ConfereNcm();
    void EscolheNcm();
    void CalculaValores();
    void EscolheImagem();

    void AbreComposicao();
    void AssumeCustoDaComposicao();
    void AbreFornecedores();
    void AcertaEstoque();
    void GeraDadosDoEstoque();

    void EditaAliquota();
    void CancelaAliquota();
    void ExcluiAliquota();

    TDmViduDad& dados_;
    TDmProdutos& produtos_;
    report::Output& saida_;

    int produtoDosDetalhes_ = 0;
    ui::Controle* unidade_ = nullptr;
    ui::Controle* imagem_ = nullptr;
    QWidget* botaoConfirmar_ = nullptr;
};

} // namespace velvora
