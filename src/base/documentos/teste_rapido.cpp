/*
 * Recomputes the check digits from the front of a number and compares them with its end, as plain
 * yes-or-no tests.
 */
#include "base/documentos/teste_rapido.h"

#include "base/documentos/digito.h"
#include "base/erro.h"
#include "base/texto.h"

namespace velvora {
namespace {

bool ConfereDoisDigitos(const QString& texto, int maiorPeso)
{
    const QString base = texto.left(std::max<qsizetype>(texto.size() - 2, 0)).remove('.').remove('/').remove('-');
    if (base != SomenteNumeros(base))
        throw ErroDeConversao(QString("\"%1\" não é um número de documento válido.").arg(texto));

    // For 123.456.789-09 the first sum is 210, remainder 1, digit 0; with that 0 appended the
    // second is 255, remainder 2, digit 9.
    const QString primeiro = Modulo11(base, 2, maiorPeso);
    return texto.right(2) == primeiro + Modulo11(base + primeiro, 2, maiorPeso);
}

} // namespace

bool ValidaCPF(const QString& texto)
{
    return ConfereDoisDigitos(texto, 11);
}

bool ValidaCNPJ(const QString& texto)
{
    return ConfereDoisDigitos(texto, 9);
}

bool CpfOuCnpjValido(const QString& texto)
{
    constexpr qsizetype digitosDoCpf = 11, digitosDoCnpj = 14;
    // Only digits go on from here, so these calls do not raise ErroDeConversao.
    const QString digitos = SomenteNumeros(texto);
    return (digitos.size() == digitosDoCpf && ValidaCPF(digitos)) ||
           (digitos.size() == digitosDoCnpj && ValidaCNPJ(digitos));
}

bool ValidaEAN13(const QString& texto)
{
    // The size test must come first, because first(12) requires that many characters.
    return texto.size() == 13 && SoDigitos(texto) && texto.right(1) == DigitoGTIN(texto.first(12));
}

bool GtinValido(const QString& texto)
{
    const qsizetype tamanho = texto.size();
    return (tamanho == 8 || (tamanho >= 12 && tamanho <= 14)) && SoDigitos(texto) &&
           texto.right(1) == DigitoGTIN(texto.chopped(1));
}

} // namespace velvora
