// Wraps a text whose tags are already the printer's commands. A command is never cut, and its bytes are never taken
// for blanks or line breaks.
#pragma once

#include <QByteArrayList>

namespace velvora::ecf {

/// The size of the command with which the text begins; 0 when it begins with something to print.
using MedidorDeComando = qsizetype (*)(QByteArrayView texto);

QByteArrayList QuebrarComComandos(const QByteArray& texto, int colunas, MedidorDeComando medir);

} // namespace velvora::ecf
