/*
 * Lets the user pick a value with a check box, a radio group or a drop-down list. A user's act
 * calls Escolheu or Digitou of the base class, while Le answers the value now picked and Exibe
 * shows a given one. Options are matched by their text, and a widget's index is also the index
 * into opcoes_, so the two must change together. A list of records marks itself stale on dataset
 * events and rebuilds its options at the controller's next update.
 */
#include "ui/controles/escolhas.h"

#include "base/texto.h"
#include "ui/cartao.h"
#include "ui/controlador.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStylePainter>
#include <QWheelEvent>

namespace velvora::ui {
namespace {

constexpr int letrasDaSeta = 3;
constexpr int maiorListaFixa = 12;
// In letters, before the arrow's share: a longest choice of 60 asks for 45 + 3 = 48.
constexpr int maiorLista = 45;
// The widest a closed list asks to be, in the widths of a digit; a longer choice shows its start and a tip.
constexpr int maiorListaPorExtenso = 70;

// By text, since a column may hold as "1" what the option says as 1.
bool Equivale(const Value& um, const Value& outro)
{
    // Null matches only null, never an empty text; "1 " matches 1.
    return um.IsNull() == outro.IsNull() && um.Text().trimmed() == outro.Text().trimmed();
}

// Answers the first match, or -1, which setCurrentIndex also takes as no choice.
int Posicao(const Opcoes& opcoes, const Value& valor)
{
    const auto opcao = std::ranges::find_if(opcoes, [&](const Opcao& o) { return Equivale(o.valor, valor); });
    return opcao == opcoes.end() ? -1 : int(opcao - opcoes.begin());
}

// A closed list shows its whole choice where the layout gives it the room its longest choice needs, and
// otherwise the start of it, where the code leads, with the whole as a tip. The open list is always wide enough
// for every choice. Scrolling over a list must not change a record by accident.
class ListaSemRoda : public QComboBox {
public:
    ListaSemRoda()
    {
        connect(this, &QComboBox::currentTextChanged, this, [this] { AtualizaDica(); });
    }

    // Must follow any change of the items or the font, since the widest text is measured once and
    // kept.
    void OpcoesMudaram()
    {
        maiorTexto_ = -1;
        updateGeometry();
        AtualizaDica();
    }

    QSize sizeHint() const override
    {
        QSize tamanho = QComboBox::sizeHint();
        const int teto = maiorListaPorExtenso * fontMetrics().horizontalAdvance('0');
        // With digits 7 pixels wide the ceiling is 490: a longest choice of 200 pixels gets room
        // for 200, one of 600 gets room for 490.
        tamanho.setWidth(std::max(tamanho.width(), LarguraPara(std::min(MaiorTexto(), teto))));
        return tamanho;
    }

protected:
    // An ignored event goes on to the parent, so the page can scroll under the mouse.
    void wheelEvent(QWheelEvent* evento) override { evento->ignore(); }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter pintor(this);
        pintor.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox opcao;
        initStyleOption(&opcao);
        pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
        // The one departure from the usual painting: the label is the shortened text.
        opcao.currentText = TextoVisivel();
        pintor.drawControl(QStyle::CE_ComboBoxLabel, opcao);
    }

    void resizeEvent(QResizeEvent* evento) override
    {
        QComboBox::resizeEvent(evento);
        AtualizaDica();
    }

    void changeEvent(QEvent* evento) override
    {
        QComboBox::changeEvent(evento);
        if (evento->type() == QEvent::FontChange)
            OpcoesMudaram();
    }

