/*
 * Runs a private Firebird server as a child process. The constructor needs its order: the port is
 * reserved first because firebird.conf names it, and the administrator is created before the
 * server starts and is polled. Folder, port and environment outlive the process, so a test can
 * call Derruba and then Inicia and find the same databases at the same address.
 */
#include "system/servidor_firebird.h"

#include "base/arquivos.h"
#include "system/estacao.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace velvora::test {
namespace {

constexpr char programa[] = "/usr/sbin/firebird";
constexpr char senha[] = "senha-do-teste";
constexpr int msEntreTentativas = 20;

sockaddr_in Loopback(quint16 porta)
{
    return {AF_INET, htons(porta), {htonl(INADDR_LOOPBACK)}, {}};
}

} // namespace

ServidorFirebird::ServidorFirebird()
{
    ReservaPorta();
    pasta_.Gravar("firebird.conf", QString("RemoteBindAddress = 127.0.0.1\n"
                                           "RemoteServicePort = %1\n"
                                           "SecurityDatabase = %2\n")
                                       .arg(QString::number(porta_), pasta_.Caminho("usuarios.fdb"))
                                       .toUtf8());
    ambiente_ = {"FIREBIRD=" + pasta_.Caminho(), "FIREBIRD_LOCK=" + CriarPasta(pasta_.Caminho("bloqueios"))};
    CriaAdministrador();
    Inicia();
}

ServidorFirebird::~ServidorFirebird()
{
    // The server goes before the reservation, so the port stays taken until nothing listens on it.
    Derruba();
    close(reserva_);
}

ConnectionSettings ServidorFirebird::Banco(const QString& nome) const
{
    return {QString("127.0.0.1/%1:%2").arg(QString::number(porta_), pasta_.Caminho(nome)), "SYSDBA", senha};
}

// A socket that is bound but does not listen keeps the port from other tests, and still lets the server take it.
void ServidorFirebird::ReservaPorta()
{
    reserva_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int sim = 1;
    setsockopt(reserva_, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    // Port 0 lets the kernel choose a free one; getsockname then writes the choice back here, in
    // network byte order.
    sockaddr_in endereco = Loopback(0);
    socklen_t tamanho = sizeof endereco;
    auto* generico = reinterpret_cast<sockaddr*>(&endereco);
    if (bind(reserva_, generico, tamanho) != 0 || getsockname(reserva_, generico, &tamanho) != 0)
        throw Erro("Could not reserve a port");
    porta_ = ntohs(endereco.sin_port);
}

void ServidorFirebird::CriaAdministrador()
{
    const QString comandos = QString("create database '%1'; create user SYSDBA password '%2'; commit;\n")
                                 .arg(pasta_.Caminho("usuarios.fdb"), senha);
    // No server runs yet, so isql-fb opens the users' database by its plain path, through the
    // embedded engine.
    const Execucao isql =
        Executar("env", ambiente_ + QStringList{"isql-fb", "-q", "-b", "-user", "SYSDBA"}, comandos.toUtf8());
    if (isql.codigo != 0)
        throw Erro("Could not create the server's users: " + isql.erros);
}

void ServidorFirebird::Inicia()
{
    IniciaFilho(processo_, "env", ambiente_ + QStringList{programa});
    while (!Atende()) {
        // This wait is also the pause between attempts: a timeout after 20 ms means try again, an
        // ended process means failure.
        if (processo_.waitForFinished(msEntreTentativas))
            throw Erro("The server ended before it listened");
    }
}

bool ServidorFirebird::Atende() const
{
    const int soquete = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in endereco = Loopback(porta_);
    const bool conectou = connect(soquete, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) == 0;
    close(soquete);
    return conectou;
}

void ServidorFirebird::Derruba()
{
    processo_.kill();
    // Reaps the child, so that Inicia can start the same QProcess again. After an earlier Derruba
    // both calls do nothing, which lets the destructor repeat them.
    processo_.waitForFinished(-1);
}

} // namespace velvora::test
