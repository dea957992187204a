// Banco do Brasil's nosso número and what the slip shows of it.
#include "boleto/bancos/brasil.h"

#include "base/documentos/digito.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/cnab/registro.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

// Works out the nosso número that slip and files carry, and the slip fields built on it. The
// length of the trimmed agreement picks the case throughout: CalcularTamMaximoNossoNumero says how
// many digits a title may have, TemNumeroLivre asks it again about the stored number, and
// NossoNumeroComposto joins agreement and sequence. The printed field, the check digit and the
// barcode's free field all start from that composed number. The agreement is read from the Cedente
// on each call, so changing it changes how numbers already stored are composed.
constexpr int tamanhoDoNumeroLivre = 17;

} // namespace

QString CarteiraDosArquivos(const QString& carteira)
{
    const std::optional<qint64> numero = LerInteiro(carteira);
    if (!numero || *numero <= 0)
        return carteira;
    if (*numero > 99)
        throw ErroDeCampo("A carteira " + carteira + " não cabe nos dois dígitos dos arquivos.");
    return ZerosEsquerda(*numero, 2);
}

bool CarteiraNumeradaPeloBanco(const QString& carteira)
{
    constexpr int carteiras[] = {11, 12, 15, 17, 31, 51};
    // Text that is not a number counts as 0, which is not in the list, so it answers false.
    return std::ranges::count(carteiras, LerInteiro(carteira).value_or(0)) > 0;
}

TVEVaBancoBrasil::TVEVaBancoBrasil(const TVEVaBoleto& boleto)
    : TVEVaBancoBrasil(boleto, {.Numero = 1,
                                .Digito = 9,
                                .Nome = "Banco do Brasil",
                                .TamanhoMaximoNossoNum = 0,
                                .TamanhoConta = 12,
                                .TamanhoCarteira = 2,
                                .CodigosMoraAceitos = "123",
                                .RequerConvenio = true,
                                .NomeNosArquivos = "BANCO DO BRASIL"})
{
}

TVEVaBancoBrasil::TVEVaBancoBrasil(const TVEVaBoleto& boleto, const PerfilDoBanco& perfil)
    : TVEVaBancoClass(boleto, perfil)
{
}

QString TVEVaBancoBrasil::Convenio() const
{
    // Trimmed because the other methods choose by size: a stray space would turn a six-digit
    // agreement into a seven-digit one.
    return Cedente().Convenio.trimmed();
}

int TVEVaBancoBrasil::DigitosDaSequencia() const
{
    // Prefix and sequence make 11 digits together: 4 + 7, or 6 + 5. An agreement of five digits is
    // zero-filled to six.
    return Convenio().size() <= 4 ? 7 : 5;
}

int TVEVaBancoBrasil::CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero) const
{
    if (Convenio().isEmpty())
        throw ErroDeBoleto("Banco do Brasil requer que o Convênio do Cedente seja informado.", {Ajuste::Convenio});
    if (carteira.isEmpty())
        throw ErroDeBoleto("Banco do Brasil requer que a carteira seja informada antes do Nosso Número.",
                           {Ajuste::Carteira});

    const qsizetype convenio = Convenio().size();
    const auto naCarteira = [&](const QStringList& carteiras) { return carteiras.contains(carteira.trimmed()); };
    // Only these pairs admit 17 digits, and only for a number given with more than ten. With
    // agreement 123456 and portfolio 18, a number of 17 digits gets 17 but one of 5 falls through
    // to the sequence's 5.
    const bool aceitaNumeroLivre = (convenio == 6 && naCarteira({"16", "18"})) || (convenio == 7 && naCarteira({"18"}));
    if (aceitaNumeroLivre && nossoNumero.trimmed().size() > 10)
        return tamanhoDoNumeroLivre;
    if (convenio >= 7)
        return 10;
    // Outside these portfolios the title may hold all 11 digits, prefix included;
    // NossoNumeroComposto then checks the prefix.
    if (convenio == 6 && !naCarteira({"12", "15", "17", "18"}))
        return 11;
    return DigitosDaSequencia();
}

bool TVEVaBancoBrasil::TemNumeroLivre(const TVEVaTitulo& titulo) const
{
    // The length of the number as it was given decided, and a free number was stored in all its digits;
    // a short one stored zero-filled to eleven is no free number.
    const QString& numero = titulo.NossoNumero();
    // A seven-digit agreement can also reach the maximum of 17, but its number has the agreement
    // in front, so only six-digit ones count here.
    return Convenio().size() == 6 && numero.size() == tamanhoDoNumeroLivre &&
           CalcularTamMaximoNossoNumero(titulo.Carteira(), numero) == tamanhoDoNumeroLivre;
}

