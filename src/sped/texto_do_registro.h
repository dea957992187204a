// A register's text field.
#pragma once

#include "sped/bytes_proprios.h"

#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <bit>
#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

namespace velvora::sped {

/// A text that keeps up to `capacidade` characters inside itself when each is printable and one byte in the file
/// (U+0020 to U+007E and U+00A0 to U+00FF), as a register's codes, numbers, units and short descriptions nearly
/// always are; any other text it keeps as the QString it came in. It is filled and read as a QString is. Filling,
/// writing and dropping a short one touches no memory but its own: copying a QString shares its text through a count
/// that each copy and each drop changes atomically, which stalls the processor's other stores, and a register of a
/// dozen texts made a million times spent more on those counts than on its line.
///
/// It takes the room of the QString alone, as a register holds a dozen of them and is made, written and dropped
/// a million times: a short text's length goes in its last byte, which in a QString is the highest byte of its
/// length, and so zero for any that the memory could hold.
class TextoDoRegistro {
public:
    /// Characters that fit inside.
    static constexpr int capacidade = 23;
    /// A short text's bytes as the writer copies them, in one move: its characters, zeros up to `capacidade`, and
    /// the byte of its length, which lands where the next field's bytes go.
    static constexpr int emBloco = 24;

    TextoDoRegistro() noexcept { Esvaziar(); }
    TextoDoRegistro(const QString& texto)
    {
        Guardar(texto, [&] { new (&longo_) QString(texto); });
    }
    TextoDoRegistro(QString&& texto)
    {
        Guardar(texto, [&] { new (&longo_) QString(std::move(texto)); });
    }
    explicit TextoDoRegistro(QStringView texto)
    {
        Guardar(texto, [&] { new (&longo_) QString(texto.toString()); });
    }
    TextoDoRegistro(QLatin1StringView texto) : TextoDoRegistro(QString(texto)) {}
    /// UTF-8, as a QString reads it.
    TextoDoRegistro(const char* utf8) : TextoDoRegistro(QString::fromUtf8(utf8)) {}

    TextoDoRegistro(const TextoDoRegistro& outro)
    {
        if (outro.EhCurto())
            Copiar(outro);
        else
            new (&longo_) QString(outro.longo_);
    }
    /// Leaves `outro` empty, and so held inside.
    TextoDoRegistro(TextoDoRegistro&& outro) noexcept
    {
        if (outro.EhCurto()) {
            Copiar(outro);
            return;
        }
        new (&longo_) QString(std::move(outro.longo_));
        outro.clear();
    }
    TextoDoRegistro& operator=(const TextoDoRegistro& outro)
    {
        if (this != &outro) {
            Liberar();
            new (this) TextoDoRegistro(outro);
        }
        return *this;
    }
    TextoDoRegistro& operator=(TextoDoRegistro&& outro) noexcept
    {
        if (this != &outro) {
            Liberar();
            new (this) TextoDoRegistro(std::move(outro));
        }
        return *this;
    }
    /// Straight from a QString, with no TextoDoRegistro in between.
    TextoDoRegistro& operator=(const QString& texto)
    {
        // A short text in the place of a short one, as a register's fields are nearly always filled, needs nothing
        // but its bytes: with the rest apart, this path saves no registers and calls nothing.
        if (const QStringView vista = texto; EhCurto() && vista.size() <= capacidade) {
            Esvaziar();
            if (CopiadosImprimiveis(curto_, vista.utf16(), vista.size())) {
                Marcar(vista.size());
                return *this;
            }
        }
        return Atribuir(texto);
    }
    TextoDoRegistro& operator=(QString&& texto)
    {
        if (!EhCurto() && &texto == &longo_)
            return *this;
        Liberar();
        Guardar(texto, [&] { new (&longo_) QString(std::move(texto)); });
        return *this;
    }
    TextoDoRegistro& operator=(const char* utf8) { return *this = QString::fromUtf8(utf8); }
    ~TextoDoRegistro() { Liberar(); }

