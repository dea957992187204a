// What the windows tell or ask of the machine that the program runs on.
#pragma once

#include <QString>

namespace velvora::ui {

/// The product's one name, in every caption that names it.
inline constexpr char nomeDoAplicativo[] = "Velvora";
/// Four numbers joined by ".", the build's.
QString VersaoExecutavel();
/// "Velvora 1.0.0.0".
QString NomeEVersao();
/// The IPv4 address on the local network; the loopback address when there is none.
QString IPLocal();
/// Starts the external report program, with no arguments, and lets it outlive us. Answers whether it started.
bool AbreRelatoriosExternos(const QString& programa);

} // namespace velvora::ui
