// The long name of a note's files and the access key of the providers that ask for one. Each part is a number
// padded with zeros on the left to its width, or cut to its first digits when it is longer.
#pragma once

#include <QDate>
#include <QString>

namespace velvora::nfse {

/// State code (2), year and month of emission (YYMM), the CNPJ as given, the model (2) and the note's number (15).
QString GerarNomeLongoNFSe(int cUF, QDate dataEmissao, const QString& CNPJ, qint64 numero, int modelo);

/// State code (2), YYMM, the CNPJ as given, the model (2), the series (3) and two numbers (9 each), with no check
/// digit: 43 characters for a CNPJ of 14 digits.
QString GerarChaveNFSe(int cUF, QDate dataEmissao, const QString& CNPJ, int serie, int numero1, int numero2,
                       int modelo);

} // namespace velvora::nfse
