#include "data/firebird/status.h"

#include "data/database_error.h"

#include <QStringList>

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

// The failures that a user can cause and mend get a sentence ahead of the driver's English.
QString Explanation(ISC_STATUS code)
{
    switch (code) {
    case isc_foreign_key:
        return "O registro está em uso por outro cadastro ou se refere a um registro que não existe.\n\n";
    case isc_unique_key_violation:
    case isc_no_dup: return "Já existe um registro com esta identificação.\n\n";
    case isc_deadlock:
    case isc_lock_conflict:
    case isc_lock_timeout:
    case isc_update_conflict: return "O registro está sendo alterado em outra estação. Tente novamente.\n\n";
    default: return {};
    }
}

} // namespace

void Status::Check() const
{
    if (vector_[0] == isc_arg_gds && vector_[1] != 0)
        throw DatabaseError(Explanation(vector_[1]) + DriverMessage(vector_));
}

} // namespace velvora::firebird
