/*
 * Pins down, as exact XML text, the request bodies that the NFSe generator builds for each
 * provider family: sending a batch, cancelling, substituting, opening and closing sessions, and
 * consulting. Two builders fill a generator with fixed sample data, a test changes the few fields
 * its case turns on, and then it calls one Gera_ method and compares the returned bytes. Where a
 * body is only a fragment of a larger message, a helper wraps it in a root element before parsing
 * it as XML. Results live in two places, the returned bytes and the alert flag left on the
 * generator, so tests that check the flag keep the object in a variable. An empty result stands
 * for an operation the provider does not have.
 */
#include "dfe/nfse/gerador.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace velvora::nfse {
namespace {

// Base data for every test. The CNPJ goes in punctuated on purpose, since the expected texts hold
// the bare digits 12345678000195 and so also check that SetCNPJ strips the punctuation. The two
// prefixes must stay in step with the namespaces declared in BemFormado, or prefixed bodies stop
// parsing there.
TNFSeG Gerador(TnfseProvedor provedor, TVersaoNFSe versao = ve100)
{
    TNFSeG g;
    g.Provedor = provedor;
    g.VersaoNFSe = versao;
    g.Prefixo3 = "ns3:";
    g.Prefixo4 = "ns4:";
    g.SetCNPJ("12.345.678/0001-95");
    g.IM = "123456";
    g.CodMunicipio = 3550308;
    g.NumeroNFSe = "2024000000123";
    g.CodigoCanc = "1";
    g.MotivoCanc = "Erro de valor";
    return g;
}

/// Whether the text parses as XML once wrapped in a root that declares the test's prefixes.
bool BemFormado(const QByteArray& corpo)
{
    // The root is needed because a body may hold several top-level elements or plain text, neither
    // of which is an XML document. The reader resolves namespaces, so a prefix not declared here
    // counts as an error; a provider with a new fixed prefix, as rgm is for proEgoverneISS, needs
    // its declaration added.
    QXmlStreamReader leitor(R"(<r xmlns:ns3="urn:3" xmlns:ns4="urn:4" xmlns:rgm="urn:r">)" + corpo + "</r>");
    // atEnd also becomes true when the reader meets an error, so malformed text ends the loop
    // instead of hanging it, and hasError then tells the two endings apart.
    while (!leitor.atEnd())
        leitor.readNext();
    return !leitor.hasError();
}

// Adds the batch fields to the base data. Notas is XML that is already serialised and is expected
// to come out unescaped, unlike the user's text fields. QtdeNotas is set by hand, so it has to be
// kept equal to the number of Rps elements in Notas.
TNFSeG Lote(TnfseProvedor provedor, TVersaoNFSe versao = ve100)
{
    TNFSeG g = Gerador(provedor, versao);
    g.NumeroLote = "45";
    g.QtdeNotas = 2;
    g.Notas = "<Rps>1</Rps><Rps>2</Rps>";
    g.Identificador = "Id";
    g.VersaoDados = "2.01";
    g.VersaoXML = "1";
    return g;
}

TEST(GeradorNFSe, TheCommonBatchCarriesTheIdentifierVersionAndIssuerOfItsLayout)
{
    // Kept in a variable because the alert flag is read from the same object after the body has
    // been generated.
    TNFSeG ginfes = Lote(proGINFES);
    EXPECT_EQ(ginfes.Gera_DadosMsgEnviarLote(),
              R"(<ns3:LoteRps Id="45"><ns4:NumeroLote>45</ns4:NumeroLote><ns4:Cnpj>12345678000195</ns4:Cnpj>)"
              "<ns4:InscricaoMunicipal>123456</ns4:InscricaoMunicipal><ns4:QuantidadeRps>2</ns4:QuantidadeRps>"
              "<ns4:ListaRps><Rps>1</Rps><Rps>2</Rps></ns4:ListaRps></ns3:LoteRps>");
    EXPECT_FALSE(ginfes.PossuiAlertas);
    EXPECT_EQ(ginfes.Gera_DadosMsgEnviarSincrono(), "");

    // An identifier from the user's batch number is escaped, never able to close the attribute.
    TNFSeG v2 = Lote(proPublica, ve200);
    v2.NumeroLote = R"(4"5&)";
    // Replaces the CNPJ set by the builder. Eleven digits instead of fourteen must switch the
    // inner element from Cnpj to Cpf, and the ve200 layout wraps it in CpfCnpj, which the ve100
    // body above does not have.
    v2.SetCNPJ("123.456.789-09");
    const QByteArray publica = v2.Gera_DadosMsgEnviarLote();
    EXPECT_TRUE(publica.startsWith(R"(<ns3:LoteRps Id="4&quot;5&amp;" versao="2.01">)")) << publica.constData();
    EXPECT_TRUE(publica.contains("<ns4:CpfCnpj><ns4:Cpf>12345678909</ns4:Cpf></ns4:CpfCnpj>"));
    EXPECT_TRUE(BemFormado(publica));

    // Betha drops the prefix on LoteRps alone; its children keep ns4. The opening and closing tags
    // are checked separately because both have to lose the prefix together.
    TNFSeG betha = Lote(proBetha);
    const QByteArray semPrefixo = betha.Gera_DadosMsgEnviarLote();
    EXPECT_TRUE(semPrefixo.startsWith(R"(<LoteRps Id="45"><ns4:NumeroLote>)")) << semPrefixo.constData();
    EXPECT_TRUE(semPrefixo.endsWith("</ns4:ListaRps></LoteRps>"));

