#include "dfe/mensagens/recibo.h"

#include "base/texto.h"
#include "dfe/mensagens/campos_do_grupo.h"

namespace velvora::dfe {

bool RetornoDoEnvio::LerXml(const QByteArray& xml, std::string_view raiz)
{
    return Ler(xml, raiz, [&](const Trecho& grupo) {
        const CamposDoGrupo campos(grupo);
        infRec.nRec = campos.Texto("nRec");
        infRec.dhRecbto = campos.DataHora("dhRecbto");
        infRec.tMed = campos.Inteiro("tMed");
    });
}

bool ConsultaDeRecibo::GerarXML(const Familia& familia)
{
    return Escrever(familia.Tag("consReci"), familia, [&] {
        EscreverAmbiente("BP03");
        Gerador.wCampo(tcEsp, "BP04", "nRec", 15, 15, Obrigatorio, nRec, "Numero do recibo");
    });
}

QString ConsultaDeRecibo::ObterNomeArquivo() const
{
    return SomenteNumeros(nRec) + "-ped-rec.xml";
}

bool RetornoDoRecibo::LerXml(const QByteArray& xml, const Familia& familia,
                             const std::function<void(const Trecho&)>& protocolo)
{
    return Ler(xml, familia.Tag("retConsReci"), [&](const Trecho& grupo) {
        const CamposDoGrupo campos(grupo);
        nRec = campos.Texto("nRec");
        cMsg = campos.Inteiro("cMsg");
        xMsg = campos.Texto("xMsg");
        if (cStat == kLoteProcessado)
            std::ranges::for_each(grupo.Grupos(familia.Tag("prot")), protocolo);
    });
}

void AguardarOLote(const TWebServicesConf& conf, Relogio& relogio, const std::function<bool()>& emProcessamento)
{
    relogio.Dormir(conf.AguardarConsultaRet);
    for (int tentativa = 0; emProcessamento() && tentativa < conf.TentativasEfetivas(); ++tentativa)
        relogio.Dormir(conf.IntervaloEfetivo());
}

} // namespace velvora::dfe
