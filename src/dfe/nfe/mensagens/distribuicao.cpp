#include "dfe/nfe/mensagens/distribuicao.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/chave.h"

namespace velvora::nfe {
namespace {

TresNFe ResumirNota(const Trecho& nfeProc)
{
    const Trecho emitente = nfeProc.Grupo("emit"), ide = nfeProc.Grupo("ide"), protocolo = nfeProc.Grupo("infProt");
    return {{.chNFe = SomenteNumeros(nfeProc.Grupo("infNFe").Atributo("Id=").Texto()).left(kTamanhoDaChave),
             .CNPJCPF = emitente.CampoCNPJCPF(),
             .xNome = emitente.Campo("xNome").Texto(),
             .IE = emitente.Campo("IE").Texto(),
             .tpNF = ide.Campo("tpNF").Codigo<TdfeTipoNFe>(),
             .vNF = nfeProc.Grupo("total").Campo("vNF").Moeda(),
             .digVal = protocolo.Campo("digVal").Texto(),
             .dhRecbto = protocolo.Campo("dhRecbto").DataHora(),
             .cSitNFe = SituacaoDoProtocolo(protocolo.Campo("cStat").Inteiro())},
            EmissaoDaNota(ide),
            protocolo.Campo("nProt").Texto()};
}

TresEvento LerResumoDeEvento(const Trecho& grupo)
{
    return {.cOrgao = grupo.Campo("cOrgao").Inteiro(),
            .CNPJCPF = grupo.CampoCNPJCPF(),
            .chNFe = grupo.Campo("chNFe").Texto(),
            .dhEvento = grupo.Campo("dhEvento").DataHora(),
            .tpEvento = grupo.Campo("tpEvento").Codigo<TdfeTpEvento>(),
            .CodigoDoEvento = grupo.Campo("tpEvento").Texto(),
            .nSeqEvento = grupo.Campo("nSeqEvento").Inteiro(),
            .xEvento = grupo.Campo("xEvento").Texto(),
            .dhRecbto = grupo.Campo("dhRecbto").DataHora(),
            .nProt = grupo.Campo("nProt").Texto()};
}

TdocZip LerDocumento(const DocumentoDistribuido& recebido)
{
    TdocZip item{recebido, StrToSchemaNFe(recebido.NomeDoSchema)};
    const dfe::DocumentoRecebido lido = recebido.Legivel(kFamiliaNFe);
    const DocumentoXml documento(lido.lido);
    const auto procurar = [&](std::string_view raiz) {
        const Trecho grupo = documento.Tudo().Grupo(raiz);
        if (grupo)
            item.XML = ComDeclaracaoUtf8(lido.xml);
        return grupo;
    };

    if (const Trecho grupo = procurar("resNFe"))
        item.resNFe = {ResumoDeNota::De(grupo), EmissaoDaNota(grupo), grupo.Campo("nProt").Texto()};
    if (const Trecho grupo = procurar("resEvento"))
        item.resEvento = LerResumoDeEvento(grupo);
    if (const Trecho grupo = procurar("nfeProc"))
        item.resNFe = ResumirNota(grupo);
    if (const Trecho grupo = procurar("procEventoNFe"))
        item.procEvento.Ler(grupo);
    return item;
}

} // namespace

QDateTime EmissaoDaNota(const Trecho& nota)
{
    const QDateTime momento = nota.Campo("dhEmi").DataHora();
    return momento.isValid() ? momento : nota.Campo("dEmi").Data().startOfDay();
}

ResumoDeNota ResumoDeNota::De(const Trecho& resumo)
{
    return {.chNFe = resumo.Campo("chNFe").Texto(),
            .CNPJCPF = resumo.CampoCNPJCPF(),
            .xNome = resumo.Campo("xNome").Texto(),
            .IE = resumo.Campo("IE").Texto(),
            .tpNF = resumo.Campo("tpNF").Codigo<TdfeTipoNFe>(),
            .vNF = resumo.Campo("vNF").Moeda(),
            .digVal = resumo.Campo("digVal").Texto(),
            .dhRecbto = resumo.Campo("dhRecbto").DataHora(),
            .cSitNFe = resumo.Campo("cSitNFe").Codigo<TSituacaoDFe>()};
}

void TprocEvento::Ler(const Trecho& procEventoNFe)
{
    DadosDoEvento::Ler(procEventoNFe);
    chNFe = procEventoNFe.Campo("chNFe").Texto();
    verEvento = procEventoNFe.Campo("verEvento").Texto();
    detEvento.Ler(procEventoNFe.Grupo("detEvento"));
    RetinfEvento.Ler(procEventoNFe.Grupo("retEvento").Grupo("infEvento"));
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
