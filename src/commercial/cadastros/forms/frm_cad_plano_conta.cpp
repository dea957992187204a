/*
 * Lists and edits the accounts, each of which can point to a master account. The accounts and the
 * list of masters are separate datasets, so both are loaded on opening and the masters again after
 * each confirmed save.
 */
#include "commercial/cadastros/forms/frm_cad_plano_conta.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {

TFrmCadPlanoConta::TFrmCadPlanoConta(TDmViduDad& dados)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Plano de Contas", dados.cadastros->CdsPlanoConta), dados_(dados)
{
    const ui::Colunas colunas{
        {"Código", "CODIGO"}, {"Descrição", "DESCRICAO"}, {"Tipo", "TIPO_CONTA"}, {"C.MASTER", "IDCONTAMASTER"}};
    Corpo().Aba("Consulta").Grade(DataWork, colunas).AoEscolher([this] { Campo("CODIGO").Foca(); });

    // The legend is for display; TIPO_CONTA stores only the letter beside it.
    const ui::Opcoes tipos{{"M - Master", "M"}, {"D - Debito", "D"}, {"C- Credito", "C"}};
    ui::Painel& cadastro = Corpo().Aba("Cadastro");
    cadastro.Campo("ID", "ID").SomenteLeitura().Campo("Código", "CODIGO").Campo("Descrição", "DESCRICAO");
    cadastro.Linha().Lista("Tipo", "TIPO_CONTA", tipos);
    // Links to the parent by its ID, not by the CODIGO the user sees, so a changed code does not
    // break the link.
    cadastro.Lista("Conta Mestre", "IDCONTAMASTER", dados.cadastros->CdsPNMaster, "ID", {"CODIGO", "DESCRICAO"});
    cadastro.Linha().Memo("Observação", "OBS");
    cadastro.Linha().Marca("Ativo", "ATIVO", "T", "F");

    BotoesVerticais();
    FocoAoIncluir("CODIGO");
    Tamanho(800, 420);
}

void TFrmCadPlanoConta::FormShow()
{
    dados_.cadastros->Dados_PlanoConta();
    dados_.cadastros->Dados_PNMaster();
}

void TFrmCadPlanoConta::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

void TFrmCadPlanoConta::ActConfirmarExecute()
{
    TFrmCadPadrao::ActConfirmarExecute();
    // Must follow the save, or a master account just entered could not be chosen as parent of the
    // next one. If the save throws, the list stays as it was.
    dados_.cadastros->Dados_PNMaster();
}

} // namespace velvora
