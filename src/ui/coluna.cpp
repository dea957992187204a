/*
 * Fills in a column's description by chained calls, each of which stores one setting and returns
 * the same column.
 */
#include "ui/coluna.h"

namespace velvora::ui {

Coluna& Coluna::Largura(int letras)
{
    largura = letras;
    return *this;
}

Coluna& Coluna::Formato(const QString& mascara)
{
    formato = mascara;
    return *this;
}

Coluna& Coluna::Casas(int casas)
{
    // Shares the formato field with Formato, so the later of the two calls wins.
    return Formato(MascaraDeCasas(casas));
}

Coluna& Coluna::Editavel()
{
    editavel = true;
    return *this;
}

Coluna& Coluna::Escolhas(const QStringList& textos)
{
    escolhas = textos;
    return Editavel();
}

Coluna& Coluna::Marca(const Value& marcado, const Value& desmarcado)
{
    marca = {marcado, desmarcado};
    return *this;
}

Coluna& Coluna::Texto(std::function<QString(const Row&)> novo)
{
    texto = std::move(novo);
    return *this;
}

QString MascaraDeCasas(int casas)
{
    // 3 gives "#,##0.000"; 0 or less gives "#,##0", with no point left hanging.
    return casas > 0 ? "#,##0." + QString(casas, '0') : QString("#,##0");
}

} // namespace velvora::ui