    for (const TnfseProvedor semIdentificador : {proGovBR, proPronim})
        EXPECT_TRUE(Lote(semIdentificador).Gera_DadosMsgEnviarLote().startsWith("<ns3:LoteRps><ns4:NumeroLote>"));
    // Clearing Identificador must remove the whole attribute, not leave one without a name. The
    // provider is the same as in the next case, so the difference comes from this field and not
    // from the provider.
    TNFSeG semNome = Lote(proWebISS);
    semNome.Identificador.clear();
    EXPECT_TRUE(semNome.Gera_DadosMsgEnviarLote().startsWith("<ns3:LoteRps><ns4:NumeroLote>"));
    // This Id is built from several fields: the word Lote, the CNPJ 12345678000195, the municipal
    // registration 123456 and the batch number 45, joined without separators.
    TNFSeG webiss = Lote(proWebISS);
    EXPECT_TRUE(webiss.Gera_DadosMsgEnviarLote().startsWith(R"(<ns3:LoteRps Id="Lote1234567800019512345645">)"));

    // Attribute order means nothing to an XML parser, but these are text comparisons, so versao
    // before Id is part of what is fixed here.
    TNFSeG coplan = Lote(proCoplan);
    EXPECT_TRUE(coplan.Gera_DadosMsgEnviarLote().startsWith(R"(<ns3:LoteRps versao="2.01" Id="45">)"));
    TNFSeG tecnos = Lote(ProTecnos);
    // A batch number that is not numeric still has to give a full-width Id: the digit 1, the
    // current year, the CNPJ, then sixteen digits ending in 1. The year comes from the clock,
    // which is why the expected text is assembled at run time.
    tecnos.NumeroLote = "abc";
    const QString ano = QString::number(QDate::currentDate().year());
    EXPECT_TRUE(tecnos.Gera_DadosMsgEnviarLote().startsWith(
        (R"(<ns3:LoteRps Id="1)" + ano + "12345678000195" + "0000000000000001\"").toUtf8()));
    EXPECT_FALSE(Lote(ProTecnos).Gera_DadosMsgEnviarSincrono().isEmpty());
    EXPECT_EQ(Lote(proNenhum).Gera_DadosMsgEnviarLote(), "");
}

TEST(GeradorNFSe, EachFamilySendsItsBatchInItsOwnForm)
{
    // The Id comes from the RPS, not from the batch number: "12-34" loses its hyphen, is padded on
    // the left with zeros, and takes the series A at the end, giving fifteen characters.
    TNFSeG el = Lote(proEL);
    el.NumeroRps = "12-34";
    el.SerieRps = "A";
    el.NameSpaceDad = R"(xmlns="urn:el")";
    EXPECT_EQ(el.Gera_DadosMsgEnviarLote(),
              R"(<LoteRps xmlns="urn:el"><Id>00000000001234A</Id><NumeroLote>45</NumeroLote>)"
              "<QuantidadeRps>2</QuantidadeRps><IdentificacaoPrestador><CpfCnpj>12345678000195</CpfCnpj>"
              "<IndicacaoCpfCnpj>2</IndicacaoCpfCnpj><InscricaoMunicipal>123456</InscricaoMunicipal>"
              "</IdentificacaoPrestador><ListaRps><Rps>1</Rps><Rps>2</Rps></ListaRps></LoteRps>");

    TNFSeG sp = Lote(proSP);
    sp.DataInicial = QDate(2026, 12, 1);
    sp.DataFinal = QDate(2026, 12, 2);
    // Only the first entry names its type; the other is converted to that pair. The two values
    // cover both ways of writing the total: a whole amount loses its decimals, 1500, while one
    // with cents keeps two places, 1500.50.
    for (const auto& [valor, texto] : {std::pair{1500.0, "1500"}, {1500.5, "1500.50"}}) {
        sp.ValorTotalServicos = Currency(valor);
        const QByteArray corpo = sp.Gera_DadosMsgEnviarLote();
        EXPECT_TRUE(corpo.startsWith(R"(<Cabecalho Versao="2.01" xmlns=""><CPFCNPJRemetente><CNPJ>)"));
        EXPECT_TRUE(corpo.contains("<ValorTotalServicos>" + QByteArray(texto) + "</ValorTotalServicos>"))
            << corpo.constData();
        EXPECT_TRUE(corpo.endsWith("</Cabecalho><Rps>1</Rps><Rps>2</Rps>"));
        // SuprimirDecimais belongs to the generator's shared options, so a call that turned it on
        // for the total and left it on would change amounts written later by the same object.
        // Checking inside the loop covers the whole amount as well as the one with cents.
        EXPECT_FALSE(sp.Gerador.Opcoes.SuprimirDecimais);
    }
    EXPECT_FALSE(sp.Gera_DadosMsgEnviarSincrono().isEmpty());

    // The entity number is looked up from the municipality: 4102307 gives 23 here, and the
    // cancellation test uses 4127700 for 136. The builder's own city is not in that table, so it
    // has to be replaced.
    TNFSeG equiplano = Lote(proEquiplano);
    equiplano.OptanteSimples = snSim;
    equiplano.CodMunicipio = 4102307;
    EXPECT_TRUE(equiplano.Gera_DadosMsgEnviarLote().contains(
        "<isOptanteSimplesNacional>1</isOptanteSimplesNacional><idEntidade>23</idEntidade></prestador>"
        "<listaRps><Rps>1</Rps><Rps>2</Rps></listaRps></lote>"));

    // Here 10.5 becomes 10.50. The batch's Id sits on the Lote element that wraps the notes, after
    // the Cabecalho has been closed.
    TNFSeG dsf = Lote(proIssDSF);
    dsf.ValorTotalServicos = Currency(10.5);
    const QByteArray corpoDSF = dsf.Gera_DadosMsgEnviarLote();
    EXPECT_TRUE(corpoDSF.contains("<ValorTotalServicos>10.50</ValorTotalServicos>"));
    EXPECT_TRUE(corpoDSF.endsWith(R"(<MetodoEnvio>WS</MetodoEnvio></Cabecalho><Lote Id="45"><Rps>1</Rps>)"
                                  "<Rps>2</Rps></Lote>"));

    TNFSeG brasil = Lote(proNFSeBrasil);
    EXPECT_TRUE(brasil.Gera_DadosMsgEnviarLote().startsWith(
        R"(<ns3:LoteRps codMunicipio="3550308" versao="2.01" Id="45"><ns4:NumeroLote>45<)"));

    // The body is three siblings: the city hall's CNPJ, the batch and the version. LoteRps carries
    // no Id although Identificador is filled in, and the version is 1.00 although VersaoDados
    // holds 2.01.
    TNFSeG agili = Lote(proAgili);
    agili.SetCNPJPrefeitura("98765432000198");
    const QByteArray corpoAgili = agili.Gera_DadosMsgEnviarLote();
    EXPECT_TRUE(corpoAgili.startsWith("<UnidadeGestora>98765432000198</UnidadeGestora><ns3:LoteRps><ns4:NumeroLote>"));
    EXPECT_TRUE(corpoAgili.endsWith("</ns3:LoteRps><ns3:Versao>1.00</ns3:Versao>")) << corpoAgili.constData();

    TNFSeG infisc = Lote(proInfisc);
    // The text inside dhTrans is not compared; only what comes before and after it is fixed, and
    // BemFormado below covers the whole.
    const QByteArray corpoInfisc = infisc.Gera_DadosMsgEnviarLote();
    EXPECT_TRUE(corpoInfisc.startsWith(R"(<envioLote versao="1.0"><CNPJ>12345678000195</CNPJ><dhTrans>)"));
    EXPECT_TRUE(corpoInfisc.endsWith("</dhTrans><Rps>1</Rps><Rps>2</Rps></envioLote>"));

    for (const QByteArray& corpo : {corpoDSF, corpoAgili, corpoInfisc, brasil.Gera_DadosMsgEnviarLote()})
        EXPECT_TRUE(BemFormado(corpo)) << corpo.constData();
}

