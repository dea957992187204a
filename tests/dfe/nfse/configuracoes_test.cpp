/*
 * Checks how the settings of a city and its provider are read from ini files, and which folders
 * the documents go to. Setting a city code looks up its section in Cidades.ini, takes the
 * provider's name from it and then reads that provider's own ini into the TConfigProvedor part of
 * TGeralConfNFSe. The first tests read the example files of the project, while the fixture writes
 * small files into a temporary folder so that failures and defaults can be provoked. The folder
 * tests work on a small component, partly with a fixed clock.
 */
#include "base/erro.h"
#include "dfe/nfse/configuracoes.h"
#include "support/fixtures.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velvora::nfse {
namespace {

/// The example settings files that come with the documentation.
QString PastaDosExemplos()
{
    return velvora::test::DoProjeto("docs/nfse");
}

// Both paths name the same folder, so Cidades.ini and the provider files are looked for side by
// side. Each call returns a new object with no city loaded.
TGeralConfNFSe DosExemplos()
{
    TGeralConfNFSe conf;
    conf.PathIniCidades = PastaDosExemplos();
    conf.PathIniProvedor = PastaDosExemplos();
    return conf;
}

// Runs the action and turns a thrown Erro into its message, so that a test can compare text. An
// action that does not throw gives "nenhuma", which then shows up as a mismatch instead of passing
// unnoticed.
std::string Falha(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const Erro& erro) {
        return erro.Mensagem().toStdString();
    }
    return "nenhuma";
}

