/*
 * Makes XML documents from XSD schemas and compares two documents node by node. Esquemas parses a
 * schema with its includes and indexes the global definitions; Gerador walks them from a root
 * element and builds a tree of No whose values are fitted to the facets of each type. Optional
 * parts and choices met on the way are recorded as decisions, and a later Gerar whose variant
 * names one of their ids turns that one the other way. Serializar and Analisar go between trees
 * and bytes, and Comparar lists what was lost, added or changed. The libxml2 nodes belong to
 * Esquemas, whose destructor frees them, so it must outlive their use.
 */
#include "gerador_de_esquema.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <set>

namespace velvora::test {

namespace {

QByteArray Nome(xmlNodePtr no)
{
    return no && no->name ? QByteArray(reinterpret_cast<const char*>(no->name)) : "";
}

// xmlGetProp returns a copy that the caller must free, so the text is taken into a QByteArray
// first. A missing attribute and an empty one both give an empty result.
QByteArray Atrib(xmlNodePtr no, const char* nome)
{
    xmlChar* valor = xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome));
    if (!valor)
        return {};
    QByteArray texto(reinterpret_cast<const char*>(valor));
    xmlFree(valor);
    return texto;
}

// Tells a missing attribute from an empty one, which Atrib cannot do.
bool TemAtrib(xmlNodePtr no, const char* nome)
{
    return xmlHasProp(no, reinterpret_cast<const xmlChar*>(nome));
}

/// A name without its prefix: "xs:string" is "string", "ds:Signature" is "Signature".
QByteArray Local(const QByteArray& nome)
{
    // Without a colon indexOf gives -1, and mid(0) is the whole name.
    return nome.mid(nome.indexOf(':') + 1);
}

// libxml2 keeps the name without its prefix, so the test works whether the schema writes xs: or
// xsd:. The node must not be null.
bool EhXsd(xmlNodePtr no, const char* nome)
{
    return no->type == XML_ELEMENT_NODE && Nome(no) == nome;
}

// Whitespace, comments and annotations are left out, so positions and counts in the result refer
// to real particles. A null node gives an empty list.
std::vector<xmlNodePtr> Filhos(xmlNodePtr no)
{
    std::vector<xmlNodePtr> filhos;
    for (xmlNodePtr filho = no ? no->children : nullptr; filho; filho = filho->next) {
        if (filho->type == XML_ELEMENT_NODE && Nome(filho) != "annotation")
            filhos.push_back(filho);
    }
    return filhos;
}

xmlNodePtr Filho(xmlNodePtr no, const char* nome)
{
    for (xmlNodePtr filho : Filhos(no)) {
        if (Nome(filho) == nome)
            return filho;
    }
    return nullptr;
}

// Stands for "unbounded" as a plain large number, so that it can go through std::min like any
// other limit.
constexpr int kSemLimite = 1 << 20;

// An absent minOccurs or maxOccurs means 1 in XSD, which is why the attribute's presence is tested
// and not its number.
int MinOccurs(xmlNodePtr p)
{
    return TemAtrib(p, "minOccurs") ? Atrib(p, "minOccurs").toInt() : 1;
}
int MaxOccurs(xmlNodePtr p)
{
    if (!TemAtrib(p, "maxOccurs"))
        return 1;
    const QByteArray valor = Atrib(p, "maxOccurs");
    return valor == "unbounded" ? kSemLimite : valor.toInt();
}

// Each character is looked at once, so the ampersand of an entity just written is not escaped
// again. Quotes matter only in attributes, which Escrever puts between double quotes.
QString Escapar(const QString& texto, bool atributo)
{
    QString saida;
    for (QChar c : texto) {
        if (c == '&')
            saida += "&amp;";
        else if (c == '<')
            saida += "&lt;";
        else if (c == '>')
            saida += "&gt;";
        else if (atributo && c == '"')
            saida += "&quot;";
        else
            saida += c;
    }
    return saida;
}

void Escrever(const No& no, const QByteArray& nsDoPai, QByteArray& saida)
{
    saida += '<' + no.nome;
    // The namespace is declared only where it differs from the parent's, so a signature inside a
    // document gets its own xmlns and its children do not repeat it.
    if (no.ns != nsDoPai)
        saida += " xmlns=\"" + no.ns + '"';
    for (const auto& [nome, valor] : no.atributos)
        saida += ' ' + nome + "=\"" + Escapar(valor, true).toUtf8() + '"';
    saida += '>';
    // Text is written only for a node without children; on a node that has them it is ignored.
    if (no.filhos.empty())
        saida += Escapar(no.texto, false).toUtf8();
    for (const No& filho : no.filhos)
        Escrever(filho, no.ns, saida);
    saida += "</" + no.nome + '>';
}

// Copies an element and what is under it into a No that no longer depends on the libxml2 document.
// It leaves `decimal` alone, so only generated trees carry that mark.
No DoLibxml(xmlNodePtr elemento)
{
    No no;
    no.nome = Nome(elemento);
    if (elemento->ns && elemento->ns->href)
        no.ns = reinterpret_cast<const char*>(elemento->ns->href);
    // Namespace declarations are not in this list: libxml2 keeps them apart, and the namespace
    // comes from elemento->ns.
    for (xmlAttrPtr atributo = elemento->properties; atributo; atributo = atributo->next) {
        xmlChar* valor = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(atributo));
        no.atributos.emplace_back(reinterpret_cast<const char*>(atributo->name),
                                  QString::fromUtf8(reinterpret_cast<const char*>(valor)));
        xmlFree(valor);
    }
    bool temElementos = false;
    for (xmlNodePtr filho = elemento->children; filho; filho = filho->next) {
        if (filho->type == XML_ELEMENT_NODE) {
            temElementos = true;
            no.filhos.push_back(DoLibxml(filho));
        }
    }
    // Only a leaf keeps its text, so the indentation between child elements does not reach the
    // comparison.
    if (!temElementos) {
        xmlChar* valor = xmlNodeGetContent(elemento);
        no.texto = QString::fromUtf8(reinterpret_cast<const char*>(valor));
        xmlFree(valor);
    }
    return no;
}

