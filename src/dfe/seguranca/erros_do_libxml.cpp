/*
 * Turns one libxml2 error record into a Portuguese sentence that begins with the place of the
 * error. EmPortugues picks a sentence by the error's code, fills in its particulars and puts the
 * text of Lugar before it; a code without a sentence gets a general one chosen by domain. Some
 * particulars (the type, the expected elements, an attribute, a missing child) are cut out of the
 * library's English message by its wording, so the code depends on that wording. Nothing is kept
 * between calls but the compiled patterns.
 */
#include "dfe/seguranca/erros_do_libxml.h"

#include "base/codigos.h"

#include <QRegularExpression>

#include <libxml/tree.h>

#include <array>

namespace velvora::dfe::libxml {
namespace {

// In a sentence, %1, %2 and %3 stand for the particulars that the library gives with the error (names, values), %4
// for its number (the line where a tag opened) and %5 for the type that a schema names; "%1:%2" is a name with its
// prefix, or without one when the library gives none.

/// Reading a document: what outside files get wrong.
constexpr Codificado<xmlParserErrors> kDaLeitura[] = {
    {XML_ERR_DOCUMENT_EMPTY, "o documento está vazio ou não começa por uma tag."},
    {XML_ERR_DOCUMENT_END, "há conteúdo depois do fim do documento."},
    {XML_ERR_TAG_NOT_FINISHED, "o documento acaba antes de fechar a tag <%1>, aberta na linha %4."},
    {XML_ERR_TAG_NAME_MISMATCH, "a tag <%1>, aberta na linha %4, é fechada por </%2>."},
    {XML_ERR_GT_REQUIRED, "falta o '>' que fecha uma tag."},
    {XML_ERR_NAME_REQUIRED, "um '<' ou '&' não é seguido de um nome: no texto, eles se escrevem &lt; e &amp;."},
    {XML_ERR_LT_IN_ATTRIBUTE, "há um '<' no valor de um atributo: ali ele se escreve &lt;."},
    {XML_ERR_ENTITYREF_SEMICOL_MISSING,
     "falta o ';' da referência iniciada por '&': no texto, o '&' se escreve &amp;."},
    {XML_ERR_UNDECLARED_ENTITY, "a entidade &%1; não existe: o XML só conhece &amp;, &lt;, &gt;, &quot; e &apos;."},
    {XML_WAR_UNDECLARED_ENTITY, "a entidade &%1; não existe: o XML só conhece &amp;, &lt;, &gt;, &quot; e &apos;."},
    {XML_ERR_INVALID_HEX_CHARREF, "a referência a caractere &#x...; não traz um número hexadecimal."},
    {XML_ERR_INVALID_DEC_CHARREF, "a referência a caractere &#...; não traz um número."},
    {XML_ERR_INVALID_CHARREF, "a referência a caractere não é válida."},
    {XML_ERR_ATTRIBUTE_WITHOUT_VALUE, "o atributo %1 não tem valor."},
    {XML_ERR_ATTRIBUTE_NOT_STARTED, "o valor de um atributo não está entre aspas."},
    {XML_ERR_ATTRIBUTE_NOT_FINISHED, "o valor de um atributo não fecha as aspas."},
    {XML_ERR_SPACE_REQUIRED, "um atributo está malformado, ou falta um espaço antes dele."},
    {XML_ERR_ATTRIBUTE_REDEFINED, "o atributo %1:%2 aparece duas vezes na mesma tag."},
    {XML_ERR_INVALID_CHAR, "há um caractere que o XML não admite, ou o texto não está na codificação que declara "
                           "(UTF-8, quando não declara nenhuma)."},
    {XML_ERR_INVALID_ENCODING, "o texto não está na codificação que o documento declara."},
    {XML_ERR_UNSUPPORTED_ENCODING, "a codificação %1, que o documento declara, não é conhecida."},
    {XML_NS_ERR_UNDEFINED_NAMESPACE, "o prefixo %1 de %1:%2 não foi declarado: falta o xmlns:%1."},
    {XML_ERR_MISPLACED_CDATA_END, "a sequência ']]>' não é permitida no texto."},
    {XML_ERR_CDATA_NOT_FINISHED, "uma seção CDATA não termina: falta o ']]>'."},
    {XML_ERR_COMMENT_NOT_FINISHED, "um comentário não termina: falta o '-->'."},
    {XML_ERR_HYPHEN_IN_COMMENT, "um comentário tem '--' no meio."},
    {XML_ERR_PI_NOT_FINISHED, "a instrução <?%1 não termina: falta o '?>'."},
    {XML_ERR_RESERVED_XML_NAME, "a declaração <?xml ?> só pode estar no começo do documento."},
    {XML_ERR_XMLDECL_NOT_FINISHED, "a declaração <?xml ?> não termina com '?>'."},
    {XML_ERR_VERSION_MISSING, "a declaração <?xml ?> não traz a versão."},
    {XML_ERR_STRING_NOT_STARTED, "um valor da declaração <?xml ?> não está entre aspas."},
    {XML_ERR_STRING_NOT_CLOSED, "um valor da declaração <?xml ?> não fecha as aspas."},
    {XML_ERR_INTERNAL_ERROR, "o documento passa dos limites da leitura: elementos dentro de elementos fundo demais, "
                             "ou um nome ou texto grande demais."},
    {XML_ERR_NO_MEMORY, "o documento passa do tamanho que a leitura admite: um texto grande demais."},
    {XML_ERR_NAME_TOO_LONG, "um nome passa do tamanho que a leitura admite."},
    {XML_ERR_LT_REQUIRED, "falta o '<' de uma tag."},
    {XML_ERR_LTSLASH_REQUIRED, "falta o '</' de uma tag de fechamento."},
    {XML_ERR_EQUAL_REQUIRED, "falta o '=' entre o nome e o valor de um atributo."},
    {XML_ERR_NOT_WELL_BALANCED, "as tags não se fecham na ordem em que se abrem."},
    {XML_ERR_EXTRA_CONTENT, "há conteúdo depois do fim do documento."},
    {XML_ERR_DOCTYPE_NOT_FINISHED, "a declaração DOCTYPE não termina."},
    {XML_ERR_ENTITY_LOOP, "uma entidade se refere a si mesma."},
    {XML_ERR_ENTITYREF_AT_EOF, "o documento acaba no meio de uma referência iniciada por '&'."},
    {XML_ERR_CHARREF_AT_EOF, "o documento acaba no meio de uma referência a caractere."},
    {XML_ERR_ENTITYREF_IN_PROLOG, "há uma referência '&' antes do elemento raiz."},
    {XML_ERR_ENTITYREF_IN_EPILOG, "há uma referência '&' depois do elemento raiz."},
    {XML_ERR_CHARREF_IN_PROLOG, "há uma referência a caractere antes do elemento raiz."},
    {XML_ERR_CHARREF_IN_EPILOG, "há uma referência a caractere depois do elemento raiz."},
    {XML_ERR_ENCODING_NAME, "o nome da codificação na declaração <?xml ?> não é válido."},
    {XML_ERR_STANDALONE_VALUE, "o valor de standalone na declaração <?xml ?> deve ser 'yes' ou 'no'."},
    {XML_ERR_VERSION_MISMATCH, "a versão do XML que o documento declara não é conhecida."},
    {XML_ERR_PI_NOT_STARTED, "uma instrução <? não tem nome."},
    {XML_ERR_UNKNOWN_VERSION, "a versão do XML que o documento declara não é conhecida."},
    {XML_NS_ERR_QNAME, "o nome com o prefixo %1 não é um nome válido com namespaces."},
    {XML_NS_ERR_EMPTY, "o prefixo %1 está ligado a um namespace vazio."},
    {XML_NS_ERR_XML_NAMESPACE, "o prefixo xml ou o seu namespace estão mal usados."},
    {XML_NS_ERR_COLON, "o nome %1 não é válido com namespaces: tem ':' demais."},
};

/// Validating against a schema: the place names the element, so a sentence speaks of "o elemento" or "o valor".
constexpr Codificado<xmlParserErrors> kDaValidacao[] = {
    {XML_SCHEMAV_ELEMENT_CONTENT, "o elemento não era esperado aqui."},
    {XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1, "o valor '%1' não é válido para o tipo %5."},
    {XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_2, "o valor '%1' não é válido para o tipo %5."},
    {XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_3, "o valor '%1' não é válido para o tipo %5."},
    {XML_SCHEMAV_CVC_PATTERN_VALID, "o valor '%1' não tem a forma que o Schema exige (%2)."},
    {XML_SCHEMAV_CVC_ENUMERATION_VALID, "o valor '%1' não é um dos permitidos: %2."},
    {XML_SCHEMAV_CVC_LENGTH_VALID, "o valor tem %1 caracteres, e deve ter %2."},
    {XML_SCHEMAV_CVC_MINLENGTH_VALID, "o valor tem %1 caracteres, e o mínimo é %2."},
    {XML_SCHEMAV_CVC_MAXLENGTH_VALID, "o valor tem %1 caracteres, e o máximo é %2."},
    {XML_SCHEMAV_CVC_MININCLUSIVE_VALID, "o valor %1 é menor que o mínimo permitido, %2."},
    {XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID, "o valor %1 é maior que o máximo permitido, %2."},
    {XML_SCHEMAV_CVC_MINEXCLUSIVE_VALID, "o valor %1 deve ser maior que %2."},
    {XML_SCHEMAV_CVC_MAXEXCLUSIVE_VALID, "o valor %1 deve ser menor que %2."},
    {XML_SCHEMAV_CVC_TOTALDIGITS_VALID, "o valor %1 tem mais dígitos que os %2 permitidos."},
    {XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID, "o valor %1 tem mais casas decimais que as %2 permitidas."},
    {XML_SCHEMAV_CVC_COMPLEX_TYPE_4, "falta o atributo obrigatório %1."},
    {XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1, "o atributo %1 não é permitido."},
    {XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2, "o atributo %1 não é permitido."},
    {XML_SCHEMAV_CVC_TYPE_3_1_1, "o atributo %1 não é permitido."},
    {XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1, "o elemento deve ser vazio."},
    {XML_SCHEMAV_CVC_COMPLEX_TYPE_2_2, "o elemento só admite texto, e não outros elementos."},
    {XML_SCHEMAV_CVC_TYPE_3_1_2, "o elemento só admite texto, e não outros elementos."},
    {XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3, "o elemento só admite outros elementos, e não texto."},
    {XML_SCHEMAV_CVC_ELT_1, "nenhum documento que o Schema descreve tem este elemento por raiz (confira o namespace)."},
};

/// The library gives the same code for an element out of place and for one that lacks a child; only its text tells
/// them apart.
constexpr const char* kFaltaFilho = "falta um elemento dentro dele.";

// The strings of an error record may be null; QString::fromUtf8 turns null into an empty string,
// so callers need no check of their own.
QString Texto(const char* texto)
{
    return QString::fromUtf8(texto);
}

QString Texto(const xmlChar* texto)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(texto));
}

