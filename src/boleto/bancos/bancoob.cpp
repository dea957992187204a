// SICOOB's nosso número: seven digits and a modulo 11 digit over the agency and the issuer code with them.
#include "boleto/bancos/bancoob.h"

#include "base/documentos/digito.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/boleto.h"

namespace velvora::boleto {
namespace {

// Derives the check digit of a nosso número and builds from it the slip's number and the bar
// code's free field. Each of these weights belongs to one place of a 21-digit text: four of
// agency, ten of issuer code and seven of number. CalcularDigitoVerificador refuses a text that
// does not fit them, so whatever needs the digit raises too. NossoNumeroComDigito gives number and
// digit joined, for the free field and the CNAB 240 remittance.
constexpr char pesos[] = "319731973197319731973";

} // namespace

TVEVaBancoob::TVEVaBancoob(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 756,
                               .Digito = 0,
                               .Nome = "SICOOB",
                               .TamanhoMaximoNossoNum = 7,
                               .TamanhoConta = 8,
                               .TamanhoCarteira = 1,
                               .CodigosMoraAceitos = "123"})
{
}

QString TVEVaBancoob::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    const QString texto = ZerosEsquerda(cedente.Agencia(), 4) + ZerosEsquerda(cedente.CodigoCedente, 10) +
                          ZerosEsquerda(titulo.NossoNumero().trimmed(), 7);
    // The length has to be exact because the loop below indexes the weights by position, and
    // digitValue gives -1 for a character that is no digit.
    if (texto.size() != 21 || !std::ranges::all_of(texto, [](QChar letra) { return letra.isDigit(); }))
        throw ErroDeBoleto(QString("A agência %1, o código do cedente %2 e o nosso número %3 devem ter só dígitos, "
                                   "até 4, 10 e 7.")
                               .arg(cedente.Agencia(), cedente.CodigoCedente, titulo.NossoNumero()),
                           {Ajuste::Agencia, Ajuste::CodigoCedente});
    int soma = 0;
    // Agency 0001, code 0000000012 and number 0000021 give 7 + 3 + 2 + 14 + 3 = 29.
    for (int i = 0; i < texto.size(); ++i)
        soma += texto.at(i).digitValue() * (pesos[i] - '0');
    // The result runs from 1 to 11, and both 10 and 11 become 0. A sum of 29 leaves 7, so the
    // digit is 4.
    const int digito = 11 - soma % 11;
    return TextoDoDigito(digito >= 10 ? 0 : digito);
}

QString TVEVaBancoob::NossoNumeroComDigito(const TVEVaTitulo& titulo) const
{
    // The number is joined as the title holds it, unpadded; whoever writes it fills it to the
    // field's width.
    return titulo.NossoNumero() + CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoob::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return titulo.NossoNumero() + "-" + CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoob::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    return Cedente().Agencia() + "/" + Cedente().CodigoCedente;
}

QString TVEVaBancoob::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    if (titulo.Carteira() != "1" && titulo.Carteira() != "3")
        throw ErroDeBoleto("Carteira Inválida.\r\nUtilize \"1\" ou \"3\".", {Ajuste::Carteira});
    const QString agencia = SomenteNumeros(cedente.Agencia());
    const QString modalidade = cedente.Modalidade.trimmed();
    const QString codigo = cedente.CodigoCedente.trimmed();
    // The issuer code has seven places here, though the check digit takes up to ten: a longer code
    // can have a digit and still no bar code.
    if (agencia.size() > 4 || modalidade.size() > 2 || codigo.size() > 7)
        throw ErroDeBoleto(QString("A cooperativa %1, a modalidade %2 e o código do cedente %3 não cabem nos 4, 2 e "
                                   "7 dígitos do SICOOB.")
                               .arg(cedente.Agencia(), cedente.Modalidade, cedente.CodigoCedente),
                           {Ajuste::Agencia, Ajuste::Modalidade, Ajuste::CodigoCedente});
    // 1 + 4 + 2 + 7 + 8 + 3 makes the 25 digits of the free field. An instalment below 1 counts as
    // the first, "001".
    return titulo.Carteira() + ZerosEsquerda(agencia, 4) + ZerosEsquerda(modalidade, 2) + ZerosEsquerda(codigo, 7) +
           ZerosEsquerda(NossoNumeroComDigito(titulo).left(8), 8) + ZerosEsquerda(std::max(titulo.Parcela(), 1), 3);
}

} // namespace velvora::boleto
