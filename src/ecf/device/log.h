// The pieces of a device's communication log, shared by fiscal printers, receipt printers and scales.
#pragma once

#include <QDateTime>

namespace velvora::ecf {

/// Bytes made readable: STX "A" 255 becomes "[STX]A[255]".
QString TraduzirControles(QByteArrayView bytes);

/// The lines that open a session, between two rules: "ATIVAR - <momento> - Modelo: <modelo> - Porta: <porta>", followed
/// at once by `detalhes`.
QString FaixaDeAtivacao(const QDateTime& momento, const QString& modelo, const QString& porta, const QString& detalhes);

/// Adds the line and CR LF. An empty name means no log, and a log that cannot be written never stops a sale.
void AcrescentarAoLog(const QString& arquivo, const QString& linha);

} // namespace velvora::ecf
