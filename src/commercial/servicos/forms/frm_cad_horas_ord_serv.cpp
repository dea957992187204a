/*
 * Edits the hours worked on one service order, in a fields group and a grid that share the dataset
 * CdsOSHoras. That dataset belongs to the OrdensDeServico object shared with the order window, so
 * this form keeps only the order's id and leaves checks, saving and deletion to that object.
 * Showing the form loads the order and then the technicians; closing is refused while hours are
 * unsaved.
 */
#include "commercial/servicos/forms/frm_cad_horas_ord_serv.h"

#include "commercial/cadastros/dm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/servicos/ordens_de_servico.h"

namespace velvora {

using namespace ui;

TFrmCadHorasOrdServ::TFrmCadHorasOrdServ(TDmViduDad& dados, int idOS)
    : TFrmPadrao(dados.ctx.prompts, "Cadastro de horas trabalhadas"), dados_(dados), ordens_(*dados.ordensDeServico),
      sIDOS(idOS)
{
    Painel& horas = Corpo().Dados(ordens_.CdsOSHoras).Grupo("Horas Trabalhadas");
    // Covers only the entry fields: the insert and delete buttons lie outside this group and rely
    // on the checks that Inclui and Exclui call first.
    horas.HabilitadoSe([this] { return !ordens_.Fechada(); });
    horas.Campo("ID", "ID").SomenteLeitura().Campo("ID_OS", "ID_OS").SomenteLeitura();
    horas.Campo("Data OS", "DATA_OS").SomenteLeitura();
    horas.Lista("Técnico", "ID_FUNCIONARIO", dados.clientes->CdsFuncionarios, "ID", {"NOME"}).Estica();
    horas.Linha().Campo("Data Trabalho", "DATA_TRAB").Campo("Hora de Inicio", "HORA_INICIO");
    horas.Campo("Hora de Termino", "HORA_FIM").Campo("Tempo Gasto", "TEMPO_GASTO").SomenteLeitura();
    horas.Linha().Memo("Serviço Relizado", "REALIZADO");

    Acao& gravar = NovaAcao("&Grava Hora", icone::Confirmar, [this] { ordens_.GravaHoras(); });
    Corpo().Linha().Botao(gravar.HabilitadaSe([this] { return ordens_.HaHorasPorGravar(); }));
    Corpo().Botao(NovaAcao("Cancelar Hora", icone::Cancelar, [this] { Cancela(); }).SemValidar());
    Corpo().Espaco().Botao(NovaAcao("Incluir Hora", icone::Incluir, [this] { Inclui(); }).Tecla(Qt::Key_Insert));
    Corpo().Botao(NovaAcao("Excluir Hora", icone::Excluir, [this] { Exclui(); }).Tecla(Qt::Key_Delete).SemValidar());
    Corpo().Grade(ordens_.CdsOSHoras, {{"Data OS", "DATA_OS"},
                                       {"Data Trabalhada", "DATA_TRAB"},
                                       {"Hora de Inicio", "HORA_INICIO"},
                                       {"Hora de Termino", "HORA_FIM"},
                                       {"Tempo Gasto", "TEMPO_GASTO"}});
    Rodape().Espaco().Botao(AcaoDeFechar());
    Tamanho(720, 540);
}

void TFrmCadHorasOrdServ::FormShow()
{
    ordens_.Dados_OS(sIDOS);
    dados_.clientes->Dados_Funcionario();
}

void TFrmCadHorasOrdServ::FormClose()
{
    // Tested before anything is closed, so a refusal leaves the technician list open for the entry
    // still being edited. CdsOSHoras stays open too, since the order window closes it.
    if (ordens_.HaHorasPorGravar())
        throw Recusa("É necessário gravar os dados!");
    dados_.clientes->CdsFuncionarios.Close();
}

void TFrmCadHorasOrdServ::Inclui()
{
    // Comes before Append, so that an exception here adds no blank row.
    ordens_.ConfereInclusaoDeHoras();
    ordens_.CdsOSHoras.Append();
    Campo("ID_FUNCIONARIO").Foca();
}

void TFrmCadHorasOrdServ::Exclui()
{
    ordens_.ConfereExclusaoDeHoras();
    // With no rows the question is skipped and nothing happens.
    if (!ordens_.CdsOSHoras.IsEmpty() && prompts_.PerguntaConfirmacao("Confirma exclusão deste lançamento?"))
        ordens_.ExcluiHoras();
}

void TFrmCadHorasOrdServ::Cancela()
{
    if (!ordens_.CdsOSHoras.IsEmpty() && prompts_.PerguntaConfirmacao("Confirma cancelamento dos dados informados?"))
        ordens_.Dados_OSHoras(sIDOS);
}

} // namespace velvora
