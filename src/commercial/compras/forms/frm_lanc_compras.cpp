/*
 * Builds the purchase entry window over the datasets that Compras holds, and turns buttons, keys
 * and field exits into calls on Compras. The constructor lays out the pages, and FormShow then
 * opens the window without a purchase and loads the lists. The header is edited in place, while an
 * item line is first started or put in edit here and then handed to a modal form that works on
 * that same line. Checks that can refuse an action run before the user is asked to confirm it.
 * Supplier codes, whether typed, searched or newly registered, all end in DefineFornecedor.
 */
#include "commercial/compras/forms/frm_lanc_compras.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/compras/compras.h"
#include "commercial/compras/forms/frm_compras_consulta.h"
#include "commercial/compras/forms/frm_lanc_itens_compra.h"
#include "commercial/compras/forms/importacao_de_cte.h"
#include "commercial/compras/forms/importacao_de_nfe.h"
#include "commercial/dm_vidu_dad.h"

namespace velvora {

using namespace ui;

// dados.compras is dereferenced while the base is being built, so it must already be set when this
// form is created.
TFrmLancCompras::TFrmLancCompras(TDmViduDad& dados, report::Output& saida)
    : TFrmLancamento(dados, saida, "Lançamento de Compras de Mercadorias", *dados.compras, dados.compras->CdsCompras,
                     "Lançamento"),
      compras_(*dados.compras)
{
    ActPesquisar.AoExecutar([this] { Pesquisa(); });
    ActRelatorio.Legenda("F7 - &Relatorios");

    // The page is kept so that Pesquisa can bring it to the front again after a search made from
    // another page.
    lancamento_ = &Corpo().Aba("Lançamento");
    // Header and items share one page, and the groups are added in call order, so the header has
    // to be described first.
    DescreveCabecalho(*lancamento_);
    DescreveItens(*lancamento_);
    DescreveContas(Corpo().Aba("Contas a Pagar"));
    DescreveTransportadora(Corpo().Aba("Transportadora"));
    BotoesVerticais();
    Tamanho(1240, 690);
}

void TFrmLancCompras::DescreveCabecalho(Painel& pagina)
{
    Painel& nota = pagina.GrupoAoLado("Dados da Compra");
    nota.Campo("ID", "ID").SomenteLeitura().Campo("Número NF", "NOTA");
    // This group has no enabling condition of its own, unlike the supplier and payment groups, so
    // the purchase date carries its own lock. The condition is a lambda because the state changes
    // while the form lives; a plain value would freeze what held at construction.
    nota.Campo("Data Compra", "DATA_COMPRA").SomenteLeituraSe([this] { return !compras_.Aberto(); });
    nota.Campo("Hora Compra", "HORA_COMPRA")
        .Campo("Data Emissão", "DATA_EMISSAO")
        .Campo("Hora Emissão", "HORA_EMISSAO");

    Painel& fornecedor = pagina.GrupoAoLado(" Fornecedor* ").HabilitadoSe(EstaAberto());
    fornecedor.Codigo("Fornecedor", "IDFORNECEDOR", "Consultar Cliente", [this] { ConsultaFornecedor(); });
    // Leaving the box settles the supplier: a typed code is applied, and an empty box leads to the
    // search.
    fornecedor.AoSair([this] { SaiDoFornecedor(); });
    // The id of the new contact comes back through the callback and takes the same path as a typed
    // code, so the purchase is filled in alike either way.
    fornecedor.BotaoAoLado("Cadastro de Cliente", icone::Incluir,
                           [this] { CadastraContato([this](int id) { compras_.DefineFornecedor(id); }); });
    fornecedor.Campo("Nome do Fornecedor", "FORNECEDOR").SomenteLeitura();

    Painel& condicoes = pagina.Linha().GrupoAoLado("Pagamento").HabilitadoSe(EstaAberto());
    CodigoELista(condicoes, "Classificação*", "ID_CLASSIFICACAO", dados_.cadastros->CdsPedidoClass);
    FormaDePagamento(condicoes, "Forma de Pagamento*");
    pagina.Radio(" Tipo de Documento ", "TIPODOC", OpcoesDeTipoDeDocumento(), 4).HabilitadoSe(EstaAberto());
}

void TFrmLancCompras::DescreveItens(Painel& pagina)
{
    // Each action is created once and used both in the menu and in the button row, so its key and
    // its enabling rule hold in both places. The references stay in use after this method returns,
    // so they must not be replaced by local copies.
    Acao& incluir = NovaAcao("Incluir Item", icone::Incluir, [this] { IncluiItem(); }).Tecla(Qt::Key_Insert);
    Acao& editar = NovaAcao("Editar Item", icone::Alterar, [this] { EditaItem(); }).Tecla(Qt::CTRL | Qt::Key_E);
    Acao& excluir = NovaAcao("Excluir Item", icone::Excluir, [this] { ExcluiItem(); }).Tecla(Qt::Key_Delete);
    Acao& finalizar = NovaAcao("&Finalizar Compra", icone::Dinheiro, [this] { Finaliza(); });
    finalizar.Tecla(Qt::Key_F8).HabilitadaSe(EstaAberto());
    // The null entries split the list into groups: items, the state of the purchase, and imports.
    // Code that walks this list has to expect them.
    const std::vector<Acao*> menu{
        &incluir,
        &editar,
        &excluir,
        nullptr,
        &finalizar,
        &NovaAcao("Retirar Confirmacao", icone::Desfazer, [this] { RetiraFechamento(); }),
        &NovaAcao("Cancelar Compra", icone::Cancelar, [this] { CancelaDocumento(); }),
        nullptr,
        &NovaAcao("Importar arquivo XML NF-e", icone::Importar, [this] { ImportaArquivoDeNFe(dados_, saida_); }),
        &NovaAcao("Importar arquivo XML CT-e", icone::Importar, [this] { ImportaArquivoDeCTe(dados_, saida_); }),
    };
    MenuDaJanela(menu);

    pagina.Linha().Botao(incluir).Botao(editar).Botao(excluir).Espaco().Botao(finalizar).BotaoDeMenu("&Opções", menu);
    pagina.Grade(compras_.CdsComprasItens, {{"Código", "IDPRODUTO"},
                                            {"Descrição", "DESCRICAO"},
                                            Coluna("Quant", "QUANTIDADE").Casas(3),
                                            {"Valor", "VALOR"},
                                            {"Desc", "DESCONTO"},
                                            {"Acresc", "ACRESCIMO"},
                                            {"Valor Total", "VALOR_TOTAL"}});

    // Shared by the three amounts that the user may type. The product value and the total are
    // read-only because they are results, and each exit from a typed amount brings the total up to
    // date.
    const auto recalcula = [this] { CalculaTotalCompra(); };
    Painel& valores = pagina.Grupo(" Valores ").HabilitadoSe(EstaAberto());
    valores.Campo("Valor Produtos", "VALOR").SomenteLeitura().Campo("Desconto (-)", "DESCONTO").AoSair(recalcula);
    valores.Campo("Acréscimo (+)", "ACRESCIMO").AoSair(recalcula);
    valores.Campo("Outras Despesas (+)", "OUTRAS_DESPESAS").AoSair(recalcula);
    valores.Campo("Valor Total (=)", "VALOR_TOTAL").SomenteLeitura().Negrito();

    // An imported note words its nature freely, so the list also takes other texts.
    QStringList naturezas;
    // The dataset has to be loaded before its rows are read. Only the names are copied, so the
    // list no longer depends on the dataset once the page is built.
    dados_.cadastros->Dados_CFOP();
    for (const Row& cfop : dados_.cadastros->CdsCFOP.Rows())
        naturezas << cfop["CFNOME"].Text();
    Painel& tributos = pagina.Grupo("Tributos");
    tributos.ListaEditavel("Natureza", "NATOP", naturezas).Estica();
    tributos.Moeda("Base ICMS", "BASE_ICMS").Moeda("Valor ICMS", "VALOR_ICMS");
    tributos.Moeda("Base ST", "BASE_ICMS_ST").Moeda("Valor ST", "VALOR_ICMS_ST");
    tributos.Moeda("Valor PIS", "VALOR_PIS").Moeda("Valor COFINS", "VALOR_COFINS").Moeda("Valor IPI", "VALOR_IPI");
}

void TFrmLancCompras::DescreveContas(Painel& pagina)
{
    pagina.Grade(compras_.CdsContasAux, {{"Data Lanç.", "DATA_LANC"},
                                         {"No. Documento", "NUMCONTA"},
                                         {"Serie", "SERIE"},
                                         {"Data Venc.", "DATA_VENC"},
                                         {"Data Pagto", "DATA_QUIT"},
                                         {"Valor", "VALOR_CONTA"},
                                         {"Desconto", "VALOR_DESCONTO"},
                                         {"Acrescimo", "VALOR_ACRESCIMO"},
                                         {"Valor Pago", "VALOR_QUITATO"}});
}

void TFrmLancCompras::DescreveTransportadora(Painel& pagina)
{
    Painel& grupo = pagina.Grupo("Dados da Transportadora").HabilitadoSe(EstaAberto());
    grupo.Campo("CNPJ", "TRANSP_CNPJ_CPF").Campo("Inscrição Estadual", "TRANSP_INSC_RG").Campo("Nome", "TRANSP_NOME");
    grupo.Linha().Campo("Endereço", "TRANSP_ENDERECO").Campo("Número", "TRANSP_NUM_END");
    grupo.Campo("Bairro", "TRANSP_BAIRRO_END").Campo("Complemento", "TRANSP_COMPLEMENTO");
    grupo.Linha().Campo("Cód.Cidade", "TRANSP_CODCIDADE").Campo("Cidade", "TRANSP_CIDADE_END");
    grupo.Lista("UF", "TRANSP_UF_END", OpcoesDeUf())
        .Campo("CEP", "TRANSP_CEP_END")
        .Campo("Telefone", "TRANSP_TELEFONE");
    grupo.Linha().Radio(
        " Tipo de frete ", "TIPO_FRETE",
        PorIndice({"Por conta do emitente", "Por conta do destinatário", "Por conta de terceiros", "Sem Frete"}), 0);
}

void TFrmLancCompras::FormShow()
{
    // Id 0 stands for no purchase, so the window starts with none open; the importers make the
    // same call after saving an open one.
    compras_.Abrir(0);
    // Loaded at each showing, and only with the classifications for incoming goods, since this
    // window records purchases.
    dados_.cadastros->Dados_PedidoClassificacao(MovimentoDaClassificacao::Entrada);
    dados_.cadastros->Dados_FormaPagto();
    Campo("NOTA").Foca();
}

void TFrmLancCompras::ActIncluirExecute()
{
    compras_.Incluir();
    Campo("NOTA").Foca();
}

void TFrmLancCompras::ActExcluirExecute()
{
    // The check returns nothing that is used here, so it can refuse only by throwing. It comes
    // first so that nobody confirms an exclusion that is then refused.
    compras_.ConfereExclusao();
    if (ConfirmaExclusao())
        compras_.Excluir();
}

void TFrmLancCompras::ActConfirmarExecute()
{
    // The base saves only when this check returns; a missing field has to stop the save by an
    // exception.
    compras_.VerificaCamposCompra();
    TFrmLancamento::ActConfirmarExecute();
}

void TFrmLancCompras::SaiDoFornecedor()
{
    // Leaving the box while merely viewing a purchase must not write to it or open a search.
    if (!DataWork.IsEditing())
        return;
    // A code of 15 goes straight to DefineFornecedor(15). A null one opens the search, and when
    // that ends without a choice Abortado is thrown, so the exit does not pass quietly without a
    // supplier. A typed 0 is not null and is handed on as a code.
    if (!DataWork["IDFORNECEDOR"].IsNull())
        compras_.DefineFornecedor(DataWork["IDFORNECEDOR"].Int());
    else if (!ConsultaFornecedor())
        throw Abortado();
}

bool TFrmLancCompras::ConsultaFornecedor()
{
    // A positive id means a choice was made. Otherwise the purchase keeps the supplier it had, and
    // the caller learns of it from the false result.
    const int fornecedor = EscolheCliente(dados_, saida_);
    if (fornecedor > 0)
        compras_.DefineFornecedor(fornecedor);
    return fornecedor > 0;
}

void TFrmLancCompras::CalculaTotalCompra()
{
    // The amounts belong to the record being edited, so outside editing the exit of a box leaves
    // the total alone.
    if (DataWork.IsEditing())
        compras_.CalculaTotalCompra();
}

void TFrmLancCompras::Pesquisa()
{
    // The search form is a local object, so the chosen id can still be read after the dialogue has
    // closed.
    TFrmComprasConsulta consulta(dados_.ctx);
    consulta.ShowModal();
    // With no choice the id stays 0 and the current purchase remains open; the entry page is
    // selected in both cases.
    if (consulta.sIDCompra > 0)
        compras_.Abrir(consulta.sIDCompra);
    lancamento_->Seleciona();
}

void TFrmLancCompras::IncluiItem()
{
    if (DataWork.IsEmpty())
        return;
    // The line must exist in the dataset before the form opens, because the form binds to the
    // current line and reads its product when shown. A line left unsaved is dropped when that form
    // closes.
    compras_.IniciaItem();
    AbreFormModal<TFrmLancItensCompra>(dados_, saida_);
}

void TFrmLancCompras::EditaItem()
{
    if (compras_.CdsComprasItens.IsEmpty())
        return;
    // Puts the current line in edit first, for the same reason as in IncluiItem: the form itself
    // never starts an edit.
    compras_.EditaItem();
    AbreFormModal<TFrmLancItensCompra>(dados_, saida_);
}

void TFrmLancCompras::ExcluiItem()
{
    // Both checks run even when the list is empty. After them an empty list ends the method
    // without a question, since the second condition is not evaluated.
    compras_.ExigeAberto();
    compras_.ConfereItensDaNota(Compras::AlteracaoDosItens::Exclusao);
    if (!compras_.CdsComprasItens.IsEmpty() && prompts_.PerguntaConfirmacao("Confirma a exclusão do item?"))
        compras_.ExcluiItem();
}

} // namespace velvora
