// Documents made from published XML schemas alone: the schema files are walked as XML (elements, sequences,
// choices, occurrences, and the restrictions of simple types), and each document takes every optional particle and
// every branch of a choice in turn. Nothing here knows our CT-e code; what it makes is judged by xmllint first, and
// then compared element by element with what our reader and writer give back.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

using xmlNodePtr = struct _xmlNode*;

namespace velvora::test {

/// An element of a document, made here or read back.
struct No {
    QByteArray ns, nome;
    std::vector<std::pair<QByteArray, QString>> atributos;
    QString texto;
    std::vector<No> filhos;
    bool decimal = false; ///< the value is a number, and 12.350 is 12.35

    No* Filho(QByteArrayView nomeDoFilho);
    const No* Filho(QByteArrayView nomeDoFilho) const;
    /// The first of that name at any depth, this one included.
    No* Procurar(QByteArrayView nomeProcurado);
    const No* Procurar(QByteArrayView nomeProcurado) const;
    const QString* Atributo(QByteArrayView nomeDoAtributo) const;
    void DefinirAtributo(const QByteArray& nomeDoAtributo, const QString& valor);
};

/// An element of that namespace and name, with its children or its text.
No Elemento(const char* ns, const QByteArray& nome, std::vector<No> filhos = {}, QString texto = {});

/// With its declaration; each element whose namespace is not its parent's declares it.
QByteArray Serializar(const No& raiz);
/// Reads a text back into elements; empty (no name) when it is not well-formed.
No Analisar(const QByteArray& xml);

/// The schema files of one family, each with those that it includes or imports.
class Esquemas {
public:
    explicit Esquemas(QString pasta);
    ~Esquemas();
    Esquemas(const Esquemas&) = delete;
    Esquemas& operator=(const Esquemas&) = delete;

    void Carregar(const QString& arquivo);

    xmlNodePtr Elemento(const QByteArray& nome) const;
    xmlNodePtr TipoComplexo(const QByteArray& nome) const;
    xmlNodePtr TipoSimples(const QByteArray& nome) const;
    QByteArray Namespace(xmlNodePtr no) const;

private:
    QString pasta_;
    std::vector<std::pair<QString, void*>> documentos_; ///< each file once, with its targetNamespace
    std::map<QByteArray, xmlNodePtr> elementos_, complexos_, simples_;
    std::map<xmlNodePtr, QByteArray> namespaces_;
};

/// A place where two documents may differ: an optional particle, or a choice.
struct Decisao {
    QString id;        ///< the element path and the schema line: stable from one run to the next
    QString descricao; ///< for messages
    int ramos = 1;     ///< a choice's branches; 1 for an optional particle
};

/// What one document takes: with `minimo` every optional particle is left out and the first branch of every choice is
/// taken; else every optional particle is there and lists have two entries. `virada` turns one decision: an optional
/// particle left out (or put in), a choice's branch `ramo`.
struct Variante {
    bool minimo = false;
    QString virada;
    int ramo = 0;
    /// Every choice that is not turned takes its branch `turno` (modulo its count) instead of the first.
    int turno = 0;
    /// Every free text as long as its schema allows.
    bool longos = false;
};

class Gerador {
public:
    /// Fills an xs:any: the parent element's path and name.
    using Qualquer = std::function<std::vector<No>(Gerador&, const QByteArray& caminho)>;

    Gerador(const Esquemas& esquemas, std::uint32_t semente);

    /// The document of the top-level element `raiz`, and its decisions in `decisoes`.
    No Gerar(const QByteArray& raiz, const Variante& variante);
    /// A top-level element inside the document that is being made (the content of an xs:any).
    No GerarElemento(const QByteArray& nome, const QByteArray& caminho);

    std::map<QByteArray, Qualquer> qualquer; ///< by the name of the element that holds the xs:any
    /// Elements that the caller makes itself, by name, such as a signature of another schema or a group whose
    /// patterns are beyond the generator.
    std::map<QByteArray, std::function<No()>> proprios;
    std::vector<Decisao> decisoes; ///< of the last Gerar, in the order first met

    /// A valid key of 44 digits: state, year and month, issuer, model, series, number, emission, code and check.
    QString Chave(const QString& cnpjOuCpf, const QByteArray& modelo, int tpEmis = 1);
    /// Digits that are a valid CNPJ (14) or CPF (11).
    QString Cnpj();
    QString Cpf();
    /// The digits followed by their check digit, modulo 11 with weights 2 to 9.
    static QString ComDigito(const QString& digitos);

private:
    struct Faceta;

    void Conteudo(xmlNodePtr tipo, No& no, const QByteArray& caminho);
    void Particula(xmlNodePtr particula, No& pai, const QByteArray& caminho);
    No Elemento(xmlNodePtr elemento, const QByteArray& caminho);
    void Atributos(xmlNodePtr tipo, No& no, const QByteArray& caminho);
    /// How many times a particle is written, after its decision.
    int Ocorrencias(xmlNodePtr particula, const QByteArray& caminho, const QString& descricao);
    int Ramo(xmlNodePtr escolha, int ramos, const QByteArray& caminho);
    QString Registrar(xmlNodePtr particula, const QByteArray& caminho, const QString& descricao, int ramos);

    void Coletar(xmlNodePtr simples, Faceta& faceta) const;
    QString Valor(xmlNodePtr elemento, const QByteArray& caminho, bool& decimal);
    QString ValorDaFaceta(const Faceta& faceta, const QByteArray& caminho, bool& decimal);
    QString Texto(int minimo, int maximo, const QByteArray& caminho);
    QString DoPadrao(const QString& padrao, const QByteArray& caminho);
    int Contador(const QByteArray& caminho) { return contadores_[caminho]++; }

    const Esquemas& esquemas_;
    std::mt19937 sorteio_;
    std::map<QByteArray, int> contadores_;
    Variante variante_;
};

/// A difference between a document read and the one written from it.
struct Diferenca {
    enum Tipo { Perdido, Alterado, Acrescentado } tipo;
    QByteArray caminho; ///< with the position of each repeated element, "/rodo/occ[2]/nOcc"
    QString lido, escrito;

    QString Descrever() const;
};

/// Compares `escrito` with `lido` by namespace and name, each list in its order, values by their type. An element
/// whose path (without positions) ends with one of `ignorados` is passed over, and so are its children.
std::vector<Diferenca> Comparar(const No& lido, const No& escrito, const std::vector<QByteArray>& ignorados);

/// The path without positions: "/rodo/occ/nOcc".
QByteArray SemPosicoes(const QByteArray& caminho);

} // namespace velvora::test
