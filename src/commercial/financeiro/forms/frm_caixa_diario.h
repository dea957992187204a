// The cash desk: a day with its movements and totals. It opens on the oldest day that is still open.
#pragma once

#include "report/output.h"
#include "ui/frm_padrao.h"

namespace velvora {

class Caixa;
class TDmViduDad;

class TFrmCaixaDiario : public ui::TFrmPadrao {
public:
    // `abreMenuFiscal` serves Ctrl+Alt+M while the day is being opened.
    TFrmCaixaDiario(TDmViduDad& dados, report::Output& saida, ui::Tarefa abreMenuFiscal = {});

private:
    void DescreveDia();
    void DescreveMovimentos();
    void DescreveBotoes();

    void FormShow() override;
    void FormClose() override;
    void AbreCaixa();
    void Suprimento();
    void Sangria();
    void Lancamento();
    void Recebimento();
    void FechaCaixa();
    void Pesquisa();

    void ExigeCaixaDeHoje();
    // Asks for an amount and hands it to `grava`. A text that is no amount, or a failure to save, gives `falha`.
    void ComValor(const QString& titulo, const QString& falha, const QString& nadaGravado,
                  const std::function<void(Currency)>& grava);
    void MostraDia(QDate dia);
    void AtualizaTotaisCaixa();
    QDate DiaMostrado() const;

    TDmViduDad& dados_;
    Caixa& caixa_;
    report::Output& saida_;
    ui::Tarefa abreMenuFiscal_;
    ui::Grade* movimentos_ = nullptr;
    ui::Controle* receitas_ = nullptr;
    ui::Controle* despesas_ = nullptr;
    ui::Controle* saldo_ = nullptr;
};

} // namespace velvora
