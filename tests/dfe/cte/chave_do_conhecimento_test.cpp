// A CT-e or CT-e OS loaded from a file into the component's list is held to its key, as a purchase's import is: a key
// that disagrees with one field of its document, or whose own check digit is wrong, refuses the file at that field's
// element, and the list stays as it was.
#include "dfe/cte/componente.h"

#include "base/arquivos.h"
#include "dfe/cte/escritor.h"
#include "dfe/erro.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"

namespace velvora::cte {
namespace {

using namespace test;

class ChaveDoConhecimento : public testing::Test {
protected:
    ChaveDoConhecimento()
    {
        InstalarCertificado(componente);
        componente.Configuracoes.WebServices.TimeZoneConf = {tzManual, "-03:00"};
    }

    /// The refusal of `xml` as a file loaded into the list, for a CT-e, or read into an entry of the component, for a
    /// CT-e OS, which the list does not load from a file of CT-e; "" where it is taken. A refusal leaves the list, or
    /// the entry, as it was.
    QString Carregar(const QByteArray& xml, bool os)
    {
        const size_t antes = lista.size();
        const QByteArray daEntrada = entrada.XMLOriginal();
        const QString arquivo = pasta.Gravar("carregado.xml", xml);
        try {
            if (os)
                entrada.LerXML(LerArquivo(arquivo));
            else
                lista.LoadFromFile(arquivo);
        } catch (const dfe::EVEVaDFeErro& erro) {
            EXPECT_EQ(lista.size(), antes);
            EXPECT_EQ(entrada.XMLOriginal(), daEntrada);
            return erro.Mensagem();
        }
        EXPECT_EQ(lista.size(), antes + (os ? 0 : 1));
        return {};
    }

    /// Each of `campos` of the key of `xml` made to disagree, then its own check digit.
    void ConferirDivergencias(const QByteArray& xml, bool os, const std::vector<CampoDivergente>& campos)
    {
        ConferirCamposDaChave(xml, "Id", campos, [&](const QByteArray& texto) { return Carregar(texto, os); });
    }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    TVEVaCTe componente{{pasta.Caminho(), relogio}};
    TConhecimentos& lista = componente.Conhecimentos;
    Conhecimento entrada{componente};
};

/// Every field of the key but the model, which the document's element decides.
const std::vector<CampoDivergente> kCampos = {
    {"a state", 0, "41", "<cUF", "<ide>"},
    {"a month", 2, "2404", "<dhEmi", "<ide>"},
    {"an issuer", 6, "11444777000161", "<CNPJ", "<emit>"},
    {"a series", 22, "002", "<serie", "<ide>"},
    {"a number", 25, "000000124", "<nCT", "<ide>"},
    {"a kind of issue", 34, "5", "<tpEmis", "<ide>"},
    {"a code", 35, "87654321", "<cCT", "<ide>"},
};

TEST_F(ChaveDoConhecimento, ACTeFromAFileIsTakenWithItsKeyOrRefusedAtTheFieldThatDisagrees)
{
    // As a carrier's system writes it, by hand.
    const QByteArray cte = CTeEscritoAMao("3.00");
    ASSERT_EQ(Carregar(cte, false), "");
    EXPECT_EQ(lista[0].CTe.infCTe.Id, QString("CTe") + kChaveDoCTe400);
    EXPECT_EQ(std::tuple(lista[0].CTe.ide.nCT, lista[0].CTe.ide.cCT, lista[0].CTe.ide.cDV),
              std::tuple(123, 12345678, 5));

    std::vector<CampoDivergente> campos = kCampos;
    campos.push_back({"a CT-e OS's model", 20, "67", "<mod", "<ide>"});
    ConferirDivergencias(cte, false, campos);
    // Its layout of today, which the reader holds to no table of types, is held to its key all the same.
    ConferirDivergencias(CTeEscritoAMao("4.00"), false, {kCampos.front()});
    EXPECT_EQ(lista[0].CTe.ide.nCT, 123);
}

TEST_F(ChaveDoConhecimento, ACTeOSFromAFileIsTakenWithItsKeyOrRefusedAtTheFieldThatDisagrees)
{
    TCTe exemplo = CTeOSDeExemplo();
    TCTeW escritor(exemplo);
    escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
    escritor.GerarXml();
    const QByteArray os = escritor.Gerador.ArquivoFormatoXML;
    ASSERT_EQ(Carregar(os, true), "");
    EXPECT_EQ(entrada.CTe.infCTe.Id, exemplo.infCTe.Id);
    EXPECT_TRUE(entrada.CTe.EhCTeOS());

    std::vector<CampoDivergente> campos = kCampos;
    campos.push_back({"a CT-e's model", 20, "57", "<mod", "<ide>"});
    ConferirDivergencias(os, true, campos);
}

} // namespace
} // namespace velvora::cte
