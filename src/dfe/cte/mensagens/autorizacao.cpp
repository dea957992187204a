#include "dfe/cte/mensagens/autorizacao.h"

namespace velvora::cte {

TProcCTe LerProtocolo(const Trecho& protCTe)
{
    TProcCTe protocolo;
    protocolo.Ler(protCTe);
    protocolo.XML_prot = protCTe.Xml();
    return protocolo;
}

bool TRetConsReciCTe::LerXML(const QByteArray& xml)
{
    return LerXml(xml, kFamiliaCTe, [&](const Trecho& protCTe) { ProtCTe.push_back(LerProtocolo(protCTe)); });
}

} // namespace velvora::cte
