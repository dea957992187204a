#include "dfe/nfe/mensagens/autorizacao.h"

#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/tipos_das_respostas.h"

namespace velvora::nfe {

TProcNFe LerProtocolo(const Trecho& protNFe)
{
    TProcNFe protocolo;
    // What the authority answers is held to its layout's types, as the answer or the processed note that brought it
    // types them: the protocol's own version, and every field of its infProt.
    const Trecho infProt = protNFe.Filho("infProt");
    const dfe::TiposDoLeiaute* tipos = dfe::TiposDoGrupo(kFamiliaNFe, infProt ? infProt : protNFe, "nfeProc");
    const CamposDoGrupo doProtocolo(protNFe, tipos);
    protocolo.Ler(protNFe, tipos);
    protocolo.XML_prot = protNFe.Xml();
    return protocolo;
}

bool TRetConsReciNFe::LerXML(const QByteArray& xml)
{
    return LerXml(xml, kFamiliaNFe, [&](const Trecho& protNFe) { ProtNFe.push_back(LerProtocolo(protNFe)); });
}

} // namespace velvora::nfe
