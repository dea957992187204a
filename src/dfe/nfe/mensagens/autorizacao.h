// The messages on a note's way to authorisation: the service's status, the batch's receipt and its protocols.
#pragma once

#include "dfe/mensagens/recibo.h"
#include "dfe/mensagens/status.h"
#include "dfe/nfe/proc_nfe.h"

namespace velvora::nfe {

struct TConsStatServ : ConsultaDeStatus {
    bool GerarXML() { return ConsultaDeStatus::GerarXML("consStatServ", kFamiliaNFe, ComUF::Sim); }
};

struct TRetConsStatServ : dfe::TRetConsStatServ {
    bool LerXml(const QByteArray& xml) { return dfe::TRetConsStatServ::LerXml(xml, kFamiliaNFe, "retConsStatServ"); }
};

struct TretEnvNFe : RetornoDoEnvio {
    bool LerXml(const QByteArray& xml) { return RetornoDoEnvio::LerXml(xml, kFamiliaNFe, "retEnviNFe"); }
};

struct TConsReciNFe : ConsultaDeRecibo {
    bool GerarXML() { return ConsultaDeRecibo::GerarXML(kFamiliaNFe); }
};

/// A protocol as an answer brings it: XML_prot is the protNFe element exactly as received.
TProcNFe LerProtocolo(const Trecho& protNFe);

struct TRetConsReciNFe : RetornoDoRecibo {
    std::vector<TProcNFe> ProtNFe; ///< Only once the batch is processed.

    bool LerXML(const QByteArray& xml);
};

} // namespace velvora::nfe
