// What the operating system calls its ports and print queues, and how a job reaches a queue. This is the only
// file of the device layer that is particular to Linux.
#pragma once

#include <QStringList>

namespace velvora::ecf::sistema {

/// Whether the path names a terminal device.
bool EhCaminhoSerial(const QString& porta);
/// COM1 is /dev/ttyS0. A path stays as it is.
QString CaminhoSerial(const QString& porta);
/// LPT1 is /dev/lp0.
QString CaminhoParalela(const QString& porta);

QStringList FilasDeImpressao();
/// Empty when there is no default.
QString FilaPadrao();
/// Whether the spooler took the job.
bool ImprimirCru(const QString& fila, const QString& titulo, const QByteArray& bytes);

} // namespace velvora::ecf::sistema
