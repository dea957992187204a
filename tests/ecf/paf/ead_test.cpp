/*
 * Signs files with TVEVaEAD and lets the openssl and xmllint programs judge the results, so that
 * the class is not checked only against itself. A signature is a last line of "EAD" and 256 hex
 * digits, made with the private key over everything before it. The private key comes from
 * OnGetChavePrivada or from the file named by ArquivoChavePadrao, which is created on first use;
 * verification asks OnGetChavePublica.
 */
#include "base/arquivos.h"
#include "ecf/paf/ead.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

using test::Contem;
using test::Executar;
using test::MensagemLancada;

class EAD : public testing::Test {
protected:
    EAD()
    {
        ead.ArquivoChavePadrao = pasta.Caminho("chaves/ead.pem");
        // Derives the public key from the private one at each request, so both always match.
        ead.OnGetChavePublica = [this] { return ead.CalcularChavePublica(); };
    }

    bool OpensslAceita(const QByteArray& arquivo)
    {
        // The last 256 hex digits are the 128-byte signature. Cutting 259 characters also removes
        // "EAD" and leaves exactly the signed bytes, line end included; the file must therefore
        // not end in a line break here.
        const QString publica = pasta.Gravar("publica.pem", ead.CalcularChavePublica());
        const QString assinatura = pasta.Gravar("assinatura", QByteArray::fromHex(arquivo.right(256)));
        return Executar("openssl", {"dgst", "-md5", "-verify", publica, "-signature", assinatura}, arquivo.chopped(259))
                   .codigo == 0;
    }

    test::PastaTemporaria pasta;
    TVEVaEAD ead;
};

TEST_F(EAD, OpensslAcceptsTheSignatureAndRefusesAChangedFile)
{
    const QString caminho = pasta.Gravar("paf.txt", "U1 LOJA\r\nP2 100,00");
    const QByteArray linha = ead.AssinarArquivoComEAD(caminho);
    QByteArray arquivo = LerArquivo(caminho);
    // The text had no final line break, so signing adds one first, and that break is part of what
    // is signed.
    EXPECT_EQ(arquivo, "U1 LOJA\r\nP2 100,00\r\n" + linha);
    EXPECT_THAT(linha.toStdString(), testing::MatchesRegex("EAD[0-9A-F]{256}"));
    EXPECT_TRUE(OpensslAceita(arquivo));
    ead.VerificarEADArquivo(caminho);
    ead.VerificarEAD(arquivo + "\r\n");
    ead.VerificarEAD(QStringList{"U1 LOJA", "P2 100,00", linha});

    // Same length, one digit different: only the digest can reveal it.
    arquivo.replace("100,00", "900,00");
    EXPECT_FALSE(OpensslAceita(arquivo));
    EXPECT_THAT(MensagemLancada([&] { ead.VerificarEAD(arquivo); }), Contem("Não foi possível verificar a assinatura"));
}

TEST_F(EAD, SigningAgainReplacesOrCoversTheOldLine)
{
    const QString caminho = pasta.Gravar("paf.txt", "A2\r\n");
    const QByteArray linha = ead.AssinarArquivoComEAD(caminho);
    // With true the old line is taken off before signing, so the same content and key give the
    // same line again. Without it, the next call signs the old line along with the rest.
    EXPECT_EQ(ead.AssinarArquivoComEAD(caminho, true), linha);
    const QByteArray segunda = ead.AssinarArquivoComEAD(caminho);
    EXPECT_EQ(ead.RemoveEADArquivo(caminho), segunda);
    // The second signing ended the first line with a break, so that line now comes off with its
    // "\r\n", while the newest one had none.
    EXPECT_EQ(ead.RemoveEADArquivo(caminho), linha + "\r\n");
    EXPECT_EQ(LerArquivo(caminho), "A2\r\n");
    EXPECT_EQ(MensagemLancada([&] { ead.VerificarEADArquivo(caminho); }),
              "Registro EAD não informado ou não existe no final do Arquivo");
    EXPECT_EQ(MensagemLancada([&] { ead.VerificarEAD("A2", "EAD12"); }), "EAD deve conter 256 caracteres");
}

TEST_F(EAD, DefaultKeyIsMadeOnceAndKeptFromOthers)
{
    TVEVaEAD outro;
    EXPECT_THROW(outro.CalcularEAD("x"), EVEVaEADException);
    outro.ArquivoChavePadrao = ead.ArquivoChavePadrao;
    // Whichever call runs first creates the key file and the other reads it; equal signatures show
    // that no second key was made.
    EXPECT_EQ(ead.CalcularEAD("x"), outro.CalcularEAD("x"));
    EXPECT_FALSE(QFile::permissions(ead.ArquivoChavePadrao) & (QFile::ReadGroup | QFile::ReadOther));

    const TVEVaEAD::Chaves chaves = TVEVaEAD::GerarChaves();
    // ArquivoChavePadrao is still set on this object, so the handler's key has to win over the
    // file.
    outro.OnGetChavePrivada = [&] { return chaves.privada; };
    EXPECT_THAT(chaves.privada, Contem("BEGIN RSA PRIVATE KEY"));
    EXPECT_EQ(outro.CalcularChavePublica(), chaves.publica);
}

