/*
 * Draws a grid's table and works out how wide its columns are. MedeColunas measures each column
 * from its title and contents, keeps the results in larguras_ and picks at most one text column as
 * elastic; DistribuiLarguras then fits those widths to the viewport, and does so again when the
 * view is resized. Fitting leaves the measured widths untouched, so repeated resizes do not add
 * up. The model must be set before the first measuring. Once the user resizes a column, the
 * fitting stops for the life of the view.
 */
#include "ui/controles/tabela.h"

#include "ui/controles/modelo_de_grade.h"
#include "ui/tema.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <numeric>

namespace velvora::ui {
namespace {

constexpr int alturaDaLinha = 23;
constexpr int alturaDosTitulos = 26;
constexpr int folga = 16;
constexpr int linhasMedidas = 200;
constexpr int maiorColuna = 420;
constexpr int menorColunaElastica = 150;
constexpr int maiorLarguraPedida = 1000;
// A code (a state, a tax situation, a CFOP) reads badly stretched away from what follows it.
constexpr int maiorCodigo = 4;

// Least width in characters for a column that states none. A text field of size 40 asks for 14 and
// one of size 6 for 6; size 0 takes 14 as well. Longer contents can still widen the column in
// LarguraDoConteudo.
int LetrasMinimas(const Field& campo)
{
    if (campo.IsMoment())
        return campo.IsDate() ? 10 : 5;
    if (campo.IsNumber())
        return campo.IsInteger() ? 5 : 9;
    return campo.size > 0 ? std::min(campo.size, 14) : 14;
}

// Leaves Enter to the grid, which stores the cell at once rather than after the key has been handled.
class Celulas : public QStyledItemDelegate {
public:
    explicit Celulas(Tabela* tabela) : QStyledItemDelegate(tabela), tabela_(*tabela) {}

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& celula) const override
    {
        // Holds only while the view shows its ModeloDeGrade directly: a proxy model in between
        // would make this cast wrong.
        const auto& modelo = static_cast<const ModeloDeGrade&>(*celula.model());
        const QStringList& escolhas = modelo.ColunaEm(celula.column()).escolhas;
        if (escolhas.isEmpty())
            return QStyledItemDelegate::createEditor(pai, opcao, celula);
        auto* lista = new QComboBox(pai);
        lista->addItems(escolhas);
        return lista;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& celula) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, celula);
        if (tabela_.selecaoEmNegrito && opcao->state.testFlag(QStyle::State_Selected))
            opcao->font.setBold(true);
    }

    bool eventFilter(QObject* editor, QEvent* evento) override
    {
        const int tecla = evento->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(evento)->key() : 0;
        // The base filter never sees the two Enter keys; other events keep its usual treatment,
        // such as Esc dropping the edit.
        return tecla != Qt::Key_Return && tecla != Qt::Key_Enter && QStyledItemDelegate::eventFilter(editor, evento);
    }

private:
    const Tabela& tabela_;
};

} // namespace

class Tabela::Titulos : public QHeaderView {
public:
    Titulos() : QHeaderView(Qt::Horizontal)
    {
        // A header made by hand ignores clicks until told otherwise, unlike the one QTableView
        // makes for itself.
        setSectionsClickable(true);
        setFixedHeight(alturaDosTitulos);
        QFont negrito = font();
        negrito.setBold(true);
        setFont(negrito);
    }

