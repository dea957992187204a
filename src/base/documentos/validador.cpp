/*
 * Validates and formats documents of several kinds behind one class. SetDocumento stores the text
 * and marks it as not yet judged; Validar cleans it, finds the row of its kind in a table and
 * calls that row's check. Each check returns the number, an error text that is empty on success
 * and, for some kinds, the computed digit. Validar stores all three before it reports a failure.
 * The free functions wrap one such run and hand back only the message.
 */
#include "base/documentos/validador.h"

#include "base/documentos/cep.h"
#include "base/documentos/digito.h"
#include "base/documentos/formatar.h"
#include "base/documentos/inscricao_estadual.h"
#include "base/erro.h"
#include "base/texto.h"
#include "base/uf.h"

#include <algorithm>

namespace velvora {
namespace {

using Pedido = PedidoDeConferencia;

constexpr const char* sufixoComum = ".. Dígito calculado: ";

// Fills with zeros on the left but never cuts, so a number that is too long still fails the length
// test that follows.
QString Ajustado(const Pedido& pedido, int tamanho)
{
    return pedido.ajustarTamanho ? pedido.documento.rightJustified(tamanho, u'0') : pedido.documento;
}

bool TemDigitos(const QString& numero, int quantos)
{
    return numero.size() == quantos && SoDigitos(numero);
}

// Needs at least one character, which its callers ensure by testing the length first.
bool EhRepetido(const QString& numero)
{
    return numero.count(numero.front()) == numero.size();
}

// The verdict on a number that must end in the digits computed.
Conferencia Comparar(const Pedido& pedido, const QString& numero, const QString& digito, const QString& erro,
                     const char* sufixo = sufixoComum)
{
    // Works for one digit or two. The computed digits are returned in either case, but enter the
    // message only on request.
    if (numero.endsWith(digito))
        return {numero, {}, digito};
    return {numero, pedido.exibeDigitoCorreto ? erro + sufixo + digito : erro, digito};
}

// The second digit also weighs the first, so the first is appended before the second sum.
QString DoisDigitos(const QString& dados, int pesoFinal)
{
    const QString primeiro = Modulo11(dados, 2, pesoFinal);
    return primeiro + Modulo11(dados + primeiro, 2, pesoFinal);
}

Conferencia ConferirCPF(const Pedido& pedido)
{
    const QString numero = Ajustado(pedido, 11);
    if (!TemDigitos(numero, 11))
        return {numero, "CPF deve ter 11 dígitos. (Apenas números)"};
    // A repeated digit passes the arithmetic: nine ones weigh 54, remainder 10, digit 1, and the
    // second sum of 65 gives 1 again.
    if (EhRepetido(numero))
        return {numero, "CPF inválido !"};
    return Comparar(pedido, numero, DoisDigitos(numero.left(9), 11), "CPF inválido.");
}

Conferencia ConferirCNPJ(const Pedido& pedido)
{
    const QString numero = Ajustado(pedido, 14);
    if (!TemDigitos(numero, 14))
        return {numero, "CNPJ deve ter 14 dígitos. (Apenas números)"};
    // Zeros are the only repeated digit that the sums let through. Twelve ones, for instance,
    // weigh 58, remainder 3, and ask for an 8.
    if (numero == "00000000000000")
        return {numero, "CNPJ inválido."};
    return Comparar(pedido, numero, DoisDigitos(numero.left(12), 9), "CNPJ inválido.", ".. Digito calculado: ");
}

QString ErroDeUF(const QString& uf)
{
    return uf == "EX" || CodigoUF(uf) != 0 ? QString() : "UF inválido: " + uf;
}

Conferencia ConferirUF(const Pedido& pedido)
{
    return {pedido.documento, ErroDeUF(pedido.documento)};
}

Conferencia ConferirIE(const Pedido& pedido)
{
    // Comes before the tests of the state, so an exempt registration needs none.
    if (EhIsento(pedido.documento))
        return {pedido.documento};
    if (pedido.uf.isEmpty())
        return {pedido.documento, "Informe a UF no campo Complemento"};
    // Meets the condition of ConferirInscricaoEstadual, which expects a known state.
    if (const QString erro = ErroDeUF(pedido.uf); !erro.isEmpty())
        return {pedido.documento, erro};
    return ConferirInscricaoEstadual(pedido);
}

// A cheque number has no fixed length here, so ajustarTamanho has no effect. For 1234560 the first
// six digits weigh 77, remainder 0, digit 0.
Conferencia ConferirCheque(const Pedido& pedido)
{
    const QString& numero = pedido.documento;
    if (!SoDigitos(numero))
        return {numero, "Digite apenas os números do Cheque"};
    return Comparar(pedido, numero, Modulo11(numero.chopped(1)), "Número de Cheque inválido.", ".. Dígito correto: ");
}

Conferencia ConferirPIS(const Pedido& pedido)
{
    const QString numero = Ajustado(pedido, 11);
    if (!TemDigitos(numero, 11))
        return {numero, "PIS deve ter 11 dígitos. (Apenas números)"};
    // The ten digits take the weights 3 2 9 8 7 6 5 4 3 2 from the left. 1234567890 weighs 231,
    // remainder 0, and 11 exceeds 9, so the digit is 0.
    const int digito = TVEVaCalcDigito{.FormulaDigito = frModulo10PIS}.Calcular(numero.left(10)).DigitoFinal;
    return Comparar(pedido, numero, QString::number(digito), "PIS inválido.");
}

Conferencia ConferirCEP(const Pedido& pedido)
{
    const QString numero = Ajustado(pedido, 8);
    if (!TemDigitos(numero, 8))
        return {numero, "CEP deve ter 8 dígitos. (Apenas números)"};

    const QString uf = pedido.uf.trimmed();
    const QString ufDoNumero = UFdoCEP(numero.toInt());
    // Without a state it is enough that the code belongs to some state; with one, the two must
    // agree.
    if (uf.isEmpty())
        return {numero, ufDoNumero.isEmpty() ? "CEP inválido !" : ""};
    if (const QString erro = ErroDeUF(uf); !erro.isEmpty())
        return {numero, erro};
    return {numero, uf == ufDoNumero ? QString() : "CEP inválido para " + uf + " !"};
}

Conferencia ConferirCartao(const Pedido& pedido)
{
    const QString& numero = pedido.documento;
    if (!SoDigitos(numero))
        return {numero, "Cartão deve ter apenas Números"};
    // Only the last digit is judged; the length of a card number is not tested.
    return Comparar(pedido, numero, Modulo10(numero.chopped(1)), "Numero do Cartão Inválido.");
}

Conferencia ConferirSuframa(const Pedido& pedido)
{
    const QString& numero = pedido.documento;
    if (numero.size() < 9 || !SoDigitos(numero))
        return {numero, "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)"};
    // Only the first nine digits are judged, the ninth being the check digit of the eight before
    // it. Comparar returns just those nine, so the whole number is put back afterwards.
    Conferencia conferencia =
        Comparar(pedido, numero.left(9), Modulo11(numero.left(8)), "Número SUFRAMA inválido.", " Dígito calculado: ");
    conferencia.documento = numero;
    return conferencia;
}

Conferencia ConferirGTIN(const Pedido& pedido)
{
    const QString& numero = pedido.documento;
    if (!SoDigitos(numero))
        return {numero, "Código GTIN inválido, o código GTIN deve conter somente números."};
    // Tested before the digit so that a wrong length gets its own message.
    if (numero.size() != 8 && (numero.size() < 12 || numero.size() > 14))
        return {numero, "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."};
    return Comparar(pedido, numero, DigitoGTIN(numero.chopped(1)), "Código GTIN inválido.", " Dígito calculado: ");
}

Conferencia ConferirRenavam(const Pedido& pedido)
{
    // Zeros filled in on the left add nothing to the sum, so a shorter number keeps its check
    // digit.
    const QString numero = Ajustado(pedido, 11);
    if (!TemDigitos(numero, 11))
        return {numero, "RENAVAM deve ter 11 dígitos. (Apenas números)"};
    // Its published rule, ten times the sum over 3298765432 modulo 11, is the common digit.
    return Comparar(pedido, numero, Modulo11(numero.left(10)), "RENAVAM inválido.");
}

// Receives the text untrimmed. A blank at either end counts toward the minimum length and then
// fails as a forbidden character, although the returned address is trimmed.
Conferencia ConferirEmail(const Pedido& pedido)
{
    const QString& endereco = pedido.documento;
    if (endereco.size() < 8)
        return {endereco.trimmed(), "e-mail não pode conter menos do que 8 caracteres!"};

    const QString proibidos = " àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:\\|#$%&§!()][{}<>˜ˆ´ªº+¹²³";
    const QString separadores = ".@";
    const bool valido = endereco.count(u'@') == 1 && endereco.contains(u'.') &&
                        !separadores.contains(endereco.front()) && !separadores.contains(endereco.back()) &&
                        !endereco.contains("@.") && !endereco.contains(".@") &&
                        std::ranges::none_of(endereco, [&](QChar caractere) { return proibidos.contains(caractere); });
    return {endereco.trimmed(), valido ? "" : "e-mail inválido!"};
}

Conferencia ConferirCNH(const Pedido& pedido)
{
    const QString& numero = pedido.documento;
    if (!TemDigitos(numero, 11))
        return {numero, "C.N.H. deve ter 11 dígitos. (Apenas números)"};
    if (EhRepetido(numero))
        return {numero, "C.N.H. não deve conter números repetidos !"};

    // Both sums run over the same nine digits, with weights 1 to 9 from the right and then 9 to 1.
    // 123456789 gives 165, remainder 0, and 285, remainder 10, which is written as 0, so the
    // number ends in 00.
    const int primeiro = TVEVaCalcDigito{1, 9}.Calcular(numero.left(9)).ModuloFinal;
    const int desconto = primeiro == 10 ? 2 : 0;
    // A first remainder of 10 is written as 0 and takes 2 off the second. Adding 11 keeps the
    // difference from going negative: 1 - 2 + 11 = 10, written as 0.
    const int segundo = (TVEVaCalcDigito{9, 1}.Calcular(numero.left(9)).ModuloFinal - desconto + 11) % 11;
    const QString digitos = QString::number(primeiro % 10) + QString::number(segundo % 10);
    return {numero, numero.endsWith(digitos) ? "" : "C.N.H. Inválida !!"};
}

// Ties a document type to its check and to the name used when the field is empty.
struct Especie {
    TVEVaValTipoDocto tipo;
    const char* nome;
    Conferencia (*conferir)(const Pedido&);
};

constexpr Especie especies[] = {
    {docCPF, "CPF", ConferirCPF},
    {docCNPJ, "CNPJ", ConferirCNPJ},
    {docUF, "UF", ConferirUF},
    {docInscEst, "Inscrição Estadual", ConferirIE},
    {docNumCheque, "Número de Cheque", ConferirCheque},
    {docPIS, "PIS", ConferirPIS},
    {docCEP, "CEP", ConferirCEP},
    {docCartaoCredito, "Número de Cartão", ConferirCartao},
    {docSuframa, "SUFRAMA", ConferirSuframa},
    {docGTIN, "GTIN", ConferirGTIN},
    {docRenavam, "Renavam", ConferirRenavam},
    {docEmail, "E-Mail", ConferirEmail},
    {docCNH, "Carteira Nacional de Habilitação", ConferirCNH},
};
// Validar uses the row it finds without testing for a miss, so a new type needs a row in this
// table.
static_assert(std::size(especies) == docCNH + 1);

} // namespace

QString ValidarDocumento(TVEVaValTipoDocto tipo, const QString& documento, const QString& complemento)
{
    // The type is set before the document because SetDocumento cleans the text according to it.
    TVEVaValidador validador;
    validador.TipoDocto = tipo;
    validador.Complemento = complemento;
    validador.SetDocumento(documento);
    validador.Validar();
    return validador.MsgErro();
}

QString ValidarCPF(const QString& documento)
{
    return ValidarDocumento(docCPF, documento);
}

QString ValidarCNPJ(const QString& documento)
{
    return ValidarDocumento(docCNPJ, documento);
}

QString ValidarIE(const QString& inscricao, const QString& uf)
{
    return ValidarDocumento(docInscEst, inscricao, uf);
}

void TVEVaValidador::SetDocumento(const QString& documento)
{
    // The same text again keeps the verdict already reached.
    if (documento == documento_)
        return;
    documento_ = documento;
    doctoValidado_ = DocumentoLimpo();
    // Until Validar runs, MsgErro is not empty, so an unjudged document does not read as a valid
    // one.
    msgErro_ = "Função Validar não foi chamada";
    digitoCalculado_.clear();
}

bool TVEVaValidador::Validar()
{
    const Especie& especie = *std::ranges::find(especies, TipoDocto, &Especie::tipo);
    const QString limpo = DocumentoLimpo();

    Conferencia conferencia;
    // An empty document with PermiteVazio set runs no check and leaves the error empty, which
    // counts as valid. The checks can therefore rely on at least one character.
    if (!limpo.isEmpty()) {
        // An address is judged as typed: a blank around it would be stored with it.
        const QString& documento = TipoDocto == docEmail ? documento_ : limpo;
        conferencia = especie.conferir({documento, Complemento, AjustarTamanho, ExibeDigitoCorreto});
    } else if (!PermiteVazio) {
        conferencia.erro = QString(especie.nome) + " não pode ser vazio.";
    }
    doctoValidado_ = conferencia.documento;
    digitoCalculado_ = conferencia.digito;
    msgErro_ = conferencia.erro;
    if (msgErro_.isEmpty())
        return true;

    // The results are already stored, so the handler and whoever catches the exception can read
    // them. The handler runs before the throw.
    if (OnMsgErro)
        OnMsgErro(msgErro_);
    if (RaiseExcept)
        throw Erro(msgErro_);
    return false;
}

// Starts from the cleaned text, whether or not it was validated. Types without a mask return that
// text.
QString TVEVaValidador::Formatar() const
{
    QString limpo = DocumentoLimpo();
    switch (TipoDocto) {
    case docCPF: return FormatarCPF(limpo);
    case docCNPJ: return FormatarCNPJ(limpo);
    case docInscEst: return FormatarIE(limpo, Complemento);
    case docNumCheque: return FormatarCheque(limpo);
    case docPIS: return FormatarPIS(limpo);
    case docCEP: return FormatarCEP(limpo);
    default: return limpo;
    }
}

QString TVEVaValidador::DocumentoLimpo() const
{
    // An address keeps its case and is not stripped of the characters in IgnorarChar.
    if (TipoDocto == docEmail)
        return documento_.trimmed();
    QString limpo = documento_;
    limpo.removeIf([this](QChar caractere) { return IgnorarChar.contains(caractere); });
    // Trimming comes last because removing characters can leave blanks at the ends. Capitals let
    // "isento", "sp" or a leading "p" match the rules.
    return limpo.toUpper().trimmed();
}

} // namespace velvora
