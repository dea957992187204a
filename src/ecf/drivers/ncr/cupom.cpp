// The fiscal coupon and the non-fiscal vouchers.
#include "ecf/drivers/ncr/ncr.h"

#include "base/numeros.h"
#include "ecf/kit/montador.h"

#include <cmath>

namespace velvora::ecf {
namespace {

// At full width the code, the description and the unit take 14 + 233 + 3 bytes, 253 with a
// separator for each.
constexpr qsizetype tamanhoDoCodigo = 14, tamanhoDaDescricao = 233, tamanhoDaUnidade = 3;
// With 253 of these bytes gone to the three widest fields, only 2 remain for the quantity, the
// price, the total and the two tax parameters, hence the shortening in VendeItem.
constexpr qsizetype maximoDosParametros = 255;
constexpr qsizetype colunasDaObservacao = 42, linhasDaObservacao = 2;
/// The most payments that a document may have: no more are asked for, whatever count the printer gives.
constexpr int maximoDePagamentos = 30;

/// The total of an item, cut to the cent as the printer does.
Currency TotalDoItem(double quantidade, double precoUnitario)
{
    // The rounding to 9 places must come before the floor: 1 x 1.15 x 100 is 114.99999999999999 in
    // binary, and the floor alone would give 114 cents instead of 115. A real fraction is still
    // dropped: 1.5 x 0.33 gives 49.5, so 49 cents.
    return Currency::DeCentavos(qint64(std::floor(ArredondarMeioPar(quantidade * precoUnitario * 100, 9))));
}

/// "F", "F1" and "F2" are all substitution, "N" and "N1" non-taxed.
bool EhTotalizador(const QString& aliquota, QChar letra)
{
    // all_of holds on an empty range, which is how the bare letter passes; "F1A" fails on its last
    // character.
    return aliquota.startsWith(letra) && std::ranges::all_of(aliquota.mid(1), [](QChar c) { return c.isDigit(); });
}

qsizetype TamanhoDosParametros(const QByteArrayList& params)
{
    // One byte more is counted for each parameter, the last included: "1" and "0,00" together
    // measure 2 + 5 = 7.
    qsizetype tamanho = 0;
    for (const QByteArray& param : params)
        tamanho += param.size() + 1;
    return tamanho;
}

} // namespace

void TVEVaECFNCR::AbreCupom()
{
    Enviar(21, {"4"});
}

void TVEVaECFNCR::VendeItem(const ItemDeVenda& item)
{
    // The printer receives this total beside the quantity and the price, and has a return code,
    // class 18 code 27, for a total that is not their product.
    const Currency total = TotalDoItem(item.Qtd, item.ValorUnitario);
    // This pair stays for a rate that is neither a number from zero up nor an F or N totalizer.
    QByteArrayList tributo{"2", "0,00"};
    if (const std::optional<qint64> numero = LerInteiro(item.Aliquota); numero && *numero >= 0) {
        const TVEVaECFAliquota* aliquota = AchaICMSIndice(item.Aliquota);
        // An unknown rate stops here, before command 30, so the item is not sent.
        if (!aliquota)
            throw EVEVaECFCMDInvalido("Aliquota inválida: " + item.Aliquota);
        tributo = {"1", FormatarNumero(u"#,##0.00", aliquota->Aliquota).toLatin1()};
    } else if (EhTotalizador(item.Aliquota, 'F')) {
        tributo = {"3", "0,00"};
    } else if (EhTotalizador(item.Aliquota, 'N')) {
        tributo = {"4", "0,00"};
    }

    QByteArray descricao = Campo(item.Descricao, tamanhoDaDescricao);
    // The capture is by reference: the list is built once to be measured and again after the cut,
    // when it picks up the shorter description.
    const auto parametros = [&] {
        return QByteArrayList{Campo(item.Codigo, tamanhoDoCodigo), descricao,
                              TextoDecimalNCR(item.Qtd),           Campo(item.Unidade, tamanhoDaUnidade),
                              TextoDecimalNCR(item.ValorUnitario), TextoDecimalNCR(total)} +
               tributo;
    };
    // What does not fit in the packet comes off the description.
    const qsizetype excesso = TamanhoDosParametros(parametros()) - maximoDosParametros;
    // A list measuring 260 takes 5 bytes off the description. The cut stops at an empty
    // description, and the other fields are left as they are.
    if (excesso > 0)
        descricao.chop(std::min(excesso, descricao.size()));
    Enviar(30, parametros());

    const AjusteDeItem& ajuste = item.Ajuste;
    // The adjustment is a positive amount whose direction is in DescontoAcrescimo, so zero or less
    // sends no second command.
    if (ajuste.ValorDescontoAcrescimo <= Currency())
        return;
    // A percentage is taken on the total already cut to the cent: 10% of 25.50 is 2.55.
    const Currency valor = ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual
                               ? ArredondarMeioPar(ajuste.ValorDescontoAcrescimo * total / Currency(100), 2)
                               : ajuste.ValorDescontoAcrescimo;
    Enviar(ajuste.DescontoAcrescimo == Variacao::Desconto ? 31 : 33, {"0", TextoDecimalNCR(valor)});
}

void TVEVaECFNCR::CancelaItemVendido(int numItem)
{
    Enviar(35, {QByteArray::number(numItem)});
}

void TVEVaECFNCR::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    Subtotalizar(descontoAcrescimo);
}

