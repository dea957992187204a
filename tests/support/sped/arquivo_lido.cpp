/*
 * Loads a whole file as lines and recounts its registers and blocks, to compare the results with
 * the counts that its own closing lines state. The constructor also notes whether the last line
 * was ended; a file that cannot be opened leaves no lines, and Divergencias then reports it as
 * incomplete. Divergencias counts everything before it compares, because a closing line may count
 * lines that come after it.
 */
#include "support/sped/arquivo_lido.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace velvora::test {
namespace {

// A line begins with a bar, so field 0 is empty and the code is field 1: in "|C170|2|" field 2 is
// "2".
QString Campo(const QString& linha, int numero)
{
    return linha.section('|', numero, numero);
}

} // namespace

ArquivoSpedLido::ArquivoSpedLido(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return;
    // Latin-1 agrees with Windows-1252 on every letter of Portuguese.
    linhas_ = QString::fromLatin1(arquivo.readAll()).split("\r\n");
    // A final CR LF leaves an empty last piece. An empty file also ends up here with no lines at
    // all, which is why Divergencias tests isEmpty() before first().
    terminado_ = linhas_.last().isEmpty();
    if (terminado_)
        linhas_.removeLast();
}

QStringList ArquivoSpedLido::Linhas(const QString& prefixo) const
{
    return linhas_.filter(QRegularExpression("^\\|" + prefixo));
}

QString ArquivoSpedLido::Codigos(const QString& prefixo) const
{
    QStringList codigos;
    for (const QString& linha : Linhas(prefixo))
        codigos << Campo(linha, 1);
    return codigos.join(' ');
}

QStringList ArquivoSpedLido::Divergencias() const
{
    if (!terminado_ || linhas_.isEmpty() || Campo(linhas_.first(), 1) != "0000" || Campo(linhas_.last(), 1) != "9999")
        return {"the file does not run from 0000 to 9999 and a final CR LF"};

    QStringList divergencias;
    QMap<QString, int> porRegistro, porBloco;
    static const QRegularExpression bemFormada(R"(\A\|[0-9A-Z]\d{3}\|([^\r\n]*\|)?\z)");
    for (const QString& linha : linhas_) {
        if (!bemFormada.match(linha).hasMatch())
            divergencias << "malformed: " + linha;
        ++porRegistro[Campo(linha, 1)];
        ++porBloco[Campo(linha, 1).left(1)];
    }

    // The comparison is between texts, so "07" does not pass for 7.
    const auto conferir = [&](const QString& linha, int campo, qsizetype contado) {
        if (Campo(linha, campo) != QString::number(contado))
            divergencias << QString("%1 should say %2").arg(linha).arg(contado);
    };
    QMap<QString, int> declaracoes;
    for (const QString& linha : linhas_) {
        const QString codigo = Campo(linha, 1);
        if (codigo == "9900") {
            conferir(linha, 3, porRegistro.value(Campo(linha, 2)));
            ++declaracoes[Campo(linha, 2)];
        } else if (codigo == "9999") {
            conferir(linha, 2, linhas_.size());
        } else if (codigo.endsWith("990")) {
            // The count includes the closing line itself, and for 9990 also the 9999 line, since a
            // block is the code's first character.
            conferir(linha, 2, porBloco.value(codigo.left(1)));
        }
    }

    // The keys are the registers found, so 9900 and 9999 need a 9900 line of their own too.
    for (const QString& codigo : porRegistro.keys())
        if (declaracoes.value(codigo) != 1)
            divergencias << codigo + " should have exactly one 9900 line";
    for (const QString& bloco : porBloco.keys())
        if (porRegistro.value(bloco + "001") != 1 || porRegistro.value(bloco + "990") != 1)
            divergencias << "block " + bloco + " should open and close exactly once";
    return divergencias;
}

} // namespace velvora::test