/// The first capture of `padrao` in the library's text, its namespaces left out.
QString Trecho(const QString& mensagem, const QRegularExpression& padrao)
{
    // libxml2 writes a qualified name as {namespace}name. Every match is removed, so '{urn:x}CNPJ,
    // {urn:x}CPF' comes out as 'CNPJ, CPF'. When `padrao` does not match, the capture is empty,
    // which callers take to mean that the message lacks the item.
    static const QRegularExpression nameSpace(R"(\{[^}]*\})");
    return padrao.match(mensagem).captured(1).remove(nameSpace);
}

// Fills the sentence in one pass from left to right. Inserted text is never scanned again, so a
// value from the document that itself holds a mark, such as '50%2', is shown as it stands; chained
// calls of QString::arg would replace the mark inside it.
QString Preencher(QStringView frase, const std::array<QString, 5>& partes)
{
    QString texto;
    for (qsizetype i = 0; i < frase.size(); ++i) {
        // Tested before the single marks, or a name without a second part would keep a dangling
        // colon. With 'Id' and an empty second part, '%1:%2' gives 'Id'; with both parts filled,
        // the marks are replaced one by one around the colon.
        if (frase.sliced(i).startsWith(u"%1:%2") && partes[1].isEmpty()) {
            texto += partes[0];
            i += 4;
            continue;
        }
        // A '%' at the very end, or one not followed by a digit, gives -1. Like '%0' or '%6',
        // which have no entry in `partes`, it is then copied as ordinary text.
        const int parte = frase[i] == '%' && i + 1 < frase.size() ? frase[i + 1].digitValue() : -1;
        if (parte < 1 || parte > int(partes.size())) {
            texto += frase[i];
            continue;
        }
        texto += partes[parte - 1];
        ++i;
    }
    return texto;
}

