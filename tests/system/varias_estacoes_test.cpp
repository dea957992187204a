// Eight workstations, each a process, on one Firebird server. The shop gets there as docs/operations.md says.

#include "base/ini.h"
#include "system/auditoria.h"
#include "system/estacao.h"
#include "system/servidor_firebird.h"

namespace velvora::test {
namespace {

using testing::IsEmpty;

constexpr int quantasEstacoes = 8;
// Besides refusals, the only answer other than "ok" that the day of collisions accepts: two
// stations changed the same row at once.
const QString conflito = "falha O registro está sendo alterado em outra estação. Tente novamente.";

class VariasEstacoes : public TesteComBanco {
protected:
    VariasEstacoes()
    {
        PreparaLojaAuditavel(*this);
        // The move comes before the stations start, because each opens the folder and must find
        // the server named in config.ini.
        MudaParaOServidor();
        for (int semente = 1; semente <= quantasEstacoes; ++semente)
            estacoes.emplace_back(pasta.Caminho(), semente);
        // Also leaves the day's cash open for the tests.
        SoUmaConsegue("abre-caixa", "Já existe caixa aberto para o dia!!!");
    }

    void MudaParaOServidor()
    {
        // The embedded engine keeps the file to the process that has it open, so gbak could not
        // read it before this.
        db.Close();
        const QString copia = pasta.Caminho("loja.fbk");
        FerramentaFirebird("gbak", db.Settings(), {"-backup", db.Settings().path, copia});
        FerramentaFirebird("gbak", banco, {"-create", copia, banco.path});

        Ini config;
        config.Escrever("DADOS", "PATH", banco.path);
        config.Escrever("DADOS", "USUARIO", banco.user);
        config.Escrever("DADOS", "SENHA", banco.password);
        config.Gravar(pasta.Caminho("config.ini"));
    }

    // All at once.
    QStringList Todas(const QString& comando)
    {
        for (Estacao& estacao : estacoes)
            estacao.Envia({comando});
        // Reading starts only after every station has its command; reading inside the first loop
        // would make them act in turn.
        QStringList respostas;
        for (Estacao& estacao : estacoes)
            respostas << estacao.Le().linha;
        return respostas;
    }

    void SoUmaConsegue(const QString& comando, const QString& recusa)
    {
        QStringList respostas = Todas(comando);
        // Of eight answers, seven must be exactly this refusal and are removed. Any other answer,
        // such as a failure, stays in the list and breaks the match with a single "ok".
        respostas.removeAll("recusa " + recusa);
        EXPECT_THAT(respostas, testing::ElementsAre(Contem("ok "))) << comando;
    }

    // Declared first because banco is read from it, and destroyed last, after the stations that
    // are connected to it.
    ServidorFirebird servidor;
    const ConnectionSettings banco = servidor.Banco("loja.fdb");
    std::deque<Estacao> estacoes;
};

TEST_F(VariasEstacoes, ADayOfCollisionsLosesAndRepeatsNothing)
{
    // They share one folder here, so none writes the SPED file.
    const auto expediente = [](int estacao) -> QStringList {
        // Called once to send and once to pair answers with commands, so the list must depend on
        // nothing but the station's number.
        return Expediente(estacao, 40).replaceInStrings("escritura", "vende");
    };
    for (int i = 0; i < quantasEstacoes; ++i)
        estacoes[i].Envia(expediente(i));

    Feitos feitos;
    for (int i = 0; i < quantasEstacoes; ++i) {
        for (const QString& comando : expediente(i)) {
            const Resposta resposta = estacoes[i].Le();
            if (resposta.Ok())
                feitos.Conta(comando);
            else
                EXPECT_TRUE(resposta.linha.startsWith("recusa") || resposta.linha == conflito)
                    << comando << ": " << resposta.linha;
        }
    }
    // Equality catches both directions: a reported sale that was lost, and one stored twice or in
    // spite of a refusal.
    EXPECT_EQ(Feitos::NoBanco(banco), feitos);
    EXPECT_GT(feitos.vendas, 0);
    EXPECT_GT(feitos.movimentosDeCaixa, 0);
    EXPECT_THAT(Divergencias(banco), IsEmpty());
}

TEST_F(VariasEstacoes, OfThoseThatDoTheSameThingOneSucceedsAndTheRestAreToldWhy)
{
    const QString pedido = QString::number(estacoes[0].Pede("lanca").Id());
    SoUmaConsegue("finaliza " + pedido, "Este pedido já se encontra finalizado. Verifique!!!");
    SoUmaConsegue("reabre " + pedido, "Este pedido não esta finalizado. Verifique!!!");

    estacoes[0].Pede("compra");
    const QString conta = QString::number(estacoes[0].Pede("mostra-conta").Id());
    // Every station has the unpaid account on its screen before any of them pays, so the losers
    // act on an outdated view and must still be refused.
    Todas("mostra-conta " + conta);
    SoUmaConsegue("quita-mostrada 2", "Esta conta já se encontra quitada no sistema. Verifique!!!");
    SoUmaConsegue("estorna " + conta, "Esta conta não está quitada no sistema. Verifique!!!");

    // Likewise all hold the number 77 before the first one stores it.
    Todas("digita-numero 77");
    SoUmaConsegue("grava-pedido", "Pedido já cadastrado no aplicativo. verifique!!!");
    EXPECT_THAT(Divergencias(banco), IsEmpty());
}

TEST_F(VariasEstacoes, AServerThatFallsIsReportedAndKeepsWhatItConfirmed)
{
    Feitos feitos;
    for (Estacao& estacao : estacoes)
        estacao.Envia({"vende", "vende", "vende"});
    EXPECT_TRUE(estacoes[0].Le().Ok());
    servidor.Derruba();

    for (Estacao& estacao : estacoes) {
        // Sent after the fall, so each station has at least one command that finds no server, and
        // its last answer must say so.
        estacao.Envia({"vende"});
        estacao.Encerra();
        QString ultima;
        for (Resposta resposta = estacao.Le(); !resposta.linha.isEmpty(); resposta = estacao.Le()) {
            feitos.vendas += resposta.Ok();
            ultima = resposta.linha;
        }
        EXPECT_THAT(ultima, Contem("Não foi possível comunicar com o servidor do banco de dados."));
    }

    servidor.Inicia();
    // The sale read before the fall is not in feitos, so the database holds at least one more: 10
    // counted here means 11 or more there. A commit whose answer was lost may add others, hence no
    // equality.
    EXPECT_GT(Feitos::NoBanco(banco).vendas, feitos.vendas) << "the first sale was read apart";
    EXPECT_THAT(Divergencias(banco), IsEmpty());
    EXPECT_THAT(MensagemLancada([&] {
                    Connection({banco.path, banco.user, "errada"});
                }),
                Contem("O servidor do banco de dados recusou o usuário ou a senha."));
}

} // namespace
} // namespace velvora::test
