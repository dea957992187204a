/*
 * Writes the request for a CT-e's situation and reads two kinds of answer: the old cancellation by
 * itself and the answer to the consultation. In the latter the status decides which groups are
 * read: first the protocol, then the cancellation, then the processed events whatever the status.
 * TRetCancCTe::LerGrupo serves both answers. The caller must set chaveConsultada before LerXml,
 * since the keys are compared while the groups are read.
 */
#include "dfe/cte/mensagens/consulta.h"

#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/evento.h"
#include "dfe/validadores.h"

namespace velvora::cte {

bool TConsSitCTe::GerarXML()
{
    return Escrever("consSitCTe", kFamiliaCTe, [&] {
        EscreverAmbiente("EP03");
        EscreverServico("EP04", "CONSULTAR");
        Gerador.wCampo(tcEsp, "EP05", "chCTe", kTamanhoDaChave, kTamanhoDaChave, Obrigatorio, SomenteNumeros(chCTe),
                       "Chave do CTe");
        // A bad key does not stop the request: its digits are already written, and the caller
        // learns of it from the alert list.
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
    return Tentar(xml, kFamiliaCTe, [&](const Trecho& documento) {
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
    const CamposDoGrupo campos(infCanc);
    LerCabecalho(infCanc);
    Id = infCanc.Atributo("Id").Texto();
    // Under any other status only the header and the Id are taken; the key, date and protocol
    // number are left untouched.
    if (!CstatCanceladoCTe(cStat))
        return;
    chCTe = campos.Texto("chCTe");
    dhRecbto = campos.DataHora("dhRecbto");
    nProt = campos.Texto("nProt");
}

bool SituacaoComProtocolo(int cStat)
{
    constexpr std::array kComProtocolo{100, 101, 110, 129, 150, 151, 155, 301, 302};
    return std::ranges::find(kComProtocolo, cStat) != kComProtocolo.end();
}

bool TRetConsSitCTe::LerXml(const QByteArray& xml)
{
    // Cleared first, so that a status from an earlier reading is not taken for this answer's when
    // its group is absent.
    cStat = protCTe.cStat = retCancCTe.cStat = 0;
    OutraChave.clear();
    // Where a group that gives the key gives another than the one asked about, the first such place.
    const auto conferir = [&](const Trecho& comChave) {
        if (OutraChave.isEmpty() && !chaveConsultada.isEmpty())
            OutraChave = CamposDoGrupo(comChave).OutraChave("chCTe", chaveConsultada);
    };
    return Ler(xml, kFamiliaCTe, "retConsSitCTe", [&](const Trecho& grupo) {
        const CamposDoGrupo campos(grupo);
        if (SituacaoComProtocolo(cStat)) {
            if (const Trecho protocolo = campos.Filho("protCTe")) {
                protCTe = LerProtocolo(protocolo);
                chCTe = protCTe.chCTe;
                if (const Trecho infProt = CamposDoGrupo(protocolo).Filho("infProt"))
                    conferir(infProt);
            }
        }
        // Not an alternative to the test above: a status that passes both reads both groups, and
        // chCTe then ends as the cancellation's key.
        if (CstatCanceladoCTe(cStat)) {
            if (const Trecho infCanc = campos.Caminho({"retCancCTe", "infCanc"})) {
                retCancCTe.LerGrupo(infCanc);
                chCTe = retCancCTe.chCTe;
                conferir(infCanc);
            }
        }
        procEventoCTe.clear();
        registros.clear();
        for (const Trecho& evento : grupo.Filhos("procEventoCTe")) {
            procEventoCTe.push_back(evento.Xml());
            const CamposDoGrupo registro(PartesDoEventoProcessado(evento, "eventoCTe").registro);
            registros.push_back({registro.Texto("tpEvento"), registro.Texto("nProt"), registro.Texto("xMotivo"),
                                 registro.DataHora("dhRegEvento")});
        }
    });
}

} // namespace velvora::cte
