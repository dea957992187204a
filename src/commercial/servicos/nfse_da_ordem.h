// One NFS-e for one service order, whatever stops the program while the note is being issued, and an RPS number
// for one order only. The RPS is kept on the order, committed, before it goes out, and stays with the order's note;
// a number that another order keeps is refused. Until the order stores its note's key, a later issue of the order
// first looks for that RPS's note, in the files that the component saved and then at the provider, and keeps it
// instead of issuing another, but only when the note is for the order's customer and amount: a note of another
// service under that number means the number was never the order's, and the order lets go of it. When the provider
// answers that it has no note, the same RPS goes out again, so that a provider that knows it refuses it as a
// duplicate.
#pragma once

#include "base/currency.h"
#include "dfe/nfse/nfse.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace velvora {

namespace nfse {
class TVEVaNFSe;
} // namespace nfse

class ClientDataSet;
class Connection;
class Row;

/// An RPS that went out for an order.
struct RpsEnviado {
    QString Numero;  ///< the RPS that the note carries (IdentificacaoRps), by which the provider knows it
    int Pedido = 0;  ///< the RPS number that the generation request carried
    QDateTime Envio; ///< when it went out, which names the month folder of its note's file
};

/// The order that a note is sought for: its id, and whom its note is for, the customer's CPF or CNPJ (its digits
/// alone) and the amount of the service. A note is the order's when it is the one the order keeps, or, kept by no
/// other order, when it is for that customer and amount.
struct DonoDaNota {
    int IdOrdem = 0;
    QString CpfCnpj;
    Currency Valor;
};

/// Whom the note of `ordem` (a row of ord_servico, as it is being edited) for `cliente`, its contact, is for.
DonoDaNota DonoDaOrdem(const Row& ordem, const Row& cliente);

/// The RPS that the order sent and whose note it has not stored; none when it has no such RPS.
std::optional<RpsEnviado> RpsSemNota(Connection& db, int idOrdem);

/// Keeps the RPS on the order in a transaction of its own, committed before the RPS goes out. Throws Recusa for an
/// order that is not stored yet and, naming it, for a number that another order of the company keeps; Erro inside a
/// transaction already under way, which would keep it from lasting.
void GuardaRpsEnviado(Connection& db, int idOrdem, const RpsEnviado& rps);

/// Lets go of the RPS that the order sent, in a transaction of its own: the number is another note's.
void LiberaRps(Connection& db, int idOrdem);

/// Stores the note's key on the order being edited (`ordem`, whose edit goes with it), which keeps the note's RPS
/// number and no longer waits for its note, in one transaction.
void GuardaChaveDaNota(ClientDataSet& ordem, const QString& chave);

/// Throws Recusa, saying what to set and where, when the component has no city or no provider to issue with.
void ExigeProvedorDeNFSe(const nfse::TVEVaNFSe& componente);

/// An NFS-e found for an RPS: its file, the note as the file holds it, and whether it is the order's.
struct NotaDoRps {
    QString Arquivo;
    nfse::TNFSe NFSe;
    bool DaOrdem = false;
};

/// The NFS-e that the provider issued for `rps`, sent at `envio`: first among the files that the component saved,
/// where one for `dono` comes before one of another service, then by the provider's consult by RPS. The note list is
/// left holding what was read. Nothing when the provider answered without a note for it; throws Recusa when the
/// consult could not be made or read, since then whether the note exists is not known.
std::optional<NotaDoRps> ProcuraNotaDoRps(nfse::TVEVaNFSe& componente, Connection& db, const nfse::TNFSe& rps,
                                          const QDateTime& envio, const DonoDaNota& dono);

/// Refuses, before `rps` goes out at `agora` for the order of `dono`, a number that another order keeps or that a
/// note that the component saved and that is not the order's carries, naming them. The note list is left empty.
void ExigeRpsLivre(nfse::TVEVaNFSe& componente, Connection& db, const nfse::TNFSe& rps, const QDateTime& agora,
                   const DonoDaNota& dono);

/// Lets go of the RPS `numero` that `dono`'s order sent and refuses `nota`, which is not the order's note, naming it
/// and the order of the company that keeps it, if one does.
[[noreturn]] void RecusaNotaDeOutra(Connection& db, const QString& numero, const nfse::TNFSe& nota,
                                    const DonoDaNota& dono);

/// Refuses as RecusaNotaDeOutra does a note that another order of the company keeps: a provider may answer an RPS
/// that it knows with the note that it issued for it.
void ExigeChaveDaOrdem(Connection& db, const QString& numero, const nfse::TNFSe& nota, const DonoDaNota& dono);

} // namespace velvora
