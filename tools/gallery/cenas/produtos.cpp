/*
 * Supplies the side tables of the products and photographs the product, customer, price adjustment
 * and daily sales windows. The sample rows centre on product 4, which gets a subgroup, a supplier
 * and rates for two states. VendasDeHoje is the one scene that inserts rows of its own, because
 * its sale has to carry the studio's current date.
 */
#include "gallery/galeria.h"

namespace velvora::galeria {
namespace {

void InsereTabelasDosProdutos(Connection& db)
{
    for (const char* cor : {"AZUL", "VERMELHO"})
        db.Insert("produto_cores", {{"NOME", cor}});
    db.Insert("produto_tamanho", {{"NUMERO", 1}, {"METRAGEM", 2.5}});
    // The new id is needed at once: the next line moves product 4 into this subgroup.
    const int graos = db.Insert("subgrupo", {{"IDGRUPO", 1}, {"DESCRICAO", "GRÃOS"}, {"TIPO", 4}});
    db.Update("produtos", {{"ID", 4}}, {{"SUBGRUPO", graos}});
    db.Insert("produto_fornecedor", {{"IDPRODUTO", 4},
                                     {"IDFORNECEDOR", 4},
                                     {"NOME_FORNECEDOR", "DISTRIBUIDORA BOA SAFRA S.A."},
                                     {"VALOR_COMPRA", 3.3},
                                     {"DATA_ULTCOMPRA", QDate(2024, 2, 20)}});
    // Two rows for the same product that differ just in the state, so MG and RJ get equal rates.
    for (const char* uf : {"MG", "RJ"})
        db.Insert("produto_aliquota", {{"IDPRODUTO", 4},
                                       {"UF", uf},
                                       {"CST", "000"},
                                       {"CFOP", "6102"},
                                       {"ALIQUOTA", 12},
                                       {"REDUCAO_BASE", 0},
                                       {"CSOSN", "102"}});
    db.Insert("ncm", {{"CODIGO", "22011000"},
                      {"TABELA", 0},
                      {"ALIQ_NACIONAL", 13.45},
                      {"ALIQ_IMPORTACAO", 21.3},
                      {"DESCRICAO", "Águas minerais e águas gaseificadas"}});
}

// For windows opened on top of another one: the picture has to come before the close, and the
// caller then goes on in the window beneath. Pictures of the main window call Foto directly and
// leave it open.
void FotografaEFecha(Estudio& estudio, const QString& detalhe)
{
    estudio.Foto(detalhe);
    estudio.operador.FechaJanela();
}

void Produto(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    operador.Menu("CadastrodeProdutos2");
    operador.Clica("Imprimir");
    operador.Clica("Estoque Lojas");
    FotografaEFecha(estudio, "lojas");

    // The steps from here on happen inside the product's form. Suppliers, colours and sizes are
    // closed again by FotografaEFecha, so that the next key or click reaches the form.
    operador.Clica("Alterar");
    estudio.Foto("cadastro");
    operador.Tecla(Qt::Key_F8);
    FotografaEFecha(estudio, "fornecedores");
    operador.Clica("Cadastrar Cores");
    FotografaEFecha(estudio, "cores");
    operador.Clica("Cadastrar Tamanhos");
    FotografaEFecha(estudio, "tamanhos");
    // The NCM code is emptied and left with Tab, and Return follows before the picture. This step
    // stands last because nothing after it closes what it opened.
    operador.Preenche("CODIGO_NCM", "");
    operador.Tecla(Qt::Key_Tab);
    operador.Tecla(Qt::Key_Return);
    estudio.Foto("ncm");
}

void Cliente(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    operador.Menu("Cadastro de Clientes");
    operador.Clica("Imprimir");
    operador.Clica("Alterar");
    estudio.Foto("cadastro");
    // The additional contacts are closed after their picture, so that the next shortcut goes to
    // the customer's form.
    operador.Tecla(Qt::CTRL | Qt::Key_F2);
    FotografaEFecha(estudio, "adicionais");
    operador.Tecla(Qt::CTRL | Qt::Key_K);
    estudio.Foto("endereco");
}

void Reajuste(Estudio& estudio)
{
    estudio.operador.Menu("Atualizar Tabela de Preços");
    estudio.operador.Tecla(Qt::Key_F2);
    // The option is marked and photographed, but the scene stops there and doesn't confirm the
    // adjustment.
    estudio.operador.Marca("Reajustar todos os produtos selecionados");
    estudio.Foto();
}

void VendasDeHoje(Estudio& estudio)
{
    // One confirmed sale in three linked tables, with cupom as the key of its item and payment.
    // The amounts have to agree: 2 x 24.9 = 49.8 is the item's total, the sale's total and the
    // cash paid. DATA_ENTREGA comes from the studio's clock, not a fixed date, so the sale counts
    // as today's.
    const int cupom = estudio.Db().Insert("pedido", {{"IDEMPRESA", 1},
                                                     {"CAIXA", "009"},
                                                     {"COO", 4711},
                                                     {"CLIENTE", "CONSUMIDOR"},
                                                     {"DATA_ENTREGA", estudio.relogio.DataAtual()},
                                                     {"CONFIRMADA", "S"},
                                                     {"VALOR_TOTAL", 49.8}});
    estudio.Db().Insert("pedido_itens", {{"IDPEDIDO", cupom},
                                         {"IDPRODUTO", 1},
                                         {"DESCRICAO", "ARROZ TIPO 1 5KG"},
                                         {"QUANTIDADE", 2},
                                         {"VALOR", 24.9},
                                         {"VALOR_TOTAL", 49.8}});
    estudio.Db().Insert("pedido_formapag", {{"IDPEDIDO", cupom}, {"DESCRICAO", "DINHEIRO"}, {"VALOR", 49.8}});

    estudio.operador.Menu("Acompanhamento de vendas");
    // The row is found by the register number given to the sale above. A double click on it leads
    // on to the receipts, where the print is asked for.
    estudio.operador.ClicaLinha("009");
    estudio.Foto();
    estudio.operador.DuploClique("009");
    estudio.Foto("cupons");
    estudio.operador.Clica("Imprimir Cupom");
}

const Amostra tabelasDosProdutos{InsereTabelasDosProdutos};
const Cena produto{"produto", Produto};
const Cena cliente{"cliente", Cliente};
const Cena reajuste{"reajuste", Reajuste};
const Cena vendasDeHoje{"vendas-de-hoje", VendasDeHoje};

} // namespace
} // namespace velvora::galeria
