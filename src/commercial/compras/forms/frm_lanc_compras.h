// Where purchases are entered or imported, finalised, reopened and cancelled.
#pragma once

#include "commercial/documentos/forms/frm_lancamento.h"

namespace velvora {

class Compras;

class TFrmLancCompras : public TFrmLancamento {
public:
    TFrmLancCompras(TDmViduDad& dados, report::Output& saida);

private:
    void DescreveCabecalho(ui::Painel& pagina);
    void DescreveItens(ui::Painel& pagina);
    void DescreveContas(ui::Painel& pagina);
    void DescreveTransportadora(ui::Painel& pagina);

    void FormShow() override;
    void ActIncluirExecute() override;
    void ActExcluirExecute() override;
    void ActConfirmarExecute() override;
    void SaiDoFornecedor();
    // True only when a supplier was chosen and set; SaiDoFornecedor aborts on false.
    bool ConsultaFornecedor();
    void CalculaTotalCompra();
    void Pesquisa();
    void IncluiItem();
    void EditaItem();
    void ExcluiItem();

    // Not owned: it is the object that dados.compras points to, which must outlive this form.
    Compras& compras_;
    // Set by the constructor and owned elsewhere; Pesquisa uses it to return to this page.
    ui::Painel* lancamento_ = nullptr;
};

} // namespace velvora
