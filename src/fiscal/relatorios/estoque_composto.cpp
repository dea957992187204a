/*
 * Writes composed products and their components as lines between bars.
 * GeraRelatorioEstoqueComposto walks the products, queries the components of each one for the
 * current company, and gathers the encoded lines until a single GravarArquivo at the end.
 * EntreBarras gives both kinds of line their bars, encoding and line end.
 */
#include "fiscal/relatorios/estoque_composto.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "shell/contexto.h"

namespace velvora::fiscal {
namespace {

constexpr int casasDaQuantidade = 3;

constexpr char sqlCompostos[] = "select id, descricao, unidade from produtos p "
                                "where exists (select 1 from produto_composto c where c.id = p.id) order by id";

// A component with no stock row in the current company drops out, though the line of its product
// stays.
constexpr char sqlComponentes[] = "select c.id_produto, c.descricao, c.unidade, c.quantidade, e.quantidade estoque "
                                  "from produto_composto c join estoque e on e.idproduto = c.id_produto "
                                  "where c.id = :id and e.idempresa = :empresa order by c.id_produto";

constexpr char fimDeLinha[] = "\r\n";

QByteArray EntreBarras(const QStringList& campos)
{
    // Control characters are replaced before encoding, so that a line break inside a description
    // cannot split a record. A product line comes out as "|001|12|BOLO|UN|".
    return Codificar("|" + ControlesParaEspacos(campos.join('|')) + "|") + fimDeLinha;
}

} // namespace

void GeraRelatorioEstoqueComposto(const Contexto& ctx, const QString& arquivo)
{
    QByteArray conteudo;
    for (const Row& produto : ctx.db.Select(sqlCompostos)) {
        conteudo += EntreBarras({"001", produto["ID"].Text(), produto["DESCRICAO"].Text(), produto["UNIDADE"].Text()});
        for (const Row& item : ctx.db.Select(sqlComponentes, {{"id", produto["ID"]}, {"empresa", ctx.IdEmpresaAtual}}))
            conteudo +=
                EntreBarras({"---", "002", item["ID_PRODUTO"].Text(), item["DESCRICAO"].Text(), item["UNIDADE"].Text(),
                             FormatarDecimal(item["QUANTIDADE"].Float(), casasDaQuantidade),
                             FormatarDecimal(item["ESTOQUE"].Float(), casasDaQuantidade)});
    }
    GravarArquivo(arquivo, conteudo);
}

} // namespace velvora::fiscal
