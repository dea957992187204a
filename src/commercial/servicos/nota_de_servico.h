// The NFS-e of a service order: the RPS that the city's provider receives, built from the order, its customer and
// the current company. The window asks for the service and sends the note; this only fills it.
#pragma once

#include "base/currency.h"
#include "dfe/nfse/nfse.h"

#include <QDateTime>

namespace velvora {

namespace nfse {
class TGeralConfNFSe;
struct TEmitenteConfNFSe;
} // namespace nfse

class Row;
struct Configuracao;

inline constexpr char itemDeServicoPadrao[] = "14.01";
inline constexpr char serieDoRps[] = "UNICA";
/// The column of the services' value, "Valor da OS", which the note carries whether or not the order was paid.
inline constexpr char colunaDoValorDosServicos[] = "VALOR_COBRADO";

/// What the user tells of the service, since the order does not hold it.
struct ServicoDaNota {
    QString ItemListaServico = itemDeServicoPadrao; ///< of the federal list
    QString CodigoTributacaoMunicipio;
};

/// The value of the services of `ordem` (a row of ord_servico).
Currency ValorDosServicos(const Row& ordem);

/// The RPS of `ordem` (a row of ord_servico, as it is being edited) for `cliente` (its contact), issued by the
/// company of `config`, as the issuer `emitente` of the NFS-e settings, at `agora`. Refuses an empty municipal tax
/// code, and a control number that cannot be the RPS's number.
nfse::TNFSe GeraNFSe(const Row& ordem, const Row& cliente, const Configuracao& config,
                     const nfse::TEmitenteConfNFSe& emitente, const ServicoDaNota& servico, const QDateTime& agora);

/// Refuses, naming what is missing and where it is typed, the RPS of `ordem` for `cliente` that the provider of `geral`
/// could only record as a service of no value, or without the description of the services that its layout requires,
/// or that no control number could number.
void ExigeConteudoDaNota(const Row& ordem, const Row& cliente, const Configuracao& config,
                         const nfse::TGeralConfNFSe& geral);

/// Refuses, saying what the field takes, a control number that cannot be the number of the order's RPS. An empty one
/// passes: an order needs one only for its NFS-e.
void ConfereNumeroDeControle(const QString& numero);

/// The number of the RPS of `ordem`: its control number as an integer. Refuses an empty one, or one that
/// ConfereNumeroDeControle refuses.
QString NumeroDoRpsDaOS(const Row& ordem);

/// The RPS `numero` of the company of `config`, as the issuer `emitente` of the NFS-e settings: its identification and
/// its provider, as far as a consult needs. The issuer's municipal registration is that of the settings, or the
/// company's where they have none.
nfse::TNFSe RpsDaOS(const QString& numero, const Configuracao& config, const nfse::TEmitenteConfNFSe& emitente);

/// The batch that carries an order's RPS is named by the moment: "ddmmhhss".
QString NumeroDoLoteDaOS(const QDateTime& agora);

} // namespace velvora
