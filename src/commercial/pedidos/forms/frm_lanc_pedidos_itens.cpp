// Entering items in the order window: Enter in the code box finds the product, and Enter in the quantity adds it.
#include "commercial/pedidos/forms/frm_lanc_pedidos.h"

#include "base/numeros.h"
#include "base/texto.h"
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/cadastros/forms/frm_grade_do_produto.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/cadastros/grade_de_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/pedidos/pedidos.h"

namespace velvora {
namespace {

// What fits in the line's 50 characters beside the size.
constexpr int letrasDaDescricao = 29;
// With 29 letters of description, 15 of colour and the two spaces between the parts, 46 are used
// and 4 are left for the size.
constexpr int letrasDaCor = 15;

// Moves the cursor to the box at fault before throwing. It never returns, so callers may use the
// value they have just tested without an else.
[[noreturn]] void RecusaEm(ui::Controle& caixa, const QString& motivo)
{
    caixa.Foca();
    throw Recusa(motivo);
}

} // namespace

void TFrmLancPedidos::LeCodigo()
{
    pedidos_.GravaCabecalhoPedido();
    pedidos_.ExigeAberto();
    if (DataWork.IsEmpty())
        return;
    // Anything but digits is dropped, so "12-3" is read as 123. With no digit left, as in an empty
    // box or "abc", the product search opens instead.
    const QString digitos = SomenteNumeros(codigo_->Texto());
    if (digitos.isEmpty())
        return PesquisaProduto();

    // More digits than an id has read as 0, which no product is.
    TDmProdutos& produtos = *dados_.produtos;
    if (!produtos.Dados_Produto(digitos.toInt()))
        RecusaEm(*codigo_, "Produto não localizado. Verifique!!!");
    pedidos_.ConfereProduto(produtos.CdsProdutos.Current());
    // With the product grid on, the product loaded may be swapped for its variant in the chosen
    // colour and size. The lines below therefore read CdsProdutos again, and the code box may end
    // up with another id than the one typed.
    if (dados_.ctx.config["GRADE_PRODUTOS"].Flag())
        produtos.Dados_Produto(ProdutoNaCorETamanho(digitos.toInt()));

    const Row produto = produtos.CdsProdutos.Current();
    proximo_.produto = produto["ID"].Int();
    proximo_.descricaoEditavel = produto["EDITA_DESC_PED"].Flag();
    codigo_->Define(produto["ID"].Text());
    descricao_->Define(produto["DESCRICAO"]);
    // For the user to see: LeQuantidade does not pass this price on to IncluiItem.
    valorUnitario_->Define(pedidos_.PrecoDoItem(produto));
    desconto_->Define("0");
    quantidade_->Define("1");
    quantidade_->Foca();
}

void TFrmLancPedidos::PesquisaProduto()
{
    TFrmProdutos consulta(dados_, saida_);
    consulta.sApenasConsulta = true;
    consulta.ShowModal();
    if (consulta.sIDProd > 0) {
        codigo_->Define(QString::number(consulta.sIDProd));
        // Replaces the whole structure, so produto goes back to 0 and no quantity is accepted
        // until Enter in the code box has read the product. Colour and size wait there to be
        // offered by ProdutoNaCorETamanho.
        proximo_ = {.cor = consulta.xIDCor,
                    .tamanho = consulta.xIDTamanho,
                    .nomeDaCor = consulta.xNomeCor,
                    .textoDoTamanho = consulta.xTamanho};
    }
    codigo_->Foca();
}

int TFrmLancPedidos::ProdutoNaCorETamanho(int produto)
{
    // The question is asked only when a colour is already held; without one, or after a No, the
    // colour window opens. The size below follows the same pattern.
    if (proximo_.cor <= 0 || !prompts_.PerguntaConfirmacao("Usar a cor selecionada na consulta?")) {
        TFrmProdutoCores cores(dados_);
        cores.sApenasConsulta = true;
        cores.ShowModal();
        proximo_.cor = cores.sIDCor;
        proximo_.nomeDaCor = cores.sNomeCor;
    }
    if (proximo_.tamanho <= 0 || !prompts_.PerguntaConfirmacao("Usar o tamanho selecionado na consulta?")) {
        TFrmProdutoTamanho tamanhos(dados_);
        tamanhos.sApenasConsulta = true;
        tamanhos.ShowModal();
        proximo_.tamanho = tamanhos.sIDTamanho;
        proximo_.textoDoTamanho = tamanhos.xTamanho;
    }

    Connection& db = dados_.ctx.db;
    // The product itself serves if it already fits this colour and size; otherwise a clone takes
    // its place, and an id of 0 or less means that the cloning failed.
    if (VerificaProdutoGrade(db, produto, proximo_.cor, proximo_.tamanho))
        return produto;
    const int clone = ClonarProdutoCodTamanho(db, produto, proximo_.cor, proximo_.tamanho);
    if (clone <= 0)
        throw Recusa("Erro ao clonar o produto. Verifique!!!");
    return clone;
}

void TFrmLancPedidos::SaiDoDesconto()
{
    // A blank discount becomes "0", so that LeQuantidade finds a number to read.
    if (desconto_->Valor().IsBlank())
        desconto_->Define("0");
    else if (!LerDouble(desconto_->Texto()))
        throw Recusa("O valor do desconto informádo é invalido!");
}

void TFrmLancPedidos::LeQuantidade()
{
    // An empty box gives the item up; letters are no quantity and must not pass for that.
    if (quantidade_->Texto().trimmed().isEmpty())
        return LimpaItem();

    const std::optional<double> digitada = LerDouble(quantidade_->Texto());
    if (!digitada)
        RecusaEm(*quantidade_, "Quantidade inválida!!!");
    // Rounded before the check, so that what is tested is what is stored: 0.0004 becomes 0 and is
    // refused, 0.0006 becomes 0.001 and passes.
    const double quantidade = ArredondarMeioFora(*digitada, 3);
    quantidade_->Define(FormatarDecimal(quantidade, 3));
    if (quantidade <= 0 || proximo_.produto == 0)
        RecusaEm(*quantidade_, "Não é permitido valores negativos!!!");
    const std::optional<Currency> desconto = LerCurrency(desconto_->Texto());
    if (!desconto)
        RecusaEm(*desconto_, "Desconto inválido!!!");

    if (prompts_.PerguntaConfirmacao("Confirma a inclusão do item?")) {
        pedidos_.IncluiItem({.produto = proximo_.produto,
                             .quantidade = quantidade,
                             .descontoUnitario = *desconto,
                             .descricao = DescricaoDoItem(),
                             .cor = proximo_.cor,
                             .tamanho = proximo_.tamanho});
        pedidos_.CdsPedidoItens.Last();
    }
    // Runs after a No as well, giving the item up. If IncluiItem throws it is not reached, and the
    // boxes keep what was typed.
    LimpaItem();
}

QString TFrmLancPedidos::DescricaoDoItem() const
{
    const QString descricao = descricao_->Texto();
    // Without the grid there is no colour or size to make room for, so the description may fill
    // the whole field.
    if (!dados_.ctx.config["GRADE_PRODUTOS"].Flag())
        return descricao.left(pedidos_.CdsPedidoItens.FieldByName("DESCRICAO").size).trimmed();
    return QString("%1 %2 %3")
        .arg(descricao.left(letrasDaDescricao).trimmed(), proximo_.nomeDaCor.left(letrasDaCor).trimmed(),
             proximo_.textoDoTamanho.trimmed());
}

void TFrmLancPedidos::LimpaItem()
{
    // Has to be cleared along with the boxes: a produto left behind would let a quantity typed
    // later add the old product again.
    proximo_ = {};
    for (ui::Controle* caixa : {codigo_, descricao_, valorUnitario_, desconto_, quantidade_})
        caixa->Limpa();
    codigo_->Foca();
}

bool TFrmLancPedidos::PodeAlterarItem(const QString& pergunta)
{
    // The header is saved even if the user then answers No. A closed order is refused before the
    // question, and an empty item list gives false without asking.
    pedidos_.GravaCabecalhoPedido();
    pedidos_.ExigeAberto();
    return !pedidos_.CdsPedidoItens.IsEmpty() && prompts_.PerguntaConfirmacao(pergunta);
}

} // namespace velvora