    int destacado = -1;

protected:
    void paintSection(QPainter* pintor, const QRect& area, int secao) const override
    {
        // The whole section is painted here, so the style's own header look, its sort arrow
        // included, does not appear; the fill colour alone marks the highlighted column.
        pintor->fillRect(area, secao == destacado ? cor::TituloOrdenado : QColor(0xe6, 0xea, 0xf0));
        pintor->setPen(palette().color(QPalette::Mid));
        pintor->drawLine(area.bottomLeft(), area.bottomRight());
        pintor->drawLine(area.topRight(), area.bottomRight());
        pintor->setPen(palette().color(QPalette::Text));
        pintor->setFont(font());
        const int alinhamento = model()->headerData(secao, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
        pintor->drawText(area.adjusted(4, 0, -5, 0), alinhamento,
                         model()->headerData(secao, Qt::Horizontal).toString());
    }
};

Tabela::Tabela() : titulos_(new Titulos)
{
    setObjectName("grade");
    setHorizontalHeader(titulos_);
    // The view does not own its delegate, so the table is also its parent, which deletes it.
    setItemDelegate(new Celulas(this));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(alturaDaLinha);
    verticalHeader()->setDefaultSectionSize(alturaDaLinha);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(AnyKeyPressed | DoubleClicked | SelectedClicked);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    // Tab leaves the grid for the next control instead of walking the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    DefineAltura(4);
    // setColumnWidth raises this signal too, so a change counts as the user's only outside
    // DistribuiLarguras and with the mouse over the titles.
    connect(titulos_, &QHeaderView::sectionResized, this,
            [this] { largurasDoUsuario_ = largurasDoUsuario_ || (!distribuindo_ && titulos_->underMouse()); });
}

void Tabela::MedeColunas()
{
    larguras_.clear();
    colunaElastica_ = -1;
    int maiorTexto = 0;
    for (int coluna = 0; coluna < Modelo().columnCount(); ++coluna) {
        larguras_.push_back(LarguraDoConteudo(coluna));
        const Field& campo = Modelo().CampoEm(coluna);
        const int capacidade = campo.size > 0 ? std::min(campo.size, 50) : 50;
        // The declared size decides and the measured width only breaks ties, since no width
        // exceeds maiorColuna: size 40 at 100 pixels weighs 16900 and beats size 30 at 400 pixels,
        // 13000. A size of 0 or above 50 counts as 50, and on an exact tie the leftmost column
        // stays.
        const int peso = campo.IsText() && capacidade > maiorCodigo ? capacidade * maiorColuna + larguras_.back() : 0;
        if (peso > maiorTexto) {
            maiorTexto = peso;
            colunaElastica_ = coluna;
        }
    }
    // sizeHint adds up larguras_, so the layout has to be told that it changed.
    updateGeometry();
    DistribuiLarguras();
}

void Tabela::DestacaTitulo(int coluna)
{
    titulos_->destacado = coluna;
    titulos_->viewport()->update();
}

void Tabela::DefineAltura(int linhas)
{
    // Four rows give 26 + 4 * 23 = 118 pixels plus the frame. sizeHint reuses this height.
    setMinimumHeight(alturaDosTitulos + linhas * alturaDaLinha + 2 * frameWidth());
}

void Tabela::FechaEditor()
{
    if (QWidget* editor = Editando() ? indexWidget(currentIndex()) : nullptr) {
        // The commit must come first, while the editor still holds the text. NoHint keeps the view
        // from opening another cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QSize Tabela::sizeHint() const
{
    // The sum starts from the scroll bar's width, which leaves room for it beside the columns.
    const int colunas = std::accumulate(larguras_.begin(), larguras_.end(), verticalScrollBar()->sizeHint().width());
    return {std::min(colunas + 2 * frameWidth(), maiorLarguraPedida), minimumHeight()};
}

void Tabela::resizeEvent(QResizeEvent* evento)
{
    QTableView::resizeEvent(evento);
    DistribuiLarguras();
}

const ModeloDeGrade& Tabela::Modelo() const
{
    return static_cast<const ModeloDeGrade&>(*model());
}

int Tabela::LarguraDoConteudo(int coluna) const
{
    const Coluna& descricao = Modelo().ColunaEm(coluna);
    const int letras = descricao.largura > 0 ? descricao.largura : LetrasMinimas(Modelo().CampoEm(coluna));
    int largura = std::max(titulos_->fontMetrics().horizontalAdvance(descricao.titulo),
                           letras * fontMetrics().horizontalAdvance('0'));
    // Only the first 200 rows are measured, which bounds the cost on a large grid, and none when
    // the column states its width.
    for (int linha = 0; linha < std::min(Modelo().rowCount(), linhasMedidas) && descricao.largura == 0; ++linha)
        largura = std::max(largura, fontMetrics().horizontalAdvance(Modelo().index(linha, coluna).data().toString()));
    return std::min(largura + folga, maiorColuna);
}

// The roomiest text column takes what is left over, or gives up what is lacking.
void Tabela::DistribuiLarguras()
{
    // Resize events can arrive before the first measuring, when there is nothing to deal out.
    if (largurasDoUsuario_ || larguras_.empty())
        return;
    const QScopedValueRollback emCurso(distribuindo_, true);
    const int sobra = viewport()->width() - std::accumulate(larguras_.begin(), larguras_.end(), 0);
    const int total = int(larguras_.size());
    for (int coluna = 0; coluna < total; ++coluna) {
        int largura = larguras_[coluna];
        // With widths 100, 300 and 100, the middle one elastic, a viewport of 600 gives it 400;
        // one of 300 would leave it 100, so it stops at 150 and the grid scrolls. With no elastic
        // column, a surplus of 100 over three columns is shared as 34, 33 and 33, and a shortage
        // leaves the widths as measured.
        if (coluna == colunaElastica_)
            largura = std::max(largura + sobra, std::min(largura, menorColunaElastica));
        else if (colunaElastica_ < 0 && sobra > 0)
            largura += sobra / total + (coluna == 0 ? sobra % total : 0);
        setColumnWidth(coluna, largura);
    }
}

} // namespace velvora::ui
