// What a protocol from the authority does to a note of the list and to its file.
#pragma once

#include "dfe/nfe/nota_fiscal.h"

namespace velvora::nfe {

/// Throws when the settings ask for the check and the protocol was given for other content than the note's.
void ConferirDigest(const TVEVaNFe& componente, const NotaFiscal& nota, const QString& digVal,
                    Qt::CaseSensitivity caixa);

/// Copies the protocol's fields into the model.
void AnotarProtocolo(NotaFiscal& nota, const TProcNFe& protocolo);
bool DeveSerGravada(const TVEVaNFe& componente, const NotaFiscal& nota);

/// All of the above for a protocol of a batch. False when the list has no note of its key.
bool AplicarProtocolo(TVEVaNFe& componente, const TProcNFe& protocolo, const QString& versao);

} // namespace velvora::nfe
