/*
 * Edits one purchase line directly in CdsComprasItens, which the caller must already have put in
 * insert or edit. Leaving a box starts the calculation that depends on it: the product code fills
 * the line, quantity and prices give the total, and base and rate give each tax. Confirming checks
 * the tank, saves and then closes, while cancelling just closes. Closing cancels whatever edit is
 * still pending, so saving has to come before it.
 */
#include "commercial/compras/forms/frm_lanc_itens_compra.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/compras/compras.h"
#include "commercial/dm_vidu_dad.h"
#include "data/schema/tax_codes.h"

namespace velvora {
namespace {

constexpr schema::TaxCode situacoesDoIpi[] = {
    {"00", "Entrada com Recuperação de Crédito"},
    {"01", "Entrada Tributável com Alíquota Zero"},
    {"02", "Entrada Isenta"},
    {"03", "Entrada Não-Tributada"},
    {"04", "Entrada Imune"},
    {"05", "Entrada com Suspensão"},
    {"49", "Outras Entradas"},
    {"50", "Saída Tributada"},
    {"51", "Saída Tributável com Alíquota Zero"},
    {"52", "Saída Isenta"},
    {"53", "Saída Não-Tributada"},
    {"54", "Saída Imune"},
    {"55", "Saída com Suspensão"},
    {"99", "Outras Saídas"},
};

// The prefix goes into both the shown text and the stored value: with prefix "0", a code "10" is
// listed as "010 - ..." and stored as "010". Without a prefix the code is stored as it stands.
ui::Opcoes Situacoes(std::span<const schema::TaxCode> codigos, const QString& prefixo = {})
{
    ui::Opcoes opcoes;
    for (const auto& [codigo, descricao] : codigos) {
        // The code tables abbreviate to fit their columns.
        const QString porExtenso = QString(descricao).replace(" por ST", " por substituição tributária");
        opcoes.push_back({prefixo + codigo + " - " + porExtenso, QString(prefixo + codigo)});
    }
    return opcoes;
}

// A copy, since the product register closes the dataset when it is reached from here.
ui::Opcoes Cfops(Cadastros& cadastros)
{
    cadastros.Dados_CFOP();
    ui::Opcoes opcoes;
    for (const Row& cfop : cadastros.CdsCFOP.Rows())
        opcoes.push_back({cfop["CFCOD"].Text() + " - " + cfop["CFNOME"].Text(), cfop["CFCOD"]});
    return opcoes;
}

} // namespace

TFrmLancItensCompra::TFrmLancItensCompra(TDmViduDad& dados, report::Output& saida)
    : TFrmPadrao(dados.ctx.prompts, "Lançamento de Itens (Compras)"), dados_(dados), saida_(saida),
      compras_(*dados.compras)
{
    // Used by quantity, value, discount and surcharge. The tank is checked first, so a refused
    // quantity throws before the total is worked out from it.
    const auto recalcula = [this] {
        ConfereTanque();
        compras_.CalculaTotalDoItem();
    };
    ui::Painel& item = Corpo().Dados(compras_.CdsComprasItens).Grupo("Produto");
    item.Codigo("Cód. Produto", "IDPRODUTO", "Consultar Produto", [this] { PesquisaProduto(); });
    item.AoSair([this] { SaiDoProduto(); }).Campo("Descrição", "DESCRICAO").SomenteLeitura();
    item.Linha().Numero("Quantidade", "QUANTIDADE", 3).AoSair(recalcula).Campo("Valor", "VALOR").AoSair(recalcula);
    item.Campo("Desconto", "DESCONTO").AoSair(recalcula).Campo("Acréscimo", "ACRESCIMO").AoSair(recalcula);
    item.Campo("Total", "VALOR_TOTAL").SomenteLeitura().Negrito();
    DescreveTributacao(Corpo().Grupo(" Tributação "));

    // Cancelling has no handler of its own: it closes the form, and FormClose drops the line.
    BotoesConfirmaCancela(NovaAcao("F2 - &Confirmar", ui::icone::Confirmar, [this] { Confirma(); }).Tecla(Qt::Key_F2),
                          AcaoDeFechar("F3 - Cancelar", ui::icone::Cancelar).Tecla(Qt::Key_F3));
    Tamanho(880, 0);
}

void TFrmLancItensCompra::DescreveTributacao(ui::Painel& grupo)
{
    grupo.Lista("CST", "CST", Situacoes(schema::IcmsSituationCodes(), "0")).Estica();
    grupo.Lista("CFOP", "CFOP", Cfops(*dados_.cadastros)).Estica();
    // The reduction comes first, since the amounts that follow are taken of the bases that it gives.
    grupo.Moeda("Redução Base", "REDUCAO_BASE").AoSair([this] { compras_.AplicaReducaoDaBase(); });
    DescreveTributo(grupo, "ICMS", "ICMS");
    DescreveTributo(grupo, "ICMS_ST", "ST");
    grupo.Moeda("MVA", "MVA");
    DescreveTributo(grupo, "IPI", "IPI");
    grupo.Lista("CST IPI", "CST_IPI", Situacoes(situacoesDoIpi)).Estica();
    DescreveTributo(grupo, "PIS", "PIS");
    grupo.Lista("CST PIS", "CST_PIS", Situacoes(schema::PisCofinsCodes())).Estica();
    DescreveTributo(grupo, "COFINS", "COFINS");
    grupo.Lista("CST COFINS", "CST_COFINS", Situacoes(schema::PisCofinsCodes())).Estica();
}

// The column names are built from tributo and the captions from nome: "ICMS_ST" with "ST" binds
// BASE_ICMS_ST, ALIQ_ICMS_ST and VALOR_ICMS_ST under "Base ST", "Alíq. ST" and "Valor ST". A tax
// passed here therefore needs all three columns in the dataset.
void TFrmLancItensCompra::DescreveTributo(ui::Painel& grupo, const QString& tributo, const QString& nome)
{
    // The amount follows its base and its rate as they are shown.
    const auto calcula = [this, tributo] { compras_.CalculaTributoDoItem(tributo); };
    grupo.Linha().Moeda("Base " + nome, QString("BASE_" + tributo)).AoSair(calcula);
    grupo.Moeda("Alíq. " + nome, QString("ALIQ_" + tributo)).AoSair(calcula);
    // This box does not call calcula, so leaving it does not work the amount out again from base
    // and rate.
    grupo.Moeda("Valor " + nome, QString("VALOR_" + tributo)).AoSair([this] { compras_.MantemItemDaNota(); });
}

void TFrmLancItensCompra::FormShow()
{
    // Remembers the product that an edited line brings along; 0 means that none has been loaded
    // yet.
    produtoCarregado_ = compras_.CdsComprasItens["IDPRODUTO"].Int();
    Campo("IDPRODUTO").Foca();
}

void TFrmLancItensCompra::FormClose()
{
    compras_.CdsComprasItens.Cancel();
}

void TFrmLancItensCompra::SaiDoProduto()
{
    // With 12 loaded, leaving the box at 12 changes nothing, while 15 fills the line from product
    // 15 and recalculates its total. An empty box opens the search instead.
    const Value produto = compras_.CdsComprasItens["IDPRODUTO"];
    if (produto.IsNull())
        return PesquisaProduto();
    if (produto.Int() == produtoCarregado_ && produtoCarregado_ != 0)
        return;
    compras_.DefineProdutoDoItem(produto.Int());
    compras_.CalculaTotalDoItem();
    // Remembered last, so that if filling the line throws, the next exit from the box tries the
    // same product again.
    produtoCarregado_ = produto.Int();
}

void TFrmLancItensCompra::PesquisaProduto()
{
    // The code is written before SaiDoProduto is called, so that method finds it filled and does
    // not come back to this search. Without a choice the line stays as it was.
    if (const int produto = EscolheProduto(dados_, saida_); produto > 0) {
        compras_.CdsComprasItens.Set("IDPRODUTO", produto);
        SaiDoProduto();
    }
    Campo("IDPRODUTO").Foca();
}

void TFrmLancItensCompra::ConfereTanque()
{
    // A refusal moves the focus to the quantity and is then rethrown, because both callers rely on
    // the exception to stop before calculating or saving.
    try {
        compras_.ConfereCapacidadeDoTanque();
    } catch (const Recusa&) {
        Campo("QUANTIDADE").Foca();
        throw;
    }
}

void TFrmLancItensCompra::Confirma()
{
    // Checked again here, so that confirming does not depend on the quantity box having been left
    // first.
    ConfereTanque();
    compras_.GravaItem();
    Close();
}

} // namespace velvora
