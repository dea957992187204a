// Builds one line of a fixed-width file (Sintegra, PAF-ECF) in Windows-1252, so that widths are bytes.
// No value can break the line: a CR or LF in it becomes a blank.
#pragma once

#include "base/arredondamento.h"

#include <QByteArray>
#include <QString>

namespace velvora::sped {

class LinhaFixa {
public:
    /// Neither filled nor cut.
    LinhaFixa& ComoEsta(QStringView texto);
    /// Cut to the width, or filled with blanks on the right.
    LinhaFixa& Texto(QStringView texto, int largura);
    /// Filled with zeros on the left. A longer text stays whole, for the caller's length check to find.
    LinhaFixa& Zeros(QStringView texto, int largura);
    /// The absolute value with `casas` implied decimals, rounded half away from zero, as Zeros.
    LinhaFixa& Numero(Decimal valor, int largura, int casas = 0);
    /// The same for money, from its ten-thousandths where it has no more decimals than they.
    LinhaFixa& Dinheiro(Currency valor, int largura, int casas);
    LinhaFixa& Brancos(int largura);
    /// Empty again, keeping the memory for the next line.
    LinhaFixa& Limpar();

    const QByteArray& Bytes() const
    {
        bytes_.truncate(tamanho_);
        return bytes_;
    }

private:
    LinhaFixa& Inteiro(quint64 numero, int largura);
    /// Room for so many more bytes at the end of the line; Ate then says where the bytes written there end.
    char* Espaco(qsizetype tamanho)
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
