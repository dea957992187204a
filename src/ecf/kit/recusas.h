// How a printer says no, in the words that all the protocol drivers use.
#pragma once

#include "ecf/device/ascii.h"
#include "ecf/erros.h"

namespace velvora::ecf {

/// For InsistirComOperador, when a command is not acknowledged.
constexpr const char* conselhoSemACK = "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                                       "experimente desligar a impressora durante 5 seg,\r\n"
                                       "liga-la novamente, e repetir a operação...";

/// Raises EVEVaECFSemResposta unless the byte is the protocol's positive acknowledgement, which is mostly ACK.
/// Silence is 0, as LerByteOuZero gives it.
void ExigirACK(const QString& modelo, quint8 byte, quint8 positivo = ascii::ACK);
/// Whether the failure began with that silence, which is also how a wrong baud rate shows.
bool FaltouACK(const Erro& erro);

/// The line ends between the printer's name and the reason: CR LF for most protocols, LF for a few.
inline constexpr const char* quebraCRLF = "\r\n";
inline constexpr const char* quebraLF = "\n";

/// A command that the printer understood and refused.
EVEVaECFSemResposta ErroDaImpressora(const QString& modelo, const QString& motivo, const QString& codigo = {},
                                     const char* quebra = quebraCRLF);

} // namespace velvora::ecf
