// What the data layer throws, whether the engine refused a statement or a dataset was misused.
#pragma once

#include "base/erro.h"

namespace velvora {

class DatabaseError : public Erro {
public:
    // What a caller may want to tell apart.
    enum class Cause {
        Other,
        DiskFull,
        WriteFailed, // the disk refused a write: what was being saved is not in the file, which is otherwise whole
        ReadFailed,  // the system refused a read or an opening (the disk failed, no file could be opened): the file
                     // was only read, and nothing was done
        InUse,       // an object that another connection uses, which the engine will not change meanwhile
    };

    // Why the engine would not write, or open, the database's file, where that is what it refused: the connection,
    // which knows the file, tells the user which file it is and what to check (data/file_refusal.h).
    enum class Refusal {
        None,
        CannotWrite,    // the system refused the file's writing: its attributes or its permissions
        ReadOnlyDisk,   // the disk, or the share, is only read
        EngineReadOnly, // the engine keeps the database in its read-only mode
        HeldElsewhere,  // another engine, or another copy of the program, holds the file
    };

    // `engine` keeps the engine's own words, which go to the log, where the message says in Portuguese what to do.
    explicit DatabaseError(const QString& message, Cause cause = Cause::Other, const QString& engine = {},
                           Refusal refusal = Refusal::None)
        : Erro(message), cause_(cause), engine_(engine), refusal_(refusal)
    {
    }

    Cause Causa() const { return cause_; }
    QString Engine() const { return engine_; }
    Refusal Recusa() const { return refusal_; }

private:
    Cause cause_;
    QString engine_;
    Refusal refusal_;
};

} // namespace velvora
