/*
 * Applies an authority's protocol to a CT-e: compares digests, copies the protocol's fields into
 * the document, joins the signed XML with the protocol text, and saves the file when the settings
 * allow. The functions hold no state; results land in the Conhecimento passed in.
 */
#include "dfe/cte/servicos/protocolo.h"

#include "dfe/cte/componente.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {

void ConferirDigest(const TVEVaCTe& componente, const Conhecimento& conhecimento, const QString& digVal,
                    Qt::CaseSensitivity caixa)
{
    const QString& assinado = conhecimento.CTe.signature.DigestValue;
    // An empty digest on either side skips the check.
    if (componente.Configuracoes.Geral.ValidarDigest && !digVal.isEmpty() && !assinado.isEmpty() &&
        digVal.compare(assinado, caixa) != 0)
        throw EVEVaCTeException("DigestValue do documento " + conhecimento.NumID() + " não confere.");
}

bool AnotarProtocolo(Conhecimento& conhecimento, const TProcCTe& campos, const QByteArray& protocolo,
                     const QString& versao)
{
    TProcCTe& procCTe = conhecimento.CTe.procCTe;
    // The assignment below replaces the whole struct, so the document's own version is kept aside
    // and put back.
    const QString versaoDoDocumento = procCTe.Versao;
    procCTe = campos;
    procCTe.Versao = versaoDoDocumento;
    procCTe.XML_CTe.clear();
    procCTe.XML_prot.clear();
    // The fields are already taken over here; false only says that no processed XML was built.
    if (protocolo.isEmpty())
        return false;

    TProcCTe processado;
    processado.Versao = versao;
    // XML allows a declaration only at the very start, so it is removed before the text is
    // embedded.
    processado.XML_CTe = RetirarDeclaracao(conhecimento.XMLAssinado());
    processado.XML_prot = protocolo;
    const std::optional<QByteArray> cteProc = processado.GerarXML();
    if (cteProc)
        conhecimento.SetXMLOriginal(*cteProc);
    return cteProc.has_value();
}

void GravarProcessado(TVEVaCTe& componente, Conhecimento& conhecimento)
{
    const TArquivosConfCTe& arquivos = componente.Configuracoes.Arquivos;
    if (arquivos.Salvar && (!arquivos.SalvarApenasCTeProcessados || conhecimento.Processado()))
        conhecimento.GravarComProtocolo();
}

} // namespace velvora::cte
