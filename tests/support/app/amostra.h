// The sample shop, for tests: its registers alone, or with a month of business.
#pragma once

#include "sample_db/amostra.h"
#include "sample_db/mes_de_negocios.h"

namespace velvora::test {

using amostra::CriaAmostra;
using amostra::CriaMesDeNegocios;
using amostra::CriaMesFiscal;

} // namespace velvora::test
