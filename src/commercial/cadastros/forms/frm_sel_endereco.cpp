#include "commercial/cadastros/forms/frm_sel_endereco.h"

#include <QKeyEvent>

namespace velvora {

TFrmSelEndereco::TFrmSelEndereco(Prompts& prompts, ClientDataSet& enderecos)
    : TFrmPadrao(prompts, "Endereços"),
      lista_(Corpo().Grade(enderecos, {{"Endereço", "ENDERECO"}, {"Cidade", "CIDADE"}, {"UF", "UF"}}))
{
    lista_.AoEscolher([this] {
        sOK = true;
        Close();
    });
    lista_.Widget().installEventFilter(this);
    Tamanho(560, 260);
}

void TFrmSelEndereco::FormShow()
{
    sOK = false;
    lista_.Foca();
}

// Whoever goes on typing the address wants none of these.
bool TFrmSelEndereco::eventFilter(QObject* alvo, QEvent* evento)
{
    const QString digitado = evento->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(evento)->text() : QString();
    if (!digitado.isEmpty() && digitado.front().isPrint())
        return Close();
    return TFrmPadrao::eventFilter(alvo, evento);
}

} // namespace velvora
