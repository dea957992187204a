#include "dfe/mensagens/status.h"

namespace velvora::dfe {

bool TRetConsStatServ::LerXml(const QByteArray& xml, std::string_view raiz)
{
    return Ler(xml, raiz, [&](const Trecho& grupo) {
        dhRecbto = grupo.Campo("dhRecbto").DataHora();
        tMed = grupo.Campo("tMed").Inteiro();
        dhRetorno = grupo.Campo("dhRetorno").DataHora();
        xObs = grupo.Campo("xObs").Texto();
    });
}

} // namespace velvora::dfe
