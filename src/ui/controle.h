// A control that shows and edits one value: a column of a dataset's current row, or a value of its own.
// The first change of a bound control puts the row in edit. What is typed reaches the row when the box is
// left, when an action runs and when the row is posted.
#pragma once

#include "data/client_dataset.h"
#include "ui/elemento.h"
#include "ui/opcoes.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace velvora::ui {

enum class Validacao;

class Controle : public Elemento {
public:
    /// As it is stored: a choice's value, "S" or "N", a number, a date. Null when the control is empty.
    /// Throws when what is typed is no valid number, date or time.
    Value Valor() const;
    /// As the user reads it.
    virtual QString Texto() const { return Valor().Text(); }
    /// Puts a bound control's row in edit. AoMudar is not called.
    void Define(const Value& valor);
    void Limpa() { Define({}); }

    void SomenteLeitura(bool somenteLeitura);
    virtual void DefineLegenda(const QString& legenda);
    /// For lists and radio groups.
    virtual void DefineOpcoes(Opcoes opcoes);

    /// The user changed the value, by a key or by a choice.
    Tarefa AoMudar;
    Tarefa AoEntrar;
    /// The user leaves the control, or runs an action after changing it; never called because the window
    /// closes or the program moves the focus. Throwing keeps the focus here.
    Tarefa AoSair;

    // ---- For the kit.
    struct Largura {
        int letras = 0; ///< 0 leaves it to the widget
        bool elastica = false;
        /// Where the window has room, it widens to its widget's size hint, which shows all it holds.
        bool conformeConteudo = false;
    };

    Condicao somenteLeituraSe;
    /// What a bound control shows while its column is null: the value that the rules read in its place.
    Value naFalta;

    void Liga(ClientDataSet& dataset, const QString& coluna);
    bool LigadoA(const ClientDataSet* dataset, const QString& coluna) const;
    void Acrescenta(QWidget* botao);
    virtual Largura LarguraNatural() const { return {}; }
    /// What Tab and Enter do before they move on. Answers whether the focus may leave.
    bool Sai();

protected:
    enum class Rotulo { Acima, Proprio };

    Controle(Controlador& controlador, QWidget* widget, const QString& legenda, Rotulo rotulo = Rotulo::Acima);

    virtual Value Le() const = 0;
    virtual void Exibe(const Value& valor) = 0;
    virtual void Bloqueia(bool bloqueado) { widget_->setEnabled(!bloqueado); }
    /// A box that takes no typing has the window's colour and is passed over by Tab; one that does, the base's.
    static void PintaSomenteLeitura(QWidget& caixa, bool somenteLeitura);

    /// Subclasses report the user's changes with one of these.
    void Digitou();
    void Escolheu(const Tarefa& tambem = {});

    /// The bound column; null for a free control.
    const Field* Coluna() const;
    void Recarrega();
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void Grava();
    void GravaOuDescarta();
    void Valida();
    void Conclui(Validacao validacao);
    void PerdeuOFoco(Qt::FocusReason motivo);

    QLabel* rotulo_ = nullptr;
    QHBoxLayout* linha_ = nullptr;
    ClientDataSet* dataset_ = nullptr;
    QString coluna_;
    Subscription assinatura_;
    bool somenteLeitura_ = false;
    bool digitando_ = false; // the widget holds text that has not been stored
    bool alterado_ = false;  // changed since AoSair last accepted it
};

} // namespace velvora::ui
