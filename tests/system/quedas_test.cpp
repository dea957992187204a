// A workstation on the embedded engine is killed in the middle of its work, again and again, on the same database.
// VELVORA_CRASH_ROUNDS sets how many times.

#include "base/arquivos.h"
#include "support/sped/arquivo_lido.h"
#include "system/auditoria.h"
#include "system/estacao.h"

#include <QRegularExpression>

#include <numeric>
#include <random>
#include <thread>

namespace velvora::test {
namespace {

using testing::AnyOf;
using testing::IsEmpty;

constexpr int rodadasPorPadrao = 8;
constexpr int comandosPorRodada = 200;

class Quedas : public TesteComBanco {
protected:
    Quedas()
    {
        PreparaLojaAuditavel(*this);
        for (const Row& produto : db.Select("select id, preco_venda from produtos"))
            precosIniciais.insert(produto["ID"].Int(), produto["PRECO_VENDA"].Money());
        db.Close();
        Estacao estacao(pasta.Caminho(), 0);
        // Later any of these may be refused, so each first shows that it can succeed.
        for (const char* comando : {"abre-caixa", "vende", "reabre", "vende", "compra", "quita-metade", "estorna",
                                    "quita", "cobra", "remete", "escritura"}) {
            EXPECT_THAT(estacao.Pede(comando).linha, Contem("ok ")) << comando;
            feitos.Conta(comando);
        }
        estacao.Encerra();
    }

