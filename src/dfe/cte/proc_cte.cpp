/*
 * Holds the protocol of a CT-e as fields and joins it to the signed document. Ler fills the fields
 * from a protCTe group and Protocolo turns them back into one. GerarXML collects the two halves,
 * from memory or through the paths, and lets ProcessadoDe join them under the wrapper that the
 * document's own content calls for.
 */
#include "dfe/cte/proc_cte.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/validadores.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/gerador.h"
#include "dfe/xml/texto_xml.h"
#include "dfe/xml/tipo_do_leiaute.h"

#include <QFile>

namespace velvora::cte {
namespace {

/// The CT-e OS has its own wrapper, around the same protocol element.
const Familia& FamiliaDoProcessado(const QByteArray& documento)
{
    // An empty document counts as an ordinary CT-e, as does one in which no CT-e OS element is
    // found.
    return !documento.isEmpty() && !SepararDocumentos(documento, kFamiliaCTeOS).empty() ? kFamiliaCTeOS : kFamiliaCTe;
}

} // namespace

bool CstatCanceladoCTe(int cStat)
{
    return cStat == 101 || cStat == 151 || cStat == 155;
}

CamposDoProtocolo TProcCTe::Campos() const
{
    // Filled by position, so this order must stay that of the members of CamposDoProtocolo.
    return {tpAmb, verAplic, chCTe, dhRecbto, nProt, digVal, cStat, xMotivo};
}

void TProcCTe::Ler(const Trecho& protCTe, const dfe::TiposDoLeiaute* tipos)
{
    const CamposDoProtocolo lidos = ProcessadoDe(kFamiliaCTe, Versao).Ler(protCTe, tipos);
    tpAmb = lidos.tpAmb;
    verAplic = lidos.verAplic;
    chCTe = lidos.chave;
    dhRecbto = lidos.dhRecbto;
    nProt = lidos.nProt;
    digVal = lidos.digVal;
    cStat = lidos.cStat;
    xMotivo = lidos.xMotivo;
    Id = dfe::SemBrancosARecolher(protCTe.Atributo("Id=", "infProt").Texto());
    // Kept as raw XML, since Protocolo appends it unescaped after infProt. A group without a
    // signature clears the one from an earlier reading.
    const Trecho assinatura = protCTe.Filho("Signature");
    Assinatura = assinatura ? assinatura.Xml() : QByteArray();
}

QByteArray TProcCTe::Protocolo(const QString& versaoStr, const TTimeZoneConf& conf) const
{
    // The state whose authority (or shared server) received the document is the key's.
    const QString uf = verAplic.startsWith("SV") ? "SV" : CodigoParaUF(chCTe.left(2).toInt());
    // Without a valid moment there is no offset to look up, and the text stays empty.
    const QString fuso = dhRecbto.isValid() ? FusoDoMomento(uf, dhRecbto, conf) : QString();
    const QByteArray elementos = ProcessadoDe(kFamiliaCTe, Versao).Elementos(Campos(), fuso);
    const QByteArray id = Id.isEmpty() ? QByteArray() : " Id=\"" + EscaparXml(Id).toUtf8() + '"';
    return "<protCTe " + versaoStr.toUtf8() + "><infProt" + id + '>' + elementos + "</infProt>" + Assinatura +
           "</protCTe>";
}

std::optional<QByteArray> TProcCTe::GerarXML()
{
    TGerador alertas;
    const Familia* familia = &kFamiliaCTe;
    try {
        // XML already in memory wins; the file is read only when XML_CTe is empty and the path
        // exists.
        const QByteArray documento = XML_CTe.isEmpty() && QFile::exists(PathCTe) ? LerArquivo(PathCTe) : XML_CTe;
        familia = &FamiliaDoProcessado(documento);
    } catch (const EVEVaDFeErro&) {
        // Carregar and Juntar say why the document cannot be read.
    }
    const ProcessadoDe processado(kFamiliaCTe, Versao, familia);
    ProcessadoDe::Metades metades{XML_CTe, XML_prot};
    // One half given is enough to skip the loading: the other is then not sought in the paths or
    // the fields.
    if (XML_CTe.isEmpty() && XML_prot.isEmpty()) {
        CamposDoProtocolo campos = Campos();
        // Protocolo writes from this object's fields, not from campos, so the key held in campos
        // must be copied to chCTe first.
        const auto dosCampos = [&]() -> QByteArray {
            chCTe = campos.chave;
            return Protocolo("versao=\"" + EscaparXml(Versao) + '"');
        };
        metades = processado.Carregar({PathCTe, PathRetConsReciCTe, PathRetConsSitCTe}, campos, &CstatCanceladoCTe,
                                      dosCampos, alertas);
        chCTe = campos.chave;
        nProt = campos.nProt;
        // The halves stay in the object, so a later call that finds either of them filled joins
        // them as they are and ignores the paths.
        XML_CTe = metades.Documento;
        XML_prot = metades.Protocolo;
    }
    std::optional<QByteArray> cteProc = processado.Juntar(metades, alertas);
    ListaDeAlertas = alertas.ListaDeAlertas;
    return cteProc;
}

QString TProcCTe::ObterNomeArquivo(TdfePadraoNomeProcCTe padrao) const
{
    // The CT-e names its version as it stands: "3.00".
    if (padrao == tpnPublico)
        return NomeSeguro(nProt + "_v" + Versao + "-procCTe.xml");
    return ProcessadoDe(kFamiliaCTe, Versao).NomeDoArquivo(padrao, chCTe, nProt);
}

QByteArray TProcCTe::AtributosDaConexao(const QString& uf, const TTimeZoneConf& fuso) const
{
    QByteArray atributos;
    // An empty value leaves its attribute out altogether.
    const auto atributo = [&](const char* nome, const QString& valor) {
        if (!valor.isEmpty())
            atributos += ' ' + QByteArray(nome) + "=\"" + EscaparXml(valor).toUtf8() + '"';
    };
    atributo("ipTransmissor", Conexao.ipTransmissor);
    atributo("nPortaCon", Conexao.nPortaCon);
    atributo("dhConexao", DataHoraComFuso(Conexao.dhConexao, uf, fuso));
    return atributos;
}

} // namespace velvora::cte
