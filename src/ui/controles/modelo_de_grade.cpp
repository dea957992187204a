/*
 * Shows a dataset in Qt's table views and writes the edited cells back through the controller.
 * Dataset events and new column descriptions only raise a flag; Sincroniza then resets the model,
 * with a fresh row count and the columns matched to their fields. While the flag is up, data
 * answers nothing, so Sincroniza must run before the view can show the rows again.
 */
#include "ui/controles/modelo_de_grade.h"

#include "ui/controlador.h"

#include <QScopeGuard>

namespace velvora::ui {

ModeloDeGrade::ModeloDeGrade(Controlador& controlador, ClientDataSet& dataset, QObject* dono)
    : QAbstractTableModel(dono), controlador_(controlador), dataset_(dataset)
{
    controlador_.Acompanha(dataset_);
    assinatura_ = dataset_.Observe([this](const DataEvent& evento) {
        desatualizado_ = desatualizado_ || evento.kind == DataEvent::Kind::RowsChanged;
    });
}

void ModeloDeGrade::DefineColunas(Colunas colunas)
{
    descritas_ = std::move(colunas);
    desatualizado_ = true;
}

bool ModeloDeGrade::Sincroniza()
{
    // The count is compared too, which catches a change in size that raised no flag.
    if (!desatualizado_ && linhas_ == dataset_.RecordCount())
        return false;
    beginResetModel();
    // A guard, so that the reset is closed even if resolving the columns throws.
    const auto termina = qScopeGuard([this] { endResetModel(); });
    desatualizado_ = false;
    linhas_ = dataset_.RecordCount();
    ResolveColunas();
    return true;
}

void ModeloDeGrade::ResolveColunas()
{
    const FieldList& campos = dataset_.Fields();
    Colunas descricoes = descritas_;
    if (descricoes.empty())
        for (const Field& campo : campos)
            descricoes.emplace_back(campo.name, campo.name);

    colunas_.clear();
    for (Coluna& descricao : descricoes) {
        const int indice = dataset_.IsOpen() ? FieldIndex(campos, descricao.campo) : FindField(campos, descricao.campo);
        // An unknown field leaves an empty Field with index -1, so the column keeps its place and
        // title.
        Field campo = indice < 0 ? Field{} : campos[indice];
        if (!descricao.formato.isEmpty())
            campo.displayFormat = descricao.formato;
        colunas_.push_back({std::move(descricao), std::move(campo), indice});
    }
}

int ModeloDeGrade::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : linhas_;
}

int ModeloDeGrade::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(colunas_.size());
}

QVariant ModeloDeGrade::data(const QModelIndex& celula, int papel) const
{
    // The view may paint between a change of the dataset and the next Sincroniza.
    if (!celula.isValid() || desatualizado_ || celula.row() >= dataset_.RecordCount())
        return {};
    const auto& [coluna, campo, indice] = colunas_[celula.column()];
    // Fetched on demand, as alignment and other roles do not need the row.
    const auto linha = [&] { return dataset_.RowAt(celula.row()); };

    switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (coluna.marca)
            return {};
        return coluna.texto ? coluna.texto(linha()) : campo.DisplayText(linha().At(indice));
    case Qt::CheckStateRole:
        if (!coluna.marca)
            return {};
        // Compared as text, so a mark of 1 also matches a column that holds "1". Any other value
        // shows unchecked.
        return linha().At(indice).Text() == coluna.marca->marcado.Text() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: return Alinhamento(celula.column()).toInt();
    case Qt::ForegroundRole: {
        const QColor cor = corDaLinha ? corDaLinha(linha()) : QColor();
        return cor.isValid() ? QVariant(cor) : QVariant();
    }
    default: return {};
    }
}

QVariant ModeloDeGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || secao >= columnCount())
        return {};
    if (papel == Qt::TextAlignmentRole)
        return Alinhamento(secao).toInt();
    return papel == Qt::DisplayRole ? QVariant(ColunaEm(secao).titulo) : QVariant();
}

Qt::ItemFlags ModeloDeGrade::flags(const QModelIndex& celula) const
{
    const Qt::ItemFlags comuns = QAbstractTableModel::flags(celula);
    if (!celula.isValid() || !ColunaEm(celula.column()).editavel)
        return comuns;
    return comuns | (ColunaEm(celula.column()).marca ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool ModeloDeGrade::setData(const QModelIndex& celula, const QVariant& valor, int papel)
{
    // An editor closed without a change must not put the dataset into editing.
    if (valor == data(celula, papel))
        return true;
    // A copy, since Sincroniza rebuilds colunas_ and a reference into it would not survive that.
    const ColunaResolvida coluna = colunas_[celula.column()];
    return controlador_.Executa([&] {
        const auto& marca = coluna.descricao.marca;
        const Value novo = !marca                         ? coluna.campo.Parse(valor.toString())
                           : valor.toInt() == Qt::Checked ? marca->marcado
                                                          : marca->desmarcado;
        // Edit and Set work on the current row, so the edited one must become current first.
        // Staying put when it already is avoids a needless move.
        if (celula.row() != dataset_.RowIndex())
            dataset_.GoTo(celula.row());
        dataset_.Edit();
        dataset_.Set(coluna.descricao.campo, novo);
    });
}

Qt::Alignment ModeloDeGrade::Alinhamento(int secao) const
{
    // Only plain numbers go to the right; a numeric field shown through texto or as a mark stays
    // on the left.
    const bool numero = CampoEm(secao).IsNumber() && !ColunaEm(secao).texto && !ColunaEm(secao).marca;
    return (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace velvora::ui
