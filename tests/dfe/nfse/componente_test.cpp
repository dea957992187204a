#include "dfe/nfse/componente.h"

#include "base/arquivos.h"
#include "dfe/nfse/erro.h"
#include "dfe/xml/texto_xml.h"
#include "rps_de_teste.h"
#include "support/dfe/juizes.h"
#include "support/nfse/provedor.h"

#include <QDirIterator>

namespace velvora::nfse {
namespace {

using namespace velvora::test;
using nfse::test::RpsCompleto;
using testing::HasSubstr;
using testing::Not;

/// The settings of an ABRASF version 2 provider whose generation service takes the signed RPS in a plain
/// envelope, with the web credentials in the request.
constexpr const char* kProvedorV2 = R"([Geral]
VersaoSoap=1.1
Identificador=Id
UseCertificado=1
[NameSpace]
Producao=http://ws.example.invalid/
Homologacao=http://ws.example.invalid/
[Assinar]
RpsGerar=1
[XML]
VersaoDados=2.00
VersaoXML=2.00
NameSpace=http://www.abrasf.org.br/nfse.xsd
[Schemas]
Validar=0
ServicoGerar=nfse.xsd
[SoapAction]
Gerar=%NomeURL_HP%/gerarNfse
[DadosSenha]
Texto1=<username>%Usuario%</username><password>%Senha%</password>
[Gerar]
Texto1=<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:ws="%NameSpace%">
Texto2=<soapenv:Body><ws:gerarNfse>%DadosMsg%%SenhaMsg%</ws:gerarNfse></soapenv:Body></soapenv:Envelope>
)";

struct DanfseDeTeste : TVEVaNFSeDANFSeClass {
    void ImprimirDANFSe(const TNFSe* nota) override { impressas << (nota ? nota->Numero : "todas"); }
    QString ImprimirDANFSePDF(const TNFSe* nota) override
    {
        const QString arquivo = pasta + '/' + (nota ? nota->Numero : "todas") + "-nfse.pdf";
        GravarArquivo(arquivo, "%PDF");
        return arquivo;
    }
    QString pasta;
    QStringList impressas;
};

class ComponenteNFSe : public TesteComProvedor {
protected:
    NotaFiscal& Nova()
    {
        NotaFiscal& nota = componente.NotasFiscais.Add();
        nota.NFSe = RpsCompleto();
        return nota;
    }

    std::string Falha(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const dfe::EVEVaDFeErro& erro) {
            return erro.Mensagem().toStdString();
        }
        return "nenhuma";
    }

    QStringList ArquivosXml() const
    {
        QStringList nomes;
        for (const QString& nome : Arquivos())
            if (nome.endsWith(".xml") && !nome.startsWith("ini/"))
                nomes << nome;
        return nomes;
    }
};

TEST_F(ComponenteNFSe, GerarTakesOneRpsOrThreeForTheProvidersThatAllowThem)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    EXPECT_EQ(Falha([&] { componente.Gerar(1); }), "ERRO: Nenhum RPS adicionado ao componente");
    Nova();
    Nova();
    EXPECT_EQ(Falha([&] { componente.Gerar(1); }),
              "ERRO: Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2");

    UsarProvedor("WebISS", kProvedorV2);
    Nova();
    Nova();
    EXPECT_EQ(Falha([&] { componente.Gerar(1); }),
              "ERRO: Conjunto de RPS transmitidos (máximo de 3 RPS) excedido. Quantidade atual: 4");
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

