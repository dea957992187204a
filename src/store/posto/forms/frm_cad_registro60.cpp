/*
 * A master and detail over two datasets of ReducoesZ: the reductions of a period in Cds60M and,
 * beside them, the totalizers of the current one in Cds60A. Pesquisa opens both in that order, and
 * scrolling through the reductions reopens the second. Totalizers are typed into loose controls
 * and recorded by the service, not edited in their grid.
 */
#include "store/posto/forms/frm_cad_registro60.h"

#include "data/saving.h"
#include "store/posto/reducoes_z.h"

namespace velvora {

TFrmCadRegistro60::TFrmCadRegistro60(Prompts& prompts, ReducoesZ& reducoes, QDate hoje)
    : TFrmCadPadrao(prompts, "Cadastro de Reduções Z", reducoes.Cds60M), reducoes_(reducoes)
{
    DescreveReducao(Corpo().Grupo("Redução Z"));
    DescreveLista(Corpo().Linha().GrupoAoLado("Reduções do período").Estica(55), hoje);
    DescreveTotalizadores(Corpo().GrupoAoLado("Totalizadores parciais").Estica(45));

    // Dados_60A is given no key, so it has to run after the current reduction has changed.
    AoRolar(DataWork, [this] { reducoes_.Dados_60A(); });
    ActPesquisar.AoExecutar([this] { Pesquisa(); });
    BotoesHorizontais();
    FocoAoIncluir("DATA_MOVIMENTO");
    Tamanho(1020, 620);
}

void TFrmCadRegistro60::DescreveReducao(ui::Painel& reducao)
{
    reducao.Data("Movimento", "DATA_MOVIMENTO").Data("Emissão", "DATA_EMISSAO").Hora("Hora", "HORA_EMISSAO");
    reducao.Campo("Caixa", "CAIXA").Campo("Nº de série do ECF", "SERIAECF").Maiusculas();
    reducao.Linha().Inteiro("CRZ", "CONTADOR_REDUCAO").Inteiro("CRO", "CONTADOR_REINICIO");
    reducao.Inteiro("COO inicial", "COO_INICIAL").Inteiro("COO final", "COO_FINAL");
    reducao.Moeda("Venda bruta", "VENDA_BRUTA").Moeda("Grande total", "GRANDE_TOTAL");
}

void TFrmCadRegistro60::DescreveLista(ui::Painel& lista, QDate hoje)
{
    periodo_.Descreve(lista, hoje);
    lista.Grade(DataWork, {{"Movimento", "DATA_MOVIMENTO"},
                           {"Caixa", "CAIXA"},
                           {"CRZ", "CONTADOR_REDUCAO"},
                           {"COO final", "COO_FINAL"},
                           {"Venda bruta", "VENDA_BRUTA"}});
}

void TFrmCadRegistro60::DescreveTotalizadores(ui::Painel& totalizadores)
{
    // A totalizer needs a reduction to belong to, so nothing can be entered while the list is
    // empty.
    totalizadores.HabilitadoSe([this] { return !DataWork.IsEmpty(); });
    // The list offers the known situations but stays editable, since a tax rate may be typed
    // instead.
    totalizadores.ListaEditavel("Alíquota ou situação", situacao_, ReducoesZ::Situacoes()).Moeda("Valor", valor_);
    totalizadores.Botao("Gravar", ui::icone::Incluir, [this] { GravaTotalizador(); });
    totalizadores.Botao("Remover", ui::icone::Excluir, [this] { RemoveTotalizador(); });
    totalizadores.HabilitadoSe([this] { return !reducoes_.Cds60A.IsEmpty(); });
    totalizadores.Grade(reducoes_.Cds60A, {{"Totalizador", "ALIQUOTA_TRIB"}, {"Valor", "TOTALIZADOR"}});
}

void TFrmCadRegistro60::Pesquisa()
{
    // Refuses to leave an edit halfway, then saves what is pending, because reopening for another
    // period replaces the rows.
    RecusaSeEditando();
    if (DataWork.IsOpen())
        GravaDados(DataWork);
    reducoes_.Dados_60M(periodo_.Valor());
    reducoes_.Dados_60A();
}

void TFrmCadRegistro60::ActExcluirExecute()
{
    // Left to ReducoesZ rather than done on the dataset, as a reduction has totalizers under it.
    if (ConfirmaExclusao())
        reducoes_.ExcluiReducao();
}

void TFrmCadRegistro60::GravaTotalizador()
{
    reducoes_.GravaTotalizador(situacao_->Valor().Text(), valor_->Valor().Money());
    // Reached only if the service accepted the totalizer: when it throws, what was typed stays in
    // the boxes to be corrected.
    situacao_->Define({});
    valor_->Define({});
    situacao_->Foca();
}

void TFrmCadRegistro60::RemoveTotalizador()
{
    if (ConfirmaExclusao())
        ExcluiEGrava(reducoes_.Cds60A);
}

} // namespace velvora
