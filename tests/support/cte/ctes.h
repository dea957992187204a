// Invented CT-e of layout 3.00 that raise no alert: one of each transport mode, and a CT-e OS.
#pragma once

#include "dfe/cte/cte.h"
#include "dfe/seguranca/certificado.h"

namespace velvora::test {

inline constexpr const char* kCnpjDaTransportadora = "11222333000181";

/// A road freight from São Paulo to Campinas, in the test environment, carrying one NF-e. By air it has two handling
/// codes and a dangerous good, by water two sealed containers, and by rail it is mutual traffic with another railway.
cte::TCTe CTeDeExemplo(cte::TcteModal modal = cte::mdRodoviario);

/// A charter of passengers by road.
cte::TCTe CTeOSDeExemplo();

/// The authorisation of the CT-e of that key, received on the day of the example without an offset, so that the
/// writer gives it one.
cte::TProcCTe ProtocoloDeExemplo(const QString& chave);

/// The CT-e written, signed with the certificate and joined to the example's authorisation of its key, as the
/// authority hands it over: a processed CT-e that the published schema takes. Its key is made in `cte`; the
/// protocol's is `chaveDoProtocolo` when given.
QByteArray CTeProcessado(cte::TCTe& cte, const dfe::Certificado& certificado, const QString& chaveDoProtocolo = {});

/// A signature of the element whose Id is `id`, of the shape that the published schemas take, whose values sign
/// nothing: what a document or event that no check of its signature reads needs to be valid.
QByteArray AssinaturaDaForma(const QString& id);

/// A valid 44-digit NF-e key of the sender.
QString ChaveDeNFe(int numero = 1);

/// The identification of a CT-e with the fields that make `chave`, issued on the 10th of its month: what a document
/// summarised from outside must hold for its key to be its own.
QByteArray IdeDaChave(const QByteArray& chave);

inline constexpr const char* kChaveDoCTe400 = "35240311222333000181570010000001231123456785";

/// A processed CT-e as a carrier's system writes it today, by hand, under kChaveDoCTe400: layout 4.00 by default, with
/// fields that the model lacks, an accent and an "&amp;" in the issuer's name, and a remark whose text is escaped
/// markup.
QByteArray CTeEscritoAMao(const QByteArray& versao = "4.00");

} // namespace velvora::test
