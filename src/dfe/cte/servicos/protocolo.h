// What a protocol from the authority does to a CT-e of the list and to its file.
#pragma once

#include "dfe/cte/conhecimento.h"

namespace velvora::cte {

/// Throws when the settings ask for the check and the protocol was given for other content than the CT-e's.
void ConferirDigest(const TVEVaCTe& componente, const Conhecimento& conhecimento, const QString& digVal,
                    Qt::CaseSensitivity caixa);

/// The CT-e's fields take the protocol's, and, when `protocolo` is given, its text becomes the processed document.
/// A text that cannot be joined is left alone, and the result is false.
bool AnotarProtocolo(Conhecimento& conhecimento, const TProcCTe& campos, const QByteArray& protocolo,
                     const QString& versao);
/// Over the file that it came from and in its folder, as the settings ask.
void GravarProcessado(TVEVaCTe& componente, Conhecimento& conhecimento);

} // namespace velvora::cte
