/*
 * Edits the classifications and keeps the list of fiscal natures in the order that suits the
 * current record. A change of movement or a scroll to another record calls ListaNaturezas, which
 * reloads the list when the direction differs from the last one loaded. On confirming, the code
 * that belongs to the chosen nature is copied into the record.
 */
#include "commercial/documentos/forms/frm_cad_class_pedido.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {

TFrmCadClassPedido::TFrmCadClassPedido(TDmViduDad& dados)
    : TFrmCadPadrao(dados.ctx.prompts, "Classificação", dados.cadastros->CdsPedidoClass), cadastros_(*dados.cadastros)
{
    ui::Painel& ficha = Corpo().Aba("Cadastro");
    ficha.Campo("Código", "ID").SomenteLeitura().Campo("Descrição", "DESCRICAO").Maiusculas();
    // The position of the option is what gets stored, and ListaNaturezas compares it with 1 for
    // exits, so the order of these two must not change.
    ficha.Linha()
        .Radio(" Movimento de: ", "TIPO_MOVIMENTO", ui::PorIndice({"0 - Entrada", "1 - Saída"}))
        .AoMudar([this] { ListaNaturezas(); });
    ficha.Radio(" Tipo ", "TIPO",
                ui::PorIndice({"0 - Pedido/Compra", "1 - Orçamento", "2 - Pre-Venda", "3 - DAV", "4 - Serviço"}), 2);
    ficha.Linha().Lista("Modelo Fiscal", "MODELO", ui::PorTexto({"01", "1B", "02", "08", "2D", "55", "65"}));
    // The list is keyed by CFNOME, so NATOP receives the nature's name and not its code.
    // ActConfirmarExecute fills in the code.
    ficha.Campo("Série", "SERIE")
        .Lista("Natureza", "NATOP", cadastros_.CdsCFOP, "CFNOME", {"CFCOD", "CFNOME"})
        .Estica();

    ui::Painel& opcoes = ficha.Grupo("Opções");
    // Nothing else in the window says that the reports count only these, nor where the accounts come from.
    const QStringList movimento{"Só os pedidos e as compras destas classificações entram no Relatorio de Vendas",
                                "e Comissões e no Resultado Financeiro do Período. As contas a receber e a pagar",
                                "vêm da forma de pagamento, com ou sem esta marca."};
    opcoes.Marca("Gerar Movimento de Contas", "GERAR_MOVIMENTO").Dica(movimento.join(' '));
    for (const QString& linha : movimento)
        opcoes.Linha().Rotulo(linha);
    opcoes.Linha().Marca("Movimenta Estoque", "BAIXAR_ESTOQUE");
    opcoes.Linha().Marca("Devolução de mercadorias", "DEVOLUCAO");
    // What the box changes shows nowhere else: the purchases' credit of ICMS.
    const QStringList apropriacao{
        "Compra de bem do ativo imobilizado: o ICMS destas compras é creditado pelo controle",
        "do ativo (CIAP, bloco G da EFD), em parcelas, e não na apuração do mês; a nota segue",
        "no bloco C, e cada item de nota importada entra com o CFOP de compra para o ativo."};
    opcoes.Linha().Marca("Apropriar ICMS de Apuração", "APROPRIAR_ICMS_AP").Dica(apropriacao.join(' '));
    for (const QString& linha : apropriacao)
        opcoes.Linha().Rotulo(linha);
    opcoes.Linha().Marca("Exibir na lista", "EXIBE_LISTA");

    lista_ = &Corpo()
                  .Aba("Consultar")
                  .Grade(DataWork, {{"Código", "ID"},
                                    {"Descrição", "DESCRICAO"},
                                    {"Est.", "BAIXAR_ESTOQUE"},
                                    {"mov.", "GERAR_MOVIMENTO"}});
    BotoesVerticais();
    FocoAoIncluir("DESCRICAO");
    // Scrolling can move from an entry to an exit without the radio being touched, so the list has
    // to follow the record as well.
    AoRolar(DataWork, [this] { ListaNaturezas(); });
    Tamanho(820, 0);
}

// A classification of exits lists the exits' natures first.
void TFrmCadClassPedido::ListaNaturezas(bool sempre)
{
    constexpr int saida = 1;
    // FormClose closes the dataset, so it is tested before the column is read. A record with no
    // movement yet counts as an entry.
    const bool saidas = DataWork.IsOpen() && DataWork["TIPO_MOVIMENTO"].Int() == saida;
    // Going from one exit to another keeps the loaded list; going from an exit to an entry loads
    // it again.
    if (sempre || saidas != saidasPrimeiro_) {
        saidasPrimeiro_ = saidas;
        cadastros_.Dados_CFOP(saidas);
    }
}

void TFrmCadClassPedido::FormShow()
{
    cadastros_.Dados_PedidoClassificacao(MovimentoDaClassificacao::Todos);
    // Forced, because saidasPrimeiro_ starts as false: with an entry as the first record the
    // comparison would find no change and the natures would not be loaded.
    ListaNaturezas(true);
    lista_->Foca();
}

void TFrmCadClassPedido::FormClose()
{
    // The base class closes first, while the dataset is still open for it.
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

void TFrmCadClassPedido::ActConfirmarExecute()
{
    // Done before the base class confirms, so that the code belongs to the same edit as the name.
    // When no nature has that name, CFOP keeps what it had.
    if (DataWork.IsEditing() && cadastros_.CdsCFOP.Locate("CFNOME", DataWork["NATOP"]))
        DataWork.Set("CFOP", cadastros_.CdsCFOP["CFCOD"]);
    TFrmCadPadrao::ActConfirmarExecute();
}

} // namespace velvora
