// The one walk over the period's purchases and orders, and what each block takes from it.
#include "fiscal/efd/icms_ipi/sped_efd.h"

namespace velvora::fiscal::icms_ipi {
namespace {

/// A copy that outlives the walk, its items pointing at it.
void Guarda(std::deque<Documento>& guardados, const Documento& documento)
{
    Documento& copia = guardados.emplace_back(documento);
    for (Item& item : copia.itens)
        item.documento = &copia;
}

/// E510 groups the items under the IPI situation that their C170 writes.
TSPED_EFD::ChaveDoIpi ChaveDoIpiDe(const Item& item)
{
    return {SituacaoDoIpi(item), item.cfop};
}

} // namespace

/// Block 0 takes their codes, block C its notes as they come, block E the sums of their IPI and block G the fixed
/// assets. Without block C, the documents are walked all the same, for the others.
void TSPED_EFD::PercorreDocumentos()
{
    const Movimento& movimento = escrituracao_.movimento;
    movimento.PercorreCompras(
        periodo_, [this](const Documento& compra) { Compra(compra); }, Andamento("Registros de Entrada"));
    // Profile A reads the coupons of each reduction with the reduction, for their C460, and leaves them out of this
    // walk: a loose coupon has nothing else that the file takes but the codes of its taxed items, and those of the
    // reductions' coupons are declared then.
    const auto pedido = [this](const Documento& pedido) { Pedido(pedido); };
    if (escreveBlocoC_ && perfil_ == TVEVaIndPerfil::pfPerfilA) {
        movimento.PercorrePedidosECuponsAvulsos(periodo_, pedido, Andamento("Registros de Saidas"),
                                                [this](const Documento& cupom) { DeclaraItensDoCupom(cupom); });
    } else {
        movimento.PercorrePedidos(periodo_, pedido, Andamento("Registros de Saidas"));
    }

    // A printer's day runs on past midnight, so the last reduction may cover coupons of the day after the period.
    if (escreveBlocoC_ && perfil_ == TVEVaIndPerfil::pfPerfilB) {
        const QDate madrugada = periodo_.fim.addDays(1);
        movimento.PercorrePedidos({madrugada, madrugada}, [this](const Documento& pedido) { SomaDoDia(pedido); });
    }
}

void TSPED_EFD::Compra(const Documento& compra)
{
    if (escrituracao_.opcoes.notasDeEntrada && compra.Regular()) {
        CodigoDoParticipante(compra, Ordem{.fonte = ComprasEscrituradas, .documento = compra.id});
        if (!compra.transporte)
            DeclaraItens(compra, ItensDasCompras);
    }
    if (compra.NotaDeMercadoria() && compra.Regular() && !compra.transporte) {
        for (const Item& item : compra.itens)
            SomaEm(ipiDasEntradas_, ChaveDoIpiDe(item), item);
    }
    if (compra.ativoImobilizado)
        Guarda(bens_, compra);
    if (escrituracao_.TransporteEscriturado(compra))
        Guarda(transportes_, compra);
    if (!escreveBlocoC_)
        return;
    if (escrituracao_.NotaEscriturada(compra)) {
        Nota(compra);
        Escoa();
    } else if (compra.ativoImobilizado && !compra.transporte && compra.Numerado() &&
               escrituracao_.opcoes.notasDeEntrada && compra.Regular()) {
        // A fixed asset's note is in block C as well, for its G130 names it, but its ICMS is credited through block G,
        // a share each month, and not at once through E110.
        Documento semCredito = compra;
        for (Item& item : semCredito.itens) {
            item.documento = &semCredito;
            item.icms.base = item.icms.valor = Currency();
        }
        Nota(semCredito);
        Escoa();
    }
}

void TSPED_EFD::Pedido(const Documento& pedido)
{
    if (pedido.Numerado() && pedido.Autorizado() && !pedido.NFCe())
        CodigoDoParticipante(pedido, Ordem{.fonte = VendasNumeradas, .documento = pedido.id});
    // A sale with an access key has no C170, so its items are not in the file.
    if (pedido.Numerado() && pedido.Autorizado() && pedido.chave.isEmpty())
        DeclaraItens(pedido, ItensDasVendas);
    if (EhNotaManual(pedido) && pedido.Cupom())
        DeclaraItens(pedido, ItensDasNotasManuais);
    DeclaraItensDoCupom(pedido);
    if (pedido.NotaDeMercadoria() && !pedido.DeclaradoSemValores()) {
        for (const Item& item : pedido.itens)
            SomaEm(ipiDasSaidas_, ChaveDoIpiDe(item), item);
    }
    if (!escreveBlocoC_)
        return;

    if (escrituracao_.NotaEscriturada(pedido)) {
        Nota(pedido);
        Escoa();
    }
    if (perfil_ == TVEVaIndPerfil::pfPerfilA && EhNotaManual(pedido))
        Guarda(notasManuais_, pedido);
    if (perfil_ == TVEVaIndPerfil::pfPerfilB)
        SomaDoDia(pedido);
}

/// Those with a rate of ICMS, of a coupon of the period.
void TSPED_EFD::DeclaraItensDoCupom(const Documento& pedido)
{
    if (!pedido.Cupom() || pedido.data > periodo_.fim)
        return;
    for (qsizetype i = 0; i < std::ssize(pedido.itens); ++i) {
        if (pedido.itens[i].icms.aliquota > 0)
            cadastros_.DeclaraItemSemBarras(pedido.itens[i], Ordem{ItensDosCupons, pedido.id, i});
    }
}

void TSPED_EFD::DeclaraItens(const Documento& documento, Fonte fonte)
{
    for (qsizetype i = 0; i < std::ssize(documento.itens); ++i)
        cadastros_.DeclaraItem(documento.itens[i], Ordem{fonte, documento.id, i});
}

Contagem TSPED_EFD::Andamento(const QString& etapa) const
{
    return [this, etapa](qint64 feitos, qint64 total) { escrituracao_.andamento.etapa(etapa, feitos, total); };
}

} // namespace velvora::fiscal::icms_ipi
