// Opens the program's one database connection as "config.ini" says. The first start, with no such file, creates the
// database and then writes the file; afterwards a database is never created, and settings that name none are refused.
// An open database is brought up to the program's schema, and one that is not the program's is refused.
#pragma once

#include "data/connection.h"
#include "data/schema_upgrade.h"
#include "shell/instalacao.h"

namespace velvora {

class TDmConexao {
public:
    // Throws when the settings cannot be read or the database opened: show "Erro: " + message and end.
    explicit TDmConexao(const Instalacao& instalacao);
    // Not yet open: Abre opens it as the constructor above does, and may be called on another thread so long as
    // nothing runs a statement on the connection before it returns. Data sets on it may be made and changed meanwhile:
    // the transactions of the opening put back none of them.
    TDmConexao() = default;
    void Abre(const Instalacao& instalacao);
    // What the engine takes from the process at its first start, the folder of its locks and the code page of file
    // names, made ready on the calling thread: an opening on another thread then changes neither the environment nor
    // the locale while this thread reads them. Settings that cannot be read are left for Abre to tell.
    static void PreparaMotor(const Instalacao& instalacao);

    Connection ConexaoDBX;
    // What the schema's upgrade could not add because rows break it, naming the rows: to be told to the user.
    QStringList avisos;
    // How far the upgrade of the opening has got, for the thread that waits for it to show.
    UpgradeProgress atualizacao;
};

// A second connection, to the older database that products are imported from. Throws when it cannot be opened.
Connection ConectaBancoTRUVEM(const Instalacao& instalacao);

} // namespace velvora
