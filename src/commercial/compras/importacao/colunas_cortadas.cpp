/*
 * Compares the text of each value with the size that the schema declares for its column, and words
 * the excess as lines for the user; it only reports, and cuts nothing itself.
 */
#include "commercial/compras/importacao/colunas_cortadas.h"

#include "data/schema/schema.h"

namespace velvora {

QStringList ColunasCortadas(const QString& tabela, const Params& colunas, const QString& onde)
{
    const schema::Table* descricao = schema::FindTable(tabela);
    QStringList cortadas;
    for (const Param& coluna : colunas) {
        const schema::Column* daTabela = descricao ? descricao->FindColumn(coluna.name) : nullptr;
        // A table or column that the schema does not describe, one without a size, and a null
        // value have nothing to exceed.
        if (!daTabela || daTabela->size <= 0 || coluna.value.IsNull())
            continue;
        const QString texto = coluna.value.Text();
        // With a size of 60, a text of 60 characters passes and one of 61 is listed.
        if (texto.size() > daTabela->size)
            cortadas << QString("%1%2: \"%3\" tem %4 caracteres, e serão guardados os %5 primeiros")
                            .arg(onde, daTabela->name, texto)
                            .arg(texto.size())
                            .arg(daTabela->size);
    }
    return cortadas;
}

QString AvisoDeColunasCortadas(const QStringList& cortadas, const QString& onde)
{
    return QString("Estes dados do documento passam do tamanho que %1 guarda e serão gravados cortados:\n").arg(onde) +
           cortadas.join('\n');
}

} // namespace velvora