bool TVEVaBancoBrasil::TemDigito(const TVEVaTitulo& titulo) const
{
    return !TemNumeroLivre(titulo) && Convenio().size() != 7;
}

QString TVEVaBancoBrasil::NossoNumeroComposto(const TVEVaTitulo& titulo) const
{
    const QString& numero = titulo.NossoNumero();
    if (TemNumeroLivre(titulo))
        return ZerosEsquerda(numero, tamanhoDoNumeroLivre);
    const QString convenio = Convenio();
    if (convenio.size() > 7)
        return numero;
    // Taking the last ten digits keeps the agreement from appearing twice when the title already
    // stores all 17.
    if (convenio.size() == 7)
        return convenio + ZerosEsquerda(numero, 10).right(10);

    // The title may hold all 11 digits, but then only with the agreement itself in front.
    const int sequencia = convenio.size() <= 4 ? 7 : 5;
    QString prefixo = ZerosEsquerda(convenio, 11 - sequencia);
    const QString completo = ZerosEsquerda(numero, 11);
    const QStringView frente = QStringView(completo).chopped(sequencia);
    // With agreement 123456, both 789 and 12345600789 give 12345600789. 00000100789 raises,
    // because its front 000001 is neither the prefix nor zeros and would be lost.
    if (frente != prefixo && frente.count(u'0') != frente.size()) {
        throw ErroDeBoleto(QString("O Nosso Número %1 excede os %2 dígitos que o convênio %3 permite.")
                               .arg(numero, QString::number(sequencia), convenio),
                           {Ajuste::Convenio});
    }
    return prefixo.append(QStringView(completo).right(sequencia));
}

qint64 TVEVaBancoBrasil::SequenciaDoTitulo(const TVEVaTitulo& titulo) const
{
    QString numero = titulo.NossoNumero();
    // Recognises a number stored with its six-digit prefix, so that 12345600789 under agreement
    // 123456 yields 789, as the bare sequence does.
    const bool compostoCurto = numero.size() == 11 && numero.startsWith(ZerosEsquerda(Convenio(), 6));
    if (Convenio().size() == 7)
        numero = numero.right(10);
    else if (compostoCurto)
        numero = numero.right(5);
    return LerInteiro(numero).value_or(0);
}

QString TVEVaBancoBrasil::DigitoDoComposto(const QString& composto)
{
    constexpr TVEVaCalcDigito regra{.MultiplicadorInicial = 9, .MultiplicadorFinal = 2};
    const int resto = regra.Calcular(composto).ModuloFinal;
    // A remainder of 10 does not fit in one digit and becomes X; 0 to 9 stand for themselves.
    return QString(resto == 10 ? QChar(u'X') : QChar(u'0' + resto));
}

QString TVEVaBancoBrasil::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    // Computed over the composed number, so a title gets the same digit whether it stores the
    // prefix or not.
    return DigitoDoComposto(NossoNumeroComposto(titulo));
}

QString TVEVaBancoBrasil::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    const QString composto = NossoNumeroComposto(titulo);
    return TemDigito(titulo) ? composto + u'-' + DigitoDoComposto(composto) : composto;
}

QString TVEVaBancoBrasil::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    const TVEVaCedente& cedente = Cedente();
    // Passing through an integer drops the leading zeros, so 00012345 prints as 12345; an account
    // that is not a number prints as 0.
    const QString conta = QString::number(LerInteiro(cedente.Conta()).value_or(0));
    return cedente.Agencia() + "-" + cedente.AgenciaDigito + "/" + conta + "-" + cedente.ContaDigito;
}

QString TVEVaBancoBrasil::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const QString composto = NossoNumeroComposto(titulo);
    // Every shape has to fill the barcode's 25 free positions: 6 + 17 + 2 here, 6 + 17 + 2 for a
    // seven-digit agreement, and 11 + 4 + 8 + 2 for the shorter ones.
    if (TemNumeroLivre(titulo))
        return Convenio() + composto + "21";
    if (Convenio().size() >= 7)
        return "000000" + composto + titulo.Carteira();

    const QString agencia = ZerosEsquerda(SomenteNumeros(Cedente().Agencia()), 4);
    const QString conta = ZerosEsquerda(LerInteiro(SomenteNumeros(Cedente().Conta())).value_or(0), 8);
    return composto + agencia + conta + titulo.Carteira();
}

} // namespace velvora::boleto
