// One fixed-width line of the RFD files, in Windows-1252. Every field has exactly its width, whatever it is given.
#pragma once

#include "base/arredondamento.h"

#include <QDateTime>

namespace velvora::ecf {

inline constexpr QStringView mascaraDataRFD = u"yyyymmdd";
inline constexpr QStringView mascaraDataHoraRFD = u"yyyymmddhhnnss";

/// The line files in which a day gathers.
inline constexpr const char* arquivoDeCupons = "e14.txt";
inline constexpr const char* arquivoDeItens = "e15.txt";
inline constexpr const char* arquivoDeDocumentos = "e16.txt";
inline constexpr const char* arquivoDePagamentos = "e21.txt";

class LinhaRFD {
public:
    LinhaRFD& Literal(QByteArrayView bytes);
    LinhaRFD& Letra(char letra) { return Literal({&letra, 1}); }
    LinhaRFD& Texto(const QString& texto, int largura);
    /// Trimmed, with zeros on the left.
    LinhaRFD& Digitos(const QString& digitos, int largura);
    /// With `casas` implied decimals. The files have no sign, so what is below 0 is written as 0.
    LinhaRFD& Numero(Decimal valor, int largura, int casas = 0);
    LinhaRFD& Valor(Decimal valor, int largura) { return Numero(valor, largura, 2); }
    LinhaRFD& Zeros(int largura) { return Numero(0, largura); }
    /// An absent one is left blank.
    LinhaRFD& Data(QDate data);
    LinhaRFD& DataHora(const QDateTime& momento);

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

} // namespace velvora::ecf
