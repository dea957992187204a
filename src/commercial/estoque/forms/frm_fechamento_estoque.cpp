/*
 * Lets the user pick a scope and a period, turns them into a PedidoDeFechamento and runs the stock
 * closing on it. The constructor lays out the controls, and FormShow fills the group list and
 * proposes dates. Confirma takes the request from Pedido, warns, checks that there are products,
 * asks, and only then executes. The product found by PesquisaProduto is kept in sIDProduto, since
 * its field shows just the description.
 */
#include "commercial/estoque/forms/frm_fechamento_estoque.h"

#include "base/datas.h"
#include "base/erro.h"
#include "base/relogio.h"
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/estoque/fechamento.h"
#include "shell/contexto.h"
#include "shell/rotinas/precos.h"
#include "ui/form_mensagem.h"

namespace velvora {

TFrmFechamentoEstoque::TFrmFechamentoEstoque(TDmViduDad& dados, report::Output& saida)
    : TFrmPadrao(dados.ctx.prompts, "Fechamento de Estoque"), dados_(dados), saida_(saida)
{
    // The F6 action, the product panel and the scope radio share this test, so they agree on when
    // a product is needed.
    const auto porProduto = [this] { return AlcanceEscolhido() == Alcance::Produto; };
    ui::Acao& pesquisar = NovaAcao("F6 - Pesquisar", ui::icone::Pesquisar, [this] { PesquisaProduto(); });
    pesquisar.Tecla(Qt::Key_F6).HabilitadaSe(porProduto);

    // The labels follow the order of Alcance, because AlcanceEscolhido reads the value of the
    // option back as that type.
    Corpo().Radio("Fechar", alcance_, ui::PorIndice({"0 - Geral", "1 - Grupo", "2 - Produto"}), 3).Estica();
    // The handler copies porProduto, a local that is gone once the constructor returns; capturing
    // it by reference would leave it dangling.
    Corpo().Inicial(Alcance::Grupo).AoMudar([=, this] {
        if (porProduto())
            PesquisaProduto();
    });

    ui::Painel& grupos = Corpo().Grupo(" Grupos ").VisivelSe([this] { return AlcanceEscolhido() == Alcance::Grupo; });
    grupos.Lista({}, grupo_, dados.produtos->CdsGrupo, "ID", {"DESCRICAO"});
    grupo_->Widget().setAccessibleName("Grupo");
    Corpo().GrupoAoLado(" Produto ").VisivelSe(porProduto).Campo({}, produto_).SomenteLeitura().Botao(pesquisar);

    Corpo().Grupo("Período").Data("De", inicio_).Data("à", fim_);
    ui::Painel& destino = Corpo().GrupoAoLado("Resultado");
    destino.Marca("Gravar Fechamento", gravarFechamento_)
        .Inicial("S")
        .Linha()
        .Marca("Gravar no produto", gravarNoProduto_);

    BotoesConfirmaCancela(NovaAcao("F2 - Confirmar", ui::icone::Confirmar, [this] { Confirma(); }).Tecla(Qt::Key_F2),
                          AcaoDeFechar("F10 - Fechar").Tecla(Qt::Key_F10));
    Tamanho(540, 0);
}

void TFrmFechamentoEstoque::FormShow()
{
    dados_.produtos->Dados_Grupo();
    const QDate mesAnterior = DeslocaMes(dados_.ctx.relogio.DataAtual(), -1);
    inicio_->Define(mesAnterior);
    // The end is taken from the same month as the start: for a start in February 2023 it is 28
    // February.
    fim_->Define(UltimoDiaMes(mesAnterior));
}

TFrmFechamentoEstoque::Alcance TFrmFechamentoEstoque::AlcanceEscolhido() const
{
    return alcance_->Valor().As<Alcance>();
}

void TFrmFechamentoEstoque::PesquisaProduto()
{
    // A result of 0 counts as no choice, and the earlier product and its description then stay.
    if (const int escolhido = EscolheProduto(dados_, saida_)) {
        sIDProduto = escolhido;
        produto_->Define(RetornaDescricaoProduto(dados_.ctx, escolhido));
    }
    // The product register, which the search leads to, closes the groups.
    dados_.produtos->Dados_Grupo();
}

PedidoDeFechamento TFrmFechamentoEstoque::Pedido() const
{
    PedidoDeFechamento pedido{.inicio = inicio_->Valor().Date(),
                              .fim = fim_->Valor().Date(),
                              .gravarFechamento = gravarFechamento_->Valor().Flag(),
                              .gravarNoProduto = gravarNoProduto_->Valor().Flag()};
    // The group and the product are filled in only for their own scope; for Geral both keep their
    // defaults.
    if (AlcanceEscolhido() == Alcance::Grupo)
        pedido.grupo = grupo_->Valor().Int();
    if (AlcanceEscolhido() == Alcance::Produto)
        pedido.produto = sIDProduto;
    return pedido;
}

void TFrmFechamentoEstoque::Confirma()
{
    // The request is read once, so the check for products and the execution work on the same scope
    // and period.
    const FechamentoDeEstoque fechamento(dados_.ctx, Pedido());
    prompts_.Avisar("Uma vez fechado o estoque para o mês será impossível realizar lançamentos para o mesmo. ");
    if (!fechamento.TemProdutos())
        throw Recusa("Não foram encontrados produtos para fechamento!!!");
    if (!prompts_.PerguntaConfirmacao("Tem certeza que quer realizar o fechamento do período indicado?"))
        return;
    {
        // The inner block ends the wait window before the success message appears. An exception
        // from Executa ends it too, and skips that message.
        ui::TFormMensagem espera("Aguarde... Fechando o estoque!");
        espera.mostrar();
        fechamento.Executa(espera.Andamento());
    }
    prompts_.Informar("Fechamento de estoque concluído com sucesso!!!");
}

} // namespace velvora
