// Validation against XSD files, and finding the file of a layout version. File names match in any case.
#pragma once

#include <QStringList>

#include <map>
#include <memory>

struct _xmlSchema;

namespace velvora::dfe {

/// The outcome of checking a document: true when it passed.
struct Veredito {
    QString MsgErro;

    explicit operator bool() const { return MsgErro.isEmpty(); }
};

/// Compiles each schema the first time it is used, and keeps it.
class ValidadorDeSchemas {
public:
    /// A bad document is a verdict; a schema that is missing or does not compile throws.
    Veredito Validar(const QByteArray& xml, const QString& arqSchema);

private:
    _xmlSchema* Compilado(const QString& arqSchema);

    std::map<QString, std::shared_ptr<_xmlSchema>> compilados_;
};

struct ArquivoSchema {
    QString Caminho; ///< Empty when there is none.
    double Versao = 0;
};

/// "<nome>_v<versao>.xsd", or else the highest version below it; "<nome>.xsd" for version 0.
/// Throws when the folder holds no schema at all.
ArquivoSchema ProcurarSchema(const QString& pasta, const QString& nome, double versao);

} // namespace velvora::dfe
