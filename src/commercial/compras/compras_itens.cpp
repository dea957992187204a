// The purchase's lines.
#include "commercial/compras/compras.h"

#include "base/arredondamento.h"
#include "base/cfop.h"
#include "base/erro.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/posto.h"

namespace velvora {

void Compras::NovaLinha()
{
    CdsComprasItens.SetNewKey();
    CdsComprasItens.Set({{"IDCOMPRA", Id()}, {"CANCELADO", "N"}});
    for (const char* coluna : {"VALOR", "DESCONTO", "ACRESCIMO", "VALOR_TOTAL", "REDUCAO_BASE", "MVA"})
        CdsComprasItens.Set(coluna, 0);
    // The three columns of a tax are named by prefix, as ALIQ_ICMS_ST, BASE_ICMS_ST and
    // VALOR_ICMS_ST; the calculations below build the names in the same way, so a new tax needs
    // all three.
    for (const QString tributo : {"ICMS", "ICMS_ST", "IPI", "PIS", "COFINS"})
        CdsComprasItens.Set({{"ALIQ_" + tributo, 0}, {"BASE_" + tributo, 0}, {"VALOR_" + tributo, 0}});
}

void Compras::AntesDeGravarItem()
{
    // Comes first, so a line that no longer agrees with its note is refused before prices and the
    // supplier's record are touched.
    MantemItemDaNota();
    const int produto = CdsComprasItens["IDPRODUTO"].Int();
    if (produto == 0)
        throw Recusa("É necessário selecionar o produto!!!");
    AcompanhaPreco(produto, TipoDePreco::Compra, PrecoCompraProduto(ctx_, produto));
    AtualizaProdutoFornecedor(ctx_, produto, CdsCompras["IDFORNECEDOR"].Int(), CdsCompras["DATA_EMISSAO"].Date(),
                              CdsComprasItens["VALOR"].Float());
}

void Compras::IniciaItem()
{
    // Saved first because the new line takes the purchase's id from the header. The post also runs
    // AntesDeGravarCompra, so an altered header of a note is refused before a line opens.
    GravaDados(CdsCompras);
    ExigeAberto();
    ConfereItensDaNota(AlteracaoDosItens::Inclusao);
    CdsComprasItens.Append();
}

void Compras::EditaItem()
{
    // Unlike IniciaItem, does not ask ConfereItensDaNota, since the lines of a note may be edited
    // within the limits of MantemItemDaNota.
    GravaDados(CdsCompras);
    ExigeAberto();
    CdsComprasItens.Edit();
}

void Compras::DefineProdutoDoItem(int idProduto)
{
    const Row produto = ctx_.db.SelectRow("select * from produtos where id = :id", {{"id", idProduto}});
    if (!produto.Exists())
        throw Recusa("Produto não encontrado. Verifique!!!");
    if (Importada()) {
        // The line is the note's: only the product that it enters as is the shop's.
        CdsComprasItens.Set("IDPRODUTO", idProduto);
        return;
    }
    const Value uf = ctx_.db.Scalar("select uf_end from contato where id = :id", {{"id", CdsCompras["IDFORNECEDOR"]}});
    // Without a row for the supplier's state the codes are empty and the rates 0; CfopDeEntrada
    // keeps an empty code empty, so the line then starts without a CFOP.
    const AliquotaDoProduto doEstado = RetornaCSTCFOPItemCompra(uf.Text(), idProduto);
    // The product's row holds its sale for that state; the purchase books the entry that answers it.
    QString cfop = doEstado.cfop;
    // A refusal here must not stop the choice of the product. The assignment then does not take
    // place, and `cfop` keeps the code of the product's row.
    try {
        cfop = CfopDeEntrada(doEstado.cfop, SujeitaASubstituicao(doEstado.cst, doEstado.csosn));
    } catch (const Recusa&) {
        // The user picks the entry from the list.
    }
    CdsComprasItens.Set({{"IDPRODUTO", idProduto},
                         {"DESCRICAO", produto["DESCRICAO"]},
                         {"UNIDADE", produto["UNIDADE"]},
                         {"VALOR", produto["PRECO_COMPRA"].Float()},
                         {"CST", doEstado.cst},
                         {"CFOP", cfop},
                         {"REDUCAO_BASE", doEstado.reducaoBase},
                         {"ALIQ_ICMS", doEstado.aliquota},
                         {"ALIQ_IPI", produto["ALIQUOTA_IPI"].Float()},
                         {"ALIQ_PIS", produto["ALIQUOTA_PIS"].Float()},
                         {"CST_PIS", produto["CST_PIS"]},
                         {"ALIQ_COFINS", produto["ALIQUOTA_COFINS"].Float()},
                         {"CST_COFINS", produto["CST_COFINS"]},
                         {"MVA", produto["MVA"].Float()}});
    // The substitution's rate only for a line that its CST charges with it.
    CdsComprasItens.Set("ALIQ_ICMS_ST", 0);
    // The first digit of a three-digit CST is the goods' origin, so the situation is the two after
    // it: 010 gives 10 and is charged, 060 gives 60 and is not.
    if (QStringList{"10", "30", "70"}.contains(doEstado.cst.trimmed().mid(1, 2)))
        CdsComprasItens.Set("ALIQ_ICMS_ST", doEstado.aliquota);
}

AliquotaDoProduto Compras::RetornaCSTCFOPItemCompra(const QString& uf, int idProduto) const
{
    const Row linha = ctx_.db.SelectRow("select * from produto_aliquota where idproduto = :produto and uf = :uf",
                                        {{"produto", idProduto}, {"uf", uf}});
    return {.uf = uf,
            .cst = linha["CST"].Text(),
            .cfop = linha["CFOP"].Text(),
            .aliquota = linha["ALIQUOTA"].Float(),
            .reducaoBase = linha["REDUCAO_BASE"].Float(),
            .csosn = linha["CSOSN"].Text()};
}

bool Compras::SujeitaASubstituicao(const QString& cst, const QString& csosn)
{
    static const QStringList situacoes{"10", "30", "60", "70"};
    static const QStringList doSimples{"201", "202", "203", "500"};
    // Either code is enough: CST 060 without a CSOSN answers true, and so does CSOSN 500 without a
    // CST.
    return situacoes.contains(cst.trimmed().mid(1, 2)) || doSimples.contains(csosn.trimmed());
}

QString Compras::CfopDeEntrada(const QString& cfop, bool sujeitaASubstituicao) const
{
    if (cfop.trimmed().isEmpty())
        return {};
    const Cfop& informado = CfopDaTabela(cfop);
    // Tested before the classification is read, so an entry code is kept whatever operation the
    // purchase is for.
    if (informado.Direcao() == DirecaoDoCfop::Entrada)
        return QString::number(informado.codigo);

    const Row classificacao = Classificacao();
    // The dot has to go before toInt, which would answer 0 for 1.102. A code that is not found, or
    // that is not an entry, is ignored below and the operation is resale.
    const Cfop* daClassificacao = ProcurarCfop(classificacao["CFOP"].Text().remove(u'.').trimmed().toInt());
    const bool deEntrada = daClassificacao && daClassificacao->Direcao() == DirecaoDoCfop::Entrada;
    OperacaoDoComprador operacao =
        deEntrada ? OperacaoDaEntrada(daClassificacao->codigo) : OperacaoDoComprador::Comercializacao;
    // Tested after the classification's CFOP so that it prevails: a purchase that appropriates the
    // ICMS is one of fixed assets whatever that CFOP says.
    if (classificacao["APROPRIAR_ICMS_AP"].Flag())
        operacao = OperacaoDoComprador::AtivoImobilizado;
    try {
        // The qualified name reaches the namespace's function; the bare one would find this
        // method.
        return QString::number(velvora::CfopDeEntrada(informado.codigo, operacao, sujeitaASubstituicao));
    } catch (const Recusa&) {
        // An exit with no entry of its own, such as a shipment of another kind, takes the classification's entry.
        if (deEntrada && daClassificacao->Ambito() == informado.Ambito())
            return QString::number(daClassificacao->codigo);
        // Without a classification entry of the same Ambito, the refusal goes on to the caller.
        // DefineProdutoDoItem catches it and leaves the choice to the user.
        throw;
    }
}

void Compras::ConfereCapacidadeDoTanque() const
{
    const int produto = CdsComprasItens["IDPRODUTO"].Int();
    if (!ctx_.db.Scalar("select combustivel from produtos where id = :id", {{"id", produto}}).Flag())
        return;
    // Has to run before the stock is read: with the latest fuellings still in it, the stock would
    // be too high and a load that fits would be refused.
    if (AntesDeConferirOTanque)
        AntesDeConferirOTanque(produto);
    // Compared as Currency, so that residue of the doubles does not refuse an exact fill. With
    // 4000 in stock and a capacity of 10000, a load of 6000 passes and one of 6001 is refused.
    const Currency volume(CdsComprasItens["QUANTIDADE"].Float() + EstoqueEmpresa(ctx_, produto));
    if (volume > Currency(RetornaCapacidadeTanque(ctx_, produto)))
        throw Recusa("A quantidade informada irá exceder a capacidade do tanque. Verifique!");
}

void Compras::CalculaTotalDoItem()
{
    if (ItemDaNota())
        return;
    const double total = TotalDoItem(CdsComprasItens.Current());
    CdsComprasItens.Set("VALOR_TOTAL", total);
    // Writes the whole total as the base of each tax charged, so it undoes an earlier reduction:
    // AplicaReducaoDaBase has to be called after this, not before.
    PreencheBases(total, true);
}

void Compras::AplicaReducaoDaBase()
{
    if (ItemDaNota())
        return;
    // Works from the VALOR_TOTAL already on the line, and leaves the substitution's base and
    // amount as they are.
    PreencheBases(BaseReduzida(), false);
}

double Compras::BaseReduzida() const
{
    const double total = CdsComprasItens["VALOR_TOTAL"].Float();
    const double reducao = CdsComprasItens["REDUCAO_BASE"].Float();
    // A reduction of 30 on a total of 200.00 gives 140.00, truncated and not rounded. A reduction
    // of 0 or less leaves the total as it is.
    return reducao > 0 ? Truncar(total * FatorPercentual(Variacao::Desconto, reducao)) : total;
}

bool Compras::CobraTributo(const QString& tributo) const
{
    if (CdsComprasItens[QString("ALIQ_" + tributo)].Float() <= 0)
        return false;
    // The CST decides only for the ICMS and its substitution; IPI, PIS and COFINS are charged by
    // their rate alone. With CST 060 an ICMS rate of 18 charges nothing, and with 030 only the
    // substitution can be charged.
    const QString situacao = CdsComprasItens["CST"].Text().trimmed().mid(1, 2);
    if (tributo == u"ICMS")
        return QStringList{"00", "10", "20", "51", "70", "90"}.contains(situacao);
    if (tributo == u"ICMS_ST")
        return QStringList{"10", "30", "70"}.contains(situacao);
    return true;
}

void Compras::PreencheBases(double base, bool comSubstituicao)
{
    for (const QString tributo : {"ICMS", "ICMS_ST", "IPI", "PIS", "COFINS"}) {
        if (comSubstituicao || tributo != u"ICMS_ST") {
            // A tax that is not charged gets a base of 0, which also brings its amount to 0 in the
            // next call and so clears what an earlier calculation left.
            CdsComprasItens.Set(QString("BASE_" + tributo), CobraTributo(tributo) ? base : 0.0);
            CalculaValorDoTributo(tributo);
        }
    }
}

void Compras::CalculaValorDoTributo(const QString& tributo)
{
    const auto coluna = [&](const QString& prefixo) { return CdsComprasItens[QString(prefixo + tributo)].Float(); };
    // Reads the base stored on the line, so the base must be set first. A base of 150.00 at a rate
    // of 18 gives 27.00.
    CdsComprasItens.Set(QString("VALOR_" + tributo), Currency(coluna("BASE_") * coluna("ALIQ_") / 100));
}

// Does not ask CobraTributo: a typed rate is enough, whatever the CST. A base other than 0 is
// kept, so the user may type one, and a rate of 0 makes the amount 0 while the base stays.
void Compras::CalculaTributoDoItem(const QString& tributo)
{
    if (ItemDaNota())
        return;
    const auto coluna = [&](const QString& prefixo) { return CdsComprasItens[QString(prefixo + tributo)].Float(); };
    // A rate typed where the line had none charged gives the tax its base.
    if (coluna("ALIQ_") > 0 && coluna("BASE_") == 0) {
        const bool substituicao = tributo == u"ICMS_ST";
        // With a total of 200.00 and a reduction of 30, the substitution gets a base of 200.00 and
        // any other tax 140.00, as the two calculations above would give them.
        CdsComprasItens.Set(QString("BASE_" + tributo),
                            substituicao ? CdsComprasItens["VALOR_TOTAL"].Float() : BaseReduzida());
    }
    CalculaValorDoTributo(tributo);
}

void Compras::GravaItem()
{
    // The post runs AntesDeGravarItem inside AlteraItens, so a refusal there leaves the purchase's
    // totals unsaved too.
    AlteraItens([this] { CdsComprasItens.Post(); });
}

void Compras::ExcluiItem()
{
    ConfereItensDaNota(AlteracaoDosItens::Exclusao);
    AlteraItens([this] { CdsComprasItens.Delete(); });
}

void Compras::MantemItemDaNota()
{
    // The decimals set how small a change is refused: a unit price is held to ten, a total to the
    // cent. IDPRODUTO, CFOP and DESCRICAO are not listed, so this check lets them change.
    static constexpr ColunaDaNota daNota[] = {
        {"QUANTIDADE", "Quantidade", 4},
        {"VALOR", "Valor", 10},
        {"DESCONTO", "Desconto", 2},
        {"ACRESCIMO", "Acréscimo", 2},
        {"VALOR_TOTAL", "Total", 2},
        {"VALOR_FRETE", "Frete", 2},
        {"VALOR_SEGURO", "Seguro", 2},
        {"VALOR_OUTROS", "Outras despesas", 2},
        {"CST", "CST", 0},
        {"BASE_ICMS", "Base ICMS", 2},
        {"ALIQ_ICMS", "Alíq. ICMS", 4},
        {"VALOR_ICMS", "Valor ICMS", 2},
        {"BASE_ICMS_ST", "Base ST", 2},
        {"ALIQ_ICMS_ST", "Alíq. ST", 4},
        {"VALOR_ICMS_ST", "Valor ST", 2},
        {"CST_IPI", "CST IPI", 0},
        {"BASE_IPI", "Base IPI", 2},
        {"ALIQ_IPI", "Alíq. IPI", 4},
        {"VALOR_IPI", "Valor IPI", 2},
        {"CST_PIS", "CST PIS", 0},
        {"BASE_PIS", "Base PIS", 2},
        {"ALIQ_PIS", "Alíq. PIS", 4},
        {"VALOR_PIS", "Valor PIS", 2},
        {"CST_COFINS", "CST COFINS", 0},
        {"BASE_COFINS", "Base COFINS", 2},
        {"ALIQ_COFINS", "Alíq. COFINS", 4},
        {"VALOR_COFINS", "Valor COFINS", 2},
    };
    // Only a line in edit has earlier values to hold to; one being inserted, as by an import,
    // passes.
    if (Importada() && CdsComprasItens.State() == DataSetState::Edit)
        MantemDaNota(CdsComprasItens, daNota, "de um item importado");
}

bool Compras::ItemDaNota()
{
    // Throws when the line was changed. When it returns, the answer true stops the calling
    // calculation, so a note's amounts are not computed anew.
    MantemItemDaNota();
    return Importada();
}

} // namespace velvora