TEST_F(ComponenteNFSe, GerarPostsTheSignedRpsToTheProvider)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    conf.WebServices.Salvar = true;
    Nova();
    sefaz.Responder(RespostaSoap("gerarNfseResponse", "<return>&lt;GerarNfseResposta/&gt;</return>"));

    QStringList log;
    componente.OnGerarLog = [&](const QString& texto) {
        log << texto;
        return texto.startsWith("ERRO: ");
    };
    EXPECT_FALSE(componente.Gerar(15));

    ASSERT_EQ(sefaz.Pedidos().size(), 1u);
    EXPECT_EQ(sefaz.Pedidos().back().Caminho, "/GerarNFSe");
    EXPECT_EQ(sefaz.Pedidos().back().Cabecalhos.value("soapaction"), "\"hom/gerarNfse\"");
    const QByteArray pedido = CorpoDoUltimoPedido();
    const QByteArray dados = dfe::RetornarConteudoEntre(pedido, "<ws:gerarNfse>", "<username>");
    EXPECT_TRUE(dados.startsWith(R"(<GerarNfseEnvio xmlns="http://www.abrasf.org.br/nfse.xsd"><Rps>)"));
    EXPECT_TRUE(XmlsecAceita(dados, "InfDeclaracaoPrestacaoServico"));
    EXPECT_THAT(dados.toStdString(), HasSubstr("A &amp; B Ltda"));
    EXPECT_THAT(dados.toStdString(), HasSubstr("Placa: ABC R$ 10"));
    // The password, escaped, goes to the provider, and in no copy that the component keeps.
    EXPECT_THAT(pedido.toStdString(), HasSubstr("<password>s3nh@&amp;&lt;</password>"));
    const QByteArray envelope = Salvo("15-ger-nfse-soap.xml");
    EXPECT_THAT(envelope.toStdString(), HasSubstr("<password>********</password>"));
    for (const QString& nome : ArquivosXml())
        EXPECT_FALSE(LerArquivo(pasta.Caminho(nome)).contains("s3nh@")) << nome.toStdString();
    EXPECT_TRUE(Arquivos().contains("Docs/15-ger-nfse.xml"));
    EXPECT_TRUE(Arquivos().contains("Docs/15-lista-nfse.xml"));

    // The NFS-e list of the answer is not read, so no note is taken as issued.
    EXPECT_FALSE(componente.NotasFiscais[0].Confirmada);
    EXPECT_THAT(log.join('\n').toStdString(), HasSubstr("leitor de listas de NFS-e"));
    EXPECT_EQ(componente.Status(), stNFSeIdle);
}

TEST_F(ComponenteNFSe, AProviderWithoutGenerationIsRefusedBeforeAnythingIsSent)
{
    for (const char* provedor : {"Ginfes", "Fiorilli"}) {
        QString secoes = kProvedorV2;
        if (QString(provedor) == "Fiorilli")
            secoes = secoes.left(secoes.indexOf("[Gerar]"));
        else
            secoes.replace("2.00", "1.00");
        UsarProvedor(provedor, secoes);
        componente.NotasFiscais.Clear();
        Nova();
        EXPECT_EQ(Falha([&] { componente.Gerar(1); }),
                  std::string("A funcionalidade [Gerar NFSe] não foi disponibilizada pelo provedor: ") + provedor);
    }
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

TEST_F(ComponenteNFSe, TheIssuerMustBeConfiguredBeforeARequestIsBuilt)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    Nova();
    conf.Geral.Emitente.InscMun.clear();
    EXPECT_EQ(Falha([&] { componente.Gerar(1); }), "A I.M. não informada em: Configuracoes.Geral.Emitente.InscMun");
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

TEST_F(ComponenteNFSe, SigningAgainGivesTheRpsOneFreshSignature)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    NotaFiscal& nota = Nova();
    nota.Assinar(true);
    const QString primeira = nota.NFSe.signature.SignatureValue;
    EXPECT_FALSE(primeira.isEmpty());
    nota.NFSe.Servico.Discriminacao = "Outro texto";
    nota.Assinar(true);
    EXPECT_EQ(nota.XMLAssinado.count("</Signature>"), 1);
    EXPECT_TRUE(XmlsecAceita(nota.XMLAssinado, "InfDeclaracaoPrestacaoServico"));

    nota.Assinar(false);
    EXPECT_EQ(nota.XMLAssinado, nota.XMLOriginal());
    EXPECT_FALSE(nota.XMLAssinado.contains("</Signature>"));
    EXPECT_TRUE(nota.NFSe.signature.Vazia());
    EXPECT_TRUE(QFile::exists(nota.NomeArqRps));
    EXPECT_TRUE(nota.NomeArqRps.endsWith("/123A-rps.xml")) << nota.NomeArqRps.toStdString();
}

TEST_F(ComponenteNFSe, FileNamesFromTheProviderStayInTheirFolder)
{
    TNFSe nota;
    nota.Numero = "45";
    nota.IdentificacaoRps.Serie = "1";
    EXPECT_EQ(componente.GetNumID(nota), "451");
    nota.Numero.clear();
    nota.IdentificacaoRps.Numero = "12";
    EXPECT_EQ(componente.GetNumID(nota), "121");
    nota.Numero = "../x";
    nota.IdentificacaoRps.Serie = "a\\b:";
    EXPECT_EQ(componente.GetNumID(nota), ".._xa_b_");

    conf.Arquivos.NomeLongoNFSe = true;
    nota.Prestador.Cnpj = "11.222.333/0001-81";
    nota.DataEmissao = QDateTime(QDate(2017, 11, 3), QTime(10, 0));
    EXPECT_EQ(componente.GetNumID(nota), "35171111222333000181"
                                         "56"
                                         "000000000000000");
}

TEST_F(ComponenteNFSe, SeveralNotesSavedUnderOneNameGoEachToItsOwnFile)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    Nova();
    Nova().NFSe.IdentificacaoRps.Numero = "124";
    ASSERT_TRUE(componente.NotasFiscais.GravarXML(pasta.Caminho("rps/lote.xml")));
    EXPECT_TRUE(QFile::exists(pasta.Caminho("rps/123A-rps.xml")));
    EXPECT_TRUE(QFile::exists(pasta.Caminho("rps/124A-rps.xml")));
    EXPECT_FALSE(QFile::exists(pasta.Caminho("rps/lote.xml")));

    componente.NotasFiscais.Clear();
    Nova();
    ASSERT_TRUE(componente.NotasFiscais.GravarXML(pasta.Caminho("rps/lote.xml")));
    EXPECT_THAT(LerArquivo(pasta.Caminho("rps/lote.xml")).toStdString(), HasSubstr("<Numero>123</Numero>"));
}

