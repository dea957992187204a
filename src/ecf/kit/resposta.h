// A printer's reply, or a part of it, read by positions that count from 1 as the makers' manuals do:
//
//     Resposta(bytes).Trecho(3, 7).Bcd().Valor()
//
// Nothing here throws: what lies outside the reply is empty, and what is not a number is 0.
#pragma once

#include "ecf/kit/montador.h"
#include "ecf/total_geral.h"

namespace velvora::ecf {

class Resposta {
public:
    Resposta(QByteArray bytes = {}) : bytes_(std::move(bytes)) {}

    /// To the end without a size.
    Resposta Trecho(qsizetype posicao, qsizetype tamanho = -1) const;
    /// The field at that place among those that `separador` divides.
    Resposta Campo(qsizetype numero, char separador) const;
    /// Packed digits spelled out, two for each byte.
    Resposta Bcd() const { return bytes_.toHex().toUpper(); }

    const QByteArray& Bytes() const { return bytes_; }
    quint8 Byte(qsizetype posicao) const;
    /// Bit 0 is the least significant.
    bool Bit(qsizetype posicao, int bit) const { return (Byte(posicao) >> bit) & 1; }
    quint64 Binario(OrdemDosBytes ordem = OrdemDosBytes::AltoPrimeiro) const;

    /// For digits and codes. Words need the driver's DecodificarPaginaDeCodigoECF.
    QString Texto() const { return QString::fromLatin1(bytes_); }
    qint64 Inteiro(qint64 padrao = 0) const;
    /// Digits with `casas` implied decimals, of which money has at most four.
    Currency Valor(int casas = 2) const;
    TotalGeral GrandeTotal() const;
    /// Invalid when the text does not fit the mask.
    QDate Data(QStringView mascara) const;
    QDateTime DataHora(QStringView mascara) const;
    /// Raises ErroDeConversao when the text does not fit the mask.
    QDateTime ExigirDataHora(QStringView mascara) const;

private:
    QByteArray bytes_;
};

} // namespace velvora::ecf
