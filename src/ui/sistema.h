// What the windows tell or ask of the machine that the program runs on.
#pragma once

#include <QString>

namespace velvora::ui {

/// Four numbers joined by ".".
QString VersaoExecutavel();
/// The IPv4 address on the local network; the loopback address when there is none.
QString IPLocal();
/// Starts the external report program, with no arguments, and lets it outlive us. Answers whether it started.
bool AbreRelatoriosExternos(const QString& programa);

} // namespace velvora::ui
