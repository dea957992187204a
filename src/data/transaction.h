// Makes a business action all or nothing. The guard rolls back unless committed; inner guards and saves join it.
//
// A rollback also puts every dataset that the action touched back as it was when the guard began: its rows, its
// current row, its unsaved changes and the edit in progress. So after a failure no dataset claims to be saved,
// nothing of the half-done action waits to be written by a later save, and what the user had typed is still there.
#pragma once

#include "data/connection.h"

namespace velvora {

class Transaction {
public:
    explicit Transaction(Connection& db) : db_(db) { db_.Begin(); }
    ~Transaction()
    {
        if (!committed_)
            db_.Rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // The work of an inner guard lasts only if the outermost one commits too.
    void Commit()
    {
        if (!committed_)
            db_.Commit();
        committed_ = true;
    }

private:
    Connection& db_;
    bool committed_ = false;
};

} // namespace velvora
