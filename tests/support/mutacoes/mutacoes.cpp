/*
 * Checks that a reader of XML and a schema agree on small changes to a valid document. Folhas
 * finds the byte range of each leaf value, Mutacoes and MutacoesDeComprimento derive changed
 * values from it, and ComValor puts one at a time into a fresh copy. JulgarCorpus gives each copy
 * to both judges, compares the verdicts and counts the results, with a table of exceptions for
 * known differences. JuizDeSchema is a judge built on libxml2. Offsets in a leaf hold only for the
 * text it was taken from.
 */
#include "support/mutacoes/mutacoes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <map>

namespace velvora::test {

// The validation context works on the schema and writes into queixa through its address, so the
// three live and die together, and this object must stay in place while the context exists.
struct JuizDeSchema::Estado {
    xmlSchemaPtr schema = nullptr;
    xmlSchemaValidCtxtPtr validacao = nullptr;
    QString queixa;
};

namespace {

/// Keeps the first complaint; the error's constness differs between versions of the library.
const xmlStructuredErrorFunc Queixar = [](void* queixaGuardada, auto erro) {
    QString& queixa = *static_cast<QString*>(queixaGuardada);
    if (queixa.isEmpty() && erro && erro->message)
        queixa = QString("line %1: %2").arg(erro->line).arg(QString::fromUtf8(erro->message).trimmed());
};

// For the compilation of a schema, whose failure is reported by the exception in the constructor.
const xmlStructuredErrorFunc Calar = [](void*, auto) {};

} // namespace

// Compiles the schema once and keeps one validation context for all the documents judged later.
JuizDeSchema::JuizDeSchema(const QString& arquivo) : estado_(std::make_unique<Estado>())
{
    xmlSchemaParserCtxtPtr leitura = xmlSchemaNewParserCtxt(arquivo.toUtf8().constData());
    xmlSchemaSetParserStructuredErrors(leitura, Calar, nullptr);
    estado_->schema = xmlSchemaParse(leitura);
    xmlSchemaFreeParserCtxt(leitura);
    // A constructor that throws gets no destructor call, so the parser's context is freed before
    // this point, and the failed schema leaves nothing else to free.
    if (!estado_->schema)
        throw std::runtime_error("schema that libxml2 cannot compile: " + arquivo.toStdString());
    estado_->validacao = xmlSchemaNewValidCtxt(estado_->schema);
    xmlSchemaSetValidStructuredErrors(estado_->validacao, Queixar, &estado_->queixa);
}

JuizDeSchema::~JuizDeSchema()
{
    // The context goes first because it still refers to the schema.
    xmlSchemaFreeValidCtxt(estado_->validacao);
    xmlSchemaFree(estado_->schema);
}

// Parses, then validates; a document that fails either step is not accepted. Both steps report
// into the same queixa, which is cleared first so that Queixa tells only of the latest document.
bool JuizDeSchema::Aceita(const QByteArray& xml) const
{
    estado_->queixa.clear();
    // This handler is not tied to a document, so it is removed right after the parsing; left in
    // place, it would send later errors of other libxml2 calls into this object.
    xmlSetStructuredErrorFunc(&estado_->queixa, Queixar);
    xmlDocPtr documento = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!documento) {
        // A refusal must have a reason to show, even when the parser gave none.
        if (estado_->queixa.isEmpty())
            estado_->queixa = "not well formed";
        return false;
    }
    // Zero is the only value for a valid document; an internal failure is negative and counts as a
    // refusal too.
    const bool aceito = xmlSchemaValidateDoc(estado_->validacao, documento) == 0;
    xmlFreeDoc(documento);
    return aceito;
}

QString JuizDeSchema::Queixa() const
{
    return estado_->queixa;
}

