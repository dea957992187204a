// The description of a grid's column: {"Nome", "NOME"}, or Coluna("Valor", "VALOR").Casas(2).Editavel().
#pragma once

#include "data/row.h"

#include <functional>
#include <optional>

namespace velvora::ui {

struct Coluna {
    Coluna(QString titulo, QString campo) : titulo(std::move(titulo)), campo(std::move(campo)) {}

    /// In characters. Without it the column is as wide as its contents.
    Coluna& Largura(int letras);
    /// A number or date mask, in place of the field's own.
    Coluna& Formato(const QString& mascara);
    Coluna& Casas(int casas);
    Coluna& Editavel();
    /// Edited by choosing one of these texts.
    Coluna& Escolhas(const QStringList& textos);
    /// Shown as a tick box.
    Coluna& Marca(const Value& marcado = "S", const Value& desmarcado = "N");
    /// Shows a text made from the row in place of the value.
    Coluna& Texto(std::function<QString(const Row&)> texto);

    struct Estados {
        Value marcado;
        Value desmarcado;
    };

    QString titulo;
    QString campo;
    int largura = 0;
    QString formato;
    bool editavel = false;
    QStringList escolhas;
    std::optional<Estados> marca;
    std::function<QString(const Row&)> texto;
};

using Colunas = std::vector<Coluna>;

/// "#,##0.00" for 2.
QString MascaraDeCasas(int casas);

} // namespace velvora::ui
