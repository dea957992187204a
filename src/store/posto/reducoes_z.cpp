/*
 * Keeps Z reductions, edited in Cds60M, in step with their totalizers in registro60a. Handlers on
 * Cds60M check a reduction before it is posted and copy its identifying fields to the totalizers
 * after an update. GravaTotalizador saves the reduction and then one totalizer, and ExcluiReducao
 * removes both together.
 */
#include "store/posto/reducoes_z.h"

#include "base/exige.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "data/saving.h"
#include "data/transaction.h"

namespace velvora {
namespace {

constexpr int digitosDaAliquota = 4;

// A rate is kept as four digits, two of them decimals.
QString CodigoDoTotalizador(const QString& digitado)
{
    QString situacao = digitado.trimmed().toUpper();
    // Four digits are taken as a finished code, so 1800 stays as it is and isn't read as a rate of
    // 1800.
    if (ReducoesZ::Situacoes().contains(situacao) || (SoDigitos(situacao) && situacao.size() == digitosDaAliquota))
        return situacao;
    // Text that isn't a number counts as 0 and is refused below.
    const double aliquota = LerDouble(situacao).value_or(0);
    Exige(aliquota > 0 && aliquota < 100,
          "Informe uma alíquota, como 18,00, ou uma destas situações: " + ReducoesZ::Situacoes().join(", ") + ".");
    // A rate of 7 is scaled to 700 and padded to 0700.
    return ZerosEsquerda(Escalar(aliquota, 2), digitosDaAliquota);
}

} // namespace

ReducoesZ::ReducoesZ(Contexto& ctx) : tabelas_(ctx), db_(ctx.db)
{
    // The capture copies the handler already in place before the assignment replaces it, so that
    // it still runs, but only once the check has passed.
    Cds60M.BeforePost = [this, completa = Cds60M.BeforePost] {
        ConfereReducao();
        completa();
    };
    Cds60M.AfterApply = [this](const AppliedChange& alteracao) {
        if (alteracao.kind == AppliedChange::Kind::Updated)
            RepassaAosTotalizadores(alteracao.after);
    };
}

const QStringList& ReducoesZ::Situacoes()
{
    static const QStringList situacoes{"F", "I", "N", "FS", "IS", "NS", "DESC", "ACRE", "CANC", "OPNF"};
    return situacoes;
}

void ReducoesZ::ConfereReducao() const
{
    const Row reducao = Cds60M.Current();
    Exige(!reducao["SERIAECF"].IsBlank() && !reducao["CAIXA"].IsBlank(), "Informe o caixa e o número de série do ECF.");
    Exige(reducao["DATA_MOVIMENTO"].Date().isValid() && reducao["DATA_EMISSAO"].Date().isValid(),
          "Informe as datas do movimento e da emissão.");
    Exige(reducao["CONTADOR_REDUCAO"].Int() > 0, "Informe o contador de reduções (CRZ).");
    Exige(reducao["VENDA_BRUTA"].Float() >= 0 && reducao["GRANDE_TOTAL"].Float() >= 0,
          "Não é permitido valores negativos!!!");
    // The id test keeps a stored reduction from clashing with itself when it is edited.
    Exige(!db_.Exists("select 1 from registro60m where seriaecf = :serie and contador_reducao = :crz and id <> :id",
                      {{"serie", reducao["SERIAECF"]}, {"crz", reducao["CONTADOR_REDUCAO"]}, {"id", reducao["ID"]}}),
          "Esta redução Z já está cadastrada. Verifique!!!");
}

// Each totalizer carries a copy of what identifies its reduction.
void ReducoesZ::RepassaAosTotalizadores(const Row& reducao)
{
    Params copia;
    for (const char* coluna : {"DATA_EMISSAO", "HORA_EMISSAO", "DATA_MOVIMENTO", "SERIAECF", "CAIXA",
                               "CONTADOR_REINICIO", "CONTADOR_REDUCAO"})
        copia.push_back({coluna, reducao[coluna]});
    db_.Update("registro60a", {{"ID_REG60M", reducao["ID"]}}, copia);
}

// A reduction holds one totalizer per code: entering 18,00 after 1800 finds the same row and
// replaces its value instead of adding to it.
void ReducoesZ::GravaTotalizador(const QString& situacao, Currency valor)
{
    const QString codigo = CodigoDoTotalizador(situacao);
    Exige(valor >= 0, "Não é permitido valores negativos!!!");
    // The reduction goes first, so it passes its own checks before a totalizer is attached to it.
    // This save comes before the transaction opens.
    GravaDados(Cds60M);

    Transaction transacao(db_);
    Dados_60A();
    if (Cds60A.Locate("ALIQUOTA_TRIB", codigo))
        Cds60A.Edit();
    else
        Cds60A.Append({{"ALIQUOTA_TRIB", codigo}, {"CAIXA", Cds60M["CAIXA"]}});
    Cds60A.Set("TOTALIZADOR", valor);
    GravaDados(Cds60A);
    transacao.Commit();
}

void ReducoesZ::ExcluiReducao()
{
    Transaction transacao(db_);
    // The totalizers go first, while the current row still gives the ID that finds them.
    db_.Delete("registro60a", {{"ID_REG60M", Cds60M["ID"]}});
    ExcluiEGrava(Cds60M);
    transacao.Commit();
}

} // namespace velvora
