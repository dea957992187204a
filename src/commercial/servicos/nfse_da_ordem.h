// One NFS-e for one service order, whatever stops the program while the note is being issued. The RPS is kept on
// the order, committed, before it goes out; until the order stores its note's key, a later issue of the order first
// looks for that RPS's note, in the files that the component saved and then at the provider, and keeps it instead
// of issuing another. When the provider answers that it has none, the same RPS goes out again, so that a provider
// that knows it refuses it as a duplicate.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace velvora {

namespace nfse {
class TVEVaNFSe;
struct TNFSe;
} // namespace nfse

class ClientDataSet;
class Connection;

/// An RPS that went out for an order.
struct RpsEnviado {
    QString Numero;  ///< the RPS that the note carries (IdentificacaoRps), by which the provider knows it
    int Pedido = 0;  ///< the RPS number that the generation request carried
    QDateTime Envio; ///< when it went out, which names the month folder of its note's file
};

/// The RPS that the order sent and whose note it has not stored; none when it has no such RPS.
std::optional<RpsEnviado> RpsSemNota(Connection& db, int idOrdem);

/// Keeps the RPS on the order in a transaction of its own, committed before the RPS goes out. Throws Recusa for an
/// order that is not stored yet, and Erro inside a transaction already under way, which would keep it from lasting.
void GuardaRpsEnviado(Connection& db, int idOrdem, const RpsEnviado& rps);

/// Stores the note's key on the order being edited (`ordem`, whose edit goes with it) and lets go of its RPS, in one
/// transaction.
void GuardaChaveDaNota(ClientDataSet& ordem, const QString& chave);

/// Throws Recusa, saying what to set and where, when the component has no city or no provider to issue with.
void ExigeProvedorDeNFSe(const nfse::TVEVaNFSe& componente);

/// The file of the NFS-e that the provider issued for `rps`, sent at `envio`: first among the files that the
/// component saved, then by the provider's consult by RPS. The note list is left holding what was read. Nothing
/// when the provider answered without a note for it; throws Recusa when the consult could not be made or read, since
/// then whether the note exists is not known.
std::optional<QString> ProcuraNotaDoRps(nfse::TVEVaNFSe& componente, const nfse::TNFSe& rps, const QDateTime& envio);

} // namespace velvora