    /// Whether the text is inside: then Bytes() are its characters.
    bool EhCurto() const { return Marca() != 0; }
    /// The characters of a short text, each its own byte; the bytes past them up to `capacidade` are zeros.
    QLatin1StringView Bytes() const { return {curto_, Marca() & ~curtoMarcado}; }
    const char* Curto() const { return curto_; }
    /// Whether a short text's bytes hold `byte`, which is not zero; those of its length are not looked at.
    [[gnu::always_inline]] bool TemByte(char8_t byte) const { return TemByteEm(curto_, byte); }
    /// The text when it is not inside.
    const QString& Longo() const { return longo_; }

    void clear()
    {
        Liberar();
        Esvaziar();
    }

    qsizetype size() const { return EhCurto() ? Marca() & ~curtoMarcado : longo_.size(); }
    bool isEmpty() const { return size() == 0; }
    QString Texto() const { return EhCurto() ? QString(Bytes()) : longo_; }
    operator QString() const { return Texto(); }

    /// A text is inside exactly when it can be, so that equal texts are held alike.
    friend bool operator==(const TextoDoRegistro& a, const TextoDoRegistro& b)
    {
        if (a.EhCurto() || b.EhCurto())
            return std::memcmp(a.curto_, b.curto_, emBloco) == 0;
        return a.longo_ == b.longo_;
    }
    friend bool operator==(const TextoDoRegistro& a, QStringView b)
    {
        return a.EhCurto() ? b == a.Bytes() : QStringView(a.longo_) == b;
    }
    friend bool operator==(const TextoDoRegistro& a, const QString& b) { return a == QStringView(b); }
    friend bool operator==(const TextoDoRegistro& a, QLatin1StringView b) { return a == QString(b); }
    friend bool operator==(const TextoDoRegistro& a, const char* b) { return a == QString::fromUtf8(b); }
    friend size_t qHash(const TextoDoRegistro& texto, size_t semente = 0)
    {
        return texto.EhCurto() ? qHash(texto.Bytes(), semente) : qHash(texto.longo_, semente);
    }

private:
    /// The last byte of a short text: this bit and its length. A QString's is the highest byte of its length.
    static constexpr int curtoMarcado = 0x80;
    static_assert(std::endian::native == std::endian::little && sizeof(QString) == emBloco &&
                      sizeof(QString::DataPointer) == emBloco && offsetof(QString::DataPointer, size) == 16,
                  "a QString's last byte must be the highest of its length");
    static_assert(capacidade < curtoMarcado && capacidade + 1 == emBloco && capacidade == 23,
                  "TemByteEm looks at 23 bytes");

    /// The rest of an assignment from a QString: a text that is not held inside, or one in the place of such a text.
    [[gnu::noinline]] TextoDoRegistro& Atribuir(const QString& texto)
    {
        // A text held whole could not be held otherwise.
        if (!EhCurto() && &texto == &longo_)
            return *this;
        Liberar();
        Guardar(texto, [&] { new (&longo_) QString(texto); });
        return *this;
    }

    /// The last byte, as the object's own bytes hold it, whichever of the two it holds.
    int Marca() const { return reinterpret_cast<const unsigned char*>(this)[capacidade]; }
    void Marcar(qsizetype tamanho) { curto_[capacidade] = char(curtoMarcado | tamanho); }

    template <class Novo>
    [[gnu::always_inline]] void Guardar(QStringView texto, Novo novo)
    {
        const qsizetype tamanho = texto.size();
        if (tamanho <= capacidade) {
            Esvaziar();
            if (CopiadosImprimiveis(curto_, texto.utf16(), tamanho)) {
                Marcar(tamanho);
                return;
            }
        }
        novo();
    }
    /// In two stores, as a register makes a dozen empty texts each time that it is made: sixteen zeros, then a word
    /// of seven zeros and the mark, which is the last byte.
    void Esvaziar()
    {
        constexpr quint64 fimVazio = quint64(curtoMarcado) << 56;
        static_assert(emBloco == 16 + sizeof fimVazio);
        std::memset(curto_, 0, 16);
        std::memcpy(curto_ + 16, &fimVazio, sizeof fimVazio);
    }
    void Copiar(const TextoDoRegistro& outro) { std::memcpy(curto_, outro.curto_, emBloco); }
    void Liberar()
    {
        if (!EhCurto())
            longo_.~QString();
    }

    union {
        char curto_[emBloco];
        QString longo_;
    };
};

} // namespace velvora::sped
