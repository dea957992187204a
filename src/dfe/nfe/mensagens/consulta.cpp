#include "dfe/nfe/mensagens/consulta.h"

#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/nfe/componente.h"

namespace velvora::nfe {

bool TConsSitNFe::GerarXML()
{
    return Escrever("consSitNFe", kFamiliaNFe, [&] {
        EscreverAmbiente("EP03");
        EscreverServico("EP04", "CONSULTAR");
        Gerador.wCampo(tcEsp, "EP05", "chNFe", kTamanhoDaChave, kTamanhoDaChave, Obrigatorio, chNFe, "Chave da NFe");
    });
}

QString TConsSitNFe::ObterNomeArquivo() const
{
    return SomenteNumeros(chNFe) + "-ped-sit.xml";
}

bool TRetCancNFe::LerXml(const QByteArray& xml)
{
    return Ler(xml, "infCanc", [&](const Trecho& grupo) {
        if (CstatCancelada(cStat))
            LerGrupo(grupo);
    });
}

void TRetCancNFe::LerGrupo(const Trecho& infCanc)
{
    LerCabecalho(infCanc);
    chNFE = infCanc.Campo("chNFe").Texto();
    dhRecbto = infCanc.Campo("dhRecbto").DataHora();
    nProt = infCanc.Campo("nProt").Texto();
}

bool TRetConsSitNFe::LerXml(const QByteArray& xml, std::string_view raiz)
{
    return Ler(xml, raiz, [&](const Trecho& grupo) {
        nRec = grupo.Campo("nRec").Texto();
        dhRecbto = grupo.Campo("dhRecbto").DataHora();
        chNfe = grupo.Campo("chNFe").Texto();

        const bool comProtocolo = cStat == kLoteProcessado || CstatProcessado(cStat) || CstatCancelada(cStat);
        protNFe = LerProtocolo(comProtocolo ? grupo.Grupo("protNFe") : Trecho());
        retCancNFe.LerGrupo(CstatCancelada(cStat) ? grupo.Grupo("infCanc") : Trecho());

        procEventoNFe.clear();
        for (const Trecho& elemento : grupo.Grupos("procEventoNFe")) {
            TRetEventoNFe& evento = procEventoNFe.emplace_back();
            evento.XML = elemento.Xml();
            evento.LerXml(evento.XML);
        }
    });
}

} // namespace velvora::nfe
