#include "ui/grade.h"

#include "ui/botoes.h"
#include "ui/controlador.h"
#include "ui/controles/modelo_de_grade.h"
#include "ui/controles/tabela.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

namespace velvora::ui {

Grade::Grade(Controlador& controlador, ClientDataSet& dataset, Colunas colunas)
    : Elemento(controlador, new Tabela), dataset_(dataset), tabela_(static_cast<Tabela&>(*widget_)),
      modelo_(new ModeloDeGrade(controlador, dataset, this))
{
    DefineColunas(std::move(colunas));
    tabela_.setModel(modelo_);
    connect(tabela_.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& celula) { VaiPara(celula.row()); });
    connect(&tabela_, &QTableView::doubleClicked, this, [this](const QModelIndex& celula) {
        if (!modelo_->ColunaEm(celula.column()).editavel)
            Escolhe();
    });
    connect(tabela_.horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { controlador_.Executa([&] { OrdenaGridPorTitulo(coluna); }); });
    // A click on a title sorts; it must not also select the column and so move the current row.
    disconnect(tabela_.horizontalHeader(), SIGNAL(sectionPressed(int)), &tabela_, nullptr);
    disconnect(tabela_.horizontalHeader(), SIGNAL(sectionEntered(int)), &tabela_, nullptr);
    controlador_.AoAtualizar([this] { Sincroniza(); });
    controlador_.AoConcluirDigitacao([this](Validacao) { tabela_.FechaEditor(); });
}

Grade& Grade::DefineColunas(Colunas colunas)
{
    modelo_->DefineColunas(std::move(colunas));
    return *this;
}

Grade& Grade::AoEscolher(Tarefa tarefa)
{
    aoEscolher_ = std::move(tarefa);
    return *this;
}

Grade& Grade::Menu(const std::vector<Acao*>& acoes)
{
    QMenu* menu = CriaMenu(acoes, tabela_);
    for (QAction* nativa : menu->actions()) {
        controlador_.Janela().removeAction(nativa);
        nativa->setShortcutContext(Qt::WidgetShortcut);
        tabela_.addAction(nativa);
    }
    tabela_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&tabela_, &QWidget::customContextMenuRequested, menu,
            [this, menu](QPoint ponto) { menu->popup(tabela_.viewport()->mapToGlobal(ponto)); });
    return *this;
}

Grade& Grade::CorDaLinha(std::function<QColor(const Row&)> cor)
{
    modelo_->corDaLinha = std::move(cor);
    return *this;
}

Grade& Grade::CoresDaSelecao(const QColor& fundo, const QColor& texto)
{
    QPalette cores;
    cores.setColor(QPalette::Highlight, fundo);
    cores.setColor(QPalette::HighlightedText, texto);
    tabela_.setPalette(cores);
    return *this;
}

Grade& Grade::SelecaoEmNegrito()
{
    tabela_.selecaoEmNegrito = true;
    return *this;
}

Grade& Grade::Altura(int linhas)
{
    tabela_.DefineAltura(linhas);
    return *this;
}

Grade& Grade::PermiteIncluirEExcluir()
{
    incluiEExclui_ = true;
    return *this;
}

Grade& Grade::HabilitadaSe(Condicao condicao)
{
    controlador_.AoAtualizar([this, condicao = std::move(condicao)] { Habilita(condicao()); });
    return *this;
}

void Grade::OrdenaGridPorTitulo(int coluna)
{
    const Field& campo = modelo_->CampoEm(coluna);
    if (dataset_.IsOpen() && campo.type != FieldType::Memo && campo.type != FieldType::Blob)
        dataset_.SortBy(campo.name);
}

bool Grade::eventFilter(QObject* alvo, QEvent* evento)
{
    if (Elemento::eventFilter(alvo, evento))
        return true;
    return evento->type() == QEvent::KeyPress && TrataTecla(*static_cast<QKeyEvent*>(evento));
}

void Grade::Sincroniza()
{
    const QScopedValueRollback emCurso(sincronizando_, true);
    const int coluna = std::max(tabela_.currentIndex().column(), 0);
    if (modelo_->Sincroniza())
        tabela_.MedeColunas();

    int ordenada = -1;
    for (int secao = 0; secao < modelo_->columnCount() && ordenada < 0; ++secao)
        if (!dataset_.SortedBy().isEmpty() && modelo_->CampoEm(secao).name == dataset_.SortedBy())
            ordenada = secao;
    tabela_.DestacaTitulo(ordenada);

    const int linha = dataset_.RowIndex();
    if (tabela_.currentIndex().row() != linha || !tabela_.selectionModel()->hasSelection())
        tabela_.selectionModel()->setCurrentIndex(modelo_->index(linha, coluna),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tabela_.viewport()->update();
}

void Grade::VaiPara(int linha)
{
    if (sincronizando_ || linha < 0 || linha == dataset_.RowIndex() || linha >= dataset_.RecordCount())
        return;
    controlador_.Executa([&] {
        controlador_.ConcluiDigitacao(Validacao::Exigida);
        dataset_.GoTo(linha);
    });
}

void Grade::Escolhe()
{
    controlador_.Executa([this] {
        controlador_.ConcluiDigitacao(Validacao::Exigida);
        if (aoEscolher_ && !dataset_.IsEmpty())
            aoEscolher_();
    });
}

bool Grade::TrataTecla(const QKeyEvent& tecla)
{
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
        Escolhe();
        return true;
    }
    if (!incluiEExclui_ || tabela_.Editando())
        return false;

    const bool naUltima = dataset_.RowIndex() == dataset_.RecordCount() - 1;
    if (tecla.key() == Qt::Key_Insert || (tecla.key() == Qt::Key_Down && naUltima)) {
        controlador_.Executa([this] { dataset_.Append(); });
        return true;
    }
    if (tecla.keyCombination() == (Qt::CTRL | Qt::Key_Delete) && !dataset_.IsEmpty()) {
        controlador_.Executa([this] {
            if (controlador_.Usuario().PerguntaConfirmacao("Confirma a exclusão deste registro?"))
                dataset_.Delete();
        });
        return true;
    }
    return false;
}

} // namespace velvora::ui
