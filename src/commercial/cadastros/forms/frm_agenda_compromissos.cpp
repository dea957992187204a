/*
 * Lets the user filter appointments on one tab and edit the chosen one on the other, both tabs
 * being bound to the same agenda dataset. The constructor only describes the controls. FormShow
 * loads the employees, sets the period and runs the first search, in that order. Localiza turns
 * the filter controls into the arguments of Dados_Agenda, which reloads the dataset behind the
 * list and the fields.
 */
#include "commercial/cadastros/forms/frm_agenda_compromissos.h"

#include "base/datas.h"
#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {
namespace {

// The values follow the order of the radio's captions, because PorIndice stores the position: 0 is
// "Geral" and 1 is "Por Executor".
enum class Pesquisa { Geral, PorExecutor };

// Goes to Dados_Agenda in place of an employee's ID when the search is not by executor.
constexpr int todosOsExecutores = 0;

} // namespace

TFrmAgendaCompromissos::TFrmAgendaCompromissos(TDmViduDad& dados)
    : TFrmCadPadrao(dados.ctx.prompts, "Agenda de Compromissos", dados.cadastros->CdsAgenda), dados_(dados)
{
    DescrevePesquisa(Corpo().Aba("Compromissos"));
    DescreveLancamento(Corpo().Aba("Lançamentos"));
    FocoAoIncluir("DATA");
    Tamanho(940, 520);
}

void TFrmAgendaCompromissos::DescrevePesquisa(ui::Painel& pagina)
{
    pagina.Grupo(" Período ").Largura(0).Data("De", inicio_).Data("à", fim_);
    pagina.Radio(" Tipo de Pesquisa ", tipoDePesquisa_, ui::PorIndice({"Geral", "Por Executor"})).Largura(0);
    ui::Painel& executor = pagina.GrupoAoLado("Executor").HabilitadoSe([this] { return PorExecutor(); });
    executor.Lista("Funcionário", executor_, dados_.clientes->CdsFuncionarios, "ID", {"NOME", "ID"});
    pagina.Radio(" Concluído ", concluido_, ui::OpcoesSimNao()).Inicial("N").Largura(0);

    ui::Acao& localizar = NovaAcao("Ctrl+F - Localizar", ui::icone::Pesquisar, [this] { Localiza(); });
    ui::Painel& botoes = pagina.Bloco().Largura(0);
    botoes.Botao(localizar.Tecla(Qt::CTRL | Qt::Key_F), ui::FormaDoBotao::Coluna);
    botoes.Linha().Botao(ActEncerrar, ui::FormaDoBotao::Coluna);

    lista_ = &pagina.Grade(
        DataWork, {{"Data", "DATA"}, {"Hora", "HORA"}, {"Compromisso", "COMPROMISSO"}, {"Concluido", "CONCLUIDO"}});
    lista_->AoEscolher([this] { Campo("DATA").Foca(); });
}

void TFrmAgendaCompromissos::DescreveLancamento(ui::Painel& pagina)
{
    ui::Painel& campos = pagina.Bloco();
    campos.Campo("Código", "ID").SomenteLeitura().Data("Data", "DATA").Hora("HORA", "HORA");
    campos.Linha().Campo("Compromisso", "COMPROMISSO");
    campos.Linha().Campo("Detalhe", "DETALHE");
    campos.Linha().Memo("Observação", "OBSERVACAO");
    campos.Linha().Lista("Executor", "IDFUNC", dados_.clientes->CdsFuncionarios, "ID", {"NOME"});
    campos.Marca("Concluído", "CONCLUIDO");
    BotoesVerticais(pagina.Bloco().Largura(0));
}

void TFrmAgendaCompromissos::FormShow()
{
    const QDate hoje = dados_.ctx.relogio.DataAtual();
    // Both the search filter and the "Executor" field of the entry tab take their names from this
    // dataset.
    dados_.clientes->Dados_Funcionario();
    // Both ends come from one reading of the clock, so they fall in the same month: 10 April gives
    // 1 to 30 April.
    inicio_->Define(PrimeiroDiaMes(hoje));
    fim_->Define(UltimoDiaMes(hoje));
    Localiza();
}

void TFrmAgendaCompromissos::FormClose()
{
    TFrmCadPadrao::FormClose();
    dados_.clientes->CdsFuncionarios.Close();
    DataWork.Close();
}

bool TFrmAgendaCompromissos::PorExecutor() const
{
    return tipoDePesquisa_->Valor().As<Pesquisa>() == Pesquisa::PorExecutor;
}

void TFrmAgendaCompromissos::Localiza()
{
    // The search replaces the dataset's rows, so it must not start while one of them is being
    // edited.
    RecusaSeEditando();
    // An employee chosen earlier stays in the disabled box. With employee 7 there and "Geral"
    // marked, the search still gets 0.
    const int executor = PorExecutor() ? executor_->Valor().Int() : todosOsExecutores;
    dados_.cadastros->Dados_Agenda(executor, inicio_->Valor().Date(), fim_->Valor().Date(), concluido_->Valor().Text());
    lista_->Foca();
}

} // namespace velvora
