// One running estacao_de_teste (see estacao/main.cpp), as the test sees it.
#pragma once

#include <QProcess>

namespace velvora::test {

// Starts a process that cannot outlive the test, however that ends.
void IniciaFilho(QProcess& processo, const QString& programa, const QStringList& argumentos = {});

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
