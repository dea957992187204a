/*
 * Three windows that collect options and turn them into reports: assorted lists, commissions and
 * stock turnover. Each constructor describes the controls and keeps pointers to them, and Gera
 * reads their values when the user prints, then calls the matching report function. Lists of
 * sellers, groups and products are bound to data sets in the constructor but loaded in FormShow. A
 * missing choice that a report cannot do without is refused by an exception from Gera.
 */
#include "commercial/relatorios/forms/relatorios_de_vendas.h"

#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/relatorios/print/cadastrais.h"
#include "commercial/relatorios/print/giro_de_estoque.h"
#include "commercial/relatorios/print/vendas.h"

namespace velvora {
namespace {

// The radio in TFrmRelatorios stores the index of its label, so these must stay in the same order
// as the labels there.
enum class Relatorio { Contatos, Precos, Estoque, Pedidos, Cupons, Notas };

// Tests for null before converting, so that a list left without a choice is refused with the given
// message instead of passing on some number as an id.
int Exigido(const ui::Controle& lista, const QString& aviso)
{
    if (lista.Valor().IsNull())
        throw Recusa(aviso);
    return lista.Valor().Int();
}

} // namespace

TFrmRelatorios::TFrmRelatorios(TDmViduDad& dados, report::Output& saida)
    : TFrmDeRelatorio(dados, saida, "Relatorios Diversos")
{
    DescrevePeriodo();
    Corpo().Linha().Radio(
        " Tipo de Relatório ", relatorio_,
        ui::PorIndice({"0 - Contatos Cadastrados", "1 - Tabela de Preço", "2 - Relatorio de Estoque",
                       "3 - Pedidos/Orcamentos", "4 - Cupons Fiscais Emitidos", "5 - NFe/NFCe Emitidas"}));
    // No kind of report is selected at first, which is why Gera has to test for null.
    Corpo().Inicial({});

    ui::Painel& opcoes = Corpo().Bloco();
    opcoes.Radio(
        " Contatos ", contatos_,
        {{"0 - Clientes", TipoContato::Cliente}, {"1 - Fornecedores", TipoContato::Fornecedor}, {"2 - Ambos", ""}}, 0);
    opcoes.Inicial("");
    opcoes.Linha().Radio(" Opção Documentos fiscais ", documentos_,
                         ui::PorIndice({"Ambos", "Cancelados", "Não cancelados"}), 0);
    opcoes.Linha().Marca("Apenas confirmados", confirmados_).Inicial("S");
    ui::Controle* naoLida = nullptr;
    opcoes.Marca("Sair Itens do registro", naoLida);
    BotoesImprimirEFechar();
}

report::Document TFrmRelatorios::Gera()
{
    if (relatorio_->Valor().IsNull())
        throw Recusa("É necessário selecionar o tipo de relatório!!!");
    // Used only by the coupon and invoice lists. The period likewise counts only for those two and
    // for the orders; the other reports ignore what is on the screen.
    const auto documentos = documentos_->Valor().As<DocumentosFiscais>();
    switch (relatorio_->Valor().As<Relatorio>()) {
    case Relatorio::Contatos: return ListaDeContatos(ctx_, contatos_->Valor().Text());
    case Relatorio::Precos: return TabelaDePreco(ctx_);
    case Relatorio::Estoque: return RelatorioDeEstoque(ctx_);
    case Relatorio::Pedidos: return ListaDePedidos(ctx_, periodo_.Valor(), confirmados_->Valor().Flag());
    case Relatorio::Cupons: return ListaDeCupons(ctx_, periodo_.Valor(), documentos);
    case Relatorio::Notas: return ListaDeNotas(ctx_, periodo_.Valor(), documentos);
    }
    // Reached only if the stored index matches none of the kinds above, for instance after a label
    // is added without its case.
    throw Abortado();
}

TFrmRelComissao::TFrmRelComissao(TDmViduDad& dados, report::Output& saida)
    : TFrmDeRelatorio(dados, saida, "Relatorio de Vendas e Comissões")
{
    DescrevePeriodo();
    // Bound to the data set before its rows are loaded; FormShow brings in the sellers.
    Corpo().Linha().Lista(" Vendedor ", vendedor_, dados.clientes->CdsFuncionarios, "ID", {"NOME"}).Largura(48);
    Corpo().Linha().Radio(" Ordenar ", ordem_, ui::PorIndice({"Data", "Cliente", "Vendedor"}), 0);
    Corpo().Linha().Marca("Exibir por itens do pedido", porItens_).Inicial("S");
    BotoesImprimirEFechar();
}

void TFrmRelComissao::FormShow()
{
    dados_.clientes->Dados_Funcionario();
}

report::Document TFrmRelComissao::Gera()
{
    // The seller is not passed through Exigido, so the report can be asked for without choosing
    // one.
    return RelatorioDeComissoes(ctx_, {.periodo = periodo_.Valor(),
                                       .idVendedor = vendedor_->Valor().Int(),
                                       .ordem = ordem_->Valor().As<FiltroDeComissoes::Ordem>(),
                                       .comItens = porItens_->Valor().Flag()});
}

TFrmRelGiroEstoque::TFrmRelGiroEstoque(TDmViduDad& dados, report::Output& saida)
    : TFrmDeRelatorio(dados, saida, "Giro de estoque")
{
    DescrevePeriodo("a");
    ui::Painel& corpo = Corpo().Linha();
    corpo.Radio(" Tipo de Filtro ", filtro_,
                ui::PorIndice({"0 - Todos os produtos", "1 - Selecionar Grupo", "2 - Selecionar Produto"}));
    // The window opens filtering by product, so confirming at once is refused until a product is
    // chosen.
    corpo.Inicial(Filtro::Produto);
    corpo.Radio(" Ordernar por ", ordem_, ui::PorIndice({"0 - Código do Produto", "1 - Descrição do Produto"}));
    corpo.Inicial(FiltroDeGiro::Ordem::Descricao);

    corpo.Linha().Lista(" Grupo ", grupo_, dados.produtos->CdsGrupo, "ID", {"DESCRICAO"});
    // The list shows only under the filter that makes Gera read it, so the condition here and the
    // one there must agree.
    corpo.VisivelSe([this] { return FiltraPor(Filtro::Grupo); });
    corpo.Lista(" Produto ", produto_, dados.produtos->CdsProdutoAux, "ID", {"DESCRICAO"});
    corpo.VisivelSe([this] { return FiltraPor(Filtro::Produto); });
    BotoesConfirmarECancelar();
}

void TFrmRelGiroEstoque::FormShow()
{
    // Both lists are loaded whatever the filter, since the user can switch between them while the
    // window is open.
    dados_.produtos->Dados_Grupo();
    dados_.produtos->Dados_ProdutoAux();
}

report::Document TFrmRelGiroEstoque::Gera()
{
    // Only the id of the active filter is filled in. A group chosen before switching to the
    // product filter is ignored, and with all products selected neither id is set.
    FiltroDeGiro filtro{.periodo = periodo_.Valor(), .ordem = ordem_->Valor().As<FiltroDeGiro::Ordem>()};
    if (FiltraPor(Filtro::Grupo))
        filtro.idGrupo = Exigido(*grupo_, "É necessário selecionar o grupo!!!");
    if (FiltraPor(Filtro::Produto))
        filtro.idProduto = Exigido(*produto_, "É necessário selecionar o produto!!!");
    return GiroDeEstoque(ctx_, filtro);
}

} // namespace velvora
