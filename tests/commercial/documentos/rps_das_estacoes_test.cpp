#include "commercial/servicos/nfse_da_ordem.h"

#include "base/erro.h"
#include "data/transaction.h"
#include "support/database/instalacao_de_teste.h"

#include <QDeadlineTimer>
#include <QThread>

#include <future>

namespace velvora::test {
namespace {

using testing::Optional;

/// Whether the database holds the unique index of RPS numbers, and the number that the second station keeps for its
/// order while the first keeps RPS 501 for another.
struct Corrida {
    bool indice;
    QString segundoRps;
};

/// Two stations, each on a connection of its own to one embedded database, keep an RPS for two orders of the
/// company at once. The first station's keeping stops inside its transaction, after its look among the other orders
/// and its write, until the test opens a gate; meanwhile the second station keeps its own.
class RpsDeDuasEstacoes : public TesteComBanco, public testing::WithParamInterface<Corrida> {
protected:
    RpsDeDuasEstacoes()
    {
        const int cliente = db.Insert("contato", {{"NOME", "A & B Ltda"}});
        for (int& ordem : ordens)
            ordem = db.Insert("ord_servico",
                              {{"ID_CONTATO", cliente}, {"N_CONTROLE", "501"}, {"IDEMPRESA", ctx.IdEmpresaAtual}});
        if (!GetParam().indice)
            db.ExecuteDirect("drop index " + db.Scalar("select trim(rdb$index_name) from rdb$indices where "
                                                       "rdb$relation_name = 'ORD_SERVICO' and rdb$unique_flag = 1 "
                                                       "and rdb$expression_source is not null")
                                                 .Text());
        Isql(QString("create table portao (fechado integer, chegou integer);\n"
                     "insert into portao values (1, 0);\ncommit;\nset term ^;\n"
                     "create trigger espera for ord_servico before update as begin\n"
                     "  if (new.id = %1 and new.rps_nfse is not null) then begin\n"
                     "    in autonomous transaction do update portao set chegou = 1;\n"
                     "    while (exists(select 1 from portao where fechado = 1)) do begin end\n"
                     "  end\nend^\nset term ;^")
                 .arg(ordens[0]));
    }

    /// Keeps RPS `numero` for `ordem` from `estacao` on a thread of its own; answers the refusal, if any.
    std::future<std::optional<QString>> Guarda(Connection& estacao, int ordem, const QString& numero)
    {
        return std::async(std::launch::async, [&estacao, ordem, numero, envio = relogio.Agora()] {
            try {
                GuardaRpsEnviado(estacao, ordem, {numero, numero.toInt(), envio});
            } catch (const Erro& erro) {
                return std::optional(erro.Mensagem());
            }
            return std::optional<QString>();
        });
    }

    /// Reads afresh, in a transaction of its own, as the monitoring tables are read once a transaction.
    bool Existe(const QString& sql, const Params& params = {})
    {
        Transaction leitura(db);
        return db.Exists(sql, params);
    }

    static void AguardaAte(const std::function<bool()>& condicao)
    {
        const QDeadlineTimer limite(50'000);
        while (!condicao()) {
            ASSERT_FALSE(limite.hasExpired());
            QThread::yieldCurrentThread();
        }
    }

    std::array<int, 2> ordens{};
};

TEST_P(RpsDeDuasEstacoes, NeverGiveOneRpsToTwoOrders)
{
    const Corrida corrida = GetParam();
    Connection primeira(db.Settings()), segunda(db.Settings());
    const int daSegunda = segunda.Scalar("select current_connection from rdb$database").Int();

    std::future<std::optional<QString>> primeiro = Guarda(primeira, ordens[0], "501");
    AguardaAte([&] { return Existe("select 1 from portao where chegou = 1"); });
    std::future<std::optional<QString>> segundo = Guarda(segunda, ordens[1], corrida.segundoRps);
    // The second station either finishes or waits for the first: for its lock, or for its row in the unique index.
    AguardaAte([&] {
        return segundo.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
               Existe("select 1 from mon$statements where mon$attachment_id = :estacao and mon$state = 1 and "
                      "(mon$sql_text containing 'with lock' or mon$sql_text containing 'update')",
                      {{"estacao", daSegunda}});
    });
    {
        Transaction abre(db);
        db.Execute("update portao set fechado = 0");
        abre.Commit();
    }

    EXPECT_EQ(primeiro.get(), std::nullopt);
    const std::optional<QString> recusa = segundo.get();
    if (corrida.segundoRps == "501")
        EXPECT_THAT(recusa, Optional(Contem(QString("O RPS 501 já é da OS de código %1").arg(ordens[0]))));
    else
        EXPECT_EQ(recusa, std::nullopt);
    EXPECT_EQ(db.Scalar("select list(id || ':' || coalesce(rps_nfse, '-'), ' ') from (select id, rps_nfse from "
                        "ord_servico order by id)")
                  .Text(),
              QString("%1:501 %2:%3")
                  .arg(ordens[0])
                  .arg(ordens[1])
                  .arg(corrida.segundoRps == "501" ? "-" : corrida.segundoRps));
}

std::string NomeDaCorrida(const testing::TestParamInfo<Corrida>& corrida)
{
    return std::string(corrida.param.indice ? "ComIndice" : "SemIndice") + "_Rps" +
           corrida.param.segundoRps.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Corridas, RpsDeDuasEstacoes,
                         testing::Values(Corrida{false, "501"}, Corrida{false, "502"}, Corrida{true, "501"},
                                         Corrida{true, "502"}),
                         NomeDaCorrida);

} // namespace
} // namespace velvora::test
