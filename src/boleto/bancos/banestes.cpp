// Banestes' nosso número, with two check digits, and the ASBACE key that its bar code carries.
#include "boleto/bancos/banestes.h"

#include "base/documentos/digito.h"
#include "base/texto.h"
#include "boleto/asbace.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

// Computes the check digits and the 25-digit ASBACE key, and formats the number and issuer fields
// of the slip. MontarCampoLivre keeps the key it returns in the mutable asbace_, which ASBACE()
// then splits for printing. ASBACE() therefore shows the last key built or set, and is empty
// before that.
constexpr int digitosDoNumero = 8;
constexpr int digitosDaConta = 11;

int DigitoDoNumero(const QString& documento)
{
    return TVEVaCalcDigito{.MultiplicadorFinal = 13}.Calcular(documento).DigitoFinal;
}

} // namespace

TVEVaBancoBanestes::TVEVaBancoBanestes(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 21,
                               .Digito = 3,
                               .Nome = "Banestes",
                               .TamanhoMaximoNossoNum = digitosDoNumero,
                               .TamanhoAgencia = 3,
                               .TamanhoConta = digitosDaConta,
                               .TamanhoCarteira = 2})
{
}

QString TVEVaBancoBanestes::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    // The second digit is calculated over the number with the first one appended, so the first
    // must be known before it.
    const QString primeiro = TextoDoDigito(DigitoDoNumero(titulo.NossoNumero()));
    return primeiro + TextoDoDigito(DigitoDoNumero(titulo.NossoNumero() + primeiro));
}

QString TVEVaBancoBanestes::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return titulo.NossoNumero() + "-" + CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoBanestes::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    return Cedente().Agencia() + "/" + Cedente().Conta();
}

// The key's weights fit 8 digits of number, 11 of account, 1 of kind and the bank's 3: any other base is
// refused rather than weighed wrongly.
QString TVEVaBancoBanestes::CalcularCampoASBACE(const TVEVaTitulo& titulo) const
{
    const QString modalidade = Cedente().Modalidade.trimmed();
    const QString conta = Cedente().Conta().left(digitosDaConta).trimmed();
    const QString tipo = modalidade.isEmpty() ? "4" : modalidade;
    const QString base = titulo.NossoNumero().left(digitosDoNumero) + conta + tipo + NumeroComTresDigitos();
    // 8 + 11 + 1 + 3 make the 23. With an 8-digit number and the default kind "4", a 10-digit
    // account gives 22 and is refused.
    if (base.size() != 23 || !SoDigitos(base))
        throw ErroDeBoleto(QString("A conta \"%1\" e a modalidade \"%2\" não formam a chave ASBACE do Banestes: são "
                                   "precisos os %3 dígitos da conta e um dígito de modalidade.")
                               .arg(Cedente().Conta(), modalidade)
                               .arg(digitosDaConta),
                           {Ajuste::Conta, Ajuste::Modalidade});
    return base + CalculaDigitosChaveASBACE(base);
}

QString TVEVaBancoBanestes::ASBACE() const
{
    QStringList grupos;
    // mid() stops at the end of the text, so 25 digits give six groups of four and a last one of a
    // single digit.
    for (qsizetype de = 0; de < asbace_.size(); de += 4)
        grupos << asbace_.mid(de, 4);
    return grupos.join(' ');
}

QString TVEVaBancoBanestes::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    asbace_ = CalcularCampoASBACE(titulo);
    return asbace_;
}

} // namespace velvora::boleto
