/*
 * Shows values that need more than one line or a picture of their own: memos, a calendar, images,
 * fixed texts, XML and progress. The memo and the calendar also take input, and silence their
 * widget's signals while Exibe fills it, so that only the user's acts reach Digitou or Escolheu.
 * The others derive from Mostrador, which calls Pinta only when the value differs from the last
 * one shown.
 */
#include "ui/controles/quadros.h"

#include "ui/controlador.h"

#include <QCalendarWidget>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace velvora::ui {
namespace {

// Its least height is also the one it asks for; a window with room to spare gives it more.
class MemoCompacto : public QPlainTextEdit {
public:
    QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), minimumHeight()}; }
};

/// Empty when the text is not one whole XML document. The declaration stays as written, its encoding included.
QString Indentado(const QByteArray& xml)
{
    // Copies the document token by token into a writer that lays it out anew: <a><b/></a> becomes
    // three lines, with <b/> two spaces in.
    QXmlStreamReader leitor(xml);
    QString indentado;
    QXmlStreamWriter escritor(&indentado);
    escritor.setAutoFormatting(true);
    escritor.setAutoFormattingIndent(2);
    while (!leitor.atEnd()) {
        leitor.readNext();
        // The blanks between elements are the writer's to lay out.
        if (leitor.isWhitespace() || leitor.isStartDocument())
            continue;
        escritor.writeCurrentToken(leitor);
    }
    // Reading also stops at an error, such as a document cut short, so what was written so far is
    // dropped.
    if (leitor.hasError())
        return {};
    // Taken from the source up to and including "?>", since the loop skips that token. Without a
    // declaration, the outer trim removes the line break left in front.
    const QString declaracao = xml.startsWith("<?xml") ? QString::fromUtf8(xml.left(xml.indexOf("?>") + 2)) : QString();
    return (declaracao + '\n' + indentado.trimmed()).trimmed();
}

} // namespace

CaixaDeMemo::CaixaDeMemo(Controlador& controlador, const QString& legenda, int linhas)
    : Controle(controlador, new MemoCompacto, legenda), memo_(static_cast<QPlainTextEdit&>(*widget_))
{
    memo_.setTabChangesFocus(true);
    memo_.setMinimumHeight(memo_.fontMetrics().lineSpacing() * linhas + 12);
    connect(&memo_, &QPlainTextEdit::textChanged, this, &CaixaDeMemo::AoEditar);
}

Value CaixaDeMemo::Le() const
{
    const QString texto = memo_.toPlainText();
    // An emptied memo reads as null, not as an empty text.
    return texto.isEmpty() ? Value() : texto;
}

void CaixaDeMemo::Exibe(const Value& valor)
{
    // The memo's own text has only "\n", so a value with "\r\n" would otherwise seem changed each
    // time.
    const QString texto = valor.Text().replace("\r\n", "\n");
    // Setting the text again would lose the cursor and the undo history.
    if (texto == memo_.toPlainText())
        return;
    const QSignalBlocker naoFoiOUsuario(&memo_);
    memo_.setPlainText(texto);
    // A free, read-only memo is a log: its news is at the end.
    if (memo_.isReadOnly() && !Coluna())
        memo_.moveCursor(QTextCursor::End);
}

void CaixaDeMemo::Bloqueia(bool bloqueado)
{
    if (bloqueado == memo_.isReadOnly())
        return;
    memo_.setReadOnly(bloqueado);
    PintaSomenteLeitura(memo_, bloqueado);
}

void CaixaDeMemo::AoEditar()
{
    // The memo's own limit comes before the column's size: with a column of 100, a limite of 40
    // gives 40 and one of 0 gives 100. A result of 0 means no limit.
    const int maximo = limite > 0 || !Coluna() ? limite : Coluna()->size;
    if (maximo > 0) {
        const QSignalBlocker naoFoiOUsuario(&memo_);
        // Deletes backwards from the cursor, so what was just typed or pasted gives way and the
        // text after it stays. Signals are blocked, or each deletion would call this method again.
        for (qsizetype excesso = memo_.toPlainText().size() - maximo; excesso > 0; --excesso)
            memo_.textCursor().deletePreviousChar();
    }
    Digitou();
}

