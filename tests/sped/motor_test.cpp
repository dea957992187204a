// The engine and the file driver, on a small file of their own.
#include "base/arquivos.h"
#include "sped/arquivo_sped.h"
#include "support/fixtures.h"
#include "support/sped/arquivo_lido.h"

#include <thread>

namespace velvora::sped {
namespace {

using test::ArquivoSpedLido;
using test::MensagemLancada;
using testing::ElementsAre;
using testing::IsEmpty;

// DT_INI and DT_FIN come from the base and hold the period set on the file, day first: January
// 2017 gives |0000|01012017|31012017|.
struct Inicial : RegistroInicial {
    static constexpr Codigo codigo{"0000"};
    void Escrever(Linha& linha) const override { linha << DT_INI << DT_FIN; }
};

// Only COD_PART reaches the line. CNPJ and CPF are there for the list's look-ups, which can go by
// them as well as by the code.
struct Participante : Registro {
    static constexpr Codigo codigo{"0150"};
    TextoDoRegistro COD_PART, CNPJ, CPF;
    void Escrever(Linha& linha) const override { linha << COD_PART; }
};

// The list is given its owner, so a register made through the block and one made through the list
// end up in the same place, in order of creation.
struct Abertura0 : TOpenBlocos {
    static constexpr Codigo codigo{"0001"};
    Participantes<Participante> participantes{this};
};

struct Item : Registro {
    static constexpr Codigo codigo{"A170"};
    void Escrever(Linha&) const override {}
};

struct Nota : Registro {
    static constexpr Codigo codigo{"A100"};
    int numero = 0;
    Filhos<Item> itens{this};
    void Escrever(Linha& linha) const override { linha << numero; }
};

// permanente keeps the shop in memory when a pass writes it and frees its notes, so that later
// notes still have a parent and its A010 is not written twice.
struct Loja : Registro {
    static constexpr Codigo codigo{"A010"};
    static constexpr bool permanente = true;
    Filhos<Nota> notas{this};
    void Escrever(Linha&) const override {}
};

// The opening line comes from the base and holds IND_MOV, 0 when the block has data and 1 when it
// has none.
struct AberturaA : TOpenBlocos {
    static constexpr Codigo codigo{"A001"};
    Filhos<Loja> lojas{this};
};

// The registers listed here are in the file even when no test creates them, as semDados shows;
// 0990 is the closing line.
struct Bloco0 : TVEVaSPED {
    explicit Bloco0(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<Inicial>, &tipoDe<Abertura0>}, "0990") {}
};

struct BlocoA : TVEVaSPED {
    explicit BlocoA(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<AberturaA>}, "A990", Escrita::EmPassadas) {}
};

struct Pequeno : ArquivoSped {
    explicit Pequeno(const Relogio& relogio) : ArquivoSped(relogio) {}
    // Passing false leaves the block open: the registers held so far go to the draft without an
    // A990, and a later pass or the save carries on from there.
    void Passada() { WriteBloco(a, false); }

    // The blocks are given the file while it is still being built. Its ArquivoSped part is
    // complete by then, as bases are constructed before members.
    Bloco0 zero{*this};
    BlocoA a{*this};
};

class Motor : public testing::Test {
protected:
    Motor()
    {
        arquivo.SetArquivo(caminho);
        arquivo.SetDT_INI({2017, 1, 1});
        arquivo.SetDT_FIN({2017, 1, 31});
    }

    // A second call adds another shop but no second A001. The reference stays good when more shops
    // are added, which the tests on branches rely on.
    Loja& AbrirLoja()
    {
        arquivo.a.New<AberturaA>().IND_MOV = TVEVaIndMov::imComDados;
        return arquivo.a.New<Loja>();
    }

    void NovaNota(int numero)
    {
        arquivo.a.New<Nota>().numero = numero;
        arquivo.a.New<Item>();
    }

    // Saving also empties the registers, so another save without new ones gives a file of openings
    // and closings.
    ArquivoSpedLido Salvar()
    {
        arquivo.SaveFileTXT();
        return ArquivoSpedLido(caminho);
    }

