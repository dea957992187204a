/*
 * Opens a cash day, records its entries and closes it. CdsCaixa holds the day being worked on and
 * CdsCaixaMov the entries, and their OnNewRecord handlers fill in the defaults of new rows.
 * GravaLancamento and both ways of closing lock the day's row through TravaDiaAberto and test it
 * again, since it may have been closed after the dataset was read. Grava_MovCaixa finds and locks
 * the day by itself and inserts straight into the database.
 */
#include "commercial/financeiro/caixa.h"

#include "commercial/financeiro/valores.h"
#include "data/transaction.h"
#include "shell/rotinas/expediente.h"
#include "shell/rotinas/vez.h"

namespace velvora {

namespace {

// Origin of the entries that Suprimento and Sangria make.
constexpr char origemAvulsa[] = "MOVIMENTO";

Params Colunas(const MovimentoDeCaixa& movimento)
{
    return {{"HISTORICO", movimento.historico},
            {"ORIGEM", movimento.origem},
            {"DC", movimento.direcao},
            {"VALOR", movimento.valor}};
}

} // namespace

// Existence is tested first, because without a row there is no FECHADO to read, and the user is
// told which of the two cases it is.
void ExigeDiaAberto(const Row& dia)
{
    if (!dia.Exists())
        throw Recusa("Não há caixa aberto. Verifique!!!");
    if (dia["FECHADO"].Flag())
        throw Recusa("O caixa já foi fechado!!!");
}

Caixa::Caixa(Contexto& ctx) : CdsCaixa(ctx.db, "caixa"), CdsCaixaMov(ctx.db, "caixa_mov"), ctx_(ctx)
{
    CdsCaixa.OnNewRecord = [this] { NovoDia(); };
    CdsCaixa.SetDisplayFormat({"VALOR_ABERTURA", "VALOR_FECHAMENTO"}, mascaraDeCentavos);
    CdsCaixa.SetDisplayFormat({"HORA_ABERTURA", "HORA_FECHAMENTO"}, "hh:mm");
    CdsCaixaMov.OnNewRecord = [this] { NovoMovimento(); };
    CdsCaixaMov.SetDisplayFormat({"VALOR"}, mascaraDeCentavos);
}

void Caixa::NovoDia()
{
    CdsCaixa.SetNewKey();
    CdsCaixa.Set({{"IDEMPRESA", ctx_.IdEmpresaAtual},
                  {"DATA_ABERTURA", ctx_.relogio.DataAtual()},
                  {"HORA_ABERTURA", ctx_.relogio.HoraAtual()},
                  {"VALOR_ABERTURA", 0},
                  {"VALOR_FECHAMENTO", 0},
                  {"FECHADO", "N"},
                  {"CAIXA", ctx_.paf.gCaixa},
                  {"NUMSERIEFAB", ctx_.paf.gSerial},
                  {"IDOPERADOR", ctx_.paf.gIDOperador}});
}

// The day and its employee come from the current row of CdsCaixa, so the day has to be loaded
// there before an entry is appended.
void Caixa::NovoMovimento()
{
    CdsCaixaMov.SetNewKey();
    CdsCaixaMov.Set({{"ID_CAIXA", CdsCaixa["ID"]},
                     {"IDFUNC", CdsCaixa["IDFUNC"]},
                     {"DATA_MOV", ctx_.relogio.DataAtual()},
                     {"VALOR", 0}});
}

bool Caixa::Dados_Caixa(QDate abertura, bool somenteAberto)
{
    Sql sql("select * from caixa where data_abertura = :dia", {{"dia", abertura}});
    if (somenteAberto)
        sql.Add("and fechado = 'N'");
    return CdsCaixa.Open(sql.Add("order by id"));
}

bool Caixa::Dados_Caixa_Aberto()
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return CdsCaixa.Open("select * from caixa where fechado = 'N' order by id + 0");
}

bool Caixa::Dados_CaixaMov(QDate dia)
{
    return CdsCaixaMov.Open("select * from caixa_mov where data_mov = :dia order by id + 0", {{"dia", dia}});
}

bool Caixa::ExisteDia(QDate abertura) const
{
    return ctx_.db.Exists("select 1 from caixa where data_abertura = :dia", {{"dia", abertura}});
}

