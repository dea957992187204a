// Banco Mercantil's nosso número, which carries agency, modality and portfolio before the title's six digits.
#include "boleto/bancos/mercantil.h"

#include "base/documentos/digito.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

constexpr int digitosDoNumero = 6;
constexpr int digitosDoCodigoCedente = 9;

QString NumeroDoTitulo(const TVEVaTitulo& titulo)
{
    return titulo.NossoNumero().leftJustified(digitosDoNumero, '0', true);
}

} // namespace

TVEVaBancoMercantil::TVEVaBancoMercantil(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 389,
                               .Digito = 1,
                               .Nome = "Banco Mercantil",
                               .TamanhoMaximoNossoNum = digitosDoNumero,
                               .TamanhoCarteira = 2})
{
}

QString TVEVaBancoMercantil::Modalidade() const
{
    const QString modalidade = Cedente().Modalidade.trimmed();
    return modalidade.size() == 2 ? modalidade : "22";
}

QString TVEVaBancoMercantil::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    const QString documento = Cedente().Agencia() + Modalidade() + titulo.Carteira() + NumeroDoTitulo(titulo);
    return TextoDoDigito(TVEVaCalcDigito{}.Calcular(documento).DigitoFinal);
}

QString TVEVaBancoMercantil::NossoNumeroComposto(const TVEVaTitulo& titulo) const
{
    return Cedente().Agencia().leftJustified(4, '0', true) + Modalidade() + titulo.Carteira() + NumeroDoTitulo(titulo) +
           CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoMercantil::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return NossoNumeroComposto(titulo).mid(4);
}

QString TVEVaBancoMercantil::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    return Cedente().Agencia() + "-" + Cedente().AgenciaDigito + "/" + Cedente().CodigoCedente;
}

// The bar code carries the issuer code filled on the right with zeros; the remittance's field (29-37) fills it on the
// left, so the two agree only for a code of nine digits.
QString TVEVaBancoMercantil::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const QString codigo = Cedente().CodigoCedente.trimmed();
    if (codigo.size() > digitosDoCodigoCedente)
        throw ErroDeBoleto(QString("O Código do Cedente %1 excede os %2 dígitos do Banco Mercantil.")
                               .arg(codigo)
                               .arg(digitosDoCodigoCedente),
                           {Ajuste::CodigoCedente});
    return NossoNumeroComposto(titulo) + codigo.leftJustified(digitosDoCodigoCedente, '0') +
           (titulo.ValorDesconto > 0 ? "2" : "0");
}

} // namespace velvora::boleto
