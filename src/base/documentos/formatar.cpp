/*
 * Lays a number over a mask of "*" places. FormatarMascaraNumerica does the filling, from the
 * right, and the functions for each document choose the mask and prepare the digits. Those that go
 * through Encaixar keep the first characters of a number that is too long, while phones and state
 * registrations go to the filler directly and keep the last ones.
 */
#include "base/documentos/formatar.h"

#include "base/documentos/inscricao_estadual.h"
#include "base/texto.h"

namespace velvora {
namespace {

// Unlike a bare mask, keeps the first characters of a number that is too long.
QString Encaixar(const QString& numero, const QString& mascara)
{
    return FormatarMascaraNumerica(numero.left(mascara.count(u'*')), mascara);
}

// Leaves the last digit standing, so "000" becomes "0" and not an empty text.
QString SemZerosIniciais(QString digitos)
{
    while (digitos.size() > 1 && digitos.startsWith(u'0'))
        digitos.remove(0, 1);
    return digitos;
}

// Expects the digits without their leading zeros: 0800 123 4567 arrives as the ten digits
// 8001234567 with the flag set, and the eleventh place of its mask then takes the missing zero as
// filling.
const char* MascaraDoFone(const QString& digitos, bool comecavaComZero)
{
    switch (digitos.size()) {
    case 9: return "*****-****";
    case 10: // 0800, 0300 and their kin get their zero back
        return comecavaComZero && digitos.mid(1, 2) == "00" ? "****-***-****" : "(**)****-****";
    case 11: return "(**)*****-****";
    case 12: return "+**(**)****-****";
    default: return digitos.size() < 9 ? "****-****" : "+**(**)*****-****";
    }
}

} // namespace

QString FormatarMascaraNumerica(const QString& numero, const QString& mascara)
{
    const QString aparado = numero.trimmed();
    auto proximo = aparado.crbegin();
    QString resultado = mascara;
    for (auto lugar = resultado.rbegin(); lugar != resultado.rend(); ++lugar) {
        if (*lugar == u'*')
            *lugar = proximo == aparado.crend() ? QChar(u'0') : *proximo++;
    }
    return resultado;
}

QString FormatarCPF(const QString& numero)
{
    return Encaixar(SomenteNumeros(numero), "***.***.***-**");
}

QString FormatarCNPJ(const QString& numero)
{
    return Encaixar(SomenteNumeros(numero), "**.***.***/****-**");
}

QString FormatarCNPJouCPF(const QString& numero)
{
    const QString digitos = SomenteNumeros(numero);
    if (digitos.isEmpty())
        return {};
    return digitos.size() == 14 ? FormatarCNPJ(digitos) : FormatarCPF(digitos);
}

QString FormatarCheque(const QString& numero)
{
    return Encaixar(numero.trimmed(), "******-*");
}

QString FormatarPIS(const QString& numero)
{
    return Encaixar(numero.trimmed(), "**.*****.***.*");
}

QString FormatarCEP(const QString& cep)
{
    const QString digitos = SomenteNumeros(cep);
    return Encaixar(digitos.size() <= 5 ? digitos + "000" : digitos, "*****-***");
}

// As an int, 01310-100 is 1310100. Its seven digits get no "000" added, and the mask puts the zero
// back.
QString FormatarCEP(int cep)
{
    return FormatarCEP(QString::number(cep));
}

QString FormatarFone(const QString& fone, const QString& dddPadrao)
{
    const QString discado = SomenteNumeros(fone);
    if (discado.isEmpty())
        return {};

    QString digitos = SemZerosIniciais(discado);
    if (digitos.size() <= 9)
        digitos.prepend(dddPadrao.left(2));
    // 55 0 11 3456 7890 has 13 digits and drops to 12 here, which selects the mask for an
    // eight-digit line.
    if (digitos.size() > 12) // a trunk zero between the country and the area code
        digitos = digitos.left(2) + SemZerosIniciais(digitos.mid(2));
    return FormatarMascaraNumerica(digitos, MascaraDoFone(digitos, discado.startsWith(u'0')));
}

QString FormatarIE(const QString& inscricao, const QString& uf)
{
    if (EhIsento(inscricao))
        return inscricao;
    const QString aparada = inscricao.trimmed();
    const QString mascara = MascaraDaInscricao(aparada, uf.toUpper());
    return mascara.isEmpty() ? aparada : FormatarMascaraNumerica(aparada, mascara);
}

} // namespace velvora
