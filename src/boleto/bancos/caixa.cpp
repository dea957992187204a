// Caixa's nosso número, its digits and the slip's free field, which has a check digit of its own.
#include "boleto/bancos/caixa.h"

#include "base/documentos/digito.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

// Builds Caixa's 17-digit nosso número and derives from it the check digit, the printed field and
// the bar code's free field. The portfolio and the issuing side choose a two-digit prefix, and the
// title's number follows, filled with zeros. The issuer code is brought to six digits in one
// place, which the free field and the CNAB 240 records share. A portfolio without a prefix or a
// code that is too long raises an error, so no field is built from it.
constexpr int digitosDoCodigoCedente = 6;

// Weights 9 down to 2 from the right; the remainder is the digit, and 10 is 0.
QString ModuloDaCaixa(const QString& numero)
{
    // A remainder of 10 would take two characters and shift what follows it in the free field, so
    // the result is held to one digit.
    constexpr TVEVaCalcDigito regra{.MultiplicadorInicial = 9, .MultiplicadorFinal = 2};
    const int resto = regra.Calcular(numero).ModuloFinal;
    return TextoDoDigito(resto == 10 ? 0 : resto);
}

struct Prefixo {
    const char* carteira;
    TVEVaCarteiraEnvio envio;
    const char* prefixo;
};

// The first digit follows the portfolio (1 for RG, 2 for SR) and the second the issuing side (1
// for tceBanco, 4 for tceCedente). The portfolio is compared exactly, so "rg" finds no row.
constexpr Prefixo prefixos[] = {
    {"RG", tceBanco, "11"},
    {"RG", tceCedente, "14"},
    {"SR", tceBanco, "21"},
    {"SR", tceCedente, "24"},
};

} // namespace

TVEVaCaixaEconomica::TVEVaCaixaEconomica(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 104,
                               .Digito = 0,
                               .Nome = "Caixa Economica Federal",
                               .TamanhoMaximoNossoNum = 15,
                               .TamanhoAgencia = 5,
                               .TamanhoCarteira = 2,
                               .OrientacoesBanco = {orientacoesDaCaixa},
                               .NomeNosArquivos = "CAIXA ECONOMICA FEDERAL"})
{
}

QString TVEVaCaixaEconomica::LocalPagamento() const
{
    return localDePagamentoDaCaixa;
}

QString TVEVaCaixaEconomica::NossoNumeroComposto(const TVEVaTitulo& titulo) const
{
    const auto prefixo = std::ranges::find_if(prefixos, [&](const Prefixo& linha) {
        return titulo.Carteira() == linha.carteira && titulo.CarteiraEnvio == linha.envio;
    });
    if (prefixo == std::end(prefixos))
        throw ErroDeBoleto("Carteira Inválida.\nUtilize \"RG\" ou \"SR\"", {Ajuste::Carteira});
    // RG with tceCedente and number 123 give "14" and "000000000000123". MontarCampoLivre cuts
    // this text by position and relies on its 17 digits.
    return prefixo->prefixo + ZerosEsquerda(SomenteNumeros(titulo.NossoNumero()), TamanhoMaximoNossoNum);
}

// A longer code may only have zeros in front of its six digits, or bar code and files would name another issuer.
QString TVEVaCaixaEconomica::CodigoDoCedente() const
{
    const QString codigo = Cedente().CodigoCedente.trimmed();
    // What stands before the last six characters. The minimum is needed because chopped() may not
    // take off more than the text has; a code of six characters or fewer leaves nothing here and
    // passes.
    const QString frente = codigo.chopped(std::min<qsizetype>(codigo.size(), digitosDoCodigoCedente));
    if (frente.count('0') != frente.size())
        throw ErroDeBoleto(
            QString("O Código do Cedente %1 excede os %2 dígitos da Caixa.").arg(codigo).arg(digitosDoCodigoCedente),
            {Ajuste::CodigoCedente});
    // "1234" becomes "001234" and "00123456" becomes "123456", while "1234567" was refused above
    // because of its leading 1.
    return ZerosEsquerda(codigo.right(digitosDoCodigoCedente), digitosDoCodigoCedente);
}

QString TVEVaCaixaEconomica::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    return ModuloDaCaixa(NossoNumeroComposto(titulo));
}

QString TVEVaCaixaEconomica::CalcularDVCedente(const TVEVaTitulo&) const
{
    return ModuloDaCaixa(CodigoDoCedente());
}

QString TVEVaCaixaEconomica::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return NossoNumeroComposto(titulo) + "-" + CalcularDigitoVerificador(titulo);
}

QString TVEVaCaixaEconomica::MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const
{
    // The code is printed as the issuer typed it, while the digit is taken over its six-digit
    // form. Asking for the digit also refuses a code that is too long.
    return Cedente().Agencia().right(4) + "/" + Cedente().CodigoCedente + "-" + CalcularDVCedente(titulo);
}

// The nosso número is spread in pieces between the issuer code and the field's own digit.
QString TVEVaCaixaEconomica::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const QString numero = NossoNumeroComposto(titulo);
    // With "14000000000000123" the pieces after the code and its digit are "000", "1", "000", "4"
    // and "000000123". That makes 24 digits, and the digit over all of them completes the 25 of
    // the free field.
    const QString campo = CodigoDoCedente() + CalcularDVCedente(titulo) + numero.mid(2, 3) + numero.at(0) +
                          numero.mid(5, 3) + numero.at(1) + numero.mid(8, 9);
    return campo + ModuloDaCaixa(campo);
}

QString TVEVaCaixaEconomica::CodigoLiquidacao_Descricao(int codigo)
{
    switch (codigo) {
    case 2: return "Casa Lotérica";
    case 3: return "Agências CAIXA";
    case 4: return "Compensação Eletrônica";
    case 5: return "Compensação Convencional";
    case 6: return "Internet Banking";
    case 7: return "Correspondente Bancário";
    case 8: return "Em Cartório";
    }
    return {};
}

} // namespace velvora::boleto
