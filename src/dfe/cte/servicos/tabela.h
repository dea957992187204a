// The CT-e's service table as the program ships it: the services' paths on each authority, put after the hosts of a
// list that the operator fills. The sections are those of SecaoPorEstado, for "CTe" and "CTeOS".
#pragma once

#include "base/ini.h"

namespace velvora::cte {

/// `servidores` is the host list: [Servidores] with "MG_P=https://host" and the rest. A host left empty gives its
/// services no address.
QString TabelaDeServicosCTe(const Ini& servidores);

} // namespace velvora::cte
