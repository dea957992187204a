// Every fiscal file that the program writes is on the disk before it takes its name: where the disk cannot sync the
// file or its folder, none stands under its name, and the user is told which file failed and why.
#include "base/arquivos.h"
#include "fiscal/efd/geracao.h"
#include "fiscal/paf/registros_ecf.h"
#include "fiscal/sef2/geracao.h"
#include "fiscal/sef2/perfil.h"
#include "fiscal/sintegra/sintegra_da_janela.h"
#include "fiscal/sintegra/sintegra_do_menu.h"
#include "sample_db/mes_de_negocios.h"
#include "store/dm_veva.h"
#include "support/database/instalacao_de_teste.h"
#include "support/falhas/falhas.h"

#include <QDir>
#include <cerrno>
#include <functional>

namespace velvora::test {
namespace {

// Fills the database with a month of business, so that the generators have something to write.
class NoDisco : public TesteComBanco {
protected:
    NoDisco()
    {
        amostra::CriaMesFiscal(ctx);
        ctx.paf.sControleECFAtivo = ControleEcf::SemResposta;
    }

    const Periodo fevereiro{{2024, 2, 1}, {2024, 2, 29}};
    // A folder of its own for the output, so that the fault can be limited to it and its listing
    // shows nothing else.
    const QString destino = CriarPasta(pasta.Caminho("fiscais"));
    TDmVeVa veva{ctx};
};

TEST_F(NoDisco, NoFiscalFileIsNamedUntilItIsOnTheDisk)
{
    const fiscal::AjustesSPED ajustes{.sPATH = destino, .sCOD_VERPC = 3, .sEscrApur = 2};
    // The generators take different arguments; each is wrapped as a function of the path alone, so
    // that one loop puts them through the same steps.
    const std::pair<const char*, std::function<void(const QString&)>> arquivos[] = {
        {"EFD ICMS/IPI",
         [&](const QString& caminho) {
             fiscal::GeraEfdIcmsIpi(db, relogio, ajustes, {.empresa = 1, .periodo = fevereiro, .arquivo = caminho});
         }},
        {"EFD-Contribuições",
         [&](const QString& caminho) {
             fiscal::GeraEfdContribuicoes(db, relogio, ajustes,
                                          {.empresa = 1, .periodo = fevereiro, .arquivo = caminho});
         }},
        {"SEF2",
         [&](const QString& caminho) {
             // The profile's path lies outside destino, so it cannot appear in the listing checked
             // below.
             fiscal::GeraSEF2(db, relogio, {1, fevereiro, sped::sef2::aSEF, sped::sef2::raOriginal, caminho},
                              fiscal::PerfilSEF2(pasta.Caminho("REG_030.ini")));
         }},
        {"Sintegra of the fiscal menu",
         [&](const QString& caminho) { fiscal::GeraSintegraDoMenu(ctx, caminho, fevereiro); }},
        {"Sintegra of its window",
         [&](const QString& caminho) {
             fiscal::GeraSintegraDaJanela(ctx, {.arquivo = caminho, .periodo = fevereiro});
         }},
        {"PAF-ECF", [&](const QString& caminho) { fiscal::RegistrosECF(ctx, *veva.PAFECF, caminho, fevereiro, {}); }},
    };
    for (const auto& [qual, gerar] : arquivos) {
        SCOPED_TRACE(qual);
        const QString caminho = JuntarCaminho(destino, "arquivo.txt");
        {
            // The fault lasts only to the end of this block; the second attempt below runs without
            // it.
            const FalhaDoSistema falha(Chamada::Sincronia, EIO, destino, 0, 1'000'000);
            EXPECT_THAT(
                MensagemLancada([&] { gerar(caminho); }),
                Contem("Não foi possível gravar o arquivo \"" + caminho + "\": erro de leitura ou gravação no disco."));
            // Shows that the injected fault was really met, and that the message does not come
            // from some other failure.
            EXPECT_GT(falha.Falhas(), 0);
        }
        // The whole folder is listed, not just the final name, so a partial file left under
        // another visible name fails too.
        EXPECT_EQ(QDir(destino).entryList(QDir::Files), QStringList{});
        // The same file, once the disk syncs again.
        gerar(caminho);
        // A file of a few bytes would not do: the second attempt must write real content.
        EXPECT_GT(LerArquivo(caminho).size(), 100);
        // The next generator uses the same name and must find the folder empty, or the listing
        // above would fail for it.
        ApagarArquivo(caminho);
    }
}

} // namespace
} // namespace velvora::test
