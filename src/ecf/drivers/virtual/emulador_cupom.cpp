// The emulated printer's fiscal coupon.
#include "base/numeros.h"
#include "ecf/drivers/virtual/emulador.h"

namespace velvora::ecf {
namespace {

using Emulador = TVEVaECFVirtualClass;

constexpr const char* foraDeVenda = "O Estado nao é \"VENDA\"";
constexpr const char* cupomNaoAberto = "O Estado nao é \"VENDA\" Cupom não Aberto";
constexpr const char* nadaVendido = "Nenhum Item foi vendido ainda";
constexpr const char* itemCancelado = "já foi cancelado.";

/// What the adjustment adds to the item; negative for a discount.
Currency ValorDoAjuste(const AjusteDeItem& ajuste, Currency totalBruto, Arredondamento regra)
{
    const bool desconto = ajuste.DescontoAcrescimo == Variacao::Desconto;
    const bool emPercentual = ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual;
    const double informado = ajuste.ValorDescontoAcrescimo.ToDouble();
    const double bruto = totalBruto.ToDouble();

    const bool excessivo =
        emPercentual ? informado >= 100 : bruto == 0 || ArredondarMeioPar(informado / bruto * 100) >= 100;
    if (excessivo)
        throw EVEVaECFErro(QString(desconto ? "DESCONTO" : "ACRESCIMO") + " maior do que 99,99%");
    const Currency valor = RoundECF(emPercentual ? informado / 100 * bruto : informado, regra);
    return desconto ? -valor : valor;
}

} // namespace

void Emulador::AbreCupom()
{
    GravaLog("AbreCupom");
    TestaPodeAbrirCupom();
    Alterar([this](MemoriaDoEmulador& memoria) {
        memoria.Cupom.Clear();
        ++memoria.NumCCF;
        EnviaConsumidorEmulador();
        AbreDocumento(memoria, estVenda);
    });
}

void Emulador::VendeItem(const ItemDeVenda& item)
{
    GravaLog(ComandoLOG);
    ExigirEstado({estVenda}, cupomNaoAberto);
    if (item.Qtd <= 0 || item.ValorUnitario <= 0 || item.Descricao.isEmpty() || item.Codigo.isEmpty())
        throw EVEVaECFErro("Erro. Parâmetros inválidos.");
    const TVEVaECFAliquota* aliquota = AchaICMSIndice(item.Aliquota);
    if (!aliquota)
        throw EVEVaECFErro("Aliquota " + item.Aliquota + " Inválida");

    Alterar([&](MemoriaDoEmulador& memoria) { VendeItemEmulador(memoria.VendeItem(item, *aliquota)); });
    if (item.Ajuste.ValorDescontoAcrescimo > 0)
        DescontoAcrescimoItemAnterior(item.Ajuste, 0);
}

const Emulador::Cupom::Item& Emulador::ItemDaVenda(int numItem)
{
    ExigirEstado({estVenda}, foraDeVenda);
    if (memoria_.Cupom.Itens.empty())
        throw EVEVaECFErro(nadaVendido);
    return memoria_.Cupom.ItemDeNumero(numItem);
}

void Emulador::DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem)
{
    GravaLog(ComandoLOG);
    if (numItem == 0)
        numItem = int(memoria_.Cupom.Itens.size());
    const Cupom::Item& item = ItemDaVenda(numItem);
    const bool emPercentual = ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual;
    if (item.DescAcres != 0)
        RecusarItem(numItem, item.DescAcres > 0 ? "já recebeu Acréscimo." : "já recebeu Desconto.");
    if (item.Cancelado() && !emPercentual)
        RecusarItem(numItem, itemCancelado);

    Alterar([&](MemoriaDoEmulador& memoria) {
        memoria.AjustarItem(numItem, ValorDoAjuste(ajuste, memoria.Cupom.TotalBruto(item), memoria.Cupom.Regra));
        DescontoAcrescimoItemAnteriorEmulador(memoria.Cupom.ItemDeNumero(numItem),
                                              emPercentual ? ajuste.ValorDescontoAcrescimo : 0);
    });
}

