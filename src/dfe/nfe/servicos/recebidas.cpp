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

/// The processed note or event, which the published schemas hold; a summary is kept as the distribution wrote it.
QByteArray TextoParaJulgar(const TdocZip& documento)
{
    const bool processado = documento.schema == schprocNFe || documento.schema == schprocEventoNFe;
    return processado ? documento.XML : QByteArray();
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
    // A note that the schemas refuse refuses the answer; one of a layout that they do not describe is not kept, and
    // said so. A note that came whole is kept even when one after it did not.
    const QString pasta = Componente.PathSchemas();
    ValidadorDeSchemas validador;
    std::vector<const NotaBaixada*> guardar;
    QString naoGuardadas;
    for (const NotaBaixada& nota : retDownloadNFe.retNFe) {
        if (nota.cStat != kDownloadDisponivel || nota.procNFe.isEmpty())
            continue;
        QString semJuizo;
        try {
            semJuizo =
                JulgarRecebido({"A NF-e " + SomenteNumeros(nota.chNFe), nota.procNFe}, kFamiliaNFe, pasta, validador);
        } catch (const EVEVaDFeErro& erro) {
            RecusarResposta(erro.Mensagem());
        }
        if (semJuizo.isEmpty())
            guardar.push_back(&nota);
        else
            naoGuardadas += NaoGuardado(semJuizo);
    }
    for (const NotaBaixada* nota : guardar) {
        const QString chave = SomenteNumeros(nota->chNFe);
        Componente.Gravar(chave + "-nfe.xml", nota->procNFe,
                          GerarPathDownload({}, chave.mid(6, kDigitosDoCnpj), nota->dhEmi));
    }
    Anotar(lido, retDownloadNFe);
    Msg += naoGuardadas;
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
    retDistDFeInt.Pedido(pedido, !pedido.chNFe.isEmpty());
}

bool TDistribuicaoDFe::LerResposta()
{
    Anotar(retDistDFeInt.LerXml(Resposta()), retDistDFeInt);
    // A document that the schemas refuse refuses the answer, and the next request asks for it again; one of a layout
    // that they do not describe is not kept, and said so, while the numbers go on past it.
    try {
        Msg += JulgarDistribuidos(retDistDFeInt.docZip, Componente.PathSchemas(), TextoParaJulgar,
                                  [](const QByteArray&) -> const Familia& { return kFamiliaNFe; });
    } catch (const EVEVaDFeErro& erro) {
        RecusarResposta(erro.Mensagem());
    }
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
