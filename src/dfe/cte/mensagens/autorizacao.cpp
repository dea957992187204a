#include "dfe/cte/mensagens/autorizacao.h"

#include "dfe/mensagens/tipos_das_respostas.h"

namespace velvora::cte {

TProcCTe LerProtocolo(const Trecho& protCTe)
{
    TProcCTe protocolo;
    // What the authority answers is held to its layout's types, a file of ours to what it was written with.
    protocolo.Ler(protCTe, &TiposDasRespostasDoCTe());
    protocolo.XML_prot = protCTe.Xml();
    return protocolo;
}

bool TRetConsReciCTe::LerXML(const QByteArray& xml)
{
    return LerXml(xml, kFamiliaCTe, [&](const Trecho& protCTe) { ProtCTe.push_back(LerProtocolo(protCTe)); });
}

} // namespace velvora::cte
