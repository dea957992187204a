/*
 * Reads the documents that the distribution service hands to a party. For each one, LerDocumento
 * unpacks the text and looks at its root: a processed CT-e goes through the full CT-e reader and
 * is summed up in resCTe, a processed event goes to TprocEvento::Ler, and any other kind keeps
 * only what came with it. An event is held to its types in two steps, the common fields first and
 * the detail of its type afterwards, before the detail's values are taken.
 */
#include "dfe/cte/mensagens/distribuicao.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/cte/leitor.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/tipos_das_respostas.h"
#include "dfe/xml/namespaces.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {
namespace {

/// What the CT-e's own reader gives: the key of infCte, the protocol of the key.
TresCTe ResumirConhecimento(const dfe::DocumentoRecebido& cteProc)
{
    TCTe conhecimento;
    // The reader throws for a CT-e that it refuses, so a summary is made only from one that passed
    // its checks, the key's included.
    TCTeR(conhecimento).LerXml(cteProc);
    const QString& id = conhecimento.infCTe.Id;
    const TProcCTe& protocolo = conhecimento.procCTe;
    // The prefix "CTe" takes three characters and the 44 of the key follow. An Id without the
    // prefix gives an empty chCTe.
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

/// The detail of the kinds whose detail is read by type, as the events' published layouts type them.
constexpr dfe::TipoDoLeiaute kDoEvento[] = {
    {"evCancCTe", "descEvento", dfe::TipoDoLeiaute::Codigos, 0, 0, 0, 0, "Cancelamento"},
    {"evCancCTe", "nProt", dfe::TipoDoLeiaute::Digitos, 15, 15, 0, 0, ""},
    {"evCancCTe", "xJust", dfe::TipoDoLeiaute::Texto, 15, 255, 0, 0, ""},
    {"evCCeCTe", "descEvento", dfe::TipoDoLeiaute::Codigos, 0, 0, 0, 0,
     "Carta de Corre\u00e7\u00e3o|Carta de Correcao"},
    {"infCorrecao", "campoAlterado", dfe::TipoDoLeiaute::Texto, 1, 20, 2, 0, ""},
    {"infCorrecao", "grupoAlterado", dfe::TipoDoLeiaute::Texto, 1, 20, 2, 0, ""},
    {"infCorrecao", "nroItemAlterado", dfe::TipoDoLeiaute::Padrao, 0, 0, 0, 0, "[1-9][0-9]|0?[1-9]"},
    {"infCorrecao", "valorAlterado", dfe::TipoDoLeiaute::Texto, 1, 500, 2, 0, ""},
};

const dfe::TiposDoLeiaute& TiposDoEvento()
{
    static const dfe::TiposDoLeiaute tipos(kDoEvento);
    return tipos;
}

TdocZip LerDocumento(const DocumentoDistribuido& recebido)
{
    // The schema comes from the name that the service declared, with schErro for an unknown one.
    // It is kept for the caller and does not steer the reading below.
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
    // Every field of it, its author's and its registration's, and the detail of its type, are held to their types
    // before any is read.
    const dfe::TiposDoLeiaute* tipos = dfe::TiposDaRaiz(kFamiliaCTe, "procEventoCTe");
    CamposDoGrupo::ConferirDesde(procEventoCTe, *tipos);
    const auto [evento, registro] = PartesDoEventoProcessado(procEventoCTe, "eventoCTe");
    const CamposDoGrupo infEvento(evento, tipos);
    chCTe = infEvento.Texto("chCTe");
    // A code that is not empty ends the reading: the key and the code are kept, while verEvento,
    // detEvento and RetinfEvento are not filled.
    if (CodigoDoEvento = LerSeConstruido(evento); !CodigoDoEvento.isEmpty())
        return;
    verEvento = infEvento.Texto("verEvento");
    const Trecho detalhes = infEvento.Exigido("detEvento");
    const Trecho doTipo = DetalhesDoTipo(detalhes);
    // Made only for the check that comes with giving it a type table; the values are read by
    // detEvento.Ler further on. Corrections repeat, so each gets its own check below.
    [[maybe_unused]] const CamposDoGrupo tipado(doTipo, &TiposDoEvento());
    for (const Trecho& correcao : doTipo.Filhos("infCorrecao"))
        [[maybe_unused]] const CamposDoGrupo corrigido(correcao, &TiposDoEvento());
    detEvento.Ler(doTipo);
    // The attribute stands on detEvento itself, while doTipo may be the group inside it.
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
