// The shop that the workstations trade in, and the audit of its books. The audit is plain SQL run by isql-fb, and
// shares no code with the services.
#pragma once

#include "data/connection.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {

// The sample shop with ample stock and a bank.
void PreparaLojaAuditavel(InstalacaoDeTeste& loja);

// Runs gfix, gbak or isql-fb as the user of `banco`, and answers all that it printed.
QString FerramentaFirebird(const QString& programa, const ConnectionSettings& banco, const QStringList& argumentos,
                           const QByteArray& entrada = {});

// Every way in which stock, accounts, cash and numbers disagree with the documents. Empty when the books are sound.
QStringList Divergencias(const ConnectionSettings& banco);

// How many actions of each kind have left their mark: what the workstations were told, or what the database holds.
struct Feitos {
    static Feitos NoBanco(const ConnectionSettings& banco);
    // Counts a command that succeeded.
    void Conta(const QString& comando);

    bool operator==(const Feitos&) const = default;

    int vendas = 0; // finalised and not reopened
    int compras = 0;
    int movimentosDeCaixa = 0;
    int cobrancas = 0; // a workstation's "cobra" makes parcelasPorSerie
    static constexpr int parcelasPorSerie = 3;
    int remessas = 0;
};

void PrintTo(const Feitos& feitos, std::ostream* saida);

// A shop's day as commands for a workstation, the same for the same seed.
QStringList Expediente(unsigned semente, int comandos);

} // namespace velvora::test
