// The invoice window: lists charges, creates instalments, prints their slips, exchanges files with the bank and
// settles a charge by hand.
#pragma once

#include "commercial/financeiro/cobranca/cobrancas.h"
#include "report/output.h"
#include "ui/campos_de_periodo.h"
#include "ui/frm_padrao.h"

namespace velvora {

class CobrancaBancaria;
class TDmViduDad;

class TFrmGerarFaturas : public ui::TFrmPadrao {
public:
    TFrmGerarFaturas(TDmViduDad& dados, report::Output& saida);

private:
    void DescrevePesquisa(ui::Painel& grupo);
    void DescreveBanco(ui::Painel& grupo);
    void DescreveLista();
    void DescreveBotoes();

    void FormShow() override;
    void FormClose() override;
    void Localiza();
    void AdicionaCobranca();
    void ImprimeCobranca();
    void GeraRemessa();
    void ProcessaRetorno();
    void QuitaManual();
    void ExcluiCobranca();
    void ImprimeRelatorio();

    // Refuses when no bank is chosen, or when its layout does not exist.
    CobrancaBancaria BancoEscolhido() const;
    void RecusaSePaga() const;

    TDmViduDad& dados_;
    report::Output& saida_;
    ClientDataSet cobrancas_;
    Periodo periodoListado_;
    ui::CamposDePeriodo periodo_;
    ui::Controle* porVencimento_ = nullptr;
    ui::Controle* nome_ = nullptr;
    ui::Controle* pagamento_ = nullptr;
    ui::Controle* andamento_ = nullptr;
    ui::Controle* vencidas_ = nullptr;
    ui::Controle* banco_ = nullptr;
    ui::Controle* layout_ = nullptr;
    ui::Grade* lista_ = nullptr;
};

} // namespace velvora
