#include "data/linhas_ead.h"

#include "base/arquivos.h"
#include "base/texto.h"

#include <QFile>

namespace velvora {

void RemoveLinhasEAD(const QString& caminho)
{
    if (!QFile::exists(caminho))
        return;

    // Latin-1 gives every byte back unchanged, whatever the file's code page is.
    QByteArray mantidas;
    for (const QString& linha : SepararLinhas(QString::fromLatin1(LerArquivo(caminho)))) {
        if (!linha.startsWith(u"EAD"))
            mantidas += linha.toLatin1() + "\r\n";
    }
    if (!mantidas.isEmpty())
        mantidas += "\r\n";
    GravarArquivo(caminho, mantidas);
}

} // namespace velvora
