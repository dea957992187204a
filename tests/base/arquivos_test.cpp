/*
 * Checks reading and writing of files and, on top of them, the INI settings, the digests and the
 * loading of libraries. The file tests work on real files in a temporary folder and look at what a
 * write leaves behind when it succeeds, is given up or fails: the old content, the permissions,
 * stray drafts and the wording of the error. The INI tests mostly parse a text and compare what is
 * looked up and what is written back. Failures of the system are provoked by the support code,
 * with a small disk and with syncs made to fail.
 */
#include "base/arquivos.h"

#include "base/biblioteca.h"
#include "base/ini.h"
#include "base/resumo.h"
#include "support/falhas/falhas.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <sys/stat.h>

namespace velvora {
namespace {

TEST(Arquivos, SecretsAreOwnerOnlyAndFailuresNameThePath)
{
    const test::PastaTemporaria pasta;
    const QString caminho = pasta.Gravar("Config.INI", "antes");
    // The file already exists with other permissions, so owner-only access has to be applied to a
    // replacement too, not just to a new file. It is then found under a name that differs in case.
    GravarArquivo(caminho, "depois", Acesso::SomenteDono);

    EXPECT_EQ(LerArquivo(ProcurarArquivo(pasta.Caminho(), "config.ini")), "depois");
    EXPECT_EQ(test::Executar("stat", {"-c", "%a", caminho}).saida, "600\n");
    EXPECT_THAT(test::MensagemLancada([&] { GravarArquivo(pasta.Caminho("nada/x"), ""); }), test::Contem("nada/x"));
    EXPECT_THROW(LerArquivo(pasta.Caminho("nada")), ErroDeArquivo);
}

TEST(Arquivos, AReplacedFileKeepsItsPermissionsAndALinkToItStaysALink)
{
    const test::PastaTemporaria pasta;
    const auto permissoes = [](const QString& caminho) { return test::Executar("stat", {"-c", "%a", caminho}).saida; };
    // The mask can be read only by setting another, so it is put back at once; a file created in
    // between would get the wrong permissions.
    const mode_t mascara = umask(0);
    umask(mascara);

    const QString novo = pasta.Caminho("novo.ini");
    GravarArquivo(novo, "novo");
    // A new file follows the mask as any program's would: with 022, 0666 becomes 644.
    EXPECT_EQ(permissoes(novo), QString::number(0666 & ~mascara, 8) + '\n');

    const QString caminho = pasta.Gravar("estado.ini", "antes");
    QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    GravarArquivo(caminho, "depois");
    EXPECT_EQ(LerArquivo(caminho), "depois");
    EXPECT_EQ(permissoes(caminho), "640\n");

    const QString atalho = pasta.Caminho("atalho.ini");
    ASSERT_TRUE(QFile::link(caminho, atalho));
    // Replacing the link itself would leave a plain file in its place and the target with its old
    // content. The write has to reach the target, whose content is read below.
    GravarArquivo(atalho, "pelo atalho");
    EXPECT_TRUE(QFileInfo(atalho).isSymLink());
    EXPECT_EQ(LerArquivo(caminho), "pelo atalho");
    // The list must hold these three names alone, so a draft left by any of the writes above would
    // show.
    EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::Files), (QStringList{"atalho.ini", "estado.ini", "novo.ini"}));
}

TEST(Arquivos, AFileInPartsReplacesTheOldOneOnlyWhenConcluded)
{
    const test::PastaTemporaria pasta;
    const QByteArray linha = QByteArray(399, 'x') + '\n';
    // A small file, and one large enough to go on to the disk while it is written.
    for (const int linhas : {500, 50'000}) {
        const QString caminho = pasta.Gravar("remessa.txt", "antes");
        {
            // Goes out of scope without Concluir, which means giving up: the old content is there
            // during the writing and after it, and the draft is gone.
            ArquivoEmPartes dado(caminho);
            for (int i = 0; i < linhas; ++i)
                dado.Acrescentar(linha);
            EXPECT_EQ(LerArquivo(caminho), "antes");
        }
        EXPECT_EQ(LerArquivo(caminho), "antes");
        EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::Files), QStringList{"remessa.txt"});

        // The same parts, now concluded. Lines of 400 bytes make 200,000 bytes in the first round
        // and 20,000,000 in the second, and the result must be the same by either way.
        ArquivoEmPartes novo(caminho);
        for (int i = 0; i < linhas; ++i)
            novo.Acrescentar(linha);
        novo.Concluir();
        EXPECT_EQ(LerArquivo(caminho), linha.repeated(linhas));
    }
    // The constructor itself must throw, before any part is added.
    EXPECT_THAT(test::MensagemLancada([&] { ArquivoEmPartes(pasta.Caminho("nada/x")); }), test::Contem("nada/x"));
}

