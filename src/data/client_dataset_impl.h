// The inside of ClientDataSet, shared by the files that implement it.
#pragma once

#include "data/client_dataset.h"
#include "data/connection.h"
#include "data/row_store.h"
#include "data/table.h"

#include <QHash>

namespace velvora {

struct ClientDataSet::Impl {
    using Observer = std::function<void(const DataEvent&)>;

    // Everything that a rollback puts back.
    struct Content {
        std::shared_ptr<const FieldList> fields = std::make_shared<FieldList>();
        DataSetState state = DataSetState::Closed;
        RowStore rows;
        int position = -1; // while inserting, the row to go back to on Cancel
        bool pastEnd = false;
        QList<Value> buffer; // the row being edited or inserted
        bool modified = false;
        QString sortedBy;
        std::optional<Sql> source;
    };

    const Content& Read() const { return content_; }
    // Every change goes through here, so that the Transaction under way can undo it.
    Content& Write();

    void Notify(DataEvent::Kind kind, int field = -1);
    // Starts over with these fields, completed with what the schema and the owner say of them.
    Content& Reset(FieldList fields, DataSetState state);
    void Load(Connection& from, const Sql& sql);
    bool IsWritable(const Field& field) const { return table && field.table == table->name; }
    void RequireOpen() const;

    // Ends the edit in progress, as leaving its row does.
    static void LeaveRow(ClientDataSet& dataset);
    static void RunAfterScroll(ClientDataSet& dataset);
    AppliedChange Apply(const RowStore::Change& change);

    Connection* db = nullptr;
    const Table* table = nullptr;
    QHash<QString, QString> displayFormats;
    std::vector<std::weak_ptr<Observer>> observers;

private:
    Content content_;
};

} // namespace velvora
