// The serial and TCP channels, which live in a module of their own that is loaded with the first port opened or
// listed: Qt Serial Port and Qt Network, and what they bring along, would otherwise be loaded with the program.
// Private to this folder.
#pragma once

#include "ecf/device/canal.h"

#include <QStringList>

namespace velvora::ecf {

struct Portas {
    /// The module beside the program, loaded on the first call. Throws ErroDePorta while it cannot be loaded.
    static const Portas& Carregadas();
    /// The module in `pasta`, which is never unloaded: the channels that it made may outlive every caller.
    static const Portas& De(const QString& pasta);

    /// `caminho` is where the system has the port `porta`, which the messages name.
    std::unique_ptr<Canal> (*serial)(const QString& porta, const QString& caminho);
    std::unique_ptr<Canal> (*tcp)(const QString& porta, std::chrono::milliseconds limite);
    /// Where the system has each serial port that is there.
    QStringList (*seriais)();
};

} // namespace velvora::ecf

/// What the module exports.
extern "C" const velvora::ecf::Portas* velvora_portas();
