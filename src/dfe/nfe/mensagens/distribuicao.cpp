#include "dfe/nfe/mensagens/distribuicao.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/tipos_das_respostas.h"
#include "dfe/nfe/leiaute/leiaute_nfe.h"
#include "dfe/nfe/leitor.h"
#include "dfe/nfe/mensagens/autorizacao.h"
#include "dfe/xml/namespaces.h"

namespace velvora::nfe {
namespace {

/// The groups without which no note is whole.
constexpr std::array kGruposDaNota{"ide", "emit", "det", "total", "transp"};

/// What a summary tells of a whole note, read by the note's own layout at the places that its reader reads, each value
/// held to the types of that layout as the reader holds it: the key of infNFe's Id, the issuer and the
/// identification, the total of infNFe's own total, and the protocol, which the gate has held to the key. The items,
/// which no summary tells of, are left to the reader of an import.
TresNFe ResumirNota(const dfe::DocumentoRecebido& nfeProc)
{
    TLeitor leitor(nfeProc.Indexado());
    const CamposDoGrupo processado(leitor.Tudo().Grupo("nfeProc"));
    const Trecho infNFe = CamposDoGrupo(processado.Exigido("NFe")).Exigido("infNFe");
    TNFe nota;
    nota.infNFe.ID = dfe::SemBrancosARecolher(infNFe.Atributo("Id").Texto());
    if (nota.infNFe.Chave().isEmpty())
        throw EVEVaDFeErro(AtributoQueFalta(infNFe, "Id"));
    ConferirIdDaNota(infNFe);
    nota.infNFe.Versao = LerDouble(infNFe.Atributo("versao").Texto()).value_or(nota.infNFe.Versao);
    for (const char* grupo : kGruposDaNota) {
        if (!infNFe.Filho(grupo))
            throw EVEVaDFeErro(GrupoQueFalta(infNFe, grupo));
    }

    leitor.Grupo = infNFe;
    leitor.Tipos = TiposDaNFe(nota.infNFe.Versao);
    const OpcoesDoEscritor semUso;
    const LeiauteNFe xml(Leiaute(leitor), nota, semUso);
    xml.Grupo("ide", "B01", [&] { DescreverIde(xml, nota.Ide); });
    DescreverPartes(xml, nota);
    xml.Grupo("total", "W01", [&] { DescreverTotal(xml, nota.Total); });
    nota.procNFe = LerProtocolo(processado.Filho("protNFe"));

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
    const CamposDoGrupo campos(grupo, dfe::TiposDaRaiz(kFamiliaNFe, "resEvento"));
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

/// What the published schemas require of each summary, in their order: every field but digVal, the issuer by
/// CNPJ or CPF.
constexpr std::initializer_list<std::initializer_list<const char*>> kCamposDoResumoDeNota{
    {"chNFe"}, {"CNPJ", "CPF"}, {"xNome"}, {"IE"}, {"dhEmi"}, {"tpNF"}, {"vNF"}, {"dhRecbto"}, {"nProt"}, {"cSitNFe"}};
constexpr std::initializer_list<std::initializer_list<const char*>> kCamposDoResumoDeEvento{
    {"cOrgao"},     {"CNPJ", "CPF"}, {"chNFe"},    {"dhEvento"}, {"tpEvento"},
    {"nSeqEvento"}, {"xEvento"},     {"dhRecbto"}, {"nProt"}};

/// The detail of the events whose detail is read here, each by its own published layout.
constexpr TipoDoLeiaute kDoCancelamento[] = {
    {"detEvento", "descEvento", TipoDoLeiaute::Codigos, 0, 0, 0, 0, "Cancelamento"},
    {"detEvento", "nProt", TipoDoLeiaute::Digitos, 15, 15, 0, 0, ""},
    {"detEvento", "xJust", TipoDoLeiaute::Texto, 15, 255, 0, 0, ""},
};
constexpr TipoDoLeiaute kDaCartaDeCorrecao[] = {
    {"detEvento", "descEvento", TipoDoLeiaute::Codigos, 0, 0, 0, 0, "Carta de Corre\u00e7\u00e3o|Carta de Correcao"},
    {"detEvento", "xCorrecao", TipoDoLeiaute::Texto, 15, 1000, 0, 0, ""},
};

/// The types of the detail of an event of that code; null where its detail is not read by type.
const TiposDoLeiaute* TiposDoDetalhe(const QString& tpEvento)
{
    static const TiposDoLeiaute cancelamento(kDoCancelamento), carta(kDaCartaDeCorrecao);
    if (tpEvento == "110111")
        return &cancelamento;
    if (tpEvento == "110110")
        return &carta;
    return nullptr;
}

/// The root of the documents of each schema that is read here, which names the file that one is stored in.
constexpr std::pair<TSchemaNFe, const char*> kRaizes[] = {
    {schresNFe, "resNFe"}, {schresEvento, "resEvento"}, {schprocNFe, "nfeProc"}, {schprocEventoNFe, "procEventoNFe"}};

TdocZip LerDocumento(const DocumentoDistribuido& recebido)
{
    TdocZip item{recebido, StrToSchemaNFe(recebido.NomeDoSchema)};
    const dfe::DocumentoRecebido lido = recebido.Legivel(kFamiliaNFe);
    const std::shared_ptr<const DocumentoXml> documento = lido.Indexado();
    // Each kind by the document's root alone, which must be the one that its schema says.
    const QByteArray raiz = RaizDoDocumento(lido.lido).nome;
    for (const auto& [schema, esperada] : kRaizes) {
        if (item.schema == schema && raiz != esperada)
            throw EVEVaDFeErro(QString("O documento de NSU %1 é um <%2>, e não um <%3> como diz o seu schema, %4.")
                                   .arg(recebido.NSU, QString::fromUtf8(raiz), esperada, recebido.NomeDoSchema));
    }
    const Trecho grupo = documento->Tudo().Grupo(raiz.toStdString());
    if (raiz == "resNFe" || raiz == "resEvento" || raiz == "nfeProc" || raiz == "procEventoNFe")
        item.XML = ComDeclaracaoUtf8(lido.xml);
    if (raiz == "resNFe") {
        ExigirCampos(grupo, kCamposDoResumoDeNota);
        item.resNFe = {ResumoDeNota::De(grupo), EmissaoDaNota(grupo), CamposDoGrupo(grupo).Texto("nProt")};
    } else if (raiz == "resEvento") {
        ExigirCampos(grupo, kCamposDoResumoDeEvento);
        item.resEvento = LerResumoDeEvento(grupo);
    } else if (raiz == "nfeProc") {
        // Its places are the document's own, which the number names among the answer's.
        try {
            item.resNFe = ResumirNota(lido);
        } catch (const EVEVaDFeErro& erro) {
            throw EVEVaDFeErro(QString("O documento de NSU %1: %2").arg(recebido.NSU, erro.Mensagem()));
        }
    } else if (raiz == "procEventoNFe")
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
    const CamposDoGrupo campos(resumo, dfe::TiposDoGrupo(kFamiliaNFe, resumo, "resNFe"));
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
    // Every field of it, its author's and its registration's, and the detail of its type are held to their types
    // before any is read.
    const dfe::TiposDoLeiaute* tipos = dfe::TiposDaRaiz(kFamiliaNFe, "procEventoNFe");
    CamposDoGrupo::ConferirDesde(procEventoNFe, *tipos);
    const auto [evento, registro] = PartesDoEventoProcessado(procEventoNFe, "evento");
    const CamposDoGrupo infEvento(evento, tipos);
    chNFe = infEvento.Texto("chNFe");
    if (const TiposDoLeiaute* doTipo = TiposDoDetalhe(infEvento.Texto("tpEvento"))) [[maybe_unused]]
        const CamposDoGrupo tipado(infEvento.Exigido("detEvento"), doTipo);
    if (CodigoDoEvento = LerSeConstruido(evento); !CodigoDoEvento.isEmpty())
        return;
    verEvento = infEvento.Texto("verEvento");
    detEvento.Ler(infEvento.Exigido("detEvento"));
    RetinfEvento.Ler(registro);
}

bool TRetDistDFeInt::LerXml(const QByteArray& xml)
{
    return RetornoDaDistribuicao::LerXml(
        xml, kFamiliaNFe, [&](const DocumentoDistribuido& recebido) { docZip.push_back(LerDocumento(recebido)); });
}

bool TRetDistDFeInt::LerXMLFromFile(const QString& caminho)
{
    return LerXml(LerArquivo(caminho));
}

} // namespace velvora::nfe
