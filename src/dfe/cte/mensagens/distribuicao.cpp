#include "dfe/cte/mensagens/distribuicao.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {
namespace {

TresCTe ResumirConhecimento(const Trecho& cteProc)
{
    const Trecho emitente = cteProc.Grupo("emit"), protocolo = cteProc.Grupo("infProt");
    const QString id = cteProc.Grupo("infCte").Atributo("Id=").Texto();
    return {.chCTe = id.startsWith("CTe") ? id.mid(3, kTamanhoDaChave) : QString(),
            .CNPJCPF = emitente.CampoCNPJCPF(),
            .xNome = emitente.Campo("xNome").Texto(),
            .IE = emitente.Campo("IE").Texto(),
            .dhEmi = cteProc.Grupo("ide").Campo("dhEmi").DataHora(),
            .digVal = protocolo.Campo("digVal").Texto(),
            .dhRecbto = protocolo.Campo("dhRecbto").DataHora(),
            .nProt = protocolo.Campo("nProt").Texto(),
            .cSitCTe = SituacaoDoProtocolo(protocolo.Campo("cStat").Inteiro())};
}

TdocZip LerDocumento(const DocumentoDistribuido& recebido)
{
    TdocZip item{recebido, StrToSchemaCTe(recebido.NomeDoSchema).value_or(schErro)};
    const dfe::DocumentoRecebido lido = recebido.Legivel(kFamiliaCTe);
    const DocumentoXml documento(lido.lido);
    if (const Trecho grupo = documento.Tudo().Grupo("cteProc")) {
        item.XML = ComDeclaracaoUtf8(lido.xml);
        item.resCTe = ResumirConhecimento(grupo);
    }
    if (const Trecho grupo = documento.Tudo().Grupo("procEventoCTe")) {
        item.XML = ComDeclaracaoUtf8(lido.xml);
        item.procEvento.Ler(grupo);
    }
    return item;
}

} // namespace

void TprocEvento::Ler(const Trecho& procEventoCTe)
{
    DadosDoEvento::Ler(procEventoCTe);
    chCTe = procEventoCTe.Campo("chCTe").Texto();
    verEvento = procEventoCTe.Campo("verEvento").Texto();
    detEvento.Ler(procEventoCTe.Grupo("detEvento"));
    detEvento.versao = procEventoCTe.Grupo("detEvento").Atributo("versaoEvento").Texto();
    RetinfEvento.Ler(procEventoCTe.Grupo("retEventoCTe").Grupo("infEvento"));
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

} // namespace velvora::cte