// Weights run from the right, 2 up to `pesoMaximo` and then from 2 again. For "123" the sum is 3*2
// + 2*3 + 1*4 = 16, the remainder 5 and the digit 6. Remainders 0 and 1 give 0, as 11 - resto
// would not be a single digit.
int DigitoMod11(const QString& digitos, int pesoMaximo)
{
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

/// Texts for the fields that take any text: accents, an ampersand, leading zeros, letters among digits.
const QStringList& TextosLivres()
{
    // The lengths matter as well as the characters: Texto looks for an entry that fits the field,
    // and "X" is there for fields of one character.
    static const QStringList textos = {"NF-12A",
                                       "000123",
                                       "Transportes São João & Filhos",
                                       "BIL-371",
                                       "Açúcar cristal em sacas",
                                       "Rua Conceição, fundos",
                                       "Peças <frágeis>",
                                       "Ônibus fretado",
                                       "Água mineral",
                                       "X"};
    return textos;
}

} // namespace

// ---- the document's elements -------------------------------------------------------------------------------------

No* No::Filho(QByteArrayView nomeDoFilho)
{
    const auto achado = std::ranges::find_if(filhos, [&](const No& f) { return f.nome == nomeDoFilho; });
    return achado == filhos.end() ? nullptr : &*achado;
}

const No* No::Filho(QByteArrayView nomeDoFilho) const
{
    // The search changes nothing, so it is shared through the cast, and the result is const again.
    return const_cast<No*>(this)->Filho(nomeDoFilho);
}

// Looks at the node itself first and then at each child's whole subtree, so the first match in
// document order is returned.
No* No::Procurar(QByteArrayView nomeProcurado)
{
    if (nome == nomeProcurado)
        return this;
    for (No& filho : filhos) {
        if (No* achado = filho.Procurar(nomeProcurado))
            return achado;
    }
    return nullptr;
}

const No* No::Procurar(QByteArrayView nomeProcurado) const
{
    return const_cast<No*>(this)->Procurar(nomeProcurado);
}

// Null when absent, which differs from an attribute with an empty value. The pointer is valid
// until `atributos` changes.
const QString* No::Atributo(QByteArrayView nomeDoAtributo) const
{
    const auto achado = std::ranges::find_if(atributos, [&](const auto& a) { return a.first == nomeDoAtributo; });
    return achado == atributos.end() ? nullptr : &achado->second;
}

// An existing attribute keeps its place in the order; a new one goes to the end.
void No::DefinirAtributo(const QByteArray& nomeDoAtributo, const QString& valor)
{
    if (const QString* atual = Atributo(nomeDoAtributo))
        *const_cast<QString*>(atual) = valor;
    else
        atributos.emplace_back(nomeDoAtributo, valor);
}

No Elemento(const char* ns, const QByteArray& nome, std::vector<No> filhos, QString texto)
{
    No no;
    no.ns = ns;
    no.nome = nome;
    no.filhos = std::move(filhos);
    no.texto = std::move(texto);
    return no;
}

QByteArray Serializar(const No& raiz)
{
    QByteArray saida = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // With an empty parent namespace the root declares its own whenever it has one.
    Escrever(raiz, {}, saida);
    return saida;
}

No Analisar(const QByteArray& xml)
{
    // XML_PARSE_NONET keeps the parser from fetching anything over the network. Bytes that cannot
    // be parsed give a No without a name, which Comparar then reports as a different root.
    xmlDocPtr documento = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!documento)
        return {};
    No raiz = DoLibxml(xmlDocGetRootElement(documento));
    xmlFreeDoc(documento);
    return raiz;
}

// ---- the schemas ---------------------------------------------------------------------------------------------------

Esquemas::Esquemas(QString pasta) : pasta_(std::move(pasta)) {}

// The nodes held in the maps die with these documents, so no xmlNodePtr obtained from here may be
// used afterwards.
Esquemas::~Esquemas()
{
    for (auto& [arquivo, documento] : documentos_)
        xmlFreeDoc(static_cast<xmlDocPtr>(documento));
}

void Esquemas::Carregar(const QString& arquivo)
{
    // A file that several others include is loaded once.
    if (std::ranges::any_of(documentos_, [&](const auto& d) { return d.first == arquivo; }))
        return;
    // Locations are resolved against pasta_ and not against the file that includes them.
    const QByteArray caminho = QDir(pasta_).filePath(arquivo).toLocal8Bit();
    xmlDocPtr documento = xmlReadFile(caminho.constData(), nullptr, XML_PARSE_NONET);
    if (!documento) {
        ADD_FAILURE() << "the schema " << caminho.constData() << " cannot be read";
        return;
    }
    // Recorded before its includes are followed, so two schemas that include each other end at the
    // check above.
    documentos_.emplace_back(arquivo, documento);
    xmlNodePtr raiz = xmlDocGetRootElement(documento);
    const QByteArray alvo = Atrib(raiz, "targetNamespace");
    for (xmlNodePtr definicao : Filhos(raiz)) {
        const QByteArray nome = Atrib(definicao, "name");
        if (EhXsd(definicao, "include") || EhXsd(definicao, "import"))
            Carregar(QString::fromUtf8(Atrib(definicao, "schemaLocation")));
        else if (EhXsd(definicao, "element"))
            elementos_.emplace(nome, definicao);
        else if (EhXsd(definicao, "complexType"))
            complexos_.emplace(nome, definicao);
        else if (EhXsd(definicao, "simpleType"))
            simples_.emplace(nome, definicao);
        // Only global definitions get an entry; what is nested in them finds its namespace by
        // climbing to one of these.
        namespaces_.emplace(definicao, alvo);
    }
}