QuadroDeCalendario::QuadroDeCalendario(Controlador& controlador, const QString& legenda)
    : Controle(controlador, new QCalendarWidget, legenda), calendario_(static_cast<QCalendarWidget&>(*widget_))
{
    calendario_.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(&calendario_, &QCalendarWidget::selectionChanged, this, [this] { Escolheu(); });
}

Value QuadroDeCalendario::Le() const
{
    return calendario_.selectedDate();
}

void QuadroDeCalendario::Exibe(const Value& valor)
{
    // The calendar sends selectionChanged for changes made by code too, which would pass for a
    // choice.
    const QSignalBlocker naoFoiOUsuario(&calendario_);
    calendario_.setSelectedDate(valor.Date());
}

void Mostrador::Exibe(const Value& valor)
{
    // Spares decoding an image or laying out an XML again at every update.
    if (valor == valor_)
        return;
    valor_ = valor;
    Pinta(valor);
}

QuadroDeImagem::QuadroDeImagem(Controlador& controlador, const QString& legenda, QSize tamanho)
    : Mostrador(controlador, new QLabel, legenda)
{
    auto& quadro = static_cast<QLabel&>(*widget_);
    quadro.setFixedSize(tamanho);
    quadro.setAlignment(Qt::AlignCenter);
    quadro.setFrameShape(QFrame::StyledPanel);
}

void QuadroDeImagem::Pinta(const Value& valor)
{
    QPixmap figura;
    // Bytes are the picture itself; a text is the name of the file to load.
    if (std::holds_alternative<QByteArray>(valor.Held()))
        figura.loadFromData(valor.Bytes());
    else if (!valor.IsBlank())
        figura.load(valor.Text());
    // Fits inside the frame without distortion. With no picture, the empty pixmap below clears the
    // previous one.
    if (!figura.isNull())
        figura = figura.scaled(widget_->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    static_cast<QLabel&>(*widget_).setPixmap(figura);
}

TextoFixo::TextoFixo(Controlador& controlador, const QString& texto)
    : Mostrador(controlador, new QLabel, {}, Rotulo::Proprio)
{
    static_cast<QLabel&>(*widget_).setTextFormat(Qt::PlainText);
    Define(texto);
}

void TextoFixo::Pinta(const Value& valor)
{
    // A bound text follows its column's display format; a free one shows the value as it is.
    static_cast<QLabel&>(*widget_).setText(Coluna() ? Coluna()->DisplayText(valor) : valor.Text());
}

QuadroDeXml::QuadroDeXml(Controlador& controlador, const QString& legenda, int linhas)
    : Mostrador(controlador, new MemoCompacto, legenda), texto_(static_cast<QPlainTextEdit&>(*widget_))
{
    texto_.setReadOnly(true);
    texto_.setTabChangesFocus(true);
    texto_.setLineWrapMode(QPlainTextEdit::NoWrap);
    texto_.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    texto_.setMinimumHeight(texto_.fontMetrics().lineSpacing() * linhas + 12);
}

QString QuadroDeXml::Texto() const
{
    return texto_.toPlainText();
}

void QuadroDeXml::Pinta(const Value& valor)
{
    const bool bytes = std::holds_alternative<QByteArray>(valor.Held());
    const QByteArray xml = bytes ? valor.Bytes() : valor.Text().toUtf8();
    const QString indentado = Indentado(xml);
    // What cannot be laid out is shown as it came, so a broken document can still be read.
    texto_.setPlainText(indentado.isEmpty() ? QString::fromUtf8(xml) : indentado);
}

BarraDeAndamento::BarraDeAndamento(Controlador& controlador, const QString& legenda)
    : Mostrador(controlador, new QProgressBar, legenda)
{
    // A new QProgressBar holds no progress yet, so it is given 0 to start from.
    Define(0);
}

void BarraDeAndamento::Pinta(const Value& valor)
{
    static_cast<QProgressBar&>(*widget_).setValue(valor.Int());
}

} // namespace velvora::ui
