// The sample month's EFD ICMS/IPI, byte for byte as it was once checked line by line. Block C is written while block 0
// is still being filled, and nothing of that may show in the file.
#include "base/arquivos.h"
#include "fiscal/efd/geracao.h"
#include "sample_db/mes_de_negocios.h"
#include "support/database/instalacao_de_teste.h"
#include "support/regras_fiscais/regras_fiscais.h"

#include <QRegularExpression>

namespace velvora::test {
namespace {

class MesDeExemplo : public TesteComBanco {
protected:
    PastaTemporaria destino;
    fiscal::AjustesSPED ajustes{.sPATH = destino.Caminho(), .sCOD_VER = 9, .sINDICADOR = 0};
    const fiscal::OpcoesDaEfd opcoes{.empresa = 1, .periodo = {{2024, 2, 1}, {2024, 2, 29}}};
};

TEST_F(MesDeExemplo, EachProfilesFileIsTheOneOnRecord)
{
    amostra::CriaMesFiscal(ctx);
    for (const auto& [perfil, esperado] : {std::pair{0, "perfil_a.txt"}, std::pair{1, "perfil_b.txt"}}) {
        ajustes.sPERFIL = perfil;
        const QString caminho = fiscal::GeraEfdIcmsIpi(db, relogio, ajustes, opcoes);
        const QString registrado = QString(":/fiscal_efd_tests/mes_de_exemplo/") + esperado;
        // Line by line first, so that a difference shows where it is.
        EXPECT_EQ(LerLinhas(caminho), LerLinhas(registrado)) << esperado;
        EXPECT_EQ(LerArquivo(caminho), LerArquivo(registrado)) << esperado;
        EXPECT_EQ(regras::Relatar(regras::ValidarArquivo(regras::Leiaute::EfdIcmsIpi, caminho)), "") << esperado;
    }
    EXPECT_EQ(regras::Relatar(regras::CompararE110(LerArquivo(":/fiscal_efd_tests/mes_de_exemplo/perfil_a.txt"),
                                                   LerArquivo(":/fiscal_efd_tests/mes_de_exemplo/perfil_b.txt"))),
              "");
}

// The documents that block C would write still give block 0 its participants and items, in the same order.
TEST_F(MesDeExemplo, WithoutBlockCBlockZeroIsTheSame)
{
    amostra::CriaMesFiscal(ctx);
    const auto bloco0 = [](const QString& caminho) {
        QStringList linhas = LerLinhas(caminho).filter(QRegularExpression("^\\|0"));
        linhas.removeLast(); // 0990 counts the lines of the block
        return linhas;
    };
    fiscal::OpcoesDaEfd semBlocoC = opcoes;
    semBlocoC.blocosOmitidos = "C";
    EXPECT_EQ(bloco0(fiscal::GeraEfdIcmsIpi(db, relogio, ajustes, semBlocoC)),
              bloco0(":/fiscal_efd_tests/mes_de_exemplo/perfil_a.txt"));
}

} // namespace
} // namespace velvora::test
