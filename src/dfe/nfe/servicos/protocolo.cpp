/*
 * Applies an authority's protocol to a note of the component's list. The note is found by its key,
 * checked, signed if it has to be, given the protocol's fields and, once processed, joined with
 * the protocol's text and perhaps saved. The digest check runs before the note is changed, so a
 * mismatch throws with the note untouched. A key that no note has gives false.
 */
#include "dfe/nfe/servicos/protocolo.h"

#include "base/texto.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/texto_de_notas.h"

#include <QFile>

namespace velvora::nfe {

void ConferirDigest(const TVEVaNFe& componente, const NotaFiscal& nota, const QString& digVal,
                    Qt::CaseSensitivity caixa)
{
    if (componente.Configuracoes.Geral.ValidarDigest && !digVal.isEmpty() &&
        digVal.compare(nota.NFe.signature.DigestValue, caixa) != 0)
        throw EVEVaNFeException("DigestValue do documento " + nota.NumID() + " não confere.");
}

void AnotarProtocolo(NotaFiscal& nota, const TProcNFe& protocolo)
{
    nota.NFe.procNFe = protocolo;
    // AplicarProtocolo therefore takes the text from its own argument, which must not be this same
    // procNFe.
    nota.NFe.procNFe.XML_prot.clear();
}

bool DeveSerGravada(const TVEVaNFe& componente, const NotaFiscal& nota)
{
    const TArquivosConfNFe& arquivos = componente.Configuracoes.Arquivos;
    return arquivos.Salvar && (!arquivos.SalvarApenasNFeProcessadas || nota.Processada());
}

bool AplicarProtocolo(TVEVaNFe& componente, const TProcNFe& protocolo, const QString& versao)
{
    const QString chave = SomenteNumeros(protocolo.chNFe);
    NotaFiscal* nota = chave.isEmpty() ? nullptr : componente.NotasFiscais.Procurar(chave);
    if (!nota)
        return false;

    // DigestValue is base64, where capitals and small letters differ, so the case must match.
    ConferirDigest(componente, *nota, protocolo.digVal, Qt::CaseSensitive);
    // Signing comes first, or the writer would put the protocol into the text too.
    if (CstatProcessado(protocolo.cStat) && !nota->Assinada())
        nota->Assinar();
    AnotarProtocolo(*nota, protocolo);
    if (nota->Processada()) {
        nota->JuntarProtocolo(protocolo.XML_prot, versao);
        if (DeveSerGravada(componente, *nota))
            nota->GravarComProtocolo();
    }
    return true;
}

} // namespace velvora::nfe
