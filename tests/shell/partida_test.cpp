/*
 * Builds installations in temporary folders, starts the program's database connection in them and
 * checks the files, settings and messages that result. Constructing a TDmConexao is the act under
 * test: it reads config.ini, or writes it on a first start, and then opens or creates the
 * database. A refusal comes out as an exception, whose text MensagemLancada returns. What a test
 * puts in the folder must therefore be there before the TDmConexao is constructed. The last two
 * tests begin with a database that their fixture has already opened.
 */
#include "base/ini.h"
#include "base/trava_de_arquivo.h"
#include "support/database/bancos_ruins.h"
#include "support/database/instalacao_de_teste.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <clocale>

namespace velvora::test {
namespace {

TEST(Partida, TheFirstStartWritesTheSettingsAndCreatesTheDatabase)
{
    std::setlocale(LC_CTYPE, "C"); // The accents in the folder's name must not depend on the locale.
    const PastaTemporaria pasta;
    const Instalacao instalacao(CriarPasta(pasta.Caminho("Comércio São João")));
    // The temporary connection ends with this statement, so the files are examined, and the second
    // start made, with the first one gone.
    TDmConexao(instalacao).ConexaoDBX.Insert("grupo", {});

    const QString arquivo = instalacao.Caminho("config.ini");
    // Both paths are written relative to the installation's folder, which is what lets a copied
    // folder find its own database.
    EXPECT_EQ(Ini::Carregar(arquivo).Ler("DADOS", "PATH"), "Dados/DADOS.GDB");
    EXPECT_EQ(Ini::Carregar(arquivo).Ler("DADOS", "PATHV15"), "Dados/BASE.GDB");
    EXPECT_EQ(Ini::Carregar(arquivo).Ler("DADOS", "SENHA"), "plumtrova");
    // The result is zero only when neither the group nor the others may read the file that holds
    // SENHA.
    EXPECT_FALSE(QFileInfo(arquivo).permissions() & (QFile::ReadGroup | QFile::ReadOther));
    // An exact list: no work folder stays behind, and BASE.GDB, though PATHV15 names it, is not
    // created.
    EXPECT_EQ(QDir(instalacao.Caminho("Dados")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"DADOS.GDB"});

    // A second start must open what the first made. The row in grupo would be missing from a
    // database created anew, while the rows in cfop were inserted by no line here and so came with
    // the creation.
    TDmConexao segundaVez(instalacao);
    EXPECT_TRUE(segundaVez.ConexaoDBX.Exists("select 1 from grupo"));
    EXPECT_TRUE(segundaVez.ConexaoDBX.Exists("select 1 from cfop"));
    // Firebird reports 1 when it writes pages through to the disk instead of leaving them in the
    // system's cache.
    EXPECT_EQ(segundaVez.ConexaoDBX.Scalar("select mon$forced_writes from mon$database"), 1);
}

// A first start killed while it made the database left its work folder; another start that is making one holds its.
TEST(Partida, AFirstStartRemovesWhatAKilledOneLeftAndNothingThatAnotherIsMaking)
{
    // The leftovers must go whether this start still has to create the database or finds one
    // already there.
    for (const bool feito : {false, true}) {
        const PastaTemporaria pasta;
        const Instalacao instalacao(pasta.Caminho());
        if (feito) {
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/template.fdb",
                                    CriarPasta(pasta.Caminho("Dados")) + "/DADOS.GDB"));
        }
        // A killed start's, marked as the program's own.
        pasta.Gravar("Dados/criando-a1B2c3/velvora-trabalho",
                     "banco=" + pasta.Caminho("Dados/DADOS.GDB").toUtf8() + "\nprocesso=1\n");
        // Filler that is no database, so the leftover cannot be finished or opened, only removed.
        pasta.Gravar("Dados/criando-a1B2c3/novo.fdb", QByteArray(400 * 1024, 'x'));
        // This folder has the same kind of name but no velvora-trabalho file; the lock taken below
        // is what shows it to be in use.
        pasta.Gravar("Dados/criando-Zz9yY8/novo.fdb", "em curso");
        // A plain file that merely shares the beginning of the name must stay.
        pasta.Gravar("Dados/criando-notas.txt", "da loja");
        // Held until the end of the round, so it covers the whole start below. Without the check
        // on Segura, the folder's survival would prove nothing about locks.
        const TravaDeArquivo emCurso(pasta.Caminho("Dados/criando-Zz9yY8"));
        ASSERT_TRUE(emCurso.Segura());

