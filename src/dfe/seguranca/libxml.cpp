/*
 * Prepares libxml2 for this folder, collects its errors and gives small helpers over its tree.
 * Iniciar sets a loader that finds local files whatever the case of their names; a ColetorDeErros
 * hooks itself into the library for its lifetime and translates what Receber gets. Analisar parses
 * under a collector and either hands over the document or throws.
 */
#include "dfe/seguranca/libxml.h"

#include "base/arquivos.h"
#include "dfe/erro.h"
#include "dfe/seguranca/erros_do_libxml.h"

#include <QFileInfo>
#include <QUrl>

#include <libxml/parser.h>

namespace velvora::dfe::libxml {
namespace {

/// Only a schema's includes come here. They were written where file names have no case.
xmlParserInputPtr CarregarArquivoLocal(const char* endereco, const char* id, xmlParserCtxtPtr contexto)
{
    // Tried as written and then percent-decoded, since an include may say 'tipos%20v1.xsd' for a
    // file named 'tipos v1.xsd'.
    for (const QString& caminho : {QString::fromUtf8(endereco), QUrl::fromPercentEncoding(endereco)}) {
        const QString achado = LocalizarSemCaixa(caminho);
        if (!achado.isEmpty())
            return xmlNoNetExternalEntityLoader(achado.toUtf8().constData(), id, contexto);
    }
    return xmlNoNetExternalEntityLoader(endereco, id, contexto);
}

void PararNoDoctype(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*)
{
    xmlStopParser(static_cast<xmlParserCtxtPtr>(contexto));
}

} // namespace

QString LocalizarSemCaixa(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    return arquivo.isFile() ? caminho : ProcurarArquivo(arquivo.path(), arquivo.fileName());
}

void Iniciar()
{
    [[maybe_unused]] static const bool iniciada = [] {
        xmlInitParser();
        return true;
    }();
    // Set each time, since xmlsec installs a loader of its own when it starts.
    xmlSetExternalEntityLoader(&CarregarArquivoLocal);
}

ColetorDeErros::ColetorDeErros(Origem origem) : origem_(origem)
{
    Iniciar();
    // The library keeps this address, so the object must stay where it is; hence it can be neither
    // copied nor moved.
    xmlSetStructuredErrorFunc(this, &Receber);
}

ColetorDeErros::~ColetorDeErros()
{
    // Goes back to the default handler, not to an earlier collector, so the lifetimes of two must
    // not overlap.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
}

void ColetorDeErros::Receber(void* coletor, xmlErrorPtr erro)
{
    constexpr qsizetype kMaximoDeMensagens = 50;
    auto* eu = static_cast<ColetorDeErros*>(coletor);
    if (erro->level < XML_ERR_ERROR)
        return;
    const bool doSchema = erro->domain == XML_FROM_SCHEMASV;
    // Set before the limit is checked, so that a reading error after the 50th message still
    // counts.
    eu->naLeitura_ |= !doSchema;
    if (eu->mensagens_.size() >= kMaximoDeMensagens)
        return;
    if (doSchema && eu->parser_ && eu->parser_->input) {
        // The place is changed in a copy, as the record belongs to the library.
        xmlError aqui = *erro;
        aqui.line = eu->parser_->input->line;
        aqui.int2 = eu->parser_->input->col;
        eu->mensagens_ << EmPortugues(aqui, eu->origem_);
        return;
    }
    eu->mensagens_ << EmPortugues(*erro, eu->origem_);
}

Documento Analisar(const QByteArray& xml)
{
    const ColetorDeErros erros;
    const Dono<xmlParserCtxt, &xmlFreeParserCtxt> contexto(xmlNewParserCtxt());
    contexto->sax->internalSubset = &PararNoDoctype;
    Documento documento(xmlCtxtReadMemory(contexto.get(), xml.constData(), static_cast<int>(xml.size()), nullptr,
                                          nullptr, XML_PARSE_NONET));
    // Checked first, so that a parse stopped on purpose gets its own message and not the general
    // one below.
    if (contexto->errNo == XML_ERR_USER_STOP)
        throw EVEVaDFeErro("XML inválido: a declaração DOCTYPE não é permitida.");
    if (!documento || !xmlDocGetRootElement(documento.get()))
        throw EVEVaDFeErro("XML inválido: " + erros.Texto());
    return documento;
}

QByteArray TextoDe(const xmlNode* no)
{
    xmlChar* conteudo = xmlNodeGetContent(no);
    QByteArray texto(DeXml(conteudo));
    xmlFree(conteudo);
    return texto;
}

xmlNode* ProcurarElemento(xmlNode* raiz, std::string_view nome)
{
    // Without a colon, find gives npos, and npos + 1 wraps to 0, so nothing is removed; 'a:CNPJ'
    // loses its first two characters.
    nome.remove_prefix(nome.find(':') + 1);
    if (qstrnicmp(nome.data(), static_cast<qsizetype>(nome.size()), DeXml(raiz->name)) == 0)
        return raiz;
    // The search goes depth first, so the match is the first in document order.
    for (xmlNode* filho = xmlFirstElementChild(raiz); filho; filho = xmlNextElementSibling(filho)) {
        if (xmlNode* achado = ProcurarElemento(filho, nome))
            return achado;
    }
    return nullptr;
}

} // namespace velvora::dfe::libxml
