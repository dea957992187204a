// Enters, edits or settles one account. It opens editing, and closes by confirming or cancelling.
#pragma once

#include "report/output.h"
#include "shell/rotinas/documentos.h"
#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;
class Prompts;
enum class NoCaixa;

ui::Opcoes OpcoesDeStatusDaConta();
// A settlement or a reversal made after this desk closed today's cash is in the accounts but in no cash: the user is
// told, so that the day's count is not thought to hold it.
void AvisaSeForaDoCaixa(Prompts& prompts, NoCaixa lancamento, const QString& operacao);

/// What tells the window of a payable account from that of a receivable one, for their permissions.
QString VarianteDe(TipoConta tipo);

class TFrmCadContas : public ui::TFrmCadPadrao {
public:
    enum class Uso { Cadastro, Quitacao };

    // Account 0 is a new one.
    TFrmCadContas(TDmViduDad& dados, report::Output& saida, TipoConta tipo, Uso uso, int idConta = 0);

    // After closing, the account that was shown; 0 when a new one was given up.
    int sIDConta;

private:
    QString Variante() const override { return VarianteDe(tipo_); }
    void DescreveContato(ui::Painel& grupo);
    void DescreveValores(ui::Painel& grupo);

    void FormShow() override;
    void FormClose() override;
    void ActConfirmarExecute() override;
    void ActCancelarExecute() override;
    void DefineContato(int id);
    bool Quitando() const { return uso_ == Uso::Quitacao; }

    TDmViduDad& dados_;
    report::Output& saida_;
    TipoConta tipo_;
    Uso uso_;
};

} // namespace velvora
