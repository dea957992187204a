/*
 * Moves a value between a widget and either a dataset column or the widget alone. Typing raises
 * digitando_ (text not stored yet) and alterado_ (not yet accepted by AoSair); Grava lowers the
 * first, Valida both. Refreshes leave the widget alone while digitando_ is up. Leaving the box,
 * running an action and posting the row all end in Grava.
 */
#include "ui/controle.h"

#include "base/erro.h"
#include "ui/controlador.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QLabel>

namespace velvora::ui {

Controle::Controle(Controlador& controlador, QWidget* widget, const QString& legenda, Rotulo rotulo)
    : Elemento(controlador, widget)
{
    moldura_ = new QWidget;
    auto* pilha = new QVBoxLayout(moldura_);
    pilha->setContentsMargins({});
    pilha->setSpacing(2);
    if (rotulo == Rotulo::Acima) {
        rotulo_ = new QLabel;
        rotulo_->setTextFormat(Qt::PlainText);
        rotulo_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        pilha->addWidget(rotulo_);
    }
    linha_ = new QHBoxLayout;
    linha_->setSpacing(2);
    pilha->addLayout(linha_);
    linha_->addWidget(widget_, 1);
    // Named with its class because a virtual call from a constructor would not reach a subclass
    // anyway.
    Controle::DefineLegenda(legenda);

    controlador_.AoAtualizar([this] { Recarrega(); });
    controlador_.AoConcluirDigitacao([this](Validacao validacao) { Conclui(validacao); });
}

Value Controle::Valor() const
{
    // During typing the column still holds the old value, so the widget is read, which may throw.
    return dataset_ && !digitando_ ? (*dataset_)[coluna_] : Le();
}

void Controle::Define(const Value& valor)
{
    // Lowered first: otherwise Recarrega would skip the display, and a later Grava would store the
    // old text over the new value.
    digitando_ = alterado_ = false;
    if (!dataset_) {
        Exibe(valor);
        return;
    }
    dataset_->Edit();
    dataset_->Set(coluna_, valor);
    Recarrega();
}

void Controle::SomenteLeitura(bool somenteLeitura)
{
    somenteLeitura_ = somenteLeitura;
    Bloqueia(somenteLeitura);
}

void Controle::PintaSomenteLeitura(QWidget& caixa, bool somenteLeitura)
{
    caixa.setFocusPolicy(somenteLeitura ? Qt::ClickFocus : Qt::StrongFocus);
    QPalette cores;
    if (somenteLeitura)
        cores.setColor(QPalette::Base, cores.color(QPalette::Window));
    // With no colour set, the empty palette gives the box back its inherited colours.
    caixa.setPalette(cores);
}

void Controle::DefineLegenda(const QString& legenda)
{
    widget_->setAccessibleName(legenda.trimmed());
    if (!rotulo_)
        return;
    rotulo_->setText(legenda.trimmed());
    rotulo_->setVisible(!rotulo_->text().isEmpty());
}

void Controle::DefineOpcoes(Opcoes)
{
    throw std::logic_error("This control has no options.");
}

void Controle::Liga(ClientDataSet& dataset, const QString& coluna)
{
    dataset_ = &dataset;
    coluna_ = coluna;
    widget_->setObjectName(coluna);
    controlador_.Acompanha(dataset);
    // Pending text is stored just before a post. Any other event that finds the row out of edit,
    // as after a cancel, drops the text, and the next refresh shows the column again.
    assinatura_ = dataset.Observe([this](const DataEvent& evento) {
        if (evento.kind == DataEvent::Kind::AboutToPost)
            Grava();
        else if (!dataset_->IsEditing())
            digitando_ = alterado_ = false;
    });
}

bool Controle::LigadoA(const ClientDataSet* dataset, const QString& coluna) const
{
    // A null dataset matches whichever one the control is bound to; an unbound control never
    // matches.
    return dataset_ && (!dataset || dataset == dataset_) && coluna_.compare(coluna, Qt::CaseInsensitive) == 0;
}

void Controle::Acrescenta(QWidget* botao)
{
    linha_->addWidget(botao);
}

bool Controle::Sai()
{
    return controlador_.Executa([this] { Valida(); });
}

void Controle::Digitou()
{
    controlador_.Executa([this] {
        if (dataset_)
            dataset_->Edit();
        // Raised after Edit, because the observer in Liga lowers both on an event that finds the
        // row not in edit.
        digitando_ = alterado_ = true;
        if (AoMudar)
            AoMudar();
    });
}

void Controle::Escolheu(const Tarefa& tambem)
{
    controlador_.Executa([&] {
        Define(Le());
        // Define has just lowered it; raised again, it makes AoSair run when the control is left.
        alterado_ = true;
        if (tambem)
            tambem();
        if (AoMudar)
            AoMudar();
    });
}

const Field* Controle::Coluna() const
{
    const bool conhecida = dataset_ && (dataset_->IsOpen() || dataset_->HasField(coluna_));
    return conhecida ? &dataset_->FieldByName(coluna_) : nullptr;
}

void Controle::Recarrega()
{
    const bool semDados = dataset_ && !dataset_->IsOpen();
    Bloqueia(somenteLeitura_ || semDados || (somenteLeituraSe && somenteLeituraSe()));
    if (!dataset_ || digitando_)
        return;
    const Value valor = dataset_->IsOpen() ? (*dataset_)[coluna_] : Value();
    Exibe(valor.IsNull() && dataset_->IsOpen() ? naFalta : valor);
}

bool Controle::eventFilter(QObject* alvo, QEvent* evento)
{
    const bool foco = evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut;
    if (!foco || !controlador_.aberta)
        return Elemento::eventFilter(alvo, evento);

    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
    // Switching windows or opening a popup or menu is not leaving the control.
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || motivo == Qt::MenuBarFocusReason)
        return false;
    if (evento->type() == QEvent::FocusOut)
        PerdeuOFoco(motivo);
    else if (AoEntrar)
        QMetaObject::invokeMethod(
            this, [this] { controlador_.Executa(AoEntrar); }, Qt::QueuedConnection);
    return false;
}