std::optional<CaixaAberto> Caixa::VerificaCaixaAberto() const
{
    // Of several days without a closing date at this cash desk, the latest is taken. The left join
    // still finds a day whose operator has no user row.
    const Row dia = ctx_.db.SelectRow("select first 1 c.data_abertura, u.usuario from caixa c "
                                      "left join usuarios u on u.id = c.idoperador "
                                      "where c.data_fechamento is null and c.caixa = :caixa "
                                      "order by c.data_abertura desc",
                                      {{"caixa", ctx_.paf.gCaixa}});
    if (!dia.Exists())
        return std::nullopt;
    return {{dia["USUARIO"].Text(), dia["DATA_ABERTURA"].Date()}};
}

// Returns false, with nothing written, when this cash desk has no day that was opened today and
// still lacks a closing date.
bool Caixa::Grava_MovCaixa(const MovimentoDeCaixa& movimento)
{
    const QDate hoje = ctx_.relogio.DataAtual();
    Transaction transacao(ctx_.db);
    // The lock holds the row until the transaction ends, so the day cannot be closed between this
    // check and the insert.
    const Row dia = ctx_.db.SelectRow("select id, idfunc from caixa where data_abertura = :hoje and caixa = :caixa "
                                      "and data_fechamento is null with lock",
                                      {{"hoje", hoje}, {"caixa", ctx_.paf.gCaixa}});
    if (dia.Exists()) {
        ctx_.db.Insert("caixa_mov", {{"ID_CAIXA", dia["ID"]},
                                     {"IDFUNC", dia["IDFUNC"]},
                                     {"DATA_MOV", hoje},
                                     {"HISTORICO", CdsCaixaMov.FieldByName("HISTORICO").Convert(movimento.historico)},
                                     {"ORIGEM", movimento.origem},
                                     {"DC", movimento.direcao},
                                     {"VALOR", movimento.valor},
                                     {"IDPEDIDO", 0}});
    }
    transacao.Commit();
    return dia.Exists();
}

bool Caixa::FechadoHoje() const
{
    return ctx_.db.Exists("select 1 from caixa where data_abertura = :hoje and caixa = :caixa "
                          "and data_fechamento is not null",
                          {{"hoje", ctx_.relogio.DataAtual()}, {"caixa", ctx_.paf.gCaixa}});
}

void Caixa::GravaFechamentoCaixaDiario(QDate dia, const ValoresPorMeio& valores)
{
    // An invalid date stands for today.
    if (!dia.isValid())
        dia = ctx_.relogio.DataAtual();
    // Without an open day on that date this returns silently, and no error tells the caller.
    if (!Dados_Caixa(dia, true))
        return;

    try {
        Transaction transacao(ctx_.db);
        // Locked before the totals are read: new entries lock the day's row too, so none can slip
        // in between the totals and the closing.
        TravaDiaAberto();
        const TotaisDoCaixa totais = TotaisCaixaDia(ctx_, dia);
        // Credits of 500 and debits of 120 give a closing value of 380.
        GravaFechamento({{"VALOR_FECHAMENTO", totais.TotalCreditosDia - totais.TotalDebitosDia},
                         {"VALOR_DINHEIRO", valores.Dinheiro},
                         {"VALOR_CARTAO", valores.Cartao},
                         {"VALOR_CHEQUE", valores.Cheque},
                         {"VALOR_OUTROS", valores.Outros}});
        transacao.Commit();
    } catch (const DatabaseError& erro) {
        // By now the transaction has ended without its Commit, which is why the message can say
        // that nothing was saved. A refusal from TravaDiaAberto is not caught here and keeps its
        // own text.
        throw Recusa(NaoGravado("Erro ao efetuar fechamento!!!", "Nada do fechamento foi gravado.", erro));
    }
}

ResumoDoCaixa Caixa::Resumo() const
{
    const TotaisDoCaixa totais = TotaisCaixaDia(ctx_, CdsCaixa["DATA_ABERTURA"].Date());
    // A negative opening value counts as zero.
    return {std::max(CdsCaixa["VALOR_ABERTURA"].Money(), Currency()), totais.TotalCreditosDia, totais.TotalDebitosDia};
}

void Caixa::RecusaSeJaAberto() const
{
    if (ExisteDia(ctx_.relogio.DataAtual()))
        throw Recusa("Já existe caixa aberto para o dia!!!");
}

