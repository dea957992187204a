#include "dfe/nfe/servicos/recebidas.h"

#include "base/datas.h"
#include "base/texto.h"
#include "dfe/nfe/componente.h"
#include "dfe/schema_dos_recebidos.h"

namespace velvora::nfe {
namespace {

bool ConsultaAtendida(int cStat)
{
    return cStat == kNenhumDocumentoLocalizado || cStat == kDocumentoLocalizado;
}

/// Only digits are taken from the document. Empty for a kind that is not stored.
QString NomeDoArquivo(const TdocZip& documento)
{
    const TresEvento& evento = documento.resEvento;
    switch (documento.schema) {
    case schresNFe: return SomenteNumeros(documento.resNFe.chNFe) + "-resNFe.xml";
    case schprocNFe: return SomenteNumeros(documento.resNFe.chNFe) + "-nfe.xml";
    case schprocEventoNFe: return SomenteNumeros(documento.procEvento.id) + "-procEventoNFe.xml";
    case schresEvento:
        return SomenteNumeros(evento.CodigoDoEvento) + SomenteNumeros(evento.chNFe) +
               ZerosEsquerda(evento.nSeqEvento, 2) + "-resEventoNFe.xml";
    default: return {};
    }
}

} // namespace

QString ServicoNacional::GerarPathDownload(const QString& xNome, const QString& CNPJ, const QDateTime& emissao)
{
    return Componente.GetPathDownload(xNome, CNPJ, ConfiguracoesNFe.Arquivos.EmissaoPathNFe ? emissao.date() : QDate());
}

void TNFeConsNFeDest::Clear()
{
    TNFeWebService::Clear();
    retConsNFeDest = {};
}

void TNFeConsNFeDest::DefinirDadosMsg()
{
    TConsNFeDest pedido{{}, CNPJ, indNFe, indEmi, ultNSU};
    Preparar(pedido);
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

bool TNFeConsNFeDest::LerResposta()
{
    Anotar(retConsNFeDest.LerXml(Resposta()), retConsNFeDest);
    return ConsultaAtendida(cStat);
}

QString TNFeConsNFeDest::GerarMsgLog()
{
    return LogDaSituacao() +
           Preencher("Recebimento: %s \r\nInd. Continuação: %s \r\nÚltimo NSU: %s \r\n",
                     {FormatarDataHora(retConsNFeDest.dhResp), retConsNFeDest.indCont, retConsNFeDest.ultNSU});
}

void TNFeDownloadNFe::Clear()
{
    TNFeWebService::Clear();
    retDownloadNFe = {};
}

void TNFeDownloadNFe::DefinirDadosMsg()
{
    TDownloadNFe pedido = pedido_;
    Preparar(pedido);
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

bool TNFeDownloadNFe::LerResposta()
{
    constexpr int kPedidoProcessado = 139, kDownloadDisponivel = 140;
    const bool lido = retDownloadNFe.LerXml(Resposta());
    std::vector<TextoParaGuardar> notas;
    for (const NotaBaixada& nota : retDownloadNFe.retNFe) {
        if (nota.cStat == kDownloadDisponivel)
            notas.push_back({"A NF-e " + SomenteNumeros(nota.chNFe), nota.procNFe});
    }
    if (const QString recusa = RecusaDoSchema(notas, kFamiliaNFe, Componente.PathSchemas()); !recusa.isEmpty())
        RecusarResposta(recusa);
    // A note that came whole is kept even when one after it did not.
    for (const NotaBaixada& nota : retDownloadNFe.retNFe) {
        const QString chave = SomenteNumeros(nota.chNFe);
        if (nota.cStat == kDownloadDisponivel && !nota.procNFe.isEmpty())
            Componente.Gravar(chave + "-nfe.xml", nota.procNFe,
                              GerarPathDownload({}, chave.mid(6, kDigitosDoCnpj), nota.dhEmi));
    }
    Anotar(lido, retDownloadNFe);
    return cStat == kPedidoProcessado;
}

QString TNFeDownloadNFe::GerarMsgLog()
{
    return LogDaSituacao() + Preencher("Recebimento: %s \r\n", {FormatarDataHora(retDownloadNFe.dhResp)});
}

TDistribuicaoDFe::TDistribuicaoDFe(TVEVaNFe& dono) : ServicoNacional(dono, catalogo::kDistribuicao)
{
    HeaderElement.clear();
    BodyElement = "nfeDistDFeInteresse";
}

void TDistribuicaoDFe::Clear()
{
    TNFeWebService::Clear();
    retDistDFeInt = {};
}

void TDistribuicaoDFe::DefinirDadosMsg()
{
    TDistDFeInt pedido{{{}, cUFAutor, CNPJCPF, ultNSU.trimmed(), NSU.trimmed()}, chNFe.trimmed()};
    Preparar(pedido);
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

bool TDistribuicaoDFe::LerResposta()
{
    Anotar(retDistDFeInt.LerXml(Resposta()), retDistDFeInt);
    if (const QString recusa = RecusaDosDistribuidos(retDistDFeInt.docZip, kFamiliaNFe, Componente.PathSchemas());
        !recusa.isEmpty())
        RecusarResposta(recusa);
    for (const TdocZip& documento : retDistDFeInt.docZip) {
        const QString nome = NomeDoArquivo(documento);
        const TresNFe& nota = documento.resNFe;
        if (ConfiguracoesNFe.Arquivos.Salvar && !nome.isEmpty() && !documento.XML.isEmpty())
            Componente.Gravar(nome, documento.XML, GerarPathDownload(nota.xNome, nota.CNPJCPF, nota.dhEmi));
    }
    return ConsultaAtendida(cStat);
}

QString TDistribuicaoDFe::GerarMsgLog()
{
    return LogDaSituacao() +
           Preencher("Resposta: %s \r\nÚltimo NSU: %s \r\nMáximo NSU: %s \r\n",
                     {FormatarDataHora(retDistDFeInt.dhResp), retDistDFeInt.ultNSU, retDistDFeInt.maxNSU});
}

} // namespace velvora::nfe
