// A document that comes in from outside held to its family's published schema, where the installation has the
// schemas, before anything of it is taken: the schema says what the readers cannot, that every element stands where
// the layout puts it, in its case and number, and that every code is one of its table's.
#pragma once

#include "dfe/familia.h"
#include "dfe/texto_de_documentos.h"

#include <QString>

namespace velvora::dfe {

/// Validates the document (inside its wrapper, by the processed document's schema, "procNFe"; alone, by the
/// document's, "nfe") at the version that its signed element names. Throws the schema's complaint in Portuguese, at
/// the file's own line and column, for one that it refuses; does nothing when `pasta` is empty or holds no schema of
/// that document and version.
void ValidarPeloSchema(const DocumentoRecebido& documento, const Familia& familia, const QString& pasta);

/// The folder "Schemas" beside the program, where the components look for the schemas unless told otherwise.
QString PastaDeSchemasDoPrograma();

} // namespace velvora::dfe