    // Counts what the workstation reported as done, and answers the command that it died in.
    QString TrabalhaAteCair(unsigned semente)
    {
        std::mt19937 sorteio(semente);
        QStringList pendentes = Expediente(semente, comandosPorRodada);
        Estacao estacao(pasta.Caminho(), semente);
        estacao.Envia(pendentes);
        const auto leResposta = [&] {
            const Resposta resposta = estacao.Le();
            if (resposta.linha.isEmpty())
                return false;
            const QString comando = pendentes.takeFirst();
            EXPECT_FALSE(resposta.linha.startsWith("falha")) << comando << ": " << resposta.linha;
            if (resposta.Ok())
                feitos.Conta(comando);
            return true;
        };

        for (auto antesDaQueda = sorteio() % 25; antesDaQueda > 0; --antesDaQueda)
            EXPECT_TRUE(leResposta()) << "the workstation ended by itself";
        // Nothing depends on this pause but where the blow falls.
        std::this_thread::sleep_for(std::chrono::microseconds(sorteio() % 30'000));
        estacao.Mata();
        while (leResposta()) {
        }
        return pendentes.value(0);
    }

    // An interrupted commit may leave pages and row versions that nothing points to. Those are only warnings.
    void ConfereEstrutura()
    {
        QStringList laudo = FerramentaFirebird("gfix", banco, {"-v", "-full", "-no_update", banco.path})
                                .split('\n', Qt::SkipEmptyParts);
        laudo.removeAll("Summary of validation errors");
        EXPECT_THAT(laudo, testing::Each(Contem("warnings")));
    }

    // What was reported is there; the interrupted action is there whole or not at all.
    void ConfereLivros(const QString& interrompido)
    {
        Feitos comOInterrompido = feitos;
        comOInterrompido.Conta(interrompido);
        const Feitos gravados = Feitos::NoBanco(banco);
        EXPECT_THAT(gravados, AnyOf(feitos, comOInterrompido));
        EXPECT_THAT(Divergencias(banco), IsEmpty());
        feitos = gravados;
    }

    void ConfereSped() { EXPECT_THAT(ArquivoSpedLido(pasta.Caminho("sped.txt")).Divergencias(), IsEmpty()); }

    // Each committed remittance has one file, which ends in its trailer, and no other remittance has one; no charge
    // is marked as sent without being in one. A crash after the commit may leave the file under its provisional
    // name, which the next remittance gives it; one that never committed has only a provisional file.
    void ConfereRemessas()
    {
        constexpr int bytesDoRegistro = 402;
        static const QRegularExpression provisorio(R"(\.\d+-(\d+)\.parcial$)");
        Connection leitura(banco);
        const int registradas = leitura.Scalar("select cont_remessa from config").Int();
        QByteArray remetido;
        QList<int> numeros;
        for (const QFileInfo& arquivo : QDir(pasta.Caminho("remessas")).entryInfoList(QDir::Files)) {
            const QRegularExpressionMatch parcial = provisorio.match(arquivo.fileName());
            const bool registrada =
                arquivo.suffix() == u"TXT" || (parcial.hasMatch() && parcial.captured(1).toInt() <= registradas);
            if (!registrada)
                continue;
            const QByteArray remessa = LerArquivo(arquivo.filePath());
            EXPECT_EQ(remessa.size() % bytesDoRegistro, 0) << arquivo.fileName();
            EXPECT_TRUE(remessa.right(bytesDoRegistro).startsWith('9')) << arquivo.fileName();
            numeros << remessa.mid(100, 7).toInt();
            remetido += remessa;
        }
        std::ranges::sort(numeros);
        QList<int> esperados(registradas);
        std::iota(esperados.begin(), esperados.end(), 1);
        EXPECT_EQ(numeros, esperados) << "the remittance numbers of the files";
        for (const Row& conta : leitura.Select("select nosso_numero from contas where remessa_enviada = 'S'"))
            EXPECT_TRUE(remetido.contains("1234567" + conta.At(0).Text().rightJustified(10, '0').toLatin1()))
                << conta.At(0).Text();
    }

    // A price is the one it began with or one that a workstation set, never a part of a change.
    void ConferePrecos()
    {
        for (const Row& produto : Connection(banco).Select("select id, preco_venda from produtos order by id")) {
            const Currency preco = produto["PRECO_VENDA"].Money();
            const bool posto = preco >= Currency(30) && preco <= Currency(39) && preco.Bruto() % Currency::escala == 0;
            EXPECT_TRUE(posto || preco == precosIniciais.value(produto["ID"].Int()))
                << "product " << produto["ID"].Int() << ": " << preco.ToDouble();
        }
    }

    const ConnectionSettings banco = db.Settings();
    QHash<int, Currency> precosIniciais;
    Feitos feitos;
};

TEST_F(Quedas, EachActionIsThereWholeOrNotAtAll)
{
    const int pedidas = qEnvironmentVariableIntValue("VELVORA_CRASH_ROUNDS");
    const int rodadas = pedidas > 0 ? pedidas : rodadasPorPadrao;
    for (int rodada = 1; rodada <= rodadas && !HasFailure(); ++rodada) {
        const QString interrompido = TrabalhaAteCair(rodada);
        SCOPED_TRACE(testing::Message() << "round " << rodada << ", killed in " << interrompido);
        ConfereEstrutura();
        ConfereLivros(interrompido);
        ConfereSped();
        ConfereRemessas();
        ConferePrecos();
    }
    RecordProperty("done", testing::PrintToString(feitos));
}

TEST_F(Quedas, TheFileIsBusyOnlyWhileItsOwnerLives)
{
    Estacao estacao(pasta.Caminho(), 1);
    ASSERT_TRUE(estacao.Pede("vende").Ok());
    EXPECT_THAT(MensagemLancada([&] { db.Open(); }),
                Contem("e nada nele foi alterado: ele já está aberto em outro programa"));
    estacao.Mata();
    EXPECT_NO_THROW(db.Open());
}

TEST_F(Quedas, TheAuditCatchesHalfAnAction)
{
    Estacao estacao(pasta.Caminho(), 1);
    estacao.Pede("quita-metade");
    estacao.Encerra();
    const QByteArray intacto = LerArquivo(banco.path);

    const std::pair<const char*, const char*> estragos[] = {
        {"delete from movimento_est rows 1", "stock"},
        {"update compras set confirmada = 'N'", "instalments"},
        {"delete from contas where idctavinculada > 0", "settlement"},
        {"delete from caixa_mov", "cash"},
    };
    for (const auto& [estrago, achado] : estragos) {
        Connection{banco}.Execute(estrago);
        EXPECT_THAT(Divergencias(banco), testing::Contains(Contem(achado))) << estrago;
        GravarArquivo(banco.path, intacto);
    }
}

} // namespace
} // namespace velvora::test