namespace {
// The prefix is dropped before the search. A built-in type such as xs:string is normally not in
// the maps and gives null, and Coletar and Valor take that as the sign of a built-in.
xmlNodePtr Achar(const std::map<QByteArray, xmlNodePtr>& mapa, const QByteArray& nome)
{
    const auto achado = mapa.find(Local(nome));
    return achado == mapa.end() ? nullptr : achado->second;
}
} // namespace

xmlNodePtr Esquemas::Elemento(const QByteArray& nome) const
{
    return Achar(elementos_, nome);
}
xmlNodePtr Esquemas::TipoComplexo(const QByteArray& nome) const
{
    return Achar(complexos_, nome);
}
xmlNodePtr Esquemas::TipoSimples(const QByteArray& nome) const
{
    return Achar(simples_, nome);
}

QByteArray Esquemas::Namespace(xmlNodePtr no) const
{
    // A local element belongs to the schema that defines the type or element around it, so the
    // climb ends at that global definition.
    while (no && !namespaces_.contains(no))
        no = no->parent;
    return no ? namespaces_.at(no) : QByteArray();
}

// ---- the generator -------------------------------------------------------------------------------------------------

struct Gerador::Faceta {
    QStringList nomes; ///< of the named types, the most derived first
    QByteArray base;   ///< the built-in type at the bottom
    QStringList enumeracoes;
    QStringList padroes; ///< each must hold, one for each restriction
    int comprimento = -1, minimo = -1, maximo = -1, digitos = -1, decimais = -1;
    QString fixo;
};

// The same seed and the same sequence of calls give the same documents. Gerar does not reseed, so
// a document also depends on the ones made before it.
Gerador::Gerador(const Esquemas& esquemas, std::uint32_t semente) : esquemas_(esquemas), sorteio_(semente) {}

No Gerador::Gerar(const QByteArray& raiz, const Variante& variante)
{
    // Afterwards `decisoes` holds the decisions of this document alone. A caller that goes through
    // them while generating again needs a copy.
    decisoes.clear();
    variante_ = variante;
    return GerarElemento(raiz, {});
}

// `caminho` is empty for a root. Given a path, the element is made as if it stood below it, and
// its decisions take ids under that path.
No Gerador::GerarElemento(const QByteArray& nome, const QByteArray& caminho)
{
    xmlNodePtr elemento = esquemas_.Elemento(nome);
    if (!elemento) {
        ADD_FAILURE() << "no element " << nome.constData() << " in the schemas";
        return {};
    }
    return Elemento(elemento, caminho);
}

QString Gerador::Registrar(xmlNodePtr particula, const QByteArray& caminho, const QString& descricao, int ramos)
{
    // The line in the schema separates two particles at the same path, such as two choices.
    // Neither the description nor the occurrence is part of the id, so a decision has the same id
    // in the minimal and the full variant.
    const QString id = QString::fromUtf8(caminho) + ':' + QString::number(xmlGetLineNo(particula));
    // An element that occurs twice passes here twice but is one decision, and turning it applies
    // to both occurrences.
    if (std::ranges::none_of(decisoes, [&](const Decisao& d) { return d.id == id; }))
        decisoes.push_back({id, QString::fromUtf8(caminho) + '/' + descricao, ramos});
    return id;
}

int Gerador::Ocorrencias(xmlNodePtr particula, const QByteArray& caminho, const QString& descricao)
{
    const int minimo = MinOccurs(particula), maximo = MaxOccurs(particula);
    // The full variant takes two occurrences where the limit allows: 0 to unbounded gives 2, 0 to
    // 1 gives 1, and 3 to 5 gives 3 because the minimum prevails. The minimal one takes minOccurs.
    int vezes = variante_.minimo ? minimo : std::max(minimo, std::min(maximo, 2));
    if (minimo == 0) {
        // The description tells what turning the decision brings: an optional part becomes present
        // in the minimal variant and absent in the full one.
        const QString id = Registrar(particula, caminho, descricao + (variante_.minimo ? " present" : " absent"), 1);
        if (id == variante_.virada)
            vezes = variante_.minimo ? 1 : 0;
    }
    return vezes;
}

int Gerador::Ramo(xmlNodePtr escolha, int ramos, const QByteArray& caminho)
{
    QStringList nomes;
    for (xmlNodePtr ramo : Filhos(escolha)) {
        // A branch that is a sequence goes by its first element.
        xmlNodePtr primeiro = EhXsd(ramo, "element") ? ramo : Filhos(ramo).at(0);
        const QByteArray nome =
            Atrib(primeiro, "name").isEmpty() ? Local(Atrib(primeiro, "ref")) : Atrib(primeiro, "name");
        nomes << QString::fromUtf8(primeiro == ramo ? nome : nome + "...");
    }
    // A choice with one branch leaves nothing to decide and is not recorded.
    if (ramos < 2)
        return 0;
    const QString id = Registrar(escolha, caminho, "choice(" + nomes.join('|') + ')', ramos);
    // Unless this choice is the one turned, `turno` picks the branch: turn 4 over three branches
    // gives 4 % 3 = 1. A `ramo` given by the caller must be below `ramos`, as it is used as an
    // index.
    return id == variante_.virada ? variante_.ramo : variante_.turno % ramos;
}

