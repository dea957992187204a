// Frames and replies of a DataRegis fiscal printer. A command travels as 0xFE, the sequence number (1 to 250), the
// command's first byte, the count of the bytes that follow it, those bytes and their sum with the two before them.
// The printer acknowledges with two bytes ended by CR: EOT (nothing to say), ACK (done: ask the status for the
// outcome) or BS (data follow). Data come in blocks: 0xFE, three header bytes, the data, one trailing byte and CR,
// with 0x1A before the CR of the last block.
#pragma once

#include <QByteArray>
#include <QString>

namespace velvora::ecf {

namespace dataregis {

constexpr char inicio = char(0xFE), CR = 0x0D, EOT = 0x04, ACK = 0x06, BS = 0x08, SUB = 0x1A;
/// The codes that the driver finds itself; the printer's are letters.
constexpr char respostaInvalida = 1, erroIndetectavel = 2;
constexpr char semErro = 'K', fimDePapel = 'P';
inline const QByteArray pedidoDeStatus("R");

} // namespace dataregis

/// Raises EVEVaECFCMDInvalido for a command longer than the length byte can tell.
QByteArray MontaFrameDataRegis(int sequencia, QByteArrayView cmd);
/// The data of every block in the answer, without their headers, trailing bytes, 0x1A and CR.
QByteArray ExtraiRespostaDataRegis(QByteArrayView resposta);
/// Empty for no error.
QString TextoDoErroDataRegis(char codigo);

} // namespace velvora::ecf
