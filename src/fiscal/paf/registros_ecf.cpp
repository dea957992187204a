// The order of the file, and its first records: U1, A2, P2, E2 and E3.
#include "fiscal/paf/registros_ecf.h"

#include "fiscal/paf/geracao.h"
#include "fiscal/paf/situacao.h"

namespace velvora::fiscal {
namespace {

using namespace registros;

void CriaRegistroU1(Geracao& geracao)
{
    const Row& empresa = geracao.empresa;
    geracao.arquivo.Novo("U1")
        .Numero(empresa["CNPJ_CPF"], 14)
        .Documento(empresa["INSCRICAO_RG"])
        .Documento(empresa["INSC_MUNIC"])
        .Texto(empresa["RAZAO_SOCIAL"], 50);
}

// Lists the totals already stored in paf_registro_a2; nothing is added up here.
void CriaRegistroA2(Geracao& geracao)
{
    const auto sql = "select * from paf_registro_a2 where data_movimento >= :inicio and data_movimento < :depois "
                     "order by data_movimento, descricao, cod_tipo";
    for (const Row& total : geracao.NoPeriodo(sql)) {
        geracao.arquivo.Novo("A2")
            .Data(total["DATA_MOVIMENTO"])
            .Marcado(total["DESCRICAO"], 25, total)
            .Numero(total["COD_TIPO"], 1)
            .Quantia(total["VALOR"], 12);
    }
}

// Returns the rows as a vector, since the same products serve both P2 and E2.
std::vector<Row> Produtos(const Geracao& geracao, ProdutosListados listados)
{
    // A product sold in several orders comes once, because its id is only tested against the list.
    // Orders count by delivery date, and only the confirmed ones of the current company.
    const auto vendidos = "select * from produtos where id in (select i.idproduto from pedido_itens i "
                          "join pedido p on p.id = i.idpedido where p.data_entrega >= :inicio "
                          "and p.data_entrega < :depois and p.confirmada = 'S' and p.idempresa = :empresa) order by id";
    const Query produtos = listados == ProdutosListados::Todos
                               ? geracao.ctx.db.Select("select * from produtos order by id")
                               : geracao.NoPeriodo(vendidos, {{"empresa", geracao.ctx.IdEmpresaAtual}});
    return {produtos.begin(), produtos.end()};
}

// Reads the products one by one in the order of `ids`. An id without a product is skipped without
// an error, and a repeated id is listed again.
std::vector<Row> Produtos(const Geracao& geracao, const std::vector<int>& ids)
{
    std::vector<Row> produtos;
    for (const int id : ids) {
        if (const Row produto = geracao.Produto(id); produto.Exists())
            produtos.push_back(produto);
    }
    return produtos;
}

// The common start of P2 and E2. The unit is the field that bears the mark of a changed row.
RegistroPaf& RegistroDoProduto(Geracao& geracao, const char* tipo, const Row& produto)
{
    return geracao.arquivo.Novo(tipo)
        .Documento(geracao.empresa["CNPJ_CPF"])
        .Texto(produto["EAN13"], 14)
        .Texto(produto["DESCRICAO"], 50)
        .Marcado(produto["UNIDADE"], 6, produto);
}

void CriaRegistroP2(Geracao& geracao, const std::vector<Row>& produtos)
{
    for (const Row& produto : produtos) {
        RegistroDoProduto(geracao, "P2", produto)
            .ComoEsta("TT") // IAT and IPPT
            .Texto(SituacaoEAliquota(produto), 5)
            .Quantia(produto["PRECO_VENDA"], 12);
    }
}

void CriaRegistroE2(Geracao& geracao, const std::vector<Row>& produtos)
{
    for (const Row& produto : produtos) {
        // The stock row of the current company wins whenever it exists, even at zero; the
        // product's own ESTOQUE only replaces a missing row.
        const Row estoque =
            geracao.ctx.db.SelectRow("select estoque_dia from estoque where idproduto = :id and idempresa = :empresa",
                                     {{"id", produto["ID"]}, {"empresa", geracao.ctx.IdEmpresaAtual}});
        const Value quantidade = estoque.Exists() ? estoque["ESTOQUE_DIA"] : produto["ESTOQUE"];
        // The sign is a field of its own before the quantity: 5 gives +, while 0 and anything
        // negative give -.
        RegistroDoProduto(geracao, "E2", produto)
            .ComoEsta(quantidade.Float() > 0 ? "+" : "-")
            .Quantidade(quantidade, 9);
    }
}

// Names the printer of the desk gCaixa. Without a registered point of sale for it the record is
// left out, and the file goes on.
void CriaRegistroE3(Geracao& geracao)
{
    const Row pdv = geracao.PontoDeVenda(geracao.ctx.paf.gCaixa);
    if (!pdv.Exists())
        return;
    geracao.arquivo.Novo("E3")
        .Texto(pdv["SERIAL_ECF"], 20)
        .Texto(pdv["LETRA_ADD"], 1)
        .Texto(pdv["TIPO_ECF"], 7)
        .Texto(pdv["MARCA_ECF"], 20)
        .Texto(pdv["MODELO_ECF"], 20)
        .Data(geracao.dadosTecnicos["DATA_ESTOQUE"])
        .Hora(geracao.dadosTecnicos["HORA_ESTOQUE"]);
}

} // namespace

// The calls below set the order of the records. They gather in geracao.arquivo until Grava at the
// end, so an exception while they are being built comes before the file is saved.
void RegistrosECF(Contexto& ctx, TFuncoesPAF& paf, const QString& arquivo, Periodo periodo,
                  const std::vector<int>& listaEstoque, ProdutosListados listados)
{
    Geracao geracao(ctx, paf, periodo);
    const std::vector<Row> produtos = Produtos(geracao, listados);

    CriaRegistroU1(geracao);
    CriaRegistroA2(geracao);
    CriaRegistroP2(geracao, produtos);
    // A list of ids changes only the stock records: P2 keeps the products chosen by `listados`, so
    // E2 may name a product that P2 lacks.
    CriaRegistroE2(geracao, listaEstoque.empty() ? produtos : Produtos(geracao, listaEstoque));
    CriaRegistroE3(geracao);
    CriaRegistroDAV(geracao);
    CriaRegistroDAVNFCe(geracao);
    if (ctx.paf.gPosto) {
        CriaRegistroB2(geracao);
        CriaRegistroC2(geracao);
    }
    if (ctx.paf.gRestaurante)
        CriaRegistroS2(geracao);
    CriaMovimentoDasImpressoras(geracao);
    geracao.arquivo.Grava(arquivo);
}

} // namespace velvora::fiscal
