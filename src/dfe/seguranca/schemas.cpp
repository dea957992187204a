/*
 * Checks XML texts against XSD schemas and picks the XSD file for a layout version. A validation
 * gets its schema from one of the Compilado functions, which compile once per key into
 * compilados_, and then parses the text with the schema validator plugged into the SAX parser. A
 * tree left in guardado_ is used up by the next validation, whether it fits or not; it spares a
 * passing document the parse, while a failing one is parsed again to place its errors. Faults of
 * the document come back as a Veredito, faults of the schema file as EVEVaDFeErro.
 */
#include "dfe/seguranca/schemas.h"

#include "base/arquivos.h"
#include "dfe/erro.h"
#include "dfe/seguranca/libxml.h"
#include "dfe/versao.h"
#include "dfe/xml/parser_sax.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

#include <libxml/xmlschemas.h>

namespace velvora::dfe {
namespace {

/// One document validated as libxml2 parses it.
class ValidacaoAoLer {
public:
    ValidacaoAoLer(const QByteArray& xml, LugarNoArquivo lugar) : xml_(xml), lugar_(lugar) {}

    Veredito Validar(xmlSchema* schema)
    {
        libxml::ColetorDeErros erros({lugar_.linha, lugar_.coluna});
        erros_ = &erros;
        const Dono<xmlSchemaValidCtxt, &xmlSchemaFreeValidCtxt> validacao(xmlSchemaNewValidCtxt(schema));
        const ParserSax parser =
            AbrirParserSax(xml_.constData(), xml_.size(), {&ValidacaoAoLer::Abrir, nullptr, nullptr, &Doctype}, this);
        // The handlers reach the parser and the collector through these members, so both must be
        // set before xmlParseDocument starts calling back.
        parser_ = parser.get();
        erros.Acompanhar(parser_);
        // The plug puts its own handlers and user data into the parser and passes each event on to
        // ours, which still receive this object as context.
        xmlSchemaSAXPlugPtr plugue = xmlSchemaSAXPlug(validacao.get(), &parser->sax, &parser->userData);
        if (!plugue)
            throw EVEVaDFeErro("O Schema não pôde ser usado na leitura do XML.");
        xmlParseDocument(parser_);
        // The parser must have its own handlers back before it is freed.
        xmlSchemaSAXUnplug(plugue);
        erros.Acompanhar(nullptr);

        // Asked first, because Doctype stops the parser and the general message below would hide
        // the real reason.
        if (doctype_)
            return {"XML inválido: a declaração DOCTYPE não é permitida."};
        // A text with no root element may leave nothing in the collector, hence the separate
        // message for an empty document.
        if (erros.NaLeitura() || !parser->wellFormed || !raizVista_)
            return {"XML inválido: " + (erros.Vazio() ? QString("o documento está vazio.") : erros.Texto())};
        if (xmlSchemaIsValid(validacao.get()) == 1 && erros.Vazio())
            return {};
        return {erros.Vazio() ? "O XML não confere com o Schema." : erros.Texto()};
    }

private:
    static ValidacaoAoLer& De(void* contexto) { return *static_cast<ValidacaoAoLer*>(contexto); }

    /// The root's start tag ends where the file is known to have it end: the places after it are counted from there.
    static void Abrir(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
                      const xmlChar**)
    {
        ValidacaoAoLer& eu = De(contexto);
        // Only the first start tag counts. The flag is set even when the place in the file is
        // unknown, since Validar reads it to tell whether there was a root at all.
        if (std::exchange(eu.raizVista_, true) || eu.lugar_.linhaDaRaiz <= 0 || !eu.parser_->input)
            return;
        eu.erros_->Situar(
            {eu.lugar_.linhaDaRaiz, eu.lugar_.colunaDaRaiz, eu.parser_->input->line, eu.parser_->input->col});
    }

    static void Doctype(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        ValidacaoAoLer& eu = De(contexto);
        eu.doctype_ = true;
        xmlStopParser(eu.parser_);
    }

