// Replacing a small file in one step with the system's own calls: a draft beside it, written, synced and renamed over
// it. QSaveFile keeps the same promises with seventeen calls to the system where this takes six to eight, and a driver
// that saves its state after each item of a coupon spent some 40% of the coupon there. A crash may leave the draft, the
// file's name and six letters more, beside the file, which holds the old content or the new all the same.
#pragma once

#include "base/arquivos.h"

namespace velvora {

/// Replaces `caminho` as GravarArquivo promises. False, having done nothing, where the path is empty, a link, a folder
/// or a device, or the system offers no such calls: QSaveFile deals with those.
bool SubstituirArquivo(const QString& caminho, QByteArrayView conteudo, Acesso acesso);

} // namespace velvora
