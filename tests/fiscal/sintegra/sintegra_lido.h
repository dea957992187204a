// A Sintegra file as its reader sees it. Reading it checks the length of every record and the totals of record 90.
#pragma once

#include "base/arquivos.h"
#include "base/currency.h"
#include "support/fixtures.h"

#include <QMap>

namespace velvora::test {

// The checks are EXPECTs in the constructor, so a wrong file is reported and still leaves an
// object whose records can be read.
class SintegraLido {
public:
    explicit SintegraLido(const QString& arquivo) : linhas_(QString::fromLatin1(LerArquivo(arquivo)).split("\r\n"))
    {
        // Each record ends in CRLF, so the split leaves one empty piece after the last. Taking it
        // off leaves one element for each record.
        EXPECT_EQ(linhas_.takeLast(), "");
        // 99 stands for the whole file, so it starts from the number of lines, with records 10, 11
        // and 90 among them. Those three types are then taken out of the map, because record 90
        // declares no totals of their own.
        QMap<QString, qint64> contados{{"99", linhas_.size()}};
        for (const QString& linha : linhas_) {
            EXPECT_EQ(linha.size(), 126) << linha;
            ++contados[linha.left(2)];
        }
        EXPECT_EQ(contados.take("10"), 1);
        EXPECT_EQ(contados.take("11"), 1);

        const qint64 linhas90 = contados.take("90");
        QMap<QString, qint64> declarados;
        for (const QString& linha : Linhas("90")) {
            EXPECT_EQ(linha.right(1).toInt(), linhas90);
            // Totals start at position 31, ten characters each: "5000000012" declares 12 records
            // of type 50. Removing ten at a time ends the loop when the text is empty.
            for (QString totais = linha.mid(30, 95).trimmed(); !totais.isEmpty(); totais.remove(0, 10))
                declarados[totais.left(2)] = totais.mid(2, 8).toInt();
        }
        EXPECT_EQ(declarados.toStdMap(), contados.toStdMap());
    }

    /// Without their closing blanks.
    QStringList Linhas(const QString& inicio) const
    {
        QStringList achadas;
        for (const QString& linha : linhas_) {
            if (linha.startsWith(inicio))
                achadas << linha.trimmed();
        }
        return achadas;
    }

    /// Positions count from 1.
    QStringList Campos(const QString& inicio, int posicao, int largura) const
    {
        QStringList campos;
        for (const QString& linha : Linhas(inicio))
            campos << linha.mid(posicao - 1, largura).trimmed();
        return campos;
    }

    // Fields hold cents without a separator: "0000012345" adds 123.45. A blank field adds zero.
    Currency Soma(const QString& inicio, int posicao, int largura) const
    {
        Currency soma;
        for (const QString& campo : Campos(inicio, posicao, largura))
            soma += Currency::DeCentavos(campo.toLongLong());
        return soma;
    }

private:
    QStringList linhas_;
};

} // namespace velvora::test