    void showPopup() override
    {
        // Set before the list opens, with room for a scroll bar beside the longest choice.
        view()->setMinimumWidth(LarguraPara(MaiorTexto()) + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        QComboBox::showPopup();
        // Qt places the list by the box's width, so a wider one may run off the screen's right edge.
        QWidget& aberta = *view()->window();
        const QRect tela = screen()->availableGeometry();
        QRect area = aberta.geometry();
        // A list 400 wide at 1800, on a screen ending at 1919, moves from right edge 2199 to 1919,
        // so its left is 1520. The left edge is settled last: a list wider than the screen keeps
        // its start in view.
        area.moveRight(std::min(area.right(), tela.right()));
        area.moveLeft(std::max(area.left(), tela.left()));
        aberta.setGeometry(area);
    }

private:
    int MaiorTexto() const
    {
        if (maiorTexto_ < 0) {
            maiorTexto_ = 0;
            for (int i = 0; i < count(); ++i)
                maiorTexto_ = std::max(maiorTexto_, fontMetrics().horizontalAdvance(itemText(i)));
        }
        return maiorTexto_;
    }

    int LarguraPara(int texto) const
    {
        QStyleOptionComboBox opcao;
        initStyleOption(&opcao);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &opcao, {texto, fontMetrics().height()}, this).width();
    }

    // A typed list's line edit shows its own text.
    QString TextoVisivel() const
    {
        if (isEditable())
            return currentText();
        QStyleOptionComboBox opcao;
        initStyleOption(&opcao);
        const QRect campo = style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, this);
        // The style draws the label a pixel in from either side.
        return fontMetrics().elidedText(currentText(), Qt::ElideRight, campo.width() - 2);
    }

    void AtualizaDica() { setToolTip(TextoVisivel() == currentText() ? QString() : currentText()); }

    // In pixels; -1 asks for a new measure. Mutable because sizeHint, which is const, fills it.
    mutable int maiorTexto_ = -1;
};

} // namespace

CaixaDeMarcar::CaixaDeMarcar(Controlador& controlador, const QString& legenda, Value marcado, Value desmarcado)
    : Controle(controlador, new QCheckBox(legenda), legenda, Rotulo::Proprio),
      caixa_(static_cast<QCheckBox&>(*widget_)), marcado_(std::move(marcado)), desmarcado_(std::move(desmarcado))
{
    // Unlike toggled, clicked is not sent by setChecked, so Exibe is never taken for a choice.
    connect(&caixa_, &QCheckBox::clicked, this, [this] { Escolheu(); });
}

void CaixaDeMarcar::DefineLegenda(const QString& legenda)
{
    Controle::DefineLegenda(legenda);
    caixa_.setText(legenda);
}

Value CaixaDeMarcar::Le() const
{
    return caixa_.isChecked() ? marcado_ : desmarcado_;
}

void CaixaDeMarcar::Exibe(const Value& valor)
{
    // Whatever does not match marcado_ shows as unmarked, and Le then answers desmarcado_ for it.
    caixa_.setChecked(Equivale(valor, marcado_));
}

GrupoDeRadio::GrupoDeRadio(Controlador& controlador, const QString& legenda, Opcoes opcoes, int colunas)
    : Controle(controlador, new Cartao(legenda), legenda, Rotulo::Proprio), cartao_(static_cast<Cartao&>(*widget_)),
      grade_(new QGridLayout), botoes_(new QButtonGroup(this)), colunas_(colunas)
{
    grade_->setVerticalSpacing(2);
    cartao_.Conteudo().addLayout(grade_);
    cartao_.Conteudo().addStretch();
    cartao_.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(botoes_, &QButtonGroup::idClicked, this, [this] { Escolheu(); });
    GrupoDeRadio::DefineOpcoes(std::move(opcoes));
}

QString GrupoDeRadio::Texto() const
{
    const int posicao = Posicao(opcoes_, Valor());
    return posicao < 0 ? QString() : RetiraAtalho(opcoes_[posicao].legenda);
}

void GrupoDeRadio::DefineLegenda(const QString& legenda)
{
    Controle::DefineLegenda(legenda);
    cartao_.DefineTitulo(legenda);
}