No Gerador::Elemento(xmlNodePtr elemento, const QByteArray& caminho)
{
    if (TemAtrib(elemento, "ref")) {
        const QByteArray ref = Atrib(elemento, "ref");
        // An entry in `proprios` replaces the whole element, so nothing under it is generated or
        // recorded as a decision. It is looked up by local name, here for references and below for
        // named elements.
        if (const auto proprio = proprios.find(Local(ref)); proprio != proprios.end())
            return proprio->second();
        xmlNodePtr global = esquemas_.Elemento(ref);
        if (!global) {
            ADD_FAILURE() << "no element " << ref.constData() << " in the schemas";
            return {};
        }
        // The path stays the same, because the global element adds its own name to it. How often
        // it occurs was settled by the particle that refers to it.
        return Elemento(global, caminho);
    }
    if (const auto proprio = proprios.find(Atrib(elemento, "name")); proprio != proprios.end())
        return proprio->second();
    No no;
    no.nome = Atrib(elemento, "name");
    no.ns = esquemas_.Namespace(elemento);
    const QByteArray proprio = caminho + '/' + no.nome;
    const QByteArray tipo = Atrib(elemento, "type");
    // A named type that is not among the complex ones, and an element with no complexType inside,
    // both give null and are made as a simple value.
    xmlNodePtr complexo = tipo.isEmpty() ? Filho(elemento, "complexType") : esquemas_.TipoComplexo(tipo);
    if (complexo) {
        Conteudo(complexo, no, proprio);
    } else {
        // `decimal` is kept on the node so that the comparison can treat 1.50 and 1.5 as the same
        // number.
        no.texto = Valor(elemento, proprio, no.decimal);
    }
    return no;
}

void Gerador::Conteudo(xmlNodePtr tipo, No& no, const QByteArray& caminho)
{
    Atributos(tipo, no, caminho);
    for (xmlNodePtr particula : Filhos(tipo)) {
        if (EhXsd(particula, "sequence") || EhXsd(particula, "choice") || EhXsd(particula, "all"))
            Particula(particula, no, caminho);
        else if (EhXsd(particula, "simpleContent") || EhXsd(particula, "complexContent"))
            ADD_FAILURE() << "derived content at " << caminho.constData() << " is not made here";
    }
}

void Gerador::Atributos(xmlNodePtr tipo, No& no, const QByteArray& caminho)
{
    for (xmlNodePtr atributo : Filhos(tipo)) {
        if (!EhXsd(atributo, "attribute"))
            continue;
        const QByteArray nome = Atrib(atributo, "name");
        if (Atrib(atributo, "use") != "required") {
            const QString id = Registrar(atributo, caminho, '@' + QString::fromUtf8(nome) + " present", 1);
            // Optional attributes are left out in the minimal and the full variant alike, and
            // appear only when their own decision is turned.
            if (id != variante_.virada)
                continue;
        }
        // The mark is dropped here: attributes are compared as exact text.
        bool decimal = false;
        no.atributos.emplace_back(nome, Valor(atributo, caminho + "/@" + nome, decimal));
    }
}

void Gerador::Particula(xmlNodePtr particula, No& pai, const QByteArray& caminho)
{
    if (EhXsd(particula, "element")) {
        const QByteArray nome =
            Atrib(particula, "name").isEmpty() ? Local(Atrib(particula, "ref")) : Atrib(particula, "name");
        const int vezes = Ocorrencias(particula, caminho, QString::fromUtf8(nome));
        // Each occurrence is generated anew, so repeated elements can differ in their values.
        for (int i = 0; i < vezes; ++i)
            pai.filhos.push_back(Elemento(particula, caminho));
        return;
    }
    if (EhXsd(particula, "any")) {
        // The schema does not say what goes into an xs:any, so the filler is found by the name of
        // the parent element. It receives the generator and can make the content from the schemas
        // too.
        const auto preencher = qualquer.find(pai.nome);
        if (preencher == qualquer.end()) {
            ADD_FAILURE() << "nothing fills the xs:any of " << caminho.constData();
            return;
        }
        for (No& no : preencher->second(*this, caminho))
            pai.filhos.push_back(std::move(no));
        return;
    }
    const bool escolha = EhXsd(particula, "choice");
    const std::vector<xmlNodePtr> filhos = Filhos(particula);
    const int vezes = Ocorrencias(particula, caminho, escolha ? "choice" : "sequence");
    // Chosen once, so repetitions of a choice take the same branch. This runs even when the group
    // does not occur, so the choice is still listed among the decisions.
    const int ramo = escolha ? Ramo(particula, int(filhos.size()), caminho) : 0;
    for (int i = 0; i < vezes; ++i) {
        if (escolha) {
            Particula(filhos.at(ramo), pai, caminho);
        } else {
            for (xmlNodePtr filho : filhos)
                Particula(filho, pai, caminho);
        }
    }
}

// ---- values --------------------------------------------------------------------------------------------------------

void Gerador::Coletar(xmlNodePtr simples, Faceta& faceta) const
{
    // The type's own name comes before those of its bases, and an anonymous type adds none.
    if (!Atrib(simples, "name").isEmpty())
        faceta.nomes << QString::fromUtf8(Atrib(simples, "name"));
    xmlNodePtr restricao = Filho(simples, "restriction");
    // A type made without a restriction, such as a union, is treated as plain text.
    if (!restricao) {
        faceta.base = "string";
        return;
    }
    const QByteArray base = Atrib(restricao, "base");
    // The facets of the base are taken first and those of this restriction are laid over them, so
    // the nearest one wins. A base that is not a schema type is the built-in at the bottom.
    if (xmlNodePtr nomeado = esquemas_.TipoSimples(base)) {
        Faceta daBase;
        Coletar(nomeado, daBase);
        faceta.nomes += daBase.nomes;
        faceta.base = daBase.base;
        faceta.enumeracoes = daBase.enumeracoes;
        faceta.padroes = daBase.padroes;
        faceta.comprimento = daBase.comprimento;
        faceta.minimo = daBase.minimo;
        faceta.maximo = daBase.maximo;
        faceta.digitos = daBase.digitos;
        faceta.decimais = daBase.decimais;
    } else {
        faceta.base = Local(base);
    }
    QStringList enumeracoes, padroes;
    for (xmlNodePtr f : Filhos(restricao)) {
        const QString valor = QString::fromUtf8(Atrib(f, "value"));
        const QByteArray nome = Nome(f);
        if (nome == "enumeration")
            enumeracoes << valor;
        else if (nome == "pattern")
            padroes << valor;
        else if (nome == "length")
            faceta.comprimento = valor.toInt();
        else if (nome == "minLength")
            faceta.minimo = valor.toInt();
        else if (nome == "maxLength")
            faceta.maximo = valor.toInt();
        else if (nome == "totalDigits")
            faceta.digitos = valor.toInt();
        else if (nome == "fractionDigits")
            faceta.decimais = valor.toInt();
    }
    // A derived enumeration can only narrow its base, so it replaces the base's list and is not
    // added to it.
    if (!enumeracoes.isEmpty())
        faceta.enumeracoes = enumeracoes;
    // The patterns of one restriction are a choice; those of the restrictions beneath it must hold too.
    if (!padroes.isEmpty())
        faceta.padroes << padroes.join('|');
}

