// A remittance file in the making. It counts the records, so that no bank layout has to.
// They go to a temporary file as they come, which takes the real name only in Concluir.
#pragma once

#include "boleto/cnab/registro.h"

#include "base/arquivos.h"

#include <QDateTime>

namespace velvora::boleto {

class Remessa {
public:
    /// `banco` is the three digits that the file carries.
    Remessa(const QString& caminho, TVEVaLayoutRemessa layout, const QString& banco, int numero,
            const QDateTime& geradaEm);

    const QString Banco;
    const int Numero;
    const QDateTime GeradaEm;

    void Adicionar(const Registro& registro);
    /// A record narrower than the layout's, for a bank whose manual lays one out so.
    void AdicionarCurto(const Registro& registro);
    /// CNAB 400: ends the record with its number in the file, at 395-400.
    void AdicionarNumerado(Registro registro);

    /// How many were added so far.
    int Registros() const { return registros_; }

    /// CNAB 240, one batch to a file: a detail record filled up to its movement code (1-17).
    Registro Segmento(const char* letra, QAnyStringView movimento) const;

    void Concluir();

private:
    void Gravar(const Registro& registro);

    ArquivoEmPartes arquivo_;
    int tamanho_;
    int registros_ = 0;
};

} // namespace velvora::boleto
