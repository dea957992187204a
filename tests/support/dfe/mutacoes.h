// A corpus of documents from outside: every leaf of a valid document changed in each way by which a value's type can
// be missed, and a judge of them that shares nothing with our readers (libxml2's schema validator, as xmllint runs it).
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace velvora::test::corpus {

/// A value of the text: an element's text with no element inside, or an attribute's value (not a namespace's).
struct Folha {
    QByteArray caminho; ///< the names from the root, "nfeProc/NFe/infNFe/ide/cUF" or ".../infNFe/@Id"
    QByteArray nome;    ///< "cUF", "Id"
    QByteArray valor;   ///< as written, escaped
    qsizetype inicio = 0, fim = 0;
    bool atributo = false;
    int ocorrencia = 1; ///< of its path, counted from 1
};

/// Every leaf of a text that has no comment, instruction, CDATA or DOCTYPE after its declaration.
std::vector<Folha> Folhas(const QByteArray& xml);

/// The text with `folha`'s value replaced.
QByteArray ComValor(const QByteArray& xml, const Folha& folha, const QByteArray& valor);

/// The value that a leaf's text holds: its CDATA section's text, its references resolved.
QString Desescapado(const QByteArray& valor);

/// One change of a value, by its class.
struct Mutacao {
    QByteArray classe; ///< "sign", "leading zero", "length 61"...
    QByteArray valor;
    bool mesmoValor = false; ///< a reference or CDATA of the same value: read, it must equal the original
};

/// The changes of each class that apply to `folha`'s value; the longest value a schema takes is found apart, by
/// MaiorAceito.
std::vector<Mutacao> Mutacoes(const Folha& folha);

/// The value grown to `tamanho` characters of its own kind: digits before a number's point, letters after a text.
QByteArray Crescido(const QByteArray& valor, qsizetype tamanho);

/// The published schema at `arquivo`, loaded once and asked of each text.
class JuizDeSchema {
public:
    explicit JuizDeSchema(const QString& arquivo);
    ~JuizDeSchema();
    JuizDeSchema(const JuizDeSchema&) = delete;
    JuizDeSchema& operator=(const JuizDeSchema&) = delete;

    bool Carregado() const;
    /// Well formed and valid by the schema.
    bool Aceita(const QByteArray& xml) const;
    /// The first complaint of the last text refused.
    QString Queixa() const;

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

/// The longest value of `folha` grown by Crescido that `juiz` takes, up to `teto` characters (0 when none).
qsizetype MaiorAceito(const JuizDeSchema& juiz, const QByteArray& xml, const Folha& folha, qsizetype teto = 6000);

} // namespace velvora::test::corpus
