#include "commercial/cadastros/forms/frm_produtos.h"

#include "base/erro.h"
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/cadastros/forms/frm_cad_produtos.h"
#include "commercial/cadastros/forms/frm_estoque_loja.h"
#include "commercial/cadastros/forms/frm_grade_do_produto.h"
#include "commercial/cadastros/grade_de_produtos.h"
#include "commercial/cadastros/pesquisa_de_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/relatorios/print/cabecalho.h"
#include "report/output.h"
#include "shell/contexto.h"

namespace velvora {

namespace {

constexpr QColor verdeDinheiro{192, 220, 192};
// The description's size, less the two wildcards.
constexpr int maiorTextoDePesquisa = 88;

} // namespace

TFrmProdutos::TFrmProdutos(TDmViduDad& dados, report::Output& saida)
    : TFrmConsCadastro(dados, saida, "Consulta de Produtos", typeid(TFrmCadProdutos)),
      ActEstoqueLoja(NovaAcao("Estoque Lojas", "go-home", [this] { MostraEstoqueDasLojas(); })),
      ActClonarProduto(NovaAcao("Clonar Produto", "edit-copy", [this] { ClonaProduto(); }))
{
    AjustaCaixaDePesquisa(maiorTextoDePesquisa, true);
    DescreveGrade();
    PnBotoes.Botao(ActEstoqueLoja, ui::FormaDoBotao::Grande).Botao(ActClonarProduto, ui::FormaDoBotao::Grande);
    Tamanho(1300, 600);
}

void TFrmProdutos::DescreveGrade()
{
    GridDados.DefineColunas({{"EAN", "EAN13"},
                             {"Descrição", "DESCRICAO"},
                             ui::Coluna("Cor", "NOME").Largura(10),
                             ui::Coluna("Tam.", "METRAGEM").Largura(5),
                             {"Unid.", "UNIDADE"},
                             ui::Coluna("Estoque", "QUANTIDADE").Casas(3),
                             ui::Coluna("Preço Unit.", "PRECO_VENDA").Formato(dados_.ctx.paf.gMascaraDec()),
                             {"CST", "CST_INTERNO"},
                             {"CFOP", "CFOP_INTERNO"},
                             ui::Coluna("Aliq.ICMS", "ALIQUOTA_ICMS").Casas(2),
                             {"IPPT", "IPPT"},
                             {"IAT", "IAT"},
                             {"Cód.Interno", "ID"},
                             {"Referência", "REFERENCIA"}});
    GridDados.CoresDaSelecao(Qt::yellow, Qt::blue).SelecaoEmNegrito();
    // The rows alternate with the money green; the rest of the grid stays as white as every other grid's.
    QPalette cores = GridDados.Widget().palette();
    cores.setColor(QPalette::AlternateBase, verdeDinheiro);
    cores.setColor(QPalette::Text, Qt::black);
    GridDados.Widget().setPalette(cores);
}

void TFrmProdutos::FormShow()
{
    sIDProd = 0;
    ActClonarProduto.Mostra(dados_.ctx.config["CLONAR_PRODUTO"].Flag());
    TFrmConsCadastro::FormShow();
}

FiltroDeProdutos TFrmProdutos::Filtro() const
{
    return {.comCombustiveis = sPermitirCombustivel, .somenteDeMesa = registraMesa};
}

Sql TFrmProdutos::PorCodigo(int codigo) const
{
    FiltroDeProdutos filtro = Filtro();
    filtro.codigo = codigo;
    return PesquisaDeProdutos(dados_.ctx, filtro);
}

Sql TFrmProdutos::PorDescricao(const QString& texto) const
{
    FiltroDeProdutos filtro = Filtro();
    filtro.descricao = texto;
    return PesquisaDeProdutos(dados_.ctx, filtro);
}

void TFrmProdutos::Devolve(const Row& escolhida)
{
    sIDProd = escolhida["ID"].Int();
    xIDCor = escolhida["ID_COR"].Int();
    xIDTamanho = escolhida["ID_TAMANHO"].Int();
    xNomeCor = escolhida["NOME"].Text();
    xTamanho = escolhida["METRAGEM"].Text();
}

void TFrmProdutos::AbreCadastro(int codigo)
{
    TFrmCadProdutos cadastro(dados_, saida_);
    cadastro.sIDProduto = codigo;
    cadastro.ShowModal();
}

void TFrmProdutos::ActExcluirExecute()
{
    if (CdsConsulta.IsEmpty())
        return;
    dados_.produtos->Dados_Produto(CodigoAtual());
    ExcluiDe(dados_.produtos->CdsProdutos, "Confirma a exclusão do produto selecionado?");
}

void TFrmProdutos::ActImprimirExecute()
{
    using report::Column;
    report::Listing listagem(Cabecalho(dados_.ctx, "Relatorio de Produtos e Estoque"));
    report::Table& tabela = listagem.AddTable({Column::Integer("Código"), Column::Text("Descrição"),
                                               Column::Code("Und."), Column::Quantity("Estoque"), Column::Money("ICMS"),
                                               Column::Code("CST"), ColunaDeValor(dados_.ctx, "Preço Venda")});
    for (const Row& produto : CdsConsulta.Rows())
        tabela.Row({produto["ID"].Int(), produto["DESCRICAO"].Text(), produto["UNIDADE"].Text(),
                    produto["QUANTIDADE"].Float(), produto["ALIQUOTA_ICMS"].Float(), produto["CST_INTERNO"].Text(),
                    produto["PRECO_VENDA"].Float()});
    saida_.Preview(listagem.Finish());
}

void TFrmProdutos::MostraEstoqueDasLojas()
{
    ui::AbreFormModal<TFrmEstoqueLoja>(dados_.ctx, CodigoAtual());
}

void TFrmProdutos::ClonaProduto()
{
    if (CdsConsulta.IsEmpty())
        return;
    ExigeOCadastro();
    TFrmProdutoCores cores(dados_);
    cores.sApenasConsulta = true;
    cores.ShowModal();
    TFrmProdutoTamanho tamanhos(dados_);
    tamanhos.sApenasConsulta = true;
    tamanhos.ShowModal();

    Connection& db = dados_.ctx.db;
    const bool desistiu = cores.sIDCor == 0 && tamanhos.sIDTamanho == 0;
    if (desistiu || VerificaProdutoGrade(db, CodigoAtual(), cores.sIDCor, tamanhos.sIDTamanho))
        return;
    const int copia = ClonarProdutoCodTamanho(db, CodigoAtual(), cores.sIDCor, tamanhos.sIDTamanho);
    if (copia <= 0)
        throw Erro("Erro ao clonar o produto. Verifique!!!");
    dados_.produtos->Dados_Produto(copia);
    CdsConsulta.Refresh();
    CdsConsulta.Locate("ID", copia);
}

int EscolheProduto(TDmViduDad& dados, report::Output& saida)
{
    TFrmProdutos pesquisa(dados, saida);
    pesquisa.sApenasConsulta = true;
    pesquisa.ShowModal();
    return pesquisa.sIDProd;
}

} // namespace velvora
