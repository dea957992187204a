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

    // `engine` keeps the engine's own words, which go to the log, where the message says in Portuguese what to do.
    explicit DatabaseError(const QString& message, Cause cause = Cause::Other, const QString& engine = {})
        : Erro(message), cause_(cause), engine_(engine)
    {
    }

    Cause Causa() const { return cause_; }
    QString Engine() const { return engine_; }

private:
    Cause cause_;
    QString engine_;
};

} // namespace velvora
