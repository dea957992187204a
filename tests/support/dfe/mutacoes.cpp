/*
 * Finds the leaves of an XML text by their byte offsets, makes wrong or unusual variants of a
 * leaf's value, and asks a libxml2 schema whether it takes the changed text. Folhas scans the raw
 * text instead of building a tree, so that a replacement leaves every other byte as it was.
 * Mutacoes chooses its changes by the form of the value, and MaiorAceito searches for a length
 * limit by asking the judge again and again.
 */
#include "support/dfe/mutacoes.h"

#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace velvora::test::corpus {
namespace {

bool Casa(const char* padrao, const QByteArray& valor)
{
    // The group keeps alternatives in a pattern under both anchors, so the form must cover the
    // whole value.
    return QRegularExpression(QString("^(?:%1)$").arg(padrao)).match(QString::fromUtf8(valor)).hasMatch();
}

bool Inteiro(const QByteArray& v)
{
    return Casa(R"(\d+)", v);
}
bool Decimal(const QByteArray& v)
{
    return Casa(R"(\d+\.\d+)", v);
}
bool Data(const QByteArray& v)
{
    return Casa(R"(\d{4}-\d\d-\d\d)", v);
}
bool Momento(const QByteArray& v)
{
    return Casa(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d([+-]\d\d:\d\d)?)", v);
}

/// The codes of the family's tables that one group takes and another refuses: situations, kinds, modes.
constexpr const char* kCodigos[] = {"0",   "1",   "2",   "3",   "4",   "9",   "00",  "02",  "03", "10",
                                    "20",  "40",  "41",  "49",  "50",  "51",  "60",  "70",  "90", "99",
                                    "101", "102", "103", "201", "300", "400", "500", "900", "999"};

} // namespace