QString Gerador::Valor(xmlNodePtr elemento, const QByteArray& caminho, bool& decimal)
{
    Faceta faceta;
    faceta.fixo = QString::fromUtf8(Atrib(elemento, "fixed"));
    const QByteArray tipo = Atrib(elemento, "type");
    if (xmlNodePtr simples = tipo.isEmpty() ? Filho(elemento, "simpleType") : esquemas_.TipoSimples(tipo))
        Coletar(simples, faceta);
    else
        faceta.base = tipo.isEmpty() ? "string" : Local(tipo);
    // A version is the layout's own, where its pattern would allow others.
    const bool versao = caminho.mid(caminho.lastIndexOf('/') + 1).startsWith("@versao");
    // With no pattern the default "3.00" matches itself, so the version is used there too. A
    // pattern that refuses 3.00 sends the value through the usual way.
    const QString valor =
        versao && QRegularExpression("^(?:" + faceta.padroes.value(0, "3.00") + ")$").match("3.00").hasMatch()
            ? QString("3.00")
            : ValorDaFaceta(faceta, caminho, decimal);
    // XSD patterns cover the whole value, hence the anchors, and the group keeps them around each
    // alternative. Values are made from the first pattern only, so this is where a clash with
    // another one shows, with its path, before xmllint sees the document.
    for (const QString& padrao : faceta.padroes) {
        if (!QRegularExpression("^(?:" + padrao + ")$").match(valor).hasMatch())
            ADD_FAILURE() << "the value " << valor.toStdString() << " made for " << caminho.constData()
                          << " is not of its pattern " << padrao.toStdString();
    }
    return valor;
}

// The order of the cases is part of the rule: a fixed value goes first, known type names before
// the general forms, and the pattern is used only when nothing else applied.
QString Gerador::ValorDaFaceta(const Faceta& faceta, const QByteArray& caminho, bool& decimal)
{
    // Looks through the whole chain of names, so a type derived from TData is still made as a
    // date.
    const auto eh = [&](const char* nome) { return faceta.nomes.contains(QString::fromLatin1(nome)); };
    const int vez = Contador(caminho);
    if (!faceta.fixo.isEmpty())
        return faceta.fixo;
    // A municipality is a real one, of the state that every state's field names, as the readers hold it.
    if (eh("TCodMunIBGE"))
        return "3550308";
    // A list with both SP and AC is taken as the list of states. It always gives SP, to agree with
    // the 35 below and with the municipality above, which also begins with 35.
    if (faceta.enumeracoes.contains("SP") && faceta.enumeracoes.contains("AC"))
        return "SP";
    if (eh("TCodUfIBGE") && faceta.enumeracoes.contains("35"))
        return "35";
    // Values are taken in turn: with three of them and `vez` at 4, the second one is used.
    if (!faceta.enumeracoes.isEmpty())
        return faceta.enumeracoes.at(vez % faceta.enumeracoes.size());
    // Days stop at 28 so that the date exists in any month. With `vez` at 13 the month is 1 + 13 %
    // 12 = 2.
    if (eh("TData"))
        return QDate(2024, 1 + vez % 12, 1 + int(sorteio_() % 28)).toString(Qt::ISODate);
    if (eh("TDateTimeUTC"))
        return QString("2024-%1-%2T%3:%4:%5-03:00")
            .arg(1 + vez % 12, 2, 10, QChar('0'))
            .arg(1 + int(sorteio_() % 28), 2, 10, QChar('0'))
            .arg(int(sorteio_() % 24), 2, 10, QChar('0'))
            .arg(int(sorteio_() % 60), 2, 10, QChar('0'))
            .arg(int(sorteio_() % 60), 2, 10, QChar('0'));
    if (eh("TTime"))
        return QString("%1:%2:%3")
            .arg(int(sorteio_() % 24), 2, 10, QChar('0'))
            .arg(int(sorteio_() % 60), 2, 10, QChar('0'))
            .arg(int(sorteio_() % 60), 2, 10, QChar('0'));
    // An odd `vez` gives a key of model 55 and an even one of model 57. The bare pattern of 44
    // digits is caught here as well, since digits made from it would lack a right check digit.
    if (eh("TChNFe") || eh("TChDFe") || faceta.padroes.contains("[0-9]{44}"))
        return Chave(Cnpj(), vez % 2 ? "55" : "57");
    if (eh("TCnpj") || eh("TCnpjOpc") || eh("TCnpjVar"))
        return Cnpj();
    if (eh("TCpf") || eh("TCpfVar"))
        return Cpf();
    if (faceta.base == "base64Binary")
        return QByteArray(faceta.comprimento < 0 ? 12 : faceta.comprimento, 'v').toBase64();
    const QString padrao = faceta.padroes.isEmpty() ? QString() : faceta.padroes.first();
    const bool livre = padrao.isEmpty() || padrao.startsWith(QString::fromUtf8("[!-ÿ]"));
    if (faceta.base == "decimal" || faceta.base == "double") {
        decimal = true;
        const int decimais = faceta.decimais < 0 ? 2 : faceta.decimais;
        // Between one and three integer digits: 15 digits with 2 decimals leave 13 and give 3,
        // while 4 with 4 leave 0 and give 1.
        const int inteiros = std::clamp((faceta.digitos < 0 ? 5 : faceta.digitos) - decimais, 1, 3);
        QString valor;
        for (int i = 0; i < inteiros; ++i)
            valor += QChar('1' + int(sorteio_() % 9));
        if (decimais > 0)
            valor += '.';
        for (int i = 0; i < decimais; ++i)
            valor += QChar('1' + int(sorteio_() % 9));
        return valor;
    }
    if (livre && faceta.base != "decimal") {
        // A free text has at least one character even when the type allows none, and up to 60 when
        // it sets no maximum.
        const int minimo = faceta.comprimento >= 0 ? faceta.comprimento : std::max(faceta.minimo, 1);
        const int maximo = faceta.comprimento >= 0 ? faceta.comprimento : (faceta.maximo < 0 ? 60 : faceta.maximo);
        return Texto(minimo, maximo, caminho);
    }
    QString valor = DoPadrao(padrao, caminho);
    // A pattern of open repetition ("[A-Z0-9]+") under a length takes the length.
    const int minimo = faceta.comprimento >= 0 ? faceta.comprimento : faceta.minimo;
    const int maximo = faceta.comprimento >= 0 ? faceta.comprimento : faceta.maximo;
    // "[A-Z0-9]+" gives two characters; under a length of 8 the last one is repeated six times.
    // Where that breaks the pattern, the check in Valor reports it.
    while (!valor.isEmpty() && valor.size() < minimo)
        valor += valor.back();
    if (maximo > 0 && valor.size() > maximo)
        valor.truncate(maximo);
    // A pattern with decimals marks the value only when the value made is itself a number, so the
    // "ISENTO" of a mixed pattern is still compared as text.
    decimal = faceta.nomes.join(' ').contains("TDec") ||
              (padrao.contains("\\.[0-9]") && QRegularExpression("^-?[0-9]+(\\.[0-9]+)?$").match(valor).hasMatch());
    return valor;
}