void Emulador::CancelaItemVendido(int numItem)
{
    GravaLog(ComandoLOG);
    if (ItemDaVenda(numItem).Cancelado())
        RecusarItem(numItem, itemCancelado);
    Alterar([&](MemoriaDoEmulador& memoria) {
        CancelaItemVendidoEmulador(numItem);
        memoria.CancelarItem(numItem);
    });
}

void Emulador::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape)
{
    GravaLog(ComandoLOG);
    ExigirEstado({estVenda, estNaoFiscal}, cupomNaoAberto);
    if (Subtotal() <= 0)
        throw EVEVaECFErro(nadaVendido);
    Alterar([&](MemoriaDoEmulador& memoria) {
        memoria.Subtotalizar(descontoAcrescimo);
        memoria.Estado = estPagamento;
        SubtotalizaCupomEmulador(mensagemRodape);
    });
}

void Emulador::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool, int)
{
    GravaLog(ComandoLOG);
    ExigirEstado({estPagamento}, "O Estado nao é \"PAGAMENTO\"");
    if (Subtotal() <= TotalPago())
        throw EVEVaECFErro("Total pago já foi atingido Cupom deve ser encerrado");
    if (!AchaFPGIndice(codFormaPagto))
        throw EVEVaECFErro("Forma de Pagamento " + codFormaPagto + " Inválida");
    Alterar([&](MemoriaDoEmulador& memoria) {
        const int posicao = int(ParaInteiro(codFormaPagto)) - 1;
        EfetuaPagamentoEmulador(memoria.Pagar(posicao, valor, DecodificarPaginaDeCodigoECF(observacao)));
    });
}

void Emulador::FechaCupom(const QByteArray& observacao, int indiceBMP)
{
    GravaLog(ComandoLOG);
    ExigirEstado({estPagamento}, "O Estado nao é \"PAGAMENTO\", não houve SubTotal");
    if (TotalPago() < Subtotal())
        throw EVEVaECFErro("Total Pago é inferior ao Total do Cupom");
    FecharDocumento(observacao, indiceBMP);
}

void Emulador::FecharDocumento(QByteArray observacao, int indiceBMP)
{
    Alterar([&](MemoriaDoEmulador& memoria) {
        EnviaConsumidorEmulador();
        FechaCupomEmulador(observacao.replace('\n', "\r\n"), indiceBMP);
        memoria.Estado = estLivre;
    });
}

void Emulador::VerificaPodeCancelarCupom(int)
{
    GravaLog("VerificaPodeCancelarCupom");
    if (memoria_.Cupom.Itens.empty() && memoria_.Cupom.CNFs.empty())
        ExigirEstado({estVenda, estNaoFiscal}, "Último Documento não é Cupom");
}

void Emulador::CancelaCupom(int numCOOCancelar)
{
    GravaLog(ComandoLOG);
    if (numCOOCancelar == 0)
        numCOOCancelar = memoria_.NumCOO;
    if (!Emulacao.QuandoCancelarCupom)
        VerificaPodeCancelarCupom(numCOOCancelar);
    else if (!Emulacao.QuandoCancelarCupom(numCOOCancelar, memoria_.Cupom))
        throw EVEVaECFErro("Cancelamento não permitido pela aplicação");

    const TVEVaECFEstado estado = Estado();
    const bool aberto = estado == estVenda || estado == estPagamento || estado == estNaoFiscal;
    Alterar([&](MemoriaDoEmulador& memoria) {
        const int anterior = memoria.NumCOO;
        if (!aberto)
            ++memoria.NumCOO;
        CancelaCupomEmulador(memoria);
        memoria.CancelarDocumento(memoria.NumCOO == anterior);
        memoria.Estado = estLivre;
    });
}

} // namespace velvora::ecf