// Shared by the coupon and the non-fiscal voucher. The sign chooses the command and only the
// magnitude is sent: -5.00 goes as 5.00 in command 38, +5.00 in command 40, and zero goes straight
// to command 36.
void TVEVaECFNCR::Subtotalizar(Currency descontoAcrescimo)
{
    if (descontoAcrescimo != Currency())
        Enviar(descontoAcrescimo < Currency() ? 38 : 40,
               {TextoDecimalNCR(descontoAcrescimo < Currency() ? -descontoAcrescimo : descontoAcrescimo)});
    Enviar(36);
}

void TVEVaECFNCR::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool, int)
{
    Pagar(codFormaPagto, valor, observacao);
}

void TVEVaECFNCR::Pagar(const QString& codFormaPagto, Currency valor, const QByteArray& observacao)
{
    Enviar(42, {codFormaPagto.toLatin1(), "1", TextoDecimalNCR(valor), observacao});
}

void TVEVaECFNCR::FechaCupom(const QByteArray& observacao, int)
{
    Fechar(observacao);
}

void TVEVaECFNCR::Fechar(const QByteArray& observacao)
{
    if (!Consumidor.Enviado()) {
        // The address is encoded before it is split, so that the 40 and 39 are counted in the
        // bytes sent; from the 80th byte on it is dropped.
        const QByteArray endereco = CodificarPaginaDeCodigoECF(Consumidor.Endereco());
        Enviar(207, {Campo(Consumidor.Documento(), 20), Campo(Consumidor.Nome(), 30), endereco.left(40),
                     endereco.mid(40, 39)});
    }
    // A blank observation sends no 233; a long one loses what comes after its second piece.
    if (!observacao.trimmed().isEmpty())
        Enviar(233, QuebrarBytes(observacao, colunasDaObservacao).mid(0, linhasDaObservacao));
    Enviar(22);
}

// Works in two ways. With a code, it looks for the payment whose parameter 3 equals it; with none,
// for the first whose parameter 2 is "2". Each way takes its count from a different parameter of
// the 224 answer. The result is empty if nothing matches.
QString TVEVaECFNCR::AchaIndicePagamento(const QString& codFormaPagto)
{
    const TVEVaECFNCRResposta quantos = Enviar(224);
    const int pagamentos = std::min(int(quantos.Param(codFormaPagto.isEmpty() ? 0 : 2).Inteiro()), maximoDePagamentos);
    for (int numero = 1; numero <= pagamentos; ++numero) {
        const TVEVaECFNCRResposta pagamento = Enviar(225, {QByteArray::number(numero)});
        const bool achado =
            codFormaPagto.isEmpty() ? pagamento.Param(2).Texto() == "2" : pagamento.Param(3).Texto() == codFormaPagto;
        if (achado)
            return pagamento.Param(0).Texto();
    }
    return {};
}

void TVEVaECFNCR::CancelaCupom(int)
{
    if (Enviar(68).Param(0).Texto() == "0")
        throw EVEVaECFErro("Não existe documento para ser cancelado.");
    // An entry found by the search without a code goes to 211 and then 22, both ahead of the
    // cancellation in 37.
    if (const QString pendente = AchaIndicePagamento({}); !pendente.isEmpty()) {
        Enviar(211, {pendente.toLatin1(), "1", "0"});
        Enviar(22);
    }
    Enviar(37);
}

void TVEVaECFNCR::AbreNaoFiscal(const QString& CPF_CNPJ, const QString&, const QString&)
{
    // Fechar reads the consumer from this shared object when the voucher ends; a blank document
    // leaves it untouched.
    if (!CPF_CNPJ.trimmed().isEmpty())
        Consumidor.AtribuiConsumidor(CPF_CNPJ);
    Enviar(21, {"07"});
}

void TVEVaECFNCR::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray&)
{
    // The empty second parameter keeps the amount in third place.
    Enviar(201, {codCNF.toLatin1(), {}, TextoDecimalNCR(valor)});
}

void TVEVaECFNCR::SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray&)
{
    Subtotalizar(descontoAcrescimo);
}

void TVEVaECFNCR::EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                           bool)
{
    Pagar(codFormaPagto, valor, observacao);
}

void TVEVaECFNCR::FechaNaoFiscal(const QByteArray& observacao, int)
{
    Fechar(observacao);
}

} // namespace velvora::ecf
