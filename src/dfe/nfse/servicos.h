// The services of an NFS-e provider, each with its name in the settings and in schema file names, its caption for
// messages and logs, and the group of schemas that validates it.
#pragma once

#include "dfe/nfse/codigos.h"

namespace velvora::nfse {

enum TSchemaNFSe : quint8 { schErro, schNFSe, schConsNFSe, schCancNFSe, schSubNFSe, schAbrirSessao, schFecharSessao };
/// The schema's base name: "ConsNFSe" for schConsNFSe.
CodigosEmOrdem<"Erro", "NFSe", "ConsNFSe", "CancNFSe", "SubNFSe", "AbrirSessao", "FecharSessao"> Codigos(TSchemaNFSe);

enum TLayOutNFSe : quint8 {
    LayNfseRecepcaoLote,
    LayNfseConsultaLote,
    LayNfseConsultaNfseRps,
    LayNfseConsultaSitLoteRps,
    LayNfseConsultaNfse,
    LayNfseCancelaNfse,
    LayNfseGerar,
    LayNfseRecepcaoLoteSincrono,
    LayNfseSubstituiNfse,
    LayNfseAbrirSessao,
    LayNfseFecharSessao,
};
/// The service's name: "NfseGerar" for LayNfseGerar.
CodigosEmOrdem<"NfseRecepcaoLote", "NfseConsultaLote", "NfseConsultaNfseRps", "NfseConsultaSitLoteRps",
               "NfseConsultaNfse", "NfseCancelaNfse", "NfseGerar", "NfseRecepcaoLoteSincrono", "NfseSubstituiNfse",
               "NfseAbrirSessao", "NfseFecharSessao">
    Codigos(TLayOutNFSe);

/// schErro for a value outside the table.
TSchemaNFSe LayOutToSchema(TLayOutNFSe servico);
/// "Consultar NFS-e por RPS"; empty for a value outside the table.
QString LayOutNFSeToDescricao(TLayOutNFSe servico);
/// The base name of the schema that validates the named service; empty when no service has that name.
QString NomeServicoToNomeSchema(const QString& NomeServico);

} // namespace velvora::nfse
