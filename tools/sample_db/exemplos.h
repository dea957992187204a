// Rows that the sample installation and the gallery share, so that both show the same developer and the same
// person in charge of the shop.
#pragma once

#include "data/sql.h"

namespace velvora::amostra {

/// The developer's data for the PAF-ECF files, for `dados_tecnicos`; `mais` adds columns.
Params DadosTecnicos(const Params& mais = {});
/// The columns of the company's person in charge, for `empresa`; `mais` adds columns.
Params Responsavel(const Params& mais = {});

} // namespace velvora::amostra
