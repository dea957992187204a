// The NFS-e of a service order: the RPS that the city's provider receives, built from the order, its customer and
// the current company. The window asks for the service and sends the note; this only fills it.
#pragma once

#include "dfe/nfse/nfse.h"

#include <QDateTime>

namespace velvora {

class Row;
struct Configuracao;

inline constexpr char itemDeServicoPadrao[] = "14.01";
inline constexpr char serieDoRps[] = "UNICA";

/// What the user tells of the service, since the order does not hold it.
struct ServicoDaNota {
    QString ItemListaServico = itemDeServicoPadrao; ///< of the federal list
    QString CodigoTributacaoMunicipio;
};

/// The RPS of `ordem` (a row of ord_servico, as it is being edited) for `cliente` (its contact), issued by the
/// company of `config` at `agora`. Refuses an empty municipal tax code; throws ErroDeConversao for a control
/// number that is no number.
nfse::TNFSe GeraNFSe(const Row& ordem, const Row& cliente, const Configuracao& config, const ServicoDaNota& servico,
                     const QDateTime& agora);

/// The number of the RPS of `ordem`: its control number as an integer. Throws ErroDeConversao for one that is no
/// number.
QString NumeroDoRpsDaOS(const Row& ordem);

/// The RPS `numero` of the company of `config`: its identification and its provider, as far as a consult needs.
nfse::TNFSe RpsDaOS(const QString& numero, const Configuracao& config);

/// The batch that carries an order's RPS is named by the moment: "ddmmhhss".
QString NumeroDoLoteDaOS(const QDateTime& agora);

} // namespace velvora
