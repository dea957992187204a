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
#include "base/texto.h"
#include "boleto/tipos.h"

#include <QAnyStringView>
#include <QByteArrayView>
#include <QDate>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <type_traits>

namespace velvora::boleto {

/// A value that its field cannot carry.
class ErroDeCampo : public ErroDeBoleto {
public:
    using ErroDeBoleto::ErroDeBoleto;
};

/// For a field that the bank wants in plain ASCII: accents dropped, and a blank for any other character that
/// is not printable.
QString TextoLimpo(const QString& texto);

/// The date, or an absent one before 2000: some banks read a day of the last century as no day at all.
inline QDate DesdeDoisMil(QDate data)
{
    return data >= QDate(2000, 1, 1) ? data : QDate();
}

class Registro {
public:
    /// At most a CNAB 400 record.
    explicit Registro(int tamanho);

    /// A text of the layout itself, as long as it is.
    Registro& Literal(int de, QAnyStringView texto);
    /// The same, for a text written in the layout's code, whose width is known where it is written.
    template <std::size_t N>
    Registro& Literal(int de, const char (&texto)[N])
    {
        static_assert(N > 1, "a literal field is not empty");
        const bool ascii = std::all_of(texto, texto + N - 1, [](char c) { return c >= ' ' && c < 0x7f; });
        if (!ascii)
            return Literal(de, QAnyStringView(texto));
        std::copy_n(texto, N - 1, Campo(de, de + int(N) - 2));
        return *this;
    }
    /// The same, for a code that a table or a choice between literals gives as a C string. A template, so that
    /// a literal itself takes the one above.
    template <typename Texto, std::enable_if_t<std::is_same_v<Texto, const char*>, int> = 0>
    Registro& Literal(int de, Texto texto)
    {
        return LiteralDeC(de, texto);
    }
    Registro& Zeros(int de, int ate)
    {
        std::fill_n(Campo(de, ate), ate - de + 1, '0');
        return *this;
    }

    /// These keep the first characters of a text that is too long.
    Registro& Texto(int de, int ate, QAnyStringView texto, char preenchimento = ' ')
    {
        return Colocar(EscreverTexto, de, ate, texto, preenchimento);
    }
    /// Texts one after another, as one: an address and its number, say.
    Registro& Texto(int de, int ate, std::initializer_list<QAnyStringView> partes, char preenchimento = ' ')
    {
        return Colocar(EscreverTextos, de, ate, partes, preenchimento);
    }
    Registro& ADireita(int de, int ate, QAnyStringView texto, char preenchimento = ' ')
    {
        return Colocar(EscreverADireita, de, ate, texto, preenchimento);
    }
    Registro& ComZeros(int de, int ate, QAnyStringView texto) { return ADireita(de, ate, texto, '0'); }
    /// ComZeros, of the text's digits alone.
    Registro& Digitos(int de, int ate, QAnyStringView texto) { return Digitos(de, ate, texto, Lado::Esquerda, '0'); }
    /// The text's digits alone, filled with `preenchimento` on the side named; too many keep their first ones.
    Registro& Digitos(int de, int ate, QAnyStringView texto, Lado preencherA, char preenchimento)
    {
        return Colocar(EscreverDigitos, de, ate, texto, preencherA, preenchimento);
    }

    /// These raise ErroDeCampo, naming `campo`, for a value that does not fit.
    Registro& Exato(int de, int ate, QAnyStringView texto, const char* campo)
    {
        return Colocar(EscreverExato, de, ate, texto, campo);
    }
    Registro& Numero(int de, int ate, qint64 numero, const char* campo)
    {
        return Colocar(EscreverNumero, de, ate, numero, campo);
    }
    /// An amount or a percentage, in hundredths rounded half even.
    Registro& Valor(int de, int ate, Decimal valor, const char* campo)
    {
        return Colocar(EscreverValor, de, ate, valor, campo);
    }
    Registro& Valor(int de, int ate, Currency valor, const char* campo)
    {
        return Colocar(EscreverValor, de, ate, valor, campo);
    }
    Registro& Valor(int de, int ate, double valor, const char* campo)
    {
        return Colocar(EscreverValor, de, ate, valor, campo);
    }

    /// ddmmyy or ddmmyyyy, by the field's width. Data writes an absent date as day zero.
    Registro& Data(int de, int ate, QDate data) { return Colocar(EscreverData, de, ate, data); }
    Registro& DataOuZeros(int de, int ate, QDate data) { return data.isValid() ? Data(de, ate, data) : Zeros(de, ate); }
    /// yyyymmdd, eight wide; an absent date as day zero.
    Registro& AnoMesDia(int de, int ate, QDate data) { return Colocar(EscreverAnoMesDia, de, ate, data); }

