// A dataset as a table model. It reads the rows where they lie, so a grid costs only what is on the screen.
#pragma once

#include "data/client_dataset.h"
#include "ui/coluna.h"

#include <QAbstractTableModel>
#include <QColor>

namespace velvora::ui {

class Controlador;

class ModeloDeGrade : public QAbstractTableModel {
public:
    ModeloDeGrade(Controlador& controlador, ClientDataSet& dataset, QObject* dono);

    /// With no columns, every field is shown under its name.
    void DefineColunas(Colunas colunas);
    const Coluna& ColunaEm(int secao) const { return colunas_[secao].descricao; }
    const Field& CampoEm(int secao) const { return colunas_[secao].campo; }
    /// Catches up with the dataset. Answers whether the rows were read anew.
    bool Sincroniza();

    std::function<QColor(const Row&)> corDaLinha;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& celula, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& celula) const override;
    bool setData(const QModelIndex& celula, const QVariant& valor, int papel) override;

private:
    struct ColunaResolvida {
        Coluna descricao;
        Field campo;
        int indice; ///< among the dataset's fields; -1 while they are unknown
    };

    void ResolveColunas();
    Qt::Alignment Alinhamento(int secao) const;

    Controlador& controlador_;
    ClientDataSet& dataset_;
    Subscription assinatura_;
    Colunas descritas_;
    std::vector<ColunaResolvida> colunas_;
    int linhas_ = 0;
    bool desatualizado_ = true;
};

} // namespace velvora::ui
