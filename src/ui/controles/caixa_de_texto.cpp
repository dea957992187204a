/*
 * Edits text, numbers, dates and times in one line edit. Definicao merges the column with the
 * box's own settings, and the rest of the code takes its type, size and format from that. A
 * keystroke passes through AoEditar and Filtra, which correct the text, and then Digitou marks it
 * as unsaved; Le parses it and Exibe formats it back. ultimoTexto_ holds the last accepted text,
 * to which a refused edit returns.
 */
#include "ui/controles/caixa_de_texto.h"

#include "base/erro.h"
#include "base/texto.h"
#include "ui/controlador.h"
#include "ui/tema.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>

namespace velvora::ui {
namespace {

// Fields up to this size get a fixed width; longer ones stretch.
constexpr int maiorTextoFixo = 15;

// Passwords show as "#".
class EstiloDeSenha : public QProxyStyle {
public:
    explicit EstiloDeSenha(QObject* dono) : QProxyStyle("Fusion") { setParent(dono); }

    int styleHint(StyleHint dica, const QStyleOption* opcao, const QWidget* widget,
                  QStyleHintReturn* retorno) const override
    {
        return dica == SH_LineEdit_PasswordCharacter ? '#' : QProxyStyle::styleHint(dica, opcao, widget, retorno);
    }
};

// Tells keys that change the text from those that just move through it, such as the arrows.
bool Edita(const QKeyEvent& tecla)
{
    return (!tecla.text().isEmpty() && tecla.text().front().isPrint()) || tecla.key() == Qt::Key_Backspace ||
           tecla.key() == Qt::Key_Delete || tecla.matches(QKeySequence::Cut) || tecla.matches(QKeySequence::Paste);
}

} // namespace

CaixaDeTexto::CaixaDeTexto(Controlador& controlador, const QString& legenda)
    : Controle(controlador, new QLineEdit, legenda), caixa_(static_cast<QLineEdit&>(*widget_))
{
    caixa_.setMinimumHeight(26);
    // textEdited, unlike textChanged, is silent on setText, so the corrections made in AoEditar do
    // not call it again.
    connect(&caixa_, &QLineEdit::textEdited, this, &CaixaDeTexto::AoEditar);
    // The base constructor has registered Recarrega already, so Prepara runs after it and sees the
    // current read-only state.
    controlador_.AoAtualizar([this] { Prepara(); });
}

QString CaixaDeTexto::Texto() const
{
    // Returns the raw text, so unlike the base version it does not throw on a half-typed number.
    return caixa_.text();
}

void CaixaDeTexto::Foca()
{
    Controle::Foca();
    caixa_.selectAll();
}

Controle::Largura CaixaDeTexto::LarguraNatural() const
{
    const Field campo = Definicao();
    // Tested before the mask, because MascaraDe answers for dates too.
    if (campo.IsDate())
        return {13};
    if (const auto padrao = MascaraDe(campo))
        return {int(padrao->padrao.size())};
    if (campo.IsNumber())
        return {campo.IsInteger() ? 8 : 12};
    // Size 2 gives 4 characters, size 10 gives 11. Below, size 80 gives an elastic 50 and an
    // unknown size 30.
    if (campo.size > 0 && campo.size <= maiorTextoFixo)
        return {std::max(campo.size + 1, 4)};
    return {campo.size > 0 ? std::min(campo.size, 50) : 30, true};
}

void CaixaDeTexto::OcultaOTexto()
{
    caixa_.setEchoMode(QLineEdit::Password);
    // A widget does not own its style; the box is made its parent so that both go together.
    caixa_.setStyle(new EstiloDeSenha(&caixa_));
}

Value CaixaDeTexto::Le() const
{
    // Such a mask is display alone: its separators are taken out before parsing, and Exibe puts
    // them back.
    const bool soDigitos = mascara && !mascara->gravaPontuacao;
    try {
        return Definicao().Parse(soDigitos ? SomenteNumeros(caixa_.text()) : caixa_.text());
    } catch (const Erro& erro) {
        // A window may hold several number and date boxes: say which one refused.
        const QString campo = widget_->accessibleName().isEmpty() ? widget_->objectName() : widget_->accessibleName();
        throw Recusa(campo.isEmpty() ? erro.Mensagem() : QString("%1: %2").arg(campo, erro.Mensagem()));
    }
}

void CaixaDeTexto::Exibe(const Value& valor)
{
    QString texto = Definicao().DisplayText(valor);
    if (mascara && !mascara->gravaPontuacao)
        texto = mascara->Aplica(texto);
    // Setting equal text would still move the cursor and lose the selection, at each refresh.
    if (texto != caixa_.text()) {
        caixa_.setText(texto);
        // A long text then shows its beginning, but a cursor in use is not moved.
        if (!caixa_.hasFocus())
            caixa_.setCursorPosition(0);
    }
    ultimoTexto_ = texto;
}

void CaixaDeTexto::Bloqueia(bool bloqueado)
{
    // Called at each refresh; palette and focus policy are touched just on a real change.
    if (bloqueado == caixa_.isReadOnly())
        return;
    caixa_.setReadOnly(bloqueado);
    PintaSomenteLeitura(caixa_, bloqueado);
}

bool CaixaDeTexto::eventFilter(QObject* alvo, QEvent* evento)
{
    // Runs before the line edit gets the key, so the new character lands in text already free of
    // thousands points.
    if (evento->type() == QEvent::KeyPress && Edita(*static_cast<QKeyEvent*>(evento)) && !caixa_.isReadOnly() &&
        Definicao().IsNumber())
        TiraPontosDeMilhar();
    return Controle::eventFilter(alvo, evento);
}

// Once typing begins, a point can only be the user's decimal separator.
void CaixaDeTexto::TiraPontosDeMilhar()
{
    const QString texto = caixa_.text();
    if (!texto.contains('.'))
        return;
    // Counts the points before a position: in "1.234,50", position 5 has one before it and becomes
    // 4 in "1234,50".
    const auto semPontos = [&](int posicao) { return posicao - int(texto.left(posicao).count('.')); };
    const int inicio = semPontos(caixa_.hasSelectedText() ? caixa_.selectionStart() : caixa_.cursorPosition());
    const int fim = caixa_.hasSelectedText() ? semPontos(caixa_.selectionEnd()) : inicio;
    caixa_.setText(QString(texto).remove('.'));
    caixa_.setCursorPosition(inicio);
    // Restores the selection, so that the key about to arrive replaces it; with none, the length
    // is 0.
    caixa_.cursorForward(true, fim - inicio);
}

Field CaixaDeTexto::Definicao() const
{
    Field campo = Coluna() ? *Coluna() : Field{.name = widget_->accessibleName()};
    if (tipo && tipo != campo.type) {
        campo.type = *tipo;
        // The column's format was written for its own type and would not suit the new one.
        campo.displayFormat.clear();
    }
    // The box's own format wins over the column's, and formatoNaFalta fills in when both are
    // empty.
    if (!formato.isEmpty())
        campo.displayFormat = formato;
    if (campo.displayFormat.isEmpty())
        campo.displayFormat = formatoNaFalta;
    if (limite > 0)
        campo.size = limite;
    return campo;
}

std::optional<Mascara> CaixaDeTexto::MascaraDe(const Field& campo) const
{
    // An explicit mask wins; without one, just dates and times get a mask.
    if (mascara || !campo.IsMoment())
        return mascara;
    if (campo.IsDate())
        return Mascara::Data;
    return campo.displayFormat.contains('s') ? Mascara::HoraComSegundos : Mascara::Hora;
}

QString CaixaDeTexto::Filtra(const QString& digitado, bool noFim) const
{
    const Field campo = Definicao();
    if (const auto padrao = MascaraDe(campo)) {
        // A correction in the middle must not shift the digits after it.
        if (noFim)
            return padrao->Aplica(digitado);
        // In the middle, an edit that overflows the mask is undone and a shorter text is left as
        // typed.
        return digitado.size() > padrao->padrao.size() ? ultimoTexto_ : digitado;
    }
    if (campo.IsInteger())
        return (digitado.startsWith('-') ? "-" : "") + SomenteNumeros(digitado);
    if (campo.IsNumber())
        return AjustaSeparadorDecimal(digitado);
    if (campo.size > 0 && digitado.size() > campo.size)
        return noFim ? Filtra(digitado.left(campo.size), noFim) : ultimoTexto_;
    return maiusculas ? digitado.toUpper() : digitado;
}

void CaixaDeTexto::AoEditar(const QString& digitado)
{
    QString texto = digitado;
    int cursor = caixa_.cursorPosition();
    // Within a full mask a digit takes the place of the next one, past any separator, as on a printed form.
    const std::optional<Mascara> padrao = MascaraDe(Definicao());
    // With "12/03/2024", typing 5 after the 1 gives "152/03/2024" and cursor 2. The 2 that follows
    // is removed, leaving "15/03/2024", and the cursor steps over the bar to 3.
    if (padrao && cursor > 0 && cursor < texto.size() && texto.size() > padrao->padrao.size() &&
        EhDigito(texto[cursor - 1])) {
        qsizetype seguinte = cursor;
        while (seguinte < texto.size() && !EhDigito(texto[seguinte]))
            ++seguinte;
        if (seguinte < texto.size())
            texto.remove(seguinte, 1);
        while (cursor < texto.size() && !EhDigito(texto[cursor]))
            ++cursor;
    }
    // Measured from the end, because filtering may change the length of what precedes the cursor.
    const qsizetype atrasDoCursor = texto.size() - cursor;
    ultimoTexto_ = Filtra(texto, atrasDoCursor == 0);
    if (ultimoTexto_ != digitado) {
        caixa_.setText(ultimoTexto_);
        caixa_.setCursorPosition(int(std::max<qsizetype>(ultimoTexto_.size() - atrasDoCursor, 0)));
    }
    // Comes last, since AoMudar and the refresh it sets off read the corrected box.
    Digitou();
}

// The column's kind may only be known once its dataset has been opened.
void CaixaDeTexto::Prepara()
{
    const Field campo = Definicao();
    caixa_.setAlignment((campo.IsNumber() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // Prepara runs at each refresh, so the button is added once and afterwards just shown or
    // hidden.
    if (campo.IsDate() && !calendario_) {
        calendario_ = caixa_.addAction(Icone(icone::Calendario), QLineEdit::TrailingPosition);
        connect(calendario_, &QAction::triggered, this, &CaixaDeTexto::AbreCalendario);
    }
    if (calendario_)
        calendario_->setVisible(!caixa_.isReadOnly());
}

void CaixaDeTexto::AbreCalendario()
{
    auto* calendario = new QCalendarWidget(&caixa_);
    calendario->setWindowFlags(Qt::Popup);
    calendario->setAttribute(Qt::WA_DeleteOnClose);
    calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario->setSelectedDate(QDate::fromString(caixa_.text(), "dd/MM/yyyy"));
    const auto escolhe = [this, calendario](QDate data) {
        calendario->close();
        // Escolheu reads the value back from the box, so the date has to be there first.
        Exibe(data);
        Escolheu();
    };
    connect(calendario, &QCalendarWidget::clicked, this, escolhe);
    connect(calendario, &QCalendarWidget::activated, this, escolhe);
    calendario->move(caixa_.mapToGlobal(caixa_.rect().bottomLeft()));
    calendario->show();
}

} // namespace velvora::ui
