// One purchase line with its taxes. It works on the line that is being edited, and closes by saving or dropping it.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora {

class Compras;
class TDmViduDad;

class TFrmLancItensCompra : public ui::TFrmPadrao {
public:
    TFrmLancItensCompra(TDmViduDad& dados, report::Output& saida);

private:
    void DescreveTributacao(ui::Painel& grupo);
    void DescreveTributo(ui::Painel& grupo, const QString& tributo, const QString& nome);

    void FormShow() override;
    void FormClose() override;
    void SaiDoProduto();
    void PesquisaProduto();
    void ConfereTanque();
    void Confirma();

    TDmViduDad& dados_;
    report::Output& saida_;
    Compras& compras_;
    // Passing through the code box must not reset the price and taxes of the product that is already there.
    int produtoCarregado_ = 0;
};

} // namespace velvora