QString Gerador::Texto(int minimo, int maximo, const QByteArray& caminho)
{
    // Filling the field to its maximum shows any place that cuts a text short.
    if (variante_.longos && maximo > 0)
        return QString(maximo, 'X');
    const QStringList& textos = TextosLivres();
    // The suffix gives the texts a count apart from the one that ValorDaFaceta takes for the same
    // path.
    const int vez = Contador(caminho + "#texto");
    for (int i = 0; i < textos.size(); ++i) {
        const QString& texto = textos.at((vez + i) % textos.size());
        if (texto.size() >= minimo && texto.size() <= maximo)
            return texto;
    }
    // Reached when none of the texts fits: a field of exactly five characters gets "ABCDE", as the
    // list has nothing of that length.
    QString texto;
    while (texto.size() < minimo)
        texto += QChar('A' + int(texto.size() % 26));
    return texto;
}

namespace {

/// Makes a text that the XSD pattern accepts, taking the richest shape: the last branch of a choice (the one with
/// decimals, in a number), optional parts present, digits other than zero.
class Padrao {
public:
    // The random source is shared by reference, so a nested pattern goes on with the same sequence
    // of draws.
    Padrao(const QString& padrao, std::mt19937& sorteio, int vez) : p_(padrao), sorteio_(sorteio), vez_(vez) {}

    QString Gerar()
    {
        // `i` is the reading position shared by the methods below; each leaves it just after what
        // it has read.
        int i = 0;
        return Alternativas(i);
    }

private:
    QString Alternativas(int& i)
    {
        QStringList ramos;
        QList<bool> literais;
        for (;;) {
            const int inicio = i;
            // Reading and generating are one pass, so each branch is made, and draws its numbers,
            // even if it is not the one returned.
            ramos << Sequencia(i);
            literais << Literal(inicio, i);
            if (i < p_.size() && p_[i] == '|') {
                ++i;
                continue;
            }
            break;
        }
        // A branch of letters only ("ISENTO") is taken in turn with the others.
        if (literais.last() || literais.contains(true))
            return ramos.at(vez_ % ramos.size());
        // For "0|[1-9][0-9]{0,12}(\.[0-9]{2})?" this is the second branch: one digit, two more,
        // and the group once, such as 482.37.
        return ramos.last();
    }

    bool Literal(int inicio, int fim) const
    {
        const QString ramo = p_.mid(inicio, fim - inicio);
        return !ramo.isEmpty() && QRegularExpression("^[A-Za-z]+$").match(ramo).hasMatch();
    }

    QString Sequencia(int& i)
    {
        QString saida;
        while (i < p_.size() && p_[i] != '|' && p_[i] != ')') {
            // The quantifier comes after its atom, so the atom is kept as a function until the
            // count is known. Calling it once for each repetition draws a new character each time.
            std::function<QString()> atomo;
            if (p_[i] == '(') {
                const int inicio = ++i;
                int profundidade = 1, j = i;
                for (; j < p_.size() && profundidade > 0; ++j) {
                    // An escaped parenthesis is skipped with its backslash and does not count
                    // towards the depth.
                    if (p_[j] == '\\')
                        ++j;
                    else if (p_[j] == '(')
                        ++profundidade;
                    else if (p_[j] == ')')
                        --profundidade;
                }
                // `j` ends one past the closing parenthesis: for "(ab)c" the group starts at 1,
                // `j` is 4, and 4 - 1 - 1 = 2 characters are taken.
                const QString grupo = p_.mid(inicio, j - 1 - inicio);
                i = j;
                // A group is a pattern of its own, so a choice inside it ends with the group.
                atomo = [this, grupo] { return Padrao(grupo, sorteio_, vez_).Gerar(); };
            } else if (p_[i] == '[') {
                const QString classe = Classe(i);
                atomo = [this, classe] { return QString(Escolher(classe)); };
            } else if (p_[i] == '\\') {
                const QChar c = p_[i + 1];
                i += 2;
                // \d also avoids zero; any other escaped character stands for itself.
                atomo = [this, c] { return c == 'd' ? QString(Escolher("123456789")) : QString(c); };
            } else if (p_[i] == '.') {
                ++i;
                atomo = [] { return QString("x"); };
            } else {
                const QChar c = p_[i++];
                atomo = [c] { return QString(c); };
            }
            const int vezes = Repeticoes(i);
            for (int k = 0; k < vezes; ++k)
                saida += atomo();
        }
        return saida;
    }

