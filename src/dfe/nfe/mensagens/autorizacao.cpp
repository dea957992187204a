#include "dfe/nfe/mensagens/autorizacao.h"

namespace velvora::nfe {

TProcNFe LerProtocolo(const Trecho& protNFe)
{
    TProcNFe protocolo;
    protocolo.Ler(protNFe);
    protocolo.XML_prot = protNFe.Xml();
    return protocolo;
}

bool TRetConsReciNFe::LerXML(const QByteArray& xml)
{
    return LerXml(xml, kFamiliaNFe, [&](const Trecho& protNFe) { ProtNFe.push_back(LerProtocolo(protNFe)); });
}

} // namespace velvora::nfe