void Controle::Grava()
{
    if (!digitando_)
        return;
    // Read before the flag is lowered: if the text is no valid value this throws, and the text
    // still counts as unsaved.
    const Value valor = Le();
    digitando_ = false;
    if (dataset_)
        dataset_->Set(coluna_, valor);
    else
        Exibe(valor);
}

void Controle::GravaOuDescarta()
{
    try {
        Grava();
    } catch (const Erro&) {
        digitando_ = alterado_ = false;
        Exibe(dataset_ ? (*dataset_)[coluna_] : Value());
    }
}

// Stores the text, then asks AoSair. Whichever of them throws, alterado_ goes up again so that the
// next attempt checks once more, the focus returns here, and the error travels on to stop the
// caller.
void Controle::Valida()
{
    try {
        Grava();
        // Lowered first: the handler may itself run an action.
        alterado_ = false;
        if (AoSair)
            AoSair();
    } catch (...) {
        alterado_ = true;
        Foca();
        throw;
    }
}

void Controle::Conclui(Validacao validacao)
{
    if (validacao == Validacao::Dispensada)
        GravaOuDescarta();
    else if (alterado_)
        Valida();
}

void Controle::PerdeuOFoco(Qt::FocusReason motivo)
{
    // While a task runs, the focus was moved by the program. Otherwise a changed control is
    // checked however it was left, an unchanged one just when the mouse took the focus away.
    if (controlador_.Ocupado() || !(alterado_ || motivo == Qt::MouseFocusReason))
        return;
    // No dialog may open inside a focus change: the check waits for its end.
    const auto confere = [this] {
        // Asked again, since an action may have started or the window closed before this queued
        // call ran.
        if (controlador_.aberta && !controlador_.Ocupado())
            Sai();
    };
    QMetaObject::invokeMethod(this, confere, Qt::QueuedConnection);
}

} // namespace velvora::ui
