// The register of the series D1 notes, one item at a time.
#pragma once

#include "ui/campos_de_periodo.h"
#include "ui/frm_cad_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora {

class NotasManuais;
class TDmViduDad;

class TFrmCadReg61 : public ui::TFrmCadPadrao {
public:
    TFrmCadReg61(TDmViduDad& dados, NotasManuais& notas, report::Output& saida);

private:
    void DescreveNota(ui::Painel& nota);
    void DescreveItem(ui::Painel& item);
    void DescreveLista(ui::Painel& lista);
    void FormShow() override { Pesquisa(); }
    void Pesquisa();
    void PesquisaCliente();
    void PesquisaProduto();
    void SaiDoProduto();
    void MostraCliente();

    // With saida_, handed on to the client and product searches. All three references must outlive
    // the form.
    TDmViduDad& dados_;
    NotasManuais& notas_;
    report::Output& saida_;
    ui::CamposDePeriodo periodo_;
    ui::Controle* cliente_ = nullptr;
    // The product found on entering its box, or the last one defined since; SaiDoProduto compares
    // the current code with it, and 0 means none.
    int produtoAoEntrar_ = 0;
};

} // namespace velvora
