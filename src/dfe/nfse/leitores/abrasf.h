// The tables that the ABRASF RPS and NFS-e readers share: a note repeats the groups of its RPS.
#pragma once

#include "dfe/nfse/leitores/leitura.h"

namespace velvora::nfse::leitura {

// Binds tag names to the record members that receive their values, so that a reader fills one
// record by handing Ler a group, a table and the record. kIdentificacao serves both the RPS of a
// note and the RPS it replaces. The service and value tables come in one form per layout version.
// Tags whose name depends on the provider's profile stay out of them and are read by the methods
// themselves.
inline constexpr Linha<TIdentificacaoRps> kIdentificacao[] = {
    {"Numero", Em<&TIdentificacaoRps::Numero>},
    {"Serie", Em<&TIdentificacaoRps::Serie>},
    {"Tipo", Em<&TIdentificacaoRps::Tipo>},
};

// CodigoMunicipio has no row because LerNFSe_ABRASFv1 picks its tag by profile.
inline constexpr Linha<TDadosServico> kServicoV1[] = {
    {"CodigoCnae", Em<&TDadosServico::CodigoCnae>},
    {"CodigoTributacaoMunicipio", Em<&TDadosServico::CodigoTributacaoMunicipio>},
    {"Discriminacao", EmAte<&TDadosServico::Discriminacao, 2000>},
};

inline constexpr Linha<TValores> kValoresV1[] = {
    {"ValorServicos", Em<&TValores::ValorServicos>},
    {"ValorDeducoes", Em<&TValores::ValorDeducoes>},
    {"ValorPis", Em<&TValores::ValorPis>},
    {"ValorCofins", Em<&TValores::ValorCofins>},
    {"ValorInss", Em<&TValores::ValorInss>},
    {"ValorIr", Em<&TValores::ValorIr>},
    {"ValorCsll", Em<&TValores::ValorCsll>},
    {"IssRetido", Em<&TValores::IssRetido>},
    {"ValorIss", Em<&TValores::ValorIss>},
    {"OutrasRetencoes", Em<&TValores::OutrasRetencoes>},
    {"BaseCalculo", Em<&TValores::BaseCalculo>},
    {"Aliquota", Em<&TValores::Aliquota>},
    {"ValorLiquidoNfse", Em<&TValores::ValorLiquidoNfse>},
    {"ValorIssRetido", Em<&TValores::ValorIssRetido>},
    {"DescontoCondicionado", Em<&TValores::DescontoCondicionado>},
    {"DescontoIncondicionado", Em<&TValores::DescontoIncondicionado>},
};

inline constexpr Linha<TItemServicoCollectionItem> kItemSimplISS[] = {
    {"Descricao", Em<&TItemServicoCollectionItem::Descricao>},
    {"Quantidade", Em<&TItemServicoCollectionItem::Quantidade>},
    {"ValorUnitario", Em<&TItemServicoCollectionItem::ValorUnitario>},
};

// Unlike kValoresV1 it has no row for IssRetido, ValorIssRetido, BaseCalculo or ValorLiquidoNfse.
// LerNFSe_ABRASFv2 settles those in steps of its own, and a row here would give them a second
// source.
inline constexpr Linha<TValores> kValoresV2[] = {
    {"ValorServicos", Em<&TValores::ValorServicos>},
    {"ValorDeducoes", Em<&TValores::ValorDeducoes>},
    {"ValorPis", Em<&TValores::ValorPis>},
    {"ValorIss", Em<&TValores::ValorIss>},
    {"Aliquota", Em<&TValores::Aliquota>},
    {"OutrasRetencoes", Em<&TValores::OutrasRetencoes>},
    {"ValorCofins", Em<&TValores::ValorCofins>},
    {"ValorInss", Em<&TValores::ValorInss>},
    {"ValorIr", Em<&TValores::ValorIr>},
    {"ValorCsll", Em<&TValores::ValorCsll>},
    {"DescontoIncondicionado", Em<&TValores::DescontoIncondicionado>},
    {"DescontoCondicionado", Em<&TValores::DescontoCondicionado>},
};

} // namespace velvora::nfse::leitura