    /// Capitalises the letters of all that was written so far.
    Registro& EmMaiusculas();
    /// Leaves only printable ASCII in all that was written so far, for a bank that reads nothing else: a letter
    /// loses its accent ("Ã" is "A") and any other character becomes a blank, each in its own byte.
    Registro& SemAcentos();

    QByteArrayView Bytes() const { return {bytes_.data(), tamanho_}; }
    /// The record's bytes into `destino`, with `numero` from `de` to `ate` as Numero would write it there; the
    /// record itself stays as it is. Raises as Numero does.
    void CopiarNumerado(char* destino, int de, int ate, qint64 numero, const char* campo) const;

private:
    static constexpr int maior = 400;

    Registro& LiteralDeC(int de, const char* texto);
    /// Literal, of a text of one or two bytes a character; false, with nothing written, where one is not ASCII.
    template <typename Letra>
    bool LiteralAscii(int de, const Letra* letras, qsizetype tamanho);

    /// Hands the field's place and width to `escrever`, with the value.
    template <typename... Valores>
    Registro& Colocar(void (*escrever)(char*, int, Valores...), int de, int ate, Valores... valores)
    {
        escrever(Campo(de, ate), ate - de + 1, valores...);
        return *this;
    }

    // Each writes the whole of its field, `largura` bytes at `campo`.
    static void EscreverTexto(char* campo, int largura, QAnyStringView texto, char preenchimento);
    static void EscreverTextos(char* campo, int largura, std::initializer_list<QAnyStringView> partes,
                               char preenchimento);
    static void EscreverADireita(char* campo, int largura, QAnyStringView texto, char preenchimento);
    static void EscreverDigitos(char* campo, int largura, QAnyStringView texto, Lado preencherA, char preenchimento);
    static void EscreverExato(char* campo, int largura, QAnyStringView texto, const char* nome);
    static void EscreverNumero(char* campo, int largura, qint64 numero, const char* nome);
    static void EscreverValor(char* campo, int largura, Decimal valor, const char* nome);
    static void EscreverValor(char* campo, int largura, Currency valor, const char* nome);
    static void EscreverValor(char* campo, int largura, double valor, const char* nome);
    static void EscreverData(char* campo, int largura, QDate data);
    static void EscreverAnoMesDia(char* campo, int largura, QDate data);
    /// The date's ddmmyyyy, or null where its year takes more than four digits.
    static const char* DigitosDaData(QDate data);

    /// The field from `de` to `ate`, which no field has taken yet. Inline, so that the positions that a layout
    /// names as constants give constant masks.
    char* Campo(int de, int ate)
    {
        if (de < 1 || ate < de || ate > tamanho_ || TomarPosicoes(de - 1, ate))
            PosicoesInvalidas(de, ate);
        return bytes_.data() + de - 1;
    }
    [[noreturn]] static void PosicoesInvalidas(int de, int ate);

    /// Marks the positions from `inicio` to before `fim`, counted from 0, and says whether one was marked before.
    bool TomarPosicoes(int inicio, int fim)
    {
        const int palavra = inicio / 64, ultima = (fim - 1) / 64;
        if (palavra == ultima) {
            const quint64 bits = (~quint64(0) >> (64 - (fim - inicio))) << (inicio % 64);
            const bool tomada = (escritas_[palavra] & bits) != 0;
            escritas_[palavra] |= bits;
            return tomada;
        }
        if (palavra + 1 != ultima)
            return TomarPalavras(inicio, fim);
        // Across two words, as many fields are.
        const quint64 primeiros = ~quint64(0) << (inicio % 64), ultimos = ~quint64(0) >> (63 - (fim - 1) % 64);
        const bool tomada = ((escritas_[palavra] & primeiros) | (escritas_[ultima] & ultimos)) != 0;
        escritas_[palavra] |= primeiros;
        escritas_[ultima] |= ultimos;
        return tomada;
    }
    bool TomarPalavras(int inicio, int fim);
    /// Whether a position from `inicio` to before `fim`, counted from 0, is written.
    bool AlgumaTomada(int inicio, int fim) const;

    std::array<char, maior> bytes_;
    std::array<quint64, (maior + 63) / 64> escritas_{}; ///< a bit for each position written
    int tamanho_;
};

} // namespace velvora::boleto
