// Sicredi's nosso número: the document's year, a generation byte and a five-digit sequence, with a check
// digit that weighs the issuer's cooperative, its digit and the issuer code with them.
#include "boleto/bancos/sicredi.h"

#include "base/arquivos.h"
#include "base/documentos/digito.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/boleto.h"

#include <QFileInfo>
#include <QStringBuilder>

namespace velvora::boleto {
namespace {

constexpr int digitosDaSequencia = 5;
// Both the width that a shorter issuer code is filled to and the limit above which
// MontarCampoLivre refuses it.
constexpr int digitosDoCodigoCedente = 5;

QString Ano(const TVEVaTitulo& titulo)
{
    // 2024 gives "24" and 2005 gives "05". The year is part of the number and of its check digit,
    // so a changed document date changes both.
    return ZerosEsquerda(titulo.DataDocumento.year() % 100, 2);
}

QStringView Sequencia(const TVEVaTitulo& titulo)
{
    // A view and not a copy, to be used while the title stands unchanged. The number "24200001"
    // gives "00001", and one shorter than five is given as it is, without zeros.
    return QStringView(titulo.NossoNumero()).right(digitosDaSequencia);
}

int DigitoModulo11(const QString& documento)
{
    return TVEVaCalcDigito{}.Calcular(documento).DigitoFinal;
}

} // namespace

// The limit of 8 is the number without its check digit. The CNAB 400 return brings nine digits,
// which is why its reader uses the setter without a limit.
TVEVaBancoSicredi::TVEVaBancoSicredi(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 748,
                               .Digito = 10,
                               .Nome = "Sicredi",
                               .TamanhoMaximoNossoNum = 8,
                               .TamanhoAgencia = 4,
                               .TamanhoConta = 5,
                               .TamanhoCarteira = 1,
                               .CodigosMoraAceitos = "AB",
                               .CodigosGeracaoAceitos = "23456789"})
{
}

QString TVEVaBancoSicredi::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    // Joined in one step, as the digit is made for every title.
    return TextoDoDigito(DigitoModulo11(cedente.Agencia() % ZerosEsquerda(cedente.AgenciaDigito, 2) %
                                        cedente.CodigoCedente % Ano(titulo) % titulo.CodigoGeracao() %
                                        Sequencia(titulo)));
}

QString TVEVaBancoSicredi::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return Ano(titulo) % u'/' % titulo.CodigoGeracao() % Sequencia(titulo) % u'-' % CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoSicredi::NossoNumeroCompleto(const TVEVaTitulo& titulo) const
{
    // Dropping "/" and "-" leaves two digits of year, one of generation, five of sequence and the
    // check digit, which are the nine that the files and the free field carry.
    return SomenteNumeros(MontarCampoNossoNumero(titulo));
}

QString TVEVaBancoSicredi::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    const TVEVaCedente& cedente = Cedente();
    // Agency "0100", digit "2" and code "123" give "0100.02.00123".
    return cedente.Agencia() + "." + ZerosEsquerda(cedente.AgenciaDigito, 2) + "." +
           ZerosEsquerda(cedente.CodigoCedente, digitosDoCodigoCedente);
}

qint64 TVEVaBancoSicredi::SequenciaDoTitulo(const TVEVaTitulo& titulo) const
{
    const QString& numero = titulo.NossoNumero();
    // Nine characters end in the check digit, so the sequence is cut from the middle: "242000015"
    // gives "00001". Any other length takes the last five, and a text that is no number gives 0.
    const QString sequencia = numero.size() == 9 ? numero.mid(3, digitosDaSequencia) : numero.right(digitosDaSequencia);
    return LerInteiro(sequencia).value_or(0);
}

// Agency, its digit and the issuer code are zero-filled to their fields; a longer one would name another account.
QString TVEVaBancoSicredi::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    const QString agencia = SomenteNumeros(cedente.Agencia());
    const QString codigo = SomenteNumeros(cedente.CodigoCedente);
    // Agency and code are measured by their digits alone, so punctuation in them does not count
    // against the limit.
    if (agencia.size() > 4 || cedente.AgenciaDigito.size() > 2 || codigo.size() > digitosDoCodigoCedente)
        throw ErroDeBoleto(QString("A cooperativa %1, o posto %2 e o código do cedente %3 não cabem nos 4, 2 e 5 "
                                   "dígitos do Sicredi.")
                               .arg(cedente.Agencia(), cedente.AgenciaDigito, cedente.CodigoCedente),
                           {Ajuste::Agencia, Ajuste::CodigoCedente});
    const QString modalidade = cedente.Modalidade.trimmed();
    // The parts add up to 24 digits: 1, 1, 9, 4, 2, 5 and 2. The check digit over them makes the
    // 25 of a bar code's free field, so no part may change its width.
    const QString campo = (modalidade.isEmpty() ? "1" : modalidade.left(1)) + "1" + NossoNumeroCompleto(titulo) +
                          ZerosEsquerda(agencia, 4) + ZerosEsquerda(cedente.AgenciaDigito, 2) +
                          ZerosEsquerda(codigo, digitosDoCodigoCedente) + "10";
    return campo + TextoDoDigito(DigitoModulo11(campo));
}

QString TVEVaBancoSicredi::CalcularNomeArquivoRemessa() const
{
    const QDate hoje = Boleto().Agora().date();
    // The month has one character, so October, November and December are O, N and D. Issuer
    // "12345" on 5 November gives "12345N05".
    const QString mes = hoje.month() <= 9 ? QString::number(hoje.month()) : QString("OND").at(hoje.month() - 10);
    const QString radical =
        JuntarCaminho(Boleto().DirArqRemessa, Cedente().CodigoCedente.left(5) + mes + ZerosEsquerda(hoje.day(), 2));
    QStringList extensoes{".crm"};
    // With ".crm" before and ".rm0" after these eight, there are ten names for a day.
    for (int numero = 2; numero <= 9; ++numero)
        extensoes << ".rm" + QString::number(numero);
    extensoes << ".rm0";
    // The first name not yet on disk is taken. Nothing is created here, so a second call before
    // the file is written gives the same name.
    for (const QString& extensao : extensoes) {
        if (!QFileInfo::exists(radical + extensao))
            return radical + extensao;
    }
    throw ErroDeBoleto("Número máximo de 10 arquivos de remessa alcançado");
}

} // namespace velvora::boleto
