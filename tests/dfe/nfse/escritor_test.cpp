/*
 * Exercises how an NFS-e document gets written, from the front down to single rows. TNFSeW keeps
 * one writer at a time and replaces it when the layout family changes, so the tests set a family
 * or call Preparar first, then look at the writer through NFSeWClass. The rows are tested apart
 * from any family: Escrever runs a few Escrita calls on a generator of their own and hands back
 * the XML with its alerts. The last test joins both ends, writing the same full RPS in the layout
 * of each listed provider that has one.
 */
#include "dfe/nfse/escritor.h"

#include "dfe/erro.h"
#include "dfe/nfse/escritores/escrita.h"
#include "rps_de_teste.h"
#include "support/fixtures.h"

#include <QFileInfo>

namespace velvora::nfse {
namespace {

using test::BemFormado;

// The base writer stands in until a family is chosen. Its methods throw instead of giving an empty
// result, and the message starts with the name of the class, so a family that does not override a
// method would be named in its own error.
TEST(EscritorNFSe, ANewFrontHasTheBaseWriterWhichWritesNothing)
{
    TNFSe nota = test::RpsCompleto();
    TNFSeW escritor(nota);
    EXPECT_EQ(escritor.LayOutXML(), loNone);
    EXPECT_STREQ(escritor.NFSeWClass().NomeDaClasse(), "TNFSeWClass");
    EXPECT_EQ(velvora::test::MensagemLancada<dfe::EVEVaDFeErro>([&] { escritor.GerarXml(); }),
              "TNFSeWClass.GerarXml, não implementado");
    EXPECT_EQ(velvora::test::MensagemLancada<dfe::EVEVaDFeErro>([&] { escritor.NFSeWClass().ObterNomeArquivo(); }),
              "TNFSeWClass.ObterNomeArquivo, não implementado");

    // Setting the same family keeps the writer and what was set on it.
    TNFSeWClass* base = &escritor.NFSeWClass();
    // Any value other than the default would do here: it marks this writer, so that a replacement
    // can be told from it.
    base->Prefixo4 = "ns4:";
    escritor.SetLayOutXML(loNone);
    EXPECT_EQ(&escritor.NFSeWClass(), base);
    // A new object may land at the address of one just freed, so equal pointers alone would not
    // prove that the writer was kept. The prefix that survives does.
    EXPECT_EQ(escritor.NFSeWClass().Prefixo4, "ns4:");
}

TEST(EscritorNFSe, ChangingTheFamilyMakesAFreshWriterAndTheSameFamilyKeepsIt)
{
    TNFSe nota;
    TNFSeW escritor(nota);
    escritor.SetLayOutXML(loABRASFv1);
    TNFSeWClass* primeiro = &escritor.NFSeWClass();
    EXPECT_STREQ(primeiro->NomeDaClasse(), "TNFSeW_ABRASFv1");
    // The writer holds the address of the caller's note, not a copy of it, so the note has to
    // outlive the writer.
    EXPECT_EQ(primeiro->NFSe, &nota);
    // Both values differ from the defaults, \";\" and an empty prefix, which is what makes the
    // reset further down visible.
    primeiro->QuebradeLinha = "|";
    primeiro->Prefixo4 = "ns4:";
    escritor.SetLayOutXML(loABRASFv1);
    EXPECT_EQ(&escritor.NFSeWClass(), primeiro);
    EXPECT_EQ(escritor.NFSeWClass().QuebradeLinha, "|");

    // A new note reaches the writer only with the next change of family.
    TNFSe outra;
    escritor.NFSe = &outra;
    EXPECT_EQ(escritor.NFSeWClass().NFSe, &nota);
    // Setting loABRASFv1 again would be a no-op, as shown above, so the family has to go to
    // another one and back for a fresh writer to be made. From here on primeiro names a writer
    // that has been replaced and must not be used.
    escritor.SetLayOutXML(loSP);
    escritor.SetLayOutXML(loABRASFv1);
    EXPECT_EQ(escritor.NFSeWClass().NFSe, &outra);
    EXPECT_EQ(escritor.NFSeWClass().QuebradeLinha, ";");
    EXPECT_TRUE(escritor.NFSeWClass().Prefixo4.isEmpty());

    // Clear leads back to the state of a new front: no family and the base writer.
    escritor.Clear();
    EXPECT_EQ(escritor.LayOutXML(), loNone);
    EXPECT_STREQ(escritor.NFSeWClass().NomeDaClasse(), "TNFSeWClass");
}

TEST(EscritorNFSe, AWriterStartsWithTheParametersDefaults)
{
    TNFSe nota;
    TNFSeW escritor(nota);
    const TNFSeWClass& escritorBase = escritor.NFSeWClass();
    EXPECT_EQ(escritorBase.NFSe, nullptr); // the base that Clear makes is given no note
    EXPECT_EQ(escritorBase.Provedor, proNenhum);
    EXPECT_EQ(escritorBase.VersaoNFSe, ve100);
    EXPECT_EQ(escritorBase.QuebradeLinha, ";");
    EXPECT_TRUE(escritorBase.Prefixo4.isEmpty() && escritorBase.Identificador.isEmpty() && escritorBase.URL.isEmpty());
    // With this default the signature block appears only for a note that already carries a
    // signature; the next test spells out each option.
    EXPECT_EQ(escritorBase.Opcoes.GerarTagAssinatura, taSomenteSeAssinada);
    EXPECT_TRUE(escritorBase.Opcoes.AjustarTagNro);
    EXPECT_EQ(escritorBase.Gerador.IgnorarTagNivel, "|?xml version|NFSe xmlns|infNFSe versao|obsCont|obsFisco|");
}

TEST(EscritorNFSe, TheSignatureBlockFollowsTheOptionAndWhetherTheNoteIsSigned)
{
    const TSignature vazia;
    const TSignature assinada{"", "ZGln", "c2ln", "Y2VydA=="};
    // Half a signature counts as neither signed nor unsigned. With only its second field filled,
    // both taSomenteSeAssinada and taSomenteParaNaoAssinada answer false, so only taSempre writes
    // the block. The first field does not matter to this: it is empty in assinada too, which still
    // counts as signed.
    const TSignature pelaMetade{"", "ZGln", "", ""};
    struct Caso {
        TnfseTagAssinatura quando;
        bool vazia, assinada, pelaMetade;
    };
    for (const Caso& caso :
         {Caso{taSempre, true, true, true}, Caso{taNunca, false, false, false},
          Caso{taSomenteSeAssinada, false, true, false}, Caso{taSomenteParaNaoAssinada, true, false, false}}) {
        SCOPED_TRACE(int(caso.quando));
        EXPECT_EQ(DeveGerarAssinatura(caso.quando, vazia), caso.vazia);
        EXPECT_EQ(DeveGerarAssinatura(caso.quando, assinada), caso.assinada);
        EXPECT_EQ(DeveGerarAssinatura(caso.quando, pelaMetade), caso.pelaMetade);
    }
}

TEST(EscritorNFSe, PrepararTakesTheFamilyAndTheParametersFromTheProvidersFile)
{
    TGeralConfNFSe geral;
    geral.PathIniCidades = geral.PathIniProvedor = velvora::test::DoProjeto("docs/nfse");
    // The test names no provider: the municipality's code alone leads to proGINFES and its family
    // below.
    geral.SetCodigoMunicipio(3518800); // Ginfes, ABRASF 1.00
    // Set to false so that the check on Gerador.Opcoes below shows the option going from the
    // configuration through the writer to its generator.
    geral.RetirarAcentos = false;

    TNFSe nota;
    TNFSeW escritor(nota);
    escritor.Preparar(geral);
    const TNFSeWClass& escritorDaFamilia = escritor.NFSeWClass();
    EXPECT_EQ(escritor.LayOutXML(), loABRASFv1);
    EXPECT_EQ(escritorDaFamilia.NFSe, &nota);
    EXPECT_EQ(escritorDaFamilia.Provedor, proGINFES);
    EXPECT_EQ(escritorDaFamilia.Prefixo3, "ns3:");
    EXPECT_EQ(escritorDaFamilia.Prefixo4, "ns4:");
    EXPECT_EQ(escritorDaFamilia.Identificador, "Id");
    EXPECT_EQ(escritorDaFamilia.URL, "http://www.ginfes.com.br/");
    EXPECT_EQ(escritorDaFamilia.VersaoNFSe, ve100);
    EXPECT_EQ(escritorDaFamilia.DefTipos, "tipos_v03.xsd");
    EXPECT_EQ(escritorDaFamilia.ServicoEnviar, "servico_enviar_lote_rps_envio_v03.xsd");
    EXPECT_FALSE(escritorDaFamilia.Gerador.Opcoes.RetirarAcentos);

    // A file without a line break keeps the semicolons.
    geral.ConfigGeral.QuebradeLinha.clear();
    // The second Preparar runs on the same front, so the version has to change from ve100 to ve200
    // although the front already has a writer.
    geral.ConfigXML.VersaoXML = "2.00";
    escritor.Preparar(geral);
    EXPECT_EQ(escritor.NFSeWClass().QuebradeLinha, ";");
    EXPECT_EQ(escritor.NFSeWClass().VersaoNFSe, ve200);
}

/// What a few rows of the helper write, with their alerts.
struct Escrito {
    QByteArray xml;
    QStringList alertas;
};

// The rows write into a local generator, and its XML and alerts are returned by value, so nothing
// in the result depends on the generator once it is gone. The prefix is empty unless the caller
// gives one.
Escrito Escrever(const std::function<void(const Escrita&)>& linhas, QByteArrayView prefixo = {})
{
    dfe::TGerador gerador;
    // Alerts come out as the tag and the message alone, for example \"Serie: Nenhum valor
    // informado\", which keeps the expected texts short.
    gerador.Opcoes.FormatoAlerta = "%TAG%: %MSG%";
    gerador.Prefixo = prefixo.toByteArray();
    linhas(Escrita(gerador));
    return {gerador.ArquivoFormatoXML, gerador.ListaDeAlertas};
}

TEST(EscritaNFSe, GroupsCloseThemselvesUnderThePrefixAndAttributesAreEscaped)
{
    const Escrito escrito = Escrever(
        [](const Escrita& xml) {
            // Raiz writes its element without the generator's prefix, while Grupo and Campo take
            // it: Rps stays bare and InfRps becomes ns4:InfRps.
            xml.Raiz("Rps", AtributoXml(u"Id", u"1\"&<2"), [&] {
                xml.Grupo("InfRps", [&] {
                    xml.Campo(tcStr, "#1", "Numero", 1, 15, Obrigatorio, "12");
                    // The other prefix holds only inside the callback. The closing tag of InfRps,
                    // written afterwards, has ns4: again.
                    xml.ComPrefixo("rgm:", [&] { xml.Vazio("Tomador"); });
                    // An optional field with an empty value leaves no element at all, so Serie is
                    // missing from the expected XML.
                    xml.Campo(tcStr, "#2", "Serie", 1, 5, Opcional, "");
                });
            });
        },
        "ns4:");
    EXPECT_EQ(escrito.xml, R"(<Rps Id="1&quot;&amp;&lt;2"><ns4:InfRps><ns4:Numero>12</ns4:Numero>)"
                           R"(<rgm:Tomador/></ns4:InfRps></Rps>)");
    // The fragment declares neither prefix itself, so both are named to the check.
    EXPECT_TRUE(BemFormado(escrito.xml, {"ns4:", "rgm:"}));
}

TEST(EscritaNFSe, TheCountOfDigitsChoosesCpfOrCnpj)
{
    struct Caso {
        const char* documento;
        QByteArray xml;
        int alertas;
    };
    // Punctuation is dropped before the digits are counted: \"111.444.777-35\" has 14 characters
    // but 11 digits, so it is a Cpf. A wrong length is still written, with an alert: 13 digits go
    // out as Cnpj, and an empty text as an empty Cpf.
    for (const Caso& caso : {
             Caso{"111.444.777-35", "<CpfCnpj><Cpf>11144477735</Cpf></CpfCnpj>", 0},
             Caso{"11.222.333/0001-81", "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>", 0},
             Caso{"1122233300018", "<CpfCnpj><Cnpj>1122233300018</Cnpj></CpfCnpj>", 1}, // too short
             Caso{"", "<CpfCnpj><Cpf/></CpfCnpj>", 1},
         }) {
        SCOPED_TRACE(caso.documento);
        const Escrito escrito = Escrever([&](const Escrita& xml) { xml.CpfCnpj("#36", caso.documento); });
        EXPECT_EQ(escrito.xml, caso.xml);
        EXPECT_EQ(escrito.alertas.size(), caso.alertas) << escrito.alertas.join('\n').toStdString();
    }
}

TEST(EscritaNFSe, TheRpsIdentificationKeepsAWholeNumberAndAnEmptySeries)
{
    const Escrito escrito = Escrever([](const Escrita& xml) {
        xml.IdentificacaoRps({"123456789012345", "", trNFConjugada});
        // Only the hyphen goes from \"00-7\": the leading zeros stay and give 007, so the number
        // is handled as text and not converted.
        xml.RpsSubstituido({"00-7", "A&B", trRPS});
    });
    EXPECT_EQ(escrito.xml, "<IdentificacaoRps><Numero>123456789012345</Numero><Serie/><Tipo>2</Tipo>"
                           "</IdentificacaoRps><RpsSubstituido><Numero>007</Numero><Serie>A&amp;B</Serie>"
                           "<Tipo>1</Tipo></RpsSubstituido>");
    // The empty series of the first block is both written, as an empty element, and reported. No
    // other row may raise an alert, the 15 digits of the number included.
    EXPECT_EQ(escrito.alertas, QStringList{"Serie: Nenhum valor informado"});
}

TEST(EscritaNFSe, TheFederalTaxesAreWrittenInOrderWithTheirIds)
{
    TValores valores;
    valores.ValorPis = Currency(1);
    valores.ValorCsll = Currency(2.5);
    // Optional taxes of zero are left out, so only the two that were set appear.
    const Escrito opcionais = Escrever([&](const Escrita& xml) { xml.ImpostosFederais(valores, Opcional); });
    EXPECT_EQ(opcionais.xml, "<ValorPis>1.00</ValorPis><ValorCsll>2.50</ValorCsll>");

    // Escrever reports the tag but not the row's identifier, which is what this part is about,
    // hence a generator with another alert format.
    dfe::TGerador gerador;
    gerador.Opcoes.FormatoAlerta = "%ID% %DESCRICAO%: %MSG%";
    valores.ValorCofins = Currency(123456789012345.0); // beyond the 15 characters allowed
    // The identifiers count up from 72 in the order of writing: ValorPis is #72 and ValorCofins
    // #73, the one the alert names. As the taxes are now mandatory, those of zero are written as
    // 0.00.
    Escrita(gerador).ImpostosFederais(valores, Obrigatorio, 72, true);
    EXPECT_EQ(gerador.ArquivoFormatoXML, "<ValorPis>1.00</ValorPis><ValorCofins>123456789012345.00</ValorCofins>"
                                         "<ValorInss>0.00</ValorInss><ValorIr>0.00</ValorIr>"
                                         "<ValorCsll>2.50</ValorCsll>");
    // An assertion and not an expectation, because the next line reads the first alert and would
    // be out of range on an empty list.
    ASSERT_EQ(gerador.ListaDeAlertas.size(), 1);
    EXPECT_TRUE(gerador.ListaDeAlertas[0].startsWith("#73 : Tamanho maior")) << gerador.ListaDeAlertas[0].toStdString();
}

TEST(EscritaNFSe, TheDescriptionBreaksItsLinesAsTheProviderDoes)
{
    struct Caso {
        QString quebra;
        QByteArray xml;
    };
    // The semicolon and the line feed of the text both turn into the provider's break. The rest is
    // escaped, and so is a break such as <br/>, but the character reference &#xD; goes out as it
    // is: escaping its ampersand would leave the reader the five letters instead of a line break.
    for (const Caso& caso : {
             Caso{";", "<D>Placa: ABC;R$ 10 &amp; &lt;mais&gt;;fim</D>"},
             Caso{"|", "<D>Placa: ABC|R$ 10 &amp; &lt;mais&gt;|fim</D>"},
             Caso{"&#xD;", "<D>Placa: ABC&#xD;R$ 10 &amp; &lt;mais&gt;&#xD;fim</D>"},
             Caso{"<br/>", "<D>Placa: ABC&lt;br/&gt;R$ 10 &amp; &lt;mais&gt;&lt;br/&gt;fim</D>"},
         }) {
        SCOPED_TRACE(caso.quebra.toStdString());
        const Escrito escrito = Escrever([&](const Escrita& xml) {
            xml.Discriminacao("#32", "D", 1, 2000, Obrigatorio, "Placa: ABC;R$ 10 & <mais>\nfim", caso.quebra);
        });
        EXPECT_EQ(escrito.xml, caso.xml);
        EXPECT_TRUE(BemFormado(escrito.xml));
    }
}

} // namespace
} // namespace velvora::nfse