TEST(ConfiguracoesNFSe, TheExampleCitiesLoadTheirProviders)
{
    TGeralConfNFSe conf = DosExemplos();
    conf.SetCodigoMunicipio(3518800);
    EXPECT_EQ(conf.CodigoMunicipio(), 3518800);
    EXPECT_EQ(conf.Provedor(), proGINFES);
    EXPECT_EQ(conf.Municipio(), (TMunicipioNFSe{proGINFES, "Ginfes", "Guarulhos", "SP", "guarulhos", "guarulhos"}));
    EXPECT_EQ(conf.ConfigGeral.Prefixo4, "ns4:");
    EXPECT_TRUE(conf.ConfigGeral.UseCertificateHTTP);
    EXPECT_EQ(conf.ConfigXML.Layout, "ABRASFv1");
    EXPECT_EQ(conf.ConfigNameSpace.Producao, "http://nfse.example.invalid/guarulhos");
    EXPECT_TRUE(conf.ConfigAssinar.Lote && conf.ConfigAssinar.Cancelar);
    EXPECT_FALSE(conf.ConfigAssinar.RPS || conf.ConfigAssinar.URI || conf.ConfigAssinar.RpsGerar);
    EXPECT_EQ(conf.ConfigSoapAction.ConsNFSeRps, "ConsultarNfsePorRpsV3");
    // An absent action and one written as a row of asterisks both read as a single asterisk, as
    // the test of defaults below shows.
    EXPECT_EQ(conf.ConfigSoapAction.Gerar, "*");
    // One address serves every service of each environment.
    const QString producao = "https://producao.nfse.example.invalid/guarulhos/ServiceGinfesImpl";
    // A reference into conf, not a copy: it would show the next city's addresses after another
    // load, so the checks through it come before the code changes.
    const TConfigURL& url = conf.ConfigURL;
    for (const QString* endereco :
         {&url.ProRecepcaoLoteRPS, &url.ProConsultaLoteRPS, &url.ProConsultaNFSeRPS, &url.ProConsultaSitLoteRPS,
          &url.ProConsultaNFSe, &url.ProCancelaNFSe, &url.ProGerarNFSe, &url.ProRecepcaoSincrono, &url.ProSubstituiNFSe,
          &url.ProAbrirSessao, &url.ProFecharSessao})
        EXPECT_EQ(*endereco, producao);
    // This address is left empty and does not take the common one.
    EXPECT_EQ(url.ProConsultaSeqRPS, "");
    EXPECT_EQ(url.HomGerarNFSe, "https://homologacao.nfse.example.invalid/guarulhos/ServiceGinfesImpl");
    EXPECT_EQ(conf.ConfigEnvelope.CabecalhoMsg,
              R"(<ns2:cabecalho versao="3" xmlns:ns2="http://www.ginfes.com.br/cabecalho_v03.xsd">)"
              "<versaoDados>3</versaoDados></ns2:cabecalho>");
    EXPECT_TRUE(
        conf.ConfigEnvelope.Recepcionar.Envelope.startsWith(R"(<?xml version="1.0" encoding="utf-8"?><S:Envelope)"));
    EXPECT_TRUE(conf.ConfigEnvelope.Recepcionar.Envelope.endsWith("</S:Envelope>"));
    EXPECT_TRUE(conf.ConfigEnvelope.Recepcionar.CabecalhoStr); // from the section XML
    EXPECT_FALSE(conf.ConfigEnvelope.Cancelar.CabecalhoStr);   // its own
    // The placeholders stay in this text as they stand, whereas in an address %NomeURL_P% is
    // replaced during the load.
    EXPECT_EQ(conf.ConfigGeral.RetornoNFSe,
              R"(<ns2:CompNfse xmlns:ns2="http://nfse.example.invalid/%NomeURL_P%">%DadosNFSe%</ns2:CompNfse>)");
    EXPECT_EQ(conf.ConfigGeral.HomLinkNFSe, "https://homologacao.nfse.example.invalid/guarulhos/nota?numero=");
    EXPECT_EQ(conf.ConfigGrupoMsgRet.ConsNFSeRps, "ConsultarNfseRpsResposta");

    // The same object goes on to the next city, so the checks from here on also need the new load
    // to replace the former values.
    conf.SetCodigoMunicipio(2910800);
    EXPECT_EQ(conf.Provedor(), proWebISS);
    EXPECT_TRUE(conf.ConfigGeral.UseCertificateHTTP); // "0x1"
    // The setting holds two characters, a backslash and an n, and not a line break.
    EXPECT_EQ(conf.ConfigGeral.QuebradeLinha, "\\n");
    EXPECT_EQ(conf.ConfigURL.ProConsultaSitLoteRPS, "https://www.webiss.example.invalid/feiradesantana/situacao.svc");
    EXPECT_EQ(conf.ConfigURL.ProConsultaLoteRPS, "https://www.webiss.example.invalid/feiradesantana/servicos.svc");
    EXPECT_TRUE(conf.ConfigEnvelope.Recepcionar.IncluiEncodingCab && conf.ConfigEnvelope.Recepcionar.DadosStr);

    conf.SetCodigoMunicipio(3522307);
    EXPECT_EQ(conf.Provedor(), proFiorilli);
    EXPECT_EQ(conf.ConfigXML.Layout, "ABRASFv2");
    EXPECT_FALSE(conf.ConfigSchemas.Validar);
    EXPECT_EQ(conf.ConfigSoapAction.Gerar, "gerarNfse");
    EXPECT_EQ(conf.ConfigSoapAction.ConsSit, "*");
    EXPECT_EQ(conf.ConfigURL.ProGerarNFSe,
              "http://itapetininga.fiorilli.example.invalid:8080/IssWeb-ejb/IssWebWS/Gerar");
    EXPECT_EQ(conf.ConfigURL.ProCancelaNFSe,
              "http://itapetininga.fiorilli.example.invalid:8080/IssWeb-ejb/IssWebWS/IssWebWS");
    EXPECT_EQ(conf.ConfigGeral.DadosSenha, "<username>%Usuario%</username><password>%Senha%</password>");

    conf.SetCodigoMunicipio(3550308);
    EXPECT_EQ(conf.Provedor(), proSP);
    EXPECT_EQ(conf.ConfigXML.Layout, "SP");
    EXPECT_EQ(conf.ConfigGeral.VersaoSoap, "1.2");
    EXPECT_EQ(conf.ConfigSoapAction.Gerar, "http://www.prefeitura.example.invalid/nfe/ws/envioRPS");
    EXPECT_EQ(conf.ConfigGrupoMsgRet.GrupoMsg, "MensagemXML");
}

// Tries the 36 ordered pairs of six cities, each city after itself included. A setting that is
// written only when the new file mentions it would keep the former city's value and fail here.
TEST(ConfiguracoesNFSe, SwitchingCitiesLeavesNothingOfTheFormerOne)
{
    const int cidades[] = {3550308, 3518800, 3548500, 2910800, 3503208, 3522307};
    for (const int de : cidades) {
        for (const int para : cidades) {
            TGeralConfNFSe trocada = DosExemplos();
            trocada.SetCodigoMunicipio(de);
            trocada.SetCodigoMunicipio(para);
            TGeralConfNFSe nova = DosExemplos();
            nova.SetCodigoMunicipio(para);
            // The casts compare only the provider's settings; the city's own data is compared
            // apart from them.
            EXPECT_EQ(static_cast<const TConfigProvedor&>(trocada), static_cast<const TConfigProvedor&>(nova))
                << de << " -> " << para;
            EXPECT_EQ(trocada.Municipio(), nova.Municipio());
        }
    }
}

// GoogleTest makes a new fixture object for each test, so a provider file rewritten in one test is
// not seen by the next.
struct TesteDeArquivos : testing::Test {
    test::PastaTemporaria pasta;
    TGeralConfNFSe conf;

    void SetUp() override
    {
        // The two folders differ, so a file looked for under the wrong path is not found.
        conf.PathIniCidades = pasta.Caminho();
        conf.PathIniProvedor = pasta.Caminho("provedores");
        // Each section is a case: 100 is complete, 200 and 300 name providers whose files do not
        // exist yet, 400 names one that is not recognised, and 0 is a usable city under the code
        // that the setter treats apart.
        pasta.Gravar("Cidades.ini", "[100]\nProvedor=Ginfes\nNome=Cem\nUF=SP\nNomeURL_P=cem\n"
                                    "[200]\nProvedor=Betha\nNome=Duzentos\n"
                                    "[300]\nProvedor=ISSFortaleza\nNome=Fortaleza\n"
                                    "[400]\nProvedor=Desconhecido\nNome=Quatrocentos\n"
                                    "[0]\nProvedor=Ginfes\nNome=Zero\n");
        Provedor("Ginfes.ini", "[URL_P]\nRecepcaoLoteRPS=https://%NomeURL_P%.example.invalid/\n"
                               "[SoapAction]\nRecepcionar=Enviar\n[XML]\nVersaoXML=1.00\n");
    }

    // Replaces the file when it is already there. The tests load again afterwards, since conf
    // holds what it read earlier.
    void Provedor(const QString& nome, const QByteArray& texto) { pasta.Gravar("provedores/" + nome, texto); }
};

// Goes through the failures in the order of the load: the provider's file is missing, the city or
// its provider is not known, and Cidades.ini itself is missing. The first two leave empty
// settings, the last leaves the former ones.
TEST_F(TesteDeArquivos, AFailedLoadNamesTheFileOrTheCityAndSendsNothingToTheFormerProvider)
{
    conf.SetCodigoMunicipio(100);
    // Copies only the base part of conf, to be compared after the last failure.
    const TConfigProvedor ginfes = conf;
    // The file gives just RecepcaoLoteRPS, so this shows both rules at once: an absent address
    // takes that one, and %NomeURL_P% becomes cem.
    ASSERT_EQ(ginfes.ConfigURL.ProGerarNFSe, "https://cem.example.invalid/");

    // The provider's file is missing: the city is the new one, with no addresses at all.
    EXPECT_EQ(Falha([&] { conf.SetCodigoMunicipio(200); }),
              ("Arquivo de Parâmetro não encontrado: " + pasta.Caminho("provedores/Betha.ini")).toStdString());
    EXPECT_EQ(conf.CodigoMunicipio(), 200);
    EXPECT_EQ(conf.Municipio().xMunicipio, "Duzentos");
    EXPECT_EQ(conf.Provedor(), proBetha);
    // Equality with a new object proves that no setting of city 100 is left, so a later request
    // cannot go to its provider.
    EXPECT_EQ(static_cast<const TConfigProvedor&>(conf), TConfigProvedor());

    conf.SetCodigoMunicipio(100);
    // 400 has a section but an unrecognised provider, 999 has no section at all; the message is
    // the same for both.
    for (const int codigo : {400, 999}) {
        EXPECT_EQ(Falha([&] { conf.SetCodigoMunicipio(codigo); }),
                  "Código do Municipio [" + std::to_string(codigo) + "] não Encontrado.");
        EXPECT_EQ(conf.Provedor(), proNenhum);
        EXPECT_EQ(conf.ConfigURL.ProRecepcaoLoteRPS, "");
    }

    // Without Cidades.ini nothing is known of the new city: everything stays.
    conf.SetCodigoMunicipio(100);
    conf.PathIniCidades = pasta.Caminho("outra");
    EXPECT_EQ(Falha([&] { conf.SetCodigoMunicipio(200); }),
              ("Arquivo de Parâmetro não encontrado: " + pasta.Caminho("outra/Cidades.ini")).toStdString());
    EXPECT_EQ(conf.Municipio().xMunicipio, "Cem");
    EXPECT_EQ(static_cast<const TConfigProvedor&>(conf), ginfes);
}

TEST_F(TesteDeArquivos, CodeZeroLoadsNothingUnlessAskedForAndFortalezaSpeaksGinfes)
{
    conf.SetCodigoMunicipio(100);
    // The setter does not load for zero, although the file has a section [0], so the data of city
    // 100 stays.
    conf.SetCodigoMunicipio(0);
    EXPECT_EQ(conf.Municipio().xMunicipio, "Cem");
    // Loads for the code now held. Getting "Zero" also shows that the setter had stored the 0.
    conf.SetConfigMunicipio();
    EXPECT_EQ(conf.Municipio().xMunicipio, "Zero");

    // The file's name comes from the provider's name as written in Cidades.ini, not from the
    // enumerator that the name leads to.
    EXPECT_EQ(Falha([&] { conf.SetCodigoMunicipio(300); }),
              ("Arquivo de Parâmetro não encontrado: " + pasta.Caminho("provedores/ISSFortaleza.ini")).toStdString());
    Provedor("ISSFortaleza.ini", "[SoapAction]\nRecepcionar=Fortaleza\n");
    conf.SetConfigMunicipio();
    // Two names share one enumerator here: Provedor() gives proGINFES, while xProvedor and the
    // file read remain those of ISSFortaleza.
    EXPECT_EQ(conf.Provedor(), proGINFES);
    EXPECT_EQ(conf.Municipio().xProvedor, "ISSFortaleza");
    EXPECT_EQ(conf.ConfigSoapAction.Recepcionar, "Fortaleza");
}

// With neither path set, both files are looked for in PastaDoPrograma.
TEST(ConfiguracoesNFSe, EmptyFoldersStandForTheProgramsOwn)
{
    test::PastaTemporaria pasta;
    // The provider's name is recognised in lower case too, and the file next to it is spelled the
    // same way.
    pasta.Gravar("Cidades.ini", "[100]\nProvedor=webiss\nNome=Cem\n");
    // Blanks around a value are dropped, so " 1.1 " reads as "1.1".
    pasta.Gravar("webiss.ini", "[Geral]\nVersaoSoap= 1.1 \n");
    TGeralConfNFSe conf;
    conf.PastaDoPrograma = pasta.Caminho();
    conf.SetCodigoMunicipio(100);
    EXPECT_EQ(conf.Provedor(), proWebISS);
    EXPECT_EQ(conf.ConfigGeral.VersaoSoap, "1.1");
    // The load writes the folder it used, with a closing slash, into PathIniCidades but leaves
    // PathIniProvedor empty.
    EXPECT_EQ(conf.PathIniCidades, pasta.Caminho() + "/");
    EXPECT_EQ(conf.PathIniProvedor, "");
}

TEST_F(TesteDeArquivos, AbsentSectionsAndKeysTakeTheirDefaults)
{
    // A file without sections still counts as found, so the load succeeds and each setting takes
    // its default.
    Provedor("Ginfes.ini", "; nothing but a comment\n");
    conf.SetCodigoMunicipio(100);
    EXPECT_EQ(conf.ConfigXML.Layout, "ABRASFv2");
    EXPECT_TRUE(conf.ConfigSchemas.Validar);
    EXPECT_EQ(conf.ConfigSoapAction.FecharSessao, "*");
    EXPECT_EQ(conf.ConfigURL.HomRecepcaoLoteRPS, "");
    EXPECT_EQ(conf.ConfigEnvelope.Recepcionar, TEnvelopeDoServico());

    // An envelope is the numbered TextoN lines joined without a separator. Reading stops at the
    // first absent or empty line or at FIM: Texto4 is lost because Texto3 is absent, Cancelar ends
    // at its empty Texto1, and ConsSit keeps only "um".
    Provedor("Ginfes.ini", "[XML]\nLayout=Proprio\nVersaoXML=1.00\n[Schemas]\nValidar=sim\n"
                           "[SoapAction]\nRecepcionar=*******\nGerar_100=GerarDaCidade\nGerar=GerarDeTodas\n"
                           "[Recepcionar]\nTexto1=<a x=\"1;2\">\nTexto2=b,c=d\nTexto4=perdido\nIncluiEncodingCab=7\n"
                           "[Cancelar]\nTexto1=\nTexto2=nunca lido\n[ConsSit]\nTexto1=um\nTexto2=FIM\nTexto3=dois\n");
    // The code is still 100, so the changed file is read by asking for the load directly.
    conf.SetConfigMunicipio();
    EXPECT_EQ(conf.ConfigXML.Layout, "Proprio");
    EXPECT_TRUE(conf.ConfigSchemas.Validar); // not a number: the default
    // The key with the city's code, Gerar_100, wins over the plain Gerar, though the plain one
    // comes later in the file.
    EXPECT_EQ(conf.ConfigSoapAction.Gerar, "GerarDaCidade");
    EXPECT_EQ(conf.ConfigSoapAction.Recepcionar, "*");
    // A value runs from the first equals sign to the end of the line, so the semicolon, the quotes
    // and the second equals sign belong to it.
    EXPECT_EQ(conf.ConfigEnvelope.Recepcionar.Envelope, "<a x=\"1;2\">b,c=d");
    // The file says 7: a number other than 1 can also mean true.
    EXPECT_TRUE(conf.ConfigEnvelope.Recepcionar.IncluiEncodingCab);
    EXPECT_EQ(conf.ConfigEnvelope.Cancelar.Envelope, "");
    EXPECT_EQ(conf.ConfigEnvelope.ConsSit.Envelope, "um");
}

TEST_F(TesteDeArquivos, ADuplicatedKeyOrAHugeLineIsReadAsItStands)
{
    const QByteArray enorme(10 * 1024 * 1024, 'x');
    // The section after the line of 10,485,760 characters shows that reading goes on properly
    // behind it.
    Provedor("Ginfes.ini", "[SoapAction]\nRecepcionar=Primeira\nRecepcionar=Segunda\n[CabecalhoMsg]\nTexto1=" + enorme +
                               "\n[Geral]\nVersaoSoap=1.2\n");
    conf.SetCodigoMunicipio(100);
    // Of two equal keys in a section the first one counts.
    EXPECT_EQ(conf.ConfigSoapAction.Recepcionar, "Primeira");
    EXPECT_EQ(conf.ConfigEnvelope.CabecalhoMsg.size(), enorme.size());
    EXPECT_EQ(conf.ConfigGeral.VersaoSoap, "1.2");
}

class ComponenteNFSe : public TVEVaDFeNFSe {
public:
    using TVEVaDFeNFSe::TVEVaDFeNFSe;
    QString GetNomeModeloDFe() const override { return "NFSe"; }
    QString GetNameSpaceURI() const override { return {}; }
};

TEST(PastasNFSe, EachKindOfFileHasItsFolderByTheSwitches)
{
    test::PastaTemporaria pasta;
    // Supplies the date when a call passes none, which is where 202403 in the expected paths comes
    // from.
    test::RelogioFixo relogio;
    ComponenteNFSe componente({pasta.Caminho(), relogio});
    TArquivosConfNFSe& arquivos = componente.Configuracoes.Arquivos;
    EXPECT_EQ(componente.Configuracoes.WebServices.ResourceName, "VEVaNFSeServicos");

    arquivos.SepararPorMes = true;
    arquivos.AdicionarLiteral = true;
    const QString notas = GetPathNFSe(componente, {}, QDate(2017, 11, 20));
    // canonicalPath() resolves links, which a temporary folder may contain, but gives an empty
    // text for a folder that does not exist. The check for existence that follows is therefore
    // needed as well.
    EXPECT_EQ(QDir(notas).canonicalPath(), QDir(pasta.Caminho("Docs/201711/Notas")).canonicalPath());
    EXPECT_TRUE(QDir(notas).exists());
    EXPECT_TRUE(QDir(GetPathRPS(componente)).absolutePath().endsWith("Docs/202403/Recibos"));
    EXPECT_TRUE(QDir(GetPathGer(componente)).absolutePath().endsWith("Docs/202403/NFSe"));

    // The path already holds the month, so no further 201711 level is added, although
    // SepararPorMes is on.
    arquivos.PathRPS = pasta.Caminho("rps201711");
    EXPECT_TRUE(QDir(GetPathRPS(componente, {}, QDate(2017, 11, 1))).absolutePath().endsWith("rps201711/Recibos"));

    arquivos.PathCan = pasta.Caminho("canceladas/Can");
    arquivos.SepararPorMes = false;
    // AdicionarLiteral is still on, but the path already ends in Can and the name is not added
    // twice.
    EXPECT_TRUE(QDir(GetPathCan(componente)).absolutePath().endsWith("canceladas/Can"));

    arquivos.SepararPorCNPJ = true;
    // The CNPJ is reduced to its digits and becomes a level of its own. The path then ends in the
    // number and no longer in Can, so the literal name follows again.
    EXPECT_TRUE(QDir(GetPathCan(componente, "12.345.678/0001-95")).absolutePath().endsWith("Can/12345678000195/Can"));
}

TEST(PastasNFSe, TheServiceTableHasEveryStateInBothEnvironments)
{
    test::PastaTemporaria pasta;
    ComponenteNFSe componente({pasta.Caminho()});
    // A path that starts with a colon names a resource built into the program, not a file on disk.
    QFile recurso(":/dfe_nfse/VEVaNFSeServicos.ini");
    ASSERT_TRUE(recurso.open(QIODevice::ReadOnly));
    const Ini tabela = Ini::DeTexto(QString::fromUtf8(recurso.readAll()));
    for (const char* uf : {"AC", "BA", "DF", "SP", "TO"}) {
        // A state's section holds no addresses of its own here but refers through Usar to a shared
        // section, one for each environment. Five states stand as samples.
        EXPECT_EQ(tabela.Ler(QString("NFSe_%1_P").arg(uf), "Usar"), "NFSe_SVAN_P");
        EXPECT_EQ(tabela.Ler(QString("NFSe_%1_H").arg(uf), "Usar"), "NFSe_SVAN_H");
    }
    // The two environments differ by one key, so a key added to or taken from the table means
    // changing these counts.
    EXPECT_EQ(tabela.Chaves("NFSe_SVAN_P").size(), 9);
    EXPECT_EQ(tabela.Chaves("NFSe_SVAN_H").size(), 8);
}

} // namespace
} // namespace velvora::nfse