TEST(GeradorNFSe, TheCONAMBatchEscapesTheLoginAndSumsUpInReg90)
{
    // CONAM has its own conventions: dates as dd/mm/yyyy, amounts with a decimal comma and two
    // places (1234.5 becomes 1234,50), and a version of 2.00 regardless of VersaoDados. Reg90
    // closes the batch with totals, where QtdRegNormal is QtdeNotas and QtdReg30 is QtdTributos.
    // Totals that were not set are written as 0,00 instead of being left out.
    TNFSeG g = Lote(proCONAM);
    g.UserWeb = "u&1";
    g.SenhaWeb = "<s>";
    g.DataInicial = QDate(2026, 3, 5);
    g.DataFinal = QDate(2026, 3, 31);
    g.ValorTotalServicos = Currency(1234.5);
    g.QtdTributos = 3;
    g.ExigibilidadeISS = exiISSFixo;
    const QByteArray corpo = g.Gera_DadosMsgEnviarLote();
    EXPECT_TRUE(BemFormado(corpo)) << corpo.constData();
    EXPECT_TRUE(corpo.startsWith(R"(<Sdt_processarpsin xmlns="NFe"><Login><CodigoUsuario>u&amp;1</CodigoUsuario>)"
                                 "<CodigoContribuinte>&lt;s&gt;</CodigoContribuinte></Login><SDTRPS><Ano>2026</Ano>"
                                 "<Mes>03</Mes><CPFCNPJ>12345678000195</CPFCNPJ><DTIni>05/03/2026</DTIni>"
                                 "<DTFin>31/03/2026</DTFin><Versao>2.00</Versao><Reg20><Rps>1</Rps>"));
    EXPECT_TRUE(corpo.endsWith("<Reg90><QtdRegNormal>2</QtdRegNormal><ValorNFS>1234,50</ValorNFS>"
                               "<ValorISS>0,00</ValorISS><ValorDed>0,00</ValorDed><ValorIssRetTom>0,00</ValorIssRetTom>"
                               "<ValorTributos>0,00</ValorTributos><QtdReg30>3</QtdReg30></Reg90></SDTRPS>"
                               "</Sdt_processarpsin>"))
        << corpo.constData();

    // Being in Simples outranks the kind of liability: ExigibilidadeISS is still exiISSFixo from
    // above, yet TipoTrib is 4, and the joining date and rate follow it.
    g.OptanteSimples = snSim;
    g.DataOptanteSimples = QDate(2020, 1, 2);
    g.AliquotaIss = Currency(2.5);
    EXPECT_TRUE(g.Gera_DadosMsgEnviarLote().contains(
        "<TipoTrib>4</TipoTrib><DtAdeSN>02/01/2020</DtAdeSN><AlqIssSN_IP>2,50</AlqIssSN_IP>"));
    // Outside Simples the type follows ExigibilidadeISS. The expected values jump from 3 to 5
    // because 4 is the one used for Simples above.
    g.OptanteSimples = snNao;
    for (const auto& [exigibilidade, tipo] :
         {std::pair{exiExigivel, 1}, {exiImunidade, 2}, {exiSuspensaProcessoAdministrativo, 3}, {exiExportacao, 5}}) {
        g.ExigibilidadeISS = exigibilidade;
        EXPECT_TRUE(g.Gera_DadosMsgEnviarLote().contains("<TipoTrib>" + QByteArray::number(tipo) + "</TipoTrib>"));
    }
}

