// BRB's slip: the ASBACE key as free field, and the printed nosso número taken from it.
#include "boleto/bancos/brb.h"

#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/asbace.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

#include <QStringBuilder>

namespace velvora::boleto {
namespace {

constexpr int digitosDaSequencia = 6;
// Modality, sequence, bank and the key's two digits: the printed field, which a return carries.
constexpr int larguraDoCampo = 12;

QString Modalidade(const TVEVaCedente& cedente)
{
    const QString modalidade = cedente.Modalidade.trimmed();
    if (modalidade.isEmpty())
        throw ErroDeBoleto("Campo Modalidade não informado, impossivel continuar.", {Ajuste::Modalidade});
    return modalidade.left(1);
}

} // namespace

TVEVaBancoBRB::TVEVaBancoBRB(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 70,
                               .Digito = 1,
                               .Nome = "BRB",
                               .TamanhoMaximoNossoNum = 12,
                               .TamanhoAgencia = 3,
                               .TamanhoConta = 6,
                               .TamanhoCarteira = 3})
{
}

QString TVEVaBancoBRB::MontarChaveASBACE(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    const QString chave = u"000" % AjustarZeros(SomenteNumeros(cedente.Agencia()), 3) %
                          AjustarZeros(SomenteNumeros(cedente.Conta()), 6) % AjustarZeros(cedente.ContaDigito, 1) %
                          Modalidade(cedente) % QStringView(titulo.NossoNumero()).right(digitosDaSequencia) %
                          NumeroComTresDigitos();
    return chave + CalculaDigitosChaveASBACE(chave);
}

qint64 TVEVaBancoBRB::SequenciaDoTitulo(const TVEVaTitulo& titulo) const
{
    // Our own numbers hold no more than the key's six digits; a returned field starts with the modality.
    const QString& numero = titulo.NossoNumero();
    const bool campoImpresso = numero.size() == larguraDoCampo && numero.front() != '0' &&
                               numero.mid(1 + digitosDaSequencia, 3) == NumeroComTresDigitos();
    return LerInteiro(campoImpresso ? numero.mid(1, digitosDaSequencia) : numero.right(digitosDaSequencia)).value_or(0);
}

QString TVEVaBancoBRB::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return MontarChaveASBACE(titulo).mid(13);
}

QString TVEVaBancoBRB::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    const TVEVaCedente& cedente = Cedente();
    return "000-" + AjustarZeros(cedente.Agencia(), 3) + "." +
           FormatarNumero(u"000,000", ParaInteiro(cedente.Conta())) + "-" + AjustarZeros(cedente.ContaDigito, 1);
}

QString TVEVaBancoBRB::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    return MontarChaveASBACE(titulo);
}

} // namespace velvora::boleto
