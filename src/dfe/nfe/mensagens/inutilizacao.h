// The request to give up a range of note numbers, and its answer. Both read back from a stored ProcInutNFe.
#pragma once

#include "dfe/mensagens/inutilizacao.h"
#include "dfe/nfe/codigos.h"

namespace velvora::nfe {

struct TRetInutNFe : RetornoDaInutilizacao {
    int nNFIni = 0, nNFFin = 0;

    bool LerXml(const QByteArray& xml);
};

struct TinutNFe : PedidoDeInutilizacao {
    int nNFIni = 0, nNFFin = 0;
    TRetInutNFe RetInutNFe;

    bool GerarXML();

    bool LerXML(const QString& CaminhoArquivo);
    bool LerXMLFromString(const QByteArray& xml);
};

} // namespace velvora::nfe
