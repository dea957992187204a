/*
 * Writes the request that asks whether a service is up and reads its answer, adding this service's
 * fields to what PedidoDFe::Escrever and RetornoDFe::Ler already handle.
 */
#include "dfe/mensagens/status.h"

#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/tipos_das_respostas.h"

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

bool TRetConsStatServ::LerXml(const QByteArray& xml, const Familia& familia, std::string_view raiz)
{
    return Ler(xml, familia, raiz, [&](const Trecho& grupo) {
        // Ler has already read the status and the other header fields by the time this runs.
        const CamposDoGrupo campos(grupo, Tipos);
        dhRecbto = campos.DataHora("dhRecbto");
        tMed = campos.Inteiro("tMed");
        dhRetorno = campos.DataHora("dhRetorno");
        xObs = campos.Texto("xObs");
    });
}

} // namespace velvora::dfe
