// The sample month's EFD-Contribuições, SEF2 and Sintegra, held to the layouts' published rules by a reader that
// shares nothing with their writers.
#include "fiscal/efd/geracao.h"
#include "fiscal/sef2/geracao.h"
#include "fiscal/sintegra/sintegra_do_menu.h"
#include "sample_db/mes_de_negocios.h"
#include "support/database/instalacao_de_teste.h"
#include "support/regras_fiscais/regras_fiscais.h"

namespace velvora::test {
namespace {

using regras::Leiaute;

class MesValidado : public TesteComBanco {
protected:
    MesValidado() { amostra::CriaMesFiscal(ctx); }

    static std::string Violacoes(Leiaute leiaute, const QString& caminho)
    {
        return regras::Relatar(regras::ValidarArquivo(leiaute, caminho)).toStdString();
    }

    const Periodo fevereiro{{2024, 2, 1}, {2024, 2, 29}};
};

// Under each incidence, in the detailed criterion. Block C lists each note both as its C100 with C170 and in its
// product's consolidation (C180 to C195), and block M counts the consolidation once, as C010 declares.
TEST_F(MesValidado, EfdContribuicoesUnderEachRegime)
{
    PastaTemporaria destino;
    for (const int incidencia : {0, 1, 2}) {
        const fiscal::AjustesSPED ajustes{
            .sPATH = destino.Caminho(), .sCOD_VERPC = 3, .sIncidencia = incidencia, .sEscrApur = 2};
        const QString caminho =
            fiscal::GeraEfdContribuicoes(db, relogio, ajustes, {.empresa = 1, .periodo = fevereiro});
        EXPECT_EQ(Violacoes(Leiaute::EfdContribuicoes, caminho), "") << incidencia;
    }
}

TEST_F(MesValidado, Sef2AndItsExtract)
{
    for (const auto conteudo : {sped::sef2::aSEF, sped::sef2::aEDOC}) {
        const QString caminho = pasta.Caminho("sef2.txt");
        fiscal::GeraSEF2(db, relogio, {1, fevereiro, conteudo, sped::sef2::raOriginal, caminho},
                         fiscal::PerfilSEF2(pasta.Caminho("REG_030.ini")));
        EXPECT_EQ(Violacoes(Leiaute::Sef2, caminho), "") << conteudo;
    }
}

TEST_F(MesValidado, SintegraOfTheFiscalMenu)
{
    const QString caminho = pasta.Caminho("sintegra.txt");
    fiscal::GeraSintegraDoMenu(ctx, caminho, fevereiro);
    EXPECT_EQ(Violacoes(Leiaute::Sintegra, caminho), "");
}

} // namespace
} // namespace velvora::test