    // How often the atom before `i` is repeated: once without a quantifier or with "?", twice for
    // "*" and "+".
    int Repeticoes(int& i)
    {
        if (i >= p_.size())
            return 1;
        if (p_[i] == '?') {
            ++i;
            return 1;
        }
        if (p_[i] == '*' || p_[i] == '+') {
            ++i;
            return 2;
        }
        if (p_[i] != '{')
            return 1;
        const int fim = int(p_.indexOf('}', i));
        const QStringList limites = p_.mid(i + 1, fim - i - 1).split(',');
        i = fim + 1;
        const int minimo = limites.at(0).toInt();
        if (limites.size() == 1)
            return minimo;
        const int maximo = limites.at(1).isEmpty() ? minimo + 2 : limites.at(1).toInt();
        // At most two above the minimum, to keep values short: {0,12} gives 2, {2,3} gives 3, {1,}
        // gives 3 and {14} gives 14.
        return std::min(maximo, minimo + 2);
    }

    /// The characters of a class, as a list.
    QString Classe(int& i)
    {
        ++i;
        const bool negada = p_[i] == '^';
        if (negada)
            ++i;
        QString caracteres;
        while (i < p_.size() && p_[i] != ']') {
            QChar c = p_[i];
            if (c == '\\') {
                c = p_[++i];
                if (c == 'd') {
                    caracteres += "0123456789";
                    ++i;
                    continue;
                }
            }
            // A hyphen right before the closing bracket is a plain character and not a range.
            if (i + 2 < p_.size() && p_[i + 1] == '-' && p_[i + 2] != ']') {
                QChar fim = p_[i + 2];
                int salto = 3;
                // An escaped end of range takes four characters of the pattern where a plain one
                // takes three.
                if (fim == '\\') {
                    fim = p_[i + 3];
                    salto = 4;
                }
                for (char16_t k = c.unicode(); k <= fim.unicode(); ++k)
                    caracteres += QChar(k);
                i += salto;
            } else {
                caracteres += c;
                ++i;
            }
        }
        ++i;
        if (!negada)
            return caracteres;
        // A negated class is answered with the lowercase letters it does not exclude.
        QString outros;
        for (char c = 'a'; c <= 'z'; ++c) {
            if (!caracteres.contains(QChar(c)))
                outros += QChar(c);
        }
        return outros;
    }

