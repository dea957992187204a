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

// The failures that a user can cause and mend get a sentence ahead of the driver's English.
QString Explanation(const ISC_STATUS* vector)
{
    if (Mentions(vector, isc_arg_gds, {isc_already_opened}))
        return "O banco de dados já está aberto em outro programa, ou o sistema já está em execução.\n\n";
    // ERROR_HANDLE_DISK_FULL and ERROR_DISK_FULL on Windows.
    if (Mentions(vector, isc_arg_unix, {ENOSPC}) || Mentions(vector, isc_arg_win32, {39, 112}))
        return "O disco do banco de dados está cheio. Libere espaço nesse disco e tente novamente.\n\n";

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
