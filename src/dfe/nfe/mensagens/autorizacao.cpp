#include "dfe/nfe/mensagens/autorizacao.h"

namespace velvora::nfe {

bool TConsStatServ::GerarXML()
{
    return Escrever("consStatServ", kFamiliaNFe, [&] {
        EscreverAmbiente("FP03");
        Gerador.wCampo(tcInt, "FP04", "cUF", 2, 2, Obrigatorio, cUF, kRotuloDaUF);
        EscreverServico("FP05", "STATUS");
    });
}

TProcNFe LerProtocolo(const Trecho& protNFe)
{
    TProcNFe protocolo;
    protocolo.Ler(protNFe.Grupo("infProt"));
    protocolo.XML_prot = protNFe.Xml();
    return protocolo;
}

bool TRetConsReciNFe::LerXML(const QByteArray& xml)
{
    return LerXml(xml, kFamiliaNFe, [&](const Trecho& protNFe) { ProtNFe.push_back(LerProtocolo(protNFe)); });
}

} // namespace velvora::nfe
