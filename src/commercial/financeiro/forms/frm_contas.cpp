/*
 * Runs one list window for either kind of account, payable or receivable, the kind being fixed at
 * construction and carried in filtro_. A search gathers the controls into a new filter, opens
 * CdsConsulta with it and only then keeps it, so that totals, refreshes and the printed period
 * belong to the list on the screen and not to boxes changed since. Entering, editing, settling,
 * reversing and deleting act on the selected row through dados_.contas or the account form, and
 * when carried through they end in Atualiza, which reads rows and totals again.
 */
#include "commercial/financeiro/forms/frm_contas.h"

#include "base/numeros.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/financeiro/caixa.h"
#include "commercial/financeiro/contas.h"
#include "commercial/financeiro/valores.h"
#include "commercial/relatorios/print/financeiros.h"

namespace velvora {

TFrmContas::TFrmContas(TDmViduDad& dados, report::Output& saida, TipoConta tipo)
    : TFrmConsPadrao(dados.ctx.prompts, dados.ctx.db, tipo == TipoConta::Pagar ? "Contas a Pagar" : "Contas a Receber"),
      dados_(dados), saida_(saida)
{
    // Has to be set before the first search: ActLocalizarExecute carries the kind over from
    // filtro_, as no control holds it.
    filtro_.tipo = tipo;
    TiposDePesquisa({"Nome do contato", "Documento do Contato", "Numero do Documento", "Id do Pedido"});
    periodo_.Descreve(PnConsulta.Linha(), dados.ctx.relogio.DataAtual()).Marca("Data de Vencimento", porVencimento_);
    PnConsulta.Radio(" Status ", status_, OpcoesDeStatusDaConta(), 0);
    DescreveLista();

    PnBotoes.Botao(NovaAcao("Quitar conta", ui::icone::Dinheiro, [this] { QuitaConta(); }), ui::FormaDoBotao::Grande);
    PnBotoes.Botao(NovaAcao("Remover Quitação", ui::icone::Desfazer, [this] { RemoveQuitacao(); }),
                   ui::FormaDoBotao::Grande);
    Tamanho(1080, 600);
}

void TFrmContas::DescreveLista()
{
    GridDados.DefineColunas({{"Data de Emissão", "DATA_LANC"},
                             {"Nº da conta", "NUMCONTA"},
                             {"Série", "SERIE"},
                             {"Nome", "CONTATO"},
                             {"Data Vencimento", "DATA_VENC"},
                             ui::Coluna("Valor da conta", "VALOR_CONTA").Formato(mascaraDeCentavos),
                             {"Data Quitação", "DATA_QUIT"},
                             ui::Coluna("Valor Quitado", "VALOR_QUITATO").Formato(mascaraDeCentavos)});
    GridDados.AoEscolher([this] { ActAlterarExecute(); });

    ui::Painel& totais = Corpo().Linha();
    // Both amounts start blank and are written by Atualiza through the pointers kept here, so this
    // has to run before the first search.
    totais.Rotulo("Total a receber no período informado").Rotulo({}).Guarda(totalEmAberto_).Negrito().Largura(18);
    totais.Rotulo("Total quitado no período informado").Rotulo({}).Guarda(totalQuitado_).Negrito().Largura(18);
    totais.Espaco();
}

void TFrmContas::FormShow()
{
    ActLocalizarExecute();
}

void TFrmContas::ActLocalizarExecute()
{
    const FiltroDeContas filtro{.tipo = filtro_.tipo,
                                .periodo = periodo_.Valor(),
                                .porVencimento = porVencimento_->Valor().Flag(),
                                .status = status_->Valor().As<StatusConta>(),
                                .busca = CbxTipoPesq->Valor().As<FiltroDeContas::Busca>(),
                                .texto = EdtLocalizar->Valor().Text()};
    CdsConsulta.Open(filtro.Consulta());
    // Replaced only after Open has returned. If the query throws, filtro_ still describes the
    // earlier search.
    filtro_ = filtro;
    Atualiza();
}

// Repeats the last search, staying at the same place in the list.
void TFrmContas::Atualiza()
{
    CdsConsulta.Refresh();
    // The totals are worked out from the filter through the database, not added up from the grid,
    // so filtro_ must match the query that is open.
    const TotaisDeContas totais = filtro_.Totais(dados_.ctx.db);
    totalEmAberto_->Define(FormatarDecimal(totais.emAberto));
    totalQuitado_->Define(FormatarDecimal(totais.quitado));
    GridDados.Foca();
}

void TFrmContas::AbreConta(TFrmCadContas::Uso uso, int id)
{
    // The window is modal, so the list is read again once it closes, whether or not anything was
    // saved in it.
    ui::AbreFormModal<TFrmCadContas>(dados_, saida_, filtro_.tipo, uso, id);
    Atualiza();
}

void TFrmContas::ActNovoExecute()
{
    // There is no account yet, hence id 0 where the other callers pass the selected one.
    AbreConta(TFrmCadContas::Uso::Cadastro, 0);
}

void TFrmContas::ActAlterarExecute()
{
    if (SelecionadaQuitada())
        throw Recusa("Esta conta já está quitada no sistema.");
    if (CdsConsulta.IsEmpty())
        return;
    // One paid in part keeps what was paid: its edit would be refused on saving, so it is refused before any typing.
    RecusaSeQuitada(CdsConsulta.Current());
    AbreConta(TFrmCadContas::Uso::Cadastro, IdSelecionado());
}

void TFrmContas::QuitaConta()
{
    if (CdsConsulta.IsEmpty())
        throw Recusa("É necessário selecionar a conta a ser quitada!!!");
    if (!dados_.contas->Dados_Contas(IdSelecionado()))
        throw Recusa("É foi localizado a conta a ser quitada!!!");
    // It is the account just read again by id that is checked, not the row of the list, which may
    // be older than the last payment.
    RecusaSeNadaARestar(dados_.contas->CdsContas.Current());
    // With ConfirmaLancCaixa off the day's cash is not looked up at all, and an account can be
    // settled without it.
    if (dados_.ctx.config.ConfirmaLancCaixa && !dados_.caixa->Dados_Caixa(dados_.ctx.relogio.DataAtual()))
        throw Recusa("Favor proceder a abertura do caixa diário!!!");
    AbreConta(TFrmCadContas::Uso::Quitacao, IdSelecionado());
}

void TFrmContas::RemoveQuitacao()
{
    if (CdsConsulta.IsEmpty())
        throw Recusa("É necessário selecionar a conta para remover a quitação!!!");
    if (!SelecionadaQuitada())
        throw Recusa("Esta conta não está quitada no sistema. Verifique!!!");
    // Looked up before the question, so that nobody confirms the reversal of an account that
    // cannot be found.
    if (!dados_.contas->Dados_Contas(IdSelecionado()))
        throw Recusa("É foi localizado a conta a ser retirada a quitação!!!");
    if (!prompts_.PerguntaConfirmacao("Confirma a retirada de quitação da conta selecionada?"))
        return;
    const NoCaixa lancamento = dados_.contas->RemoveQuitacao(IdSelecionado());
    // Refreshed before the cash notice, so the reversal already shows in the list by then.
    Atualiza();
    AvisaSeForaDoCaixa(prompts_, lancamento, "a retirada da quitação");
}

void TFrmContas::ActExcluirExecute()
{
    if (SelecionadaQuitada())
        throw Recusa("Esta conta já está quitada no sistema.\r\nPara excluir, use a opção de remover a quitação!!!");
    // The order matters: an empty list leaves quietly without the question being asked.
    if (CdsConsulta.IsEmpty() || !prompts_.PerguntaConfirmacao("Confirma a exclusão da conta selecionada?"))
        return;
    dados_.contas->Exclui(IdSelecionado());
    Atualiza();
}

void TFrmContas::ActImprimirExecute()
{
    // Prints the rows already loaded, under the period they were searched with.
    saida_.Preview(ListaDeContas(dados_.ctx, CdsConsulta.Rows(), filtro_.periodo));
}

} // namespace velvora
