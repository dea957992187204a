#include "base/erro.h"
#include "dfe/erro.h"
#include "dfe/nfse/leitores/leitura.h"
#include "dfe/nfse/lista_de_servicos.h"
#include "leitura_de_teste.h"
#include "support/fixtures.h"

#include <QTemporaryDir>

namespace velvora::nfse {
namespace {

using test::Ler;

constexpr char kRpsV1[] = "<Rps><InfRps><IdentificacaoRps><Numero>77</Numero><Serie>B</Serie></IdentificacaoRps>"
                          "<DataEmissao>2026-03-09T14:30:05</DataEmissao>%1</InfRps></Rps>";

QByteArray RpsV1(const QString& miolo = {})
{
    return QString(kRpsV1).arg(miolo).toUtf8();
}

TEST(LeitorNFSe, TellsAnRpsFromAnNfseByItsTagsAlone)
{
    // A replaced note's number, or the marker word in a value, do not make an RPS a note.
    for (const QString miolo :
         {"<NfseSubstituida>12</NfseSubstituida>", "<OutrasInformacoes>NumNota 5</OutrasInformacoes>",
          "<Discriminacao>&lt;Nfse&gt;</Discriminacao>"}) {
        const test::Lido lido = Ler(RpsV1(miolo), proABRASFv1);
        EXPECT_TRUE(lido.ok) << miolo.toStdString();
        EXPECT_EQ(lido.nota.IdentificacaoRps.Numero, "77") << miolo.toStdString();
        EXPECT_EQ(lido.nota.DataEmissao, QDateTime(QDate(2026, 3, 9), QTime(14, 30, 5)));
    }

    // A note is read as a note, the marker in a tag's name or a start tag of the note's own.
    for (const QByteArray& nota :
         {QByteArray("<ConsultarNfseResposta><Nfse><InfNfse><Numero>9</Numero></InfNfse></Nfse>"
                     "<Rps>x</Rps></ConsultarNfseResposta>"),
          QByteArray("<a><NumNota>9</NumNota><Rps/></a>"), QByteArray("<NFe><Rps/></NFe>")}) {
        const test::Lido lido = Ler(nota, proABRASFv1);
        EXPECT_TRUE(lido.ok) << nota.toStdString();
        EXPECT_EQ(lido.nota.IdentificacaoRps.Numero, "") << nota.toStdString();
    }
    EXPECT_EQ(Ler("<Nfse><InfNfse><Numero>9</Numero></InfNfse></Nfse>", proABRASFv1).nota.Numero, "9");

    // Neither, or an RPS without a group that the readers know, or of a family without an RPS reader.
    EXPECT_FALSE(Ler("<Recibo><Numero>1</Numero></Recibo>", proABRASFv1).ok);
    EXPECT_FALSE(Ler("<RpsLote/>", proABRASFv1).ok);
    EXPECT_FALSE(Ler(RpsV1(), proInfisc).ok);
    EXPECT_FALSE(Ler(RpsV1(), proNenhum).ok);
}

TEST(LeitorNFSe, EachReadingStartsFromTheWholeDocument)
{
    TNFSe nota;
    TNFSeR leitor(nota);
    leitor.Provedor = proABRASFv1;
    leitor.Leitor.DefinirArquivo(RpsV1("<Tomador><RazaoSocial>Primeiro</RazaoSocial></Tomador>"));
    // Whatever the caller or an earlier reading left in the levels.
    leitor.Leitor.rExtrai(1, "Tomador");
    leitor.Leitor.rExtrai(2, "RazaoSocial");
    ASSERT_TRUE(leitor.LerXml());
    EXPECT_EQ(nota.Tomador.RazaoSocial, "Primeiro");
    ASSERT_TRUE(leitor.LerXml());
    EXPECT_EQ(nota.IdentificacaoRps.Numero, "77");
    EXPECT_EQ(nota.Tomador.RazaoSocial, "Primeiro");
}

TEST(LeitorNFSe, ReadsTheSignatureOfWhateverItRead)
{
    const QByteArray assinatura = R"(<Signature><SignedInfo><Reference URI="#rps77"><DigestValue>ZGln</DigestValue>)"
                                  "</Reference></SignedInfo><SignatureValue>c2ln</SignatureValue><KeyInfo><X509Data>"
                                  "<X509Certificate>Y2VydA==</X509Certificate></X509Data></KeyInfo></Signature>";
    for (const QByteArray& xml : {RpsV1() + assinatura, "<Outro>" + assinatura + "</Outro>"}) {
        const TSignature lida = Ler(xml, proABRASFv1).nota.signature;
        EXPECT_EQ(lida.URI, "#rps77");
        EXPECT_EQ(lida.DigestValue, "ZGln");
        EXPECT_EQ(lida.SignatureValue, "c2ln");
        EXPECT_EQ(lida.X509Certificate, "Y2VydA==");
    }
    EXPECT_TRUE(Ler(RpsV1(), proABRASFv1).nota.signature.Vazia());
}

TEST(LeitorNFSe, FindsTheProviderByTheDocumentsCity)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const auto ler = [&](const QByteArray& xml, TnfseProvedor configurado = proNenhum) {
        TNFSe nota;
        TNFSeR leitor(nota);
        leitor.Leitor.DefinirArquivo(xml);
        leitor.PathIniCidades = pasta.path();
        leitor.ProvedorConf = configurado;
        leitor.LerXml();
        return leitor.Provedor;
    };
    const QByteArray servico = RpsV1("<Servico><CodigoMunicipio>3550308</CodigoMunicipio></Servico>");
    try {
        ler(servico);
        ADD_FAILURE() << "a missing Cidades.ini must be told";
    } catch (const Erro& erro) {
        EXPECT_TRUE(erro.Mensagem().startsWith("Arquivo de Parâmetro não encontrado: ")) << erro.what();
    }

