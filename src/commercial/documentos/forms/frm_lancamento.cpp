/*
 * Carries the dialogue between the user and a document of goods: check, question, operation,
 * message. The window holds no rules on state; it asks the document, whose refusals arrive as
 * exceptions and skip the message. Rele refreshes the screen from the database, except during an
 * edit, and the control helpers tie the payment form to the document's kind.
 */
#include "commercial/documentos/forms/frm_lancamento.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/forms/frm_cadastro_cliente.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/documentos/documento_de_mercadorias.h"

namespace velvora {

// Each position is the value of a TipoDeDocumento, with NP standing at 3 for Promissoria, so both
// lists must keep the same order.
ui::Opcoes OpcoesDeTipoDeDocumento()
{
    return ui::PorIndice(
        {"&0 - Dinheiro", "&1 - Cheque", "&2 - Cartão", "&3 - NP", "&4 - Carne", "&5 - Boleto", "&6 - Outros"});
}

TFrmLancamento::TFrmLancamento(TDmViduDad& dados, report::Output& saida, const QString& titulo,
                               DocumentoDeMercadorias& documento, ClientDataSet& cabecalho, const QString& nome)
    : TFrmCadPadrao(dados.ctx.prompts, titulo, cabecalho), dados_(dados), saida_(saida), documento_(documento),
      nome_(nome)
{
}

void TFrmLancamento::FormClose()
{
    // The base class finishes with the header before the document closes it along with the lines
    // and accounts.
    TFrmCadPadrao::FormClose();
    documento_.Fechar();
}

bool TFrmLancamento::Finaliza()
{
    documento_.ConfereFinalizacao();
    if (!prompts_.PerguntaConfirmacao(QString("Confirma o fechamento do %1?").arg(nome_)))
        return false;
    // Here the rereading follows the question, whereas the two operations below reread before
    // checking. An edit in progress is left to Finalizar, which saves it under the lock.
    Rele();
    documento_.Finalizar();
    Anuncia("fechado");
    return true;
}

void TFrmLancamento::RetiraFechamento()
{
    Rele();
    documento_.ConfereReabertura();
    if (!prompts_.PerguntaConfirmacao(QString("Confirma a retirada do fechamento do %1?").arg(nome_)))
        return;
    documento_.Reabrir();
    prompts_.Informar("Retirada do fechamento concluída com sucesso!!!");
}

void TFrmLancamento::CancelaDocumento()
{
    Rele();
    documento_.ConfereCancelamento();
    if (!prompts_.PerguntaConfirmacao(QString("Confirma o cancelamento do %1?").arg(nome_)))
        return;
    documento_.Cancelar();
    Anuncia("cancelado");
}

// So that a refusal caused by another workstation's work comes with that work on the screen.
void TFrmLancamento::Rele()
{
    // Reopening during an edit would lose what the user has typed.
    if (!DataWork.IsEditing())
        documento_.Abrir(documento_.Id());
}

void TFrmLancamento::Anuncia(const QString& feito)
{
    // With "pedido" and "fechado" the message reads "Pedido fechado com sucesso!!!".
    prompts_.Informar(QString("%1%2 %3 com sucesso!!!").arg(nome_.left(1).toUpper(), nome_.mid(1), feito));
}

void TFrmLancamento::CadastraContato(const std::function<void(int)>& define, const char* tipo)
{
    TFrmCadastroCliente cadastro(dados_, saida_);
    cadastro.sTipoDoNovo = tipo;
    cadastro.ShowModal();
    // Zero or less means that the register was left without a contact to use.
    if (cadastro.sIDCliente <= 0)
        return;
    // `define` needs a header in edit to write to, so a new document is started first.
    if (!DataWork.IsEditing())
        ActIncluirExecute();
    define(cadastro.sIDCliente);
}

ui::Painel& TFrmLancamento::CodigoELista(ui::Painel& painel, const QString& legenda, const char* coluna,
                                         ClientDataSet& origem)
{
    return painel.Campo("Código", coluna).Lista(legenda, coluna, origem, "ID", {"DESCRICAO"}).Estica();
}

ui::Painel& TFrmLancamento::FormaDePagamento(ui::Painel& painel, const QString& legenda)
{
    // Runs both on leaving the code box and on a change in the list. A second run is harmless, as
    // SegueFormaDePagamento writes just when the kind differs.
    const ui::Tarefa segue = [this] { documento_.SegueFormaDePagamento(); };
    return painel.Campo("Código", "ID_FORMAPAG")
        .AoSair(segue)
        .Lista(legenda, "ID_FORMAPAG", dados_.cadastros->CdsFormaPag, "ID", {"DESCRICAO"})
        .AoMudar(segue)
        .Estica();
}

ui::Condicao TFrmLancamento::EstaAberto() const
{
    // The state is asked again at each evaluation, so controls follow a document that is finalised
    // or reopened. The condition holds `this` and must not outlive the window.
    return [this] { return documento_.Aberto(); };
}

} // namespace velvora