TEST(GeradorNFSe, TheCommonCancellationClosesTheGroupTheServiceOpened)
{
    // The body ends with the closing tag of InfPedidoCancelamento but does not contain the opening
    // one, which the caller must have written already. That is why the tag is put in front before
    // parsing; on its own the body is not well formed.
    TNFSeG g = Gerador(proWebISS);
    const QByteArray corpo = g.Gera_DadosMsgCancelarNFSe();
    EXPECT_EQ(corpo, "<ns4:IdentificacaoNfse><ns4:Numero>2024000000123</ns4:Numero><ns4:Cnpj>12345678000195</ns4:Cnpj>"
                     "<ns4:InscricaoMunicipal>123456</ns4:InscricaoMunicipal>"
                     "<ns4:CodigoMunicipio>3550308</ns4:CodigoMunicipio></ns4:IdentificacaoNfse>"
                     "<ns4:CodigoCancelamento>1</ns4:CodigoCancelamento></ns4:InfPedidoCancelamento>");
    EXPECT_FALSE(g.PossuiAlertas);
    EXPECT_TRUE(BemFormado("<ns4:InfPedidoCancelamento>" + corpo));

    // The same common form in the ve200 layout, with the document wrapped in CpfCnpj. This
    // provider also gets the reason text, which the exact comparison above shows proWebISS does
    // not.
    TNFSeG v2 = Gerador(proPublica, ve200);
    const QByteArray publica = v2.Gera_DadosMsgCancelarNFSe();
    EXPECT_TRUE(publica.contains("<ns4:CpfCnpj><ns4:Cnpj>12345678000195</ns4:Cnpj></ns4:CpfCnpj>"));
    EXPECT_TRUE(publica.contains("<ns4:MotivoCancelamento>Erro de valor</ns4:MotivoCancelamento>"));

    for (const TnfseProvedor semCancelamento : {proNenhum, proABRASFv1, proABRASFv2, proSiam})
        EXPECT_EQ(Gerador(semCancelamento).Gera_DadosMsgCancelarNFSe(), "") << int(semCancelamento);
}

TEST(GeradorNFSe, AProviderWhoseSchemaHasNoSituationOfABatchSendsNone)
{
    // The pair of checks on proBethav2 shows that only the situation consult is missing, not batch
    // consults as a whole. proBetha, which has it, guards against the rule being applied to both.
    EXPECT_EQ(Gerador(proBethav2).Gera_DadosMsgConsSitLote(), "");
    EXPECT_NE(Gerador(proBethav2).Gera_DadosMsgConsLote(), "");
    EXPECT_NE(Gerador(proBetha).Gera_DadosMsgConsSitLote(), "");
}

TEST(GeradorNFSe, EachFamilyCancelsInItsOwnForm)
{
    // One row per provider. Each fragment in contem must appear somewhere in the body, in any
    // order; several stop in the middle of a closing tag, which is enough to fix an element and
    // its value.
    struct Caso {
        TnfseProvedor provedor;
        std::vector<QByteArray> contem;
    };
    const Caso casos[] = {
        {proGINFES,
         {"<Prestador><ns4:Cnpj>12345678000195</ns4:Cnpj><ns4:InscricaoMunicipal>123456</ns4:InscricaoMunicipal>"
          "</Prestador><NumeroNfse>2024000000123</NumeroNfse>"}},
        {proEL, {"<identificacaoPrestador>12345678000195</identificacaoPrestador><numeroNfse>2024000000123<"}},
        {proEgoverneISS, {"<rgm:ChaveAutenticacao>chave</rgm:ChaveAutenticacao><rgm:Homologacao>true<"}},
        {proEquiplano,
         {"<prestador><nrInscricaoMunicipal>123456<", "<idEntidade>136</idEntidade></prestador>",
          "<dsMotivoCancelamento>Erro de valor<"}},
        {proAgili,
         {"<ns4:IdentificacaoPrestador><ns4:ChaveDigital>chave</ns4:ChaveDigital><ns4:CpfCnpj>",
          "<ns4:JustificativaCancelamento>Erro de valor<", "<ns4:Versao>1.00</ns4:Versao>"}},
        {proIssDSF,
         {"<CodCidade>7107</CodCidade>", "<transacao>true</transacao>", R"(<Lote Id="L&amp;1"><item/></Lote>)"}},
        {proInfisc, {"<CNPJ>12345678000195</CNPJ><item/>"}},
        {proGoverna,
         {"<ns4:LoteCancelamento><ns3:CodCadBic>123456<", "<ns3:VrsArq>1<", "<item/></ns4:LoteCancelamento>"}},
        {proSP,
         {R"(<Cabecalho Versao="1" xmlns=""><CPFCNPJRemetente><CNPJ>12345678000195</CNPJ></CPFCNPJRemetente>)",
          R"(<Detalhe xmlns=""><ChaveNFe><InscricaoPrestador>123456<)",
          "<AssinaturaCancelamento>ZGlnZXN0</AssinaturaCancelamento></Detalhe>"}},
    };
    // All rows receive the same fields, whether or not their form uses them. Unlike the common
    // cancellation, each of these bodies opens and closes its own groups, so it is parsed without
    // adding a tag. In the proIssDSF row the city 3550308 comes out as the provider's own code
    // 7107, and the batch number L&1 is escaped inside the attribute.
    for (const Caso& caso : casos) {
        TNFSeG g = Gerador(caso.provedor);
        g.ChaveAcessoPrefeitura = "chave";
        g.Identificador = "Id";
        g.NumeroLote = "L&1";
        g.VersaoDados = "1";
        g.VersaoXML = "1";
        g.Notas = "<item/>";
        g.AssinaturaCan = "ZGlnZXN0";
        // The builder's city has no Equiplano entity, so this row needs one from the table to
        // yield 136. The case after the loop covers the city left as it was.
        if (caso.provedor == proEquiplano)
            g.CodMunicipio = 4127700;
        const QByteArray corpo = g.Gera_DadosMsgCancelarNFSe();
        for (const QByteArray& parte : caso.contem)
            EXPECT_TRUE(corpo.contains(parte)) << int(caso.provedor) << ": " << corpo.constData();
        EXPECT_TRUE(BemFormado(corpo)) << corpo.constData();
    }

    // A city Equiplano does not serve leaves the entity empty, with an alert.
    TNFSeG foraDaTabela = Gerador(proEquiplano);
    EXPECT_TRUE(foraDaTabela.Gera_DadosMsgCancelarNFSe().contains("<idEntidade/>"));
    EXPECT_TRUE(foraDaTabela.PossuiAlertas);

    // The whole request is the bare RPS number with no element around it, so escaping has to be
    // applied to the body itself: 7<7 becomes 7&lt;7.
    TNFSeG brasil = Gerador(proNFSeBrasil);
    brasil.NumeroRps = "77";
    EXPECT_EQ(brasil.Gera_DadosMsgCancelarNFSe(), "77");
    brasil.NumeroRps = "7<7";
    EXPECT_EQ(brasil.Gera_DadosMsgCancelarNFSe(), "7&lt;7");
}

