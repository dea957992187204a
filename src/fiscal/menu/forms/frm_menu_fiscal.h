// The PAF-ECF fiscal menu: the readings, reports and signed files that a tax inspector may ask of the store.
#pragma once

#include "ui/campos_de_periodo.h"
#include "ui/frm_padrao.h"

namespace velvora::fiscal {

class MenuFiscal;

/// Lets the user search for a product, and answers its id or 0.
using EscolhaDeProduto = std::function<int()>;

class TFrmMenuFiscal : public ui::TFrmPadrao {
public:
    TFrmMenuFiscal(MenuFiscal& menu, EscolhaDeProduto escolheProduto);

private:
    void FormShow() override { porData_->Foca(); } // not on a button, where a stray Enter would print
    void DescreveImpressora(ui::Painel& grupo);
    void DescrevePeriodo(ui::Painel& grupo);
    void DescreveMes(ui::Painel& grupo);

    Periodo PeriodoEscolhido() const;
    void Gera(const QString& aguarde, const std::function<QString()>& geracao);
    void RegistrosDoPafEcf();
    void VendasDoPeriodo();
    void VendasIdentificadas();

    MenuFiscal& menu_;
    EscolhaDeProduto escolheProduto_;
    ui::CamposDePeriodo periodo_;
    ui::Controle* porData_ = nullptr;
    ui::Controle* estoqueParcial_ = nullptr;
    ui::Controle* mes_ = nullptr;
    ui::Controle* ano_ = nullptr;
    ui::Controle* cpfCnpj_ = nullptr;
};

} // namespace velvora::fiscal