    QFile cidades(pasta.filePath("Cidades.ini"));
    ASSERT_TRUE(cidades.open(QIODevice::WriteOnly));
    cidades.write("[3550308]\nProvedor=Ginfes\n[3304557]\nProvedor=RJ\n[Campinas]\nProvedor=SP\n[1]\nProvedor=Outro\n");
    cidades.close();

    EXPECT_EQ(ler(servico), proGINFES);
    // The body that issued the note comes first; the provider's city is read by its digits, or by its name.
    EXPECT_EQ(ler(RpsV1("<OrgaoGerador><CodigoMunicipio>3304557</CodigoMunicipio></OrgaoGerador>"
                        "<Servico><CodigoMunicipio>3550308</CodigoMunicipio></Servico>")),
              proRJ);
    EXPECT_EQ(ler(RpsV1("<PrestadorServico><CodigoMunicipio>33.045-57</CodigoMunicipio></PrestadorServico>")), proRJ);
    EXPECT_EQ(ler(RpsV1("<PrestadorServico><Cidade>Campinas</Cidade></PrestadorServico>")), proSP);
    // The ISSDSF header names its city by the SIAFI code.
    EXPECT_EQ(ler("<RPS><Cabecalho><CodCidade>7107</CodCidade></Cabecalho></RPS>"), proGINFES);
    // A city without a known provider leaves the configured one; a configured provider is never replaced.
    EXPECT_EQ(ler(RpsV1("<Servico><CodigoMunicipio>1</CodigoMunicipio></Servico>"), proBetha), proBetha);
    TNFSe nota;
    TNFSeR leitor(nota);
    leitor.Leitor.DefinirArquivo(servico);
    leitor.PathIniCidades = pasta.path();
    leitor.Provedor = proBetha;
    leitor.LerXml();
    EXPECT_EQ(leitor.Provedor, proBetha);
    EXPECT_EQ(leitor.LayoutXML, loABRASFv1);
}

TEST(LeitorNFSe, NormalisesTheServiceListItem)
{
    const struct {
        const char* lido;
        TnfseProvedor provedor;
        const char* item;
    } casos[] = {
        {"1401", proABRASFv1, "14.01"}, {"14.01", proABRASFv1, "14.01"}, {"14 01", proABRASFv1, "14.01"},
        {"7", proABRASFv1, "07.01"},    {"0101", proABRASFv1, "01.01"},  {"10000", proABRASFv1, "10.00"},
        {"14.01", proRJ, "1401"},
    };
    for (const auto& caso : casos) {
        const test::Lido lido = Ler(
            RpsV1(QString("<Servico><ItemListaServico>%1</ItemListaServico></Servico>").arg(caso.lido)), caso.provedor);
        EXPECT_EQ(lido.nota.Servico.ItemListaServico, caso.item) << caso.lido;
    }
    // An item that the layout's type refuses (none, or longer than its five characters) refuses the RPS.
    for (const char* fora : {"", "123456"})
        EXPECT_THROW(
            Ler(RpsV1(QString("<Servico><ItemListaServico>%1</ItemListaServico></Servico>").arg(fora)), proABRASFv1),
            dfe::EVEVaDFeErro)
            << fora;
    // The families without such a type read them as the first item.
    EXPECT_EQ(leitura::ItemDaLista(""), "00.01");
    EXPECT_EQ(leitura::ItemDaLista("123456789012345678901234567890"), "00.01");
    EXPECT_EQ(Ler(RpsV1("<Servico><ItemListaServico>14.01</ItemListaServico></Servico>"), proABRASFv1)
                  .nota.Servico.xItemListaServico,
              CodServicoToDescricao("1401"));

    QTemporaryDir pasta;
    QFile tabela(pasta.filePath("TabServicos.txt"));
    ASSERT_TRUE(tabela.open(QIODevice::WriteOnly));
    tabela.write("1401 Conserto de veiculos\n");
    tabela.close();
    const test::Lido daTabela =
        Ler(RpsV1("<Servico><ItemListaServico>14.01</ItemListaServico></Servico>"), proABRASFv1, [&](TNFSeR& leitor) {
            leitor.TabServicosExt = true;
            leitor.PastaDoPrograma = pasta.path();
        });
    EXPECT_EQ(daTabela.nota.Servico.xItemListaServico, "Conserto de veiculos");
}

TEST(LeitorNFSe, BadInputGivesTheStatedReadingOrAClearError)
{
    // A cut document is refused by the gate, saying where XML finds it wrong; nothing is read from its pieces.
    const QByteArray completo = test::Escrever(test::RpsCompleto(), loABRASFv2, proABRASFv2).xml;
    for (qsizetype tamanho = 0; tamanho < completo.size(); tamanho += 7) {
        try {
            EXPECT_FALSE(Ler(completo.first(tamanho), proABRASFv2).ok) << tamanho;
        } catch (const dfe::EVEVaDFeErro& erro) {
            EXPECT_THAT(erro.Mensagem(), velvora::test::Contem("XML")) << tamanho;
        }
    }

    // Nothing outside the text is loaded: a DOCTYPE, and so any entity of its own, is refused.
    const QByteArray externa = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">"
                               "<!ENTITY b \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>" +
                               RpsV1("<Tomador><RazaoSocial>&b;</RazaoSocial></Tomador>");
    EXPECT_THAT(velvora::test::MensagemLancada([&] { Ler(externa, proABRASFv1); }), velvora::test::Contem("DOCTYPE"));

    // A number too big for money is told, not read as another.
    EXPECT_THROW(Ler(RpsV1("<Servico><Valores><ValorServicos>123456789012345678901234567890</ValorServicos>"
                           "</Valores></Servico>"),
                     proABRASFv1),
                 dfe::EVEVaDFeErro);
    EXPECT_THROW(Ler("<Rps><InfRps><DataEmissao>ontem</DataEmissao></InfRps></Rps>", proABRASFv1), dfe::EVEVaDFeErro);
}

// A note stands where the providers' answers put notes: in no namespace, in the answer's own, the provider's or the
// settings', or in one of the published layouts'. One in any other is refused at its place; an RPS is the program's
// own and may stand in any.
TEST(LeitorNFSe, ANoteInANamespaceOfNoAnswerIsRefusedAtItsPlace)
{
    constexpr char kNota[] = "<Nfse><InfNfse><Numero>9</Numero></InfNfse></Nfse>";
    const auto em = [&](const QByteArray& abertura, const QByteArray& fecho) { return abertura + kNota + fecho; };
    const struct {
        QByteArray xml;
        const char* lido; ///< the note's number, or, after "!", a part of the refusal
    } casos[] = {
        {em("<CompNfse>", "</CompNfse>"), "9"},
        {em(R"(<CompNfse xmlns="http://www.abrasf.org.br/nfse.xsd">)", "</CompNfse>"), "9"},
        {em(R"(<n:CompNfse xmlns:n="http://www.ginfes.com.br/tipos_v03.xsd">)", "</n:CompNfse>")
             .replace("<Nfse>", "<n:Nfse>")
             .replace("</Nfse>", "</n:Nfse>")
             .replace("InfNfse>", "n:InfNfse>")
             .replace("Numero>", "n:Numero>"),
         "9"},
        // The layout's elements keep their note's namespace, whether they undeclare it or leave its prefix.
        {em(R"(<CompNfse xmlns="http://www.abrasf.org.br/nfse.xsd">)", "</CompNfse>")
             .replace("<InfNfse>", R"(<InfNfse xmlns="">)"),
         R"(!na linha 1, coluna 59, o elemento <InfNfse> deixa com xmlns="" o namespace)"},
        {em(R"(<n:CompNfse xmlns:n="http://www.ginfes.com.br/tipos_v03.xsd">)", "</n:CompNfse>")
             .replace("<Nfse>", "<n:Nfse>")
             .replace("</Nfse>", "</n:Nfse>"),
         "!o elemento <InfNfse> deixa o namespace \"http://www.ginfes.com.br/tipos_v03.xsd\""},
        {em(R"(<CompNfse xmlns="http://www.abrasf.org.br/nfse.xsd">)", "</CompNfse>")
             .replace("<Nfse>", R"(<Nfse xmlns="">)"),
         R"(!o elemento <Nfse> deixa com xmlns="" o namespace)"},
        // The model's first version leaves its root's children unqualified below a root under a prefix.
        {em(R"(<n:CompNfse xmlns:n="http://www.abrasf.org.br/nfse.xsd">)", "</n:CompNfse>"), "9"},
        {em(R"(<CompNfse xmlns="http://www.abrasf.org.br/nfse.xsd">)", "</CompNfse>")
             .replace("<InfNfse>", R"(<o:InfNfse xmlns:o="http://outro.example.invalid/x">)")
             .replace("</InfNfse>", "</o:InfNfse>"),
         "!o elemento <InfNfse> está no namespace \"http://outro.example.invalid/x\""},
        {em(R"(<CompNfse xmlns="http://nfse.example.invalid/config">)", "</CompNfse>"), "9"},
        {em(R"(<Resposta xmlns="http://nfse.example.invalid/ws"><ListaNfse><CompNfse>)",
            "</CompNfse></ListaNfse></Resposta>"),
         "9"},
        {em(R"(<CompNfse xmlns="http://outro.example.invalid/x">)", "</CompNfse>"),
         "!na linha 1, coluna 1, o elemento <CompNfse> está no namespace \"http://outro.example.invalid/x\""},
        {em(R"(<Resposta xmlns="http://nfse.example.invalid/ws"><ListaNfse xmlns="http://outro.example.invalid/x">)",
            "</ListaNfse></Resposta>"),
         "!o elemento <ListaNfse> está no namespace"},
        {R"(<Rps xmlns="http://outro.example.invalid/x"><InfRps><IdentificacaoRps><Numero>4</Numero>)"
         "</IdentificacaoRps></InfRps></Rps>",
         "4"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.xml.toStdString());
        const auto ajustar = [](TNFSeR& leitor) { leitor.NameSpace = "http://nfse.example.invalid/config"; };
        const QString esperado = QString::fromUtf8(caso.lido);
        if (esperado.startsWith('!')) {
            EXPECT_THAT(velvora::test::MensagemLancada([&] { Ler(caso.xml, proABRASFv1, ajustar); }),
                        velvora::test::Contem(esperado.mid(1)));
            continue;
        }
        const test::Lido lido = Ler(caso.xml, proABRASFv1, ajustar);
        EXPECT_TRUE(lido.ok);
        EXPECT_EQ(lido.nota.Numero.isEmpty() ? lido.nota.IdentificacaoRps.Numero : lido.nota.Numero, esperado);
    }
}

} // namespace
} // namespace velvora::nfse