TEST(Arquivos, AFullDiskIsToldAsSuchOfTheFileAskedFor)
{
    const std::optional<QString> disco = test::DiscoPequeno(64);
    // Where no small disk can be had the test ends here, passing without having checked anything.
    if (!disco)
        return;
    const test::PastaTemporaria fora;
    const QByteArray linha = QByteArray(99, 'x') + '\n';
    // Kept outside the small disk, so that the source takes none of its room. Its 200,000 bytes
    // are meant to be more than that disk holds.
    const QString origem = fora.Gravar("origem.txt", linha.repeated(2000));
    const QString caminho = JuntarCaminho(*disco, "remessa.txt");

    const std::pair<const char*, std::function<void()>> escritas[] = {
        {"whole", [&] { GravarArquivo(caminho, linha.repeated(2000)); }},
        {"in parts",
         [&] {
             ArquivoEmPartes arquivo(caminho);
             for (int i = 0; i < 2000; ++i)
                 arquivo.Acrescentar(linha);
             arquivo.Concluir();
         }},
        {"appended", [&] { AcrescentarAoArquivo(caminho, linha.repeated(2000)); }},
        {"appended from a file", [&] { AcrescentarArquivo(caminho, origem); }},
    };
    // Four ways of writing, one message: it names the file asked for, not a draft, and gives the
    // full disk as the cause.
    for (const auto& [como, escrever] : escritas) {
        EXPECT_EQ(test::MensagemLancada<ErroDeArquivo>(escrever),
                  "Não foi possível gravar o arquivo \"" + caminho + "\": o disco está cheio.")
            << como;
        // Whatever stands under the asked name is removed first. Anything still listed is a draft,
        // which would also take room from the next way of writing.
        ApagarArquivo(caminho);
        EXPECT_EQ(QDir(*disco).entryList(QDir::Files), QStringList{}) << como;
    }
}