        TDmConexao conexao(instalacao);
        EXPECT_THAT(QDir(pasta.Caminho("Dados")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                    testing::UnorderedElementsAre("DADOS.GDB", "criando-Zz9yY8", "criando-notas.txt"));
        EXPECT_TRUE(QFile::exists(pasta.Caminho("Dados/criando-Zz9yY8/novo.fdb")));
    }
}

// A copied folder, as when a shop moves to a new computer or keeps a copy to try things on, works on its own database.
TEST(Partida, ACopiedInstallationOpensItsOwnDatabaseAndAPathInFullStillCounts)
{
    const PastaTemporaria pasta;
    const Instalacao original(CriarPasta(pasta.Caminho("loja")));
    // The first start writes the two files copied below. The database is closed first, since a
    // file copied while still in use may be incomplete.
    TDmConexao(original).ConexaoDBX.Close();
    const Instalacao copia(CriarPasta(pasta.Caminho("copia")));
    // QFile::copy does not create folders, so the target's must exist.
    CriarPasta(copia.Caminho("Dados"));
    for (const char* arquivo : {"config.ini", "Dados/DADOS.GDB"})
        ASSERT_TRUE(QFile::copy(original.Caminho(arquivo), copia.Caminho(arquivo)));

    // The row goes into the copy, and the original must not see it. Had config.ini recorded the
    // full path, both would have opened the same file.
    TDmConexao(copia).ConexaoDBX.Insert("grupo", {});
    EXPECT_FALSE(TDmConexao(original).ConexaoDBX.Exists("select 1 from grupo"));

    // Now the copy names the original's database in full, and that path wins over the DADOS.GDB in
    // its own folder.
    pasta.Gravar("copia/config.ini", "[DADOS]\nPATH=" + original.Caminho("Dados/DADOS.GDB").toUtf8() + "\n");
    EXPECT_EQ(TDmConexao(copia).ConexaoDBX.Settings().path, original.Caminho("Dados/DADOS.GDB"));
}

// Once settings exist, a database is never created: a shop must not go on in an empty one unawares.
TEST(Partida, AnyOtherPathMustAlreadyOpen)
{
    const struct {
        // The encoded cases give their length because they contain zero bytes, at which a plain
        // literal would end. The UTF-16 one has 30: a 2-byte mark and 14 characters of 2 bytes
        // each.
        QByteArray config;
        QString mensagem;
    } casos[] = {
        {"[DADOS]\nPATH=outro.gdb", "outro.gdb\", indicado em %1 na linha 2, não foi encontrado."},
        {"; loja\n[DADOS]\n\nPATH=Dados/DADOS.GDB", "Dados/DADOS.GDB\", indicado em %1 na linha 4"},
        {"[DADOS]\nPATH=", "indicado em %1 na linha 2"},
        {"[DADOS]\nPAHT=Dados/DADOS.GDB",
         "O arquivo %1 não indica o banco de dados: falta a linha PATH= na seção [DADOS]."},
        {QByteArray("\xFF\xFE[\0D\0A\0D\0O\0S\0]\0\n\0P\0A\0T\0H\0=\0x\0", 30),
         "x\", indicado em %1 na linha 2, não foi encontrado."},
        {QByteArray("\0\0\xFE\xFF\0\0\0[", 8),
         "O arquivo %1 está gravado em UTF-32, codificação que o programa não lê."},
        {"[DADOS]\nPATH=localhost/1:/dados/loja.gdb", "Não foi possível comunicar com o servidor do banco de dados"},
    };
    for (const auto& caso : casos) {
        const PastaTemporaria pasta;
        pasta.Gravar("config.ini", caso.config);
        const QString mensagem = MensagemLancada([&] { TDmConexao conexao{Instalacao(pasta.Caminho())}; });
        EXPECT_THAT(mensagem, Contem(QString(caso.mensagem).replace("%1", pasta.Caminho("config.ini"))));
        // Neither a database nor a Dados folder may appear after the refusal, even for the default
        // path.
        EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"config.ini"});
    }
}

// The engine's English words, which must reach only the log.
void ExpectPortugueseAlone(QString message, const PastaTemporaria& pasta)
{
    // The path goes first because the expression matches parts of words too, and a folder's name
    // could contain one of them.
    message.replace(pasta.Caminho(), "PASTA");
    EXPECT_THAT(message.toStdString(),
                testing::Not(testing::ContainsRegex("(error|file|database|access|permission|space|device|operation|"
                                                    "corrupt|page|wrong|unable|failed|read-write)")));
}

// Each bad database that PATH= names is told with what to do, in Portuguese alone.
TEST(Partida, ABadDatabaseIsToldInPortugueseAlone)
{
    std::vector<BancoRuim> casos = BancosRuins();
    // Here the content "outro" is a mark, not the file's bytes: it sends the loop to the branch
    // that makes a real Firebird database.
    casos.push_back({"outro.fdb", "outro", "é um banco de dados do Firebird, mas não deste sistema"});
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const PastaTemporaria pasta;
        if (caso.conteudo == "outro") {
            // A valid database with a single table empresas, so it opens but lacks this system's
            // tables.
            ASSERT_EQ(Executar("isql-fb", {"-q", "-user", "SYSDBA"},
                               ("create database '" + pasta.Caminho("loja.fdb") +
                                "';\ncreate table empresas (id integer);\ncommit;\n")
                                   .toUtf8())
                          .codigo,
                      0);
        } else {
            pasta.Gravar("loja.fdb", caso.conteudo);
        }
        pasta.Gravar("config.ini", "[DADOS]\nPATH=loja.fdb\n");
        const QString mensagem = MensagemLancada([&] { TDmConexao conexao{Instalacao(pasta.Caminho())}; });
        EXPECT_THAT(mensagem, Contem(caso.mensagem));
        ExpectPortugueseAlone(mensagem, pasta);
    }
}

