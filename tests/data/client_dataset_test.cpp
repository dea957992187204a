/*
 * Exercises a data set that holds rows in memory, logs the changes made to them and writes them to
 * the database when GravaDados is called. The fixture opens it over three contacts with ids 1 to
 * 3. The tests compare what the data set shows with what the table stores, which differ between an
 * edit and its save. They also cover what happens to pending edits when a save, an event or an
 * enclosing transaction fails.
 */
#include "support/database/instalacao_de_teste.h"

#include <future>
#include <thread>

namespace velvora::test {
namespace {

struct DataSetTest : TesteComBanco {
    DataSetTest()
    {
        for (const char* name : {"Zélia", "ana", "Érico"})
            db.Insert("contato", {{"NOME", name}, {"ATIVO", "T"}});
        // A new record gets its key and the required ATIVO here, so a test can append and post
        // without filling them in.
        contacts.OnNewRecord = [this] {
            contacts.SetNewKey();
            contacts.Set("ATIVO", "T");
        };
        contacts.Open("select * from contato order by id");
    }

    QString Shown() const
    {
        QStringList names;
        for (const Row& row : contacts.Rows())
            names << row["NOME"].Text();
        return names.join(',');
    }

    QString Stored() { return db.Scalar("select list(nome) from (select nome from contato order by id)").Text(); }

    // Leaves the record in edit, not posted. Moving to another record or saving posts it.
    void Rename(const QString& name)
    {
        contacts.Edit();
        contacts.Set("NOME", name);
    }

