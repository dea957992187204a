#include "dfe/nfe/mensagens/distribuicao.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/nfe/leitor.h"
#include "dfe/xml/namespaces.h"

namespace velvora::nfe {
namespace {

/// What the note's own reader gives: the key of infNFe, the total of the note's own total, the protocol of the key.
TresNFe ResumirNota(const dfe::DocumentoRecebido& nfeProc)
{
    TNFe nota;
    TNFeR(nota).LerXml(nfeProc);
    const TProcNFe& protocolo = nota.procNFe;
    return {{.chNFe = nota.infNFe.Chave().left(kTamanhoDaChave),
             .CNPJCPF = nota.Emit.CNPJCPF,
             .xNome = nota.Emit.xNome,
             .IE = nota.Emit.IE,
             .tpNF = nota.Ide.tpNF,
             .vNF = nota.Total.ICMSTot.vNF,
             .digVal = protocolo.digVal,
             .dhRecbto = protocolo.dhRecbto,
             .cSitNFe = SituacaoDoProtocolo(protocolo.cStat)},
            nota.Ide.dEmi,
            protocolo.nProt};
}

/// A summary tells of an event whose type may be newer than this program, so its code is kept as it came.
TresEvento LerResumoDeEvento(const Trecho& grupo)
{
    const CamposDoGrupo campos(grupo);
    const QString codigo = campos.Texto("tpEvento");
    return {.cOrgao = campos.Inteiro("cOrgao"),
            .CNPJCPF = campos.CNPJCPF(),
            .chNFe = campos.Texto("chNFe"),
            .dhEvento = campos.DataHora("dhEvento"),
            .tpEvento = DoCodigo<TdfeTpEvento>(codigo),
            .CodigoDoEvento = codigo,
            .nSeqEvento = campos.Inteiro("nSeqEvento"),
            .xEvento = campos.Texto("xEvento"),
            .dhRecbto = campos.DataHora("dhRecbto"),
            .nProt = campos.Texto("nProt")};
}

TdocZip LerDocumento(const DocumentoDistribuido& recebido)
{
    TdocZip item{recebido, StrToSchemaNFe(recebido.NomeDoSchema)};
    const dfe::DocumentoRecebido lido = recebido.Legivel(kFamiliaNFe);
    const std::shared_ptr<const DocumentoXml> documento = lido.Indexado();
    // Each kind by the document's root alone.
    const QByteArray raiz = RaizDoDocumento(lido.lido).nome;
    const Trecho grupo = documento->Tudo().Grupo(raiz.toStdString());
    if (raiz == "resNFe" || raiz == "resEvento" || raiz == "nfeProc" || raiz == "procEventoNFe")
        item.XML = ComDeclaracaoUtf8(lido.xml);
    if (raiz == "resNFe")
        item.resNFe = {ResumoDeNota::De(grupo), EmissaoDaNota(grupo), CamposDoGrupo(grupo).Texto("nProt")};
    else if (raiz == "resEvento")
        item.resEvento = LerResumoDeEvento(grupo);
    else if (raiz == "nfeProc")
        item.resNFe = ResumirNota(lido);
    else if (raiz == "procEventoNFe")
        item.procEvento.Ler(grupo);
    return item;
}

} // namespace

QDateTime EmissaoDaNota(const Trecho& nota)
{
    const CamposDoGrupo campos(nota);
    const QDateTime momento = campos.DataHora("dhEmi");
    return momento.isValid() ? momento : campos.Data("dEmi");
}

ResumoDeNota ResumoDeNota::De(const Trecho& resumo)
{
    const CamposDoGrupo campos(resumo);
    return {.chNFe = campos.Texto("chNFe"),
            .CNPJCPF = campos.CNPJCPF(),
            .xNome = campos.Texto("xNome"),
            .IE = campos.Texto("IE"),
            .tpNF = campos.Codigo<TdfeTipoNFe>("tpNF"),
            .vNF = campos.Moeda("vNF"),
            .digVal = campos.Texto("digVal"),
            .dhRecbto = campos.DataHora("dhRecbto"),
            .cSitNFe = campos.Codigo<TSituacaoDFe>("cSitNFe")};
}

void TprocEvento::Ler(const Trecho& procEventoNFe)
{
    const auto [evento, registro] = PartesDoEventoProcessado(procEventoNFe, "evento");
    const CamposDoGrupo infEvento(evento);
    chNFe = infEvento.Texto("chNFe");
    if (CodigoDoEvento = LerSeConstruido(evento); !CodigoDoEvento.isEmpty())
        return;
    verEvento = infEvento.Texto("verEvento");
    detEvento.Ler(infEvento.Exigido("detEvento"));
    RetinfEvento.Ler(registro);
}

bool TRetDistDFeInt::LerXml(const QByteArray& xml)
{
    return RetornoDaDistribuicao::LerXml(
        xml, [&](const DocumentoDistribuido& recebido) { docZip.push_back(LerDocumento(recebido)); });
}

bool TRetDistDFeInt::LerXMLFromFile(const QString& caminho)
{
    return LerXml(LerArquivo(caminho));
}

} // namespace velvora::nfe