namespace {

// "a:b" gives "b", and a name without a colon stays whole, so paths and exceptions do not depend
// on prefixes.
QByteArray NomeLocal(QByteArrayView nome)
{
    const qsizetype doisPontos = nome.indexOf(':');
    return (doisPontos < 0 ? nome : nome.sliced(doisPontos + 1)).toByteArray();
}

// An element whose end tag has not come yet. The offsets are those of the '<' and the '>' of its
// start tag, and temFilhos is set by the first child, which means that it is no leaf.
struct Aberto {
    QByteArray nome;
    qsizetype marca, fimDaMarca;
    bool temFilhos = false;
};

bool Casa(const char* padrao, QByteArrayView valor)
{
    // The group keeps the anchors around the whole pattern, even one with alternatives.
    return QRegularExpression(QString("^(?:%1)$").arg(padrao))
        .match(QString::fromUtf8(valor.data(), valor.size()))
        .hasMatch();
}

bool SoDigitos(QByteArrayView valor)
{
    // An empty value is not made of digits, though all_of alone would say so; callers rely on it
    // to read the first digit.
    return !valor.isEmpty() && std::all_of(valor.begin(), valor.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Decimal(QByteArrayView valor)
{
    // Digits are required on both sides: "0.5" is a decimal, ".5" and "5." are not.
    return Casa(R"(\d+\.\d+)", valor);
}

// Joins the open elements from the root down, as in "a/b/c"; Folhas counts occurrences by this
// text.
QByteArray Caminho(const std::vector<Aberto>& abertos)
{
    QByteArray caminho;
    for (const Aberto& aberto : abertos)
        caminho += (caminho.isEmpty() ? "" : "/") + aberto.nome;
    return caminho;
}

/// The codes of the family's tables that one group takes and another refuses: situations, kinds, modes.
constexpr const char* kCodigosDasTabelas[] = {"0",   "1",   "2",   "3",   "4",   "9",   "00",  "02",  "03", "10",
                                              "20",  "40",  "41",  "49",  "50",  "51",  "60",  "70",  "90", "99",
                                              "101", "102", "103", "201", "300", "400", "500", "900", "999"};

} // namespace

// Goes from one '<' to the next with a stack of open elements, since the byte positions of the
// values are needed to replace them in place. Leaves are elements without child elements, and
// attributes. Everything within an element named in fora is left out, its own attributes included.
std::vector<Folha> Folhas(const QByteArray& xml, const std::vector<QByteArray>& fora)
{
    std::vector<Folha> folhas;
    std::map<QByteArray, int> vistas;
    const auto guardar = [&](Folha folha) {
        folha.valor = xml.sliced(folha.inicio, folha.fim - folha.inicio);
        // Equal paths are told apart by their order: the second "a/b" gets occurrence 2.
        folha.ocorrencia = ++vistas[folha.caminho];
        folhas.push_back(std::move(folha));
    };
    std::vector<Aberto> abertos;
    // A counter and not a flag, because one excluded element may lie within another, and leaving
    // the inner one must not end the exclusion.
    int dentroDeFora = 0;
    // The value ends at the same kind of quote that opened it, so an apostrophe may stand between
    // double quotes.
    static const QRegularExpression atributo(R"(([\w:.-]+)\s*=\s*(["'])(.*?)\2)");
    for (qsizetype i = xml.indexOf('<'); i >= 0; i = xml.indexOf('<', i + 1)) {
        if (xml.sliced(i).startsWith("<?")) {
            i = xml.indexOf("?>", i);
            continue;
        }
        // A section's text is the text of the element around it.
        if (xml.sliced(i).startsWith("<![CDATA[")) {
            // Moves to the last character of the section, so that a '<' inside it is not taken for
            // a tag.
            i = xml.indexOf("]]>", i) + 2;
            continue;
        }
        if (xml.sliced(i).startsWith("<!--")) {
            i = xml.indexOf("-->", i);
            continue;
        }
        const qsizetype fim = xml.indexOf('>', i);
        if (fim < 0)
            break;
        if (xml[i + 1] == '/') {
            if (abertos.empty())
                break;
            Aberto& aberto = abertos.back();
            // The value lies between the '>' of the start tag and the '<' of this one. The test
            // comes before the counter goes down, so an excluded element is not a leaf itself.
            if (!aberto.temFilhos && !dentroDeFora)
                guardar({.caminho = Caminho(abertos),
                         .nome = aberto.nome,
                         .elemento = aberto.nome,
                         .inicio = aberto.fimDaMarca + 1,
                         .fim = i,
                         .marca = aberto.marca});
            if (std::find(fora.begin(), fora.end(), aberto.nome) != fora.end())
                --dentroDeFora;
            abertos.pop_back();
            i = fim;
            continue;
        }
        const bool vazio = xml[fim - 1] == '/';
        // What is between the angle brackets, without the slash of an element closed in its own
        // tag.
        const QByteArray marca = xml.sliced(i + 1, fim - i - 1 - (vazio ? 1 : 0));
        qsizetype fimDoNome = 0;
        while (fimDoNome < marca.size() && !QChar::isSpace(uchar(marca[fimDoNome])))
            ++fimDoNome;
        const QByteArray nome = NomeLocal(marca.first(fimDoNome));
        if (!abertos.empty())
            abertos.back().temFilhos = true;
        // Pushed before the attributes are read, so that their paths include the element that
        // carries them.
        abertos.push_back({nome, i, fim});
        const bool deFora = std::find(fora.begin(), fora.end(), nome) != fora.end();
        if (deFora)
            ++dentroDeFora;
        if (!dentroDeFora) {
            // Latin-1, so that the offsets of the matches are the text's bytes.
            const QString texto = QString::fromLatin1(marca);
            // Positions count from the start of marca, one byte after the '<'. In <a b="c"> at
            // offset 0 the value is at 5 in marca and so at 6 in the document.
            for (auto it = atributo.globalMatch(texto, int(fimDoNome)); it.hasNext();) {
                const QRegularExpressionMatch achado = it.next();
                const QByteArray nomeDoAtributo = achado.captured(1).toLatin1();
                // A namespace declaration is no value, and changing it would change the names of
                // elements instead.
                if (nomeDoAtributo == "xmlns" || nomeDoAtributo.startsWith("xmlns:"))
                    continue;
                guardar({.caminho = Caminho(abertos) + "/@" + NomeLocal(nomeDoAtributo),
                         .nome = NomeLocal(nomeDoAtributo),
                         .elemento = nome,
                         .inicio = i + 1 + achado.capturedStart(3),
                         .fim = i + 1 + achado.capturedEnd(3),
                         .marca = i,
                         .atributo = true});
            }
        }
        // An element closed in its own tag has no range for a value, so only its attributes are
        // leaves.
        if (vazio) {
            if (deFora)
                --dentroDeFora;
            abertos.pop_back();
        }
        i = fim;
    }
    return folhas;
}

// The replacements run in order, each on the result of the ones before. A text that is missing or
// repeated fails the test without stopping it, since EXPECT_EQ goes on.
QByteArray Trocando(QByteArray xml, std::initializer_list<std::pair<QByteArray, QByteArray>> trocas)
{
    for (const auto& [de, para] : trocas) {
        EXPECT_EQ(xml.count(de), 1) << de.toStdString();
        xml.replace(de, para);
    }
    return xml;
}

QByteArray ComValor(const QByteArray& xml, const Folha& folha, const QByteArray& valor)
{
    // Works on a copy: xml keeps its length, and the leaf's offsets serve for the next change.
    return QByteArray(xml).replace(folha.inicio, folha.fim - folha.inicio, valor);
}

QString Desescapado(const QByteArray& valor)
{
    QString texto = QString::fromUtf8(valor);
    // The text of a section is literal, so it returns without resolving references. The marks take
    // 9 characters at the start and 3 at the end.
    if (texto.startsWith("<![CDATA[") && texto.endsWith("]]>"))
        return texto.mid(9, texto.size() - 12);
    static const QRegularExpression referencia(R"(&#(x?)([0-9A-Fa-f]+);)");
    for (auto achado = referencia.match(texto); achado.hasMatch(); achado = referencia.match(texto)) {
        const char32_t codigo = achado.captured(2).toUInt(nullptr, achado.captured(1).isEmpty() ? 10 : 16);
        texto.replace(achado.capturedStart(), achado.capturedLength(), QString::fromUcs4(&codigo, 1));
    }
    // "&amp;" comes last: "&amp;lt;" must become "&lt;", and with the ampersand resolved first it
    // would go on to "<".
    return texto.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&apos;", "'")
        .replace("&amp;", "&");
}

// Lists changed values without saying which are valid, as that is for the schema to decide.
// Entries marked true write the same value in another way and must read the same. Exceptions are
// matched by the class text, so rewording one here detaches the exceptions that name it.
std::vector<Mutacao> Mutacoes(const Folha& folha, Codigos codigos)
{
    const QByteArray& valor = folha.valor;
    // These apply to any value, even an empty one, where some of them come out equal.
    std::vector<Mutacao> m{
        {"a minus sign", "-" + valor},
        {"a plus sign", "+" + valor},
        {"a zero to the left", "0" + valor},
        {"empty", ""},
        {"blanks alone", "   "},
        {"a blank before", " " + valor},
        {"a blank after", valor + " "},
    };
    if (valor.contains('.')) {
        m.push_back({"one decimal more", valor + "1"});
        m.push_back({"a comma for the point", QByteArray(valor).replace('.', ',')});
    } else if (SoDigitos(valor)) {
        m.push_back({"a point and a decimal", valor + ".0"});
        m.push_back({"a point alone", valor + "."});
        m.push_back({"a comma and a decimal", valor + ",0"});
    }
    if (SoDigitos(valor) || Decimal(valor))
        m.push_back({"one integer digit more", "1" + valor});
    if (Decimal(valor)) {
        // "0.50" gives "0.5", "0", "0." and, because its integer part is a lone zero, ".50".
        const QByteArray inteiros = valor.first(valor.indexOf('.'));
        m.push_back({"one decimal less", valor.chopped(1)});
        m.push_back({"no decimals", inteiros});
        m.push_back({"a point without decimals", inteiros + "."});
        if (inteiros == "0")
            m.push_back({"no integer digit", valor.sliced(1)});
    }
    // A value that begins with '&' is left out, because replacing its first character would cut a
    // reference in two.
    if (!valor.isEmpty() && valor[0] != '&') {
        const QString texto = QString::fromUtf8(valor);
        const char32_t primeiro = texto.toUcs4().at(0);
        // The first character may take several bytes in UTF-8, and all of them must go when the
        // reference takes its place. "AB" becomes "&#65;B" and "&#x41;B".
        const qsizetype tamanho = QString::fromUcs4(&primeiro, 1).toUtf8().size();
        m.push_back(
            {"a character reference", "&#" + QByteArray::number(uint(primeiro)) + ";" + valor.sliced(tamanho), true});
        m.push_back({"a hexadecimal reference",
                     "&#x" + QByteArray::number(uint(primeiro), 16) + ";" + valor.sliced(tamanho), true});
        // A section holds its text as it is, so the value goes in with its references resolved.
        const QByteArray literal = Desescapado(valor).toUtf8();
        // An attribute cannot hold a section, and a "]]>" in the text would end it early.
        if (!folha.atributo && !literal.contains("]]>") && !valor.contains("&#"))
            m.push_back({"CDATA", "<![CDATA[" + literal + "]]>", true});
    }

    static const QRegularExpression data(R"(^(\d{4}-\d{2}-\d{2})(.*)$)");
    static const QRegularExpression hora(R"(^T?(\d{2}:\d{2}:\d{2})(.*)$)");
    const QRegularExpressionMatch achada = data.match(QString::fromLatin1(valor));
    // What follows the date, such as "T10:20:30-03:00"; empty for a date alone, which then gets
    // the changes that append a time or an offset.
    const QByteArray resto = achada.hasMatch() ? achada.captured(2).toLatin1() : QByteArray();
    if (achada.hasMatch()) {
        m.push_back({"29 February of a common year", "2023-02-29" + resto});
        m.push_back({"29 February of a leap year", "2024-02-29" + resto});
        if (resto.isEmpty()) {
            m.push_back({"month 13", "2024-13-01"});
            m.push_back({"a date with a time", valor + "T10:00:00"});
            m.push_back({"a date with an offset", valor + "-03:00"});
            m.push_back({"a date with a time and an offset", valor + "T10:30:00-03:00"});
        }
    }
    const QRegularExpressionMatch comHora = hora.match(QString::fromLatin1(achada.hasMatch() ? resto : valor));
    // After a date the time must begin with 'T', and without a date it must not. The pattern
    // accepts both, so the choice is made here.
    if (comHora.hasMatch() && (achada.hasMatch() ? resto.startsWith('T') : !valor.startsWith('T'))) {
        // "2024-03-15T10:20:30-03:00" splits into "2024-03-15T", "10:20:30" and "-03:00", and the
        // changes below replace one part and keep the others.
        const QByteArray dia = achada.hasMatch() ? achada.captured(1).toLatin1() + "T" : QByteArray();
        const QByteArray horario = comHora.captured(1).toLatin1();
        const QByteArray deslocamento = comHora.captured(2).toLatin1();
        m.push_back({"24:00:00", dia + "24:00:00" + deslocamento});
        m.push_back({"a fraction of a second", dia + horario + ".5" + deslocamento});
        if (achada.hasMatch()) {
            for (const char* outro : {"Z", "-03:30", "-12:00", "-11:00", "+12:00", "+13:00", "+14:00", "-0300", ""}) {
                // Skips the offset that the value already has; the last entry of the list leaves
                // it with none.
                if (deslocamento != outro)
                    m.push_back({"another offset", dia + horario + outro});
            }
            m.push_back({"text after the offset", valor + "x"});
            m.push_back({"a date alone", achada.captured(1).toLatin1()});
        }
    }

    if (SoDigitos(valor) && codigos == Codigos::DasTabelas) {
        // With the table's codes, a longer number gets no change of code at all.
        if (valor.size() <= 3) {
            for (const char* codigo : kCodigosDasTabelas) {
                if (codigo != valor)
                    m.push_back({"the code " + QByteArray(codigo), codigo});
            }
        }
    } else if (SoDigitos(valor)) {
        if (valor.size() <= 2) {
            // Short codes are tried in full: 9 others for one digit, 99 for two.
            const int limite = valor.size() == 1 ? 10 : 100;
            for (int codigo = 0; codigo < limite; ++codigo) {
                // Keeps the width, so that 5 is tried as "05" in place of "10" and only the code
                // changes, not the length.
                const QByteArray outro = QByteArray::number(codigo).rightJustified(valor.size(), '0');
                if (outro != valor)
                    m.push_back({"another code", outro});
            }
        } else {
            // Trying every number of this length would be too many, so only the first digit
            // varies.
            for (char digito = '0'; digito <= '9'; ++digito) {
                if (digito != valor[0])
                    m.push_back({"another first digit", digito + valor.sliced(1)});
            }
        }
    } else if (Casa("[A-Z]{2}", valor)) {
        // Two capitals are treated as a state; "sp" tests whether small letters are told apart.
        for (const char* outro : {"EX", "XX", "sp"}) {
            if (valor != outro)
                m.push_back({"another state", outro});
        }
    }
    return m;
}

// Gives the value the wanted length in characters, or returns it unchanged when it is already that
// long. Numbers grow on the left, which keeps their decimals: "12.50" at 7 becomes "1112.50".
// Other text grows on the right with letra.
QByteArray Crescido(const QByteArray& valor, qsizetype tamanho, QChar letra)
{
    const qsizetype atual = QString::fromUtf8(valor).size();
    if (tamanho <= atual)
        return valor;
    if (SoDigitos(QByteArray(valor).replace('.', "")))
        return QByteArray(tamanho - atual, '1') + valor;
    return valor + QString(tamanho - atual, letra).toUtf8();
}

// Finds where a longer value stops being accepted, by widening steps and then by halving. It
// relies on the lengths being taken up to one limit and refused after it, and on the unchanged
// value being accepted, which is not tried again.
std::vector<Mutacao> MutacoesDeComprimento(const QByteArray& xml, const Folha& folha,
                                           const std::function<bool(const QByteArray&)>& aceita, qsizetype teto,
                                           QChar letra)
{
    const qsizetype atual = QString::fromUtf8(folha.valor).size();
    const auto toma = [&](qsizetype tamanho) {
        return aceita(ComValor(xml, folha, Crescido(folha.valor, tamanho, letra)));
    };
    qsizetype tomado = atual;
    qsizetype recusado = atual + 1;
    while (recusado <= teto && toma(recusado)) {
        tomado = recusado;
        // The growth doubles: from 4 characters the tries are 5, 6, 8, 12 and 20.
        recusado = atual + 2 * (recusado - atual);
    }
    // No refusal up to teto counts as no limit, and the leaf gets no changes of length.
    if (recusado > teto)
        return {};
    // tomado is accepted and recusado refused at every turn, until they are neighbours. With a
    // limit of 14, 12 and 20 narrow through 16, 14 and 15 to 14 and 15.
    while (recusado - tomado > 1) {
        const qsizetype meio = (tomado + recusado) / 2;
        (toma(meio) ? tomado : recusado) = meio;
    }
    std::vector<Mutacao> m;
    // When nothing longer was taken, the longest is the value itself and would be no change.
    if (tomado > atual)
        m.push_back({"the longest taken", Crescido(folha.valor, tomado, letra)});
    m.push_back({"one character over the longest", Crescido(folha.valor, recusado, letra)});
    return m;
}

// A new counter has to be added here and in the output below, or the sums over several documents
// lose it.
Contagem& Contagem::operator+=(const Contagem& outra)
{
    documentos += outra.documentos;
    folhas += outra.folhas;
    mutacoes += outra.mutacoes;
    excecoes += outra.excecoes;
    abertas += outra.abertas;
    discordancias += outra.discordancias;
    return *this;
}

std::ostream& operator<<(std::ostream& saida, const Contagem& c)
{
    return saida << c.documentos << " documents, " << c.folhas << " leaves, " << c.mutacoes << " changes, "
                 << c.excecoes << " refused by rules beyond the schemas, " << c.abertas << " known open, "
                 << c.discordancias << " disagreements";
}

namespace {

// The first match wins, and a null name or class matches everything, so a narrow exception must
// stand before a general one.
const Excecao* ExcecaoPara(std::span<const Excecao> excecoes, const QByteArray& nome, const QByteArray& classe)
{
    for (const Excecao& excecao : excecoes) {
        if ((!excecao.nome || nome == excecao.nome) && (!excecao.classe || classe == excecao.classe))
            return &excecao;
    }
    return nullptr;
}

} // namespace

Contagem JulgarCorpus(const QByteArray& xml, const std::function<bool(const QByteArray&)>& aceita,
                      const std::function<Leitura(const QByteArray&)>& ler, std::span<const Excecao> excecoes,
                      const std::vector<QByteArray>& fora, const std::function<bool(const Folha&)>& julgada)
{
    Contagem contagem{.documentos = 1};
    // Both judges must accept the unchanged document; otherwise a refusal of a changed copy would
    // say nothing about the change. On failure the count returns with one document and no leaves.
    if (!aceita(xml)) {
        ADD_FAILURE() << "the unchanged document is no valid one";
        return contagem;
    }
    const Leitura original = ler(xml);
    if (original.recusado) {
        ADD_FAILURE() << "the unchanged document is refused: " << original.mensagem.toStdString();
        return contagem;
    }
    for (const Folha& folha : Folhas(xml, fora)) {
        // Without a filter every leaf is judged.
        if (julgada && !julgada(folha))
            continue;
        ++contagem.folhas;
        std::vector<Mutacao> todas = Mutacoes(folha);
        for (Mutacao& m : MutacoesDeComprimento(xml, folha, aceita))
            todas.push_back(std::move(m));
        for (const Mutacao& mutacao : todas) {
            ++contagem.mutacoes;
            const QByteArray mudado = ComValor(xml, folha, mutacao.valor);
            const bool valido = aceita(mudado);
            const Leitura leitura = ler(mudado);
            // Cut at 60 bytes, as the changes of length can be very long.
            const std::string onde = folha.caminho.toStdString() + " = \"" + mutacao.valor.left(60).toStdString() +
                                     "\" (" + mutacao.classe.toStdString() + ")";
            // Looked up by the element, so for an attribute the exception names the element that
            // carries it.
            const Excecao* excecao = ExcecaoPara(excecoes, folha.elemento, mutacao.classe);
            // One verdict is of acceptance and the other of refusal, so equal values mean
            // disagreement. An open exception covers both directions and is tried first; a plain
            // one covers only a reader stricter than the schema. A value that the schema refuses
            // and the reader takes therefore fails the test unless the exception is open.
            if (valido == leitura.recusado && excecao && excecao->aberta) {
                ++contagem.abertas;
            } else if (valido && leitura.recusado && excecao) {
                ++contagem.excecoes;
            } else if (valido == leitura.recusado) {
                ++contagem.discordancias;
                ADD_FAILURE() << onde << ": the schema " << (valido ? "takes it" : "refuses it") << ", the way in "
                              << (leitura.recusado ? "refuses it: " + leitura.mensagem.toStdString() : "takes it");
            } else if (leitura.recusado) {
                // When both refuse, the message must name the element and a line; otherwise the
                // reader may have stopped at something else and the agreement would be chance.
                if (!leitura.mensagem.contains('<' + QString(folha.elemento) + '>') ||
                    !leitura.mensagem.contains("linha"))
                    ADD_FAILURE() << onde << ": refused elsewhere: " << leitura.mensagem.toStdString();
            } else if (mutacao.mesmoValor && leitura.lido != original.lido) {
                // Both accepted a value that was only written differently, so the reader must give
                // the same result as for the unchanged document.
                ADD_FAILURE() << onde << ": read as another value";
            }
        }
    }
    return contagem;
}

} // namespace velvora::test