    // Order counts here: caminho is taken from pasta, and arquivo is given relogio, so each must
    // be declared after what it uses.
    test::PastaTemporaria pasta;
    const QString caminho = pasta.Caminho("sped.txt");
    test::RelogioFixo relogio;
    Pequeno arquivo{relogio};
};

// The totals can be checked by hand. 0990 counts 0000, 0001 and itself; A990 counts A001 and
// itself. There are nine 9900 lines, one for each code in the file, their own included. 9990
// counts 9001, those nine, itself and 9999, which makes 12, and 9999 counts the whole file: 3 + 2
// + 12 = 17.
const QByteArray semDados =
    "|0000|01012017|31012017|\r\n|0001|1|\r\n|0990|3|\r\n|A001|1|\r\n|A990|2|\r\n|9001|0|\r\n"
    "|9900|0000|1|\r\n|9900|0001|1|\r\n|9900|0990|1|\r\n|9900|A001|1|\r\n|9900|A990|1|\r\n"
    "|9900|9001|1|\r\n|9900|9900|9|\r\n|9900|9990|1|\r\n|9900|9999|1|\r\n|9990|12|\r\n|9999|17|\r\n";

TEST_F(Motor, ABlockWithoutDataIsOnlyOpenedAndClosed)
{
    // The shop exists but IND_MOV was not set, so the block counts as one without data and no A010
    // comes out.
    arquivo.a.New<Loja>();
    arquivo.SaveFileTXT();
    // Asking for block 9 once more after the save must leave the finished file as it is.
    arquivo.WriteBloco_9();
    EXPECT_EQ(LerArquivo(caminho), semDados);
}