void Caixa::GravaAbertura()
{
    if (CdsCaixa["IDFUNC"].Int() <= 0)
        throw Recusa("É necessário selefionar o funcinário!!!");
    ExigeValorNaoNegativo(CdsCaixa["VALOR_ABERTURA"].Money());

    Transaction transacao(ctx_.db);
    // The turn is awaited before looking for an existing day. In the other order, two openings at
    // once could both find none and both be saved.
    AguardaAVez(ctx_.db);
    RecusaSeJaAberto();
    GravaDados(CdsCaixa);
    transacao.Commit();
}

void Caixa::ExigeCaixaDeHoje()
{
    const QDate hoje = ctx_.relogio.DataAtual();
    // An empty dataset passes this test; the reading below then settles whether there is a day.
    if (!CdsCaixa.IsEmpty() && CdsCaixa["DATA_ABERTURA"].Date() != hoje)
        throw Recusa("Não é permitido efetuar lançamentos em data diferente da atual!!!");
    // Read again, so that the test sees the day as it is now, not as it was when the form loaded
    // it.
    Dados_Caixa(hoje);
    ExigeDiaAberto(CdsCaixa.Current());
}

void Caixa::GravaLancamento()
{
    if (CdsCaixaMov["DC"].IsBlank())
        throw Recusa("É necessário informar se é Debito ou Credito!!!");
    // Brought to cents before the check, so that 0.004 is refused as zero instead of being saved.
    const Currency valor = EmCentavos(CdsCaixaMov["VALOR"].Float());
    ExigeValorPositivo(valor);

    Transaction transacao(ctx_.db);
    TravaDiaAberto();
    // Stores the value that was checked in place of the one typed.
    CdsCaixaMov.Set("VALOR", valor);
    GravaDados(CdsCaixaMov);
    transacao.Commit();
}

void Caixa::Suprimento(Currency valor)
{
    Lanca({"SUPRIMENTO DE CAIXA", origemAvulsa, Direcao::Entrada, valor});
}

void Caixa::Sangria(Currency valor, const QString& motivo)
{
    Lanca({"SANGRIA DE CAIXA- MOTIVO: " + motivo, origemAvulsa, Direcao::Saida, valor});
}

void Caixa::Lanca(const MovimentoDeCaixa& movimento)
{
    ExigeCaixaDeHoje();
    // Opens the entries that Append adds to. ExigeCaixaDeHoje comes first because it loads the day
    // whose id NovoMovimento copies.
    Dados_CaixaMov(ctx_.relogio.DataAtual());

    // Encloses the transaction that GravaLancamento starts, so the entry is final only with the
    // Commit here.
    Transaction transacao(ctx_.db);
    CdsCaixaMov.Append(Colunas(movimento));
    GravaLancamento();
    transacao.Commit();
}

// The closing value is the amount counted by the user, whereas GravaFechamentoCaixaDiario works it
// out from the day's totals.
void Caixa::Fecha(Currency valorContado)
{
    ExigeValorNaoNegativo(valorContado);

    Transaction transacao(ctx_.db);
    TravaDiaAberto();
    GravaFechamento({{"VALOR_FECHAMENTO", valorContado}});
    transacao.Commit();
}

QString NaoGravado(const QString& falha, const QString& nadaGravado, const DatabaseError& erro)
{
    return falha + "\n\n" + nadaGravado + " " + erro.Mensagem();
}

// Reads FECHADO from the database, because CdsCaixa may be out of date. The lock lasts as long as
// the caller's transaction, so this has to be called inside one.
void Caixa::TravaDiaAberto()
{
    ExigeDiaAberto(ctx_.db.SelectRow("select fechado from caixa where id = :id with lock", {{"id", CdsCaixa["ID"]}}));
}

// Closes the current row of CdsCaixa. Callers run TravaDiaAberto first, in the same transaction.
void Caixa::GravaFechamento(const Params& valores)
{
    CdsCaixa.Edit();
    CdsCaixa.Set(valores);
    // The date and the flag have to change together: VerificaCaixaAberto, Grava_MovCaixa and
    // FechadoHoje go by DATA_FECHAMENTO, while ExigeDiaAberto and the queries for open days go by
    // FECHADO.
    CdsCaixa.Set({{"DATA_FECHAMENTO", ctx_.relogio.DataAtual()},
                  {"HORA_FECHAMENTO", ctx_.relogio.HoraAtual()},
                  {"FECHADO", "S"}});
    GravaDados(CdsCaixa);
}

} // namespace velvora
