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

// What is wrong with the file itself, as the engine found it when opening or reading it.
QString FileExplanation(const ISC_STATUS* vector)
{
    // ERROR_ACCESS_DENIED and ERROR_WRITE_PROTECT on Windows.
    if (Mentions(vector, isc_arg_gds, {isc_read_only_database}) ||
        Mentions(vector, isc_arg_unix, {EACCES, EPERM, EROFS}) || Mentions(vector, isc_arg_win32, {5, 19}))
        return "O banco de dados não pode ser gravado: o arquivo ou a sua pasta é só de leitura, ou o usuário do "
               "sistema não tem permissão de gravar nela. Dê essa permissão à pasta e ao arquivo do banco de dados, "
               "ou mude o banco para uma pasta que possa ser gravada e corrija a linha PATH= do config.ini.";
    // ERROR_FILE_NOT_FOUND and ERROR_PATH_NOT_FOUND on Windows: a server's file that is not there.
    if (Mentions(vector, isc_arg_unix, {ENOENT}) || Mentions(vector, isc_arg_win32, {2, 3}))
        return "O arquivo do banco de dados não foi encontrado. Verifique a linha PATH= do config.ini.";
    switch (vector[1]) {
    case isc_bad_db_format:
        return "O arquivo indicado não é um banco de dados, ou está danificado. Verifique se a linha PATH= do "
               "config.ini indica o banco de dados da loja; se indica, restaure a última cópia de segurança dele.";
    case isc_wrong_ods:
        return "O banco de dados foi feito por outra versão do Firebird, que esta não lê. Verifique a linha PATH= do "
               "config.ini, ou converta o banco com a ferramenta de cópia de segurança daquela versão.";
    // A file cut short is read as far as it goes; a page that is damaged looks like another kind of page, or like one
    // that is encrypted.
    case isc_io_error:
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

// The failures that a user can cause and mend get a sentence ahead of the driver's English.
QString Explanation(const ISC_STATUS* vector)
{
    if (Mentions(vector, isc_arg_gds, {isc_already_opened}))
        return "O banco de dados já está aberto em outro programa, ou o sistema já está em execução.\n\n";
    // ERROR_HANDLE_DISK_FULL and ERROR_DISK_FULL on Windows.
    if (Mentions(vector, isc_arg_unix, {ENOSPC}) || Mentions(vector, isc_arg_win32, {39, 112}))
        return "O disco do banco de dados está cheio. Libere espaço nesse disco e tente novamente.\n\n";
    if (const QString file = FileExplanation(vector); !file.isEmpty())
        return file + "\n\n";

    switch (vector[1]) {
    case isc_foreign_key:
        return "O registro está em uso por outro cadastro ou se refere a um registro que não existe.\n\n";
    case isc_unique_key_violation:
    case isc_no_dup: return "Já existe um registro com esta identificação.\n\n";
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_lost_db_connection:
    case isc_att_shutdown:
    case isc_shutdown:
        return "Não foi possível comunicar com o servidor do banco de dados. Verifique a rede, abra o programa "
               "novamente e confira se a última operação foi gravada.\n\n";
    case isc_login: return "O servidor do banco de dados recusou o usuário ou a senha. Verifique o config.ini.\n\n";
    default: return {};
    }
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
    throw DatabaseError(Explanation(vector_) + DriverMessage(vector_));
}

} // namespace velvora::firebird
