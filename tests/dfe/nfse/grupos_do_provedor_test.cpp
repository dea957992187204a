// A provider's note that carries the groups its reader reads under a name or in a place that the provider's own
// schema does not type: the construction spelt as the model spells it, the intermediary that one provider's schema
// leaves without a type, a municipality and a state where the provider's schema names them otherwise, the model's
// moment of a cancellation. The reader reads each of them, so each is held to the family's type there, and a value
// out of it is refused at its element, by the reader and by the component as it takes the provider's answer.
#include "hostis_familias.h"
#include "leitura_de_teste.h"
#include "respostas_hostis.h"

#include <QFile>

namespace velvora::nfse {
namespace {

using namespace velvora::test;

/// The first layout's note of every group, as the family's consult by RPS brings it.
QByteArray NotaDeTodosOsGrupos()
{
    return ComTodosOsGruposV1(NotaABRASFv1({}));
}

struct Caso {
    const char* nome;
    TnfseProvedor provedor;
    QByteArray de, para;           ///< the change of the note
    const char* elemento;          ///< that the refusal names
    QString (*lido)(const TNFSe&); ///< where the unchanged note's value shows
    const char* valor;             ///< the unchanged note's value there
};

const Caso kCasos[] = {
    {"the construction as the model spells it, its work's code over 15", proGINFES, "<CodigoObra>OBRA-12</CodigoObra>",
     "<CodigoObra>OBRA-1234567890AB</CodigoObra>", "CodigoObra",
     [](const TNFSe& n) { return n.ConstrucaoCivil.CodigoObra; }, "OBRA-12"},
    {"the construction as the model spells it, its registration empty", proWebISS, "<Art>ART-34</Art>", "<Art></Art>",
     "Art", [](const TNFSe& n) { return n.ConstrucaoCivil.Art; }, "ART-34"},
    {"the intermediary's name over 115", proBetha, "<RazaoSocial>Corretora Exemplo</RazaoSocial>",
     "<RazaoSocial>" + QByteArray(116, 'C') + "</RazaoSocial>", "RazaoSocial",
     [](const TNFSe& n) { return n.IntermediarioServico.RazaoSocial; }, "Corretora Exemplo"},
    {"the intermediary's registration over 15", proBetha, "<InscricaoMunicipal>998877</InscricaoMunicipal>",
     "<InscricaoMunicipal>" + QByteArray(16, '9') + "</InscricaoMunicipal>", "InscricaoMunicipal",
     [](const TNFSe& n) { return n.IntermediarioServico.InscricaoMunicipal; }, "998877"},
    {"the issuer's state of three letters", proISSNET, "<Uf>SP</Uf><Cep>14800000</Cep>",
     "<Uf>SPX</Uf><Cep>14800000</Cep>", "Uf", [](const TNFSe& n) { return n.PrestadorServico.Endereco.UF; }, "SP"},
    {"the cancellation's moment on 30 February", proGINFES, "<DataHoraCancelamento>2026-03-11T10:20:30",
     "<DataHoraCancelamento>2026-02-30T10:20:30", "DataHoraCancelamento",
     [](const TNFSe& n) { return n.NfseCancelamento.DataHora.toString(Qt::ISODate); }, "2026-03-11T10:20:30"},
};

TEST(GruposDoProvedor, AGroupThatTheProvidersSchemaDoesNotTypeIsHeldToTheFamilysTypes)
{
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(std::string(caso.nome) + " (" + test::NomeDe(caso.provedor) + ")");
        // ISSNet's schema writes the RPS's issue as a moment and the competence as its year and month.
        QByteArray nota = NotaDeTodosOsGrupos();
        if (caso.provedor == proISSNET)
            nota = Trocando(nota, {{"<DataEmissaoRps>2026-03-09<", "<DataEmissaoRps>2026-03-09T00:00:00<"},
                                   {"<Competencia>2026-03-01<", "<Competencia>202603<"}});
        const test::Lido certo = test::Ler(nota, caso.provedor);
        ASSERT_TRUE(certo.ok);
        EXPECT_EQ(caso.lido(certo.nota), caso.valor);
        ASSERT_EQ(nota.count(caso.de), 1);
        const QByteArray errada = QByteArray(nota).replace(caso.de, caso.para);
        try {
            const test::Lido lido = test::Ler(errada, caso.provedor);
            ADD_FAILURE() << "taken as \"" << caso.lido(lido.nota).toStdString() << "\"";
        } catch (const dfe::EVEVaDFeErro& erro) {
            EXPECT_THAT(erro.Mensagem().toStdString(),
                        testing::AllOf(testing::HasSubstr(std::string("<") + caso.elemento + ">"),
                                       testing::ContainsRegex("linha [0-9]+, coluna [0-9]+")));
        }
    }
}

class GruposDaResposta : public RespostasHostis {};

// The component, as it takes the provider's answer over its socket, confirms nothing and keeps no file.
TEST_F(GruposDaResposta, AnAnswerWhoseGroupOutsideTheProvidersSchemaHoldsAValueOutOfTypeConfirmsNothing)
{
    FamiliaHostil ginfes = FamiliasHostis().front();
    ASSERT_STREQ(ginfes.nome, "ABRASF 1 (Ginfes)");
    const QByteArray nota = NotaDeTodosOsGrupos();
    for (const Caso& caso : kCasos) {
        if (caso.provedor != proGINFES)
            continue;
        SCOPED_TRACE(caso.nome);
        for (const bool valido : {true, false}) {
            Prepara(ginfes);
            ApagaNotasSalvas();
            Atende(ginfes.envelope(ginfes.documento(valido ? nota : QByteArray(nota).replace(caso.de, caso.para))));
            const std::string falha = Consulta(ginfes);
            const NotaFiscal& rps = componente.NotasFiscais[0];
            if (valido) {
                EXPECT_EQ(falha, "");
                EXPECT_TRUE(rps.Confirmada);
                ASSERT_EQ(NotasSalvas().size(), 1);
                QFile salva(NotasSalvas().front());
                ASSERT_TRUE(salva.open(QIODevice::ReadOnly));
                EXPECT_TRUE(salva.readAll().contains(caso.valor));
                continue;
            }
            EXPECT_THAT(falha, testing::HasSubstr(std::string("<") + caso.elemento + ">"));
            EXPECT_FALSE(rps.Confirmada);
            EXPECT_EQ(NotasSalvas().size(), 0);
        }
    }
}

} // namespace
} // namespace velvora::nfse
