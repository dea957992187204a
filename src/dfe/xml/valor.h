// Whatever may be written as a field, and its text for each kind of field.
#pragma once

#include "base/arredondamento.h"
#include "dfe/codigos/conversao.h"
#include "dfe/xml/tipo_campo.h"

#include <QByteArray>
#include <QDateTime>

#include <variant>

namespace velvora::dfe {

/// How many decimals the kind has; 0 for one that is not decimal.
int CasasDecimais(TdfeTipoCampo tipo);

/// An argument type: it views a text and does not keep it. Kinds convert, so a text may fill a numeric field (an
/// empty one counting as 0) and a number may fill a text field; a text that is no number is none (NaoNumerico), and
/// its writer says so rather than write a 0 for it.
class Valor {
public:
    Valor(const QString& texto) : valor_(QStringView(texto)) {}
    Valor(const char* texto) : valor_(std::string_view(texto)) {}
    Valor(const QByteArray& utf8) : valor_(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))) {}
    Valor(std::integral auto numero) : valor_(static_cast<qint64>(numero)) {}
    Valor(std::floating_point auto numero) : valor_(static_cast<double>(numero)) {}
    Valor(Currency numero) : valor_(numero) {}
    Valor(Decimal numero) : valor_(numero) {}
    Valor(QDate data) : valor_(data) {}
    Valor(QTime hora) : valor_(hora) {}
    Valor(const QDateTime& momento) : valor_(Momento{momento.date(), momento.time()}) {}
    Valor(ComCodigo auto codigo) : Valor(ParaCodigo(codigo)) {}

    /// Trimmed, in UTF-8.
    void AcrescentarTexto(QByteArray& destino) const;
    /// Nothing for an absent date and, in a time field, for midnight.
    void AcrescentarDataOuHora(QByteArray& destino, TdfeTipoCampo tipo) const;
    /// Rounded half away from zero; 0 for an empty text.
    void AcrescentarNumero(QByteArray& destino, int casas, char separador) const;

    bool Zero() const;
    bool TemMaisCasasQue(int casas) const;
    /// The number that the calls above take, held as a Decimal so that they need not convert it again; a text
    /// that is no number stays as it is.
    Valor ComoNumero() const { return NaoNumerico() ? *this : Valor(Numero()); }
    /// Whether it is a text that holds something other than a number.
    bool NaoNumerico() const;

private:
    struct Momento {
        QDate data;
        QTime hora;
    };

    Decimal Numero() const;
    QString Texto() const;
    Momento ComoMomento() const;

    std::variant<QStringView, std::string_view, qint64, double, Currency, Decimal, QDate, QTime, Momento> valor_;
};

} // namespace velvora::dfe
