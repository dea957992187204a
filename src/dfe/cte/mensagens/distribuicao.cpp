#include "dfe/cte/mensagens/distribuicao.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/cte/leitor.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/xml/namespaces.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {
namespace {

/// What the CT-e's own reader gives: the key of infCte, the protocol of the key.
TresCTe ResumirConhecimento(const dfe::DocumentoRecebido& cteProc)
{
    TCTe conhecimento;
    TCTeR(conhecimento).LerXml(cteProc);
    const QString& id = conhecimento.infCTe.Id;
    const TProcCTe& protocolo = conhecimento.procCTe;
    return {.chCTe = id.startsWith("CTe") ? id.mid(3, kTamanhoDaChave) : QString(),
            .CNPJCPF = conhecimento.emit.CNPJ,
            .xNome = conhecimento.emit.xNome,
            .IE = conhecimento.emit.IE,
            .dhEmi = conhecimento.ide.dhEmi,
            .digVal = protocolo.digVal,
            .dhRecbto = protocolo.dhRecbto,
            .nProt = protocolo.nProt,
            .cSitCTe = SituacaoDoProtocolo(protocolo.cStat)};
}

TdocZip LerDocumento(const DocumentoDistribuido& recebido)
{
    TdocZip item{recebido, StrToSchemaCTe(recebido.NomeDoSchema).value_or(schErro)};
    const dfe::DocumentoRecebido lido = recebido.Legivel(kFamiliaCTe);
    // Each kind by the document's root alone.
    const QByteArray raiz = RaizDoDocumento(lido.lido).nome;
    if (raiz == kFamiliaCTe.Processado()) {
        item.XML = ComDeclaracaoUtf8(lido.xml);
        item.resCTe = ResumirConhecimento(lido);
    } else if (raiz == "procEventoCTe") {
        item.XML = ComDeclaracaoUtf8(lido.xml);
        item.procEvento.Ler(lido.Indexado()->Tudo().Grupo("procEventoCTe"));
    }
    return item;
}

} // namespace

void TprocEvento::Ler(const Trecho& procEventoCTe)
{
    const auto [evento, registro] = PartesDoEventoProcessado(procEventoCTe, "eventoCTe");
    const CamposDoGrupo infEvento(evento);
    chCTe = infEvento.Texto("chCTe");
    if (CodigoDoEvento = LerSeConstruido(evento); !CodigoDoEvento.isEmpty())
        return;
    verEvento = infEvento.Texto("verEvento");
    const Trecho detalhes = infEvento.Exigido("detEvento");
    detEvento.Ler(DetalhesDoTipo(detalhes));
    detEvento.versao = detalhes.Atributo("versaoEvento").Texto();
    RetinfEvento.Ler(registro);
}

bool TRetDistDFeInt::LerXml(const QByteArray& xml)
{
    return RetornoDaDistribuicao::LerXml(
        xml, kFamiliaCTe, [&](const DocumentoDistribuido& recebido) { docZip.push_back(LerDocumento(recebido)); });
}

bool TRetDistDFeInt::LerXMLFromFile(const QString& caminho)
{
    return LerXml(LerArquivo(caminho));
}

} // namespace velvora::cte
