// One fixed-width record of a remittance, in Windows-1252. Fields are given by the positions of the
// bank's manual (from 1, both ends included); what no field covers is blank.
//
//     Registro(400).Literal(1, "7").Digitos(4, 17, cedente.CNPJCPF()).Texto(235, 271, sacado.NomeSacado)
//
// A shared frame (cnab240.h, cnab400.h) writes its fields and the bank adds its own in any order; no
// position is written twice. No value can shift or split a record. Texts are cut; amounts and counts
// never are.
#pragma once

#include "base/arredondamento.h"
#include "boleto/tipos.h"

#include <QAnyStringView>
#include <QByteArrayView>
#include <QDate>

#include <array>

namespace velvora::boleto {

/// A value that its field cannot carry.
class ErroDeCampo : public ErroDeBoleto {
public:
    using ErroDeBoleto::ErroDeBoleto;
};

/// For a field that the bank wants in plain ASCII: accents dropped, and a blank for any other character that
/// is not printable.
QString TextoLimpo(const QString& texto);

class Registro {
public:
    /// At most a CNAB 400 record.
    explicit Registro(int tamanho);

    /// A text of the layout itself, as long as it is.
    Registro& Literal(int de, QAnyStringView texto);
    Registro& Zeros(int de, int ate);

    /// These keep the first characters of a text that is too long.
    Registro& Texto(int de, int ate, QAnyStringView texto, char preenchimento = ' ');
    Registro& ADireita(int de, int ate, QAnyStringView texto, char preenchimento = ' ');
    Registro& ComZeros(int de, int ate, QAnyStringView texto) { return ADireita(de, ate, texto, '0'); }
    /// ComZeros, of the text's digits alone.
    Registro& Digitos(int de, int ate, QAnyStringView texto);

    /// These raise ErroDeCampo, naming `campo`, for a value that does not fit.
    Registro& Exato(int de, int ate, QAnyStringView texto, const char* campo);
    Registro& Numero(int de, int ate, qint64 numero, const char* campo);
    /// An amount or a percentage, in hundredths rounded half even.
    Registro& Valor(int de, int ate, Decimal valor, const char* campo);
    Registro& Valor(int de, int ate, Currency valor, const char* campo);

    /// ddmmyy or ddmmyyyy, by the field's width. Data writes an absent date as day zero.
    Registro& Data(int de, int ate, QDate data);
    Registro& DataOuZeros(int de, int ate, QDate data);

    /// Capitalises the letters of all that was written so far.
    Registro& EmMaiusculas();

    QByteArrayView Bytes() const { return {bytes_.data(), tamanho_}; }

private:
    static constexpr int maior = 400;

    /// The field from `de` to `ate`, which no field has taken yet.
    char* Campo(int de, int ate);
    /// Marks the positions from `inicio` to before `fim`, counted from 0, and says whether one was marked before.
    bool TomarPosicoes(int inicio, int fim);

    std::array<char, maior> bytes_;
    std::array<quint64, (maior + 63) / 64> escritas_{}; ///< a bit for each position written
    int tamanho_;
};

} // namespace velvora::boleto
