/*
 * Reads, writes and names the protocol of a note and joins it to the note's XML. The work common
 * to such documents is left to ProcessadoDe, built anew in each method from the NF-e family and
 * `Versao`, so `Versao` must be set before any of them is called. The methods here move values
 * between it and the fields of TProcNFe.
 */
#include "dfe/nfe/proc_nfe.h"

#include "dfe/mensagens/mensagem.h"
#include "dfe/nfe/componente.h"
#include "dfe/xml/gerador.h"

namespace velvora::nfe {

CamposDoProtocolo TProcNFe::Campos() const
{
    // Filled by position, so this order must follow that of CamposDoProtocolo, where chNFe becomes
    // `chave`.
    return {tpAmb, verAplic, chNFe, dhRecbto, nProt, digVal, cStat, xMotivo};
}

void TProcNFe::Ler(const Trecho& protNFe, const dfe::TiposDoLeiaute* tipos)
{
    const CamposDoProtocolo lidos = ProcessadoDe(kFamiliaNFe, Versao).Ler(protNFe, tipos);
    tpAmb = lidos.tpAmb;
    verAplic = lidos.verAplic;
    chNFe = lidos.chave;
    dhRecbto = lidos.dhRecbto;
    nProt = lidos.nProt;
    digVal = lidos.digVal;
    cStat = lidos.cStat;
    xMotivo = lidos.xMotivo;
}

QByteArray TProcNFe::ElementosDoProtocolo(const QString& fuso) const
{
    return ProcessadoDe(kFamiliaNFe, Versao).Elementos(Campos(), fuso);
}

std::optional<QByteArray> TProcNFe::GerarXML()
{
    const ProcessadoDe processado(kFamiliaNFe, Versao);
    TGerador alertas;
    ProcessadoDe::Metades metades{XML_NFe, XML_prot};
    // The files are read only when both halves are empty. A half given alone goes to Juntar as it
    // is.
    if (XML_NFe.isEmpty() && XML_prot.isEmpty()) {
        CamposDoProtocolo campos = Campos();
        const auto dosCampos = [&] {
            // ProtocoloDosCampos reads the member and not `campos`, so the key has to be copied
            // first.
            chNFe = campos.chave;
            return ProtocoloDosCampos();
        };
        metades = processado.Carregar({PathNFe, PathRetConsReciNFe, PathRetConsSitNFe}, campos, &CstatCancelada,
                                      dosCampos, alertas);
        chNFe = campos.chave;
        nProt = campos.nProt;
        XML_NFe = metades.Documento;
        XML_prot = metades.Protocolo;
    }
    std::optional<QByteArray> nfeProc = processado.Juntar(metades, alertas);
    ListaDeAlertas = alertas.ListaDeAlertas;
    return nfeProc;
}

QString TProcNFe::ObterNomeArquivo(TdfePadraoNomeProcNFe padrao) const
{
    return ProcessadoDe(kFamiliaNFe, Versao).NomeDoArquivo(padrao, chNFe, nProt);
}

QByteArray TProcNFe::ProtocoloDosCampos() const
{
    const bool deContingencia = verAplic.startsWith("SV");
    // Outside "SV", the state comes from the key's first two digits: 35 gives SP.
    const QString uf = deContingencia ? "SV" : CodigoParaUF(chNFe.left(2).toInt());
    // Compared as text: "4.00" gets an offset, "2.00" gets an empty one.
    const QString fuso = Versao >= "3.10" ? FusoDoMomento(uf, dhRecbto, TimeZoneConf) : QString();
    return ProcessadoDe(kFamiliaNFe, Versao)
        .Protocolo(nProt.contains("ID") ? nProt : "ID" + nProt, ElementosDoProtocolo(fuso));
}

} // namespace velvora::nfe
