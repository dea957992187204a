#include "dfe/nfse/gerador.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace velvora::nfse {
namespace {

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
    QXmlStreamReader leitor(R"(<r xmlns:ns3="urn:3" xmlns:ns4="urn:4" xmlns:rgm="urn:r">)" + corpo + "</r>");
    while (!leitor.atEnd())
        leitor.readNext();
    return !leitor.hasError();
}

TEST(GeradorNFSe, TheCommonCancellationClosesTheGroupTheServiceOpened)
{
    TNFSeG g = Gerador(proWebISS);
    const QByteArray corpo = g.Gera_DadosMsgCancelarNFSe();
    EXPECT_EQ(corpo, "<ns4:IdentificacaoNfse><ns4:Numero>2024000000123</ns4:Numero><ns4:Cnpj>12345678000195</ns4:Cnpj>"
                     "<ns4:InscricaoMunicipal>123456</ns4:InscricaoMunicipal>"
                     "<ns4:CodigoMunicipio>3550308</ns4:CodigoMunicipio></ns4:IdentificacaoNfse>"
                     "<ns4:CodigoCancelamento>1</ns4:CodigoCancelamento></ns4:InfPedidoCancelamento>");
    EXPECT_FALSE(g.PossuiAlertas);
    EXPECT_TRUE(BemFormado("<ns4:InfPedidoCancelamento>" + corpo));

    TNFSeG v2 = Gerador(proPublica, ve200);
    const QByteArray publica = v2.Gera_DadosMsgCancelarNFSe();
    EXPECT_TRUE(publica.contains("<ns4:CpfCnpj><ns4:Cnpj>12345678000195</ns4:Cnpj></ns4:CpfCnpj>"));
    EXPECT_TRUE(publica.contains("<ns4:MotivoCancelamento>Erro de valor</ns4:MotivoCancelamento>"));

    for (const TnfseProvedor semCancelamento : {proNenhum, proABRASFv1, proABRASFv2, proSiam})
        EXPECT_EQ(Gerador(semCancelamento).Gera_DadosMsgCancelarNFSe(), "") << int(semCancelamento);
}

TEST(GeradorNFSe, EachFamilyCancelsInItsOwnForm)
{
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
        {proIssCuritiba,
         {"<InfPedidoCancelamento><IdentificacaoNfse><Cnpj>12345678000195</Cnpj>",
          "<Numero>2024000000123</Numero></IdentificacaoNfse></InfPedidoCancelamento>"}},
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
    for (const Caso& caso : casos) {
        TNFSeG g = Gerador(caso.provedor);
        g.ChaveAcessoPrefeitura = "chave";
        g.Identificador = "Id";
        g.NumeroLote = "L&1";
        g.VersaoDados = "1";
        g.VersaoXML = "1";
        g.Notas = "<item/>";
        g.AssinaturaCan = "ZGlnZXN0";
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

    TNFSeG brasil = Gerador(proNFSeBrasil);
    brasil.NumeroRps = "77";
    EXPECT_EQ(brasil.Gera_DadosMsgCancelarNFSe(), "77");
}

TEST(GeradorNFSe, TheCONAMCancellationEscapesTheUsersTextAndWritesTheValueShort)
{
    TNFSeG g = Gerador(proCONAM);
    g.UserWeb = "usu<a>";
    g.SenhaWeb = "s&nh\"a";
    g.SerieNFSe = "A&B";
    g.SerieRps = "<1>";
    g.NumeroRps = "10";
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

    for (const auto& [valor, texto] : {std::pair{1500.0, "1500"}, {0.1, "0.1"}, {12345678.9012, "12345678.9012"}}) {
        g.ValorNota = Currency(valor);
        EXPECT_TRUE(g.Gera_DadosMsgCancelarNFSe().contains("<ValorNota>" + QByteArray(texto) + "</ValorNota>"))
            << texto;
    }
}

TEST(GeradorNFSe, TheSubstitutionClosesTheRequestByTheNameAndPrefixItWasOpenedWith)
{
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

    TNFSeG v2 = Gerador(proABRASFv2, ve200);
    v2.Notas = "<Rps/>";
    EXPECT_EQ(v2.Gera_DadosMsgSubstituirNFSe(), "</ns3:Pedido><Rps/>");
    EXPECT_EQ(Gerador(proNenhum).Gera_DadosMsgSubstituirNFSe(), "");
}

TEST(GeradorNFSe, OnlyELHasSessions)
{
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

} // namespace
} // namespace velvora::nfse
