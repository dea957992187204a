// The CT-e list: loading the CT-e of a file each with its own protocol and in the encoding that the file names,
// keeping what an issuer signed, storing, signing and validating with the published schemas, and the rejections
// foreseen.
#include "dfe/cte/componente.h"

#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"
#include "dfe/chave.h"
#include "dfe/erro.h"
#include "dfe/xml/texto_xml.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"

namespace velvora::cte {
namespace {

using namespace test;
using testing::ElementsAre;

// componente is built from the folder and the clock, and conf and lista are references into it, so
// the order of these members has to stay.
class ListaDeCTe : public testing::Test {
protected:
    ListaDeCTe()
    {
        InstalarCertificado(componente);
        conf.WebServices.TimeZoneConf = {tzManual, "-03:00"};
        // Accents are kept, since the tests compare the issuer's name with its Ã.
        conf.Geral.RetirarAcentos = false;
    }

    /// A CT-e of the example, written by a list that is not this one.
    QByteArray Escrito(int numero, bool assinar = false)
    {
        // The other component writes under a folder of its own but shares the fixed clock and the
        // settings, so its text is what this list would write.
        TVEVaCTe outro({pasta.Caminho("outro"), relogio});
        InstalarCertificado(outro);
        outro.Configuracoes = conf;
        // Comes after the settings are copied, or the copy would overwrite it.
        outro.Configuracoes.Arquivos.Salvar = false;
        Conhecimento& cte = outro.Conhecimentos.Add();
        cte.CTe = CTeDeExemplo();
        cte.CTe.ide.nCT = numero;
        // The Ã tries the encoding and the & the escaping: written or decoded once too often,
        // either would change the name.
        cte.CTe.emit.xNome = "TRANSPORTES IRMÃOS & CIA";
        if (assinar)
            cte.Assinar();
        else
            cte.GerarXML();
        // Without its declaration the text can be joined to another in one file, as an XML
        // declaration may stand only at the very start.
        return RetirarDeclaracao(cte.XMLOriginal());
    }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    TVEVaCTe componente{{pasta.Caminho(), relogio}};
    TConfiguracoesCTe& conf = componente.Configuracoes;
    TConhecimentos& lista = componente.Conhecimentos;
};

TEST_F(ListaDeCTe, EveryCTeOfAFileIsAnEntryWithOnlyItsOwnProtocol)
{
    // The first CT-e has no protocol and the second comes inside a cteProc with one. A protocol
    // searched for across the whole file would be given to the first as well.
    const QString arquivo = pasta.Gravar("recebidos/dois.xml", Escrito(7) + "\r\n" + CTeEscritoAMao("3.00"));
    ASSERT_TRUE(lista.LoadFromFile(arquivo, Regerar::Sim));
    ASSERT_EQ(lista.size(), 2U);
    EXPECT_EQ(std::pair(lista[0].CTe.ide.nCT, lista[1].CTe.ide.nCT), std::pair(7, 123));
    // A cStat of 0 means that no protocol was found for the entry.
    EXPECT_EQ(std::pair(lista[0].CTe.procCTe.cStat, lista[1].CTe.procCTe.cStat), std::pair(0, 100));
    EXPECT_EQ(std::pair(lista[0].Confirmado(), lista[1].Confirmado()), std::pair(false, true));
    EXPECT_EQ(lista[1].Msg(), "Autorizado o uso do CT-e");
    // Escaped text in a remark stays text, and each value is decoded once.
    EXPECT_EQ(lista[1].CTe.emit.xNome, "TRANSPORTES IRMÃOS & CIA");
    EXPECT_EQ(lista[1].CTe.Compl.ObsCont.at(0).xTexto, "<xNome>Outro</xNome>");
    // Neither is signed, so both are written anew, each with its own protocol or none.
    EXPECT_TRUE(lista[0].XMLOriginal().startsWith(kDeclaracaoUtf8 + QByteArray("<CTe xmlns")));
    EXPECT_TRUE(lista[1].XMLOriginal().startsWith(kDeclaracaoUtf8 + QByteArray("<cteProc")));
    EXPECT_EQ(lista[1].XMLOriginal().count("<protCTe"), 1);
    // The first entry keeps the name of the file it came from. Of the second only the folder is
    // held to, the same one.
    EXPECT_EQ(std::pair(lista[0].NomeArq, QFileInfo(lista[1].NomeArq).path()),
              std::pair(arquivo, pasta.Caminho("recebidos")));

    // Another text adds its own, and names none; one of no CT-e adds nothing and says so, and a CT-e OS is not
    // loaded.
    EXPECT_TRUE(lista.LoadFromString(Escrito(8)));
    EXPECT_EQ(std::pair(lista.size(), lista[2].NomeArq), std::pair(size_t(3), QString()));
    // Text without a CT-e gives false and no exception, and the entries already loaded stay.
    EXPECT_FALSE(lista.LoadFromString("<nada/>"));
    EXPECT_EQ(lista.size(), 3U);
    lista.Clear();
    TCTe os = CTeOSDeExemplo();
    TCTeW escritor(os);
    escritor.GerarXml();
    EXPECT_FALSE(lista.LoadFromString(escritor.Gerador.ArquivoFormatoXML));
}

TEST_F(ListaDeCTe, TheNamespaceDecidesWhatIsACTeAndACDataSectionIsText)
{
    const QByteArray ns = R"(xmlns="http://www.portalfiscal.inf.br/cte")";
    QByteArray prefixado = CTeEscritoAMao("3.00");
    // The default namespace goes away with the wrapper's new prefix, so the protocol has to
    // declare it for itself. The file's name is in capitals too, so its extension must be matched
    // in any case.
    prefixado
        .replace("<cteProc versao=\"3.00\" " + ns,
                 R"(<cte:cteProc versao="3.00" xmlns:cte="http://www.portalfiscal.inf.br/cte")")
        .replace("</cteProc>", "</cte:cteProc>")
        .replace("<protCTe versao", "<protCTe " + ns + " versao");
    ASSERT_TRUE(lista.LoadFromFile(pasta.Gravar("recebidos/PREFIXADO.XML", prefixado)));
    ASSERT_EQ(lista.size(), 1U);
    EXPECT_EQ(std::pair(lista[0].CTe.procCTe.cStat, lista[0].CTe.procCTe.nProt),
              std::pair(100, QString("135240000012345")));
    EXPECT_TRUE(lista[0].Confirmado());

    // A CT-e quoted in a remark's CDATA section is text, and no CT-e of its own.
    QByteArray citado = CTeEscritoAMao("3.00");
    // The quoted tags do not even balance: a search of the raw text would find another CT-e, or an
    // opening cteProc without an end.
    citado.replace("<compl>", "<compl><xObs><![CDATA[substitui <CTe> de </CTe> <cteProc>]]></xObs>");
    ASSERT_TRUE(lista.LoadFromString(citado));
    ASSERT_EQ(lista.size(), 2U);
    EXPECT_EQ(lista[1].CTe.Compl.xObs, "substitui <CTe> de </CTe> <cteProc>");
    EXPECT_EQ(lista[1].CTe.procCTe.cStat, 100);

    // With the namespace of another document, text that looks like a CT-e is refused by an
    // exception that names the namespace, where text with no CT-e in it only gives false.
    const QByteArray daNFe = QByteArray(CTeEscritoAMao("3.00")).replace("inf.br/cte", "inf.br/nfe");
    EXPECT_THAT(MensagemLancada<dfe::EVEVaDFeErro>([&] { lista.LoadFromString(daNFe); }),
                Contem(R"(é do namespace "http://www.portalfiscal.inf.br/nfe")"));
    EXPECT_EQ(lista.size(), 2U);
}

TEST_F(ListaDeCTe, ASignedCTeKeepsItsBytesAndKeyAndStillVerifiesWhenStoredAgain)
{
    QByteArray assinado = Escrito(9, true);
    // An independent tool accepts the signature before the list touches the text, so a failure
    // further down comes from loading or storing.
    ASSERT_TRUE(XmlsecAceita(assinado, "infCte"));
    ASSERT_TRUE(lista.LoadFromString(assinado, Regerar::Sim));
    Conhecimento& cte = lista[0];
    // Regerar::Sim asks for the XML to be written anew, but a signed CT-e only gains the
    // declaration: any other change to its bytes could break the signature.
    EXPECT_EQ(cte.XMLOriginal(), kDeclaracaoUtf8 + assinado);
    EXPECT_TRUE(cte.Assinada());
    const QString chave = cte.NumID();
    EXPECT_EQ(chave, RetornarConteudoEntre(assinado, "Id=\"CTe", "\""));

    // A path that ends in a slash is a folder, and the file takes its name from the key.
    ASSERT_TRUE(lista.GravarXML(pasta.Caminho("guardados/")));
    const QByteArray guardado = LerArquivo(pasta.Caminho("guardados/" + chave + "-cte.xml"));
    EXPECT_EQ(guardado, cte.XMLOriginal());
    EXPECT_TRUE(XmlsecAceita(guardado, "infCte"));
    EXPECT_TRUE(cte.VerificarAssinatura());

    // A code of zero is kept.
    Conhecimento& novo = lista.Add();
    novo.CTe = CTeDeExemplo();
    // The zero code has to come through signing, writing and loading as it is: another code drawn
    // in its place would change the key and with it the signed Id.
    novo.CTe.ide.cCT = dfe::kCodigoZero;
    novo.Assinar();
    const QByteArray semCodigo = RetirarDeclaracao(novo.XMLOriginal());
    // Clear also ends the references cte and novo, so from here on the entry is reached through
    // lista[0].
    lista.Clear();
    ASSERT_TRUE(lista.LoadFromString(semCodigo, Regerar::Sim));
    EXPECT_EQ(lista[0].NumID(), RetornarConteudoEntre(semCodigo, "Id=\"CTe", "\""));
    // The code lies after the first 35 digits of the key: 2 of state, 4 of date, 14 of issuer, 2
    // of model, 3 of series, 9 of number and 1 of form of issue.
    EXPECT_EQ(lista[0].NumID().mid(35, 8), "00000000");
    EXPECT_EQ(lista[0].XMLOriginal(), kDeclaracaoUtf8 + semCodigo);
    EXPECT_TRUE(lista[0].VerificarAssinatura());

    // A CT-e OS is signed inside its own document element.
    Conhecimento& os = lista.Add();
    os.CTe = CTeOSDeExemplo();
    os.Assinar();
    EXPECT_TRUE(os.XMLAssinado().contains("</Signature></CTeOS>"));
    EXPECT_TRUE(XmlsecAceita(os.XMLAssinado(), "infCte"));

    // Once changed, it no longer verifies.
    lista[0].SetXMLOriginal(QByteArray(lista[0].XMLOriginal()).replace("<nCT>123<", "<nCT>124<"));
    QString erros;
    EXPECT_FALSE(lista.VerificarAssinatura(erros));
    EXPECT_THAT(erros, Contem("Falha na validação da assinatura do Conhecimento: 123"));
}

TEST_F(ListaDeCTe, AFileIsReadInTheEncodingThatItNamesAndStoredInUtf8UnderOneDeclaration)
{
    const QByteArray texto = Escrito(10);
    const QByteArray latin1 = Codificar(QString::fromUtf8(texto), PaginaDeCodigo::Latin1);
    const QByteArray declarado = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)";
    // Three forms of one text. They must all be stored alike: the mark, the line break and the old
    // declaration go, and a single UTF-8 declaration stands in front.
    for (const auto& [caso, arquivo] : std::initializer_list<std::pair<const char*, QByteArray>>{
             {"UTF-8 without declaration", texto},
             {"declared ISO-8859-1", declarado + "\n" + latin1},
             {"UTF-8 under a mark", "\xEF\xBB\xBF" + QByteArray(kDeclaracaoUtf8) + texto},
         }) {
        SCOPED_TRACE(caso);
        lista.Clear();
        ASSERT_TRUE(lista.LoadFromString(arquivo));
        EXPECT_EQ(lista[0].CTe.emit.xNome, "TRANSPORTES IRMÃOS & CIA");
        EXPECT_EQ(lista[0].XMLOriginal(), kDeclaracaoUtf8 + texto);
    }
    // With no declaration, or one of UTF-8, a Latin-1 byte is refused where it lies.
    EXPECT_THAT(MensagemLancada([&] { lista.LoadFromString(kDeclaracaoUtf8 + latin1); }),
                Contem(R"(não é da codificação "UTF-8" que o XML declara)"));
    EXPECT_THAT(MensagemLancada([&] { lista.LoadFromString(latin1); }),
                Contem(R"(não é da codificação "UTF-8", que vale quando o XML não declara outra)"));
    // The one entry is from the last turn of the loop: neither refusal added to it or removed it.
    EXPECT_EQ(lista.size(), 1U) << "the list keeps what it held";
}

TEST_F(ListaDeCTe, SeveralCTeAreStoredEachUnderItsOwnName)
{
    lista.LoadFromString(Escrito(1) + Escrito(2));
    // With two entries the name lote.xml gives only the folder, since a single name would make the
    // second overwrite the first.
    ASSERT_TRUE(lista.GravarXML(pasta.Caminho("lote/lote.xml")));
    // entryList sorts by name, and the two keys part at the number, so CT-e 1 comes before CT-e 2.
    EXPECT_THAT(QDir(pasta.Caminho("lote")).entryList(QDir::Files),
                ElementsAre(lista[0].NumID() + "-cte.xml", lista[1].NumID() + "-cte.xml"));
    EXPECT_EQ(LerArquivo(pasta.Caminho("lote/" + lista[1].NumID() + "-cte.xml")), lista[1].XMLOriginal());

    lista.Clear();
    lista.LoadFromString(Escrito(3));
    // A single entry takes the file name that was asked for.
    ASSERT_TRUE(lista.GravarXML(pasta.Caminho("um/nome.xml")));
    EXPECT_THAT(QDir(pasta.Caminho("um")).entryList(QDir::Files), ElementsAre("nome.xml"));

    // By default in the CT-e folder, by the date of issue when asked.
    conf.Arquivos.EmissaoPathCTe = true;
    conf.Arquivos.SepararPorMes = true;
    EXPECT_EQ(lista[0].CalcularNomeArquivoCompleto(), pasta.Caminho("Docs/202403/" + lista[0].NumID() + "-cte.xml"));
    // A full path given as the name wins over the folder given beside it, and over the folders by
    // month.
    EXPECT_EQ(lista[0].CalcularNomeArquivoCompleto(pasta.Caminho("x/a.xml"), pasta.Caminho("y")),
              pasta.Caminho("x/a.xml"));
}

TEST_F(ListaDeCTe, ValidationFindsThePublishedSchemasWhateverTheCaseOfTheirNames)
{
    conf.Arquivos.PathSchemas = DadoCompartilhado("schemas/cte");
    if (conf.Arquivos.PathSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    conf.Arquivos.Salvar = false;
    Conhecimento& cte = lista.Add();
    cte.CTe = CTeDeExemplo();
    // The schema of a CT-e is "cte_v3.00.xsd", and the service names it "CTe".
    EXPECT_EQ(QFileInfo(componente.GerarNomeArqSchema(LayCTeRecepcao, 3.0)).fileName(), "cte_v3.00.xsd");
    // The test does not sign the entry itself, and yet XMLAssinado is filled after this call. A
    // second validator then checks that text against the same schema.
    lista.Validar();
    EXPECT_TRUE(XmllintAceita(cte.XMLAssinado(), conf.Arquivos.PathSchemas + "/cte_v3.00.xsd"));

    cte.CTe.infCTeNorm.rodo.RNTRC = "X";
    // The field was changed after the XML was made, so the CT-e is signed again to carry the bad
    // RNTRC into the text that is validated.
    cte.Assinar();
    // With this off the message is held only to its heading, and the detail that names RNTRC is
    // looked for in ErroValidacaoCompleto.
    conf.Geral.ExibirErroSchema = false;
    EXPECT_THAT(MensagemLancada<EVEVaCTeException>([&] { cte.Validar(); }),
                Contem("Falha na validação do Modal do Conhecimento: 123"));
    EXPECT_THAT(cte.ErroValidacaoCompleto, Contem("RNTRC"));
}

TEST_F(ListaDeCTe, TheRulesForeseeTheAuthoritysRejections)
{
    Conhecimento& cte = lista.Add();
    cte.CTe = CTeDeExemplo();
    // Fixes the key from the present fields. The cases then change a field without writing the XML
    // again, so a number of 124 disagrees with a key made for 123 and gives 502.
    cte.GerarXML();
    conf.WebServices.UF = "SP";
    QString erros;
    EXPECT_TRUE(lista.ValidarRegrasdeNegocios(erros)) << erros.toStdString();

    // Each case departs from the valid CT-e in one field. The city 3106200 begins with 31, the
    // code of MG, while the settings say SP.
    const struct {
        const char* caso;
        std::function<void(TCTe&)> mudar;
        const char* rejeicao;
    } casos[] = {
        {"the key", [](TCTe& c) { c.ide.nCT = 124; }, "502-Rejeição"},
        {"the environment", [](TCTe& c) { c.ide.tpAmb = taProducao; }, "252-Rejeição"},
        {"series 890", [](TCTe& c) { c.ide.serie = 890; }, "503-Rejeição"},
        {"another state", [](TCTe& c) { c.emit.enderEmit.cMun = 3106200; }, "226-Rejeição"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TCTe mudado = cte.CTe;
        caso.mudar(mudado);
        // The swap puts the changed CT-e into the entry and keeps the good one in mudado. The
        // second swap brings it back, so no case inherits the change of another.
        std::swap(mudado, cte.CTe);
        EXPECT_FALSE(cte.ValidarRegrasdeNegocios());
        EXPECT_THAT(cte.ErroRegrasdeNegocios, Contem("Erro(s) nas Regras de negócios do Conhecimento: "));
        EXPECT_THAT(cte.ErroRegrasdeNegocios, Contem(caso.rejeicao));
        std::swap(mudado, cte.CTe);
    }
    // 889 lies just under the refused 890. The XML is written again so that the key carries the
    // new series, or the rule on the key would refuse it.
    cte.CTe.ide.serie = 889;
    cte.GerarXML();
    EXPECT_TRUE(cte.ValidarRegrasdeNegocios());
}

} // namespace
} // namespace velvora::cte
