/*
 * Keeps service orders and their hours consistent while they are edited, closed, reopened and
 * deleted. The constructor hangs the rules on the dataset events: scrolling to an order loads its
 * hours, new rows get their defaults, and posting runs the note checks and fills the derived
 * columns. Saving or deleting hours runs inside SobTrava, where the state of the order and its
 * note are checked before anything is written. For closing, ConfereFinalizacao must pass before
 * MarcaFinalizado, whose dates and value EfeitosDoFechamento then reads to describe the
 * receivables.
 */
#include "commercial/servicos/ordens_de_servico.h"

#include "base/erro.h"
#include "commercial/servicos/nfse_da_ordem.h"
#include "commercial/servicos/nota_de_servico.h"

namespace velvora {
namespace {

constexpr char jaFechada[] = "Esta Ordem de Serviço já esta fechada. Verifique!!!";
constexpr char horasDeOsFechada[] = "Não é permitido registrar horas para OS fechada!!!";

} // namespace

// The query comes back without an ordering, so that each caller can add its own "order by" after
// the optional status condition.
Sql OrdensDoPeriodo(const Periodo& periodo, StatusOS status)
{
    Sql sql("select * from ord_servico where data_os between :inicio and :fim",
            {{"inicio", periodo.inicio}, {"fim", periodo.fim}});
    // Relies on Todas being the last enumerator: a status added after it would not be filtered.
    if (status < StatusOS::Todas)
        sql.Add("and status = :status", {{"status", status}});
    return sql;
}

OrdensDeServico::OrdensDeServico(Contexto& ctx)
    : Documento(ctx, "ord_servico", {"STATUS"}), CdsOSHoras(ctx.db, "os_horas")
{
    CdsOS.OnNewRecord = [this] { NovaOrdem(); };
    CdsOS.BeforePost = [this] { AntesDeGravarOrdem(); };
    // However it is deleted, an order never leaves a note that no order keeps.
    CdsOS.BeforeDelete = [this](const Row& ordem) { ConfereExclusaoDaNota(ctx_.db, ordem["ID"].Int()); };
    // Hours still pending for another order do not hold the reload back; only those of the order
    // now current do.
    CdsOS.AfterScroll = [this] {
        // Reading the same order again must not drop the hours being typed.
        if (!HaHorasPorGravar() || CdsOSHoras["ID_OS"].Int() != Id())
            RecarregaDetalhes();
    };
    CdsOS.SetDisplayFormat({"VALOR_COBRADO", "DESCONTO", "ACRESCIMO", "OUTROS", "VALOR_PAGO"}, ctx.paf.gMascaraDec());

    CdsOSHoras.OnNewRecord = [this] { NovasHoras(); };
    CdsOSHoras.BeforePost = [this] { AntesDeGravarHoras(); };
}

bool OrdensDeServico::Dados_OS(const Periodo& periodo, StatusOS status)
{
    return CdsOS.Open(OrdensDoPeriodo(periodo, status).Add("order by id"));
}

bool OrdensDeServico::Dados_OSHoras(int idOS)
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return CdsOSHoras.Open("select * from os_horas where id_os = :id order by id + 0", {{"id", idOS}});
}

void OrdensDeServico::NovaOrdem()
{
    CdsOS.SetNewKey();
    CdsOS.Set({{"IDEMPRESA", ctx_.IdEmpresaAtual},
               {"DATA_OS", ctx_.relogio.DataAtual()},
               {"HORA_OS", ctx_.relogio.HoraAtual()},
               {"STATUS", StatusOS::Lancada}});
    // The closing code tests against zero: VALOR_COBRADO must rise above it, and a VALOR_PAGO left
    // at it takes the charged value.
    for (const char* coluna : {"VALOR_COBRADO", "DESCONTO", "ACRESCIMO", "OUTROS", "VALOR_PAGO"})
        CdsOS.Set(coluna, 0);
}

void OrdensDeServico::AntesDeGravarOrdem()
{
    // What the user changed, before the joined work texts of the hours, whose own save answers for them.
    if (CdsOS.State() == DataSetState::Edit)
        ConfereAlteracaoDaNota(ctx_.db, Id(), OQueMudaNaNota(CdsOS));
    // A number kept from before stays until it is changed.
    if (const QString controle = CdsOS["N_CONTROLE"].Text();
        CdsOS.State() == DataSetState::Insert || controle != CdsOS.OldValue("N_CONTROLE").Text())
        ConfereNumeroDeControle(controle);
    // Recomputed at each post of a concluded order, so the total is not left to typing.
    if (CdsOS["STATUS"].As<StatusOS>() == StatusOS::Concluida)
        CdsOS.Set("TEMPO_GASTO", TempoGastoOS(ctx_, Id()));
    // Without hours, the text typed in the order stays.
    if (!CdsOSHoras.IsEmpty())
        CdsOS.Set("REALIZADO", ServicosRealizadosOS(ctx_, Id()));
}

