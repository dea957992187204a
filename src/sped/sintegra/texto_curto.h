// A record's short text, held inside the record.
#pragma once

#include "sped/bytes_proprios.h"

#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <algorithm>
#include <bit>
#include <compare>
#include <cstring>
#include <utility>

namespace velvora::sped::sintegra {

/// A text that keeps up to N - 1 characters inside itself when each is printable and one byte in the file (U+0020
/// to U+007E and U+00A0 to U+00FF), as a record's codes, numbers, series and CFOPs nearly always are; any other text
/// it keeps whole in a QString of its own. It is filled and read as a QString is. Copying or dropping a short one
/// touches no memory but its own, a record of such fields takes a fraction of the room, and its line takes the bytes
/// as they are.
template <int N>
class TextoCurto {
    static_assert(N == 8 || N == 16 || N == 24);
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest of the pointer's");

public:
    /// Characters that fit inside.
    static constexpr int capacidade = N - 1;

    constexpr TextoCurto() noexcept : bytes_{1} {}
    TextoCurto(const QString& texto)
    {
        Guardar(texto, [&] { return new QString(texto); });
    }
    TextoCurto(QString&& texto)
    {
        Guardar(texto, [&] { return new QString(std::move(texto)); });
    }
    /// UTF-8, as a QString reads it.
    TextoCurto(const char* utf8)
    {
        const size_t tamanho = std::strlen(utf8);
        if (tamanho <= size_t(capacidade) &&
            std::all_of(utf8, utf8 + tamanho, [](char c) { return c >= ' ' && c <= '~'; })) {
            Curto(utf8, qsizetype(tamanho));
            return;
        }
        QString texto = QString::fromUtf8(utf8);
        Guardar(texto, [&] { return new QString(std::move(texto)); });
    }
    explicit TextoCurto(QStringView texto)
    {
        Guardar(texto, [&] { return new QString(texto.toString()); });
    }

    TextoCurto(const TextoCurto& outro)
    {
        if (outro.EhCurto())
            std::memcpy(bytes_, outro.bytes_, N);
        else
            Apontar(new QString(*outro.Longo()));
    }
    TextoCurto(TextoCurto&& outro) noexcept
    {
        std::memcpy(bytes_, outro.bytes_, N);
        outro.Esvaziar();
    }
    TextoCurto& operator=(const TextoCurto& outro)
    {
        if (this != &outro)
            *this = TextoCurto(outro);
        return *this;
    }
    TextoCurto& operator=(TextoCurto&& outro) noexcept
    {
        if (this != &outro) {
            Liberar();
            std::memcpy(bytes_, outro.bytes_, N);
            outro.Esvaziar();
        }
        return *this;
    }
    constexpr ~TextoCurto() { Liberar(); }

    /// Whether the text is inside: then Bytes() are its characters.
    constexpr bool EhCurto() const { return (bytes_[0] & 1) != 0; }
    QLatin1StringView Bytes() const { return {reinterpret_cast<const char*>(bytes_ + 1), bytes_[0] >> 1}; }
    /// The text when it is not inside.
    const QString* Longo() const
    {
        QString* texto;
        std::memcpy(&texto, bytes_, sizeof texto);
        return texto;
    }

    /// Whether a short text surely has no character from U+0020 to U+002F, where the blanks and ( ) , - . / lie,
    /// looked at eight bytes at a time: the bytes past its end are zeros.
    bool NadaDe20a2F() const
    {
        constexpr quint64 altos = 0xF0F0F0F0F0F0F0F0, dois = 0x2020202020202020, uns = 0x0101010101010101;
        quint64 achados = 0;
        for (int i = 0; i < N; i += 8) {
            quint64 oito;
            std::memcpy(&oito, bytes_ + i, 8);
            if (i == 0)
                oito &= ~quint64(0xFF); // the length
            // A byte of 0x2_ becomes zero, and the usual test finds a zero byte.
            const quint64 x = (oito & altos) ^ dois;
            achados |= (x - uns) & ~x & (uns << 7);
        }
        return achados == 0;
    }

    qsizetype size() const { return EhCurto() ? bytes_[0] >> 1 : Longo()->size(); }
    bool isEmpty() const { return size() == 0; }
    QString Texto() const { return EhCurto() ? QString(Bytes()) : *Longo(); }
    operator QString() const { return Texto(); }

    /// A text is inside exactly when it can be, so equal texts are held alike.
    friend bool operator==(const TextoCurto& a, const TextoCurto& b)
    {
        if (a.EhCurto() || b.EhCurto())
            return std::memcmp(a.bytes_, b.bytes_, N) == 0;
        return *a.Longo() == *b.Longo();
    }
    friend bool operator==(const TextoCurto& a, const QString& b)
    {
        return a.EhCurto() ? QStringView(b) == a.Bytes() : *a.Longo() == b;
    }
    friend bool operator==(const TextoCurto& a, const char* b) { return a == QString::fromUtf8(b); }
    /// In the order of QString: by UTF-16 code units, which a text inside has one to a byte.
    friend std::strong_ordering operator<=>(const TextoCurto& a, const TextoCurto& b)
    {
        if (a.EhCurto() && b.EhCurto()) {
            const QLatin1StringView x = a.Bytes(), y = b.Bytes();
            const int comum = std::memcmp(x.data(), y.data(), size_t(std::min(x.size(), y.size())));
            return comum != 0 ? comum <=> 0 : x.size() <=> y.size();
        }
        return QString::compare(a.Texto(), b.Texto()) <=> 0;
    }
    friend size_t qHash(const TextoCurto& texto, size_t semente = 0)
    {
        return texto.EhCurto() ? qHashBits(texto.bytes_, N, semente) : qHash(*texto.Longo(), semente);
    }

private:
    template <class Novo>
    Q_ALWAYS_INLINE void Guardar(QStringView texto, Novo novo)
    {
        const qsizetype tamanho = texto.size();
        if (tamanho <= capacidade) {
            std::memset(bytes_, 0, N);
            if (CopiadosImprimiveis(reinterpret_cast<char*>(bytes_ + 1), texto.utf16(), tamanho)) {
                bytes_[0] = uchar(tamanho << 1 | 1);
                return;
            }
        }
        Apontar(novo());
    }
    void Esvaziar()
    {
        std::memset(bytes_, 0, N);
        bytes_[0] = 1;
    }
    void Curto(const char* bytes, qsizetype tamanho)
    {
        std::memset(bytes_, 0, N);
        bytes_[0] = uchar(tamanho << 1 | 1);
        std::memcpy(bytes_ + 1, bytes, size_t(tamanho));
    }
    /// A QString lies at an even address, so the lowest bit of the first byte tells the two apart.
    void Apontar(QString* texto) { std::memcpy(bytes_, &texto, sizeof texto); }
    constexpr void Liberar()
    {
        if (!EhCurto())
            delete Longo();
    }

    alignas(8) uchar bytes_[N]; ///< [0]: twice the length plus one, when inside; then the characters
};

} // namespace velvora::sped::sintegra
