/*
 * Checks single field values: registration numbers, state, municipality and country codes, service
 * items, periods and customs numbers. No state is kept between calls. Registration numbers go to
 * the shared validators, whose returned text is empty for a valid value. Codes are looked up in
 * tables, with check digits for municipalities and countries, and customs numbers pass through
 * TemDigitos.
 */
#include "dfe/validadores.h"

#include "base/datas.h"
#include "base/documentos/digito.h"
#include "base/documentos/validador.h"
#include "base/texto.h"
#include "base/uf.h"
#include "dfe/codigos/listas_oficiais.h"

#include <algorithm>

namespace velvora::dfe {
namespace {

bool TemDigitos(const QString& numero, std::initializer_list<int> tamanhos)
{
    return SoDigitos(numero) && std::ranges::count(tamanhos, numero.size()) > 0;
}

bool AmbienteNacional(int codigo)
{
    return codigo == 90 || codigo == 91;
}

} // namespace

bool CNPJValido(const QString& cnpj)
{
    return ValidarCNPJ(cnpj).isEmpty();
}

bool CPFValido(const QString& cpf)
{
    return ValidarCPF(cpf).isEmpty();
}

bool IEValida(const QString& inscricao, const QString& uf)
{
    return ValidarIE(inscricao, uf).isEmpty();
}

bool ValidarISUF(const QString& inscricao)
{
    return ValidarDocumento(docSuframa, inscricao).isEmpty();
}

bool ValidarUF(const QString& uf)
{
    return uf == "EX" || CodigoUF(uf) != 0;
}

bool ValidarCodigoUF(int codigo)
{
    // Rests on CodigoParaUF, so 90 and 91 pass here and also as the first two digits in
    // ValidarMunicipio.
    return !CodigoParaUF(codigo).isEmpty();
}

QString CodigoParaUF(int codigo)
{
    return AmbienteNacional(codigo) ? "DF" : SiglaUF(codigo);
}

bool ValidarMunicipio(int codigo)
{
    if (codigo == kMunicipioExterior || std::ranges::binary_search(kMunicipiosSemDigito, codigo))
        return true;
    // 3550308 splits into state 35, sequence 5030 and check digit 8, which must equal Modulo10 of
    // "355030". The length test comes first, so the slices that follow are complete.
    const QString digitos = QString::number(codigo);
    return TemDigitos(digitos, {7}) && ValidarCodigoUF(digitos.left(2).toInt()) && digitos.mid(2, 4) != "0000" &&
           Modulo10(digitos.left(6)) == digitos.right(1);
}

SituacaoDoPais ValidarCodigoPais(int codigo)
{
    // The list wins over the digit: a listed code is accepted without its check digit being
    // computed. Binary search needs kPaises kept in ascending order.
    if (std::ranges::binary_search(kPaises, codigo))
        return SituacaoDoPais::Listado;
    const QString digitos = ZerosEsquerda(codigo, 4);
    const bool confere = TemDigitos(digitos, {4}) && Modulo11(digitos.left(3)) == digitos.right(1);
    return confere ? SituacaoDoPais::ForaDaLista : SituacaoDoPais::DigitoErrado;
}

bool ValidarListaServicos(int codigo)
{
    return std::ranges::binary_search(kListaDeServicos, codigo);
}

bool ValidarAAMM(const QString& periodo)
{
    // toInt gives 0 for text that is no number, which the month range refuses; "2413" fails with
    // month 13.
    const int mes = periodo.right(2).toInt();
    return TemDigitos(periodo, {4}) && mes >= 1 && mes <= 12;
}

bool ValidarMod(int modelo, double versao)
{
    return modelo == 1 || (modelo == 2 && versao >= 4);
}

bool ValidaDIDSI(const QString& numero)
{
    // Year, sequence and check digit, which may follow the digit of the declaration's kind.
    return TemDigitos(numero, {10, 11});
}

bool ValidaDIRE(const QString& numero)
{
    return TemDigitos(numero, {12});
}

bool ValidaRE(const QString& numero)
{
    return TemDigitos(numero, {12});
}

bool ValidaDrawback(const QString& numero)
{
    // The year has two digits or four.
    return TemDigitos(numero, {9, 11});
}

bool ValidaRECOPI(const QString& numero)
{
    // The first 14 digits must form a real date and time; the last six are free.
    return TemDigitos(numero, {20}) && LerDataHora(numero.left(14), u"yyyymmddhhnnss").isValid();
}

} // namespace velvora::dfe
