// The notes in a text, through the documents' gate.
#pragma once

#include "dfe/mensagens/mensagem.h"
#include "dfe/texto_de_documentos.h"

namespace velvora::nfe {

inline std::vector<dfe::DocumentoRecebido> SepararNotas(const QByteArray& texto)
{
    return dfe::SepararDocumentos(texto, dfe::kFamiliaNFe);
}

inline QByteArray ElementoNFe(const QByteArray& texto)
{
    return dfe::ElementoDoDocumento(texto, dfe::kFamiliaNFe);
}

} // namespace velvora::nfe
