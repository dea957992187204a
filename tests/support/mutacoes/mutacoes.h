// A corpus of documents from outside, made from a valid one: every leaf element and attribute of it, each changed by
// every class of change that a type can take or refuse, and a judge that shares nothing with our readers (libxml2's
// schema validator, as xmllint runs it, with the schema compiled once) to say which of them the published schema takes.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <vector>

namespace velvora::test {

/// The published schema in `arquivo`, compiled once, judging texts as `xmllint --noout --schema` does.
class JuizDeSchema {
public:
    explicit JuizDeSchema(const QString& arquivo);
    ~JuizDeSchema();
    JuizDeSchema(const JuizDeSchema&) = delete;
    JuizDeSchema& operator=(const JuizDeSchema&) = delete;

    /// Whether the text is well formed and valid; `erro` gets the validator's first message.
    bool Aceita(const QByteArray& xml, QString* erro = nullptr) const;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

/// A value of the document: the text of an element that holds no element, or an attribute's.
struct Folha {
    QByteArray caminho;            ///< the names from the root, "/" between them; "@name" last for an attribute
    QByteArray nome;               ///< the element's name (an attribute's element's, for an attribute)
    qsizetype inicio = 0, fim = 0; ///< the value's bytes, as written
    qsizetype marca = 0;           ///< where its element's start tag begins
    bool atributo = false;

    QByteArray Valor(const QByteArray& xml) const { return xml.sliced(inicio, fim - inicio); }
};

/// Every leaf of a text written without comments, CDATA or instructions, in order; what lies inside an element named
/// in `fora` (such as the signature, which is no value of the layout) is left out, as are namespace declarations.
std::vector<Folha> Folhas(const QByteArray& xml, const std::vector<QByteArray>& fora = {"Signature"});

/// The text with the leaf's value written as `valor`, raw (a reference or a CDATA section stays as it is).
QByteArray ComValor(const QByteArray& xml, const Folha& folha, const QByteArray& valor);

struct Mutacao {
    const char* classe;
    QByteArray valor; ///< as written into the text
    /// The text stands for the very value that the leaf held (a character reference, a CDATA section), so a reader
    /// that takes it must read what it read before.
    bool mesmoValor = false;
};

/// The changes of a value by class: a sign, a zero to the left, one digit more before or after the point, a point or
/// a comma, empty, blanks, an outer blank, a character reference and CDATA, 29 February of a common and a leap year,
/// 24:00:00, offsets and a fraction of a second, and every other code of its width (the codes of a short number, or
/// each first digit of a longer one).
std::vector<Mutacao> Mutacoes(const QByteArray& valor, bool atributo);

/// The longest value of the leaf that `aceita` takes, grown from the value itself (by digits for a number, by "Ã" for
/// a text, so that the length counts characters), and that one with one character more; none where a value of 4096
/// characters is still taken or the value itself is not.
std::vector<Mutacao> MutacoesDeComprimento(const QByteArray& xml, const Folha& folha,
                                           const std::function<bool(const QByteArray&)>& aceita);

/// What a way in made of a text: refused with its message, or taken, with what it read written again (or any text
/// that tells the values taken, to compare with the unchanged document's).
struct Leitura {
    bool recusado = false;
    QString mensagem;
    QByteArray lido;
};

/// A refusal that a way in adds to the schemas', by a rule that no type of theirs states: the leaf's element (or, for
/// an attribute, its element's) name, the class of change (null for every class), and why.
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
/// the schemas'. Each fault is a test failure naming the leaf, the value and the class.
Contagem JulgarCorpus(const QByteArray& xml, const std::function<bool(const QByteArray&)>& aceita,
                      const std::function<Leitura(const QByteArray&)>& ler, std::span<const Excecao> excecoes,
                      const std::vector<QByteArray>& fora = {"Signature"});

std::ostream& operator<<(std::ostream& saida, const Contagem& contagem);

} // namespace velvora::test
