// One running estacao_de_teste (see estacao/main.cpp), as the test sees it.
#pragma once

#include "support/fixtures.h"

#include <QProcess>

namespace velvora::test {

struct Resposta {
    bool Ok() const { return linha.startsWith("ok "); }
    int Id() const { return linha.section(' ', 1).toInt(); }

    QString linha; // empty when the process has ended
};

class Estacao {
public:
    Estacao(const QString& instalacao, unsigned semente);
    ~Estacao();

    // Does not wait for the answers.
    void Envia(const QStringList& comandos);
    // Waits for the next answer.
    Resposta Le();
    Resposta Pede(const QString& comando);

    // SIGKILL. The answers that it had given can still be read.
    void Mata();
    // Lets it finish its commands and disconnect.
    void Encerra();

private:
    QProcess processo_;
};

} // namespace velvora::test
