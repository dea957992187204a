#include "dfe/seguranca/schemas.h"

#include "base/arquivos.h"
#include "dfe/erro.h"
#include "dfe/seguranca/libxml.h"
#include "dfe/versao.h"

#include <QDir>

#include <utility>

#include <libxml/xmlschemas.h>

namespace velvora::dfe {

Veredito ValidadorDeSchemas::Validar(const QByteArray& xml, const QString& arqSchema)
{
    std::shared_ptr<xmlDoc> documento = ArvoreGuardadaDe(xml);
    xmlSchema* schema = Compilado(arqSchema);
    if (!documento) {
        try {
            documento = libxml::Analisar(xml);
        } catch (const EVEVaDFeErro& erro) {
            return {erro.Mensagem()};
        }
    }

    return ValidarArvore(documento.get(), schema);
}

Veredito ValidadorDeSchemas::Validar(const QByteArray& xml, const QString& arqSchema, int linha, int coluna)
{
    guardado_ = {};
    xmlSchema* schema = Compilado(arqSchema);
    std::shared_ptr<xmlDoc> documento;
    try {
        documento = libxml::Analisar(xml);
    } catch (const EVEVaDFeErro& erro) {
        return {erro.Mensagem()};
    }
    return ValidarArvore(documento.get(), schema, linha, coluna);
}

std::optional<Veredito> ValidadorDeSchemas::ValidarGuardado(const QByteArray& texto, const char* raiz,
                                                            const char* nameSpace, const QString& arqSchema)
{
    const TextoComArvore guardado = std::exchange(guardado_, {});
    if (!guardado.arvore || guardado.texto != texto)
        return std::nullopt;
    const xmlNode* elemento = xmlDocGetRootElement(guardado.arvore.get());
    if (!elemento || !elemento->ns || !xmlStrEqual(elemento->name, libxml::ParaXml(raiz)) ||
        !xmlStrEqual(elemento->ns->href, libxml::ParaXml(nameSpace)))
        return std::nullopt;
    // Errors are told by line, which must be the same as in the root's own text.
    const qsizetype fimDaDeclaracao = texto.startsWith("<?xml") ? texto.indexOf("?>") : -2;
    if (fimDaDeclaracao == -1 || !QByteArrayView(texto).sliced(fimDaDeclaracao + 2).startsWith('<' + QByteArray(raiz)))
        return std::nullopt;
    return ValidarArvore(guardado.arvore.get(), Compilado(arqSchema));
}

Veredito ValidadorDeSchemas::ValidarArvore(xmlDoc* documento, xmlSchema* schema, int linha, int coluna)
{
    const libxml::ColetorDeErros erros({linha, coluna});
    const Dono<xmlSchemaValidCtxt, &xmlSchemaFreeValidCtxt> contexto(xmlSchemaNewValidCtxt(schema));
    if (xmlSchemaValidateDoc(contexto.get(), documento) == 0)
        return {};
    return {erros.Texto().isEmpty() ? "O XML não confere com o Schema." : erros.Texto()};
}

std::shared_ptr<xmlDoc> ValidadorDeSchemas::ArvoreGuardadaDe(const QByteArray& xml)
{
    const TextoComArvore guardado = std::exchange(guardado_, {});
    if (!guardado.arvore || !guardado.texto.endsWith(xml))
        return {};
    // Only a declaration may stand before it, on the same line, so that every error is told at the same place.
    const QByteArrayView antes = QByteArrayView(guardado.texto).first(guardado.texto.size() - xml.size());
    const bool soADeclaracao = antes.isEmpty() || (antes.startsWith("<?xml") && antes.endsWith("?>") &&
                                                   antes.indexOf('>') == antes.size() - 1 && !antes.contains('\n'));
    return soADeclaracao ? guardado.arvore : nullptr;
}

xmlSchema* ValidadorDeSchemas::Compilado(const QString& arqSchema)
{
    if (arqSchema.trimmed().isEmpty())
        throw EVEVaDFeErro("Arquivo de Schema não especificado");
    const QString caminho = libxml::LocalizarSemCaixa(arqSchema);
    if (caminho.isEmpty())
        throw EVEVaDFeErro("Arquivo \r\n" + arqSchema + "\r\nNão encontrado");

    std::shared_ptr<xmlSchema>& schema = compilados_[caminho];
    if (!schema) {
        const libxml::ColetorDeErros erros;
        const Dono<xmlSchemaParserCtxt, &xmlSchemaFreeParserCtxt> contexto(
            xmlSchemaNewParserCtxt(caminho.toUtf8().constData()));
        schema.reset(xmlSchemaParse(contexto.get()), &xmlSchemaFree);
        if (!schema)
            throw EVEVaDFeErro("Erro ao carregar o Schema " + caminho + "\r\n" + erros.Texto());
    }
    return schema.get();
}

ArquivoSchema ProcurarSchema(const QString& pasta, const QString& nome, double versao)
{
    const QDir diretorio(pasta);
    const QStringList arquivos = diretorio.entryList({"*.xsd"}, QDir::Files, QDir::Name);
    if (arquivos.isEmpty())
        throw EVEVaDFeErro("Nenhum arquivo de Schema encontrado na pasta: \r\n" + pasta);
    if (versao <= 0)
        return {ProcurarArquivo(pasta, nome + ".xsd")};

    const NomeComVersao achado = MaiorVersaoAte(versao, arquivos, nome + "_v", ".xsd");
    return {achado.Nome.isEmpty() ? QString() : diretorio.filePath(achado.Nome), achado.Versao};
}

} // namespace velvora::dfe
