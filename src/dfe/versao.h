// Layout versions as they appear in attributes, schema file names and the service table.
#pragma once

#include <QStringList>

namespace velvora::dfe {

/// "3.10".
QString FormatarVersao(double versao);

struct NomeComVersao {
    QString Nome; ///< Empty when none serves.
    double Versao = 0;
};

/// Among the names of the form prefixo + number + sufixo, in any case, the one whose number is highest without
/// passing `limite`.
NomeComVersao MaiorVersaoAte(double limite, const QStringList& nomes, const QString& prefixo,
                             const QString& sufixo = {});

} // namespace velvora::dfe
