// A folder beside a database where a piece of work (the creation, an upgrade) makes a whole new file before the file
// takes the database's name. It is held locked while the work lasts, so that what a killed run left is told apart
// from what a running one, here or in another process, still uses.
#pragma once

#include "base/trava_de_arquivo.h"
#include "data/database_error.h"

#include <QTemporaryDir>

namespace velvora {

class WorkFolder {
public:
    // `prefix` and six letters, in `folder`. Throws DatabaseError, starting with `failure`, when it cannot be made.
    WorkFolder(const QString& folder, const QString& prefix, const QString& failure);

    QString FilePath(const QString& name) const { return folder_.filePath(name); }

    // Copies the file `source`, which nobody may be changing meanwhile, to the file `name` of the work, with the same
    // permissions. Throws DatabaseError, of the cause DiskFull when the disk fills.
    void CopyIn(const QString& source, const QString& name) const;

    // Gives the file `name` of the work the path `target`, replacing what was there in one step, and returns once the
    // file and its new name are on the disk: a power cut then leaves the new file or the old one, never neither.
    void Deliver(const QString& name, const QString& target) const;

    // What to tell when `folder` cannot be written, after `failure`.
    static DatabaseError FolderNotWritable(const QString& failure, const QString& folder);

    // The work folders of `prefix` in `folder` that no run holds, with all they hold.
    static void RemoveAbandoned(const QString& folder, const QString& prefix);

private:
    QTemporaryDir folder_;
    TravaDeArquivo held_;
    QString failure_;
};

} // namespace velvora
