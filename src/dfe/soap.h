// Reading a SOAP answer.
#pragma once

#include "dfe/net/http.h"

namespace velvora::dfe {

/// The body of an answer that is worth reading. An error status, a web page, or an empty or cut answer throws
/// net::ErroDeRede with the reason.
QByteArray ExigirRespostaSoap(const net::RespostaHttp& resposta, const QString& url);

/// The content of the first element of that name, in any case and under any prefix, exactly as written: for the
/// texts that this program writes. An answer is read through the gate of answers (resposta_recebida.h).
QByteArray SeparaDados(const QByteArray& resposta, const QByteArray& elemento);

/// The document in an answer's result element, which some servers send escaped or as CDATA. A document that came
/// as plain markup is not touched, so that its signatures and escaped values stay whole.
QByteArray DocumentoDoResultado(const QByteArray& resultado);

/// The reason of a SOAP 1.1 or 1.2 fault, whole, read through the gate of answers in whatever encoding it came;
/// empty when the answer is none or cannot be read.
QString MotivoDaFalhaSoap(const QByteArray& resposta);

} // namespace velvora::dfe
