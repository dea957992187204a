// A document that comes in from outside held to its family's published schema, where the installation has the
// schemas, before anything of it is taken or kept: the schema says what the readers cannot, that every element stands
// where the layout puts it, in its case and number, and that every code is one of its table's. Where the folder holds
// no schema of the document and its version, nothing is asked of it.
#pragma once

#include "dfe/familia.h"
#include "dfe/seguranca/schemas.h"
#include "dfe/texto_de_documentos.h"

#include <QString>

#include <vector>

namespace velvora::dfe {

/// Validates the document (inside its wrapper, by the processed document's schema, "procNFe"; alone, by the
/// document's, "nfe") at the version that its signed element names. Throws the schema's complaint in Portuguese, at
/// the file's own line and column, for one that it refuses; does nothing when `pasta` is empty or holds no schema of
/// that document and version. `validador` keeps the schemas compiled for the next document.
void ValidarPeloSchema(const DocumentoRecebido& documento, const Familia& familia, const QString& pasta,
                       ValidadorDeSchemas& validador);

/// A text that a service's answer brought to be kept as it came, and what names it in a refusal ("O documento de NSU
/// 12").
struct TextoParaGuardar {
    QString nome;
    QByteArray xml;
};

/// What the schemas say of the first of the texts whose documents of the family they refuse, each placed in its own
/// text: "O documento de NSU 12: O XML da NF-e não confere ..."; empty when they refuse none, or when the folder holds
/// no schemas, and then the texts are not read at all.
QString RecusaDoSchema(const std::vector<TextoParaGuardar>& textos, const Familia& familia, const QString& pasta);

/// The same for the processed documents of the family ("procNFe_v4.00.xsd") among those that a distribution brought,
/// each named by its NSU; `DocZip` has the distribution's `NSU` and `NomeDoSchema`, and the document's `XML`.
template <class DocZip>
QString RecusaDosDistribuidos(const std::vector<DocZip>& documentos, const Familia& familia, const QString& pasta)
{
    std::vector<TextoParaGuardar> processados;
    for (const DocZip& documento : documentos) {
        if (documento.NomeDoSchema.startsWith(QString("proc%1_").arg(familia.Sigla)) && !documento.XML.isEmpty())
            processados.push_back({"O documento de NSU " + documento.NSU, documento.XML});
    }
    return RecusaDoSchema(processados, familia, pasta);
}

/// Whether the folder holds any schema, which is what tells an installation that has them.
bool TemSchemas(const QString& pasta);

/// The folder "Schemas" beside the program, where the components look for the schemas unless told otherwise.
QString PastaDeSchemasDoPrograma();

} // namespace velvora::dfe