// Builds the prefix of the message, ending in a colon and a space: the line, then the column, then
// for a schema's verdict the element and the attribute. It is empty when the error has no line,
// even if the message names an element.
QString Lugar(const xmlError& erro, const QString& mensagem, Origem origem)
{
    if (erro.line <= 0)
        return {};
    const auto [linha, coluna] = origem.NoArquivo(erro.line, erro.int2);
    QString lugar = QString("Linha %1").arg(linha);
    // The test is on the library's own column, because the moved one can be positive even when the
    // error had none.
    if (erro.int2 > 0)
        lugar += QString(", coluna %1").arg(coluna);
    if (erro.domain != XML_FROM_SCHEMASV)
        return lugar + ": ";
    // Read as it is parsed, the document has no tree, and its element is the one that the library's text names.
    static const QRegularExpression elemento(R"(^Element '([^']*)')");
    static const QRegularExpression atributo(R"(^Element '[^']*', attribute '([^']*)')");
    const auto* no = static_cast<const xmlNode*>(erro.node);
    // The node may be missing or be something other than an element, such as an attribute, whose
    // name would be wrong here. The name is then taken from the start of the message.
    const QString nome = no && no->type == XML_ELEMENT_NODE ? Texto(no->name) : Trecho(mensagem, elemento);
    if (!nome.isEmpty())
        lugar += ", elemento " + nome;
    if (const QString doAtributo = Trecho(mensagem, atributo); !doAtributo.isEmpty())
        lugar += ", atributo " + doAtributo;
    return lugar + ": ";
}