void OrdensDeServico::DefineCliente(int idContato)
{
    const Row contato = ctx_.db.SelectRow("select * from contato where id = :id", {{"id", idContato}});
    if (!contato.Exists())
        throw Recusa("Cliente não encontrado. Verifique!!!");
    // Editing starts only once the contact is found, so an unknown one leaves the order untouched.
    CdsOS.Edit();
    CdsOS.Set("ID_CONTATO", idContato);
    PreencheDadosCliente(contato);
}

// Copies the delivery address and the contact's identification into the order's own columns; a
// later change to the contact does not reach the order through this code.
void OrdensDeServico::PreencheDadosCliente(const Row& contato)
{
    CdsOS.Set({{"CONTATO", contato["NOME"]},
               {"ENDERECO", contato["END_ENTREGA"]},
               {"NUMERO", contato["NUM_END_ENTREGA"]},
               {"COMPLEMENTO", contato["COMPL_ENT"]},
               {"BAIRRO", contato["BAIRRO_END_ENTREGA"]},
               {"CIDADE", contato["CID_END_ENTREGA"]},
               {"UF", contato["UF_END_ENT"]},
               {"CEP", contato["CEP_END_ENTREGA"]},
               {"TELEFONE", contato["TELEFONE"]},
               {"CELULAR", contato["CELULAR"]},
               {"CNPJCPF", contato["CNPJ_CPF"]},
               {"INSCRICAORG", contato["INSC_RG"]}});
}

void OrdensDeServico::NovasHoras()
{
    const QDate hoje = ctx_.relogio.DataAtual();
    CdsOSHoras.SetNewKey();
    CdsOSHoras.Set({{"ID_OS", Id()}, {"DATA_OS", hoje}, {"DATA_TRAB", hoje}});
}

void OrdensDeServico::AntesDeGravarHoras()
{
    // An end before the start is on the next day: a negative difference wraps around midnight.
    const int duracao = CdsOSHoras["HORA_INICIO"].Time().msecsTo(CdsOSHoras["HORA_FIM"].Time());
    // From 22:00 to 01:30 the difference is -20h30, which added to midnight wraps to 03:30. Equal
    // times give 00:00, and so does a missing one, as msecsTo answers 0 for an invalid time.
    CdsOSHoras.Set("TEMPO_GASTO", QTime(0, 0).addMSecs(duracao));
}

void OrdensDeServico::ConfereInclusaoDeHoras() const
{
    if (CdsOS.IsEmpty())
        throw Recusa("É necessário inserir uma OS antes de registrar os horarios de trabalho!!!");
    if (Fechada())
        throw Recusa(horasDeOsFechada);
    // A row still being edited has to be saved before another is added.
    if (CdsOSHoras.IsEditing())
        throw Recusa("É necessário gravar os dados!");
}

void OrdensDeServico::ConfereExclusaoDeHoras() const
{
    if (Fechada())
        throw Recusa("Não é permitido excluir lançamento de horas para OS fechada!!!");
}

void OrdensDeServico::GravaHoras()
{
    SobTrava([this] {
        if (Fechada())
            throw Recusa(horasDeOsFechada);
        // Must precede the save: it compares the hours stored in the database with those in the
        // dataset, and after GravaDados the two would no longer differ.
        ConfereHorasDaNota();
        GravaDados(CdsOSHoras);
        RecarregaDetalhes();
        // Only an order without a valid start takes one, so hours added later with an earlier date
        // do not move it.
        if (!CdsOS["DATA_INICIO"].Date().isValid())
            GravaNoCabecalho({{"DATA_INICIO", CdsOSHoras["DATA_TRAB"]}, {"HORA_INICIO", CdsOSHoras["HORA_INICIO"]}});
    });
}

void OrdensDeServico::ExcluiHoras()
{
    // The key is taken before Cancel, which may change the current row.
    const Value horas = CdsOSHoras["ID"];
    CdsOSHoras.Cancel();
    SobTrava([&] {
        ConfereExclusaoDeHoras();
        // The row is still in the dataset, so its key is passed for the comparison to leave it
        // out.
        ConfereHorasDaNota(horas);
        GravaDados(CdsOSHoras);
        ctx_.db.Delete("os_horas", {{"ID", horas}});
    });
}

