// A workstation without windows, for tests that need a whole process to kill or to compete with. It opens an
// installation as the program does and answers each line of its input, "<action> [number]", with one line:
// "ok <number>", "recusa <message>" or "falha <message>". An "ok" is written only after the action has committed.

#include "system/estacao/balcao.h"

#include <QCoreApplication>
#include <iostream>

namespace {

QString Responde(velvora::test::Balcao& balcao, const QString& linha)
{
    try {
        return QString("ok %1").arg(balcao.Executa(linha.section(' ', 0, 0), linha.section(' ', 1).toInt()));
    } catch (const velvora::Recusa& recusa) {
        return "recusa " + recusa.Mensagem();
    } catch (const std::exception& erro) {
        return "falha " + velvora::MensagemDe(erro);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 3)
        qFatal("usage: estacao_de_teste FOLDER SEED");

    velvora::test::Balcao balcao(argumentos[1], argumentos[2].toUInt());
    for (std::string linha; std::getline(std::cin, linha);)
        std::cout << Responde(balcao, QString::fromStdString(linha)).simplified().toStdString() << std::endl;
}
