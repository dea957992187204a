// A grid over a dataset. Its selected row is the dataset's current row, and a click on a title sorts by it.
// It is read-only but for the columns marked Editavel.
#pragma once

#include "data/client_dataset.h"
#include "ui/coluna.h"
#include "ui/elemento.h"

#include <QColor>

class QKeyEvent;

namespace velvora::ui {

class ModeloDeGrade;
class Tabela;

/// For a label beside a grid that is edited in place and saved by Enter.
inline constexpr char teclasDaGrade[] = "Insert inclui, Ctrl+Delete exclui e Enter grava.";

class Grade : public Elemento {
public:
    Grade(Controlador& controlador, ClientDataSet& dataset, Colunas colunas);

    Grade& DefineColunas(Colunas colunas);
    /// A double click or Enter, when there is a row.
    Grade& AoEscolher(Tarefa tarefa);
    /// The grid's pop-up menu. The actions' keys work only while the grid has the focus.
    Grade& Menu(const std::vector<Acao*>& acoes);
    /// The colour of a row's text; an invalid colour keeps the usual one.
    Grade& CorDaLinha(std::function<QColor(const Row&)> cor);
    Grade& CoresDaSelecao(const QColor& fundo, const QColor& texto);
    Grade& SelecaoEmNegrito();
    /// The least number of rows on view.
    Grade& Altura(int linhas);
    /// Insert, or the down arrow on the last row, appends a row; Ctrl+Delete deletes one after asking.
    Grade& PermiteIncluirEExcluir();
    Grade& HabilitadaSe(Condicao condicao);

    /// Memo and binary columns do not sort.
    void OrdenaGridPorTitulo(int coluna);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void Sincroniza();
    void VaiPara(int linha);
    void Escolhe();
    bool TrataTecla(const QKeyEvent& tecla);

    ClientDataSet& dataset_;
    Tabela& tabela_;
    ModeloDeGrade* modelo_;
    Tarefa aoEscolher_;
    bool incluiEExclui_ = false;
    bool sincronizando_ = false;
};

} // namespace velvora::ui