// Keeps a stack of open elements while it goes from tag to tag. In "<a><b>1</b></a>" the only leaf
// is "a/b", from 6 to 7; `a` is none, because it holds an element.
std::vector<Folha> Folhas(const QByteArray& xml)
{
    std::vector<Folha> folhas;
    std::vector<QByteArray> pilha;
    std::map<QByteArray, int> vistas;
    const auto guardar = [&](Folha folha) {
        folha.ocorrencia = ++vistas[folha.caminho];
        folhas.push_back(std::move(folha));
    };
    static const QRegularExpression atributo(R"(([A-Za-z_][\w:.-]*)\s*=\s*"([^"]*)\")");
    qsizetype i = xml.startsWith("<?xml") ? xml.indexOf("?>") + 2 : 0;
    // Where the text of a possible leaf begins, or -1 when the innermost open element can't be
    // one.
    qsizetype textoDesde = -1;
    while ((i = xml.indexOf('<', i)) >= 0) {
        const qsizetype fimDaTag = xml.indexOf('>', i);
        if (xml.at(i + 1) == '/') {
            const QByteArray nome = pilha.back();
            if (textoDesde >= 0)
                guardar({.caminho = pilha.empty() ? nome : [&] {
                             QByteArray c;
                             for (const QByteArray& p : pilha)
                                 c += (c.isEmpty() ? "" : "/") + p;
                             return c;
                         }(),
                         .nome = nome.mid(nome.indexOf(':') + 1),
                         .valor = xml.sliced(textoDesde, i - textoDesde),
                         .inicio = textoDesde,
                         .fim = i});
            pilha.pop_back();
            textoDesde = -1;
        } else {
            const QByteArray tag = xml.sliced(i + 1, fimDaTag - i - 1);
            const bool vazio = tag.endsWith('/');
            qsizetype fimDoNome = 0;
            // Stopping at the slash too keeps it out of the name of an empty element such as
            // "<x/>".
            while (fimDoNome < tag.size() && !QChar(tag.at(fimDoNome)).isSpace() && tag.at(fimDoNome) != '/')
                ++fimDoNome;
            pilha.push_back(tag.first(fimDoNome));
            QByteArray caminho;
            for (const QByteArray& p : pilha)
                caminho += (caminho.isEmpty() ? "" : "/") + p;
            const QString atributos = QString::fromUtf8(tag.sliced(fimDoNome));
            for (auto achado = atributo.globalMatch(atributos); achado.hasNext();) {
                const auto a = achado.next();
                const QByteArray nome = a.captured(1).toUtf8();
                if (nome == "xmlns" || nome.startsWith("xmlns:"))
                    continue;
                // Offsets in bytes: the attributes of our documents are ASCII before their values.
                const qsizetype inicio =
                    i + 1 + fimDoNome + QString(atributos).first(a.capturedStart(2)).toUtf8().size();
                const QByteArray valor = a.captured(2).toUtf8();
                guardar({.caminho = caminho + "/@" + nome,
                         .nome = nome,
                         .valor = valor,
                         .inicio = inicio,
                         .fim = inicio + valor.size(),
                         .atributo = true});
            }
            if (vazio) {
                // An empty element gives only its attributes as leaves. The reset also keeps its
                // parent from being taken for a leaf when that closes.
                pilha.pop_back();
                textoDesde = -1;
            } else {
                // "<x></x>" still counts as a leaf, with an empty value whose start and end are
                // equal.
                textoDesde = fimDaTag + 1;
            }
        }
        if (xml.at(i + 1) != '/' && textoDesde >= 0) {
            // A leaf only if no element opens before this one closes.
            const qsizetype proximo = xml.indexOf('<', fimDaTag);
            if (proximo >= 0 && xml.at(proximo + 1) != '/')
                textoDesde = -1;
        }
        i = fimDaTag + 1;
    }
    return folhas;
}

QByteArray ComValor(const QByteArray& xml, const Folha& folha, const QByteArray& valor)
{
    // The offsets hold only for the text that the leaf was taken from, not for one already
    // changed.
    return QByteArray(xml).replace(folha.inicio, folha.fim - folha.inicio, valor);
}

QString Desescapado(const QByteArray& valor)
{
    QString texto = QString::fromUtf8(valor);
    // References inside CDATA are plain text, so it is returned before any is resolved; 12 is the
    // 9 characters of the opening and the 3 of the end.
    if (texto.startsWith("<![CDATA[") && texto.endsWith("]]>"))
        return texto.mid(9, texto.size() - 12);
    static const QRegularExpression referencia(R"(&#(x?)([0-9A-Fa-f]+);)");
    for (auto achado = referencia.match(texto); achado.hasMatch(); achado = referencia.match(texto))
        texto.replace(achado.capturedStart(), achado.capturedLength(),
                      QChar(achado.captured(2).toInt(nullptr, achado.captured(1).isEmpty() ? 10 : 16)));
    // The ampersand comes last: "&amp;lt;" must give "&lt;", not "<".
    return texto.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&apos;", "'")
        .replace("&amp;", "&");
}

QByteArray Crescido(const QByteArray& valor, qsizetype tamanho)
{
    const qsizetype atual = QString::fromUtf8(valor).size();
    if (tamanho <= atual)
        return valor;
    // Numbers grow at the front, which keeps their decimals: "12.50" grown to 7 characters is
    // "1112.50".
    if (Inteiro(valor) || Decimal(valor))
        return QByteArray(tamanho - atual, '1') + valor;
    return valor + QByteArray(tamanho - atual, 'A');
}

std::vector<Mutacao> Mutacoes(const Folha& folha)
{
    const QByteArray& v = folha.valor;
    std::vector<Mutacao> m{{"empty", ""},
                           {"only blanks", "   "},
                           {"a blank before", " " + v},
                           {"a blank after", v + " "},
                           {"a plus sign", "+" + v},
                           {"a minus sign", "-" + v}};
    // Only an ASCII first character is replaced: "35" becomes "&#51;5". A leading ampersand
    // already begins a reference, and a byte from 0x80 up is just part of a character.
    if (!v.isEmpty() && v.at(0) != '&' && uchar(v.at(0)) < 0x80)
        m.push_back({"a character reference", "&#" + QByteArray::number(int(v.at(0))) + ";" + v.mid(1), true});
    // CDATA can't stand in an attribute, where "<" isn't allowed.
    if (!folha.atributo)
        m.push_back({"CDATA", "<![CDATA[" + v + "]]>", true});
    if (Inteiro(v) || Decimal(v)) {
        m.push_back({"a leading zero", "0" + v});
        m.push_back({"one more integer digit", "1" + v});
    }
    if (Inteiro(v)) {
        m.push_back({"a decimal point", v + ".0"});
        m.push_back({"a decimal comma", v + ",0"});
        // Longer numbers aren't taken for codes, and a value's own code is left out, since it
        // would change nothing.
        if (v.size() <= 3)
            for (const char* codigo : kCodigos)
                if (codigo != v)
                    m.push_back({"the code " + QByteArray(codigo), codigo});
    }
    if (Decimal(v)) {
        const QByteArray inteiros = v.first(v.indexOf('.')), casas = v.sliced(v.indexOf('.') + 1);
        m.push_back({"one more decimal", v + "1"});
        m.push_back({"one decimal less", v.chopped(1)});
        m.push_back({"a comma for the point", inteiros + "," + casas});
        m.push_back({"no decimals", inteiros});
        m.push_back({"a point without decimals", inteiros + "."});
        if (inteiros == "0")
            m.push_back({"no integer digit", "." + casas});
    }
    if (Data(v)) {
        m.push_back({"29 February of a common year", "2023-02-29"});
        m.push_back({"29 February of a leap year", "2024-02-29"});
        m.push_back({"month 13", "2024-13-01"});
        m.push_back({"a time with the date", v + "T10:30:00-03:00"});
    }
    if (Momento(v)) {
        // In "2024-01-15T10:30:00-03:00" the date takes 0 to 9, the time 11 to 18, and the offset
        // begins at 19; it may be absent.
        const QByteArray hora = v.sliced(11, 8), data = v.first(10);
        const QByteArray offset = v.size() > 19 ? v.sliced(19) : QByteArray();
        m.push_back({"29 February of a common year", "2023-02-29" + v.sliced(10)});
        m.push_back({"29 February of a leap year", "2024-02-29" + v.sliced(10)});
        m.push_back({"24:00:00", data + "T24:00:00" + offset});
        m.push_back({"a fraction of second", data + "T" + hora + ".5" + offset});
        for (const char* outro : {"Z", "-03:30", "-12:00", "+12:00", "+13:00", "-11:00", "-0300", "", "-03:00x"})
            if (outro != offset)
                m.push_back({"the offset \"" + QByteArray(outro) + "\"", data + "T" + hora + outro});
        m.push_back({"a date alone", data});
    }
    return m;
}

struct JuizDeSchema::Dados {
    xmlSchemaPtr schema = nullptr;
    mutable QString queixa;
};

namespace {
/// The first complaint; the error's constness differs between versions of the library.
const xmlStructuredErrorFunc Queixar = [](void* dados, auto erro) {
    QString& queixa = *static_cast<QString*>(dados);
    // Later complaints are dropped, so the text kept is where the trouble began.
    if (queixa.isEmpty() && erro && erro->message)
        queixa = QString("line %1: %2").arg(erro->line).arg(QString::fromUtf8(erro->message).trimmed());
};
} // namespace

JuizDeSchema::JuizDeSchema(const QString& arquivo) : dados_(std::make_unique<Dados>())
{
    // With no path there is no schema, and Carregado answers false, as it does when the parse
    // fails.
    if (arquivo.isEmpty())
        return;
    // The context serves only the parse; the schema outlives it and is freed by the destructor.
    xmlSchemaParserCtxtPtr contexto = xmlSchemaNewParserCtxt(arquivo.toUtf8().constData());
    dados_->schema = xmlSchemaParse(contexto);
    xmlSchemaFreeParserCtxt(contexto);
}

JuizDeSchema::~JuizDeSchema()
{
    if (dados_->schema)
        xmlSchemaFree(dados_->schema);
}

bool JuizDeSchema::Carregado() const
{
    return dados_->schema != nullptr;
}

QString JuizDeSchema::Queixa() const
{
    return dados_->queixa;
}

bool JuizDeSchema::Aceita(const QByteArray& xml) const
{
    dados_->queixa.clear();
    // This handler catches the parser's complaints; the validation context gets its own below.
    // Both write to the same string, so a judge must not be asked from two threads at once.
    xmlSetStructuredErrorFunc(&dados_->queixa, Queixar);
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    bool aceito = false;
    if (doc) {
        xmlSchemaValidCtxtPtr validacao = xmlSchemaNewValidCtxt(dados_->schema);
        xmlSchemaSetValidStructuredErrors(validacao, Queixar, &dados_->queixa);
        // Zero means valid; a positive result is a violation and a negative one an internal error,
        // and both refuse the text.
        aceito = xmlSchemaValidateDoc(validacao, doc) == 0;
        xmlSchemaFreeValidCtxt(validacao);
        xmlFreeDoc(doc);
    }
    // The library would otherwise keep a pointer to this judge's string after the judge is gone.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return aceito;
}

// Doubles the length until one is refused, then halves the gap. From 2 characters under a limit of
// 60 it takes 3, 6, 12, 24 and 48, is refused 96, and closes in on 60. This relies on every length
// between the present one and the limit being accepted.
qsizetype MaiorAceito(const JuizDeSchema& juiz, const QByteArray& xml, const Folha& folha, qsizetype teto)
{
    const qsizetype atual = QString::fromUtf8(folha.valor).size();
    const auto aceita = [&](qsizetype n) { return juiz.Aceita(ComValor(xml, folha, Crescido(folha.valor, n))); };
    // Escaped values are left out because their written length isn't the length that the schema
    // counts. The unchanged value must pass first, or a refusal would say nothing about length.
    if (folha.valor.contains('&') || !aceita(atual))
        return 0;
    qsizetype aceito = atual, recusado = atual + 1;
    while (aceita(recusado)) {
        aceito = recusado;
        if (recusado >= teto)
            return teto;
        recusado = std::min(teto, recusado * 2);
    }
    // `aceito` is always a length that passed and `recusado` one that failed, so the search ends
    // when they are neighbours.
    while (recusado - aceito > 1) {
        const qsizetype meio = (aceito + recusado) / 2;
        (aceita(meio) ? aceito : recusado) = meio;
    }
    return aceito;
}

} // namespace velvora::test::corpus
