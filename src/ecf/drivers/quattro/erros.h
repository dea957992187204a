// The Quattro printer's error codes, which its refusals carry in the three characters before the closing "}".
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velvora::ecf::quattro {

/// Empty for a code without an entry, whose refusal keeps the printer's own text.
QString TextoDoErroQuattro(int codigo);

/// The code of a refusal; none when its field is not a number.
std::optional<int> CodigoDaRecusaQuattro(const QByteArray& resposta);

constexpr int semPapel = 68, semResposta = 98;

} // namespace velvora::ecf::quattro
