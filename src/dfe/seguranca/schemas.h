// Validation against XSD files, and finding the file of a layout version. File names match in any case.
#pragma once

#include <QStringList>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

struct _xmlDoc;
struct _xmlSchema;

namespace velvora::dfe {

/// The outcome of checking a document: true when it passed.
struct Veredito {
    QString MsgErro;

    explicit operator bool() const { return MsgErro.isEmpty(); }
};

/// A text and its tree, which is what parsing exactly that text gives.
struct TextoComArvore {
    QByteArray texto;
    std::shared_ptr<_xmlDoc> arvore; ///< Null when there is none.
};

/// Where a document cut out of a file lies in it: its first character, and where its first start tag ends in the
/// file (line 0 when that is not known), which also holds when the tag was given the namespaces that it inherited.
struct LugarNoArquivo {
    int linha = 1, coluna = 1;
    int linhaDaRaiz = 0, colunaDaRaiz = 0;
};

/// A schema of declarations of our own over a published layout's types, where no published file declares the element
/// that a document has: the layout file `leiaute` included, and `declaracoes` in its namespace `nameSpace`.
struct SchemaSobreLeiaute {
    QString leiaute;        ///< ".../leiauteNFe_v3.10.xsd"
    QByteArray nome;        ///< what tells these declarations from others over the same layout
    QByteArray declaracoes; ///< "<xs:element name=\"nfeProc\">...</xs:element>"
    QByteArray nameSpace;   ///< the layout's target namespace
};

/// Compiles each schema the first time it is used, and keeps it. A document is validated as it is parsed, so that
/// each complaint is raised while the parser knows its line and column: where the start tag of an element out of
/// place ends, where an element whose content is wrong is closed.
class ValidadorDeSchemas {
public:
    /// A bad document is a verdict, each complaint at its line and column; a schema that is missing or does not
    /// compile throws.
    Veredito Validar(const QByteArray& xml, const QString& arqSchema);
    /// The same for a document cut out of a file, so that each complaint names the file's own place.
    Veredito Validar(const QByteArray& xml, const QString& arqSchema, LugarNoArquivo lugar);

    /// The same by a schema of declarations over a layout's types.
    Veredito Validar(const QByteArray& xml, const SchemaSobreLeiaute& schema, LugarNoArquivo lugar);
    /// Whether the layout file declares, at its top level, a type or element of each of those names.
    bool Declara(const QString& leiaute, std::initializer_list<const char*> nomes);

    /// Keeps the tree for the next validation, which reads it in place of parsing the text again when it is given
    /// the same text, with or without the declaration at its head. Any other validation drops it.
    void Guardar(TextoComArvore documento) { guardado_ = std::move(documento); }

    /// Validates the kept tree when it is that of `texto`, with at most a declaration on the line before its root,
    /// and its root is the element `raiz` in the namespace `nameSpace`: the verdict that validating the root's text
    /// would give. Nothing, and the tree dropped, when any of that is not so.
    std::optional<Veredito> ValidarGuardado(const QByteArray& texto, const char* raiz, const char* nameSpace,
                                            const QString& arqSchema);

private:
    _xmlSchema* Compilado(const QString& arqSchema);
    _xmlSchema* Compilado(const SchemaSobreLeiaute& schema);
    std::shared_ptr<_xmlDoc> ArvoreGuardadaDe(const QByteArray& xml);
    /// A tree kept from signing is judged as it is, and read anew only to place the complaints of one that fails.
    static Veredito ValidarArvore(_xmlDoc* documento, _xmlSchema* schema, const QByteArray& texto);

    std::map<QString, std::shared_ptr<_xmlSchema>> compilados_;
    std::map<QString, QStringList> declarados_; ///< the top-level names of each layout, by its path
    TextoComArvore guardado_;
};

struct ArquivoSchema {
    QString Caminho; ///< Empty when there is none.
    double Versao = 0;
};

/// "<nome>_v<versao>.xsd", or else the highest version below it; "<nome>.xsd" for version 0.
/// Throws when the folder holds no schema at all.
ArquivoSchema ProcurarSchema(const QString& pasta, const QString& nome, double versao);

} // namespace velvora::dfe
