// A real Firebird server for one test, on a free loopback port. Its configuration, users and locks are in a temporary
// folder, so it needs no privileges and leaves a server that the machine already runs alone.
#pragma once

#include "data/connection.h"
#include "support/fixtures.h"

#include <QProcess>

namespace velvora::test {

class ServidorFirebird {
public:
    // Returns once the server accepts connections.
    ServidorFirebird();
    ~ServidorFirebird();

    // How its administrator reaches a database of that name.
    ConnectionSettings Banco(const QString& nome) const;
    // SIGKILL.
    void Derruba();
    void Inicia();

private:
    void ReservaPorta();
    void CriaAdministrador();
    bool Atende() const;

    PastaTemporaria pasta_;
    QStringList ambiente_; // as arguments of env(1)
    int reserva_ = -1;
    quint16 porta_ = 0;
    QProcess processo_;
};

} // namespace velvora::test
