// The view behind a Grade: its look, and column widths that follow the contents and fill the window.
#pragma once

#include <QTableView>

namespace velvora::ui {

class ModeloDeGrade;

class Tabela : public QTableView {
public:
    Tabela();

    bool selecaoEmNegrito = false;

    /// Measures the columns anew, unless the user has given them widths of their own.
    void MedeColunas();
    /// -1 for none.
    void DestacaTitulo(int coluna);
    void DefineAltura(int linhas);
    /// Stores the cell being typed, if any.
    void FechaEditor();
    bool Editando() const { return state() == EditingState; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    class Titulos;

    const ModeloDeGrade& Modelo() const;
    int LarguraDoConteudo(int coluna) const;
    void DistribuiLarguras();

    Titulos* titulos_;
    std::vector<int> larguras_;
    int colunaElastica_ = -1;
    bool distribuindo_ = false;
    bool largurasDoUsuario_ = false;
};

} // namespace velvora::ui
