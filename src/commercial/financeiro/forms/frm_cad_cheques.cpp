/*
 * Registers received cheques, filling in the customer's name and the bank from lookups. The bank
 * list is not bound to a field: it holds a position in bancos_, which CopiaBanco turns into the
 * code and name kept in the row, and which Pesquisa works out again from the stored code. The
 * search runs in a window of its own that hands back only an id, and the cheque is then loaded
 * here by that id.
 */
#include "commercial/financeiro/forms/frm_cad_cheques.h"

#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/financeiro/forms/frm_cheques.h"
#include "shell/contexto.h"

namespace velvora {

TFrmCadCheques::TFrmCadCheques(TDmViduDad& dados, report::Output& saida)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Cheques", dados.cheques->CdsCheques), dados_(dados), saida_(saida),
      bancos_(dados.cheques->Bancos())
{
    DescreveCliente(Corpo().Grupo("Recebido de"));
    DescreveCheque(Corpo().Grupo("Cheque"));
    Corpo().Linha().Radio(" Status ", "STATUS", OpcoesDeStatusDoCheque(), 0);

    ActPesquisar.AoExecutar([this] { Pesquisa(); });
    FocoAoIncluir("ID_CLIENTE");
    BotoesHorizontais();
}

void TFrmCadCheques::DescreveCliente(ui::Painel& grupo)
{
    grupo.Campo("Código", "ID").SomenteLeitura();
    grupo.Codigo("Cliente", "ID_CLIENTE", "Pesquisar cliente", [this] {
        // The name is copied right after a choice, and AoSair below does the same for a code typed
        // by hand.
        if (const int escolhido = EscolheCliente(dados_, saida_); escolhido > 0) {
            Campo("ID_CLIENTE").Define(escolhido);
            CopiaNomeDoCliente();
            Campo("ID_CLIENTE").Foca();
        }
    });
    grupo.AoSair([this] { CopiaNomeDoCliente(); });
    grupo.Campo("Nome", "CLIENTE").SomenteLeitura().Data("Data Cadastro", "DATA_CAD").SomenteLeitura();
}

void TFrmCadCheques::DescreveCheque(ui::Painel& grupo)
{
    // Built in the order of bancos_, so the chosen index can subscript that vector directly.
    QStringList linhas;
    for (const auto& [codigo, nome] : bancos_)
        linhas << codigo + " - " + nome;
    grupo.Lista("Banco", banco_, ui::PorIndice(linhas)).AoMudar([this] { CopiaBanco(); });
    grupo.Campo("Agência", "AGENCIA").Campo("Conta", "NUM_CONTA").Campo("No.Cheque", "NUM_CHEQUE");
    grupo.Linha().Campo("Emitente", "EMITENTE").Campo("Docomento Emitente", "CNPJ_CPF_EMITENTE");
    grupo.Linha().Moeda("Valor", "VALOR").Data("Emissão", "DATA_EMISSAO").Data("Bom para", "BOM_PARA");
}

void TFrmCadCheques::FormShow()
{
    dados_.cheques->Dados_Cheque(0);
}

void TFrmCadCheques::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
    dados_.clientes->CdsContatos.Close();
}

// The bank is copied here only for a new cheque. An existing one may have a code that is not in
// bancos_, for which the list shows position 0, and copying that would replace its stored bank
// with the first one.
void TFrmCadCheques::ActConfirmarExecute()
{
    // The list always shows a bank, even when the user never touched it.
    if (DataWork.State() == DataSetState::Insert)
        CopiaBanco();
    TFrmCadPadrao::ActConfirmarExecute();
}

void TFrmCadCheques::Pesquisa()
{
    RecusaSeEditando();
    TFrmCheques pesquisa(dados_.ctx);
    pesquisa.ShowModal();
    // When nothing was chosen the id is 0 and the load is not attempted, so the cheque on screen
    // stays.
    if (pesquisa.sIdCheque <= 0 || !dados_.cheques->Dados_Cheque(pesquisa.sIdCheque))
        return;
    const auto banco = std::ranges::find(bancos_, DataWork["COD_BANCO"].Text(), &BancoDoCheque::codigo);
    // The distance from begin() is the list position: a code found in the third entry gives 2. An
    // unknown code shows the first entry.
    banco_->Define(banco == bancos_.end() ? 0 : static_cast<int>(banco - bancos_.begin()));
}

void TFrmCadCheques::CopiaNomeDoCliente()
{
    // Outside an edit nothing is looked up or written, so passing through the field of a cheque
    // that is only being viewed does not change it.
    if (DataWork.IsEditing() && dados_.clientes->Dados_Contato(DataWork["ID_CLIENTE"].Int()))
        DataWork.Set("CLIENTE", dados_.clientes->CdsContatos["NOME"]);
}

void TFrmCadCheques::CopiaBanco()
{
    // Without a row there is nowhere to store the bank, and a null choice gives no position for
    // at().
    if (DataWork.IsEmpty() || banco_->Valor().IsNull())
        return;
    const BancoDoCheque& banco = bancos_.at(banco_->Valor().Int());
    // The list is not bound to the dataset, so picking a bank has to start the edit itself.
    DataWork.Edit();
    DataWork.Set({{"COD_BANCO", banco.codigo}, {"NOME_BANCO", banco.nome}});
}

} // namespace velvora
