// The engine's failures that a user can mend, told in Portuguese alone, the engine's own words kept for the log. Some
// cannot be brought about here (a folder that the system refuses to root, a server's missing file), so their vectors
// are written as the engine writes them.
#include "data/database_error.h"
#include "data/firebird/status.h"
#include "support/fixtures.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace velvora::firebird {
namespace {

using test::Contem;

ISC_STATUS Text(const char* text)
{
    return reinterpret_cast<ISC_STATUS>(text);
}

// Each refusal of the file is told apart, for the connection to tell the user of the file and its cause.
TEST(Status, AFileThatCannotBeWrittenOrFoundIsToldWithWhatToDo)
{
    using Refusal = DatabaseError::Refusal;
    const ISC_STATUS file = Text("/loja/Dados/DADOS.GDB");
    constexpr char refused[] = "O banco de dados não pode ser gravado, e nada nele foi alterado";
    const struct {
        std::vector<ISC_STATUS> vector;
        const char* message;
        Refusal refusal;
    } cases[] = {
        {{isc_arg_gds, isc_io_error, isc_arg_string, Text("open"), isc_arg_string, file, isc_arg_gds, isc_io_open_err,
          isc_arg_unix, EACCES, isc_arg_end},
         refused,
         Refusal::CannotWrite},
        {{isc_arg_gds, isc_io_error, isc_arg_string, Text("open"), isc_arg_string, file, isc_arg_gds, isc_io_open_err,
          isc_arg_unix, EROFS, isc_arg_end},
         refused,
         Refusal::ReadOnlyDisk},
        {{isc_arg_gds, isc_read_only_database, isc_arg_end}, refused, Refusal::EngineReadOnly},
        // A file that the engine could open only for reading (SQLSTATE 28000).
        {{isc_arg_gds, isc_no_priv, isc_arg_string, Text("read-write"), isc_arg_string, Text("database"),
          isc_arg_string, file, isc_arg_end},
         refused,
         Refusal::CannotWrite},
        // A server's user that may not read a table (SQLSTATE 28000 too).
        {{isc_arg_gds, isc_no_priv, isc_arg_string, Text("SELECT"), isc_arg_string, Text("TABLE"), isc_arg_string,
          Text("PRODUTOS"), isc_arg_end},
         "O usuário do banco de dados indicado no config.ini (linha USUARIO=) não tem permissão",
         Refusal::None},
        {{isc_arg_gds, isc_io_error, isc_arg_string, Text("open"), isc_arg_string, file, isc_arg_gds, isc_io_open_err,
          isc_arg_win32, 5, isc_arg_end},
         refused,
         Refusal::CannotWrite},
        {{isc_arg_gds, isc_io_error, isc_arg_string, Text("lock"), isc_arg_string, file, isc_arg_gds,
          isc_already_opened, isc_arg_end},
         "O banco de dados já está aberto em outro programa",
         Refusal::HeldElsewhere},
        {{isc_arg_gds, isc_io_error, isc_arg_string, Text("open"), isc_arg_string, file, isc_arg_gds, isc_io_open_err,
          isc_arg_unix, ENOENT, isc_arg_end},
         "O arquivo do banco de dados não foi encontrado. Verifique a linha PATH= do config.ini.",
         Refusal::None},
        {{isc_arg_gds, isc_wrong_ods, isc_arg_string, file, isc_arg_number, 11, isc_arg_number, 2, isc_arg_number, 12,
          isc_arg_end},
         "O banco de dados foi feito por outra versão do Firebird",
         Refusal::None},
    };
    for (const auto& c : cases) {
        Status status;
        std::ranges::copy(c.vector, static_cast<ISC_STATUS*>(status));
        try {
            status.Check();
            ADD_FAILURE() << c.message;
        } catch (const DatabaseError& error) {
            EXPECT_THAT(MensagemDe(error), Contem(c.message));
            EXPECT_EQ(error.Recusa(), c.refusal) << c.message;
            // The engine's English reaches the log, never the user.
            EXPECT_THAT(MensagemDe(error).toStdString(),
                        testing::Not(testing::ContainsRegex("[Ee]rror|permission|access")));
            EXPECT_FALSE(error.Engine().isEmpty());
            if (std::ranges::find(c.vector, file) != c.vector.end()) {
                EXPECT_THAT(error.Engine(), Contem("/loja/Dados/DADOS.GDB"));
            }
        }
    }
}

// A write that the disk refused leaves the database whole, and the same action may be tried again; only a file that
// cannot be read is damaged, and none is for a system that has no file left to open.
TEST(Status, AWriteThatTheDiskRefusedIsToldAsSuchAndAReadThatFailedAsDamage)
{
    const ISC_STATUS file = Text("/loja/Dados/DADOS.GDB");
    const struct {
        const char* operation;
        ISC_STATUS code;
        int cause;
        const char* message;
        DatabaseError::Cause kind;
    } cases[] = {
        {"write", isc_io_write_err, EIO,
         "O banco de dados não conseguiu gravar no disco, e a última operação não foi "
         "gravada. Verifique o disco do banco de dados e a sua conexão",
         DatabaseError::Cause::WriteFailed},
        {"write", isc_io_write_err, ENOSPC, "O disco do banco de dados está cheio.", DatabaseError::Cause::DiskFull},
        {"read", isc_io_read_err, EIO, "O arquivo do banco de dados está danificado", DatabaseError::Cause::ReadFailed},
        {"open", isc_io_open_err, EIO, "O arquivo do banco de dados está danificado", DatabaseError::Cause::ReadFailed},
        // A read that the system did not refuse, of a file cut short.
        {"read", isc_io_read_err, 0, "O arquivo do banco de dados está danificado", DatabaseError::Cause::Other},
        // No file left to open is nothing wrong with the database.
        {"open", isc_io_open_err, EMFILE, "Feche outros programas e tente novamente.",
         DatabaseError::Cause::ReadFailed},
        {"read", isc_io_read_err, ENFILE, "Feche outros programas e tente novamente.",
         DatabaseError::Cause::ReadFailed},
        {"write", isc_io_write_err, EMFILE, "Feche outros programas e tente novamente.",
         DatabaseError::Cause::WriteFailed},
    };
    for (const auto& c : cases) {
        Status status;
        const std::vector<ISC_STATUS> vector{isc_arg_gds,    isc_io_error, isc_arg_string, Text(c.operation),
                                             isc_arg_string, file,         isc_arg_gds,    c.code,
                                             isc_arg_unix,   c.cause,      isc_arg_end};
        std::ranges::copy(vector, static_cast<ISC_STATUS*>(status));
        try {
            status.Check();
            ADD_FAILURE() << c.operation;
        } catch (const DatabaseError& error) {
            EXPECT_THAT(MensagemDe(error), Contem(c.message)) << c.operation;
            EXPECT_EQ(error.Causa(), c.kind) << c.operation;
            EXPECT_EQ(MensagemDe(error).contains("Restaure"), QString(c.message).contains("danificado")) << c.operation;
            EXPECT_THAT(MensagemDe(error).toStdString(), testing::Not(testing::ContainsRegex("[Ee]rror|[Ff]iles")))
                << c.operation;
            EXPECT_THAT(error.Engine(), Contem(c.operation));
        }
    }
}

} // namespace
} // namespace velvora::firebird