TEST(GeradorNFSe, TheCONAMCancellationEscapesTheUsersTextAndWritesTheValueShort)
{
    TNFSeG g = Gerador(proCONAM);
    g.UserWeb = "usu<a>";
    g.SenhaWeb = "s&nh\"a";
    g.SerieNFSe = "A&B";
    g.SerieRps = "<1>";
    g.NumeroRps = "10";
    // A reason that contains markup must arrive as text. Written unescaped, it would close its own
    // element and open PodeCancelarGuia, and the real closing tag would then not match, so the
    // BemFormado check would fail.
    g.MotivoCanc = "</MotivoCancelamento><PodeCancelarGuia>N";
    g.ValorNota = Currency(1500.5);
    const QByteArray corpo = g.Gera_DadosMsgCancelarNFSe();
    EXPECT_TRUE(BemFormado(corpo)) << corpo.constData();
    EXPECT_TRUE(corpo.startsWith(R"(<Sdt_cancelanfe xmlns="NFe"><Login><CodigoUsuario>usu&lt;a&gt;</CodigoUsuario>)"))
        << corpo.constData();
    EXPECT_TRUE(corpo.contains("<CodigoContribuinte>s&amp;nh&quot;a</CodigoContribuinte>"));
    EXPECT_TRUE(corpo.contains("<SerieNota>A&amp;B</SerieNota>"));
    EXPECT_TRUE(corpo.contains("<SerieRPS>&lt;1&gt;</SerieRPS><NumeroRps>10</NumeroRps><ValorNota>1500.5</ValorNota>"));
    EXPECT_TRUE(corpo.endsWith("<PodeCancelarGuia>S</PodeCancelarGuia></Nota></Sdt_cancelanfe>"));

    // The note's value uses a decimal point and no padding, unlike the comma and two places of the
    // CONAM batch. The cases cover no decimals, a fraction that binary floating point cannot hold
    // exactly, and four decimal places, which must all survive.
    for (const auto& [valor, texto] : {std::pair{1500.0, "1500"}, {0.1, "0.1"}, {12345678.9012, "12345678.9012"}}) {
        g.ValorNota = Currency(valor);
        EXPECT_TRUE(g.Gera_DadosMsgCancelarNFSe().contains("<ValorNota>" + QByteArray(texto) + "</ValorNota>"))
            << texto;
    }
}

TEST(GeradorNFSe, TheSubstitutionClosesTheRequestByTheNameAndPrefixItWasOpenedWith)
{
    // fecho is the closing tag expected right before the replacement notes. The body does not open
    // that element, so its name and prefix have to agree with what the caller wrote:
    // PedidoCancelamento for the two Agili providers, Pedido for the others here, in either layout
    // version.
    struct Caso {
        TnfseProvedor provedor;
        TVersaoNFSe versao;
        QByteArray fecho;
    };
    for (const Caso& caso :
         {Caso{proWebISS, ve100, "</ns3:Pedido>"}, Caso{proBetha, ve200, "</ns3:Pedido>"},
          Caso{proBethav2, ve200, "</ns3:Pedido>"}, Caso{proAgili, ve100, "</ns3:PedidoCancelamento>"},
          Caso{proAgiliv2, ve200, "</ns3:PedidoCancelamento>"}}) {
        TNFSeG g = Gerador(caso.provedor, caso.versao);
        g.Notas = "<Rps/>";
        const QByteArray corpo = g.Gera_DadosMsgSubstituirNFSe();
        EXPECT_TRUE(corpo.endsWith(caso.fecho + "<Rps/>")) << corpo.constData();
    }

    // A provider that offers no cancellation of its own still carries the note cancelled in its substitution, its
    // InfPedidoCancelamento closed; so does a family whose cancellation has a form of its own.
    TNFSeG v2 = Gerador(proABRASFv2, ve200);
    v2.Notas = "<Rps/>";
    const QByteArray substituicao = v2.Gera_DadosMsgSubstituirNFSe();
    // The prefix is left out of the fragment on purpose, so the check only asks that the cancelled
    // note is identified.
    EXPECT_TRUE(substituicao.contains("IdentificacaoNfse>")) << substituicao.constData();
    EXPECT_TRUE(substituicao.endsWith("InfPedidoCancelamento></ns3:Pedido><Rps/>")) << substituicao.constData();
    // Equiplano's cancellation has a layout of its own, checked earlier, but inside a substitution
    // it must end with the common InfPedidoCancelamento instead.
    TNFSeG equiplano = Gerador(proEquiplano, ve100);
    equiplano.Notas = "<Rps/>";
    EXPECT_TRUE(equiplano.Gera_DadosMsgSubstituirNFSe().endsWith("InfPedidoCancelamento></ns3:Pedido><Rps/>"));
    EXPECT_EQ(Gerador(proNenhum).Gera_DadosMsgSubstituirNFSe(), "");
}

