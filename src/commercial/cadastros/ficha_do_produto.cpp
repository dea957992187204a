/*
 * Fills and checks a product row for whoever is editing it: from an invoice item, from a tax file,
 * or from its own purchase price and percentages. The functions keep no state; they work on the
 * dataset they are given, refuse by throwing, and leave the product row for the caller to post.
 * IsentaTributos goes further and also saves the product's state rates, inside a transaction.
 */
#include "commercial/cadastros/ficha_do_produto.h"

#include "base/arredondamento.h"
#include "base/codigos.h"
#include "base/documentos/validador.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "commercial/cadastros/dm_produtos.h"
#include "data/transaction.h"
#include "shell/contexto.h"

#include <QFile>

namespace velvora {

namespace {

constexpr char unidadesUsuais[] =
    "UN\r\nCX\r\nDZ\r\nPR\r\nFD\r\nPC\r\nLT\r\nVD\r\nM2\r\nM3\r\nCM\r\nMM\r\nPA\r\nMT\r\nGG\r\n";

// By the CST without its first digit, the goods' origin.
constexpr Codificado<Tributacao> tributacoes[] = {
    {Tributacao::Tributado, "00"},    {Tributacao::Substituicao, "10"}, {Tributacao::Tributado, "20"},
    {Tributacao::Isento, "30"},       {Tributacao::Isento, "40"},       {Tributacao::NaoTributado, "41"},
    {Tributacao::Tributado, "50"},    {Tributacao::Tributado, "51"},    {Tributacao::Substituicao, "60"},
    {Tributacao::Substituicao, "70"}, {Tributacao::Tributado, "90"},
};

// Shorter numbers are the shop's own codes.
constexpr qint64 menorGtinConferido = 100'000;

constexpr char secaoDosTributos[] = "TRIBUTOS";
constexpr const char* tributosDoProduto[] = {
    "ALIQUOTA_ICMS", "ALIQUOTA_IPI", "TRIBUTACAO", "ALIQUOTA_PIS", "ALIQUOTA_COFINS",
    "CST_INTERNO",   "CFOP_INTERNO", "CST_PIS",    "CST_COFINS",   "CSOSN_INTERNO",
};
// Each column of a rate row, and its key in the file.
constexpr std::pair<const char*, const char*> tributosDoEstado[] = {
    {"UF", "AliquotaUF"},
    {"CST", "AliquotaCST"},
    {"CFOP", "AliquotaCFOP"},
    {"ALIQUOTA", "AliquotaALIQUOTA"},
    {"REDUCAO_BASE", "REDUCAO_BASE"},
    {"CSOSN", "AliquotaCSOSN"},
};

Param LeTributo(const Ini& tributos, const ClientDataSet& destino, const char* coluna, const char* chave)
{
    return {coluna, destino.FieldByName(coluna).Parse(tributos.Ler(secaoDosTributos, chave))};
}

void IsentaAliquotas(const Ini& tributos, ClientDataSet& aliquotas)
{
    Params valores;
    for (const auto& [coluna, chave] : tributosDoEstado)
        valores.push_back(LeTributo(tributos, aliquotas, coluna, chave));
    // UF must stay the first pair of tributosDoEstado, because it is taken by position here. With
    // no state in the file the rates are left alone.
    const Value uf = valores.front().value;
    if (uf.IsBlank())
        return;

    // Only loaded rows are seen, so CdsProduto_Aliquota must hold this product's rates beforehand;
    // a state that is not loaded counts as missing and is appended.
    aliquotas.ForEach([&] {
        if (aliquotas["UF"] == uf) {
            aliquotas.Edit();
            aliquotas.Set(valores);
        }
    });
    // The values carry no IDPRODUTO; the new-row handler in TDmProdutos supplies it from the
    // current product.
    if (aliquotas.Find({{"UF", uf}}) < 0)
        aliquotas.Append(valores);
    GravaDados(aliquotas);
}

} // namespace

Params ColunasDaNota(const ProdutoDaNota& nota)
{
    return {{"DESCRICAO", nota.xDESCRICAO},
            {"REFERENCIA", nota.xREFERENCIA},
            {"EAN13", nota.xEAN13},
            {"UNIDADE", nota.xUNIDADE},
            {"CODIGO_NCM", nota.xCODIGO_NCM},
            {"COD_CEST", nota.xCODIGO_CEST},
            {"CST_INTERNO", nota.xCST_INTERNO},
            {"ALIQUOTA_IPI", nota.xALIQUOTA_IPI},
            {"PRECO_COMPRA", nota.xPRECO_COMPRA},
            {"MVA", nota.xMVA},
            {"ALIQUOTA_PIS", nota.xALIQUOTA_PIS},
            {"ALIQUOTA_COFINS", nota.xALIQUOTA_COFINS}};
}

void CopiaDaNota(const Contexto& ctx, const ProdutoDaNota& nota, ClientDataSet& produto)
{
    produto.Set(ColunasDaNota(nota));
    if (ctx.config.GrupoPadrao > 0 && produto["GRUPO"].IsBlank())
        produto.Set("GRUPO", ctx.config.GrupoPadrao);
    // Skips the origin digit: 060 gives 60, so Substituicao. A code that is not in the table
    // leaves TRIBUTACAO as it was.
    if (const std::optional<Tributacao> tributacao = ValorDe(tributacoes, nota.xCST_INTERNO.mid(1, 2)))
        produto.Set("TRIBUTACAO", *tributacao);
}

QStringList UnidadesDeVenda(const Contexto& ctx)
{
    const QString arquivo = ctx.instalacao.Caminho("Unid.txt");
    if (!QFile::exists(arquivo))
        GravarArquivo(arquivo, QByteArray(unidadesUsuais));
    QStringList unidades = LerLinhas(arquivo);
    // Blank lines in the file would otherwise be offered as units.
    unidades.removeAll(QString());
    return unidades;
}

void ExigePrecoDeCompra(const ClientDataSet& produto)
{
    // Null alone is refused; a purchase price of 0 passes.
    if (produto["PRECO_COMPRA"].IsNull())
        throw Recusa("É necessário informar um valor para o preço de compra");
}

double PrecoComEncargos(ClientDataSet& produto)
{
    ExigePrecoDeCompra(produto);
    produto.Edit();
    // Writes the percentages back as numbers, so those left empty become 0 in the row as well.
    for (const char* percentual : {"MARGEM_LUCRO", "FRETE", "OUTRAS_DESP", "CUSTO_OPER", "ALIQ_SSIMPLES"})
        produto.Set(percentual, produto[percentual].Float());

    // The three expenses are added together first, then margin, expenses and ALIQ_SSIMPLES
    // compound. With a purchase price of 100, margin 30, expenses 5, 3 and 2, and ALIQ_SSIMPLES 5,
    // the price is 100 x 1.30 x 1.10 x 1.05 = 150.15. It is returned unrounded and not stored in
    // the row.
    const double despesas = produto["FRETE"].Float() + produto["OUTRAS_DESP"].Float() + produto["CUSTO_OPER"].Float();
    double preco = produto["PRECO_COMPRA"].Float();
    for (const double percentual : {produto["MARGEM_LUCRO"].Float(), despesas, produto["ALIQ_SSIMPLES"].Float()})
        preco *= FatorPercentual(Variacao::Acrescimo, percentual);
    return preco;
}

void ConfereEan(const Contexto& ctx, ClientDataSet& produto)
{
    const int id = produto["ID"].Int();
    if (produto["EAN13"].IsBlank()) {
        if (ctx.config.GerarGtin)
            produto.Set("EAN13", CodigoDeBarrasInterno(id));
        return;
    }

    const QString ean = produto["EAN13"].Text();
    const qint64 numero = LerInteiro(SomenteNumeros(ean)).value_or(0);
    // An internal code is the ID padded with zeros, with no check digit to verify, so product
    // 250000 may carry 0000000250000. Products marked PESAVEL and numbers under 100000 are not
    // checked either.
    if (!ctx.config.VerificaGtin || produto["PESAVEL"].Flag() || numero == id || numero < menorGtinConferido)
        return;

    TVEVaValidador validador;
    validador.TipoDocto = docGTIN;
    validador.IgnorarChar.clear();
    validador.SetDocumento(ean);
    if (!validador.Validar())
        throw Erro(validador.MsgErro());
}

void IsentaTributos(const Contexto& ctx, TDmProdutos& produtos)
{
    const QString arquivo = ctx.instalacao.Caminho("tributos.ini");
    if (!QFile::exists(arquivo))
        throw Recusa(QString("O arquivo %1 não foi encontrado. Nenhum tributo foi alterado.").arg(arquivo));
    const Ini tributos = Ini::Carregar(arquivo);

    // The file is read before anything is edited, so a missing one leaves product and rates
    // untouched.
    Transaction transacao(ctx.db);
    produtos.CdsProdutos.Edit();
    for (const char* coluna : tributosDoProduto)
        produtos.CdsProdutos.Set({LeTributo(tributos, produtos.CdsProdutos, coluna, coluna)});
    IsentaAliquotas(tributos, produtos.CdsProduto_Aliquota);
    transacao.Commit();
}

} // namespace velvora
