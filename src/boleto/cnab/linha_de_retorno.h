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
    explicit LinhaDeRetorno(const QString& texto) : texto_(texto) {}

    QChar Letra(int posicao) const { return texto_.at(posicao - 1); }
    /// With its blanks.
    QString Texto(int de, int ate) const { return texto_.mid(de - 1, ate - de + 1); }
    QString Aparado(int de, int ate) const { return Texto(de, ate).trimmed(); }
    /// What is no number counts as 0.
    qint64 Inteiro(int de, int ate) const;
    Currency Valor(int de, int ate) const { return Currency::DeCentavos(Inteiro(de, ate)); }
    /// ddmmyy or ddmmyyyy, by the field's width; absent for zeros or anything else that is no date.
    QDate Data(int de, int ate) const;

    void Preencher(TVEVaTitulo& titulo, std::span<const CampoDeRetorno> campos) const;

private:
    QString texto_;
};

} // namespace velvora::boleto