void GrupoDeRadio::DefineOpcoes(Opcoes opcoes)
{
    // A deleted button leaves both the group and the grid by itself, so the new ids can start at 0
    // again.
    qDeleteAll(botoes_->buttons());
    opcoes_ = std::move(opcoes);
    const int total = int(opcoes_.size());
    // Rounds up, and the grid fills downwards: 7 options in 3 columns give 3 rows, and option 4
    // lands in row 1, column 1. With no column count all stand in one row. No options may give 0
    // rows, but then the loop that divides by them does not run.
    const int linhas = colunas_ > 0 ? (total + colunas_ - 1) / colunas_ : 1;
    for (int i = 0; i < total; ++i) {
        auto* botao = new QRadioButton(opcoes_[i].legenda.trimmed());
        botoes_->addButton(botao, i);
        grade_->addWidget(botao, i % linhas, i / linhas);
        botao->setChecked(i == 0);
    }
}

void GrupoDeRadio::Foca()
{
    Controle::Foca();
    // With nothing checked the id is -1, so the first button takes the focus; an empty group has
    // none to give.
    if (QAbstractButton* botao = botoes_->button(std::max(botoes_->checkedId(), 0)))
        botao->setFocus();
}

Value GrupoDeRadio::Le() const
{
    return botoes_->checkedId() < 0 ? Value() : opcoes_[botoes_->checkedId()].valor;
}

void GrupoDeRadio::Exibe(const Value& valor)
{
    // Rules read an empty number as 0, and the group shows what they do.
    const bool numeroVazio = valor.IsNull() && Coluna() && Coluna()->IsNumber();
    // A null in a numeric column thus checks the option whose value reads "0", if there is one.
    const int posicao = Posicao(opcoes_, numeroVazio ? Value(0) : valor);
    // An exclusive group would not let its last button be cleared.
    botoes_->setExclusive(false);
    // Ids start at 0, so a position of -1 clears every button.
    for (QAbstractButton* botao : botoes_->buttons())
        botao->setChecked(botoes_->id(botao) == posicao);
    botoes_->setExclusive(true);
}

ListaDeOpcoes::ListaDeOpcoes(Controlador& controlador, const QString& legenda, Opcoes opcoes)
    : Controle(controlador, new ListaSemRoda, legenda), lista_(static_cast<QComboBox&>(*widget_))
{
    lista_.setMinimumHeight(26);
    lista_.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Leaves out focus by the wheel, which a combo box may otherwise take.
    lista_.setFocusPolicy(Qt::StrongFocus);
    connect(&lista_, &QComboBox::activated, this, [this](int indice) {
        // Must come before Escolheu, as Le answers valor_ and not what the list shows.
        valor_ = opcoes_[indice].valor;
        Escolheu([this] { AoEscolher(); });
    });
    // DefineOpcoes ends by showing valor_, so the first option has to be in it by then.
    if (!opcoes.empty())
        valor_ = opcoes.front().valor;
    ListaDeOpcoes::DefineOpcoes(std::move(opcoes));
}

QString ListaDeOpcoes::Texto() const
{
    const int posicao = Posicao(opcoes_, Valor());
    if (posicao >= 0)
        return opcoes_[posicao].legenda;
    return lista_.isEditable() ? Valor().Text() : QString();
}

void ListaDeOpcoes::DefineOpcoes(Opcoes opcoes)
{
    // Options and items are replaced together, since Exibe looks up opcoes_ by the list's index.
    // valor_ stays even when no new option matches it, and shows again once one does.
    opcoes_ = std::move(opcoes);
    QStringList legendas;
    for (const Opcao& opcao : opcoes_)
        legendas << opcao.legenda.trimmed();
    lista_.clear();
    lista_.addItems(legendas);
    static_cast<ListaSemRoda&>(lista_).OpcoesMudaram();
    ListaDeOpcoes::Exibe(valor_);
}