// The hours' work texts, joined, are the service that the order's RPS says was done; without hours, the order's own
// text is, which the first hours replace.
void OrdensDeServico::ConfereHorasDaNota(const Value& excluidas)
{
    // Deleting the last hours brings the order's stored text back into play, and adding the first
    // ones takes it out.
    const auto servico = [this](bool comHoras, const QString& dasHoras) {
        return comHoras ? dasHoras : CdsOS.OldValue("REALIZADO").Text();
    };
    const bool tinhaHoras = ctx_.db.Scalar("select count(*) from os_horas where id_os = :id", {{"id", Id()}}).Int() > 0;
    const QString antes = servico(tinhaHoras, ServicosRealizadosOS(ctx_, Id()));
    QString depois;
    bool temHoras = false;
    for (const Row& horas : CdsOSHoras.Rows()) {
        if (horas["ID"] == excluidas)
            continue;
        temHoras = true;
        // Joined with no separator, in dataset order: "A" and "B" give "AB". The comparison holds
        // only while ServicosRealizadosOS joins the stored hours in the same way.
        depois += horas["REALIZADO"].Text();
    }
    // Changes that leave the text alone, such as other times or dates, do not involve the note.
    if (servico(temHoras, depois) != antes)
        ConfereAlteracaoDaNota(ctx_.db, Id(), {"o serviço realizado, das horas trabalhadas"});
}

void OrdensDeServico::ConfereFinalizacao() const
{
    if (CdsOSHoras.IsEmpty())
        throw Recusa("É necessário cadastrar as horas trabalhadas!!!");
    if (CdsOS["VALOR_COBRADO"].Money() <= 0)
        throw Recusa("É necessário informar o valor da Ordem de Serviço!!!");
    // Reads the status as edited, unlike Fechada, so an order merely set to "Concluída" in the
    // current edit is refused as well.
    if (CdsOS["STATUS"].As<StatusOS>() == StatusOS::Concluida)
        throw Recusa(jaFechada);
    if (CdsOS["STATUS"].As<StatusOS>() == StatusOS::NaoAprovada)
        throw Recusa("Esta Ordem de Serviço esta marcada como não aprovada. Verifique!!!");
    ConfereParcelas();
}

void OrdensDeServico::ConfereReabertura() const
{
    // Reopening deletes the order's receivables, which is why one with settled accounts stays
    // closed.
    if (ExisteContaMovimentadaOS(ctx_, Id()))
        throw Recusa("Não pode liberar Ordem de Serviço com contas quitadas. Verifique!!!");
}

void OrdensDeServico::ConfereExclusao() const
{
    if (Fechada())
        throw Recusa(jaFechada);
    ConfereExclusaoDaNota(ctx_.db, Id());
}

void OrdensDeServico::MarcaFinalizado()
{
    // Needs at least one row of hours, which ConfereFinalizacao ensures. The rows are ordered by
    // id, so the end comes from the hours entered last, not from the latest date.
    const Row ultimas = CdsOSHoras.RowAt(CdsOSHoras.RecordCount() - 1);
    CdsOS.Set({{"STATUS", StatusOS::Concluida}, {"DATA_FIM", ultimas["DATA_TRAB"]}, {"HORA_FIM", ultimas["HORA_FIM"]}});
    // With 300.00 charged, a paid value of 0 becomes 300.00, while 280.00 stays.
    if (CdsOS["VALOR_PAGO"].Money() <= 0)
        CdsOS.Set("VALOR_PAGO", CdsOS["VALOR_COBRADO"]);
}

// Reads DATA_FIM and VALOR_PAGO, both settled by MarcaFinalizado, so it has to run after it. The
// receivables add up to the paid value, not the charged one.
OrdensDeServico::Efeitos OrdensDeServico::EfeitosDoFechamento() const
{
    const Row ordem = CdsOS.Current();
    return {.contas = PelaFormaDePagamento(ordem["FORMAPAGTO"], {.origem = {.ordemDeServico = Id()},
                                                                 .idContato = ordem["ID_CONTATO"].Int(),
                                                                 .contato = ordem["CONTATO"].Text(),
                                                                 .dataBase = ordem["DATA_FIM"].Date(),
                                                                 .total = ordem["VALOR_PAGO"].Float()})};
}

} // namespace velvora
