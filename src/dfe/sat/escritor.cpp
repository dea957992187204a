/*
 * Writes a sale or its cancellation as XML. Escrever restarts the text, opens the root and lets a
 * callback describe the fields through a LeiauteSAT; the signature, if due, comes last inside the
 * root. The writers keep references, so the document must outlive them.
 */
#include "dfe/sat/escritor.h"

#include "dfe/sat/leiaute/leiaute_sat.h"

namespace velvora::sat {

void IniciarDocumento(TGerador& gerador)
{
    gerador.ArquivoFormatoXML = kDeclaracaoUtf8;
    if (gerador.Opcoes.IdentarXML)
        gerador.wTexto("\r\n");
}

EscritorSAT::EscritorSAT(DocumentoSAT& documento) : assinatura_(documento.signature)
{
    Gerador.Opcoes.RetirarAcentos = documento.RetirarAcentos;
    Gerador.Opcoes.IdentarXML = documento.IdentarXML;
    Gerador.Opcoes.TamanhoIdentacao = documento.TamanhoIdentacao;
    Gerador.IgnorarTagNivel = "|?xml version|CFe xmlns|infCFe versao|obsCont|obsFisco|";
}

bool EscritorSAT::Escrever(const char* raiz, const QString& chave, Forma forma,
                           const std::function<void(const LeiauteSAT&)>& descrever)
{
    IniciarDocumento(Gerador);
    const LeiauteSAT xml(Gerador, forma, Opcoes);
    xml.Grupo(raiz, {}, [&] {
        descrever(xml);
        if (assinatura_.DeveSerGerada(Opcoes.GerarTagAssinatura)) {
            // The URI must be set before GerarXML is called on the signature; the key goes in by
            // its digits alone.
            assinatura_.URI = SomenteNumeros(chave);
            Gerador.wTexto(assinatura_.GerarXML(kPrefixoCFe, Gerador.Opcoes.IdentarXML));
        }
    });
    // An alert does not stop the writing: after false, the text is still in the generator.
    return Gerador.ListaDeAlertas.isEmpty();
}

TCFeW::TCFeW(TCFe& cfe) : EscritorSAT(cfe), cfe_(cfe)
{
    // Taken once, at construction; a later change to the document does not reach this writer.
    Opcoes.AjustarTagNro = cfe.AjustarTagNro;
}

bool TCFeW::GerarXml(Forma forma)
{
    return Escrever("CFe", cfe_.infCFe.ID, forma, [&](const LeiauteSAT& xml) { DescreverCFe(xml, cfe_); });
}

QString TCFeW::ObterNomeArquivo() const
{
    return SomenteNumeros(cfe_.infCFe.ID) + "-cfe.xml";
}

bool TCFeCancW::GerarXml(Forma forma)
{
    return Escrever("CFeCanc", cancelamento_.infCFe.ID, forma,
                    [&](const LeiauteSAT& xml) { DescreverCancelamento(xml, cancelamento_); });
}

QString TCFeCancW::ObterNomeArquivo() const
{
    return SomenteNumeros(cancelamento_.infCFe.ID) + "-can-cfe.xml";
}

} // namespace velvora::sat
