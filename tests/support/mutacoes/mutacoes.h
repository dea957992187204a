// A corpus of documents from outside, made from a valid one: every leaf element and attribute of it, each changed by
// every class of change that a type can take or refuse, and a judge that shares nothing with our readers (libxml2's
// schema validator, as xmllint runs it, with the schema compiled once) to say which of them the published schema takes.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

namespace velvora::test {

/// The published schema in `arquivo`, compiled once, judging texts as `xmllint --noout --schema` does.
class JuizDeSchema {
public:
    explicit JuizDeSchema(const QString& arquivo);
    ~JuizDeSchema();
    JuizDeSchema(const JuizDeSchema&) = delete;
    JuizDeSchema& operator=(const JuizDeSchema&) = delete;

    /// Whether the text is well formed and valid.
    bool Aceita(const QByteArray& xml) const;
    /// The first complaint of the parser or the validator about the last text judged ("line N: ...").
    QString Queixa() const;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

/// A value of the document: the text of an element that holds no element, or an attribute's.
struct Folha {
    QByteArray caminho;            ///< the names from the root, "/" between them; "@name" last for an attribute
    QByteArray nome;               ///< the leaf's own name: the element's, or the attribute's
    QByteArray elemento;           ///< the element's name (an attribute's element's, for an attribute)
    QByteArray valor;              ///< as written, escaped
    qsizetype inicio = 0, fim = 0; ///< the value's bytes
    qsizetype marca = 0;           ///< where its element's start tag begins
    bool atributo = false;
    int ocorrencia = 1; ///< of its path in the document, counted from 1
};

/// Every leaf of a text, in order; comments, instructions and CDATA sections are passed over. What lies inside an
/// element named in `fora` (such as the signature, which is no value of the layout) is left out, as are namespace
/// declarations.
std::vector<Folha> Folhas(const QByteArray& xml, const std::vector<QByteArray>& fora = {"Signature"});

/// The text with the leaf's value written as `valor`, raw (a reference or a CDATA section stays as it is).
QByteArray ComValor(const QByteArray& xml, const Folha& folha, const QByteArray& valor);

/// The text with each `de` made its `para`, each of them found once in it.
QByteArray Trocando(QByteArray xml, std::initializer_list<std::pair<QByteArray, QByteArray>> trocas);

/// The value that a leaf's text holds: its CDATA section's text, its references resolved.
QString Desescapado(const QByteArray& valor);

struct Mutacao {
    QByteArray classe;
    QByteArray valor; ///< as written into the text
    /// The text stands for the very value that the leaf held (a character reference, a CDATA section), so a reader
    /// that takes it must read what it read before.
    bool mesmoValor = false;
};

/// Which codes a short number is changed into.
enum class Codigos {
    DaLargura, ///< every other code of its width (of one or two digits), or each first digit of a longer one
    DasTabelas ///< the codes of the family's tables that one group takes and another refuses, for up to three digits
};

/// The changes of a value by class: a sign, a zero to the left, a digit more or less before or after the point, a
/// point or a comma, empty, blanks, an outer blank, character references and CDATA, 29 February of a common and a
/// leap year, month 13, 24:00:00, offsets, a fraction of a second, a date without its time or with one, other codes
/// and other states.
std::vector<Mutacao> Mutacoes(const Folha& folha, Codigos codigos = Codigos::DaLargura);

/// The value grown to `tamanho` characters of its own kind: digits before a number, `letra` after a text ("Ã" by
/// default, so that the length counts characters and not bytes).
QByteArray Crescido(const QByteArray& valor, qsizetype tamanho, QChar letra = QChar(0xC3));

/// The longest value of the leaf grown by Crescido that `aceita` takes, and that one with one character more; none
/// where a value of `teto` characters is still taken or the value itself is not.
std::vector<Mutacao> MutacoesDeComprimento(const QByteArray& xml, const Folha& folha,
                                           const std::function<bool(const QByteArray&)>& aceita, qsizetype teto = 4096,
                                           QChar letra = QChar(0xC3));

/// What a way in made of a text: refused with its message, or taken, with what it read written again (or any text
/// that tells the values taken, to compare with the unchanged document's).
struct Leitura {
    bool recusado = false;
    QString mensagem;
    QByteArray lido;
};

/// A refusal that a way in adds to the schemas', by a rule that no type of theirs states: the leaf's element (or, for
/// an attribute, its element's) name (null for every element), the class of change (null for every class), and why.
struct Excecao {
    const char* nome;
    const char* classe;
    const char* porque;
    /// A disagreement either way that is known and not yet mended: counted apart, so that it stays in sight.
    bool aberta = false;
};

struct Contagem {
    size_t documentos = 0, folhas = 0, mutacoes = 0, excecoes = 0, abertas = 0, discordancias = 0;
    Contagem& operator+=(const Contagem& outra);
};

/// Changes every leaf of `xml` by every class and judges each text by `aceita` (the published schemas) and `ler` (the
/// way in): both verdicts must be one, a refusal must name the leaf's element and a line, and a value that stands
/// for the one it replaced must be read as the unchanged document was; `excecoes` are the refusals allowed beyond
/// the schemas'. Each fault is a test failure naming the leaf, the value and the class. Where `julgada` is given,
/// only the leaves that it names are changed.
Contagem JulgarCorpus(const QByteArray& xml, const std::function<bool(const QByteArray&)>& aceita,
                      const std::function<Leitura(const QByteArray&)>& ler, std::span<const Excecao> excecoes,
                      const std::vector<QByteArray>& fora = {"Signature"},
                      const std::function<bool(const Folha&)>& julgada = {});

std::ostream& operator<<(std::ostream& saida, const Contagem& contagem);

} // namespace velvora::test