namespace velvora::nfse {
namespace {

TEST(EscritorNFSe, EveryProviderWritesTheFullRpsWellFormed)
{
    for (const ProvedorNFSe& provedor : Provedores()) {
        // Without a layout the front would keep the base writer, whose GerarXml throws.
        if (provedor.leiaute == loNone)
            continue;
        TNFSe nota = test::RpsCompleto();
        nota.Numero = "456";
        TNFSeW front(nota);
        front.SetLayOutXML(provedor.leiaute);
        TNFSeWClass& escritor = front.NFSeWClass();
        // The parameters are set by hand instead of through Preparar, so the test needs no
        // provider file. They must follow SetLayOutXML, since a change of family would discard
        // them.
        escritor.Provedor = provedor.valor;
        escritor.VersaoNFSe = provedor.versao;
        escritor.Prefixo4 = "p4:";
        escritor.Prefixo3 = "p3:";
        escritor.Identificador = "Id";
        escritor.URL = "http://example.invalid/nfse";
        front.GerarXml();
        EXPECT_STRNE(escritor.NomeDaClasse(), "TNFSeWClass") << provedor.texto;
        const QByteArray& xml = escritor.Gerador.ArquivoFormatoXML;
        EXPECT_THAT(xml, velvora::test::Contem("A &amp; B Ltda")) << provedor.texto;
        // The list covers the two prefixes given above and the rgm ones, which this test does not
        // set.
        EXPECT_TRUE(test::BemFormado(xml, {"p3:", "p4:", "rgm:", "rgm1:", "rgm2:"})) << provedor.texto;
    }
}

} // namespace
} // namespace velvora::nfse
