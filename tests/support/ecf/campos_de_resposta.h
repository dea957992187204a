// The fixed-width fields that a printer's model writes into its replies and reads from the commands.
#pragma once

#include <QByteArray>
#include <gtest/gtest.h>

namespace velvora::test::campos {

/// The number with zeros before it, as its last `digitos` digits.
inline QByteArray ComZeros(qint64 valor, int digitos)
{
    return QByteArray::number(valor).rightJustified(digitos, '0', true);
}

/// The text with blanks after it, cut at `largura`.
inline QByteArray ComBrancos(const QByteArray& texto, int largura)
{
    return texto.leftJustified(largura, ' ', true);
}

/// The number in a field of digits; anything else in it fails the test.
inline qint64 Numero(const QByteArray& campo)
{
    bool ok = !campo.isEmpty();
    for (const char digito : campo)
        ok = ok && digito >= '0' && digito <= '9';
    EXPECT_TRUE(ok) << "not digits: " << campo.constData();
    return campo.toLongLong();
}

/// Writes the value at the 1-based position, with blanks before it where the reply is still shorter.
inline void Por(QByteArray& resposta, int posicao, const QByteArray& valor)
{
    if (resposta.size() < posicao - 1 + valor.size())
        resposta = resposta.leftJustified(posicao - 1 + valor.size(), ' ');
    resposta.replace(posicao - 1, valor.size(), valor);
}

} // namespace velvora::test::campos
