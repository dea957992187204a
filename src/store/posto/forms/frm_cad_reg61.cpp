/*
 * Edits the rows of CdsReg61, where the note's heading and one item share a row, and leaves prices
 * and taxes to NotasManuais. A product, typed or picked from the search, goes through
 * DefineProduto; leaving a box that affects the amounts calls CalculaItem. Pesquisa fills the list
 * for the chosen period, both on showing the form and on request.
 */
#include "store/posto/forms/frm_cad_reg61.h"

#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "data/connection.h"
#include "store/posto/notas_manuais.h"

namespace velvora {

TFrmCadReg61::TFrmCadReg61(TDmViduDad& dados, NotasManuais& notas, report::Output& saida)
    : TFrmCadPadrao(dados.ctx.prompts, "Notas Fiscais Série D1", notas.CdsReg61), dados_(dados), notas_(notas),
      saida_(saida)
{
    DescreveNota(Corpo().Grupo("Nota"));
    DescreveItem(Corpo().Grupo("Item"));
    DescreveLista(Corpo().Grupo("Itens do período"));

    AoAtualizar([this] { MostraCliente(); });
    ActPesquisar.AoExecutar([this] { Pesquisa(); });
    BotoesVerticais();
    FocoAoIncluir("NUM_ORDEM");
    Tamanho(1040, 640);
}

void TFrmCadReg61::DescreveNota(ui::Painel& nota)
{
    nota.Campo("Número", "NUM_ORDEM").Campo("Série", "SERIE").Maiusculas().Data("Emissão", "DATA_EMISSAO");
    nota.Codigo("Cód. Cliente", "ID_CLIENTE", "Consultar Cliente", [this] { PesquisaCliente(); });
    nota.Campo("Cliente", cliente_).SomenteLeitura().Estica();
}

void TFrmCadReg61::DescreveItem(ui::Painel& item)
{
    // Tabbing through a row at rest also leaves its boxes, so without this test merely looking at
    // an item would recalculate it.
    const auto recalcula = [this] {
        if (DataWork.IsEditing())
            notas_.CalculaItem();
    };
    item.Codigo("Cód. Produto", "IDPRODUTO", "Consultar Produto", [this] { PesquisaProduto(); });
    // The product is noted on the way in, so that SaiDoProduto can tell a changed code from one
    // merely passed over.
    item.AoEntrar([this] { produtoAoEntrar_ = DataWork["IDPRODUTO"].Int(); }).AoSair([this] { SaiDoProduto(); });
    item.Campo("Descrição", "DESCRICAO").Maiusculas().Campo("Quantidade", "QUANTIDADE").AoSair(recalcula);
    item.Moeda("Valor", "VALOR").AoSair(recalcula).Moeda("Total", "TOTAL").SomenteLeitura().Negrito();

    item.Linha().Campo("CST", "CST").AoSair(recalcula).Campo("CFOP", "CFOP");
    item.Numero("Alíq. ICMS", "ALIQ_ICMS", 2).AoSair(recalcula);
    item.Moeda("Base ICMS", "BASE_ICMS").SomenteLeitura().Moeda("ICMS", "VALOR_ICMS").SomenteLeitura();
    item.Moeda("PIS", "VALOR_PIS").SomenteLeitura().Moeda("COFINS", "VALOR_COFINS").SomenteLeitura();
}

void TFrmCadReg61::DescreveLista(ui::Painel& lista)
{
    periodo_.Descreve(lista, dados_.ctx.relogio.DataAtual());
    lista.Grade(DataWork, {{"Emissão", "DATA_EMISSAO"},
                           {"Número", "NUM_ORDEM"},
                           {"Descrição", "DESCRICAO"},
                           {"Quantidade", "QUANTIDADE"},
                           {"Valor", "VALOR"},
                           {"Total", "TOTAL"}});
}

void TFrmCadReg61::Pesquisa()
{
    // An unfinished edit stops the search. Changes already posted but not yet saved are written
    // before Dados_61 reopens the dataset, which would otherwise drop them. On the first showing
    // there may be no open dataset to save.
    RecusaSeEditando();
    if (DataWork.IsOpen())
        GravaDados(DataWork);
    notas_.Dados_61(periodo_.Valor());
}

void TFrmCadReg61::PesquisaCliente()
{
    // Without a positive key nothing was picked, and the row is not even put into edit.
    if (const int cliente = EscolheCliente(dados_, saida_); cliente > 0) {
        DataWork.Edit();
        DataWork.Set("ID_CLIENTE", cliente);
    }
}

void TFrmCadReg61::PesquisaProduto()
{
    if (const int produto = EscolheProduto(dados_, saida_); produto > 0) {
        DataWork.Edit();
        notas_.DefineProduto(produto);
        // Taken as the product on entry, or leaving the box would see a changed code and define
        // the same product twice.
        produtoAoEntrar_ = produto;
    }
}

// Merely passing through the box must not undo a price that was typed.
void TFrmCadReg61::SaiDoProduto()
{
    const int produto = DataWork["IDPRODUTO"].Int();
    // Entering with 12 and leaving with 12 keeps the typed price; leaving with 15 defines the
    // product anew. A blank description also calls for it, even when the code is the same.
    const bool porDescrever = produto != produtoAoEntrar_ || DataWork["DESCRICAO"].IsBlank();
    if (!DataWork.IsEditing() || produto == 0 || !porDescrever)
        return;
    notas_.DefineProduto(produto);
    produtoAoEntrar_ = produto;
}

void TFrmCadReg61::MostraCliente()
{
    // The row holds just the client's key, so the name is looked up for display and never saved
    // with the note.
    cliente_->Define(dados_.ctx.db.Scalar("select nome from contato where id = :id", {{"id", DataWork["ID_CLIENTE"]}}));
}

} // namespace velvora
