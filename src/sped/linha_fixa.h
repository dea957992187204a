// Builds one line of a fixed-width file (Sintegra, PAF-ECF) in Windows-1252, so that widths are bytes.
// No value can break the line: a CR or LF in it becomes a blank.
//
// The usual field, a text of characters that are their own bytes and no longer than its field, or a number that
// fits, is formed here, where a width known as the caller compiles lets the fills and copies be fixed stores;
// the rest goes the long way, in linha_fixa.cpp.
#pragma once

#include "base/arredondamento.h"
#include "sped/bytes_proprios.h"
#include "sped/dinheiro.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>

namespace velvora::sped {

/// Whether the text went in whole, each of its characters its own byte and none of them CR or LF. A text of up to
/// sixteen takes printable characters alone; one with another character, as rare as a tab, is left to the long way,
/// which writes the same bytes.
Q_ALWAYS_INLINE bool CopiadoInteiro(char* destino, QStringView texto)
{
    const char16_t* const caracteres = texto.utf16();
    const qsizetype tamanho = texto.size();
    if (tamanho <= 16)
        return CopiadosImprimiveis(destino, caracteres, tamanho);
    qsizetype i = CopiarProprios(destino, caracteres, tamanho, u'\r');
    for (; i < tamanho; ++i) {
        const char16_t caractere = caracteres[i];
        if (caractere >= 0x100 || (caractere >= 0x80 && caractere < 0xA0) || caractere == u'\r' || caractere == u'\n')
            return false;
        destino[i] = char(caractere);
    }
    return true;
}

class LinhaFixa {
public:
    /// Neither filled nor cut.
    LinhaFixa& ComoEsta(QStringView texto);
    /// Cut to the width, or filled with blanks on the right.
    Q_ALWAYS_INLINE LinhaFixa& Texto(QStringView texto, int largura) { return TextoDe(texto, largura); }
    /// Filled with zeros on the left. A longer text stays whole, for the caller's length check to find.
    Q_ALWAYS_INLINE LinhaFixa& Zeros(QStringView texto, int largura) { return ZerosDe(texto, largura); }
    /// The absolute value with `casas` implied decimals, rounded half away from zero, as Zeros.
    LinhaFixa& Numero(Decimal valor, int largura, int casas = 0);
    /// The same for money, from its ten-thousandths where it has no more decimals than they.
    Q_ALWAYS_INLINE LinhaFixa& Dinheiro(Currency valor, int largura, int casas)
    {
        if (casas < 0 || casas > Currency::casas)
            return Numero(Decimal(valor), largura, casas);
        const qint64 escalado = EmCasas(valor.Bruto(), casas, Arredondamento::MeioFora);
        return Inteiro(escalado < 0 ? 0 - quint64(escalado) : quint64(escalado), largura);
    }
    /// A whole number as Zeros: a longer one stays whole.
    Q_ALWAYS_INLINE LinhaFixa& Inteiro(quint64 numero, int largura)
    {
        // After as many zeros as the field or the number asks.
        constexpr int maximo = 20;
        char digitos[maximo];
        std::memset(digitos, '0', maximo);
        const char* const inicio = DigitosAte(std::end(digitos), numero);
        const qsizetype escritos = std::end(digitos) - inicio;
        if (largura >= escritos && largura <= maximo) {
            char* const campo = Espaco(largura);
            std::memcpy(campo, std::end(digitos) - largura, size_t(largura));
            Ate(campo + largura);
            return *this;
        }
        const qsizetype zeros = std::max<qsizetype>(largura - escritos, 0);
        char* const campo = Espaco(zeros + escritos);
        std::memset(campo, '0', size_t(zeros));
        std::memcpy(campo + zeros, std::end(digitos) - escritos, size_t(escritos));
        Ate(campo + zeros + escritos);
        return *this;
    }
    /// The same for Latin-1, such as the digits of a number: ASCII is its own bytes.
    LinhaFixa& ComoEsta(QLatin1StringView texto);
    Q_ALWAYS_INLINE LinhaFixa& Texto(QLatin1StringView texto, int largura) { return TextoDe(texto, largura); }
    Q_ALWAYS_INLINE LinhaFixa& Zeros(QLatin1StringView texto, int largura) { return ZerosDe(texto, largura); }
    LinhaFixa& Brancos(int largura);
    /// Empty again, keeping the memory for the next line.
    LinhaFixa& Limpar();

    const QByteArray& Bytes() const
    {
        bytes_.truncate(tamanho_);
        return bytes_;
    }
    /// The same bytes, where they are: valid until the line changes.
    QByteArrayView Vista() const { return {bytes_.constData(), tamanho_}; }

private:
    template <class Caracteres>
    Q_ALWAYS_INLINE LinhaFixa& TextoDe(Caracteres texto, int largura)
    {
        // A character takes a byte at most: a text no longer than the field needs only the field's room.
        char* const campo = Espaco(std::max<qsizetype>(texto.size(), largura));
        std::memset(campo, ' ', size_t(largura));
        if (texto.size() > largura || !Copiado(campo, texto))
            return TextoCodificado(campo, texto, largura);
        Ate(campo + largura);
        return *this;
    }
    template <class Caracteres>
    Q_ALWAYS_INLINE LinhaFixa& ZerosDe(Caracteres texto, int largura)
    {
        char* const campo = Espaco(std::max<qsizetype>(texto.size(), largura));
        std::memset(campo, '0', size_t(largura));
        if (texto.size() > largura || !Copiado(campo + largura - texto.size(), texto))
            return ZerosCodificado(campo, texto, largura);
        Ate(campo + largura);
        return *this;
    }

    static Q_ALWAYS_INLINE bool Copiado(char* destino, QStringView texto) { return CopiadoInteiro(destino, texto); }
    /// ASCII alone, here.
    static Q_ALWAYS_INLINE bool Copiado(char* destino, QLatin1StringView texto)
    {
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const char byte = texto.data()[i];
            if (uchar(byte) >= 0x80 || byte == '\r' || byte == '\n')
                return false;
            destino[i] = byte;
        }
        return true;
    }
    /// The long way, for any text, in a field whose room is there.
    template <class Caracteres>
    LinhaFixa& TextoCodificado(char* campo, Caracteres texto, int largura);
    template <class Caracteres>
    LinhaFixa& ZerosCodificado(char* campo, Caracteres texto, int largura);

    /// Room for so many more bytes at the end of the line; Ate then says where the bytes written there end.
    Q_ALWAYS_INLINE char* Espaco(qsizetype tamanho)
    {
        if (tamanho_ + tamanho > bytes_.size())
            Crescer(tamanho);
        return bytes_.data() + tamanho_;
    }
    void Ate(const char* fim) { tamanho_ = fim - bytes_.constData(); }
    void Crescer(qsizetype tamanho);

    /// The line's first `tamanho_` bytes. It keeps the size of the line before, so that a file of lines of one
    /// width is formed with no resize after its first line.
    mutable QByteArray bytes_;
    qsizetype tamanho_ = 0;
};

} // namespace velvora::sped
