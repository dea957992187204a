// The two small windows of the invoice window.
#pragma once

#include "commercial/financeiro/cobranca/cobrancas.h"
#include "report/output.h"
#include "ui/frm_padrao.h"

namespace velvora {

class TDmViduDad;

// Asks for a customer's series of instalments.
class TFrmDadosCobranca : public ui::TFrmPadrao {
public:
    TFrmDadosCobranca(TDmViduDad& dados, report::Output& saida);

    // No value unless it was confirmed.
    std::optional<SerieDeCobrancas> serie;

private:
    void SelecionaCliente();
    void Confirma();

    TDmViduDad& dados_;
    report::Output& saida_;
    int idCliente_ = 0;
    ui::Controle* nome_ = nullptr;
    ui::Controle* endereco_ = nullptr;
    ui::Controle* cnpjCpf_ = nullptr;
    ui::Controle* dia_ = nullptr;
    ui::Controle* documento_ = nullptr;
    ui::Controle* valor_ = nullptr;
    ui::Controle* parcelas_ = nullptr;
};

// Takes a slip's code from a bar-code reader, which types it and presses Enter.
class TFrmLeCodigo : public ui::TFrmPadrao {
public:
    explicit TFrmLeCodigo(Prompts& prompts);

    // Empty when the user gave up.
    QString codigo;

private:
    void Aceita();

    ui::Controle* leitura_ = nullptr;
};

} // namespace velvora
