#include "dfe/mensagens/status.h"

namespace velvora::dfe {

bool ConsultaDeStatus::GerarXML(QByteArrayView raiz, const Familia& familia, ComUF comUF)
{
    return Escrever(raiz, familia, [&] {
        EscreverAmbiente("FP03");
        if (comUF == ComUF::Sim)
            Gerador.wCampo(tcInt, "FP04", "cUF", 2, 2, Obrigatorio, cUF, kRotuloDaUF);
        EscreverServico("FP05", "STATUS");
    });
}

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