TEST(GeradorNFSe, OnlyELHasSessions)
{
    // Opening a session sends the issuer's CNPJ and the password; closing it sends only the hash.
    // HashIdent is filled in after the opening body has been built, so the opening is shown not to
    // depend on it. Both values are escaped.
    TNFSeG g = Gerador(proEL);
    g.SenhaWeb = "se<nha";
    EXPECT_EQ(g.Gera_DadosMsgAbrirSessao(),
              "<ns3:autenticarContribuinte><ns4:identificacaoPrestador>12345678000195</ns4:identificacaoPrestador>"
              "<ns4:senha>se&lt;nha</ns4:senha></ns3:autenticarContribuinte>");
    g.HashIdent = "abc&123";
    EXPECT_EQ(g.Gera_DadosMsgFecharSessao(), "<ns3:finalizarSessao><ns4:hashIdentificador>abc&amp;123"
                                             "</ns4:hashIdentificador></ns3:finalizarSessao>");
    EXPECT_FALSE(g.PossuiAlertas);

    for (const TnfseProvedor outro : {proGINFES, proWebISS, proSP}) {
        TNFSeG sem = Gerador(outro);
        EXPECT_EQ(sem.Gera_DadosMsgAbrirSessao(), "");
        EXPECT_EQ(sem.Gera_DadosMsgFecharSessao(), "");
    }
}

TEST(GeradorNFSe, BatchConsultsAskByProtocolOrBatchInEachFamilysForm)
{
    // Builds one consult and returns its body. ajuste runs after the defaults, so a case can
    // override any of them, and it takes the generator by reference so that its changes reach the
    // call. situacao picks the batch's situation over the batch itself. An empty body is let
    // through, because some cases expect exactly that.
    const auto consulta = [](TnfseProvedor provedor, bool situacao, auto ajuste) {
        TNFSeG g = Gerador(provedor);
        g.Protocolo = "P&1";
        g.NumeroLote = "45";
        g.VersaoXML = "1";
        g.UserWeb = "u<1";
        g.SenhaWeb = "s>2";
        ajuste(g);
        QByteArray corpo = situacao ? g.Gera_DadosMsgConsSitLote() : g.Gera_DadosMsgConsLote();
        EXPECT_TRUE(corpo.isEmpty() || BemFormado(corpo)) << corpo.constData();
        return corpo;
    };
    const auto nada = [](TNFSeG&) {};

    EXPECT_EQ(
        consulta(proGINFES, true, nada),
        "<ns3:Prestador><ns4:Cnpj>12345678000195</ns4:Cnpj><ns4:InscricaoMunicipal>123456</ns4:InscricaoMunicipal>"
        "</ns3:Prestador><ns3:Protocolo>P&amp;1</ns3:Protocolo>");
    // The namespace text is repeated on each top-level element, Prestador and Protocolo alike,
    // because the body has no common parent that could carry it.
    EXPECT_EQ(consulta(proSimplISS, false, [](TNFSeG& g) { g.NameSpaceDad = R"(xmlns="urn:s")"; }),
              R"(<ns3:Prestador xmlns="urn:s"><ns4:Cnpj>12345678000195</ns4:Cnpj>)"
              "<ns4:InscricaoMunicipal>123456</ns4:InscricaoMunicipal></ns3:Prestador>"
              R"(<ns3:Protocolo xmlns="urn:s">P&amp;1</ns3:Protocolo>)");
    EXPECT_TRUE(consulta(ProTecnos, false, [](TNFSeG& g) {
                    g.RazaoSocial = "Loja";
                }).contains("<ns4:RazaoSocial>Loja</ns4:RazaoSocial><ns4:InscricaoMunicipal>"));
    EXPECT_TRUE(consulta(proISSDigital, false, [](TNFSeG& g) {
                    g.Senha = "segredo1";
                    g.FraseSecreta = "frase secreta";
                }).contains("<ns4:Senha>segredo1</ns4:Senha><ns4:FraseSecreta>frase secreta</ns4:FraseSecreta>"));
    EXPECT_EQ(consulta(proCONAM, true, nada),
              R"(<Sdt_consultaprotocoloin xmlns="NFe"><Protocolo>P&amp;1</Protocolo><Login>)"
              "<CodigoUsuario>u&lt;1</CodigoUsuario><CodigoContribuinte>s&gt;2</CodigoContribuinte></Login>"
              "</Sdt_consultaprotocoloin>");
    // Asking for the notes instead of the situation changes the name of CONAM's root element.
    EXPECT_TRUE(consulta(proCONAM, false, nada).startsWith(R"(<Sdt_consultanotasprotocoloin xmlns="NFe">)"));
    EXPECT_EQ(consulta(proEL, true, nada), "<identificacaoPrestador>12345678000195</identificacaoPrestador>"
                                           "<numeroProtocolo>P&amp;1</numeroProtocolo>");
    // The sample has both a protocol and a batch number, so each expectation also shows which one
    // a family asks by: Equiplano, DSF and SP use the number 45, while Infisc puts the protocol in
    // cLote.
    EXPECT_TRUE(consulta(proEquiplano, false, nada).endsWith("</prestador><nrLoteRps>45</nrLoteRps>"));
    EXPECT_EQ(consulta(proInfisc, true, nada), "<CNPJ>12345678000195</CNPJ><cLote>P&amp;1</cLote>");
    EXPECT_EQ(consulta(proIssDSF, false, nada), "<Cabecalho><CodCidade>7107</CodCidade><CPFCNPJRemetente>"
                                                "12345678000195</CPFCNPJRemetente><Versao>1</Versao>"
                                                "<NumeroLote>45</NumeroLote></Cabecalho>");
    EXPECT_TRUE(
        consulta(proSP, true, nada)
            .endsWith("<NumeroLote>45</NumeroLote><InscricaoPrestador>123456</InscricaoPrestador></Cabecalho>"));
    EXPECT_TRUE(consulta(proSP, false, nada).endsWith("<NumeroLote>45</NumeroLote></Cabecalho>"));
    // ChaveDigital is written even when there is no access key, as an empty element. The elements
    // carry no prefix, although the generator has both prefixes set.
    EXPECT_EQ(consulta(proAgiliv2, false, nada),
              "<IdentificacaoPrestador><ChaveDigital/><CpfCnpj><Cnpj>12345678000195</Cnpj></CpfCnpj>"
              "<InscricaoMunicipal>123456</InscricaoMunicipal></IdentificacaoPrestador><Protocolo>P&amp;1</Protocolo>"
              "<Versao>1.00</Versao>");
    // NFSeBrasil's protocol is the request's text, escaped like any other.
    EXPECT_EQ(consulta(proNFSeBrasil, true, nada), "P&amp;1");
    EXPECT_EQ(consulta(proNFSeBrasil, false, nada), "P&amp;1");

    // Consults a provider does not offer.
    EXPECT_EQ(consulta(proIssDSF, true, nada), "");
    EXPECT_EQ(consulta(proInfisc, false, nada), "");
    for (const TnfseProvedor sem : {proNenhum, proFiorilli, proAgili, ProTecnos, proSiam, proABRASFv2})
        EXPECT_EQ(consulta(sem, true, nada), "") << int(sem);
}

