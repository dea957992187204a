// Santander's slip: the issuer code, the nosso número with its modulo 11 digit and the modality in the free field.
#include "boleto/bancos/santander.h"

#include "base/documentos/digito.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

constexpr int digitosDoNumero = 12;

} // namespace

TVEVaBancoSantander::TVEVaBancoSantander(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 33,
                               .Digito = 7,
                               .Nome = "Santander",
                               .TamanhoMaximoNossoNum = digitosDoNumero,
                               .TamanhoConta = 11,
                               .TamanhoCarteira = 3})
{
}

QString TVEVaBancoSantander::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    return TextoDoDigito(TVEVaCalcDigito{}.Calcular(titulo.NossoNumero()).DigitoFinal);
}

qint64 TVEVaBancoSantander::SequenciaDoTitulo(const TVEVaTitulo& titulo) const
{
    const QString& numero = titulo.NossoNumero();
    const bool comDigito = numero.size() != digitosDoNumero && !numero.isEmpty();
    return LerInteiro(comDigito ? numero.chopped(1) : numero).value_or(0);
}

QString TVEVaBancoSantander::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return ZerosEsquerda(titulo.NossoNumero(), digitosDoNumero) + " " + CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoSantander::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    return Cedente().Agencia() + "-" + Cedente().AgenciaDigito + "/" + Cedente().CodigoCedente;
}

QString TVEVaBancoSantander::MontarCampoCarteira(const TVEVaTitulo& titulo) const
{
    switch (LerInteiro(titulo.Carteira()).value_or(0)) {
    case 4: return QStringLiteral("102");
    case 5: return QStringLiteral("101");
    case 6: return QStringLiteral("201");
    default: return titulo.Carteira();
    }
}

// "9", the issuer code, the number with its digit, "0" and the modality.
QString TVEVaBancoSantander::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const QString codigo = Cedente().CodigoCedente.trimmed();
    const QString modalidade = Cedente().Modalidade.trimmed();
    if (codigo.size() > 7 || !SoDigitos(codigo) || modalidade.size() > 3 ||
        (!modalidade.isEmpty() && !SoDigitos(modalidade)))
        throw ErroDeBoleto(QString("O código do cedente %1 e a modalidade %2 devem ter só dígitos, até 7 e 3.")
                               .arg(Cedente().CodigoCedente, Cedente().Modalidade),
                           {Ajuste::CodigoCedente, Ajuste::Modalidade});
    return "9" + ZerosEsquerda(codigo, 7) +
           ZerosEsquerda(titulo.NossoNumero() + CalcularDigitoVerificador(titulo), 13) + "0" +
           ZerosEsquerda(modalidade, 3);
}

} // namespace velvora::boleto
