/*
 * Builds the damaged files from the template.fdb beside the test program, by cutting copies or
 * overwriting ranges of them, and stops the run if it cannot be opened.
 */
#include "support/database/bancos_ruins.h"

#include <QCoreApplication>
#include <QFile>

namespace velvora::test {

std::vector<BancoRuim> BancosRuins()
{
    QFile modelo(QCoreApplication::applicationDirPath() + "/template.fdb");
    if (!modelo.open(QIODevice::ReadOnly))
        qFatal("no template.fdb beside the test");
    const QByteArray banco = modelo.readAll();
    // Overwrites bytes from de up to, but not including, ate. The pattern depends on the index
    // alone, so every run gives the same damage.
    const auto estragado = [&banco](qsizetype de, qsizetype ate) {
        QByteArray copia = banco;
        for (qsizetype i = de; i < ate; ++i)
            copia[i] = char(i * 131 + 7);
        return copia;
    };
    return {
        {"cortado.fdb", banco.left(banco.size() / 3), "está danificado: está cortado"},
        {"vazio.fdb", {}, "está danificado: está cortado"},
        {"aleatorio.fdb", estragado(0, 200000).left(200000), "não é um banco de dados, ou está danificado"},
        {"paginas.fdb", estragado(3 * 16384, 3 * 16384 + 4000), "está danificado"},
        {"cabecalho.fdb", estragado(100, 4000), "está danificado"},
    };
}

} // namespace velvora::test
