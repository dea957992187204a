#include "dfe/cte/mensagens/consulta.h"

#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/validadores.h"

namespace velvora::cte {

bool TConsSitCTe::GerarXML()
{
    return Escrever("consSitCTe", kFamiliaCTe, [&] {
        EscreverAmbiente("EP03");
        EscreverServico("EP04", "CONSULTAR");
        Gerador.wCampo(tcEsp, "EP05", "chCTe", kTamanhoDaChave, kTamanhoDaChave, Obrigatorio, SomenteNumeros(chCTe),
                       "Chave do CTe");
        if (!ValidarChave(chCTe))
            Gerador.wAlerta({"EP05", "chCTe", "Chave do CTe"}, "Chave do CTe inválida");
    });
}

QString TConsSitCTe::ObterNomeArquivo() const
{
    return SomenteNumeros(chCTe) + "-ped-sit.xml";
}

bool TRetCancCTe::LerXml(const QByteArray& xml)
{
    return TentarLer(xml, [&](const Trecho& documento) {
        const Trecho infCanc = documento.Grupo("infCanc");
        if (!infCanc)
            return false;
        LerGrupo(infCanc);
        versao = documento.Grupo("retCancCTe").Atributo("versao").Texto();
        return true;
    });
}

void TRetCancCTe::LerGrupo(const Trecho& infCanc)
{
    LerCabecalho(infCanc);
    Id = infCanc.Atributo("Id=").Texto();
    if (!CstatCanceladoCTe(cStat))
        return;
    chCTe = infCanc.Campo("chCTe").Texto();
    dhRecbto = infCanc.Campo("dhRecbto").DataHora();
    nProt = infCanc.Campo("nProt").Texto();
}

bool SituacaoComProtocolo(int cStat)
{
    constexpr std::array kComProtocolo{100, 101, 110, 129, 150, 151, 155, 301, 302};
    return std::ranges::find(kComProtocolo, cStat) != kComProtocolo.end();
}

bool TRetConsSitCTe::LerXml(const QByteArray& xml)
{
    cStat = protCTe.cStat = retCancCTe.cStat = 0;
    return Ler(xml, "retConsSitCTe", [&](const Trecho& grupo) {
        if (SituacaoComProtocolo(cStat)) {
            if (const Trecho protocolo = grupo.Grupo("protCTe")) {
                protCTe = LerProtocolo(protocolo);
                chCTe = protCTe.chCTe;
            }
        }
        if (CstatCanceladoCTe(cStat)) {
            if (const Trecho infCanc = grupo.Grupo("infCanc")) {
                retCancCTe.LerGrupo(infCanc);
                chCTe = retCancCTe.chCTe;
            }
        }
        procEventoCTe.clear();
        for (const Trecho& evento : grupo.Grupos("procEventoCTe"))
            procEventoCTe.push_back(evento.Xml());
    });
}

} // namespace velvora::cte
