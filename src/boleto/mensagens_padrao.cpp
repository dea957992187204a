// The instructions to the cashier that follow from a title's own terms.
#include "base/datas.h"
#include "base/numeros.h"
#include "boleto/boleto.h"

namespace velvora::boleto {
namespace {

QString EmReais(Currency valor)
{
    return "R$ " + FormatarMilhar(valor);
}

// Nothing is owed on the due date itself.
QString InicioDaMora(const TVEVaTitulo& titulo)
{
    // Only a start equal to the due date is moved: due on the 10th with interest from the 10th
    // prints the 11th, whereas a start on the 15th is printed unchanged.
    return FormatarData(titulo.DataMoraJuros.addDays(titulo.DataMoraJuros == titulo.Vencimento ? 1 : 0));
}

QString Protesto(const TVEVaTitulo& titulo)
{
    const QString dias = QString::number(std::abs(titulo.Vencimento.daysTo(titulo.DataProtesto)));
    if (titulo.TipoDiasProtesto == diUteis)
        return "Protestar no " + dias + " dia útil após o vencimento";
    return "Protestar em " + dias + " dias corridos após o vencimento";
}

QString Abatimento(const TVEVaTitulo& titulo)
{
    // Without a date of its own the rebate holds until the due date, so the sentence always names
    // a limit.
    const QDate limite = titulo.DataAbatimento.isValid() ? titulo.DataAbatimento : titulo.Vencimento;
    return "Conceder abatimento de " + EmReais(titulo.ValorAbatimento) + " para pagamento ate " + FormatarData(limite);
}

QString Desconto(const TVEVaTitulo& titulo)
{
    const QString inicio = "Conceder desconto de " + EmReais(titulo.ValorDesconto);
    if (titulo.DataDesconto.isValid())
        return inicio + " para pagamento até " + FormatarData(titulo.DataDesconto);
    // A missing date changes the meaning here: the same amount is then granted for each day of
    // early payment.
    return inicio + " por dia de antecipaçao";
}

QString Juros(const TVEVaTitulo& titulo)
{
    // The code decides the unit of ValorMoraJuros: "2" makes it a percentage, printed with up to
    // four decimals, and any other code an amount in reais.
    const bool percentual = titulo.CodigoMora() == "2";
    const QString taxa =
        percentual ? FormatarNumero(u"0.####", titulo.ValorMoraJuros) + "%" : EmReais(titulo.ValorMoraJuros);
    const QString inicio = "Cobrar juros de " + taxa;
    if (titulo.DataMoraJuros.isValid())
        return inicio + " por dia de atraso para pagamento a partir de " + InicioDaMora(titulo);
    return inicio + " por dia de atraso";
}

QString Multa(const TVEVaTitulo& titulo)
{
    // PercentualMulta holds an amount when MultaValorFixo is set. Otherwise it is a percentage of
    // the document's value: 2 on 200.00 gives 4.00. The payer sees reais in both cases.
    const Currency valor = titulo.MultaValorFixo ? Currency(titulo.PercentualMulta)
                                                 : titulo.ValorDocumento * (titulo.PercentualMulta / 100);
    const QString inicio = "Cobrar Multa de " + EmReais(valor);
    // The fine starts on the date set for interest, moved by the same rule.
    if (titulo.DataMoraJuros.isValid())
        return inicio + " a partir " + InicioDaMora(titulo);
    return inicio + " após o vencimento.";
}

} // namespace

void TVEVaBoleto::AdicionarMensagensPadroes(const TVEVaTitulo& titulo, QStringList& linhas) const
{
    if (!ImprimirMensagemPadrao)
        return;
    // Lines are appended after those already in `linhas`, and the order of these tests is the
    // order of the text. A title without any of these terms adds nothing.
    if (titulo.DataProtesto.isValid())
        linhas << Protesto(titulo);
    if (titulo.ValorAbatimento != 0)
        linhas << Abatimento(titulo);
    if (titulo.ValorDesconto != 0)
        linhas << Desconto(titulo);
    if (titulo.ValorMoraJuros != 0)
        linhas << Juros(titulo);
    if (titulo.PercentualMulta != 0)
        linhas << Multa(titulo);
}

} // namespace velvora::boleto