// A database on a disk that is only read, and a first start in an installation there.
TEST(Partida, AReadOnlyDatabaseOrInstallationIsToldInPortugueseAlone)
{
    // When no such disk can be had, the test ends without checking anything.
    const std::optional<QString> disco = DiscoPequeno(16 * 1024);
    if (!disco)
        return;
    CriarPasta(*disco + "/loja");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/template.fdb", *disco + "/loja/loja.fdb"));
    GravarArquivo(*disco + "/loja/config.ini", "[DADOS]\nPATH=loja.fdb\n");
    CriarPasta(*disco + "/nova");
    // Everything above had to be written before this, as the remount makes the same disk read-only
    // with its files in place.
    ASSERT_EQ(Executar("mount", {"-o", "remount,ro", *disco}).codigo, 0);

    const QString banco = MensagemLancada([&] { TDmConexao conexao{Instalacao(*disco + "/loja")}; });
    EXPECT_THAT(banco, Contem("loja.fdb\" não pode ser gravado, e nada nele foi alterado: o disco, ou a pasta "
                              "compartilhada, em que ele está só permite leitura"));
    // The folder nova has no config.ini, so this is a first start, which has to write and cannot.
    const QString primeira = MensagemLancada([&] { TDmConexao conexao{Instalacao(*disco + "/nova")}; });
    EXPECT_THAT(primeira, Contem("não pode ser gravad"));
    for (QString mensagem : {banco, primeira}) {
        mensagem.replace(*disco, "DISCO");
        EXPECT_THAT(mensagem.toStdString(),
                    testing::Not(testing::ContainsRegex("(error|file|database|access|permission|space|device|"
                                                        "operation|read-write)")));
    }
}

using Instalada = TesteComBanco;

TEST_F(Instalada, TheOlderDatabaseHasItsOwnConnectionAndItsOwnCodePage)
{
    // BASE.GDB does not exist yet, and connecting must fail instead of creating it.
    EXPECT_THROW(ConectaBancoTRUVEM(instalacao), DatabaseError);

    // The bytes 41 C7 C3 4F are A, Ç, Ã and O in Windows-1252. The database is created without
    // naming a character set, so the right text can only come from how the connection decodes
    // them.
    const QByteArray comandos = "create database '" + pasta.Caminho("Dados/BASE.GDB").toUtf8() +
                                "'; create table t (nome varchar(9)); insert into t values (x'41C7C34F'); commit;";
    // With -b isql stops at the first error and returns a code other than 0, so a failed insert is
    // noticed here.
    ASSERT_EQ(Executar("isql-fb", {"-q", "-b", "-user", "SYSDBA"}, comandos + '\n').codigo, 0);
    EXPECT_EQ(ConectaBancoTRUVEM(instalacao).Scalar("select nome from t"), "AÇÃO");
}

TEST_F(Instalada, WorkstationSettingsComeFromTheFileOrElseTheDatabase)
{
    db.Insert("config_pdv", {{"NUMSERIE", "DO-BANCO"}, {"BAUDRATE", 115200}});
    ctx.paf.LeArquivoINI(instalacao, db);
    EXPECT_EQ(ctx.paf.gSerial, "DO-BANCO");
    EXPECT_EQ(ctx.paf.gBaudRateECF, 115200);
    EXPECT_TRUE(ctx.paf.gPosto);

    // The row in config_pdv is still there, so DO-ARQUIVO shows that the file goes before the
    // database. DECIMAIS=3 gives the mask its three zeros after the point.
    pasta.Gravar("ArqVerifica.ini", "[GERAL]\nDECIMAIS=3\n[PAFECF]\nCAIXA=002\nSerial=DO-ARQUIVO\n");
    // Read again into the same ctx, so values left by the first reading must be replaced.
    ctx.paf.LeArquivoINI(instalacao, db);
    EXPECT_EQ(ctx.paf.gSerial, "DO-ARQUIVO");
    EXPECT_EQ(ctx.paf.gCaixa, "002");
    EXPECT_TRUE(ctx.paf.gMascaraDec().endsWith("0.000"));
    EXPECT_FALSE(ctx.paf.gPosto);
}

} // namespace
} // namespace velvora::test