Controle::Largura ListaDeOpcoes::LarguraNatural() const
{
    qsizetype letras = lista_.isEditable() ? 8 : 3;
    for (const Opcao& opcao : opcoes_)
        letras = std::max(letras, opcao.legenda.trimmed().size());
    // What is typed scrolls as in any box; a choice must show whole.
    return {int(std::min<qsizetype>(letras, maiorLista)) + letrasDaSeta, letras > maiorListaFixa, !lista_.isEditable()};
}

void ListaDeOpcoes::AceitaDigitacao()
{
    lista_.setEditable(true);
    // An item added by the list itself would have no counterpart in opcoes_.
    lista_.setInsertPolicy(QComboBox::NoInsert);
    lista_.setCompleter(nullptr);
    connect(lista_.lineEdit(), &QLineEdit::textEdited, this, [this](const QString& digitado) {
        // setEditText sends the cursor to the end, so it is put back where the user was typing. It
        // does not send textEdited, so this does not call itself.
        const int cursor = lista_.lineEdit()->cursorPosition();
        valor_ = maiusculas ? digitado.toUpper() : digitado;
        lista_.setEditText(valor_.Text());
        lista_.lineEdit()->setCursorPosition(cursor);
        Digitou();
    });
}

Value ListaDeOpcoes::Le() const
{
    return valor_;
}

void ListaDeOpcoes::Exibe(const Value& valor)
{
    const int atual = lista_.currentIndex();
    // Where two options have equal values, this keeps the one already shown instead of jumping to
    // the first.
    const bool jaExibe = atual >= 0 && Equivale(opcoes_[atual].valor, valor);
    // DefineOpcoes passes valor_ itself, so the copy is made before the assignment.
    valor_ = Value(valor);
    if (!jaExibe)
        lista_.setCurrentIndex(Posicao(opcoes_, valor_));
    // Comes after the index is set to -1, which empties the line edit.
    if (lista_.isEditable() && lista_.currentIndex() < 0)
        lista_.setEditText(valor_.Text());
}

ListaDeRegistros::ListaDeRegistros(Controlador& controlador, const QString& legenda, ClientDataSet& origem,
                                   QString chave, QStringList exibidas)
    : ListaDeOpcoes(controlador, legenda, {}), origem_(origem), chave_(std::move(chave)), exibidas_(std::move(exibidas))
{
    controlador_.Acompanha(origem_);
    assinatura_ = origem_.Observe([this](const DataEvent& evento) {
        // Moving to another row leaves the options as they are. Other events only raise the flag,
        // so many of them cost one reload.
        desatualizada_ = desatualizada_ || evento.kind != DataEvent::Kind::Scrolled;
    });
    controlador_.AoAtualizar([this] {
        // The flag is lowered before loading, so an event raised meanwhile counts for the next
        // update. It starts raised, which brings the first load.
        if (std::exchange(desatualizada_, false))
            CarregaOpcoes();
    });
}

Controle::Largura ListaDeRegistros::LarguraNatural() const
{
    // The width comes from the columns, not the rows, which may not be loaded yet. A single column
    // of size 2 asks for 3 + 3 = 6.
    const bool curta = exibidas_.size() == 1 && origem_.HasField(exibidas_.first()) &&
                       origem_.FieldByName(exibidas_.first()).size == 2;
    return curta ? Largura{3 + letrasDaSeta, false, true} : Largura{30, true, true};
}

void ListaDeRegistros::AoEscolher()
{
    origem_.Locate(chave_, Le());
}

void ListaDeRegistros::CarregaOpcoes()
{
    Opcoes opcoes;
    for (const Row& linha : origem_.Rows()) {
        QStringList partes;
        for (const QString& coluna : std::as_const(exibidas_))
            partes << linha[coluna].Text().trimmed();
        // Columns holding "10" and "Norte" read "10 - Norte", while the option's value is the key.
        opcoes.push_back({partes.join(" - "), linha[chave_]});
    }
    DefineOpcoes(std::move(opcoes));
}

} // namespace velvora::ui
