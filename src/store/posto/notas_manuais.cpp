/*
 * Handles hand-typed note items through three handlers hung on the CdsReg61 data set: one fills a
 * new row, one checks and taxes it before posting, and one carries the applied change into the
 * day's cash totals. DefineProduto and CalculaItem work on that same current row, so the form and
 * the posting reach one set of figures.
 */
#include "store/posto/notas_manuais.h"

#include "base/arredondamento.h"
#include "base/exige.h"
#include "base/texto.h"
#include "commercial/pedidos/tributos_do_item.h"

namespace velvora {
namespace {

constexpr int digitosDoNumero = 6;

} // namespace

// The handlers capture this object's address. CdsReg61 is a reference into tabelas_, which the
// class declares first so that it exists when the reference is bound.
NotasManuais::NotasManuais(Contexto& ctx) : tabelas_(ctx), ctx_(ctx)
{
    CdsReg61.OnNewRecord = [this] { NovoItem(); };
    CdsReg61.BeforePost = [this] { AntesDeGravar(); };
    CdsReg61.AfterApply = [this](const AppliedChange& alteracao) { AcertaTotaisDoDia(alteracao); };
}

void NotasManuais::NovoItem()
{
    CdsReg61.SetNewKey();
    CdsReg61.Set({{"IDEMPRESA", ctx_.IdEmpresaAtual},
                  {"CAIXA", ctx_.paf.gCaixa},
                  {"DATA_EMISSAO", ctx_.relogio.DataAtual()},
                  {"MODELO", "02"},
                  {"SERIE", "D1"},
                  {"ID_CLIENTE", ctx_.config["CLIENTE_PADRAO"]},
                  {"QUANTIDADE", 1}});
}

Row NotasManuais::Produto(const Value& id) const
{
    return ctx_.db.SelectRow("select * from produtos where id = :id", {{"id", id}});
}

void NotasManuais::DefineProduto(int id)
{
    const Row produto = Produto(id);
    Exige(produto.Exists(), "Produto não localizado. Verifique!!!");
    CdsReg61.Set({{"IDPRODUTO", id},
                  {"DESCRICAO", produto["DESCRICAO"]},
                  {"VALOR", produto["PRECO_VENDA"]},
                  {"CST", produto["CST_INTERNO"]},
                  {"CFOP", produto["CFOP_INTERNO"]},
                  {"ALIQ_ICMS", produto["ALIQUOTA_ICMS"]}});
    // Has to follow the Set above, because CalculaItem reads price, CST and rate back from the
    // current row.
    CalculaItem();
}

void NotasManuais::CalculaItem()
{
    const Row item = CdsReg61.Current();
    const Row produto = Produto(item["IDPRODUTO"]);
    const double total = Truncar(item["QUANTIDADE"].Float() * item["VALOR"].Float());
    // The CST is padded to three digits, so 60 goes in as 060. The base reduction and the PIS and
    // COFINS rates come from the product, while the CST and the ICMS rate are those of the row.
    const AliquotasDoItem aliquotas{.cst = ZerosEsquerda(item["CST"].Text(), 3),
                                    .aliquotaIcms = item["ALIQ_ICMS"].Float(),
                                    .reducaoBase = produto["REDUCAO_BASE"].Float(),
                                    .aliquotaPis = produto["ALIQUOTA_PIS"].Float(),
                                    .aliquotaCofins = produto["ALIQUOTA_COFINS"].Float()};
    CdsReg61.Set("TOTAL", total);
    for (const auto& [coluna, valor] : TributosDoItem(total, aliquotas)) {
        // A tax column that this data set lacks is skipped.
        if (CdsReg61.HasField(coluna))
            CdsReg61.Set(coluna, valor);
    }
}

void NotasManuais::AntesDeGravar()
{
    const Row item = CdsReg61.Current();
    const QString numero = ZerosEsquerda(item["NUM_ORDEM"].Text(), digitosDoNumero);
    // Typing 12 gives 000012. A zero becomes 000000 and fails the second test, and letters fail
    // the first.
    Exige(SoDigitos(numero) && numero.toInt() > 0 && numero.size() == digitosDoNumero,
          QString("Informe o número da nota, com até %1 dígitos.").arg(digitosDoNumero));
    Exige(item["DATA_EMISSAO"].Date().isValid(), "Informe a data de emissão.");
    Exige(ctx_.db.Exists("select 1 from contato where id = :id", {{"id", item["ID_CLIENTE"]}}),
          "É necessário informar o cliente!!!");
    Exige(Produto(item["IDPRODUTO"]).Exists(), "É necessário selecionar o produto!!!");
    Exige(item["QUANTIDADE"].Float() > 0 && item["VALOR"].Float() > 0,
          "A quantidade e o valor devem ser maiores que zero.");
    CdsReg61.Set("NUM_ORDEM", numero);
    // Quantity or price may have changed since the product was chosen, so the total is worked out
    // again last.
    CalculaItem();
}

// An update takes the old row out and puts the new one in. Changing a note from 50.00 on the 3rd
// to 70.00 on the 4th takes 50.00 from the 3rd and adds 70.00 to the 4th.
void NotasManuais::AcertaTotaisDoDia(const AppliedChange& alteracao)
{
    const auto soma = [this](const Row& item, Currency valor) {
        GravaRegistroA2(ctx_.db, item["DATA_EMISSAO"].Date(), "DINHEIRO", DocumentoDaVenda::NotaFiscal, valor);
    };
    if (alteracao.kind != AppliedChange::Kind::Inserted)
        soma(alteracao.before, -alteracao.before["TOTAL"].Money());
    if (alteracao.kind != AppliedChange::Kind::Deleted)
        soma(alteracao.after, alteracao.after["TOTAL"].Money());
}

} // namespace velvora