TEST_F(Motor, LinesLongerThanTheWritersRoomStayWhole)
{
    // Lines are formed at the end of the writer's lines: these outgrow its room from the start, halfway through
    // the second and in the third, and the bytes formed before each growth must come along.
    const QStringList codigos = {QString(30'000, 'a') + "1", QString(30'000, u'é') + "2", QString(70'000, 'c') + "3"};
    arquivo.zero.New<Abertura0>().IND_MOV = TVEVaIndMov::imComDados;
    for (const QString& codigo : codigos)
        arquivo.zero.New<Participante>().COD_PART = codigo;
    const ArquivoSpedLido lido = Salvar();
    EXPECT_EQ(lido.Linhas("0150"),
              QStringList({"|0150|" + codigos[0] + "|", "|0150|" + codigos[1] + "|", "|0150|" + codigos[2] + "|"}));
    EXPECT_THAT(lido.Divergencias(), IsEmpty());
}

TEST_F(Motor, TheNextFileReplacesTheLastAndKeepsThePeriod)
{
    AbrirLoja();
    NovaNota(1);
    arquivo.SaveFileTXT();
    // The first save let the registers go, but the path and the period still hold.
    arquivo.SaveFileTXT();
    EXPECT_EQ(LerArquivo(caminho), semDados);
}

TEST_F(Motor, AChildNeedsAParentOnTheLastBranch)
{
    const QString semNota = "O registro A170 deve ser filho do registro A100, e não existe nenhum A100 pai!";
    EXPECT_EQ(MensagemLancada([&] { arquivo.a.New<Item>(); }), semNota);
    AbrirLoja();
    NovaNota(1);
    AbrirLoja();
    // The older shop has a note and the newest has none. The search must not fall back to the
    // older branch, or the item would land under the wrong shop.
    EXPECT_EQ(MensagemLancada([&] { arquivo.a.New<Item>(); }), semNota);
    // The two refused items left nothing behind: the one A170 came with the note.
    EXPECT_EQ(Salvar().Codigos("A"), "A001 A010 A100 A170 A010 A990");
}

TEST_F(Motor, ARunOfChildrenFollowsEachNewParentHoweverItCame)
{
    Loja& primeira = AbrirLoja();
    NovaNota(1);
    arquivo.a.New<Item>();
    // A parent that comes through its own list rather than the block, then a child through the parent's list.
    primeira.notas.New().numero = 2;
    arquivo.a.New<Item>();
    primeira.notas[1].itens.New();
    arquivo.a.New<Item>();
    // A branch above whose first register has no parent for the child, then one that has.
    const Loja& segunda = AbrirLoja();
    // The new shop has no note, so the item is refused even though the shop before it has two.
    EXPECT_TRUE(MensagemLancada([&] { arquivo.a.New<Item>(); }).startsWith("O registro A170"));
    NovaNota(3);
    arquivo.a.New<Item>();
    // A parent emptied and filled again under the same owner.
    primeira.notas.Clear();
    primeira.notas.New();
    arquivo.a.New<Item>();

    EXPECT_EQ(primeira.notas[0].itens.Count(), 0);
    // One item came with NovaNota(3), one right after it and one after the first shop was
    // refilled.
    EXPECT_EQ(segunda.notas[0].itens.Count(), 3);
    EXPECT_EQ(Salvar().Codigos("A"), "A001 A010 A100 A010 A100 A170 A170 A170 A990");
}

TEST_F(Motor, APassFreesTheDocumentsAndResumesUnderAPermanentRegister)
{
    arquivo.IniciaGeracao();
    const Loja& loja = AbrirLoja();
    NovaNota(1);
    arquivo.Passada();
    // The note is gone from memory, yet loja can still be read, as the shop is permanent.
    EXPECT_EQ(loja.notas.Count(), 0);
    // Passes write to a draft beside the file asked for. It has no A990 because the block is still
    // open.
    EXPECT_EQ(ArquivoSpedLido(caminho + ".parcial").Codigos("A"), "A001 A010 A100 A170");

    // This note joins the first shop, whose A010 is already in the draft.
    NovaNota(2);
    AbrirLoja();
    NovaNota(3);
    arquivo.Passada();
    // The second pass in a row finds nothing new and must not repeat the shops it still holds.
    arquivo.Passada();

    const ArquivoSpedLido lido = Salvar();
    EXPECT_EQ(lido.Codigos("A"), "A001 A010 A100 A170 A100 A170 A010 A100 A170 A990");
    EXPECT_THAT(lido.Divergencias(), IsEmpty());
}

TEST_F(Motor, BlockZeroFilledAfterTheLaterBlocksWereWrittenStillComesFirst)
{
    const auto arquivos = [this] { return QDir(pasta.Caminho()).entryList(QDir::Files); };
    const auto declarar = [this] {
        arquivo.zero.New<Abertura0>().IND_MOV = TVEVaIndMov::imComDados;
        arquivo.zero.New<Participante>().COD_PART = "F1";
    };
    arquivo.IniciaGeracao();
    declarar();
    AbrirLoja();
    NovaNota(1);
    NovaNota(2);
    arquivo.SaveFileTXT();
    const QByteArray declaradoAntes = LerArquivo(caminho);

    arquivo.IniciaGeracao();
    // Block A can now be written while block 0 is still open to new registers. Its lines wait in a
    // draft of their own until block 0 can be put ahead of them.
    arquivo.AdiaBloco_0();
    AbrirLoja();
    NovaNota(1);
    arquivo.Passada();
    EXPECT_THAT(arquivos(), ElementsAre("sped.txt", "sped.txt.resto.parcial"));
    declarar();
    NovaNota(2);

    const ArquivoSpedLido lido = Salvar();
    EXPECT_EQ(lido.Codigos("0"), "0000 0001 0150 0990");
    EXPECT_THAT(lido.Divergencias(), IsEmpty());
    EXPECT_EQ(LerArquivo(caminho), declaradoAntes);
    EXPECT_THAT(arquivos(), ElementsAre("sped.txt"));
}

TEST_F(Motor, AFailureInTheDeferredBlockZeroLeavesNoDraft)
{
    arquivo.SaveFileTXT();
    arquivo.IniciaGeracao();
    arquivo.AdiaBloco_0();
    AbrirLoja();
    NovaNota(1);
    arquivo.Passada();
    arquivo.zero.New<Abertura0>().IND_MOV = TVEVaIndMov::imComDados;
    arquivo.zero.New<Participante>().COD_PART = "F1";
    // With block 0 deferred, this hook runs in SaveFileTXT, when part of block A is already on
    // disk in its draft.
    arquivo.zero.Eventos("0150").OnWrite = [](QString&) { throw Erro("falha"); };
    EXPECT_THROW(arquivo.SaveFileTXT(), Erro);
    EXPECT_THAT(QDir(pasta.Caminho()).entryList(QDir::Files), ElementsAre("sped.txt"));
    EXPECT_EQ(LerArquivo(caminho), semDados);
}

TEST_F(Motor, LookUpsSeeKeysFilledAfterCreation)
{
    auto& lista = arquivo.zero.New<Abertura0>().participantes;
    Participante& primeiro = arquivo.zero.New<Participante>();
    // The register has no key yet. A list that noted its keys now would hold a blank one, and the
    // code set on the next line must still be found.
    EXPECT_FALSE(lista.LocalizaRegistro("C0"));
    primeiro.COD_PART = "C0";
    primeiro.CNPJ = "11222333000181";
    for (int i = 1; i < 1000; ++i) {
        // A miss must not be remembered: C1 is missed, created, filled through the reference and
        // then found.
        ASSERT_FALSE(lista.LocalizaRegistro("C" + QString::number(i)));
        arquivo.zero.New<Participante>().COD_PART = "C" + QString::number(i);
        ASSERT_TRUE(lista.LocalizaRegistro("C" + QString::number(i)));
    }
    lista.New().COD_PART = "C0";
    lista.New().COD_PART = "12345678901";

    // After some thousand more registers the first is still at the same address, so references
    // from New survive the growth of the list.
    EXPECT_EQ(&primeiro, &lista[0]);
    // Two registers hold C0, and the first of them wins.
    EXPECT_EQ(lista.Posicao(&Participante::COD_PART, "C0"), 0);
    EXPECT_TRUE(lista.LocalizaRegistro("11222333000181"));
    EXPECT_FALSE(lista.LocalizaRegistro("c1"));
    EXPECT_FALSE(lista.LocalizaRegistro("12345678901")) << "eleven characters are taken for a CPF";

    // A key too long or of characters too wide to be held inside its register is found as any other.
    const QString longa(25, u'X'), larga = "C€1";
    for (const QString& chave : {longa, larga})
        lista.New().COD_PART = chave;
    lista.New();
    EXPECT_TRUE(lista.LocalizaRegistro(longa));
    EXPECT_TRUE(lista.LocalizaRegistro(larga));
    EXPECT_FALSE(lista.LocalizaRegistro(longa.chopped(1)));
}

TEST_F(Motor, HooksAddAndChangeLinesButNotTheCounts)
{
    // Hooks get the line without its closing bar, which is added afterwards. This one runs for the
    // second note too, although that note has no item.
    arquivo.a.Eventos("A170").OnBeforeWrite = [](QString& linha) { linha = "|A169|é"; };
    // An emptied line is left out of the file, but its register is still counted.
    arquivo.a.Eventos("A170").OnWrite = [](QString& linha) { linha.clear(); };
    arquivo.a.Eventos("A100").OnWrite = [](QString& linha) { linha += "|x"; };
    arquivo.a.Eventos("A990").OnAfterWrite = [](QString& linha) { linha = "|A991"; };
    AbrirLoja();
    NovaNota(1);
    arquivo.a.New<Nota>();

    // A990 says 6: A001, A010, two A100, the A170 left out and A990 itself. The two A169 and the
    // A991 are not in it, so the block has eight lines.
    EXPECT_THAT(Salvar().Linhas("A"), ElementsAre("|A001|0|", "|A010|", "|A100|1|x|", "|A169|é|", "|A100|0|x|",
                                                  "|A169|é|", "|A990|6|", "|A991|"));
}

TEST_F(Motor, AHookOfAChildSeesItsParentCountedAlready)
{
    // A note asks nothing of itself, so its list goes through the loop that only writes: its count must still stand
    // at each note when its items' hooks run.
    arquivo.a.Eventos("A170").OnBeforeWrite = [&](QString& linha) {
        linha = "|A169|" + QString::number(arquivo.a.Count("A100"));
    };
    AbrirLoja();
    NovaNota(1);
    NovaNota(2);

    EXPECT_THAT(Salvar().Linhas("A"), ElementsAre("|A001|0|", "|A010|", "|A100|1|", "|A169|1|", "|A170|", "|A100|2|",
                                                  "|A169|2|", "|A170|", "|A990|7|"));
}

TEST_F(Motor, SkippingOneRegisterSparesTheNext)
{
    // Setting abortar drops the note together with its item. The hook leaves the flag alone for
    // note 2, so a flag carried over from note 1 would lose that one too.
    arquivo.a.Eventos("A100").OnCheck = [](Registro& nota, bool& abortar) {
        if (static_cast<Nota&>(nota).numero == 1)
            abortar = true;
    };
    AbrirLoja();
    NovaNota(1);
    NovaNota(2);

    const ArquivoSpedLido lido = Salvar();
    EXPECT_THAT(lido.Linhas("A1"), ElementsAre("|A100|2|", "|A170|"));
    // A register dropped by OnCheck is not counted, unlike one whose line is emptied by OnWrite.
    EXPECT_THAT(lido.Divergencias(), IsEmpty());
}

TEST_F(Motor, MissingSettingsLeaveAnOlderFileAlone)
{
    pasta.Gravar("sped.txt", "antigo");
    EXPECT_EQ(MensagemLancada([&] { arquivo.Passada(); }), "Métodos \"IniciaGeracao\" não foi executado");
    arquivo.SetArquivo("  ");
    EXPECT_EQ(MensagemLancada([&] { Salvar(); }), "Caminho ou nome do arquivo não informado!");
    arquivo.SetArquivo("sped.txt");
    arquivo.SetDT_FIN({});
    EXPECT_EQ(MensagemLancada([&] { Salvar(); }), "Informe a data final das informações contidas no arquivo!");
    EXPECT_EQ(LerArquivo(caminho), "antigo");
}

TEST_F(Motor, AnOddPeriodIsReportedAndWritten)
{
    QStringList avisos;
    arquivo.OnError = [&](const QString& aviso) { avisos << aviso; };
    arquivo.SetDT_INI({2024, 3, 25});
    arquivo.SetDT_FIN({2024, 3, 20});

    EXPECT_THAT(Salvar().Divergencias(), IsEmpty());
    // The clock stands at 15 March 2024. The 25th is not the first day of the month, and the 20th
    // is before the 25th, after today and not the last day: four warnings, none of which stops the
    // file.
    EXPECT_THAT(
        avisos,
        ElementsAre(test::Contem("primeiro dia"), test::Contem("maior que a data inicial"),
                    "CHECAGEM INICIAL: A data final \"20/03/2024\" não pode ser superior a data atual \"15/03/2024\"!",
                    test::Contem("último dia")));
}

TEST_F(Motor, AfterADiskFailureTheNextGenerationStartsClean)
{
    for (const bool emPassadas : {false, true}) {
        arquivo.SetPath(pasta.Caminho("inexistente"));
        AbrirLoja();
        NovaNota(1);
        arquivo.IniciaGeracao();
        EXPECT_THROW(emPassadas ? arquivo.Passada() : arquivo.SaveFileTXT(), ErroDeArquivo);

        arquivo.SetPath(pasta.Caminho());
        // The save starts over without IniciaGeracao, and the shop and note of the failed
        // generation must not turn up.
        arquivo.SaveFileTXT();
        EXPECT_EQ(LerArquivo(caminho), semDados);
    }
}

TEST_F(Motor, AFullDiskIsToldOfTheFileAskedForAndLeavesTheOlderOne)
{
    const std::optional<QString> disco = test::DiscoPequeno(64);
    // Where no small disk can be had, the test ends here and checks nothing.
    if (!disco)
        return;
    arquivo.SetPath(*disco);
    const QString destino = JuntarCaminho(*disco, "sped.txt");
    arquivo.SaveFileTXT();

    // With block 0 written ahead of the others at the end, and in its place.
    for (const bool adiado : {true, false}) {
        arquivo.IniciaGeracao();
        if (adiado)
            arquivo.AdiaBloco_0();
        AbrirLoja();
        // This comes to about 209,000 bytes with line ends: 8 for each item and 10 to 14 for each
        // note.
        for (int numero = 1; numero <= 10'000; ++numero)
            NovaNota(numero);
        EXPECT_EQ(MensagemLancada<ErroDeArquivo>([&] { arquivo.SaveFileTXT(); }),
                  "Não foi possível gravar o arquivo \"" + destino + "\": o disco está cheio.");
        EXPECT_THAT(QDir(*disco).entryList(QDir::Files), ElementsAre("sped.txt"));
        EXPECT_EQ(LerArquivo(destino), semDados);
    }
}

TEST_F(Motor, AnUnfinishedFileNeverHasTheFinalName)
{
    const auto arquivos = [this] { return QDir(pasta.Caminho()).entryList(QDir::Files); };
    pasta.Gravar("sped.txt.parcial", "de uma geração interrompida");
    arquivo.SaveFileTXT();
    EXPECT_EQ(LerArquivo(caminho), semDados);

    arquivo.IniciaGeracao();
    AbrirLoja();
    arquivo.Passada();
    EXPECT_THAT(arquivos(), ElementsAre("sped.txt", "sped.txt.parcial"));

    // The shop is still held after the pass, so the note has a parent and the save reaches the
    // hook of A170.
    NovaNota(1);
    arquivo.a.Eventos("A170").OnWrite = [](QString&) { throw Erro("falha"); };
    EXPECT_THROW(arquivo.SaveFileTXT(), Erro);
    // The failed save takes away the draft that the earlier pass had written.
    EXPECT_THAT(arquivos(), ElementsAre("sped.txt"));
    EXPECT_EQ(LerArquivo(caminho), semDados);
}

TEST_F(Motor, TheCheckerCatchesEveryWrongCount)
{
    // Each pair must give a single complaint. In the third the total of A001 disappears, while a
    // total of 0 for A100 is true of this file.
    const std::pair<const char*, const char*> estragos[] = {
        {"|A990|2|", "|A990|3|"},   {"|9900|A001|1|", "|9900|A001|2|"}, {"|9900|A001|1|", "|9900|A100|0|"},
        {"|9990|12|", "|9990|11|"}, {"|9999|17|", "|9999|18|"},         {"|31012017|", "|3101\n2017|"}};
    EXPECT_THAT(ArquivoSpedLido(pasta.Gravar("bom.txt", semDados)).Divergencias(), IsEmpty());
    for (const auto& [certo, errado] : estragos)
        EXPECT_EQ(ArquivoSpedLido(pasta.Gravar("ruim.txt", QByteArray(semDados).replace(certo, errado)))
                      .Divergencias()
                      .size(),
                  1)
            << errado;
}

TEST_F(Motor, EachThreadLearnsTheListsOfItsOwnSpecimensAlone)
{
    // Whether a specimen's lists, noted as it is made, are all its own and none made meanwhile elsewhere.
    const auto soAsDela = [](const ListasDoExemplar& feitas, const Nota& nota) {
        const auto listas = feitas.De(nota);
        return listas.size() == 1 && listas[0].lista == &nota.itens && listas[0].tipo == &tipoDe<Item> &&
               listas[0].ocorrencia == Lista::Ocorrencia::Varias;
    };
    std::atomic<int> vezes = 0, erradas = 0;
    std::atomic<bool> parar = false;
    // This thread keeps making registers while the main one examines its own. If the record were
    // shared, lists of one thread would show up in the other's.
    std::thread outra([&] {
        for (; !parar; ++vezes) {
            ListasDoExemplar feitas;
            Loja loja;
            Nota& nota = loja.notas.New();
            nota.itens.New();
            if (!soAsDela(feitas, nota) || feitas.De(loja).size() != 1)
                ++erradas;
        }
    });
    // Both threads must do at least 100 rounds, so they overlap even if the other starts late.
    for (int vez = 0; vez < 100 || vezes < 100; ++vez) {
        Pequeno outro(relogio);
        outro.a.New<AberturaA>();
        outro.a.New<Loja>();
        outro.a.New<Nota>().itens.New();
        ListasDoExemplar feitas;
        const Nota nota;
        EXPECT_TRUE(soAsDela(feitas, nota));
    }
    // The lambda uses locals by reference, and destroying a thread that was not joined ends the
    // program, so the loop is stopped and waited for before the function returns.
    parar = true;
    outra.join();
    EXPECT_EQ(erradas, 0);
}

} // namespace
} // namespace velvora::sped
