#include "ecf/device/sistema.h"

#include "base/texto.h"

#include <QProcess>
#include <QRegularExpression>
#include <optional>

namespace velvora::ecf::sistema {
namespace {

/// The output of a spooler command, when it succeeds. No shell sees the arguments.
std::optional<QString> ExecutarSpooler(const QString& programa, const QStringList& argumentos,
                                       const QByteArray& entrada = {})
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("LC_ALL", "C");
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(programa, argumentos);
    if (!processo.waitForStarted())
        return std::nullopt;
    processo.write(entrada);
    processo.closeWriteChannel();
    if (!processo.waitForFinished() || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(processo.readAllStandardOutput());
}

QString NoNumerado(const QString& porta, const QString& padrao, const QString& prefixo)
{
    const auto achado = QRegularExpression(padrao, QRegularExpression::CaseInsensitiveOption).match(porta);
    return achado.hasMatch() ? prefixo + QString::number(achado.captured(1).toInt() - 1) : porta;
}

} // namespace

bool EhCaminhoSerial(const QString& porta)
{
    return porta.startsWith("/dev/tty") || porta.startsWith("/dev/pts/") || porta.startsWith("/dev/serial/");
}

QString CaminhoSerial(const QString& porta)
{
    return NoNumerado(porta, R"(^(?:\\\\\.\\)?COM([1-9]\d*):?$)", "/dev/ttyS");
}

QString CaminhoParalela(const QString& porta)
{
    return NoNumerado(porta, R"(^LPT([1-9]\d*):?$)", "/dev/lp");
}

QStringList FilasDeImpressao()
{
    return SepararLinhas(ExecutarSpooler("lpstat", {"-e"}).value_or(""));
}

QString FilaPadrao()
{
    // "system default destination: NAME"
    return ExecutarSpooler("lpstat", {"-d"}).value_or("").section(':', 1).trimmed();
}

bool ImprimirCru(const QString& fila, const QString& titulo, const QByteArray& bytes)
{
    return ExecutarSpooler("lp", {"-d", fila, "-t", titulo, "-o", "raw"}, bytes).has_value();
}

} // namespace velvora::ecf::sistema
