/*
 * Three registers over datasets that belong to TDmPosto. Each constructor lays out fields and grid
 * once, and FormShow reopens the datasets whenever the form is shown, so nothing here keeps rows
 * of its own but the tank form's list of fuels. Tanks, pumps and nozzles are deleted by the
 * service, once the user confirms, because it refuses a row that others depend on. The pump form
 * is also a master and detail, reopening the seals as its current pump changes.
 */
#include "store/posto/forms/equipamentos.h"

#include "data/saving.h"
#include "data/transaction.h"
#include "shell/contexto.h"
#include "store/posto/dm_posto.h"

namespace velvora {

TFrmCadTanques::TFrmCadTanques(TDmPosto& posto)
    : TFrmCadPadrao(posto.ctx.prompts, "Cadastro de Tanques", posto.CdsTanques), posto_(posto),
      combustiveis_(posto.ctx.db)
{
    ui::Painel& tanque = Corpo().Grupo("Tanque");
    tanque.Inteiro("Número", "TANQUE_NUMERO").Lista("Combustível", "ID_PRODUTO", combustiveis_, "ID", {"DESCRICAO"});
    // Both figures feed the book of the fuel. A purchase is split among the fuel's tanks by
    // capacity: 10000 litres into tanks of 15000 and 5000 go in as 7500 and 2500. Changing either
    // figure also makes the book pass over the closings it kept for the old ones.
    tanque.Linha().Campo("Capacidade (litros)", "CAPACIDADE").Campo("Estoque inicial (litros)", "ESTOQUE_INICIAL");
    tanque.Dica("O que havia no tanque antes da primeira compra ou abastecimento registrados; no tanque que se junta "
                "a um combustível já movimentado, o que havia nele ao ser cadastrado");
    Corpo().Grade(DataWork, {{"Tanque", "TANQUE_NUMERO"},
                             {"Combustível", "COMBUSTIVEL"},
                             {"Capacidade", "CAPACIDADE"},
                             {"Estoque inicial", "ESTOQUE_INICIAL"}});
    BotoesVerticais();
    FocoAoIncluir("TANQUE_NUMERO");
    Tamanho(760, 420);
}

void TFrmCadTanques::FormShow()
{
    // Reopened at each showing, so a product just marked as fuel can be chosen; one without the
    // mark never appears.
    combustiveis_.Open("select id, descricao from produtos where combustivel = 'S' order by descricao");
    posto_.Dados_Tanques();
}

void TFrmCadTanques::ActConfirmarExecute()
{
    TFrmCadPadrao::ActConfirmarExecute();
    // COMBUSTIVEL is the product's name and not a field of the tank, so a tank moved to another
    // fuel needs its rows read again to show the new one.
    DataWork.Refresh();
}

void TFrmCadTanques::ActExcluirExecute()
{
    if (ConfirmaExclusao())
        posto_.ExcluiTanque();
}

TFrmCadBomba::TFrmCadBomba(TDmPosto& posto)
    : TFrmCadPadrao(posto.ctx.prompts, "Cadastro de Bombas", posto.CdsBombas), posto_(posto)
{
    ui::Painel& bomba = Corpo().Grupo("Bomba");
    bomba.Inteiro("Número", "BOMBA_NUMERO").Campo("Fabricante", "FABRICANTE").Maiusculas();
    bomba.Linha().Campo("Modelo", "MODELO").Maiusculas().Campo("Nº de série", "SERIE").Maiusculas();
    bomba.Lista("Medição", "TIPO_MEDICAO",
                {{"Analógica", TipoDeMedicao::Analogica}, {"Digital", TipoDeMedicao::Digital}});
    Corpo()
        .Grade(
            DataWork,
            {{"Bomba", "BOMBA_NUMERO"}, {"Fabricante", "FABRICANTE"}, {"Modelo", "MODELO"}, {"Nº de série", "SERIE"}})
        .Altura(4);
    DescreveLacres(Corpo().Grupo("Lacres"));
    AoRolar(DataWork, [this] { posto_.Dados_Lacres(DataWork["ID"].Int()); });
    BotoesVerticais();
    FocoAoIncluir("BOMBA_NUMERO");
    Tamanho(820, 580);
}

void TFrmCadBomba::DescreveLacres(ui::Painel& lacres)
{
    ClientDataSet& daBomba = posto_.CdsLacres;
    // A seal belongs to the current pump, so without a pump there is nothing to attach it to.
    lacres.HabilitadoSe([this] { return !DataWork.IsEmpty(); });
    // The number and the date are held by the form's own controls, not by a dataset row, so typing
    // them leaves CdsLacres untouched. The limit comes from the field's size and follows the
    // column if that changes.
    lacres.Campo("Nº do lacre", lacre_).Limite(daBomba.FieldByName("NUM_LACRE").size).Maiusculas();
    lacres.Data("Aplicado em", aplicacao_).Inicial(posto_.ctx.relogio.DataAtual());
    lacres.Botao("Adicionar", ui::icone::Incluir, [this] { AdicionaLacre(); });
    lacres.Botao("Remover", ui::icone::Excluir, [this] { RemoveLacre(); });
    lacres.HabilitadoSe([&daBomba] { return !daBomba.IsEmpty(); });
    lacres.Grade(daBomba, {{"Lacre", "NUM_LACRE"}, {"Aplicação", "DATA_APLIC"}}).Altura(3);
}

void TFrmCadBomba::FormShow()
{
    posto_.Dados_Bombas();
    // The pumps must be open by now, since the seals are sought by the current pump's ID.
    posto_.Dados_Lacres(DataWork["ID"].Int());
}

void TFrmCadBomba::ActExcluirExecute()
{
    if (ConfirmaExclusao())
        posto_.ExcluiBomba();
}

void TFrmCadBomba::AdicionaLacre()
{
    // The pump goes first because the seal refers to it: one still being typed must be recorded
    // before it can have seals.
    GravaDados(DataWork);
    // Opened after the pump is saved, so it covers the seal alone.
    Transaction transacao(posto_.ctx.db);
    posto_.CdsLacres.Append({{"NUM_LACRE", lacre_->Valor()}, {"DATA_APLIC", aplicacao_->Valor()}});
    GravaDados(posto_.CdsLacres);
    transacao.Commit();
    // The date is kept, so several seals applied on one day need only their numbers typed.
    lacre_->Define({});
    lacre_->Foca();
}

void TFrmCadBomba::RemoveLacre()
{
    // The service has no deletion for seals, so the current row is deleted and saved right here.
    if (ConfirmaExclusao())
        ExcluiEGrava(posto_.CdsLacres);
}

TFrmCadBicos::TFrmCadBicos(TDmPosto& posto)
    : TFrmCadPadrao(posto.ctx.prompts, "Cadastro de Bicos de Combustível", posto.CdsBicos), posto_(posto)
{
    ui::Painel& bico = Corpo().Grupo("Bico");
    // The book finds fuellings by this number and not by the nozzle's key, so after a change it
    // finds those recorded under the new number.
    bico.Campo("Nº no concentrador", "BICO_CONCENTRADOR").Maiusculas();
    bico.Lista("Bomba", "ID_BOMBA", posto.CdsBombas, "ID", {"BOMBA_NUMERO", "MODELO"});
    bico.Lista("Tanque", "ID_TANQUE", posto.CdsTanques, "ID", {"TANQUE_NUMERO", "COMBUSTIVEL"});
    // The two work together: a purchase takes off the pending loss of a released nozzle, while an
    // unreleased one goes on holding its litres.
    bico.Linha().Campo("Perda pendente (litros)", "PERDA_PENDENTE").Marca("Estoque liberado", "ESTOQUE_LIBERADO");
    bico.Dica("A perda pendente sai do estoque na próxima compra do combustível").Marca("Ativo", "ATIVO");
    Corpo().Grade(DataWork, {{"Bico", "BICO_CONCENTRADOR"},
                             {"Bomba", "BOMBA_NUMERO"},
                             {"Tanque", "TANQUE_NUMERO"},
                             {"Combustível", "COMBUSTIVEL"},
                             ui::Coluna("Ativo", "ATIVO").Marca()});
    BotoesVerticais();
    FocoAoIncluir("BICO_CONCENTRADOR");
    Tamanho(820, 420);
}

void TFrmCadBicos::FormShow()
{
    // Pumps and tanks fill the two lists of this form, so they are opened before the nozzles that
    // point to them.
    posto_.Dados_Bombas();
    posto_.Dados_Tanques();
    posto_.Dados_Bicos();
}

void TFrmCadBicos::ActConfirmarExecute()
{
    TFrmCadPadrao::ActConfirmarExecute();
    // The pump's number, the tank's number and the fuel come from other tables, and are read again
    // to match the keys just saved.
    DataWork.Refresh();
}

void TFrmCadBicos::ActExcluirExecute()
{
    if (ConfirmaExclusao())
        posto_.ExcluiBico();
}

} // namespace velvora