    /// A letter or a digit other than zero when the class has one, so that no digit of a number is silently lost.
    QChar Escolher(const QString& classe)
    {
        QString preferidos;
        for (QChar c : classe) {
            if ((c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                preferidos += c;
        }
        // A class without any preferred character, such as "[0]", is used as it is.
        const QString& de = preferidos.isEmpty() ? classe : preferidos;
        return de.at(int(sorteio_() % de.size()));
    }

    QString p_;
    std::mt19937& sorteio_;
    int vez_;
};

} // namespace

QString Gerador::DoPadrao(const QString& padrao, const QByteArray& caminho)
{
    // The suffix gives patterns a count of their own; it decides the turn between a word such as
    // "ISENTO" and the other branches.
    return Padrao(padrao, sorteio_, Contador(caminho + "#padrao")).Gerar();
}

QString Gerador::Cnpj()
{
    QString base;
    for (int i = 0; i < 8; ++i)
        base += QChar('0' + int(sorteio_() % 10));
    base += "0001";
    // The second digit is computed over 13 digits, the first check digit included, so the two
    // lines cannot be merged.
    base += QString::number(DigitoMod11(base, 9));
    base += QString::number(DigitoMod11(base, 9));
    return base;
}

QString Gerador::Cpf()
{
    QString base;
    for (int i = 0; i < 9; ++i)
        base += QChar('1' + int(sorteio_() % 9));
    for (int peso = 0; peso < 2; ++peso) {
        int soma = 0;
        // The weights fall to 2 at the last digit, from 10 in the first round and from 11 in the
        // second. For 123456789 the sum is 210, and 2100 % 11 = 10 gives 0; then 255, and 2550 %
        // 11 = 9, so the number is 12345678909.
        for (int i = 0; i < base.size(); ++i)
            soma += base[i].digitValue() * (int(base.size()) + 1 - i);
        const int resto = soma * 10 % 11;
        base += QString::number(resto == 10 ? 0 : resto);
    }
    return base;
}

// The parts add up to 6 + 14 + 2 + 3 + 9 + 1 + 8 = 43 digits, and the check digit makes 44. This
// holds only with a model of two digits and a `tpEmis` of one. A CPF is filled with zeros on the
// left to 14.
QString Gerador::Chave(const QString& cnpjOuCpf, const QByteArray& modelo, int tpEmis)
{
    QString chave = "352403" + cnpjOuCpf.rightJustified(14, '0') + QString::fromLatin1(modelo);
    chave += QString::number(1 + sorteio_() % 899).rightJustified(3, '0');
    chave += QString::number(1 + sorteio_() % 99999999).rightJustified(9, '0');
    chave += QString::number(tpEmis);
    // Starting at 10000000 keeps this part at eight digits without padding.
    chave += QString::number(10000000 + sorteio_() % 89999999);
    return ComDigito(chave);
}

QString Gerador::ComDigito(const QString& digitos)
{
    return digitos + QString::number(DigitoMod11(digitos, 9));
}

// ---- the comparison ------------------------------------------------------------------------------------------------

namespace {

// Works on the text, so nothing is rounded: "150.00" becomes "150" and "0.50" becomes "0.5".
// Without a point the zeros count, and "100" stays as it is.
QString Numero(QString valor)
{
    if (valor.contains('.')) {
        while (valor.endsWith('0'))
            valor.chop(1);
        if (valor.endsWith('.'))
            valor.chop(1);
    }
    return valor;
}

bool Ignorado(const QByteArray& caminho, const std::vector<QByteArray>& ignorados)
{
    const QByteArray semPosicoes = SemPosicoes(caminho);
    // An entry is the end of a path. The slash put before it makes it match whole names, so "ide"
    // does not match a path ending in "/grupoide".
    return std::ranges::any_of(ignorados, [&](const QByteArray& fim) { return semPosicoes.endsWith('/' + fim); });
}

// Adds the differences found under one pair of nodes: attributes first, then the text of two
// leaves or the children. `lido` is the side that decides whether a text is compared as a number,
// so a generated tree belongs there.
void CompararNo(const No& lido, const No& escrito, const QByteArray& caminho, const std::vector<QByteArray>& ignorados,
                std::vector<Diferenca>& diferencas)
{
    for (const auto& [nome, valor] : lido.atributos) {
        const QString* outro = escrito.Atributo(nome);
        if (!outro)
            diferencas.push_back({Diferenca::Perdido, caminho + "/@" + nome, valor, {}});
        else if (*outro != valor)
            diferencas.push_back({Diferenca::Alterado, caminho + "/@" + nome, valor, *outro});
    }
    for (const auto& [nome, valor] : escrito.atributos) {
        if (!lido.Atributo(nome))
            diferencas.push_back({Diferenca::Acrescentado, caminho + "/@" + nome, {}, valor});
    }
    // If only one side has children, the walk goes on and reports them as lost or added; the text
    // of the other side is not compared.
    if (lido.filhos.empty() && escrito.filhos.empty()) {
        const bool iguais = lido.decimal ? Numero(lido.texto) == Numero(escrito.texto) : lido.texto == escrito.texto;
        if (!iguais)
            diferencas.push_back({Diferenca::Alterado, caminho, lido.texto, escrito.texto});
        return;
    }
    // Each name's list in its order; the schema fixes the order of the names, and xmllint holds the rewrite to it.
    std::vector<std::pair<QByteArray, QByteArray>> nomes;
    for (const No* lado : {&lido, &escrito}) {
        for (const No& filho : lado->filhos) {
            // The namespace is part of the key, so an element that moved to another namespace
            // shows as one lost and one added.
            if (std::ranges::find(nomes, std::pair(filho.ns, filho.nome)) == nomes.end())
                nomes.emplace_back(filho.ns, filho.nome);
        }
    }
    for (const auto& [ns, nome] : nomes) {
        std::vector<const No*> deLido, deEscrito;
        for (const No& filho : lido.filhos) {
            if (filho.ns == ns && filho.nome == nome)
                deLido.push_back(&filho);
        }
        for (const No& filho : escrito.filhos) {
            if (filho.ns == ns && filho.nome == nome)
                deEscrito.push_back(&filho);
        }
        // Elements of one name are paired by position. If the first of two different ones is
        // missing, the report has [1] with changes and [2] lost.
        const size_t total = std::max(deLido.size(), deEscrito.size());
        for (size_t i = 0; i < total; ++i) {
            // The position is added only where either side has more than one of the name, so
            // single elements keep a plain path.
            const QByteArray proprio =
                caminho + '/' + nome + (total > 1 ? '[' + QByteArray::number(qsizetype(i + 1)) + ']' : QByteArray());
            // An ignored element is left out with its whole subtree, whether it was lost, added or
            // changed.
            if (Ignorado(proprio, ignorados))
                continue;
            // A lost or added element is reported once, with its own text, and its children are
            // not listed.
            if (i >= deEscrito.size())
                diferencas.push_back({Diferenca::Perdido, proprio, deLido[i]->texto, {}});
            else if (i >= deLido.size())
                diferencas.push_back({Diferenca::Acrescentado, proprio, {}, deEscrito[i]->texto});
            else
                CompararNo(*deLido[i], *deEscrito[i], proprio, ignorados, diferencas);
        }
    }
}

} // namespace

// "/CTe/infNFe[2]/chave" becomes "/CTe/infNFe/chave", so one entry covers each occurrence.
QByteArray SemPosicoes(const QByteArray& caminho)
{
    static const QRegularExpression posicao("\\[[0-9]+\\]");
    return QString::fromUtf8(caminho).remove(posicao).toUtf8();
}

std::vector<Diferenca> Comparar(const No& lido, const No& escrito, const std::vector<QByteArray>& ignorados)
{
    std::vector<Diferenca> diferencas;
    // With different roots the rest would only repeat the difference, so this one is returned
    // alone. The namespace is shown too, as the names may be equal.
    if (lido.ns != escrito.ns || lido.nome != escrito.nome) {
        diferencas.push_back({Diferenca::Alterado, '/' + lido.nome, QString::fromUtf8(lido.ns + ' ' + lido.nome),
                              QString::fromUtf8(escrito.ns + ' ' + escrito.nome)});
        return diferencas;
    }
    CompararNo(lido, escrito, '/' + lido.nome, ignorados, diferencas);
    return diferencas;
}

QString Diferenca::Descrever() const
{
    const QString onde = QString::fromUtf8(caminho);
    switch (tipo) {
    case Perdido: return "lost " + onde + (lido.isEmpty() ? QString() : " \"" + lido + '"');
    case Acrescentado: return "added " + onde + (escrito.isEmpty() ? QString() : " \"" + escrito + '"');
    case Alterado:
        return "changed " + onde +
               (lido.isEmpty() && escrito.isEmpty() ? QString() : " \"" + lido + "\" -> \"" + escrito + '"');
    }
    return {};
}

} // namespace velvora::test
