// The request to give up a range of CT-e numbers, and its answer. Both read back from a stored ProcInutCTe.
#pragma once

#include "dfe/cte/codigos.h"
#include "dfe/mensagens/inutilizacao.h"

namespace velvora::cte {

struct TRetInutCTe : RetornoDaInutilizacao {
    int nCTIni = 0, nCTFin = 0;

    bool LerXml(const QByteArray& xml);
};

/// The CT-e's identifier leaves the year out.
struct TinutCTe : PedidoDeInutilizacao {
    int nCTIni = 0, nCTFin = 0;
    TRetInutCTe RetInutCTe;

    bool GerarXML();

    bool LerXML(const QString& CaminhoArquivo);
    bool LerXMLFromString(const QByteArray& xml);
};

} // namespace velvora::cte
