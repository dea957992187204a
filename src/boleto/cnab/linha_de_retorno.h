// One record of a return file, read by the positions of the bank's manual (from 1, both ends included).
#pragma once

#include "boleto/titulo.h"

#include <span>
#include <variant>

namespace velvora::boleto {

/// A field that goes into the title just as its type reads it.
struct CampoDeRetorno {
    int de;
    int ate;
    std::variant<QString TVEVaTitulo::*, Currency TVEVaTitulo::*, QDate TVEVaTitulo::*> destino;
};

class LinhaDeRetorno {
public:
    /// `numero` is the line's in the file, from 1, for messages.
    explicit LinhaDeRetorno(const QString& texto, qsizetype numero = 0) : texto_(texto), numero_(numero) {}

    QChar Letra(int posicao) const { return texto_.at(posicao - 1); }
    /// With its blanks.
    QString Texto(int de, int ate) const { return texto_.mid(de - 1, ate - de + 1); }
    QString Aparado(int de, int ate) const { return Texto(de, ate).trimmed(); }
    /// What is no number counts as 0.
    qint64 Inteiro(int de, int ate) const;
    /// In hundredths: zero when blank, and refused, naming the line, when it holds anything but digits.
    Currency Valor(int de, int ate) const;
    /// ddmmyy or ddmmyyyy, by the field's width; absent for zeros or anything else that is no date.
    QDate Data(int de, int ate) const;

    void Preencher(TVEVaTitulo& titulo, std::span<const CampoDeRetorno> campos) const;

private:
    QString texto_;
    qsizetype numero_;
};

} // namespace velvora::boleto