TEST(GeradorNFSe, TheRpsConsultNamesTheRpsAndTheIssuer)
{
    TNFSeG abrasf = Gerador(proGINFES);
    abrasf.NumeroRps = "9";
    abrasf.SerieRps = "A";
    abrasf.TipoRps = "2";
    EXPECT_EQ(abrasf.Gera_DadosMsgConsNFSeRPS(),
              "<ns3:IdentificacaoRps><ns4:Numero>9</ns4:Numero><ns4:Serie>A</ns4:Serie><ns4:Tipo>2</ns4:Tipo>"
              "</ns3:IdentificacaoRps><ns3:Prestador><ns4:Cnpj>12345678000195</ns4:Cnpj>"
              "<ns4:InscricaoMunicipal>123456</ns4:InscricaoMunicipal></ns3:Prestador>");

    // Agili has its own codes for the RPS type: 1 becomes -2, 2 becomes -4 and 3 becomes -5. A
    // type that is not recognised falls back to -2, the same as type 1.
    for (const auto& [tipo, agili] : {std::pair{"1", "-2"}, {"2", "-4"}, {"3", "-5"}, {"x", "-2"}}) {
        TNFSeG g = Gerador(proAgili);
        g.TipoRps = tipo;
        g.SetCNPJPrefeitura("98.765.432/0001-98");
        const QByteArray corpo = g.Gera_DadosMsgConsNFSeRPS();
        EXPECT_TRUE(corpo.startsWith("<UnidadeGestora>98765432000198</UnidadeGestora>")) << corpo.constData();
        EXPECT_TRUE(corpo.contains("<ns4:Tipo>" + QByteArray(agili) + "</ns4:Tipo>")) << tipo;
        EXPECT_TRUE(corpo.contains("<ns3:IdentificacaoPrestador><ns3:ChaveDigital/><ns4:CpfCnpj>"));
        EXPECT_TRUE(corpo.endsWith("<ns3:Versao>1.00</ns3:Versao>"));
        EXPECT_TRUE(BemFormado(corpo));
    }

    // The file version depends on the city and not on VersaoXML, which is not set here: 3104007
    // gives 4 and the builder's city gives 1.
    for (const auto& [cidade, versao] : {std::pair{3104007, "4"}, {3550308, "1"}}) {
        TNFSeG governa = Gerador(proGoverna);
        governa.CodMunicipio = cidade;
        governa.NumeroRps = "9";
        governa.CodVerificacaoRPS = "X1";
        const QByteArray corpo = governa.Gera_DadosMsgConsNFSeRPS();
        EXPECT_TRUE(corpo.contains("<ns3:VrsArq>" + QByteArray(versao) + "</ns3:VrsArq>"));
        EXPECT_TRUE(corpo.endsWith("<ns4:InfConsultaRPS><ns3:NumRPS>9</ns3:NumRPS><ns3:CodVer>X1</ns3:CodVer>"
                                   "</ns4:InfConsultaRPS></ns4:ConsultaRps>"))
            << corpo.constData();
    }

    TNFSeG sp = Gerador(proSP);
    sp.NumeroRps = "9";
    sp.SerieRps = "A";
    EXPECT_TRUE(sp.Gera_DadosMsgConsNFSeRPS().endsWith(
        "</Cabecalho><Detalhe><ChaveRPS><InscricaoPrestador>123456</InscricaoPrestador><SerieRPS>A</SerieRPS>"
        "<NumeroRPS>9</NumeroRPS></ChaveRPS></Detalhe>"));
    EXPECT_EQ(Gerador(proNFSeBrasil).Gera_DadosMsgConsNFSeRPS(), "");
    EXPECT_EQ(Gerador(proSiam).Gera_DadosMsgConsNFSeRPS(), "");
}

