/*
 * Edits the product groups on the first tab and the subgroups of the current group on the second.
 * The second tab loads its rows when it is selected, by the ID of the group then current. Groups
 * are saved through the form's buttons, whereas subgroups are typed straight into their grid and
 * saved by a button or the Enter key of their own.
 */
#include "commercial/cadastros/forms/frm_cad_grupo.h"

#include "commercial/cadastros/dm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "data/saving.h"
#include "shell/contexto.h"

namespace velvora {

TFrmCadGrupo::TFrmCadGrupo(TDmViduDad& dados)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Grupos/SubGrupos", dados.produtos->CdsGrupo),
      produtos_(*dados.produtos)
{
    // The buttons act on the group, so they stay off the subgroups' page.
    ui::Painel& grupos = Corpo().Aba("&Grupos");
    DescreveGrupos(grupos.Bloco());
    BotoesVerticais(grupos.Bloco().Largura(0));
    DescreveSubGrupos(Corpo().Aba("&SubGrupo"));
    FocoAoIncluir("DESCRICAO");
    Tamanho(760, 440);
}

void TFrmCadGrupo::DescreveGrupos(ui::Painel& pagina)
{
    pagina.Campo("Código", "ID").SomenteLeitura().Campo("Descrição", "DESCRICAO").Maiusculas().Estica();
    pagina.Marca("Ativo", "ATIVO", "T", "F").Marca("Ativo para Venda", "ATIVO_VENDA", "T", "F");
    pagina.Grade(DataWork, {{"Descrição", "DESCRICAO"},
                            ui::Coluna("Ativo", "ATIVO").Marca("T", "F"),
                            ui::Coluna("Ativo Venda", "ATIVO_VENDA").Marca("T", "F")});
}

void TFrmCadGrupo::DescreveSubGrupos(ui::Painel& pagina)
{
    ClientDataSet& subgrupos = produtos_.CdsSubGrupo;
    // Used by both the button and the Enter key. It captures the dataset of the data module, not a
    // local object, so it can be kept by the controls after this method ends.
    const auto grava = [&subgrupos] { GravaOQueFoiDigitado(subgrupos); };

    // This is the group's own description, shown read-only to tell whose subgroups are listed.
    pagina.Campo("Grupo", "DESCRICAO")
        .SomenteLeitura()
        .Estica()
        .Botao("Confirmar os Dados", ui::icone::Confirmar, grava);

    ui::Painel& lista = pagina.Linha().Bloco().Estica(50);
    ui::Grade& grade = lista.Grade(subgrupos, {ui::Coluna("Descricao", "DESCRICAO").Editavel(),
                                               ui::Coluna("Ativo", "ATIVO").Marca("T", "F").Editavel(),
                                               ui::Coluna("Tipo", "TIPO").Escolhas({"0", "1", "2", "3", "4", "5"})});
    // A subgroup needs a group to belong to, so the grid stays off while there is none.
    grade.PermiteIncluirEExcluir().HabilitadaSe([this] { return !DataWork.IsEmpty(); }).AoTeclar(Qt::Key_Return, grava);
    lista.Rotulo(ui::teclasDaGrade);
    // Loading here rather than on each move in the group list avoids a query per row passed, and
    // still shows the group that is current when the page is entered.
    pagina.AoSelecionar([this, &grade] {
        if (DataWork.IsEmpty())
            return;
        produtos_.Dados_SubGrupo(DataWork["ID"].Int());
        grade.Foca();
    });

    ui::Painel& legenda = pagina.GrupoAoLado(" Tipos ").Largura(14);
    for (const char* tipo : {"0 - Marca", "1 - Modelo", "2 - Detalhe", "3 - Cor", "4 - Categoria"})
        legenda.Linha().Rotulo(tipo);
}

void TFrmCadGrupo::FormShow()
{
    produtos_.Dados_Grupo();
    Campo("DESCRICAO").Foca();
}

void TFrmCadGrupo::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
    // Opened by the second page, but closed here whether or not that page was visited.
    produtos_.CdsSubGrupo.Close();
}

} // namespace velvora
