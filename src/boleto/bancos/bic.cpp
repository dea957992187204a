// Bic's slip: Bradesco's frame, with the issuer's modality and three-digit code in the free field.
#include "boleto/bancos/bic.h"

#include "base/documentos/digito.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

// The modality and the issuer code take three digits wherever they are used; the slip shows the modality's last
// two.
QString Modalidade(const TVEVaCedente& cedente)
{
    return AjustarZeros(cedente.Modalidade, 3);
}

QString CodigoDoCedente(const TVEVaCedente& cedente)
{
    return AjustarZeros(cedente.CodigoCedente, 3);
}

QString CarteiraModalidadeECedente(const TVEVaTitulo& titulo, const TVEVaCedente& cedente)
{
    // With portfolio "09", modality "5" and code "123" this gives "0905123": the modality becomes
    // "005" and mid(1) leaves "05". The check digit and the free field both build on it, so a
    // change here alters both.
    return titulo.Carteira() + Modalidade(cedente).mid(1) + CodigoDoCedente(cedente);
}

} // namespace

TVEVaBancoBic::TVEVaBancoBic(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 237,
                               .Digito = 2,
                               .Nome = "Bradesco",
                               .TamanhoMaximoNossoNum = 6,
                               .TamanhoAgencia = 4,
                               .TamanhoConta = 7,
                               .TamanhoCarteira = 2,
                               .NumeroNosArquivos = 320,
                               .NomeNosArquivos = "BICBANCO"})
{
}

QString TVEVaBancoBic::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    // The weights stop at 7 here, unlike the remittance's digit, which uses the default ones and
    // leaves out the portfolio and the issuer code.
    const ResultadoDoDigito digito = TVEVaCalcDigito{.MultiplicadorFinal = 7}.Calcular(
        CarteiraModalidadeECedente(titulo, Cedente()) + titulo.NossoNumero());
    // A remainder of 4 gives 7. For 1 the subtraction would give 10, which is not one digit, hence
    // "P"; for 0 it would give 11, hence 0.
    return digito.ModuloFinal == 1 ? "P" : TextoDoDigito(digito.ModuloFinal == 0 ? 0 : 11 - digito.ModuloFinal);
}

QString TVEVaBancoBic::CalcularDigitoVerificadorArquivo(const TVEVaTitulo& titulo) const
{
    const int resto = TVEVaCalcDigito{}.Calcular(Modalidade(Cedente()) + titulo.NossoNumero()).ModuloFinal;
    // The cases differ from the slip's digit: 0 gives "1" instead of "0", and 1 gives "0" instead
    // of "P". A remainder of 10 gives "1", just as 11 - 10 would.
    if (resto == 0 || resto == 10)
        return QStringLiteral("1");
    return resto == 1 ? "0" : TextoDoDigito(11 - resto);
}

QString TVEVaBancoBic::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    // Number "000123" of portfolio "09", modality "5" and code "123" shows as "09/05123000123",
    // then a dash and the slip's digit, not the remittance's.
    return titulo.Carteira() + "/" + Modalidade(cedente).mid(1) + CodigoDoCedente(cedente) + titulo.NossoNumero() +
           "-" + CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoBic::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    return AgenciaEContaComDigitos(Cedente());
}

QString TVEVaBancoBic::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    // The widths are 4 + 7 + 6 + 7 + 1 = 25, the size of a free field, which holds when the number
    // has its six digits.
    return AjustarZeros(SomenteNumeros(cedente.Agencia()), 4) + CarteiraModalidadeECedente(titulo, cedente) +
           titulo.NossoNumero() + AjustarZeros(cedente.Conta().right(7), 7) + "0";
}

} // namespace velvora::boleto
