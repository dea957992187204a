/*
 * Writes one sample RPS through the ABRASF v1 writer for different providers and checks the XML,
 * the alerts, the identifier and the file name that come out. Each test starts from a fresh
 * test::RpsCompleto, changes the fields under trial and passes the note to the local Escrever,
 * which sets up the writer; one case drives TNFSeW directly, to write twice with the same object.
 * The expectations turn on what varies by provider: the namespace, the identifier, the scale of
 * the rate and the groups written. Most compare fragments of adjoining elements, so they fix the
 * order of the elements as well as their values.
 */
#include "dfe/nfse/escritores/abrasf_v1.h"

#include "rps_de_teste.h"

namespace velvora::nfse {
namespace {

using test::BemFormado;
using testing::Not;
using velvora::test::Contem;

using test::Escrito;

// The common parameters are set first and `ajustar` runs last, so a test can replace or clear any
// of them. Left as they are, they give elements prefixed "ns4:" and, for providers that join the
// two, a namespace of URL, a slash and DefTipos.
Escrito Escrever(const TNFSe& nota, TnfseProvedor provedor, const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    return test::Escrever(nota, loABRASFv1, provedor, [&](TNFSeWClass& escritor) {
        escritor.Prefixo4 = "ns4:";
        escritor.Identificador = "Id";
        escritor.URL = "http://nfse.example.invalid";
        escritor.DefTipos = "tipos_v03.xsd";
        if (ajustar)
            ajustar(escritor);
    });
}

TEST(ABRASFv1, TheFullRpsIsWrittenAsTheLayoutSays)
{
    const Escrito ginfes = Escrever(test::RpsCompleto(), proGINFES);
    // The whole text is compared with the stored file, so a change in order, spacing or number
    // format fails here even where no other test looks.
    EXPECT_EQ(ginfes.xml, test::Esperado("abrasf_v1_ginfes.xml"));
    EXPECT_EQ(ginfes.alertas, QStringList());
    // The identifier joins the number and the series, 123 and A; the file's name takes the number
    // alone.
    EXPECT_EQ(ginfes.id, "123A");
    EXPECT_EQ(ginfes.arquivo, "123.xml");

    // Unprefixed, in its own namespace, a plain provider's RPS holds to the layout's order and occurrences.
    TNFSe nota = test::RpsCompleto();
    nota.RpsSubstituido = {"122", "A", trRPS};
    nota.IntermediarioServico.RazaoSocial = "Agência & Cia";
    nota.IntermediarioServico.CpfCnpj = "11.222.333/0001-81";
    nota.ConstrucaoCivil = {.CodigoObra = "OB-1", .Art = "ART 9"};
    const Escrito simples = Escrever(nota, proABRASFv1, [](TNFSeWClass& escritor) {
        // Without a prefix the namespace is declared as the default one, and with DefTipos empty
        // it is the URL alone, with no slash after it.
        escritor.Prefixo4.clear();
        escritor.URL = "urn:velvora:abrasf1";
        escritor.DefTipos.clear();
    });
    EXPECT_THAT(simples.xml, Contem(R"(<Rps xmlns="urn:velvora:abrasf1"><InfRps Id="123A">)"));
    // The element is expected as ContrucaoCivil, which is not spelled like the field
    // ConstrucaoCivil that fills it.
    EXPECT_THAT(simples.xml, Contem("<ContrucaoCivil><CodigoObra>OB-1</CodigoObra><Art>ART 9</Art></ContrucaoCivil>"));
}

TEST(ABRASFv1, EveryProviderOfTheFamilyWritesWellFormedXmlWithTheValuesIntact)
{
    TNFSe nota = test::RpsCompleto();
    // Fifteen digits have to come out uncut, and the empty series is there for the alert checked
    // at the end of the loop.
    nota.IdentificacaoRps = {"123456789012345", "", trRPS};
    nota.Tomador.IdentificacaoTomador.CpfCnpj = "111.444.777-35";
    nota.CondicaoPagamento = {cpAPrazo, 1, {{1, QDateTime(QDate(2026, 4, 9), QTime()), Currency(250)}}};
    nota.signature = {"", "ZGln", "c2ln", "Y2VydA=="};
    // The providers come from the table itself, so one added to it with this layout is tested
    // without a change here.
    for (const ProvedorNFSe& provedor : Provedores()) {
        if (provedor.leiaute != loABRASFv1)
            continue;
        SCOPED_TRACE(provedor.texto);
        const Escrito escrito = Escrever(nota, provedor.valor, [](TNFSeWClass& escritor) {
            escritor.Identificador = "Id";
            // Indentation puts white space between elements, so the fragments expected below each
            // lie within a single tag or element.
            escritor.Gerador.Opcoes.IdentarXML = true;
        });
        EXPECT_TRUE(BemFormado(escrito.xml, {"ns4:"}));
        EXPECT_THAT(escrito.xml, Contem("A &amp; B Ltda"));
        EXPECT_THAT(escrito.xml, Contem("Placa: ABC R$ 10"));
        EXPECT_THAT(escrito.xml, Contem("<ns4:Numero>123456789012345</ns4:Numero>"));
        EXPECT_THAT(escrito.xml, Contem("<ns4:Cpf>11144477735</ns4:Cpf>"));
        // The signature is given without a URI of its own; the reference is expected to be made
        // from the identifier that the same writing returned, which ties the two together.
        EXPECT_THAT(escrito.xml, Contem(R"(<Reference URI="#rps:)" + escrito.id.toUtf8() + '"'));
        EXPECT_THAT(escrito.alertas.join('\n'), Contem("Serie")); // an empty series draws its alert
    }
}

TEST(ABRASFv1, BethaHasABareRootItsPaymentTermsAndTheTakersStateRegistration)
{
    TNFSe nota = test::RpsCompleto();
    nota.Tomador.IdentificacaoTomador.InscricaoEstadual = "110.042.490.114";
    const Escrito betha = Escrever(nota, proBetha);
    // Bare of the writer's attributes, the root still declares the prefix that its elements are written under.
    EXPECT_EQ(betha.xml.first(betha.xml.indexOf("<ns4:IdentificacaoRps>")),
              R"(<Rps xmlns:ns4="http://nfse.example.invalid/tipos_v03.xsd"><ns4:InfRps Id="123A">)");
    EXPECT_THAT(betha.xml,
                Contem("<ns4:OutrasInformacoes>Pedido &quot;7&quot; &lt;urgente&gt;</ns4:OutrasInformacoes>"));
    // No ISS is retained yet, so the discount follows the net value directly. Once 3.00 is
    // retained, further down, its element comes right after the net value.
    EXPECT_THAT(betha.xml, Contem("<ns4:ValorLiquidoNfse>221.37</ns4:ValorLiquidoNfse><ns4:DescontoIncondicionado>"));
    EXPECT_THAT(betha.xml, Contem("<ns4:InscricaoEstadual>110.042.490.114</ns4:InscricaoEstadual>"));
    EXPECT_THAT(betha.xml, Contem("<ns4:ItemListaServico>1401</ns4:ItemListaServico>"));
    // Paid at sight, the group holds the condition alone, with neither a number of instalments nor
    // a list of them.
    EXPECT_THAT(betha.xml,
                Contem("<ns4:CondicaoPagamento><ns4:Condicao>A_VISTA</ns4:Condicao></ns4:CondicaoPagamento>"));

    nota.Servico.Valores.ValorIssRetido = Currency(3);
    nota.CondicaoPagamento.Condicao = cpAPrazo;
    // The quantity is 1 while three instalments are added: the quantity is written as given, and
    // the groups follow the list.
    nota.CondicaoPagamento.QtdParcela = 1;
    for (int parcela = 1; parcela <= 3; ++parcela)
        nota.CondicaoPagamento.Parcelas.push_back(
            {parcela, QDateTime(QDate(2026, 3 + parcela, 9), QTime()), Currency(83.33)});
    const Escrito aPrazo = Escrever(nota, proBetha);
    // The net value is still 221.37 after 3.00 is retained: the writer puts out the note's value
    // and does not work it out again.
    EXPECT_THAT(aPrazo.xml, Contem("<ns4:ValorLiquidoNfse>221.37</ns4:ValorLiquidoNfse>"
                                   "<ns4:ValorIssRetido>3.00</ns4:ValorIssRetido>"));
    EXPECT_THAT(aPrazo.xml, Contem("<ns4:Condicao>A_PRAZO</ns4:Condicao><ns4:QtdParcela>1</ns4:QtdParcela>"
                                   "<ns4:Parcelas><ns4:Parcela>1</ns4:Parcela>"
                                   "<ns4:DataVencimento>09/04/2026</ns4:DataVencimento>"
                                   "<ns4:Valor>83.33</ns4:Valor></ns4:Parcelas>"));
    EXPECT_EQ(aPrazo.xml.count("<ns4:Parcelas>"), 3);
}

TEST(ABRASFv1, TheRateIsScaledAndRequiredByProvider)
{
    struct Caso {
        TnfseProvedor provedor;
        Currency aliquota;
        QByteArray escrito; ///< empty when left out
    };
    // A rate of 5 is written as a fraction by GINFES (5 / 100 = 0.0500), multiplied by 100 by
    // NFSeBrasil (500.00) and unscaled by ISSNET (5.0000). SimplISS also leaves it unscaled, but
    // with two decimal places. A rate of zero is left out by GINFES and Tiplan, and written by
    // ISSNET and Recife.
    for (const Caso& caso : {
             Caso{proGINFES, Currency(5), "0.0500"},
             Caso{proRJ, Currency(2.5), "0.0250"},
             Caso{proNFSeBrasil, Currency(5), "500.00"},
             Caso{proISSNET, Currency(5), "5.0000"},
             Caso{proISSNET, Currency(0), "0.0000"},
             Caso{proGINFES, Currency(0), ""},
             Caso{proSimplISS, Currency(2.5), "2.50"},
             Caso{proRecife, Currency(0), "0.0000"}, // required unless the issuer is in the Simples Nacional
             Caso{proTiplan, Currency(0), ""},
         }) {
        SCOPED_TRACE(int(caso.provedor));
        TNFSe nota = test::RpsCompleto();
        nota.Servico.Valores.Aliquota = caso.aliquota;
        const Escrito escrito = Escrever(nota, caso.provedor);
        // The absence is looked for in the whole text, so an element with Aliquota anywhere in its
        // name would fail it.
        if (caso.escrito.isEmpty())
            EXPECT_THAT(escrito.xml, Not(Contem("Aliquota")));
        else
            EXPECT_THAT(escrito.xml, Contem("<ns4:Aliquota>" + caso.escrito + "</ns4:Aliquota>"));
    }
}

TEST(ABRASFv1, TheIdentifierAndTheNamespaceFollowTheProvider)
{
    TNFSe nota = test::RpsCompleto();
    // Only the punctuation is dropped and the leading zeros stay: "00-123" becomes 00123, and with
    // the series A the identifier is 00123A.
    nota.IdentificacaoRps.Numero = "00-123";
    const Escrito comum = Escrever(nota, proTiplan);
    EXPECT_EQ(comum.id, "00123A");
    EXPECT_EQ(comum.arquivo, "00123.xml");
    EXPECT_TRUE(comum.xml.startsWith(R"(<Rps xmlns:ns4="http://nfse.example.invalid/tipos_v03.xsd">)"));
    // Recife puts RPS before the number and leaves the series out.
    EXPECT_EQ(Escrever(nota, proRecife).id, "RPS00123");

    // BHISS takes the schema's name from ServicoEnviar and not from DefTipos. The URL given here
    // already ends in a slash, and the namespace must not have two.
    const Escrito bhiss = Escrever(nota, proBHISS, [](TNFSeWClass& escritor) {
        escritor.ServicoEnviar = "servico_enviar.xsd";
        escritor.URL = "http://nfse.example.invalid/";
    });
    EXPECT_TRUE(bhiss.xml.startsWith(R"(<Rps xmlns:ns4="http://nfse.example.invalid/servico_enviar.xsd">)"));
    // Written twice with the same parameters, the RPS names the same schema.
    TNFSe outra = nota;
    TNFSeW front(outra);
    front.SetLayOutXML(loABRASFv1);
    front.NFSeWClass().URL = "urn:x";
    front.NFSeWClass().DefTipos = "tipos.xsd";
    front.GerarXml();
    // The second writing must start again from the URL as given; if the first had changed it, the
    // schema's name would be joined twice, as in urn:x/tipos.xsd/tipos.xsd.
    front.GerarXml();
    EXPECT_TRUE(front.NFSeWClass().Gerador.ArquivoFormatoXML.startsWith(R"(<Rps xmlns="urn:x/tipos.xsd">)"));

    // For WebISS the namespace is the URL alone, although DefTipos is still set by Escrever.
    const Escrito webiss = Escrever(nota, proWebISS, [](TNFSeWClass& escritor) { escritor.Prefixo4.clear(); });
    EXPECT_TRUE(webiss.xml.startsWith(R"(<Rps xmlns="http://nfse.example.invalid"><InfRps Id="00123A">)"));

    // The identifier attribute is escaped, and NFSeBrasil names the RPS by its number.
    nota.IdentificacaoRps = {"7", "\"&<", trRPS};
    const Escrito escapado = Escrever(nota, proTiplan);
    EXPECT_THAT(escapado.xml, Contem(R"(<ns4:InfRps Id="7&quot;&amp;&lt;">)"));
    EXPECT_TRUE(BemFormado(escapado.xml, {"ns4:"}));
    EXPECT_THAT(Escrever(nota, proNFSeBrasil).xml,
                Contem(R"(<Rps xmlns:ns4="http://nfse.example.invalid"><ns4:InfRps Id="7">)"));
}

TEST(ABRASFv1, TheTakerIsAnEmptyElementWithoutDataAndUnidentifiedAbroad)
{
    TNFSe nota = test::RpsCompleto();
    nota.Tomador = {};
    const Escrito vazio = Escrever(nota, proGINFES);
    // The fragment runs from the end of the provider to the end of InfRps, so it also shows that
    // nothing is written after the empty taker.
    EXPECT_THAT(vazio.xml, Contem("</ns4:Prestador><ns4:Tomador/></ns4:InfRps>"));
    EXPECT_EQ(vazio.alertas, QStringList());

    // The note is made anew because the taker was cleared above, and the cases below need its
    // data.
    nota = test::RpsCompleto();
    // The state "EX" marks a taker abroad. GINFES then drops the taker's identification, while
    // ISSNET keeps it and writes EX as the state.
    nota.Tomador.Endereco.UF = "EX";
    EXPECT_THAT(Escrever(nota, proGINFES).xml, Not(Contem("IdentificacaoTomador")));
    const Escrito issnet = Escrever(nota, proISSNET);
    EXPECT_THAT(issnet.xml, Contem("<ns4:Tomador><ns4:IdentificacaoTomador><ns4:CpfCnpj>"));
    EXPECT_THAT(issnet.xml, Contem("<ns4:Cidade>3550308</ns4:Cidade><ns4:Estado>EX</ns4:Estado>"));
    EXPECT_THAT(issnet.xml, Contem("<ns4:MunicipioPrestacaoServico>3550308</ns4:MunicipioPrestacaoServico>"));
    EXPECT_THAT(issnet.xml, Contem("<ns4:Prestador><ns4:CpfCnpj><ns4:Cnpj>11222333000181</ns4:Cnpj>"));
}

TEST(ABRASFv1, SimplIssListsItsItemsAndWarnsBeyondTen)
{
    TNFSe nota = test::RpsCompleto();
    const Escrito dois = Escrever(nota, proSimplISS);
    // The schema's elements are qualified: the item's group takes the prefix as its fields do.
    EXPECT_THAT(dois.xml,
                Contem("<ns4:CodigoMunicipio>3550308</ns4:CodigoMunicipio><ns4:ItensServico>"
                       "<ns4:Descricao>Troca de placa</ns4:Descricao><ns4:Quantidade>2.00</ns4:Quantidade>"
                       "<ns4:ValorUnitario>100.0000</ns4:ValorUnitario></ns4:ItensServico><ns4:ItensServico>"));
    EXPECT_EQ(dois.alertas, QStringList());

    // Eleven items, one more than the ten allowed, the added ones being copies of the first.
    nota.Servico.ItemServico.resize(11, nota.Servico.ItemServico.front());
    const Escrito onze = Escrever(nota, proSimplISS, [](TNFSeWClass& escritor) {
        escritor.Gerador.Opcoes.FormatoAlerta = "%ID% %TAG% (%DESCRICAO%): %MSG%";
    });
    // Going over the limit draws an alert but cuts nothing: the eleven items are still written.
    EXPECT_EQ(onze.xml.count("<ns4:ItensServico>"), 11);
    EXPECT_EQ(onze.alertas, QStringList{"#33a ItensServico (Quantidade de Itens na lista): Número de ocorrências "
                                        "maior que o máximo permitido - Máximo 10"});
}

TEST(ABRASFv1, TheDescriptionTakesTheProvidersLineBreak)
{
    TNFSe nota = test::RpsCompleto();
    // The semicolon stands for a line break in the description, and is replaced only where the
    // writer is given one to use.
    nota.Servico.Discriminacao = "Placa: ABC;R$ 10";
    EXPECT_THAT(Escrever(nota, proGINFES).xml, Contem("<ns4:Discriminacao>Placa: ABC;R$ 10</ns4:Discriminacao>"));
    // The break is put in as markup: were it escaped with the rest of the text, it would come out
    // as &amp;#xD; and be read as letters.
    const Escrito quebrada = Escrever(nota, proGINFES, [](TNFSeWClass& escritor) { escritor.QuebradeLinha = "&#xD;"; });
    EXPECT_THAT(quebrada.xml, Contem("<ns4:Discriminacao>Placa: ABC&#xD;R$ 10</ns4:Discriminacao>"));
}

} // namespace
} // namespace velvora::nfse
