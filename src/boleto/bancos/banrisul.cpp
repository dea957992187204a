// Banrisul's slip: the ASBACE key as free field, and the nosso número with the key's two digits.
#include "boleto/bancos/banrisul.h"

#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/asbace.h"
#include "boleto/cedente.h"
#include "boleto/cnab/registro.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

// Width that ZerosEsquerda fills a number to, and the limit past which SequenciaDoTitulo takes the
// last two characters for key digits.
constexpr int digitosDoNumero = 8;
constexpr int digitosDoCodigoCedente = 7;

QString NumeroDoTitulo(const TVEVaTitulo& titulo)
{
    return ZerosEsquerda(titulo.NossoNumero(), digitosDoNumero);
}

} // namespace

TVEVaBanrisul::TVEVaBanrisul(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 41,
                               .Digito = 8,
                               .Nome = "Banrisul",
                               .TamanhoMaximoNossoNum = digitosDoNumero,
                               .TamanhoAgencia = 4,
                               .TamanhoConta = 7,
                               .TamanhoCarteira = 1,
                               .CodigosMoraAceitos = "01",
                               .OrientacoesBanco = {"SAC       BANRISUL - 0800 646 1515\r\n"
                                                    "OUVIDORIA BANRISUL - 0800 644 2200"}})
{
}

qint64 TVEVaBanrisul::SequenciaDoTitulo(const TVEVaTitulo& titulo) const
{
    const QString& numero = titulo.NossoNumero();
    // A remittance's number has up to eight characters and is read whole; the ten of a return lose
    // their last two, so "0000012345" gives 123. Text that is not a number gives 0.
    return LerInteiro(numero.size() > digitosDoNumero ? numero.chopped(2) : numero).value_or(0);
}

QString TVEVaBanrisul::DiasAposVencimento(const TVEVaTitulo& titulo, QDate data, const char* campo)
{
    // A missing date, or one on or before the due date, counts as no days.
    if (!data.isValid() || data <= titulo.Vencimento)
        return QStringLiteral("00");
    const qint64 dias = titulo.Vencimento.daysTo(data);
    // Due on 10 March, 15 March gives "05"; day 99 still fits and day 100 throws.
    if (dias > 99)
        throw ErroDeCampo(QString("Título %1: os %2 dias de %3 não cabem nos dois dígitos do Banrisul.")
                              .arg(titulo.NumeroDocumento)
                              .arg(dias)
                              .arg(campo));
    return ZerosEsquerda(dias, 2);
}

QString TVEVaBanrisul::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    const QString numero = NumeroDoTitulo(titulo);
    // The digits are taken over the zero-filled number, so "123" is keyed and shown as "00000123".
    return numero + "." + CalculaDigitosChaveASBACE(numero);
}

QString TVEVaBanrisul::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    const QString& codigo = Cedente().CodigoCedente;
    // Agency "0123" with digit "4" and code "123456789" show as "0123-4/123456.7.89".
    return Cedente().Agencia().left(4) + "-" + Cedente().AgenciaDigito + "/" + codigo.left(6) + "." + codigo.mid(6, 1) +
           "." + codigo.mid(7, 2);
}

// The issuer code's last two characters are its own check digits, which the key leaves out.
QString TVEVaBanrisul::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const QString codigo = ZerosEsquerda(SomenteNumeros(Cedente().CodigoCedente), digitosDoCodigoCedente);
    // The widths are 1 + 1 + 4 + 7 + 8 + 2 = 23, and the two key digits bring them to the 25 of a
    // free field. Each part must keep its width, or those after it shift in the barcode. With code
    // "123456789" the key takes "1234567".
    const QString chave = QString(Cedente().ResponEmissao == tbCliEmite ? "2" : "1") + "1" +
                          ZerosEsquerda(Cedente().Agencia().trimmed().left(4), 4) +
                          codigo.left(digitosDoCodigoCedente) + NumeroDoTitulo(titulo) + "40";
    return chave + CalculaDigitosChaveASBACE(chave);
}

} // namespace velvora::boleto