    // Held by reference: the text must outlive this object, which is used as a temporary within
    // one expression.
    const QByteArray& xml_;
    LugarNoArquivo lugar_;
    libxml::ColetorDeErros* erros_ = nullptr;
    xmlParserCtxt* parser_ = nullptr;
    bool raizVista_ = false, doctype_ = false;
};

} // namespace

Veredito ValidadorDeSchemas::Validar(const QByteArray& xml, const SchemaSobreLeiaute& schema, LugarNoArquivo lugar)
{
    // Dropped before the schema is compiled, so that a throw from there leaves no tree behind for
    // a later call.
    guardado_ = {};
    return ValidacaoAoLer(xml, lugar).Validar(Compilado(schema));
}

// Reads a layout once and answers later calls from declarados_. A layout that cannot be found
// gives false and is not remembered, so a later call looks for it again.
bool ValidadorDeSchemas::Declara(const QString& leiaute, std::initializer_list<const char*> nomes)
{
    const QString caminho = libxml::LocalizarSemCaixa(leiaute);
    if (caminho.isEmpty())
        return false;
    const auto [lugar, novo] = declarados_.try_emplace(caminho);
    if (novo) {
        const libxml::Documento documento = libxml::Analisar(LerArquivo(caminho));
        const xmlNode* raiz = xmlDocGetRootElement(documento.get());
        for (const xmlNode* filho = raiz ? raiz->children : nullptr; filho; filho = filho->next) {
            // Blank text and comments between the declarations are children of the root too.
            if (filho->type != XML_ELEMENT_NODE)
                continue;
            // xmlGetProp returns a copy that must be freed, or null for a child without a name,
            // such as an xs:include.
            xmlChar* nome = xmlGetProp(filho, libxml::ParaXml("name"));
            if (nome)
                lugar->second << QString::fromUtf8(libxml::DeXml(nome));
            xmlFree(nome);
        }
    }
    return std::ranges::all_of(nomes, [&](const char* nome) { return lugar->second.contains(QLatin1String(nome)); });
}

Veredito ValidadorDeSchemas::Validar(const QByteArray& xml, const QString& arqSchema)
{
    // Takes the tree out of guardado_ first, so it is gone even if compiling the schema throws.
    std::shared_ptr<xmlDoc> documento = ArvoreGuardadaDe(xml);
    xmlSchema* schema = Compilado(arqSchema);
    if (documento)
        return ValidarArvore(documento.get(), schema, xml);
    return ValidacaoAoLer(xml, {}).Validar(schema);
}

Veredito ValidadorDeSchemas::Validar(const QByteArray& xml, const QString& arqSchema, LugarNoArquivo lugar)
{
    guardado_ = {};
    return ValidacaoAoLer(xml, lugar).Validar(Compilado(arqSchema));
}

std::optional<Veredito> ValidadorDeSchemas::ValidarGuardado(const QByteArray& texto, const char* raiz,
                                                            const char* nameSpace, const QString& arqSchema)
{
    // Empties the member on every way out, including the refusals below.
    const TextoComArvore guardado = std::exchange(guardado_, {});
    if (!guardado.arvore || guardado.texto != texto)
        return std::nullopt;
    const xmlNode* elemento = xmlDocGetRootElement(guardado.arvore.get());
    if (!elemento || !elemento->ns || !xmlStrEqual(elemento->name, libxml::ParaXml(raiz)) ||
        !xmlStrEqual(elemento->ns->href, libxml::ParaXml(nameSpace)))
        return std::nullopt;
    // Errors are told by line, which must be the same as in the root's own text.
    const qsizetype fimDaDeclaracao = texto.startsWith("<?xml") ? texto.indexOf("?>") : -2;
    // Without a declaration the offset is -2 + 2 = 0, so the root must open the text. With <?xml
    // version="1.0"?> the "?>" is at 19 and the root must stand at 21, with no line break between.
    // A declaration that never ends gives -1. A root written with a prefix is refused here too.
    if (fimDaDeclaracao == -1 || !QByteArrayView(texto).sliced(fimDaDeclaracao + 2).startsWith('<' + QByteArray(raiz)))
        return std::nullopt;
    return ValidarArvore(guardado.arvore.get(), Compilado(arqSchema), texto);
}

Veredito ValidadorDeSchemas::ValidarArvore(xmlDoc* documento, xmlSchema* schema, const QByteArray& texto)
{
    {
        // The inner block ends this collector before the second reading sets up its own; what it
        // gathered is discarded, since only the second reading has the places.
        const libxml::ColetorDeErros erros;
        const Dono<xmlSchemaValidCtxt, &xmlSchemaFreeValidCtxt> contexto(xmlSchemaNewValidCtxt(schema));
        // Zero is the only pass: a positive error code and the -1 of an internal failure both lead
        // to the second reading.
        if (xmlSchemaValidateDoc(contexto.get(), documento) == 0)
            return {};
    }
    Veredito veredito = ValidacaoAoLer(texto, {}).Validar(schema);
    // The tree's failure stands even if the second reading finds nothing to complain of; only the
    // message is then general.
    return veredito ? Veredito{"O XML não confere com o Schema."} : veredito;
}

std::shared_ptr<xmlDoc> ValidadorDeSchemas::ArvoreGuardadaDe(const QByteArray& xml)
{
    const TextoComArvore guardado = std::exchange(guardado_, {});
    // The kept text may be longer than the one given, never shorter: a tree kept without a
    // declaration does not serve a text that has one.
    if (!guardado.arvore || !guardado.texto.endsWith(xml))
        return {};
    // Only a declaration may stand before it, on the same line, so that every error is told at the same place.
    const QByteArrayView antes = QByteArrayView(guardado.texto).first(guardado.texto.size() - xml.size());
    // The first ">" must also be the last character, which rules out anything between the
    // declaration and the document. For <?xml version="1.0"?> it is at 20, in a text of 21.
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

    // The key is the path found, not the name asked for. A failed compilation leaves the entry
    // null, so the next call tries again; a compiled one is not read from disk again.
    std::shared_ptr<xmlSchema>& schema = compilados_[caminho];
    if (!schema) {
        const libxml::ColetorDeErros erros;
        const Dono<xmlSchemaParserCtxt, &xmlSchemaFreeParserCtxt> contexto(
            xmlSchemaNewParserCtxt(caminho.toUtf8().constData()));
        schema.reset(xmlSchemaParse(contexto.get()), &xmlSchemaFree);
        if (!schema)
            throw EVEVaDFeErro("Erro ao carregar o Schema " + caminho + "\r\n" + erros.Texto());
    }
    // The map keeps ownership: callers must not free the pointer, which lasts as long as this
    // validator's entry.
    return schema.get();
}

xmlSchema* ValidadorDeSchemas::Compilado(const SchemaSobreLeiaute& sobre)
{
    const QString caminho = libxml::LocalizarSemCaixa(sobre.leiaute);
    if (caminho.isEmpty())
        throw EVEVaDFeErro("Arquivo \r\n" + sobre.leiaute + "\r\nNão encontrado");
    // Kept by a name that no file has, so that it is never taken for one.
    std::shared_ptr<xmlSchema>& schema = compilados_[caminho + '#' + QString::fromUtf8(sobre.nome)];
    if (schema)
        return schema.get();
    // The schema stands beside the layout, so that the layout's own inclusions are found where it has them.
    const QByteArray texto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xs:schema "
                             "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"" +
                             sobre.nameSpace + "\" targetNamespace=\"" + sobre.nameSpace +
                             "\" elementFormDefault=\"qualified\" attributeFormDefault=\"unqualified\">"
                             "<xs:include schemaLocation=\"" +
                             QFileInfo(caminho).fileName().toUtf8() + "\"/>" + sobre.declaracoes + "</xs:schema>";
    // Only a base address for resolving the inclusion: the text comes from memory, and no file
    // needs to exist under this name.
    const QByteArray endereco = QFileInfo(caminho).dir().filePath(QString::fromUtf8(sobre.nome) + ".xsd").toUtf8();
    const libxml::ColetorDeErros erros;
    std::shared_ptr<xmlDoc> documento(
        xmlReadMemory(texto.constData(), int(texto.size()), endereco.constData(), "UTF-8", XML_PARSE_NONET),
        &xmlFreeDoc);
    // A text that does not parse gives a null context and then a null schema, so the one check
    // below covers each failure.
    const Dono<xmlSchemaParserCtxt, &xmlSchemaFreeParserCtxt> contexto(
        documento ? xmlSchemaNewDocParserCtxt(documento.get()) : nullptr);
    xmlSchema* compilado = contexto ? xmlSchemaParse(contexto.get()) : nullptr;
    if (!compilado)
        throw EVEVaDFeErro("Erro ao carregar o Schema " + caminho + "\r\n" + erros.Texto());
    // The compiled schema may point into the tree that it was read from, which lives as long as it does.
    schema.reset(compilado, [documento](xmlSchema* feito) { xmlSchemaFree(feito); });
    return compilado;
}

ArquivoSchema ProcurarSchema(const QString& pasta, const QString& nome, double versao)
{
    const QDir diretorio(pasta);
    const QStringList arquivos = diretorio.entryList({"*.xsd"}, QDir::Files, QDir::Name);
    if (arquivos.isEmpty())
        throw EVEVaDFeErro("Nenhum arquivo de Schema encontrado na pasta: \r\n" + pasta);
    // Without a version the plain name is looked up and Versao stays 0.
    if (versao <= 0)
        return {ProcurarArquivo(pasta, nome + ".xsd")};

    // With NFe_v3.10.xsd and NFe_v4.00.xsd in the folder, asking NFe for 3.5 gives the first.
    const NomeComVersao achado = MaiorVersaoAte(versao, arquivos, nome + "_v", ".xsd");
    // No fitting version is not an error here: the path comes back empty, and Compilado throws if
    // it is handed on unchecked.
    return {achado.Nome.isEmpty() ? QString() : diretorio.filePath(achado.Nome), achado.Versao};
}

} // namespace velvora::dfe