TEST(GeradorNFSe, TheNFSeConsultWritesOnlyTheFiltersGiven)
{
    TNFSeG vazio = Gerador(proGINFES);
    // The builder fills in a note number, which counts as a filter, so it must be cleared to reach
    // the case with no filters, where only the issuer remains.
    vazio.NumeroNFSe.clear();
    EXPECT_EQ(vazio.Gera_DadosMsgConsNFSe(),
              "<ns3:Prestador><ns4:Cnpj>12345678000195</ns4:Cnpj><ns4:InscricaoMunicipal>123456"
              "</ns4:InscricaoMunicipal></ns3:Prestador>");

    TNFSeG tudo = Gerador(proGINFES);
    tudo.DataInicial = QDate(2026, 12, 1);
    tudo.DataFinal = QDate(2026, 12, 31);
    tudo.IMTomador = "777";
    tudo.NomeInter = "Corretora & Cia";
    tudo.CNPJInter = "11.222.333/0001-81";
    const QByteArray corpo = tudo.Gera_DadosMsgConsNFSe();
    EXPECT_TRUE(BemFormado(corpo)) << corpo.constData();
    EXPECT_TRUE(corpo.contains("</ns3:Prestador><ns3:NumeroNfse>2024000000123</ns3:NumeroNfse><ns3:PeriodoEmissao>"
                               "<ns3:DataInicial>2026-12-01</ns3:DataInicial><ns3:DataFinal>2026-12-31"))
        << corpo.constData();
    // A taker known only by its registration still gets its (empty) document group, with an alert.
    EXPECT_TRUE(corpo.contains("<ns3:Tomador><ns4:CpfCnpj><ns4:Cpf/></ns4:CpfCnpj><ns4:InscricaoMunicipal>777<"));
    EXPECT_TRUE(tudo.PossuiAlertas);
    EXPECT_TRUE(corpo.contains("<ns3:IntermediarioServico><ns4:RazaoSocial>Corretora &amp; Cia</ns4:RazaoSocial>"
                               "<ns4:Cnpj>11222333000181</ns4:Cnpj>"));

    // The intermediary's group depends on the name: with a CNPJ alone nothing is written, whereas
    // the case above had both.
    TNFSeG semNome = Gerador(proGINFES);
    semNome.CNPJInter = "11222333000181";
    EXPECT_FALSE(semNome.Gera_DadosMsgConsNFSe().contains("IntermediarioServico"));

    // PVH asks by a range of numbers. Both dates are set so that the check proves the period is
    // left out, not merely missing for lack of data.
    TNFSeG pvh = Gerador(proPVH);
    pvh.DataInicial = QDate(2026, 12, 1);
    pvh.DataFinal = QDate(2026, 12, 31);
    pvh.Pagina = 2;
    const QByteArray faixa = pvh.Gera_DadosMsgConsNFSe();
    EXPECT_FALSE(faixa.contains("PeriodoEmissao"));
    EXPECT_TRUE(faixa.contains("<ns3:Faixa><ns3:NumeroNfseInicial>2024000000123</ns3:NumeroNfseInicial>"));
    EXPECT_TRUE(faixa.endsWith("</ns3:Faixa><ns3:Pagina>2</ns3:Pagina>")) << faixa.constData();

    // With just the first date given, EL still writes both elements and leaves dataFinal empty.
    TNFSeG el = Gerador(proEL);
    el.DataInicial = QDate(2026, 12, 1);
    el.CNPJTomador = "11222333000181";
    const QByteArray corpoEL = el.Gera_DadosMsgConsNFSe();
    EXPECT_TRUE(corpoEL.contains("<dataInicial>2026-12-01</dataInicial><dataFinal/>")) << corpoEL.constData();
    EXPECT_TRUE(corpoEL.contains("<identificacaoTomador>11222333000181</identificacaoTomador>"));

    // Governa takes its filters from fields named for other things: IMTomador fills CodCadBic,
    // SerieNFSe fills the access key ChvAcs, and NomeInter fills the verification code CodVer.
    // Changing how those fields are filled therefore affects this consult too.
    TNFSeG governa = Gerador(proGoverna);
    governa.IMTomador = "1";
    governa.SerieNFSe = "chave";
    governa.NomeInter = "V9";
    EXPECT_EQ(governa.Gera_DadosMsgConsNFSe(), "<ns3:CodCadBic>1</ns3:CodCadBic><ns3:ChvAcs>chave</ns3:ChvAcs>"
                                               "<ns3:NumNot>2024000000123</ns3:NumNot><ns3:CodVer>V9</ns3:CodVer>");

    // A single note number is sent as both ends of the range, so the consult covers that one note.
    TNFSeG agili = Gerador(proAgiliv2, ve200);
    EXPECT_TRUE(agili.Gera_DadosMsgConsNFSe().endsWith(
        "</IdentificacaoPrestador><NumeroNfseInicial>2024000000123</NumeroNfseInicial>"
        "<NumeroNfseFinal>2024000000123</NumeroNfseFinal>"));
    EXPECT_EQ(Gerador(proEquiplano).Gera_DadosMsgConsNFSe(), "");
    EXPECT_TRUE(Gerador(proInfisc).Gera_DadosMsgConsNFSe().contains("<notaInicial>2024000000123</notaInicial>"));
    EXPECT_TRUE(Gerador(proSP).Gera_DadosMsgConsNFSe().endsWith(
        "<Detalhe><ChaveNFe><InscricaoPrestador>123456</InscricaoPrestador><NumeroNFe>2024000000123</NumeroNFe>"
        "</ChaveNFe></Detalhe>"));
}

} // namespace
} // namespace velvora::nfse
