#include "ecf/kit/linhas.h"

#include "base/texto.h"

namespace velvora::ecf {
namespace {

/// Stands for a command while the text is wrapped. No byte turns into it.
constexpr QChar marca = QChar::ObjectReplacementCharacter;

QString Marcar(QByteArrayView texto, MedidorDeComando medir, QByteArrayList& comandos)
{
    QString marcado;
    while (!texto.isEmpty()) {
        const qsizetype tamanho = std::min(medir(texto), texto.size());
        if (tamanho > 0)
            comandos << texto.first(tamanho).toByteArray();
        marcado += tamanho > 0 ? marca : QLatin1Char(texto.front());
        texto = texto.sliced(std::max<qsizetype>(tamanho, 1));
    }
    return marcado;
}

QByteArray Restaurar(const QString& linha, QByteArrayList& comandos)
{
    QByteArray bytes;
    for (const QChar letra : linha)
        bytes += letra == marca ? comandos.takeFirst() : QByteArray(1, letra.toLatin1());
    return bytes;
}

} // namespace

QByteArrayList QuebrarComComandos(const QByteArray& texto, int colunas, MedidorDeComando medir)
{
    QByteArrayList comandos, linhas;
    for (const QString& linha : SepararLinhas(Marcar(texto, medir, comandos))) {
        const bool cabe = linha.size() - linha.count(marca) <= colunas;
        for (const QString& trecho : cabe ? QStringList{linha} : QuebrarLinhas(linha, colunas))
            linhas << Restaurar(trecho, comandos);
    }
    return linhas;
}

} // namespace velvora::ecf
