// Reads a receipt printer's bytes as the printer would. It shares nothing with the code that writes them, and
// throws at a command that the make lacks or that is cut short.
#pragma once

#include <QStringList>

namespace velvora::test {

enum class DialetoEscPos { Epson, Bematech, Daruma, Elgin, Diebold };

struct CupomLido {
    QString texto;      ///< in the code page that the printer was told, with "\n" between lines
    QStringList barras; ///< without the code set of Code 128, and with its packed pairs as digits
    QStringList qrCodes;
    int cortes = 0;
    int gavetas = 0;
    int logos = 0;
};

CupomLido LerCupom(const QByteArray& bytes, DialetoEscPos dialeto);

} // namespace velvora::test
