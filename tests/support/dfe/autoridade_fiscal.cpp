/*
 * Builds an authority's XML answers and queues them, wrapped in SOAP, at the loopback server that
 * the fixture owns. The table of services points a component at that server with one path for each
 * section and key, so a test can tell from the last request's path which service was called. The
 * readers of requests look at the last one received, so at least one must have come before them.
 */
#include "support/dfe/autoridade_fiscal.h"

#include "base/texto.h"
#include "dfe/xml/texto_xml.h"

#include <QDirIterator>

namespace velvora::test {

QByteArray Tag(const QByteArray& nome, const QString& valor)
{
    return '<' + nome + '>' + EscaparXml(valor).toUtf8() + "</" + nome + '>';
}

QByteArray RetornoDeAutoridade(const QByteArray& nameSpace, const QByteArray& versao, const QByteArray& raiz, int cStat,
                               const QByteArray& campos)
{
    return '<' + raiz + " xmlns=\"" + nameSpace + "\" versao=\"" + versao + "\">" +
           "<tpAmb>2</tpAmb><verAplic>SP_1</verAplic>" + Tag("cStat", QString::number(cStat)) +
           Tag("xMotivo", QString("Motivo %1").arg(cStat)) + "<cUF>35</cUF>" + campos + "</" + raiz + '>';
}

QByteArray Compactado(const QByteArray& xml)
{
    return Executar("gzip", {"-c"}, xml).saida.toBase64();
}

QByteArray DocZip(const QByteArray& nsu, const QByteArray& schema, const QByteArray& documento)
{
    return "<docZip NSU=\"" + nsu + "\" schema=\"" + schema + "\">" + Compactado(documento) + "</docZip>";
}

QString TesteComAutoridade::TabelaDeServicos(const QStringList& secoes, const QStringList& chaves,
                                             const QString& extra) const
{
    QString tabela;
    for (const QString& secao : secoes) {
        tabela += '[' + secao + "]\n" + extra;
        // The table keeps the key's version and the address drops it: "Servico_4.00" in section
        // "A" points to "/A/Servico".
        for (const QString& chave : chaves)
            tabela += chave + '=' + sefaz.Url('/' + secao + '/' + chave.section('_', 0, 0)) + '\n';
    }
    return tabela;
}

void TesteComAutoridade::Responder(const QByteArray& resultado, const QByteArray& documento)
{
    sefaz.Responder(RespostaSoap(resultado, documento));
}

void TesteComAutoridade::ResponderDepois(const QByteArray& resultado, std::function<QByteArray()> documento)
{
    // The copies are needed because this runs when the request arrives, after the parameters are
    // gone.
    sefaz.ResponderCom([=](const PedidoHttp&) { return RespostaRoteirizada{RespostaSoap(resultado, documento())}; });
}

QByteArray TesteComAutoridade::UltimaAcao() const
{
    const PedidoHttp pedido = sefaz.Pedidos().back();
    // The mark put between the headers closes an action that came without quotes, and an action
    // carried in the content type is found by the same search.
    const QByteArray cabecalhos = pedido.Cabecalhos.value("soapaction") + '"' + pedido.Cabecalhos.value("content-type");
    return dfe::RetornarConteudoEntre(cabecalhos, "/wsdl/", "\"");
}

QByteArray TesteComAutoridade::Salvo(const QString& nome) const
{
    return LerArquivo(pasta.Caminho("Docs/" + nome));
}

QStringList TesteComAutoridade::Arquivos() const
{
    QStringList nomes;
    for (QDirIterator arquivo(pasta.Caminho(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         arquivo.hasNext();)
        nomes << QDir(pasta.Caminho()).relativeFilePath(arquivo.next());
    return nomes;
}

} // namespace velvora::test
