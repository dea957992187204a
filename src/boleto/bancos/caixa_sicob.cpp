// Caixa's SICOB slip: the nosso número with its portfolio's prefix, and the issuer code with its digits.
#include "boleto/bancos/caixa_sicob.h"

#include "base/documentos/digito.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/caixa.h"
#include "boleto/boleto.h"

namespace velvora::boleto {
namespace {

// The last characters of a text, or all of it when it is shorter.
QString Ultimos(const QString& texto, int quantos)
{
    return texto.right(quantos);
}

} // namespace

// The maximum length of the nosso número is given as 0 because it is not fixed: it depends on
// portfolio and agreement, and CalcularTamMaximoNossoNumero works it out.
TVEVaCaixaEconomicaSICOB::TVEVaCaixaEconomicaSICOB(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 104,
                               .Digito = 0,
                               .Nome = "Caixa Economica Federal",
                               .TamanhoMaximoNossoNum = 0,
                               .TamanhoAgencia = 5,
                               .TamanhoConta = 8,
                               .OrientacoesBanco = {orientacoesDaCaixa},
                               .NomeNosArquivos = "CAIXA ECONOMICA FEDERAL"})
{
}

QString TVEVaCaixaEconomicaSICOB::LocalPagamento() const
{
    return localDePagamentoDaCaixa;
}

bool TVEVaCaixaEconomicaSICOB::Convenio870() const
{
    // Only the first three characters of the agreement count. An empty or unreadable one gives 0
    // and so is not 870.
    return LerInteiro(Cedente().Convenio.left(3)).value_or(0) == 870;
}

int TVEVaCaixaEconomicaSICOB::CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero) const
{
    if (carteira == "SR" && Convenio870())
        return 15;
    if (carteira == "CR")
        return 10;
    // For the remaining portfolios, and for SR without agreement 870, the limit is the number's
    // own length, so no number exceeds it.
    return int(nossoNumero.size());
}

// A short number is filled with zeros in every form, so that no blank reaches the bar code.
QString TVEVaCaixaEconomicaSICOB::FormataNossoNumero(const TVEVaTitulo& titulo) const
{
    const QString numero = SomenteNumeros(titulo.NossoNumero());
    // Number 123 becomes "8" and fourteen digits, fifteen in all, for electronic SR with agreement
    // 870, and "8200000123" for any other SR. CS gives "0000000123" without a prefix, and the rest
    // "9000000123". A number that is too long loses its leading digits, so the length depends only
    // on the form; MontarCampoLivre counts on that.
    if (titulo.Carteira() == "SR") {
        if (Convenio870() && Cedente().TipoCarteira == tctEletronica)
            return "8" + ZerosEsquerda(Ultimos(numero, 14), 14);
        return "82" + ZerosEsquerda(Ultimos(numero, 8), 8);
    }
    if (titulo.Carteira() == "CS")
        return ZerosEsquerda(Ultimos(numero, 10), 10);
    return "9" + ZerosEsquerda(Ultimos(numero, 9), 9);
}

QString TVEVaCaixaEconomicaSICOB::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    return DigitoDoFormatado(FormataNossoNumero(titulo));
}

QString TVEVaCaixaEconomicaSICOB::DigitoDoFormatado(const QString& formatado)
{
    constexpr TVEVaCalcDigito regra{.MultiplicadorInicial = 9, .MultiplicadorFinal = 2};
    const int resto = regra.Calcular(formatado).ModuloFinal;
    // As a remainder of 10 is written as 0, the digit is one character in every case.
    return TextoDoDigito(resto == 10 ? 0 : resto);
}

qint64 TVEVaCaixaEconomicaSICOB::SequenciaDoTitulo(const TVEVaTitulo& titulo) const
{
    const QString& numero = titulo.NossoNumero();
    // Takes the prefix off again: "8200000123" and "9000000123" both give 123. Numbers of another
    // length or start are left to the base class, and a rest that is no number gives 0.
    if (numero.size() == 10 && numero.startsWith("82"))
        return LerInteiro(numero.mid(2)).value_or(0);
    if (numero.size() == 10 && numero.startsWith('9'))
        return LerInteiro(numero.mid(1)).value_or(0);
    return TVEVaBancoClass::SequenciaDoTitulo(titulo);
}

QString TVEVaCaixaEconomicaSICOB::CalcularDVCedente(const TVEVaTitulo&, bool usaAgencia) const
{
    return DigitoDoCedente(usaAgencia);
}

QString TVEVaCaixaEconomicaSICOB::DigitoDoCedente(bool usaAgencia) const
{
    const QString& codigo = Cedente().CodigoCedente;
    // With the agency, the digit covers its last four characters and up to eleven of the code;
    // without it, only the code's last eight.
    const QString documento = usaAgencia ? Ultimos(Cedente().Agencia(), 4) + Ultimos(codigo, 11) : Ultimos(codigo, 8);
    return TextoDoDigito(TVEVaCalcDigito{}.Calcular(documento).DigitoFinal);
}

QString TVEVaCaixaEconomicaSICOB::CalcularDVAgenciaConta(bool usaAgencia) const
{
    // The agency goes in whole here, and the code's last eight digits are filled to 8 or to 12
    // places.
    const QString documento =
        Cedente().Agencia() + ZerosEsquerda(Ultimos(Cedente().CodigoCedente, 8), usaAgencia ? 8 : 12);
    return TextoDoDigito(TVEVaCalcDigito{}.Calcular(documento).DigitoFinal);
}

QString TVEVaCaixaEconomicaSICOB::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    // The number is formatted once and its digit taken from that text, so the two printed parts
    // belong together.
    const QString numero = FormataNossoNumero(titulo);
    return numero + u'-' + DigitoDoFormatado(numero);
}

// Agency, operation, code and digit: "0345.870.00067890-5".
QString TVEVaCaixaEconomicaSICOB::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    return CampoCodigoCedente();
}

QString TVEVaCaixaEconomicaSICOB::CampoCodigoCedente() const
{
    const QString& codigo = Cedente().CodigoCedente;
    // The operation is the first three of the code's last eleven characters: "87000067890" gives
    // "870" and "00067890". The maximum keeps the start at 0 for a code shorter than eleven.
    return Ultimos(Cedente().Agencia(), 4) + "." + codigo.mid(std::max<qsizetype>(codigo.size() - 11, 0), 3) + "." +
           Ultimos(codigo, 8) + "-" + DigitoDoCedente(true);
}

QString TVEVaCaixaEconomicaSICOB::CodigoDoCedente() const
{
    // The printed field without its punctuation: "0345.870.00067890-5" becomes "0345870000678905",
    // which is 4, 3, 8 and 1 digits.
    return ZerosEsquerda(SomenteNumeros(CampoCodigoCedente()), 16);
}

// The number and the agency, and the issuer code in 11 digits; the 15-digit number leaves room for only its last 5.
QString TVEVaCaixaEconomicaSICOB::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const QString numero = FormataNossoNumero(titulo);
    const QString codigo = ZerosEsquerda(Ultimos(Cedente().CodigoCedente.trimmed(), 11), 11);
    const QString agencia = Ultimos(Cedente().Agencia(), 4);
    // Only the fifteen-digit form is longer than 11. It gives 5 + 4 + 2 + 14 digits, leaving out
    // the number's leading 8, and the ten-digit forms give 10 + 4 + 11. Both make the 25 of the
    // free field, as long as the agency has at least four characters.
    if (numero.size() > 11)
        return Ultimos(codigo, 5) + agencia + "87" + Ultimos(numero, 14);
    return numero + agencia + codigo;
}

} // namespace velvora::boleto
