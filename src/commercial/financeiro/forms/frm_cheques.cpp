/*
 * Searches cheques by period, status and the beginning of a name, and returns the id of the one
 * chosen. It reads into a dataset of its own, so searching does not disturb a cheque loaded in the
 * window that opened it. Localiza turns the controls into a filter whose query fills the grid; it
 * runs when the window is shown, on F2 and on Enter in the name field.
 */
#include "commercial/financeiro/forms/frm_cheques.h"

#include "commercial/financeiro/cheques.h"
#include "shell/contexto.h"

namespace velvora {
namespace {

// The position is the stored status, for the options and for the grid alike: 3 is "3 -
// Compensado". Reordering the names would mislabel saved cheques.
QStringList NomesDosStatus()
{
    return {"0 - A Depositar", "1 - Depositado", "2 - Pre-Datado", "3 - Compensado", "4 - Devolvido"};
}

QString NomeDoStatus(const Row& cheque)
{
    // QStringList::value() returns an empty text for a position outside the list, so a status of 7
    // shows as blank instead of failing.
    return NomesDosStatus().value(cheque["STATUS"].Int());
}

} // namespace

ui::Opcoes OpcoesDeStatusDoCheque()
{
    return ui::PorIndice(NomesDosStatus());
}

TFrmCheques::TFrmCheques(Contexto& ctx) : TFrmPadrao(ctx.prompts, "Consultar cheques"), cheques_(ctx.db)
{
    ui::Acao& localizar = NovaAcao("F2 - Localizar", ui::icone::Pesquisar, [this] { Localiza(); }).Tecla(Qt::Key_F2);

    ui::Painel& filtro = Corpo().Grupo();
    periodo_.Descreve(filtro, ctx.relogio.DataAtual()).Marca("Data de Cadastro", porCadastro_);
    filtro.Lista("Status", status_, OpcoesDeStatusDoCheque());
    filtro.Lista("Tipo de pesquisa", busca_, ui::PorIndice({"0 - Cliente", "1 - Emitente"}));
    filtro.Campo("Localizar", nome_).AoEnter([this] { Localiza(); });
    DescreveLista();

    Rodape().Botao(localizar, ui::FormaDoBotao::Grande).Espaco();
    Rodape().Botao(AcaoDeFechar("F10 - Encerrar").Tecla(Qt::Key_F10), ui::FormaDoBotao::Grande);
    Tamanho(1120, 520);
}

void TFrmCheques::DescreveLista()
{
    lista_ = &Corpo().Grade(cheques_, {{"Emissão", "DATA_EMISSAO"},
                                       {"Banco", "COD_BANCO"},
                                       {"Conta", "NUM_CONTA"},
                                       {"No.Cheque", "NUM_CHEQUE"},
                                       {"Agência", "AGENCIA"},
                                       ui::Coluna("Valor", "VALOR").Casas(2),
                                       {"Bom para", "BOM_PARA"},
                                       {"Emitente", "EMITENTE"},
                                       ui::Coluna("Status", "STATUS").Texto(NomeDoStatus),
                                       {"Cadastro", "DATA_CAD"},
                                       {"Pedido", "ID_PEDIDO"}});
    lista_->AoEscolher([this] {
        // The id is read while the chosen row is current. Leaving in another way keeps it at 0,
        // which the caller takes as no choice.
        sIdCheque = cheques_["ID"].Int();
        Close();
    });
}

void TFrmCheques::Localiza()
{
    // The As<> conversions turn list positions into enum values, so the status names and the two
    // search types must keep the order of their enums: picking the second search type gives the
    // Busca with value 1.
    const FiltroDeCheques filtro{.periodo = periodo_.Valor(),
                                 .porCadastro = porCadastro_->Valor().Flag(),
                                 .status = status_->Valor().As<StatusCheque>(),
                                 .busca = busca_->Valor().As<FiltroDeCheques::Busca>(),
                                 .comecoDoNome = nome_->Valor().Text()};
    cheques_.Open(filtro.Consulta());
    // Focus goes to the grid so that a cheque can be picked from the keyboard right after the
    // search.
    lista_->Foca();
}

} // namespace velvora
