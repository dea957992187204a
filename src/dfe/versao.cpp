/*
 * Writes layout versions with two decimals and picks, from a list of names, the highest version
 * within a limit.
 */
#include "dfe/versao.h"

#include "base/numeros.h"

namespace velvora::dfe {

QString FormatarVersao(double versao)
{
    return FormatarDecimal(versao, 2, '.');
}

NomeComVersao MaiorVersaoAte(double limite, const QStringList& nomes, const QString& prefixo, const QString& sufixo)
{
    NomeComVersao melhor;
    for (const QString& nome : nomes) {
        if (!nome.startsWith(prefixo, Qt::CaseInsensitive) || !nome.endsWith(sufixo, Qt::CaseInsensitive))
            continue;
        // "nfe_v4.00.xsd" with prefix "nfe_v" and suffix ".xsd" leaves "4.00". Unreadable numbers
        // become 0, which never beats the initial 0.
        const double versao = LerDouble(nome.chopped(sufixo.size()).mid(prefixo.size())).value_or(0);
        if (versao > melhor.Versao && versao <= ArredondarMeioFora(limite))
            melhor = {nome, versao};
    }
    return melhor;
}

} // namespace velvora::dfe