// A sync that fails, of the file or of its folder, is a write that failed: the file keeps its old content, a new one
// stands under no name, no draft is left, and the failure is told of the file asked for.
TEST(Arquivos, ASyncThatFailsIsAWriteThatFailed)
{
    const test::PastaTemporaria pasta;
    const QByteArray linha = QByteArray(99, 'x') + '\n';
    // Writes lines of 100 bytes and concludes, so 60,000 of them make 6,000,000 bytes.
    const auto emPartes = [&](const QString& caminho, int linhas) {
        ArquivoEmPartes arquivo(caminho);
        for (int i = 0; i < linhas; ++i)
            arquivo.Acrescentar(linha);
        arquivo.Concluir();
    };
    const QString rascunho = pasta.Caminho("rascunho.tmp");
    // Publishing does not write the content: it puts an existing draft in the file's place, so the
    // draft must be made anew for each case.
    const auto publicado = [&](const QString& caminho) { PublicarArquivo(rascunho, caminho); };
    const std::pair<const char*, std::function<void(const QString&)>> escritas[] = {
        {"whole", [](const QString& caminho) { GravarArquivo(caminho, "novo"); }},
        {"settings", [](const QString& caminho) { Ini::DeTexto(u"[A]\nx=1").Gravar(caminho); }},
        {"in parts", [&](const QString& caminho) { emPartes(caminho, 10); }},
        // Large enough for the sync in the background, whose failure the last sync must find all the same.
        {"in large parts", [&](const QString& caminho) { emPartes(caminho, 60'000); }},
        {"published", publicado},
    };
    // The file's sync alone, then the folder's alone: the file's path holds the folder's.
    const struct {
        const char* qual;
        // How many syncs go through before they start to fail. With 0 the first one fails; with 1
        // that one passes and the next fails, which in a small write is the folder's.
        int poupadas;
    } sincronias[] = {{"the file's", 0}, {"the folder's", 1}};
    for (const auto& [como, escrever] : escritas) {
        for (const bool existe : {false, true}) {
            // Five ways of writing, with and without an old file, and two points of failure make
            // 20 cases, told apart in the output by the trace.
            for (const auto& sincronia : sincronias) {
                SCOPED_TRACE(testing::Message() << como << ", " << sincronia.qual << (existe ? ", replacing" : ""));
                const QString caminho = pasta.Caminho("remessa.txt");
                if (existe)
                    pasta.Gravar("remessa.txt", "antes");
                // Made in all the cases, even where the writing does not use it, so that the list
                // of what is left can be compared in one way below.
                pasta.Gravar("rascunho.tmp", "novo");
                // Armed only after the starting files are written, or their own writing could be
                // the one to fail.
                const test::FalhaDoSistema falha(test::Chamada::Sincronia, EIO, pasta.Caminho(), sincronia.poupadas,
                                                 1000);
                EXPECT_EQ(test::MensagemLancada<ErroDeArquivo>([&] { escrever(caminho); }),
                          "Não foi possível gravar o arquivo \"" + caminho +
                              "\": erro de leitura ou gravação no disco.");
                // Makes sure that the failure provoked was really met, and so that this way of
                // writing does sync.
                EXPECT_GT(falha.Falhas(), 0);
                // Once the folder's list of names may hold the new file, only a new one can be taken back.
                if (existe && sincronia.poupadas == 0) {
                    EXPECT_EQ(LerArquivo(caminho), "antes");
                }
                if (!existe) {
                    EXPECT_FALSE(QFile::exists(caminho));
                }
                // The file itself is taken out of the list, as its presence depends on the case
                // and was dealt with above. What is left can only be a draft.
                QStringList deixados = QDir(pasta.Caminho()).entryList(QDir::Files);
                deixados.removeAll("remessa.txt");
                // A published draft is the caller's, kept for another try, unless it has replaced the file.
                const bool publicou = QString(como) == "published" && existe && sincronia.poupadas > 0;
                EXPECT_EQ(deixados, publicou ? QStringList{} : QStringList{"rascunho.tmp"});
                // Either of them may be gone already, so ApagarArquivo has to accept a file that
                // does not exist.
                ApagarArquivo(caminho);
                ApagarArquivo(rascunho);
            }
        }
    }
}

// Both kinds of slash, the colon of a drive and a line break each become an underscore. Dots stay
// within a longer name, but ".." alone would still mean the folder above, so it turns into "__".
TEST(Arquivos, AnOutsideNameCannotChooseAFolder)
{
    EXPECT_EQ(NomeSeguro("../a\\b\n.xml"), ".._a_b_.xml");
    EXPECT_EQ(NomeSeguro("C:nota.xml"), "C_nota.xml");
    EXPECT_EQ(NomeSeguro(".."), "__");
}

// Spaces around the name go too, and so does a whole run of mixed separators. The root is the
// exception: without its slash it would be an empty path. The backslash counts as a separator on
// Linux as well.
TEST(Arquivos, AFolderLosesItsFinalSeparatorsButARootKeepsIt)
{
    EXPECT_EQ(SemSeparadorFinal(" RFD/\\/ "), "RFD");
    EXPECT_EQ(SemSeparadorFinal("/"), "/");
    EXPECT_TRUE(TerminaEmSeparador("C:\\"));
    EXPECT_FALSE(TerminaEmSeparador("boleto.pdf"));
}

// Names are found in any case, and a line is split at its first "=", so Z holds "a,b=c". A value
// that is not a number gives the default, and a key is not looked for outside its section.
TEST(Ini, KeepsOrderCommentsAndValuesAsTheyStand)
{
    Ini ini = Ini::DeTexto(u"; nota\n[Dados]\nZ = a,b=c\nPath=C:\\x\n[Outra]\nn=x");
    EXPECT_EQ(ini.Ler("DADOS", "z"), "a,b=c");
    EXPECT_EQ(ini.LerInteiro("Outra", "n", 7), 7);
    EXPECT_EQ(ini.Procurar("Dados", "n"), std::nullopt);

    // The line break in the value becomes a space; written as it stands, it would open a section
    // [Falsa] in the file. The key keeps the spelling it had, Path.
    ini.Escrever("dados", "PATH", "y\n[Falsa]");
    ini.EscreverBooleano("dados", "A", true);
    ini.ApagarSecao("outra");
    EXPECT_EQ(ini.Texto(), "; nota\r\n\r\n[Dados]\r\nZ=a,b=c\r\nPath=y [Falsa]\r\nA=1\r\n");
}

// Removing [B] moves the sections after it, so [Ç] must still be found, in its small letter too.
// Written to again, B is a new section at the end, without its old x.
TEST(Ini, ARepeatedSectionJoinsTheFirstAndARemovedOneLeavesTheOthersFound)
{
    Ini ini = Ini::DeTexto(u"[A]\nx=1\n[B]\nx=2\n[Ç]\nx=3\n[a]\ny=4");
    EXPECT_EQ(ini.Ler("a", "y"), "4");
    ini.ApagarSecao("b");
    EXPECT_EQ(ini.Ler("ç", "x"), "3");
    ini.Escrever("B", "z", "5");
    EXPECT_EQ(ini.Texto(), "[A]\r\nx=1\r\ny=4\r\n\r\n[Ç]\r\nx=3\r\n\r\n[B]\r\nz=5\r\n");
}

// A blank name, "[ ]", is the unnamed part before the first section, so z joins y there. Lines may
// end in CR, LF or both within one text, and a comment stays with the section it was in.
TEST(Ini, ASectionNamedAgainJoinsItsFirstWhereverItStands)
{
    const struct {
        const char16_t* texto;
        const char16_t* reescrito;
    } casos[] = {
        {u"[A]\n[a]\nx=1\n[A]", u"[A]\r\nx=1\r\n"},
        {u"y=0\n[B]\n[ ]\nz=2\n[b]\nw=3", u"y=0\r\nz=2\r\n\r\n[B]\r\nw=3\r\n"},
        {u"[C]\rk=1\r\n[D]\r\n;c\r[c]\nk=2", u"[C]\r\nk=1\r\nk=2\r\n\r\n[D]\r\n;c\r\n"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Ini::DeTexto(caso.texto).Texto(), QString::fromUtf16(caso.reescrito))
            << QString::fromUtf16(caso.texto);

    const Ini ini = Ini::DeTexto(u"[C]\rk=1\r\n[D]\r\n;c\r[c]\nj=2");
    // Counts lines in the text as it was read, where j is on the sixth, and not as it would be
    // rewritten, where it would be on the third.
    EXPECT_EQ(ini.NumeroDaLinha("c", "j"), 6);
    EXPECT_EQ(ini.Chaves("C"), QStringList({"k", "j"}));
}

TEST(Ini, ManySectionsAreEachFoundWhateverTheirCase)
{
    // The first letter is the Kelvin sign, which folds to a plain k, so the section answers to
    // "KELVIN" below.
    QString texto = QString::fromUtf16(u"[\u212Aelvin]\nk=1\n");
    for (int i = 0; i < 300; ++i)
        texto += QString("[Seção %1]\nn=%1\n").arg(i);
    texto += "[SEÇÃO 7]\nm=8\n";
    const Ini ini = Ini::DeTexto(texto);
    // The default of -1 is no section's number, so a section not found cannot pass for one that
    // was.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(ini.LerInteiro(QString("seção %1").arg(i), "n", -1), i);
    EXPECT_EQ(ini.Ler("Seção 7", "m"), "8");
    EXPECT_EQ(ini.Ler("KELVIN", "k"), "1");
    EXPECT_FALSE(ini.TemSecao("Seção 300"));
}

// A line without "=" is kept but is no key. Blank lines are dropped, an empty key and an empty
// value are kept, and the spaces trimmed include the no-break and the ideographic ones, in a
// section's name as well.
TEST(Ini, SplitsLinesAndFindsTheirSignWhereverTheyFallInTheText)
{
    const struct {
        const char16_t* texto;
        const char16_t* reescrito;
    } casos[] = {
        {u"abc\nk=v", u"abc\r\nk=v\r\n"},
        {u"1234567\r\nk=v\r", u"1234567\r\nk=v\r\n"},
        {u"  UmaChaveBemLonga  =  um valor = longo  \r\n=v\r\rx=",
         u"UmaChaveBemLonga=um valor = longo\r\n=v\r\nx=\r\n"},
        {u"\u00a0k\u3000=\tv\u3000\n[\u00a0S ]\nz=1", u"k=v\r\n\r\n[S]\r\nz=1\r\n"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Ini::DeTexto(caso.texto).Texto(), QString::fromUtf16(caso.reescrito))
            << QString::fromUtf16(caso.texto);

    const Ini ini = Ini::DeTexto(u"abc\nk=v\n[AZ]\na=1\n[ZZZZ AAAA Z]\nb=2\n[@]\nc=3");
    EXPECT_EQ(ini.Procurar("", "abc"), std::nullopt);
    EXPECT_EQ(ini.Ler("", "k"), "v");
    EXPECT_EQ(ini.Ler("az", "a"), "1");
    EXPECT_EQ(ini.Ler("zzzz aaaa z", "b"), "2");
    // "@" and "`" differ by the same single bit as "A" and "a", but they are not letters, so a
    // comparison that merely ignored that bit would wrongly find this section.
    EXPECT_FALSE(ini.TemSecao("`"));
    EXPECT_EQ(ini.NumeroDaLinha("zzzz aaaa z", "b"), 6);
}

// As editors save a settings file: "Unicode" is UTF-16 with its mark, in either order of bytes.
TEST(Ini, AFileOfUtf16WithItsMarkIsReadAndOneOfAnEncodingNotReadIsRefusedByName)
{
    const QString texto = "[DADOS]\r\nPATH=C:\\Lojas\\São João\\DADOS.GDB\r\n";
    QByteArray little("\xFF\xFE"), big("\xFE\xFF");
    // Splits each UTF-16 unit into its two bytes: "ã", 00E3, goes as E3 00 in one order and as 00
    // E3 in the other.
    for (const QChar c : texto) {
        little.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        big.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const test::PastaTemporaria pasta;
    for (const QByteArray& bytes : {little, big, "\xEF\xBB\xBF" + texto.toUtf8(), Codificar(texto)})
        EXPECT_EQ(Ini::Carregar(pasta.Gravar("config.ini", bytes)).Ler("dados", "path"),
                  "C:\\Lojas\\São João\\DADOS.GDB");

    // The mark of UTF-32 begins with that of UTF-16, FF FE, so it has to be recognised first. The
    // second lacks its last byte, which leaves half a unit, and the third has no mark, so its zero
    // bytes are all there is to tell by.
    const struct {
        QByteArray bytes;
        const char* porque;
    } recusados[] = {
        {QByteArray("\xFF\xFE\0\0[\0\0\0", 8), "está gravado em UTF-32"},
        {little.chopped(1), "diz ser UTF-16, mas não é UTF-16 válido"},
        {little.mid(2), "tem bytes nulos"},
    };
    for (const auto& recusado : recusados) {
        const QString arquivo = pasta.Gravar("config.ini", recusado.bytes);
        // The message must name the file and the reason, and tell the user how to save it again.
        const QString mensagem = test::MensagemLancada([&] { Ini::Carregar(arquivo); });
        EXPECT_THAT(mensagem, test::Contem(QString("O arquivo %1 %2").arg(arquivo, recusado.porque)));
        EXPECT_THAT(mensagem, test::Contem("codificação que o programa não lê. Abra-o num editor de texto e grave-o de "
                                           "novo como UTF-8 ou ANSI."));
    }
}

TEST(Resumo, GivesKnownDigestsAndNamesAMissingAlgorithm)
{
    // The well-known MD5 of "abc", in capital letters.
    EXPECT_EQ(ResumoHex("MD5", "abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_THAT(test::MensagemLancada([] { Resumo("MD1", "abc"); }), test::Contem("MD1"));
}

TEST(Biblioteca, FindsTheLinuxFormOfAWindowsName)
{
    // The name is that of a Windows library, yet zlib must be loaded under its Linux name; its
    // version text begins with 1. A missing function fails when it is asked for, before any call,
    // and a missing library fails in the constructor.
    Biblioteca zlib("z.dll");
    EXPECT_EQ(zlib.Funcao<const char*()>("zlibVersion")()[0], '1');
    EXPECT_THROW(zlib.Funcao<void()>("NaoExiste"), ErroDeBiblioteca);
    EXPECT_THROW(Biblioteca("NaoExiste.dll"), ErroDeBiblioteca);
}

} // namespace
} // namespace velvora
