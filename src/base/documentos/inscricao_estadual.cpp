/*
 * Checks a state registration against the rule tables. The number is first completed where the
 * state once issued shorter ones, then the first fitting row is chosen and adjusted to the number.
 * The row's form is compared place by place, and only a number that fits it has its check digits
 * computed. That order matters, because the form's length is what keeps the weights and the digit
 * positions within range. The masks for display come from a separate table and depend only on
 * state and length.
 */
#include "base/documentos/inscricao_estadual.h"

#include "base/documentos/regras_estaduais.h"
#include "base/texto.h"

#include <algorithm>
#include <optional>

namespace velvora {
namespace {

using namespace inscricao;

// Asks for two characters so that a lone "P" does not leave an empty text to test. The P is let
// through for every state here; a form without one refuses it later.
bool TemCaracteresValidos(const QString& numero)
{
    return numero.size() >= 2 && SoDigitos(numero.startsWith(u'P') ? numero.mid(1) : numero);
}

// Numbers that Bahia and Mato Grosso issued before they added places are still in use.
QString CompletarNumeroAntigo(const QString& numero, const QString& uf)
{
    if (uf == "BA")
        return numero.rightJustified(9, u'0');
    if (uf == "MT" && numero.size() == 9)
        return numero.rightJustified(11, u'0');
    return numero;
}

// Sees the number before ajustarTamanho fills it with zeros. Where all of a state's rows ask for
// MesmoTamanho, a short number therefore finds no rule at all.
bool Vale(const Regra& regra, const QString& numero)
{
    switch (regra.quando) {
    case Quando::MesmoTamanho: return numero.size() == QLatin1String(regra.forma).size();
    case Quando::ComecaComP: return numero.startsWith(u'P');
    case Quando::Sempre: break;
    }
    return true;
}

Regra AjustarAoNumero(Regra regra, const QString& numero, const QString& uf)
{
    // Comparing texts orders these numbers by value because the rows for AP and GO only match at
    // nine characters.
    if (uf == "AP" && numero < "030170010") {
        regra.acrescimo = 5;
    } else if (uf == "AP" && numero <= "030190229") {
        regra.acrescimo = 9;
        regra.seOnze = 1;
    } else if (uf == "GO" && numero >= "101031050" && numero <= "101199979") {
        regra.seDez = 1;
    } else if (uf == "BA" && QLatin1String("0123458").contains(numero[1])) {
        // With modulus 10 a remainder of 0 gives a result of 10, which seDez turns into 0.
        regra.primeiro.modulo = regra.segundo.modulo = 10;
    }
    return regra;
}

std::optional<Regra> RegraPara(const QString& numero, const QString& uf)
{
    for (const Regra& regra : regras) {
        if (uf == QLatin1String(regra.uf) && Vale(regra, numero))
            return AjustarAoNumero(regra, numero, uf);
    }
    return std::nullopt;
}

QString ErroDeForma(const QString& numero, QLatin1String forma)
{
    if (numero.size() != forma.size())
        return "Tamanho Inválido";
    for (qsizetype i = 0; i < forma.size(); ++i) {
        // A letter found in no set stands for itself: against "01######X", a number starting with
        // 02 yields "Dígito 2 deveria ser 1 ".
        const auto* conjunto = std::ranges::find(conjuntos, forma[i].toLatin1(), &Conjunto::letra);
        const bool fixo = conjunto == std::end(conjuntos);
        const QString aceitos = fixo ? QString(forma[i]) : QString(conjunto->caracteres);
        if (!aceitos.contains(numero[i]))
            return QString("Dígito %1 deveria ser %2 ").arg(i + 1).arg(fixo ? aceitos : conjunto->descricao);
    }
    return {};
}

// For ES, 123456789 weighs 8*2 + 7*3 + ... + 1*9 = 156; the remainder is 2 and the digit 11 - 2 =
// 9. The number must already fit its form, since the weights end after 14 places.
int Calcular(const QString& numero, const Digito& digito, const Regra& regra)
{
    int soma = regra.acrescimo;
    auto peso = digito.pesos->begin();
    for (auto caractere = numero.crbegin(); caractere != numero.crend(); ++caractere) {
        const int produto = std::max(caractere->digitValue(), 0) * *peso++;
        // Adding the tens equals adding the product's digits, modulo 10: 18 becomes 19, which ends
        // in 9 like 1 + 8.
        soma += digito.calculo == Calculo::SomaDasDezenas ? produto + produto / 10 : produto;
    }
    if (digito.calculo == Calculo::RestoDoDecuplo)
        soma *= 10;

    const int resto = soma % digito.modulo;
    const bool ficaOResto = digito.calculo == Calculo::Resto || digito.calculo == Calculo::RestoDoDecuplo;
    const int resultado = ficaOResto ? resto : digito.modulo - resto;
    if (resultado == 10)
        return regra.seDez;
    return resultado == 11 ? regra.seOnze : resultado;
}

Conferencia ConferirPelaRegra(const PedidoDeConferencia& pedido)
{
    QString numero = CompletarNumeroAntigo(pedido.documento, pedido.uf);
    const auto regra = RegraPara(numero, pedido.uf);
    const QLatin1String forma(regra ? regra->forma : "");
    if (pedido.ajustarTamanho)
        numero = numero.rightJustified(forma.size(), u'0');

    // Without a rule the form is empty, and a number of two or more characters fails on its size.
    // Past the return below, regra therefore has a value.
    Conferencia conferencia{numero, ErroDeForma(numero, forma)};
    if (!conferencia.erro.isEmpty())
        return conferencia;

    for (const auto& [digito, lugar] : {std::pair{regra->primeiro, u'X'}, {regra->segundo, u'Y'}}) {
        if (!digito.pesos)
            break;
        // The second digit may weigh the first as it was typed, because a wrong first digit has
        // already ended the loop.
        conferencia.digito = QString::number(Calcular(numero, digito, *regra));
        if (conferencia.digito != numero[forma.indexOf(lugar)]) {
            conferencia.erro = "Dígito verificador inválido.";
            if (pedido.exibeDigitoCorreto)
                conferencia.erro += ".. Calculado: " + conferencia.digito;
            break;
        }
    }
    return conferencia;
}

} // namespace

bool EhIsento(const QString& inscricao)
{
    return inscricao.trimmed().toUpper() == "ISENTO";
}

Conferencia ConferirInscricaoEstadual(const PedidoDeConferencia& pedido)
{
    if (!TemCaracteresValidos(pedido.documento))
        return {pedido.documento, "Caracteres inválidos na Inscrição Estadual"};

    Conferencia conferencia = ConferirPelaRegra(pedido);
    if (!conferencia.erro.isEmpty())
        conferencia.erro.prepend("Insc.Estadual inválida para " + pedido.uf + " ");
    return conferencia;
}

QString MascaraDaInscricao(const QString& inscricao, const QString& uf)
{
    if (uf == "SP" && inscricao.size() >= 2 && inscricao.startsWith(u'P'))
        return mascaraProdutorRuralSP;
    for (const Mascara& linha : mascaras) {
        const bool cabe = inscricao.size() >= linha.tamanhoMinimo && inscricao.size() <= linha.tamanhoMaximo;
        // Splitting compares whole abbreviations. The state must come in capitals and the number
        // trimmed, as FormatarIE passes them.
        if (cabe && QString(linha.ufs).split(u' ').contains(uf))
            return linha.mascara;
    }
    return {};
}

} // namespace velvora