/// For a code that has no sentence of its own.
const char* FraseGeral(int dominio)
{
    switch (dominio) {
    case XML_FROM_SCHEMASV: return "o documento não segue o Schema (erro %1 do libxml2).";
    case XML_FROM_SCHEMASP: return "o Schema não pôde ser lido (erro %1 do libxml2).";
    default: return "o XML não está bem formado (erro %1 do libxml2).";
    }
}

// Null means that neither table has the code, and EmPortugues then turns to FraseGeral. The
// sentences are string literals, so the pointer outlives the call.
const char* Frase(const xmlError& erro, const QString& mensagem)
{
    const auto codigo = static_cast<xmlParserErrors>(erro.code);
    // Must come before the lookup, since the table has this code too, with the sentence for an
    // element out of place.
    if (codigo == XML_SCHEMAV_ELEMENT_CONTENT && mensagem.contains("Missing child"))
        return kFaltaFilho;
    return CodigoDe(kDaLeitura, codigo, CodigoDe(kDaValidacao, codigo, nullptr));
}

} // namespace

QString EmPortugues(const xmlError& erro, Origem origem)
{
    const QString mensagem = Texto(erro.message).trimmed();
    const char* frase = Frase(erro, mensagem);
    // A general sentence carries just the code: 9999 from the schema validator ends in '(erro 9999
    // do libxml2).' The record's strings are not used here.
    if (!frase)
        return Lugar(erro, mensagem, origem) + QString(FraseGeral(erro.domain)).arg(erro.code);

    static const QRegularExpression tipo(R"( type '([^']*)')");
    // Accepts both forms, '( CNPJ )' for a single candidate and 'one of ( CNPJ, CPF )' for
    // several, and captures what stands between the parentheses.
    static const QRegularExpression esperados(R"(Expected is (?:one of )?\( (.*) \))");
    // The number that a sentence gives is the line where a tag opened.
    QString texto = Lugar(erro, mensagem, origem) +
                    Preencher(QString::fromUtf8(frase),
                              {Texto(erro.str1), Texto(erro.str2), Texto(erro.str3),
                               QString::number(origem.NoArquivo(erro.int1, 0).first), Trecho(mensagem, tipo)});
    // Added whatever the code was, as the message alone tells whether there is a list: 'Expected
    // is one of ( CNPJ, CPF )' adds ' Esperado: CNPJ, CPF.'
    if (const QString lista = Trecho(mensagem, esperados); !lista.isEmpty())
        texto += " Esperado: " + lista + '.';
    return texto;
}

} // namespace velvora::dfe::libxml
