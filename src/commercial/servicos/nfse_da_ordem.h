// One NFS-e for one service order, whatever stops the program while the note is being issued, whatever is edited
// afterwards, and an RPS number for one order only. The RPS is kept on the order, committed, before it goes out, and
// stays with the order's note. The order owns every RPS that it sent: until it stores the note's key, a later issue
// first looks for that RPS's note, in the files that the component saved and at the provider, and keeps it once the
// provider confirms that it stands, whatever was edited since, unless another order keeps that note or shares that RPS
// and the note is the other's. When the provider answers that it has no note, the same RPS goes out again, so that a
// provider that knows it refuses it as a duplicate. While the order has an RPS out or keeps a note, what the note says
// cannot be edited; a note cancelled at the provider leaves the order free, and its RPS number stays the cancelled
// note's.
#pragma once

#include "base/currency.h"
#include "dfe/nfse/nfse.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace velvora {

namespace nfse {
class NotaFiscal;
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

/// Where an order's NFS-e stands, as the database holds it.
enum class EstadoDaNFSe {
    SemNota,       ///< no RPS is out, and the order keeps no note
    RpsEnviado,    ///< an RPS went out, and the order has not stored its note
    NotaGuardada,  ///< the order keeps the key of its note
    NotaCancelada, ///< the order's note was cancelled at the provider; its RPS number stays the order's
};

struct NFSeDaOrdem {
    EstadoDaNFSe Estado = EstadoDaNFSe::SemNota;
    QString Chave;  ///< of the note that the order keeps
    RpsEnviado Rps; ///< the RPS out; or, of a stored or cancelled note, its number alone (empty when unknown)
};

NFSeDaOrdem LeNFSeDaOrdem(Connection& db, int idOrdem);

/// What an edit of `ordem` (being edited) changes of what its RPS says, one phrase for each ("o valor da OS"): the
/// customer, the customer's CPF or CNPJ (its digits), the amount, and the services found and done.
QStringList OQueMudaNaNota(const ClientDataSet& ordem);

/// Throws Recusa, naming the RPS or the note and what to do first, when the order has an RPS out or keeps a note
/// and `mudancas` (as OQueMudaNaNota gives them) is not empty.
void ConfereAlteracaoDaNota(Connection& db, int idOrdem, const QStringList& mudancas);

/// Throws Recusa, naming the RPS or the note and what to do first, when the order has an RPS out or keeps a note:
/// deleted, it would leave a note that no order keeps. Inside a transaction it locks the order's row first, so that
/// no station keeps an RPS or a note on it before the transaction ends.
void ConfereExclusaoDaNota(Connection& db, int idOrdem);

/// The order learnt that its note was cancelled at the provider: it keeps the note no longer, and keeps its RPS
/// number, which no other note of the order or of another order may take.
void MarcaNotaCancelada(Connection& db, int idOrdem);

/// Whether the note was cancelled at the provider, as its file says.
bool Cancelada(const nfse::TNFSe& nota);

/// Nothing when the note says what the order (a row of ord_servico) for `cliente` says of the customer and the
/// amount; otherwise a sentence that puts what the note says beside what the order now says.
QString DiferencaDaNota(const nfse::TNFSe& nota, const Row& ordem, const Row& cliente);

/// Keeps the RPS on the order in a transaction of its own, committed before the RPS goes out, under a lock that the
/// stations of the company take one at a time, so that no two orders keep one number even where the database lacks
/// the unique index of RPS numbers. Throws Recusa for an order that is not stored yet and, naming it, for a number
/// that another order of the company keeps; Erro inside a transaction already under way, which would keep it from
/// lasting.
void GuardaRpsEnviado(Connection& db, int idOrdem, const RpsEnviado& rps);

/// Lets go of the RPS that the order sent, in a transaction of its own: the number is another note's.
void LiberaRps(Connection& db, int idOrdem);

/// Stores the key of `nota`, as the provider issued it, on the order being edited (`ordem`, whose edit goes with it),
/// with the note's number, verification code and moment of issue, in one transaction; the order keeps the note's RPS
/// number and no longer waits for its note.
void GuardaChaveDaNota(ClientDataSet& ordem, const nfse::TNFSe& nota);

/// Throws Recusa, saying what to set and where, when the component has no city or no provider to issue with.
void ExigeProvedorDeNFSe(const nfse::TVEVaNFSe& componente);

/// Has the component say, after a message that asks for the NFS-e's certificate, where the user chooses it.
void DizOndeSeEscolheOCertificado(nfse::TVEVaNFSe& componente);

/// Throws Recusa when the provider confirmed `nota` and its file is not where the component names it, since the order
/// keeps its note by that file: `falha` is the error that stopped the saving, empty when none was told.
void ExigeArquivoDaNota(const nfse::NotaFiscal& nota, const QString& falha = {});

/// An NFS-e found for an RPS: its file, the note as the file holds it, and whether it is the order's.
struct NotaDoRps {
    QString Arquivo;
    nfse::TNFSe NFSe;
    bool DaOrdem = false;
};

/// The NFS-e that the provider issued for `rps`, which `dono`'s order sent at `envio`. A file that the component saved
/// with another's note answers at once; the order's own note is always the provider's answer to a consult by RPS,
/// which alone says whether it was cancelled since. The note is the order's unless another order keeps it, or, when
/// another order keeps the same RPS number, unless it is not for `dono`'s customer and amount. The note list is left
/// holding what was read. Nothing when the provider answered without a note for it and none was saved; throws Recusa
/// when the consult could not be made or read, or denies a note that a saved file holds, since then whether the note
/// stands is not known.
std::optional<NotaDoRps> ProcuraNotaDoRps(nfse::TVEVaNFSe& componente, Connection& db, const nfse::TNFSe& rps,
                                          const QDateTime& envio, const DonoDaNota& dono);

/// The note that the provider holds for `rps`, the RPS of the note that an order keeps, asked of the provider itself,
/// which knows whether it was cancelled; nothing when it answered without one. Throws Recusa when the consult could
/// not be made or read.
std::optional<NotaDoRps> ConsultaNotaGuardada(nfse::TVEVaNFSe& componente, const nfse::TNFSe& rps);

/// Refuses, before `rps` goes out at `agora` for the order of `dono`, which has no RPS out, a number that another
/// order keeps or that a note that the component saved carries, naming them. The note list is left empty.
void ExigeRpsLivre(nfse::TVEVaNFSe& componente, Connection& db, const nfse::TNFSe& rps, const QDateTime& agora,
                   const DonoDaNota& dono);

/// What tells the user that the RPS `numero` that order `idOrdem` sent, of which the provider has no note, is kept
/// by another order of the company too, naming it; nothing when no other order keeps it.
std::optional<QString> RpsDeOutraOrdem(Connection& db, int idOrdem, const QString& numero);

/// Lets go of the RPS `numero` that `dono`'s order sent, whose note `nota` is not the order's, and answers what tells
/// the user so, naming the note and the order of the company that keeps it, if one does.
QString LiberaRpsDeOutraNota(Connection& db, const QString& numero, const nfse::TNFSe& nota, const DonoDaNota& dono);

/// Lets go of the RPS and refuses, as LiberaRpsDeOutraNota tells it, a note that another order of the company keeps: a
/// provider may answer an RPS that it knows with the note that it issued for it.
void ExigeChaveDaOrdem(Connection& db, const QString& numero, const nfse::TNFSe& nota, const DonoDaNota& dono);

} // namespace velvora
