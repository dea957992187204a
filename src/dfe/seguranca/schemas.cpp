#include "dfe/seguranca/schemas.h"

#include "base/arquivos.h"
#include "dfe/erro.h"
#include "dfe/seguranca/libxml.h"
#include "dfe/versao.h"

#include <QDir>

#include <libxml/xmlschemas.h>

namespace velvora::dfe {

Veredito ValidadorDeSchemas::Validar(const QByteArray& xml, const QString& arqSchema)
{
    xmlSchema* schema = Compilado(arqSchema);
    libxml::Documento documento;
    try {
        documento = libxml::Analisar(xml);
    } catch (const EVEVaDFeErro& erro) {
        return {erro.Mensagem()};
    }

    const libxml::ColetorDeErros erros;
    const Dono<xmlSchemaValidCtxt, &xmlSchemaFreeValidCtxt> contexto(xmlSchemaNewValidCtxt(schema));
    if (xmlSchemaValidateDoc(contexto.get(), documento.get()) == 0)
        return {};
    return {erros.Texto().isEmpty() ? "O XML não confere com o Schema." : erros.Texto()};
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