    ClientDataSet contacts{db, "contato"};
};

TEST_F(DataSetTest, MovesLocatesAndSorts)
{
    QList<int> visited;
    contacts.AfterScroll = [&] { visited << contacts["ID"].Int(); };
    contacts.ForEach([] {});
    EXPECT_TRUE(contacts.Eof());
    EXPECT_TRUE(contacts.Locate("nome", "ana"));
    EXPECT_FALSE(contacts.Locate({{"ID", 1}, {"NOME", "ana"}}));
    // One visit per row comes from ForEach and the last from the successful Locate. The search for
    // id 1 named ana matches no row, so it neither moves the cursor nor raises the event.
    EXPECT_EQ(visited, (QList{1, 2, 3, 2}));

    contacts.SortBy("nome");
    // The order ignores case and accents; a plain comparison of character codes would put Zélia
    // before ana.
    EXPECT_EQ(Shown(), "ana,Érico,Zélia");
    EXPECT_EQ(contacts.RowIndex(), 0);

    // Removes the row behind the data set's back. After the refresh the cursor must still be on
    // the same record, although the row sorted last is gone.
    db.Delete("contato", {{"ID", 1}});
    contacts.Last();
    contacts.Prior();
    contacts.Refresh();
    EXPECT_EQ(contacts["NOME"], "Érico");
    EXPECT_FALSE(contacts.Open("select * from contato where id = :id", {{"id", 1}}));
    EXPECT_TRUE(contacts["NOME"].IsNull());
}

TEST_F(DataSetTest, SavesInsertsUpdatesAndDeletesTogether)
{
    QStringList applied;
    contacts.AfterApply = [&](const AppliedChange& change) {
        applied << change.before["NOME"].Text() + '>' + change.after["NOME"].Text();
    };
    Rename("Zé");
    contacts.Next();
    contacts.Delete();
    contacts.Append();
    contacts.Set("NOME", "Novo");
    contacts.Post();
    EXPECT_EQ(contacts.ChangeCount(), 3);
    EXPECT_EQ(Stored(), "Zélia,ana,Érico");

    GravaDados(contacts);
    EXPECT_EQ(Stored(), "Zé,Érico,Novo");
    // Changes are applied as deletions, updates and insertions, not in the order they were made. A
    // deletion has no values after it and an insertion none before it, hence the empty sides.
    EXPECT_EQ(applied, (QStringList{"ana>", "Zélia>Zé", ">Novo"}));
    EXPECT_EQ(contacts.ChangeCount(), 0);
}

TEST_F(DataSetTest, AFailedSaveWritesNothingAndKeepsTheLog)
{
    Rename("Zé");
    contacts.Append();
    // Replaces the new key with one already taken, so the insertion fails after the valid update
    // of contact 1, which must be undone with it.
    contacts.Set({{"ID", 2}, {"NOME", "Repetido"}});
    contacts.Post();

    EXPECT_THAT(MensagemLancada([&] { GravaDados(contacts); }), Contem("Já existe um registro"));
    EXPECT_EQ(Stored(), "Zélia,ana,Érico");
    EXPECT_EQ(contacts.ChangeCount(), 2);

    // The cursor is still on the refused record, so a fresh key is enough for the kept log to be
    // saved.
    contacts.Edit();
    contacts.SetNewKey();
    GravaDados(contacts);
    EXPECT_EQ(Stored(), "Zé,ana,Érico,Repetido");
}

TEST_F(DataSetTest, CancelUpdatesGoesBackToWhatIsStored)
{
    Rename("Zé");
    contacts.Next();
    contacts.Delete();
    contacts.Append();
    contacts.Post();
    contacts.First();
    EXPECT_EQ(contacts.OldValue("NOME"), "Zélia");
    contacts.CancelUpdates();
    EXPECT_EQ(Shown(), "Zélia,ana,Érico");
    EXPECT_EQ(contacts.ChangeCount(), 0);
}

TEST_F(DataSetTest, AFailedActionPutsEveryDataSetBack)
{
    ClientDataSet groups(db, "grupo");
    groups.OpenEmpty();
    Rename("Digitado");
    {
        // It is never committed, so leaving the block rolls back. The data sets must then return
        // to their state at this point: contacts still in edit with the typed name, and groups
        // empty.
        Transaction action(db);
        contacts.Set("ATIVO", "F");
        GravaDados(contacts);
        contacts.Last();
        contacts.Delete();
        GravaDados(contacts);
        groups.Append();
        groups.Set({{"ID", 1}, {"ATIVO", "T"}, {"ATIVO_VENDA", "T"}});
        GravaDados(groups);
        // This data set is gone before the rollback, which must not try to put it back.
        ClientDataSet(db, "grupo").Open("select * from grupo");
    }

    EXPECT_EQ(Stored(), "Zélia,ana,Érico");
    EXPECT_TRUE(groups.IsEmpty());
    EXPECT_EQ(contacts.State(), DataSetState::Edit);
    EXPECT_EQ(contacts["ATIVO"], "T");
    GravaDados(contacts);
    EXPECT_EQ(Stored(), "Digitado,ana,Érico");
}

// The database opens on a thread of its own, in transactions of its own, while the windows' data sets are made and
// changed on theirs.
TEST_F(DataSetTest, AnotherThreadsTransactionLeavesThisThreadsDataSetsAlone)
{
    std::promise<void> begun, changed;
    std::thread opening([&] {
        // Ends without a commit on its own thread, after the edits made here. That rollback must
        // not touch data sets changed by another thread. The two promises fix the order, and the
        // join makes sure that it is over before the checks.
        const Transaction upgrade(db);
        begun.set_value();
        changed.get_future().wait();
    });
    begun.get_future().wait();
    Rename("Digitado");
    ClientDataSet(db, "grupo").OpenEmpty();
    changed.set_value();
    opening.join();

    EXPECT_EQ(contacts.State(), DataSetState::Edit);
    EXPECT_EQ(contacts["NOME"], "Digitado");
}

TEST_F(DataSetTest, EventsAndRequiredFieldsRefuse)
{
    contacts.Edit();
    contacts.Set("ATIVO", Value());
    EXPECT_THAT(MensagemLancada<Recusa>([&] { contacts.Post(); }), Contem("ATIVO"));
    contacts.Cancel();

    // The insertion made by the handler has to vanish with the refused save, while the user's edit
    // stays open with its text.
    contacts.BeforePost = [this] {
        db.Insert("grupo", {});
        throw Recusa("não");
    };
    Rename("Zé");
    EXPECT_THROW(GravaDados(contacts), Recusa);
    EXPECT_EQ(contacts["NOME"], "Zé");
    EXPECT_TRUE(contacts.IsEditing());
    EXPECT_FALSE(db.Exists("select 1 from grupo"));
    contacts.Cancel();

    // A refusal at this point must leave no half-made row: the count returns to 3 and the state to
    // Browse.
    contacts.OnNewRecord = [] { throw Recusa("não"); };
    EXPECT_THROW(contacts.Append(), Recusa);
    EXPECT_EQ(contacts.State(), DataSetState::Browse);
    EXPECT_EQ(contacts.RecordCount(), 3);
    EXPECT_THROW(contacts.Set("NOME", "fora de edição"), DatabaseError);
}

TEST_F(DataSetTest, TwoWorkstationsDoNotUndoEachOther)
{
    Connection other(db.Settings());
    // Changes a column that this data set read earlier and still holds as it was. Both changes
    // survive because a save writes the columns edited here and not the whole row.
    other.Update("contato", {{"ID", 1}}, {{"TELEFONE", "3333"}});
    Rename("Zé");
    GravaDados(contacts);
    EXPECT_EQ(other.Scalar("select nome || telefone from contato where id = 1"), "Zé3333");

    other.Delete("contato", {{"ID", 1}});
    Rename("Ninguém");
    EXPECT_THAT(MensagemLancada([&] { GravaDados(contacts); }), Contem("outra estação"));
}

TEST_F(DataSetTest, AJoinWritesOnlyItsOwnTableByItsWholeKey)
{
    // The rows share CEST and differ in NCM, so an update by part of the key would change both.
    for (const char* ncm : {"1", "2"})
        db.Insert("tab_cest", {{"CEST", "A"}, {"NCM", ncm}, {"DESCRICAO", "antes"}});
    db.Insert("grupo", {{"DESCRICAO", "grupo"}});

    ClientDataSet codes(db, "tab_cest");
    codes.Open("select c.*, g.descricao from tab_cest c cross join grupo g order by c.ncm");
    codes.Edit();
    // The key itself changes, so the row must be found by its old value, 1. DESCRICAO_1 is the
    // second column of that name, from the joined table, and is not written.
    codes.Set({{"NCM", "3"}, {"DESCRICAO", "depois"}, {"DESCRICAO_1", "ignorado"}});
    GravaDados(codes);
    EXPECT_EQ(Isql("select ncm, descricao from tab_cest order by 1; select descricao from grupo;"),
              "NCM 2\nDESCRICAO antes\nNCM 3\nDESCRICAO depois\nDESCRICAO grupo");
}

TEST_F(DataSetTest, FieldsCutFormatAndParse)
{
    contacts.SetDisplayFormat({"LIMITE_CRED"}, "##,##0.00");
    contacts.Refresh();
    contacts.Edit();
    contacts.Set({{"NOME", QString(60, u'ã')}, {"LIMITE_CRED", "1.234,5"}, {"DATA_NASC", QDate(2001, 2, 3)}});
    GravaDados(contacts);
    // The cut counts characters, not bytes: 50 of the 60 remain although each takes two bytes in
    // UTF-8.
    EXPECT_EQ(contacts["NOME"], QString(50, u'ã'));
    EXPECT_EQ(contacts.DisplayText("LIMITE_CRED"), "1.234,50");
    EXPECT_EQ(contacts.DisplayText("DATA_NASC"), "03/02/2001");
    EXPECT_EQ(contacts.DisplayText("DATA_CAD"), "");

    const Field& date = contacts.FieldByName("DATA_NASC");
    EXPECT_TRUE(date.Parse("  /  /    ").IsNull());
    EXPECT_THROW(date.Parse("31/02/2001"), ErroDeConversao);
    // Copied, not bound to a reference, because the temporary data set is destroyed at the end of
    // this statement.
    const Field hour = ClientDataSet(db, "agenda").FieldByName("HORA");
    EXPECT_EQ(hour.DisplayText(hour.Parse("9:05")), "09:05");
}

TEST_F(DataSetTest, ObserversFollowAndHandInPendingText)
{
    using enum DataEvent::Kind;
    QList<DataEvent::Kind> seen;
    Subscription grid = contacts.Observe([&](const DataEvent& event) { seen << event.kind; });
    const Subscription box = contacts.Observe([&](const DataEvent& event) {
        if (event.kind == AboutToPost)
            contacts.Set("NOME", "Pendente");
    });

    contacts.Next();
    Rename("Zé");
    // Dropping the subscription ends it, so the posting and scrolling of the next line are not
    // recorded. The other observer is still there and hands in its text just before the post.
    grid.reset();
    contacts.Next();
    EXPECT_EQ(seen, (QList{Scrolled, StateChanged, ValueChanged}));
    EXPECT_EQ(Shown(), "Zélia,Pendente,Érico");
}

TEST(InMemoryDataSet, HoldsRowsWithNoTable)
{
    ClientDataSet nozzles({{"Bomba", FieldType::Integer}, {"Bico", FieldType::Text, 2}});
    nozzles.Append();
    // Field names match in any case, the text 7 becomes a number, and 04X is cut to the field's
    // two characters.
    nozzles.Set({{"BOMBA", "7"}, {"BICO", "04X"}});
    GravaDados(nozzles);
    EXPECT_EQ(nozzles.Current().Values(), (QList<Value>{7, "04"}));
    nozzles.OpenEmpty();
    EXPECT_TRUE(nozzles.IsEmpty());
}

} // namespace
} // namespace velvora::test
