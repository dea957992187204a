// A note's own element in a text that holds it.
#pragma once

#include "dfe/mensagens/mensagem.h"
#include "dfe/texto_de_documentos.h"

namespace velvora::nfe {

inline QByteArray ElementoNFe(const QByteArray& texto)
{
    return dfe::ElementoDoDocumento(texto, dfe::kFamiliaNFe);
}

} // namespace velvora::nfe
