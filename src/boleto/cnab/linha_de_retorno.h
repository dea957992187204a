// One record of a return file, read by the positions of the bank's manual (from 1, both ends included). It is a view
// of the file's Windows-1252 bytes, which must outlive it: a field becomes text only when a title takes it, and a
// number or a date is read where it lies.
#pragma once

#include "boleto/titulo.h"

#include <QByteArrayView>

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
    explicit LinhaDeRetorno(QByteArrayView bytes, qsizetype numero = 0) : bytes_(bytes), numero_(numero) {}

    qsizetype Tamanho() const { return bytes_.size(); }
    QChar Letra(int posicao) const;
    /// With its blanks. Positions past the end give what the line has of the field.
    QString Texto(int de, int ate) const;
    QString Aparado(int de, int ate) const { return Texto(de, ate).trimmed(); }
    /// What is no number counts as 0.
    qint64 Inteiro(int de, int ate) const;
    /// In hundredths: zero when blank, and refused, naming the line, when it holds anything but digits.
    Currency Valor(int de, int ate) const;
    /// ddmmyy or ddmmyyyy, by the field's width; absent for zeros or anything else that is no date.
    QDate Data(int de, int ate) const;

    void Preencher(TVEVaTitulo& titulo, std::span<const CampoDeRetorno> campos) const;

private:
    QByteArrayView Bytes(int de, int ate) const;

    QByteArrayView bytes_;
    qsizetype numero_;
};

} // namespace velvora::boleto
