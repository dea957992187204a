// A folder beside a database where a piece of work (the creation, an upgrade) makes a whole new file before the file
// takes the database's name. It is held locked while the work lasts, so that what a killed run left is told apart
// from what a running one, here or in another process, still uses, and it holds a mark that names the database and the
// process, so that a folder of the same name that someone else made is never taken for the program's.
#pragma once

#include "base/trava_de_arquivo.h"
#include "data/database_error.h"

#include <functional>
#include <memory>

namespace velvora {

class WorkFolder {
public:
    // `prefix` and six letters or digits, in `folder`, for the work on `database`. Throws DatabaseError, starting with
    // `failure`, when it cannot be made.
    WorkFolder(const QString& folder, const QString& prefix, const QString& database, const QString& failure);
    // Removes the folder with all it holds.
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    QString FilePath(const QString& name) const { return path_ + "/" + name; }

    // Copies the file `source`, which nobody may be changing meanwhile, to the file `name` of the work, telling
    // `copied` how many bytes are copied as it goes. Throws DatabaseError, of the cause DiskFull when the disk fills.
    void CopyIn(const QString& source, const QString& name, const std::function<void(qint64)>& copied = {}) const;

    // Gives the file `name` of the work the path `target`, replacing what was there in one step, and returns once the
    // file and its new name are on the disk: a power cut then leaves the new file or the old one, never neither. A file
    // that it replaces hands down its owner (where the system allows), group, mode, ACL and extended attributes; where
    // the new file cannot have them all, nothing is replaced, and the error says who could do it.
    void Deliver(const QString& name, const QString& target) const;

    // What to tell when `folder` cannot be written, after `failure`.
    static DatabaseError FolderNotWritable(const QString& failure, const QString& folder);

    // What to tell when the system call that made `what` fail gave `cause`, after `failure`: what happened and what to
    // do about it, in the user's words.
    static DatabaseError SystemFailure(const QString& failure, const QString& what, int cause);

    // The work folders of `prefix` in `folder` that the program marked as its own and that no run holds, with all they
    // hold. A folder of that name without the mark is someone else's, and stays.
    static void RemoveAbandoned(const QString& folder, const QString& prefix);

private:
    QString path_;
    std::unique_ptr<TravaDeArquivo> held_;
    QString failure_;
};

} // namespace velvora