TEST_F(EAD, ABadKeyLeavesTheFileAlone)
{
    const QString caminho = pasta.Gravar("paf.txt", "A2");
    // The order of checks shows in the cases: "X" is a bad modulus, but with "1G" the exponent is
    // reported first, and the modulus only once the exponent is valid. The last case is
    // well-formed but holds a public key, which cannot sign.
    for (const auto& [chave, mensagem] : std::vector<std::pair<QByteArray, QString>>{
             {"lixo", "Erro ao ler a Chave"},
             {"<modulo></modulo>", "Erro: Modulo não informada"},
             {"<modulo>AB</modulo>", "Erro: Expoente não informado"},
             {"<modulo>X</modulo><expoente_publico>1G</expoente_publico>", "Erro: Expoente inválido"},
             {"<modulo>X</modulo><expoente_publico>03</expoente_publico>", "Erro: Modulo inválido"},
             {ead.GerarXMLeECFc("Casa"), "chave privada RSA"}}) {
        ead.OnGetChavePrivada = [texto = chave] { return texto; };
        EXPECT_THAT(MensagemLancada([&] { ead.AssinarArquivoComEAD(caminho); }), Contem(mensagem));
    }
    EXPECT_EQ(LerArquivo(caminho), "A2");
}

TEST_F(EAD, AcceptsAMakersBlockWithTheDigestAnywhere)
{
    // One byte, the 16-byte MD5 and 111 zeros fill the 128 bytes of the key. The leading 0x10
    // keeps the block's value below a 1024-bit modulus, as RSA without padding requires.
    const QByteArray bloco = ("\x10" + ead.CalcularHash("R01\r\n", dgstMD5, outBinary)).leftJustified(128, '\0');
    // Called for its side effect: the key file must exist before openssl reads it below.
    ead.CalcularChavePublica();
    const QStringList semPreenchimento{
        "pkeyutl", "-decrypt", "-inkey", ead.ArquivoChavePadrao, "-pkeyopt", "rsa_padding_mode:none"};
    ead.VerificarEAD("R01\r\nEAD" + Executar("openssl", semPreenchimento, bloco).saida.toHex());
}

TEST_F(EAD, PublicKeyGoesToXmlAndBackUnderAnyName)
{
    // The slash would lead out of the folder, so it becomes "_" in the file name; inside the XML
    // the name must survive whole, with "&" and "<" escaped.
    const QString nome = "../Zé & <Cia>";
    const QString arquivo = ead.GerarXMLeECFc(nome, pasta.Caminho());
    EXPECT_EQ(arquivo, pasta.Caminho(".._Zé & <Cia>.xml"));
    EXPECT_EQ(
        QString(Executar("xmllint", {"--xpath", "concat(//nome, //expoente_publico)", "-"}, LerArquivo(arquivo)).saida)
            .trimmed(),
        nome + "010001");
    EXPECT_EQ(TVEVaEAD::ConverteXMLeECFcParaOpenSSL(arquivo), ead.CalcularChavePublica());
}

TEST_F(EAD, DigestsInChunksAndNamesAMissingAlgorithm)
{
    std::vector<qint64> posicoes;
    ead.OnProgress = [&](qint64 posicao, qint64) { posicoes.push_back(posicao); };
    // The size asked for is raised to 1024, as the steps show: 2500 bytes are reported at 0, 1024,
    // 2048 and 2500.
    ead.SetBufferSize(100);
    const QByteArray dados = QByteArray("abcde").repeated(500);
    EXPECT_EQ(ead.CalcularHash(dados, dgstSHA256, outBinary),
              Executar("openssl", {"dgst", "-sha256", "-binary"}, dados).saida);
    EXPECT_THAT(posicoes, testing::ElementsAre(0, 1024, 2048, 2500));
    EXPECT_EQ(ead.MD5FromString("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(ead.CalcularHash("", dgstRMD160), "9C1185A5C5E9FC54612808977EE8F548B2258D31");
    EXPECT_THAT(MensagemLancada<EVEVaEADException>([&] { ead.CalcularHash("", dgstMD2); }), Contem("md2"));
    EXPECT_EQ(MensagemLancada([&] { ead.MD5FromFile("/nada"); }), "Arquivo: /nada não encontrado!");
}

} // namespace
} // namespace velvora::ecf
