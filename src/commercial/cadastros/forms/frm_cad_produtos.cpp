/*
 * Loads one product with its lookup tables and detail rows, checks what is typed and saves it all
 * together. Opening runs AbreTabelas, then Dados_Produto, then AbreDetalhes, and PesquisaProduto
 * repeats that path for another product. The details depend on the current product's ID and group,
 * so they are opened after it. Confirming and opening the composition both save through
 * GravaProduto, inside a transaction that the caller begins and commits.
 */
#include "commercial/cadastros/forms/frm_cad_produtos.h"

#include "base/arredondamento.h"
#include "base/erro.h"
#include "base/numeros.h"
#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/consultas/tabela_ncm.h"
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/cadastros/forms/frm_cad_prod_fornecedor.h"
#include "commercial/cadastros/forms/frm_prod_composto.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/cadastros/forms/frm_tab_ncm.h"
#include "commercial/cadastros/pontos_de_venda.h"
#include "commercial/dm_vidu_dad.h"
#include "data/saving.h"
#include "data/transaction.h"
#include "dfe/ibpt/ncms.h"
#include "shell/contexto.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/precos.h"
#include "ui/form_mensagem.h"

namespace velvora {

namespace {

constexpr char ncmDesconhecido[] = "O código NCM informação não possui no cadastro. Verifique!";

} // namespace

void TFrmCadProdutos::FormShow()
{
    const QStringList unidades = UnidadesDeVenda(dados_.ctx);
    unidade_->DefineOpcoes(ui::PorTexto(unidades));
    AbreTabelas();

    const bool existe = produtos_.Dados_Produto(sIDProduto);
    DataWork.Edit();
    // A new product starts with the first unit of the list. Unlike at(0), value(0) accepts an
    // empty list.
    if (!existe)
        DataWork.Set("UNIDADE", unidades.value(0));
    // Comes after the default unit so that the note's values prevail, and after Edit because it
    // writes to the product.
    if (sCadNFe)
        CopiaDaNota(dados_.ctx, *sCadNFe, DataWork);
    // Must follow the copy from the note, which can set the group that AbreGrupos looks for.
    AbreDetalhes();

    if (dados_.ctx.config.TipoEmpresa == RamoDaEmpresa::BarERestaurante)
        imagem_->Define(DataWork["PATH_IMAGEM"]);
    Campo("EAN13").Foca();
}

void TFrmCadProdutos::FormClose()
{
    TFrmCadPadrao::FormClose();
    // Keeps the ID of the product last shown, which may be a new one or one picked in the search.
    // It has to be read before the loop below closes the dataset.
    if (!DataWork.IsEmpty())
        sIDProduto = DataWork["ID"].Int();
    Cadastros& tabelas = *dados_.cadastros;
    for (ClientDataSet* dataset :
         {&DataWork, &produtos_.CdsGrupo, &produtos_.CdsSubGrupo, &produtos_.CdsProduto_Aliquota, &produtos_.CdsNCM,
          &tabelas.CdsTabelaComissao, &tabelas.CdsCFOP, &tabelas.CdsCST})
        dataset->Close();
}

void TFrmCadProdutos::AbreTabelas()
{
    dados_.cadastros->Dados_CFOP();
    dados_.cadastros->Dados_CST();
    dados_.cadastros->Dados_CSOSN();
    produtos_.Dados_CST_Pis_Cofins();
    produtos_.Dados_Cest({});
    produtos_.Dados_ProdCor();
    produtos_.Dados_ProdTamanho();
}

void TFrmCadProdutos::AbreDetalhes()
{
    // Remembers whose details are open; the rates and the commission table are both loaded for
    // this same ID.
    produtoDosDetalhes_ = DataWork["ID"].Int();
    produtos_.Dados_Produto_Aliquota(produtoDosDetalhes_);
    dados_.cadastros->Dados_TabelaComissao(produtoDosDetalhes_);
    AbreGrupos();
}

void TFrmCadProdutos::AbreGrupos()
{
    produtos_.Dados_Grupo();
    // Without a matching group, the subgroups of the product shown before would stay listed.
    if (!produtos_.CdsGrupo.Locate("ID", DataWork["GRUPO"]))
        produtos_.CdsSubGrupo.OpenEmpty();
}

int TFrmCadProdutos::ProdutoGravado() const
{
    // The ID as it was last stored, not one that a pending edit may hold. AcertaEstoque takes 0 to
    // mean that no saved product is selected.
    return DataWork.OldValue("ID").Int();
}

void TFrmCadProdutos::ActIncluirExecute()
{
    // While an edit is under way the picture still belongs to that product, so it is cleared only
    // when there is none.
    if (!DataWork.IsEditing())
        imagem_->Limpa();
    TFrmCadPadrao::ActIncluirExecute();
}

void TFrmCadProdutos::ActConfirmarExecute()
{
    // Covers the product, its details, the note for the points of sale and the stock row: a
    // failure in any of them keeps them all from being committed.
    Transaction transacao(DataWork.Db());
    GravaProduto();
    // Without a purchase price the product is saved but gets no stock row yet; a later
    // confirmation that finds a price completes it. Only a null counts as missing here, so a price
    // of 0 goes on.
    if (!DataWork["PRECO_COMPRA"].IsNull())
        ConcluiCadastro();
    transacao.Commit();

    // What was typed is kept even so; the window stays open for the price.
    ExigePrecoDeCompra(DataWork);
    Close();
}

void TFrmCadProdutos::GravaProduto()
{
    // The column has no default, and a box that was never ticked says no.
    if (DataWork.IsEditing() && DataWork["ITEM_A_COMPOR"].IsNull())
        DataWork.Set("ITEM_A_COMPOR", "N");
    // The product goes first, since the rate and commission rows belong to it.
    GravaDados(DataWork);
    GravaOQueFoiDigitado(produtos_.CdsProduto_Aliquota);
    GravaOQueFoiDigitado(dados_.cadastros->CdsTabelaComissao);
}

void TFrmCadProdutos::ConcluiCadastro()
{
    const Contexto& ctx = dados_.ctx;
    const int produto = DataWork["ID"].Int();
    dados_.pontosDeVenda->GravaPDVNaoSincronizado();
    // Only the current company gets the stock row; another branch makes its own through
    // GeraDadosDoEstoque.
    GeraEstoqueEmpresa(ctx, produto, ctx.IdEmpresaAtual);
}

void TFrmCadProdutos::ActCancelarExecute()
{
    if (Cancela())
        Close();
}

void TFrmCadProdutos::PesquisaProduto()
{
    // Read before the list opens, because the list works on the same dataset and may move it.
    const int exibido = DataWork["ID"].Int();
    const int escolhido = EscolheProduto(dados_, saida_);
    // The list may itself have opened another product in the dataset.
    if (escolhido == 0 && DataWork["ID"].Int() == exibido)
        return AbreGrupos();

    AbreTabelas();
    // With product 12 shown, choosing 45 loads 45. Closing the list without a choice after it has
    // moved the dataset to 30 brings back 12.
    produtos_.Dados_Produto(escolhido > 0 ? escolhido : exibido);
    AbreDetalhes();
    // A composite product takes its purchase price from its components, whose costs may have
    // changed since it was saved.
    if (DataWork["TIPOPROD"].As<TipoDeProduto>() == TipoDeProduto::Composto)
        AssumeCustoDaComposicao();
    imagem_->Define(DataWork["PATH_IMAGEM"]);
    Campo("DESCRICAO").Foca();
}

void TFrmCadProdutos::ConfereCodigoDeBarras()
{
    // ConfereEan can write a code into the product, which calls for an edit in progress; merely
    // browsing checks nothing.
    if (DataWork.IsEditing())
        ConfereEan(dados_.ctx, DataWork);
}

void TFrmCadProdutos::ConfereNcm()
{
    // A blank code opens the NCM table, and leaving that without a choice is refused. Outside an
    // edit, a blank code passes.
    if (DataWork["CODIGO_NCM"].IsBlank() && DataWork.IsEditing()) {
        EscolheNcm();
        if (DataWork["CODIGO_NCM"].IsBlank())
            throw Recusa("O produto precisa do seu código NCM: digite os oito dígitos em \"Cód. NCM\", ou deixe o "
                         "campo vazio para escolhê-lo na tabela NCM.");
    }
    // Read again, because EscolheNcm may just have filled it. The exception number is checked
    // along with the code.
    const Value codigo = DataWork["CODIGO_NCM"];
    if (!codigo.IsBlank() && !NcmAceito(dados_.ctx, codigo.Text(), DataWork["EXCECAO_NCM"].Int()))
        throw Recusa(ncmDesconhecido);
}

void TFrmCadProdutos::EscolheNcm()
{
    TFrmTabNCM pesquisa(dados_.ctx);
    pesquisa.ShowModal();
    // Closing the table without a choice leaves the code and its exception as they were.
    if (pesquisa.sCodigo.isEmpty())
        return;
    // Set together, since the exception belongs to this code and one left from the previous code
    // would be wrong.
    DataWork.Set({{"CODIGO_NCM", pesquisa.sCodigo}, {"EXCECAO_NCM", pesquisa.sExcecao}});

    const QString codigo = DataWork["CODIGO_NCM"].Text();
    try {
        ui::TFormMensagem espera("Aguarde... Consultando o NCM!");
        espera.mostrar();
        // An answer that the code is unknown leaves the method as a refusal, while a failed query
        // only shows its message and goes on to the CEST list.
        if (!NcmConstaNaReceita(dados_.ctx, codigo))
            throw Recusa(ncmDesconhecido);
    } catch (const EVEVaNcmException& falha) {
        // A service that is down must not keep the user in the box.
        prompts_.MostrarErro(falha.Mensagem());
    }
    // When nothing is found for this NCM, the list returns to the one AbreTabelas opens, which is
    // not tied to a code.
    if (!produtos_.Dados_Cest(codigo))
        produtos_.Dados_Cest({});
}

void TFrmCadProdutos::CalculaValores()
{
    // The price arrives unrounded and is rounded once, after the last markup, so no step adds a
    // rounding error of its own.
    DataWork.Set("PRECO_VENDA", ArredondarMeioFora(PrecoComEncargos(DataWork), casasDoPrecoCalculado));
    botaoConfirmar_->setFocus();
}

void TFrmCadProdutos::EscolheImagem()
{
    DataWork.Edit();
    const std::optional<QString> arquivo = prompts_.EscolherCaminho(Prompts::Escolha::AbrirArquivo, "Imagem do Produto",
                                                                    "Imagem JPeg (*.jpg);;Todos os arquivos (*)");
    // Cancelling the dialog leaves the path as it was, though the product stays in edit.
    if (!arquivo)
        return;
    // Only the file's path is stored, so the picture must stay where it is.
    DataWork.Set("PATH_IMAGEM", *arquivo);
    imagem_->Define(*arquivo);
}

void TFrmCadProdutos::AbreComposicao()
{
    // The components refer to the product's ID, so it is saved and committed before their window
    // opens. ConcluiCadastro is not run here; that waits for the confirmation.
    Transaction transacao(DataWork.Db());
    GravaProduto();
    transacao.Commit();
    ui::AbreFormModal<TFrmProdComposto>(dados_, DataWork["ID"].Int());
    AssumeCustoDaComposicao();
}

void TFrmCadProdutos::AssumeCustoDaComposicao()
{
    const double custo = CustoProdutoComposto(dados_.ctx, DataWork["ID"].Int());
    // A composition with no cost gives 0 and must not wipe out a typed price: 0 leaves it alone,
    // 12.50 replaces it.
    if (custo > 0)
        Campo("PRECO_COMPRA").Define(custo);
}

void TFrmCadProdutos::AbreFornecedores()
{
    if (!DataWork.IsEmpty())
        ui::AbreFormModal<TFrmCadProdFornecedor>(dados_, DataWork["ID"].Int());
}

void TFrmCadProdutos::AcertaEstoque()
{
    const int produto = ProdutoGravado();
    if (produto == 0)
        throw Recusa("É necessário selecionar um produto para atualizar os dados!");
    const std::optional<QString> digitado =
        prompts_.PedirTexto("Acerto Manual de Estoque", "Estoque Atual", "0", Prompts::Entrada::Numero);
    if (!digitado)
        return;
    // Only a quantity above 0 is written. The 0 that the prompt offers leaves the stock as it is
    // and just reloads the row.
    const double quantidade = NumeroDoCampo("Estoque Atual", *digitado);
    // Without the company's stock row the update would touch nothing, and the window would show no sign of it.
    if (quantidade > 0 && !AtualizaEstoque(dados_.ctx, produto, quantidade))
        throw Recusa(semEstoqueNaFilial);
    produtos_.Dados_Estoque(produto, dados_.ctx.IdEmpresaAtual);
}

void TFrmCadProdutos::GeraDadosDoEstoque()
{
    const int produto = ProdutoGravado();
    const int empresa = dados_.ctx.IdEmpresaAtual;
    // An existing row ends the method here, so its quantities are not touched.
    if (produtos_.Dados_Estoque(produto, empresa))
        return prompts_.Informar("Já existe a informação de estoque do produto nesta filial!!");
    // With no saved product the ID stands for all of them. The question asks whether to interrupt,
    // so it is "yes" that stops and "no" that generates.
    if (produto == todosOsProdutos &&
        prompts_.PerguntaConfirmacao("Será Gerado Informação de estoque para todos os produtos. Interromper?"))
        return;

    ui::TFormMensagem espera("Aguarde... Gerando os dados do estoque!");
    espera.mostrar();
    GeraEstoqueEmpresa(dados_.ctx, produto, empresa);
    // Loads the row just generated, so that the window shows it.
    produtos_.Dados_Estoque(produto, empresa);
}

void TFrmCadProdutos::EditaAliquota()
{
    produtos_.CdsProduto_Aliquota.Edit();
    Campo("UF").Foca();
}

void TFrmCadProdutos::CancelaAliquota()
{
    // Answering no leaves the rate row in edit with what was typed.
    if (prompts_.PerguntaConfirmacao("Confirma o cancelamento deste registro?"))
        produtos_.CdsProduto_Aliquota.Cancel();
}

void TFrmCadProdutos::ExcluiAliquota()
{
    ClientDataSet& aliquotas = produtos_.CdsProduto_Aliquota;
    // The empty list is tested first, so no question appears when there is nothing to delete. The
    // deletion is saved at once, without waiting for the product to be confirmed.
    if (!aliquotas.IsEmpty() && prompts_.PerguntaConfirmacao("Confirma a exclusão desta aliquota?"))
        ExcluiEGrava(aliquotas);
}

} // namespace velvora
