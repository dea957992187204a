// The messages on a CT-e's way to authorisation: the service's status, the batch's receipt and its protocols.
#pragma once

#include "dfe/cte/proc_cte.h"
#include "dfe/mensagens/recibo.h"
#include "dfe/mensagens/status.h"

namespace velvora::cte {

/// The CT-e's request does not name the state: the header does.
struct TConsStatServ : ConsultaDeStatus {
    bool GerarXML() { return ConsultaDeStatus::GerarXML("consStatServCte", kFamiliaCTe, ComUF::Nao); }
};

struct TRetConsStatServ : dfe::TRetConsStatServ {
    bool LerXml(const QByteArray& xml) { return dfe::TRetConsStatServ::LerXml(xml, kFamiliaCTe, "retConsStatServCte"); }
};

struct TretEnvCTe : RetornoDoEnvio {
    bool LerXml(const QByteArray& xml) { return RetornoDoEnvio::LerXml(xml, kFamiliaCTe, "retEnviCte"); }
};

struct TConsReciCTe : ConsultaDeRecibo {
    bool GerarXML() { return ConsultaDeRecibo::GerarXML(kFamiliaCTe); }
};

/// A protocol as an answer brings it: XML_prot is the protCTe element exactly as received.
TProcCTe LerProtocolo(const Trecho& protCTe);

struct TRetConsReciCTe : RetornoDoRecibo {
    std::vector<TProcCTe> ProtCTe; ///< Only once the batch is processed.

    bool LerXML(const QByteArray& xml);
};

} // namespace velvora::cte