TEST_F(ComponenteNFSe, PrintingAndMailingGoThroughTheLinkedDanfse)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    NotaFiscal& nota = Nova();
    EXPECT_EQ(Falha([&] { nota.Imprimir(); }), "Componente DANFSE não associado.");
    EXPECT_EQ(Falha([&] { componente.NotasFiscais.Imprimir(); }), "Componente DANFSE não associado.");
    EXPECT_EQ(Falha([&] { nota.EnviarEmail({}); }), "Componente VEVaMail não associado");

    DanfseDeTeste danfse;
    danfse.pasta = pasta.Caminho();
    componente.SetDANFSE(&danfse);
    EXPECT_EQ(danfse.VEVaNFSe(), &componente);
    nota.NFSe.Numero = "77";
    nota.Imprimir();
    componente.NotasFiscais.Imprimir();
    EXPECT_EQ(danfse.impressas, QStringList({"77", "todas"}));
    EXPECT_EQ(danfse.Provedor, proFiorilli);

    danfse.SetVEVaNFSe(nullptr);
    EXPECT_EQ(componente.DANFSE(), nullptr);
}

TEST_F(ComponenteNFSe, LinksStatusCodesAndSchemas)
{
    conf.Geral.ConfigGeral.HomLinkNFSe =
        "https://%NomeMunicipio%.example.invalid/?n=%NumeroNFSe%&c=%CodVerif%&n2=%NumeroNFSe%";
    conf.Geral.ConfigGeral.ProLinkNFSe = "sem marcas";
    EXPECT_EQ(componente.LinkNFSe(78, "AB12"), "https://.example.invalid/?n=78&c=AB12&n2=78");
    conf.WebServices.Ambiente = dfe::taProducao;
    EXPECT_EQ(componente.LinkNFSe(78, "AB12"), "sem marcas");

    EXPECT_FALSE(TVEVaNFSe::cStatConfirmada(110));
    EXPECT_TRUE(TVEVaNFSe::cStatProcessado(110));
    EXPECT_FALSE(TVEVaNFSe::cStatProcessado(303));
    EXPECT_EQ(TVEVaNFSe::IdentificaSchema("<infNFSe/><infCanc/>"), schNFSe);
    EXPECT_EQ(TVEVaNFSe::IdentificaSchema("<infCanc/>"), schCancNFSe);
    EXPECT_EQ(componente.NomeServicoToNomeSchema("NfseConsultaNfseRps"), "ConsNFSe");
    EXPECT_EQ(componente.NomeServicoToNomeSchema("Outro"), "");

    conf.Geral.ConfigURL.ProConsultaNFSeRPS = "https://rps.example.invalid";
    conf.Geral.ConfigURL.ProConsultaSeqRPS = "https://seq.example.invalid";
    double versao = 2;
    QString url;
    componente.LerServicoDeParams(LayNfseConsultaNfseRps, versao, url);
    EXPECT_EQ(url, "https://rps.example.invalid");
    EXPECT_EQ(versao, 2);
}

} // namespace
} // namespace velvora::nfse
