// The inventory: today's stock taken back to the inventory date, and block H.
#include "fiscal/efd/icms_ipi/sped_efd.h"

#include "base/arredondamento.h"

namespace velvora::fiscal::icms_ipi {
namespace {

/// By product, the quantity in the documents dated after the day.
QHash<int, double> QuantidadesApos(Connection& db, const QString& tabela, const QString& chave, const QString& data,
                                   int empresa, QDate dia)
{
    // Only the names of tables and columns go in through arg, since SQL cannot bind them; the
    // company and the day are bound. Cancelled documents are left out, and so are cancelled lines
    // of the others.
    const QString sql = QString("select i.idproduto, sum(i.quantidade) from %1 d join %1_itens i on i.%2 = d.id + 0 "
                                "where d.%3 >= :diaSeguinte and d.cancelado = 'N' and d.idempresa = :empresa "
                                "and i.cancelado = 'N' group by i.idproduto")
                            .arg(tabela, chave, data);
    QHash<int, double> quantidades;
    // Starting from the next day keeps the day's own movement in the stock: for 31 December, the
    // sums begin with 1 January. The columns are read by position because the sum has no name.
    for (const Row& linha : db.Select(sql, {{"empresa", empresa}, {"diaSeguinte", dia.addDays(1)}}))
        quantidades[linha.At(0).Int()] = linha.At(1).Float();
    return quantidades;
}

} // namespace

// Without a valid date in the options, the inventory is of the clock's current day.
QDate TSPED_EFD::DataDoInventario() const
{
    return escrituracao_.opcoes.dataDoInventario.isValid() ? escrituracao_.opcoes.dataDoInventario
                                                           : escrituracao_.relogio.DataAtual();
}

// Undoes what happened after the date: later sales are added back and later purchases taken off.
// With 10 in stock today, 4 sold and 6 bought since, the inventory has 8. It must come before
// DadosBloco_H, which reads inventario_, and run once, for it appends without clearing.
void TSPED_EFD::LevantaInventario()
{
    const int empresa = escrituracao_.opcoes.empresa;
    const auto comprado =
        QuantidadesApos(escrituracao_.db, "compras", "idcompra", "data_compra", empresa, DataDoInventario());
    const auto vendido =
        QuantidadesApos(escrituracao_.db, "pedido", "idpedido", "data_pedido", empresa, DataDoInventario());
    // The stock table leads, so a product without a row in it is not counted even if it has later
    // movement. The order by product also settles the position that each item is declared with.
    const Query estoque = escrituracao_.db.Select(
        "select idproduto, quantidade from estoque where idempresa = :empresa order by idproduto",
        {{"empresa", empresa}});

    const int total = estoque.ContaRegistros();
    int feitos = 0;
    escrituracao_.andamento.etapa("Processando o inventário", feitos, total);
    for (const Row& linha : estoque) {
        const Produto& produto = escrituracao_.movimento.ProdutoDe(linha["IDPRODUTO"].Int());
        // Rounded, so that the dust of a binary subtraction does not count as stock.
        const double quantidade =
            ArredondarMeioPar(linha["QUANTIDADE"].Float() + vendido.value(produto.id) - comprado.value(produto.id), 6);
        // A product that comes to zero or below is left out, and consumption goods enter only if
        // the options ask for them.
        if (quantidade > 0 && (escrituracao_.opcoes.bensDeConsumo || !produto.bemDeConsumo)) {
            cadastros_.DeclaraItem(produto, Ordem{.fonte = ItensDoInventario, .documento = feitos});
            // Keeps the address of the product, not a copy, so what ProdutoDe answers must live
            // until block H is filled.
            inventario_.push_back({&produto, quantidade});
        }
        // Skipped products count too, so that the progress ends at the total.
        ++feitos;
        escrituracao_.andamento.etapa(
            "Processando o inventário:" + ZerosEsquerda(feitos, 6) + '/' + ZerosEsquerda(total, 6), feitos, total);
    }
}

void TSPED_EFD::DadosBloco_H()
{
    // Values the total and the lines alike, so that VL_INV is the sum of the VL_ITEM written.
    const auto valor = [](const Estocado& item) { return Currency(item.produto->precoDeCompra * item.quantidade); };

    TRegistroH005& totais = efd_.Bloco_H.New<TRegistroH001>().RegistroH005[0];
    for (const Estocado& item : inventario_)
        totais.VL_INV += valor(item);
    // With nothing in stock, or only products without a purchase price, the total stays at zero
    // and no H010 is written, though H001 and H005 have been created by then.
    if (totais.VL_INV <= 0)
        return;

    for (const Estocado& item : inventario_) {
        auto& linha = totais.RegistroH010.New();
        linha.COD_ITEM = item.produto->codigo;
        linha.UNID = item.produto->unidade;
        linha.QTD = item.quantidade;
        linha.VL_UNIT = item.produto->precoDeCompra;
        linha.VL_ITEM = valor(item);
        linha.IND_PROP = TVEVaIndProp::piInformante;
        linha.COD_CTA = "00000";
    }
}

} // namespace velvora::fiscal::icms_ipi
