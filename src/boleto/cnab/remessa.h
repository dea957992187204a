// A remittance file in the making. It counts the records, so that no bank layout has to.
#pragma once

#include "boleto/cnab/registro.h"

#include <QDateTime>

namespace velvora::boleto {

class Remessa {
public:
    Remessa(TVEVaLayoutRemessa layout, int numero, const QDateTime& geradaEm)
        : Numero(numero), GeradaEm(geradaEm), tamanho_(layout == c240 ? 240 : 400)
    {
    }

    const int Numero;
    const QDateTime GeradaEm;

    void Adicionar(const Registro& registro);
    /// CNAB 400: ends the record with its number in the file, at 395-400.
    void AdicionarNumerado(Registro registro);

    /// How many were added so far.
    int Registros() const { return registros_; }

    /// CNAB 240, one batch to a file: a detail record filled up to its movement code (1-17).
    Registro Segmento(const QString& banco, const char* letra, const QString& movimento) const;

    /// Each record ends with CR LF.
    const QByteArray& Conteudo() const { return conteudo_; }

private:
    int tamanho_;
    int registros_ = 0;
    QByteArray conteudo_;
};

} // namespace velvora::boleto
