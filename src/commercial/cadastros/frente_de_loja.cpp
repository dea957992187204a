#include "commercial/cadastros/frente_de_loja.h"

#include "data/transaction.h"
#include "shell/contexto.h"

namespace velvora {

namespace {

// The values of produtos.TRIBUTACAO that need a rate.
constexpr int tributado = 2;
constexpr int servico = 4;

} // namespace

int LocalizaIDMesa(Contexto& ctx, const QString& numeroDaMesa)
{
    return ctx.db
        .Scalar("select id from mesas_abertas where numero_mesa = :mesa and status = 0", {{"mesa", numeroDaMesa}})
        .Int();
}

bool VerificaDadosProduto(Contexto& ctx, const Row& produto)
{
    if (!produto.Exists())
        return true;

    QStringList faltas;
    const Value tributacao = produto["TRIBUTACAO"];
    if (tributacao.IsNull())
        faltas << "Produto sem classificação. Verifique!!!";
    if ((tributacao == tributado || tributacao == servico) && produto["ALIQUOTA_ICMS"].Float() <= 0)
        faltas << "É necessário cadastrar a aliquota do produto!!!";
    if (produto["PRECO_VENDA"].Float() <= 0)
        faltas << "Produto sem preço de venda. Verifique!!!";

    for (const QString& falta : faltas)
        ctx.prompts.Avisar(falta);
    return faltas.isEmpty();
}

void Grava_EstoqueDia(Contexto& ctx, int idProduto)
{
    ctx.db.Execute(
        "update estoque set estoque_dia = coalesce(quantidade, 0), data_estoque = :data, hora_estoque = :hora"
        " where idproduto = :produto and idempresa = :empresa",
        {{"data", ctx.relogio.DataAtual()},
         {"hora", ctx.relogio.HoraAtual()},
         {"produto", idProduto},
         {"empresa", ctx.IdEmpresaAtual}});
}

void AtualizaEstoquedoDia(Contexto& ctx, const QDateTime& ultimoDocumento)
{
    Transaction transacao(ctx.db);
    const Query produtos = ctx.db.Select(
        "with controlados as (select id, tipoprod from produtos where combustivel = 'N' and controlar_estoque = 'S')"
        " select id from controlados union"
        " select c.id_produto from controlados p join produto_composto c on c.id = p.id where p.tipoprod = 1");
    for (const Row& produto : produtos)
        Grava_EstoqueDia(ctx, produto["ID"].Int());

    if (const Value id = ctx.db.Scalar("select id from dados_tecnicos order by id"); !id.IsNull())
        ctx.db.Update("dados_tecnicos", {{"ID", id}},
                      {{"DATA_ESTOQUE", ultimoDocumento.date()}, {"HORA_ESTOQUE", ultimoDocumento.time()}});
    transacao.Commit();
}

} // namespace velvora
