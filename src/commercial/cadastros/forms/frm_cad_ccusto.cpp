/*
 * Lists the cost centres on one tab and edits the current one on the other, both over the same
 * dataset. FormShow loads it and FormClose closes it after the base class has done its own
 * closing.
 */
#include "commercial/cadastros/forms/frm_cad_ccusto.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {

TFrmCadCCusto::TFrmCadCCusto(TDmViduDad& dados)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadadstro de Centro de Custo", dados.cadastros->CdsCentroCusto), dados_(dados)
{
    // ATIVO holds "T" or "F", so the grid column and the tick box below must both name that pair.
    const ui::Colunas colunas{
        {"Código", "ID"}, {"Descrição", "DESCRICAO"}, ui::Coluna("Ativo", "ATIVO").Marca("T", "F")};
    Corpo().Aba("Consulta").Grade(DataWork, colunas).AoEscolher([this] { Campo("DESCRICAO").Foca(); });

    ui::Painel& cadastro = Corpo().Aba("Cadastro");
    cadastro.Campo("Código", "ID").SomenteLeitura().Campo("Descrição", "DESCRICAO");
    cadastro.Linha().Campo("Responsável", "RESPONSAVEL").Campo("Telefone", "TELEFONE").Campo("Telefax", "TELEFAX");
    cadastro.Linha().Memo("Observacao", "OBS");
    cadastro.Linha().Marca("Ativo", "ATIVO", "T", "F");

    BotoesVerticais();
    FocoAoIncluir("DESCRICAO");
    Tamanho(760, 380);
}

void TFrmCadCCusto::FormShow()
{
    dados_.cadastros->Dados_CentroCusto();
}

void TFrmCadCCusto::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

} // namespace velvora
