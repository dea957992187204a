#include "dfe/cte/mensagens/autorizacao.h"

#include "dfe/mensagens/tipos_das_respostas.h"

namespace velvora::cte {

TProcCTe LerProtocolo(const Trecho& protCTe)
{
    TProcCTe protocolo;
    // What the authority answers is held to its layout's types, as the answer that brought it types them, or else
    // (a consultation's, whose schema leaves the protocol's content unchecked) as a processed CT-e's.
    const Trecho infProt = protCTe.Filho("infProt");
    protocolo.Ler(protCTe, dfe::TiposDoGrupo(kFamiliaCTe, infProt ? infProt : protCTe, "cteProc"));
    protocolo.XML_prot = protCTe.Xml();
    return protocolo;
}

bool TRetConsReciCTe::LerXML(const QByteArray& xml)
{
    return LerXml(xml, kFamiliaCTe, [&](const Trecho& protCTe) { ProtCTe.push_back(LerProtocolo(protCTe)); });
}

} // namespace velvora::cte
