// The notes in a text, found by their tags alone.
#pragma once

#include "dfe/mensagens/mensagem.h"
#include "dfe/texto_de_documentos.h"

namespace velvora::nfe {

inline QByteArrayList SepararNotas(const QByteArray& texto)
{
    return dfe::SepararDocumentos(texto, dfe::kFamiliaNFe);
}

inline void ConferirNotaLegivel(const QByteArray& texto)
{
    dfe::ConferirDocumentoLegivel(texto, dfe::kFamiliaNFe);
}

inline QByteArray ElementoNFe(const QByteArray& texto)
{
    return dfe::ElementoDoDocumento(texto, dfe::kFamiliaNFe);
}

} // namespace velvora::nfe
