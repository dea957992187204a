#include "dfe/schema_dos_recebidos.h"

#include "base/numeros.h"
#include "dfe/erro.h"
#include "dfe/seguranca/schemas.h"
#include "dfe/xml/leitor.h"
#include "dfe/xml/namespaces.h"

#include <QCoreApplication>
#include <QDir>

namespace velvora::dfe {
namespace {

/// "procNFe" for a wrapped note, "nfe" for one alone, as the published files are named.
QString NomeDoSchema(const DocumentoRecebido& documento, const Familia& familia)
{
    const QByteArray raiz = RaizDoDocumento(documento.xml).nome;
    if (raiz != familia.Sigla)
        return "proc" + QString::fromLatin1(familia.Sigla);
    return QString::fromLatin1(familia.Processado().chopped(4));
}

double VersaoDoDocumento(const DocumentoRecebido& documento, const Familia& familia)
{
    const Trecho tudo = TLeitor(documento.Indexado()).Tudo();
    // The CT-e's table spells its signed element "infCTe", and the layout "infCte".
    Trecho assinado = tudo.Grupo(std::string(familia.ElementoAssinado().constData()));
    if (!assinado)
        assinado = tudo.Grupo("infCte");
    return LerDouble(assinado.Atributo("versao=").Texto()).value_or(0);
}

/// Where the document lies in its file, and where its root's start tag ends there as the gate noted it.
LugarNoArquivo LugarDe(const DocumentoRecebido& documento)
{
    const Posicao fimDaRaiz = documento.fimDaRaiz;
    return {documento.inicio.linha, documento.inicio.coluna, fimDaRaiz.linha, fimDaRaiz.coluna};
}

} // namespace

bool TemSchemas(const QString& pasta)
{
    return !pasta.isEmpty() && !QDir(pasta).entryList({"*.xsd"}, QDir::Files).isEmpty();
}

void ValidarPeloSchema(const DocumentoRecebido& documento, const Familia& familia, const QString& pasta,
                       ValidadorDeSchemas& validador)
{
    if (!TemSchemas(pasta))
        return;
    const double versao = VersaoDoDocumento(documento, familia);
    if (versao <= 0)
        return;
    // A schema of an earlier layout is not this document's, whose layout has other groups.
    const ArquivoSchema schema = ProcurarSchema(pasta, NomeDoSchema(documento, familia), versao);
    if (schema.Caminho.isEmpty() || !qFuzzyCompare(schema.Versao, versao))
        return;
    const Veredito veredito = validador.Validar(documento.xml, schema.Caminho, LugarDe(documento));
    if (!veredito)
        throw EVEVaDFeErro(QString("O XML %1 não confere com o Schema publicado (%2): %3")
                               .arg(QString("d%1 %2").arg(familia.Artigo, familia.Nome),
                                    QDir(pasta).relativeFilePath(schema.Caminho), veredito.MsgErro));
}

QString RecusaDoSchema(const std::vector<TextoParaGuardar>& textos, const Familia& familia, const QString& pasta)
{
    if (!TemSchemas(pasta))
        return {};
    ValidadorDeSchemas validador;
    for (const TextoParaGuardar& texto : textos) {
        if (texto.xml.isEmpty())
            continue;
        try {
            PercorrerDocumentos(texto.xml, familia, [&](DocumentoRecebido&& documento) {
                ValidarPeloSchema(documento, familia, pasta, validador);
            });
        } catch (const EVEVaDFeErro& erro) {
            return texto.nome + ": " + erro.Mensagem();
        }
    }
    return {};
}

QString PastaDeSchemasDoPrograma()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("Schemas");
}

} // namespace velvora::dfe
