// A fresh installation for each test: its own folder, a real database with the tables and code tables, and the
// running context over them, with a fixed clock and scripted prompts.
//
//     class Contatos : public test::TesteComBanco {
//         TDmClientes clientes{ctx};
//     };
#pragma once

#include "data/client_dataset.h"
#include "data/transaction.h"
#include "shell/contexto.h"
#include "shell/dm_conexao.h"
#include "support/fixtures.h"

#include <functional>

namespace velvora {
void PrintTo(const Value& valor, std::ostream* saida);
}

namespace velvora::test {

// Runs statements through isql-fb on `banco`, or on none when they create one, and answers its output as
// "COLUMN value" lines. An error fails the test.
QString Isql(const QString& banco, const QString& comandos);

// Makes the installation's database at `caminho`, where there is none yet.
using OrigemDoBanco = std::function<void(const QString& caminho)>;

// For tools and benchmarks too. It has no company and no user.
struct InstalacaoDeTeste {
    // With a copy of a database made new.
    InstalacaoDeTeste() : InstalacaoDeTeste(OrigemDoBanco{}) {}
    // With the database that `origem` makes, or a new one when it is empty, opened as the program opens one, which
    // brings it up to the schema.
    explicit InstalacaoDeTeste(const OrigemDoBanco& origem);

    // Registers a company with its configuration row, makes it the current one and answers its id.
    // The arguments add columns to the two rows, or replace what they have.
    int CriarEmpresa(const Params& empresa = {}, const Params& config = {});
    // Changes the current company's configuration row and the context's copy of it.
    void Configurar(const Params& config);

    // Runs statements through isql-fb, with the connection closed meanwhile, and answers its output as
    // "COLUMN value" lines. An error fails the test.
    QString Isql(const QString& comandos);

    PastaTemporaria pasta;
    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    Instalacao instalacao;
    TDmConexao conexao{instalacao};
    Connection& db = conexao.ConexaoDBX;
    Contexto ctx{instalacao, db, relogio, prompts};

    // Puts a database in its default place in the folder, a new one when there is no `origem`, and answers the
    // folder.
    static QString Instalar(const PastaTemporaria& pasta, const OrigemDoBanco& origem);
};

// An installation in which company 1, of São Paulo, is current.
class TesteComBanco : public testing::Test, public InstalacaoDeTeste {
protected:
    // With the database that `origem` makes, or a new one.
    explicit TesteComBanco(const OrigemDoBanco& origem = {}) : InstalacaoDeTeste(origem) { CriarEmpresa(); }
};

} // namespace velvora::test
