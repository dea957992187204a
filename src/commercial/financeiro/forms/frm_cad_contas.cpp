/*
 * One window serves payable and receivable accounts, for entry or for settlement; tipo_ and uso_
 * decide its title, the enabled fields and what confirming does. Showing it loads the account and
 * starts an edit, or appends a new row when there is none. Entry saves through GravaConta, while
 * settlement proposes the remaining amount, passes the typed one to Quita and warns if today's
 * cash was already closed. Closing leaves the account's id in sIDConta for the caller.
 */
#include "commercial/financeiro/forms/frm_cad_contas.h"

#include "base/prompts.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/forms/frm_cadastro_cliente.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/financeiro/contas.h"

namespace velvora {
namespace {

// The two words are chosen independently: Pagar with Quitacao gives "Quitação de Contas a pagar".
QString Titulo(TipoConta tipo, TFrmCadContas::Uso uso)
{
    return QString("%1 de Contas a %2")
        .arg(uso == TFrmCadContas::Uso::Quitacao ? "Quitação" : "Cadastro",
             tipo == TipoConta::Pagar ? "pagar" : "receber");
}

} // namespace

// The position in this list is the STATUS value, so the entries must keep their order and agree
// with the digit at the start of each text.
ui::Opcoes OpcoesDeStatusDaConta()
{
    return ui::PorIndice({"0 - Em Aberto", "1 - Quitado", "2 - Renegociado"});
}

void AvisaSeForaDoCaixa(Prompts& prompts, NoCaixa lancamento, const QString& operacao)
{
    if (lancamento == NoCaixa::DiaJaFechado)
        prompts.Avisar("O caixa de hoje já foi fechado: " + operacao +
                       " foi gravada na conta, mas não foi lançada em nenhum caixa.");
}

// These words also appear in the title, but here they identify the window for permissions, so they
// are not free to be reworded as display text.
QString VarianteDe(TipoConta tipo)
{
    return tipo == TipoConta::Pagar ? "pagar" : "receber";
}

TFrmCadContas::TFrmCadContas(TDmViduDad& dados, report::Output& saida, TipoConta tipo, Uso uso, int idConta)
    : TFrmCadPadrao(dados.ctx.prompts, Titulo(tipo, uso), dados.contas->CdsContas), sIDConta(idConta), dados_(dados),
      saida_(saida), tipo_(tipo), uso_(uso)
{
    ui::Painel& conta = Corpo().Grupo(" Conta ");
    // While settling, the groups for the account, the contact and the dates are locked, which
    // leaves the settlement amounts as the only input.
    conta.Habilita(!Quitando());
    conta.Campo("Código", "ID").SomenteLeitura().Data("Data Cadastro", "DATA_LANC").SomenteLeitura();
    conta.Campo("Nº da conta", "NUMCONTA").Campo("Série", "SERIE");
    DescreveContato(Corpo().Grupo(tipo == TipoConta::Pagar ? " Fornecedores " : " Cliente "));
    DescreveValores(Corpo().Grupo(" Valores "));

    ui::Painel& datas = Corpo().Grupo(" Datas ");
    datas.Habilita(!Quitando());
    datas.Data("Data Vencimento", "DATA_VENC").Data("Data Quitação", "DATA_QUIT").SomenteLeitura();
    Corpo().Radio(" Status ", "STATUS", OpcoesDeStatusDaConta(), 0).SomenteLeitura();

    // The window deals with the single account it was opened for, and FormShow already starts the
    // edit or the insert.
    ActIncluir.Habilita(false);
    ActExcluir.Habilita(false);
    BotoesConfirmaCancela(ActConfirmar, ActCancelar);
}

void TFrmCadContas::DescreveContato(ui::Painel& grupo)
{
    grupo.Habilita(!Quitando());
    grupo.Codigo("Contato", "IDCONTATO", "Pesquisar contato", [this] {
        if (const int escolhido = EscolheCliente(dados_, saida_); escolhido > 0)
            DefineContato(escolhido);
    });
    grupo.BotaoAoLado("Cadastrar contato", ui::icone::Incluir,
                      [this] { ui::AbreFormModal<TFrmCadastroCliente>(dados_, saida_); });
    // Gives a code typed by hand its name and document. A null code is skipped, so leaving the
    // field blank raises no refusal here.
    grupo.AoSair([this] {
        if (!DataWork["IDCONTATO"].IsNull())
            DefineContato(DataWork["IDCONTATO"].Int());
    });
    grupo.Campo("Documento", "DOC_CONTATO").SomenteLeitura().Campo("Nome/RazãoSocial", "CONTATO").SomenteLeitura();
}

void TFrmCadContas::DescreveValores(ui::Painel& grupo)
{
    const auto quitando = [this] { return Quitando(); };
    // The account's value and the settlement amounts are never open together: the first is typed
    // on entry, the others only when settling.
    grupo.Moeda("Valor Conta", "VALOR_CONTA").HabilitadoSe([this] { return !Quitando(); });
    grupo.Moeda("Desconto (-)", "VALOR_DESCONTO").HabilitadoSe(quitando);
    grupo.Moeda("Acrescimo (+)", "VALOR_ACRESCIMO").HabilitadoSe(quitando);
    grupo.Moeda("Juros (+)", "JUROS").HabilitadoSe(quitando);
    grupo.Moeda("Multa (+)", "MULTA").HabilitadoSe(quitando);
    grupo.Moeda("Valor Pago (=)", "VALOR_QUITATO").Negrito().HabilitadoSe(quitando);
    // The remaining amount is asked for again on entry, because discount, interest or fine may
    // have been typed since FormShow made its first proposal.
    grupo.AoEntrar([this] {
        ui::Controle& pago = Campo("VALOR_QUITATO");
        pago.Define(dados_.contas->Restante());
        pago.Foca(); // selects the proposal, so that a part payment is typed over it
    });
}

void TFrmCadContas::FormShow()
{
    // An account that is found goes into edit; otherwise a row is appended, which is how id 0
    // becomes a new account. TIPO is set here because no field of the window offers it.
    if (dados_.contas->Dados_Contas(sIDConta))
        DataWork.Edit();
    else
        DataWork.Append({{"TIPO", tipo_}});
    // Comes after the row is in edit or insert, since the proposal is written into it through the
    // bound field.
    if (Quitando())
        Campo("VALOR_QUITATO").Define(dados_.contas->Restante());
    Campo(Quitando() ? "VALOR_DESCONTO" : "NUMCONTA").Foca();
}

void TFrmCadContas::FormClose()
{
    TFrmCadPadrao::FormClose();
    // Read after the base class has ended the edit and before the dataset closes, so that a newly
    // saved account gives its id too.
    sIDConta = DataWork["ID"].Int();
    DataWork.Close();
    dados_.clientes->CdsContatos.Close();
}

void TFrmCadContas::ActConfirmarExecute()
{
    if (Quitando()) {
        // The outcome is kept so that the warning can follow the closing of the window. If Quita
        // throws, the window stays open.
        const NoCaixa lancamento = dados_.contas->Quita(DataWork["VALOR_QUITATO"].Money());
        Close();
        AvisaSeForaDoCaixa(prompts_, lancamento, "a quitação");
        return;
    }
    dados_.contas->GravaConta();
    Close();
}

void TFrmCadContas::ActCancelarExecute()
{
    if (Cancela())
        Close();
}

void TFrmCadContas::DefineContato(int id)
{
    // Refusing before Edit() leaves the account's previous contact untouched.
    if (!dados_.clientes->Dados_Contato(id))
        throw Recusa("Contato não encontrado. Verifique!!!");
    const Row contato = dados_.clientes->CdsContatos.Current();
    DataWork.Edit();
    // Id, name and document are set together, so they always come from the same contact.
    DataWork.Set({{"IDCONTATO", contato["ID"]}, {"CONTATO", contato["NOME"]}, {"DOC_CONTATO", contato["CNPJ_CPF"]}});
}

} // namespace velvora
