/*
 * Talks to a child process over its pipes, one line for each command and each answer. The waits
 * have no time limit, so a child that hangs holds the test.
 */
#include "system/estacao.h"

#include "base/erro.h"

#include <QCoreApplication>

#include <csignal>

namespace velvora::test {

Estacao::Estacao(const QString& instalacao, unsigned semente)
{
    IniciaFilho(processo_, QCoreApplication::applicationDirPath() + "/estacao_de_teste",
                {instalacao, QString::number(semente)});
}

Estacao::~Estacao()
{
    Mata();
}

void Estacao::Envia(const QStringList& comandos)
{
    processo_.write((comandos.join('\n') + '\n').toUtf8());
    while (processo_.bytesToWrite() > 0 && processo_.waitForBytesWritten(-1)) {
    }
}

// Looks at the buffer before waiting, so answers received before Mata are still read; once they
// run out and the process has ended, linha is empty.
Resposta Estacao::Le()
{
    while (!processo_.canReadLine() && processo_.waitForReadyRead(-1)) {
    }
    return {QString::fromUtf8(processo_.readLine()).trimmed()};
}

Resposta Estacao::Pede(const QString& comando)
{
    Envia({comando});
    return Le();
}

void Estacao::Mata()
{
    processo_.kill();
    processo_.waitForFinished(-1);
}

void Estacao::Encerra()
{
    processo_.closeWriteChannel();
    processo_.waitForFinished(-1);
    if (processo_.exitStatus() != QProcess::NormalExit || processo_.exitCode() != 0)
        throw Erro("The workstation did not end well");
}

} // namespace velvora::test
