#include "data/firebird/status.h"

#include "data/database_error.h"

#include <QStringList>
#include <algorithm>
#include <cerrno>

namespace velvora::firebird {

namespace {

QString DriverMessage(const ISC_STATUS* vector)
{
    QStringList lines;
    char line[1024];
    while (fb_interpret(line, sizeof line, &vector) > 0)
        lines << QString::fromUtf8(line);
    return lines.join('\n');
}

// Whether the vector holds one of `codes` of the kind `kind`: the engine's own (isc_arg_gds), or the system's under
// them, errno on a Unix server (isc_arg_unix) and GetLastError's on Windows (isc_arg_win32). The vector is a list of
// a kind and its value; only a counted text has two values.
bool Mentions(const ISC_STATUS* vector, ISC_STATUS kind, std::initializer_list<ISC_STATUS> codes)
{
    for (; vector[0] != isc_arg_end; vector += vector[0] == isc_arg_cstring ? 3 : 2) {
        if (vector[0] == kind && std::ranges::find(codes, vector[1]) != codes.end())
            return true;
    }
    return false;
}

constexpr char restaure[] = "Restaure a última cópia de segurança do banco de dados.";

// The first text that the vector gives after `code`, as in "no permission for read-write access to database".
QString TextAfter(const ISC_STATUS* vector, ISC_STATUS code)
{
    for (bool found = false; vector[0] != isc_arg_end; vector += vector[0] == isc_arg_cstring ? 3 : 2) {
        if (vector[0] == isc_arg_gds)
            found = vector[1] == code;
        else if (found && vector[0] == isc_arg_string)
            return QString::fromUtf8(reinterpret_cast<const char*>(vector[1]));
    }
    return {};
}

// A write that the system refused, to the file or to one that the engine makes beside it.
bool WriteFailed(const ISC_STATUS* vector)
{
    return Mentions(vector, isc_arg_gds, {isc_io_error}) &&
           Mentions(vector, isc_arg_gds, {isc_io_write_err, isc_io_create_err, isc_io_32bit_exceeded_err});
}

// The system had no file left to give the engine: ERROR_TOO_MANY_OPEN_FILES on Windows.
bool OutOfFiles(const ISC_STATUS* vector)
{
    return Mentions(vector, isc_arg_unix, {EMFILE, ENFILE}) || Mentions(vector, isc_arg_win32, {4});
}

// A read or an opening of the file that the system refused: the disk or its connection failed, or no file could be
// opened. The file may be whole; a file cut short or spoiled is read without such a refusal, and is told as damage.
bool ReadFailed(const ISC_STATUS* vector)
{
    return Mentions(vector, isc_arg_gds, {isc_io_error}) &&
           Mentions(vector, isc_arg_gds, {isc_io_read_err, isc_io_open_err}) &&
           (Mentions(vector, isc_arg_unix, {EIO}) || OutOfFiles(vector));
}

// Why the file may not be written or opened, where that is what the engine refused. ERROR_ACCESS_DENIED and
// ERROR_WRITE_PROTECT on Windows. A file that the engine could open only for reading is one that may not be written.
DatabaseError::Refusal RefusalOf(const ISC_STATUS* vector)
{
    using Refusal = DatabaseError::Refusal;
    if (Mentions(vector, isc_arg_gds, {isc_already_opened}))
        return Refusal::HeldElsewhere;
    if (Mentions(vector, isc_arg_gds, {isc_read_only_database}))
        return Refusal::EngineReadOnly;
    if (Mentions(vector, isc_arg_unix, {EROFS}) || Mentions(vector, isc_arg_win32, {19}))
        return Refusal::ReadOnlyDisk;
    if ((Mentions(vector, isc_arg_gds, {isc_no_priv}) && TextAfter(vector, isc_no_priv) == "read-write") ||
        Mentions(vector, isc_arg_unix, {EACCES, EPERM}) || Mentions(vector, isc_arg_win32, {5}))
        return Refusal::CannotWrite;
    return Refusal::None;
}

// What is wrong with the file itself, as the engine found it when opening or reading it.
QString FileExplanation(const ISC_STATUS* vector)
{
    if (RefusalOf(vector) != DatabaseError::Refusal::None)
        return "O banco de dados não pode ser gravado, e nada nele foi alterado: o disco, o arquivo ou o modo do banco "
               "de dados não o deixam. Verifique as permissões e os atributos do arquivo e da sua pasta.";
    // ERROR_FILE_NOT_FOUND and ERROR_PATH_NOT_FOUND on Windows: a server's file that is not there.
    if (Mentions(vector, isc_arg_unix, {ENOENT}) || Mentions(vector, isc_arg_win32, {2, 3}))
        return "O arquivo do banco de dados não foi encontrado. Verifique a linha PATH= do config.ini.";
    if (Mentions(vector, isc_arg_gds, {isc_io_error}) && OutOfFiles(vector))
        return "O sistema não deixou o banco de dados abrir mais um arquivo, porque já há tantos abertos quantos ele "
               "permite, e a última operação não foi feita. Feche outros programas e tente novamente.";
    // The disk or its connection refused a write of the engine's, which undid what it was saving: the file holds all
    // that was saved before, and the same action may be tried again. A read that fails is a file that cannot be read.
    if (WriteFailed(vector))
        return "O banco de dados não conseguiu gravar no disco, e a última operação não foi gravada. Verifique o disco "
               "do banco de dados e a sua conexão (o cabo, ou a rede até o servidor) e tente novamente.";
    if (Mentions(vector, isc_arg_gds, {isc_io_error}))
        return QString("O arquivo do banco de dados está danificado: está cortado, ou tem partes estragadas, e não "
                       "pode ser lido. ") +
               restaure;
    switch (vector[1]) {
    case isc_bad_db_format:
        return "O arquivo indicado não é um banco de dados, ou está danificado. Verifique se a linha PATH= do "
               "config.ini indica o banco de dados da loja; se indica, restaure a última cópia de segurança dele.";
    case isc_wrong_ods:
        return "O banco de dados foi feito por outra versão do Firebird, que esta não lê. Verifique a linha PATH= do "
               "config.ini, ou converta o banco com a ferramenta de cópia de segurança daquela versão.";
    // A file cut short is read as far as it goes; a page that is damaged looks like another kind of page, or like one
    // that is encrypted.
    case isc_bug_check:
    case isc_db_corrupt:
    case isc_badpagtyp:
    case isc_decrypt_error:
    case isc_no_crypt_plugin:
        return QString("O arquivo do banco de dados está danificado: está cortado, ou tem partes estragadas, e não "
                       "pode ser lido. ") +
               restaure;
    default: return {};
    }
}

bool DiskFull(const ISC_STATUS* vector)
{
    // ERROR_HANDLE_DISK_FULL and ERROR_DISK_FULL on Windows.
    return Mentions(vector, isc_arg_unix, {ENOSPC}) || Mentions(vector, isc_arg_win32, {39, 112});
}

// The failures that a user can cause and mend, told in Portuguese with what to do; empty for the others.
QString Explanation(const ISC_STATUS* vector)
{
    if (Mentions(vector, isc_arg_gds, {isc_already_opened}))
        return "O banco de dados já está aberto em outro programa, ou o sistema já está em execução, e nada nele foi "
               "alterado. Feche o outro programa e abra este de novo.";
    if (DiskFull(vector))
        return "O disco do banco de dados está cheio. Libere espaço nesse disco e tente novamente.";
    if (const QString file = FileExplanation(vector); !file.isEmpty())
        return file;

    switch (vector[1]) {
    case isc_foreign_key: return "O registro está em uso por outro cadastro ou se refere a um registro que não existe.";
    case isc_unique_key_violation:
    case isc_no_dup: return "Já existe um registro com esta identificação.";
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_lost_db_connection:
    case isc_att_shutdown:
    case isc_shutdown:
        return "Não foi possível comunicar com o servidor do banco de dados. Verifique a rede, abra o programa "
               "novamente e confira se a última operação foi gravada.";
    case isc_login: return "O servidor do banco de dados recusou o usuário ou a senha. Verifique o config.ini.";
    // A user of the server's that the database does not let in.
    case isc_no_priv:
        return "O usuário do banco de dados indicado no config.ini (linha USUARIO=) não tem permissão para esta "
               "operação no servidor. Indique o usuário dono do banco de dados, ou dê a esse usuário a permissão.";
    default: return {};
    }
}

DatabaseError::Cause CauseOf(const ISC_STATUS* vector)
{
    if (DiskFull(vector))
        return DatabaseError::Cause::DiskFull;
    if (Mentions(vector, isc_arg_gds, {isc_obj_in_use}))
        return DatabaseError::Cause::InUse;
    if (WriteFailed(vector))
        return DatabaseError::Cause::WriteFailed;
    if (ReadFailed(vector))
        return DatabaseError::Cause::ReadFailed;
    return DatabaseError::Cause::Other;
}

// Part of a day's work with several workstations, about which the driver has nothing of use to add.
bool IsConflict(ISC_STATUS code)
{
    return code == isc_deadlock || code == isc_lock_conflict || code == isc_lock_timeout || code == isc_update_conflict;
}

} // namespace

void Status::Check() const
{
    if (vector_[0] != isc_arg_gds || vector_[1] == 0)
        return;
    if (IsConflict(vector_[1]))
        throw DatabaseError("O registro está sendo alterado em outra estação. Tente novamente.");
    const QString engine = DriverMessage(vector_);
    const QString explanation = Explanation(vector_);
    if (explanation.isEmpty())
        throw DatabaseError(engine, CauseOf(vector_), engine);
    // The user is told what to do; whoever has to look further finds the engine's words in the log.
    qWarning("%s\n%s", qUtf8Printable(explanation), qUtf8Printable(engine));
    throw DatabaseError(explanation, CauseOf(vector_), engine, RefusalOf(vector_));
}

} // namespace velvora::firebird
