#include "dfe/cte/servicos/distribuicao.h"

#include "base/datas.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/leitor.h"
#include "dfe/schema_dos_recebidos.h"

namespace velvora::cte {
namespace {

constexpr const char* kAmbienteNacional = "AN";

/// Only a key or an Id of digits names a file; any other document is not stored.
QString NomeDoArquivo(const TdocZip& documento)
{
    const auto digitos = [](const QString& texto, qsizetype tamanho) {
        return texto.size() == tamanho && SoDigitos(texto) ? texto : QString();
    };
    switch (documento.schema) {
    case schprocCTe: {
        const QString chave = digitos(documento.resCTe.chCTe, kTamanhoDaChave);
        return chave.isEmpty() ? QString() : chave + "-cte.xml";
    }
    case schprocEventoCTe: {
        const QString id = documento.procEvento.id;
        const QString numeros = id.startsWith("ID") ? digitos(id.mid(2), id.size() - 2) : QString();
        return numeros.isEmpty() ? QString() : numeros + "-procEventoCTe.xml";
    }
    default: return {};
    }
}

/// The text of the document that the published schemas hold: the processed CT-e or event kept, or a CT-e OS, which
/// is not kept but handed on as it came.
QByteArray TextoParaJulgar(const TdocZip& documento)
{
    if (!documento.XML.isEmpty())
        return documento.XML;
    return &FamiliaDoTexto(documento.InfZip) == &kFamiliaCTeOS ? documento.InfZip : QByteArray();
}

} // namespace

TDistribuicaoDFe::TDistribuicaoDFe(TVEVaCTe& dono) : TCTeWebService(dono, catalogo::kDistribuicao)
{
    HeaderElement.clear();
    BodyElement = "cteDistDFeInteresse";
}

void TDistribuicaoDFe::Clear()
{
    TCTeWebService::Clear();
    retDistDFeInt = {};
}

void TDistribuicaoDFe::DefinirURL()
{
    Localizar(ConfiguracoesCTe.Geral.ModeloDF, kAmbienteNacional, ConfiguracoesCTe.WebServices.Ambiente,
              VersaoConfigurada());
}

void TDistribuicaoDFe::DefinirDadosMsg()
{
    TDistDFeInt pedido;
    pedido.cUFAutor = cUFAutor;
    pedido.CNPJCPF = CNPJCPF;
    pedido.ultNSU = ultNSU.trimmed();
    pedido.NSU = NSU.trimmed();
    Preparar(pedido);
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
    retDistDFeInt.Pedido(pedido);
}

bool TDistribuicaoDFe::LerResposta()
{
    Anotar(retDistDFeInt.LerXml(Resposta()), retDistDFeInt);
    // A document that the schemas refuse refuses the answer, and the next request asks for it again. One of a layout
    // that they do not describe is not kept, and said so, while the numbers go on past it: asked for again it would
    // come the same, and hold back all that came after it.
    try {
        Msg += dfe::JulgarDistribuidos(retDistDFeInt.docZip, Componente.PathSchemas(), TextoParaJulgar,
                                       [](const QByteArray& texto) -> const Familia& { return FamiliaDoTexto(texto); });
    } catch (const EVEVaDFeErro& erro) {
        RecusarResposta(erro.Mensagem());
    }
    const TArquivosConfCTe& arquivos = ConfiguracoesCTe.Arquivos;
    for (const TdocZip& documento : retDistDFeInt.docZip) {
        const QString nome = NomeDoArquivo(documento);
        if (!arquivos.Salvar || nome.isEmpty() || documento.XML.isEmpty())
            continue;
        const TresCTe& resumo = documento.resCTe;
        const QDate data = arquivos.EmissaoPathCTe ? resumo.dhEmi.date() : QDate();
        Componente.Gravar(nome, documento.XML,
                          Componente.GetPathDownload(resumo.xNome, SomenteNumeros(resumo.CNPJCPF), data));
    }
    return cStat == kNenhumDocumentoLocalizado || cStat == kDocumentoLocalizado;
}

QString TDistribuicaoDFe::GerarMsgLog()
{
    return LogDaSituacao() +
           Preencher("Resposta: %s \r\nÚltimo NSU: %s \r\nMáximo NSU: %s \r\n",
                     {FormatarDataHora(retDistDFeInt.dhResp), retDistDFeInt.ultNSU, retDistDFeInt.maxNSU});
}

} // namespace velvora::cte
