// The channels that the module makes, under names of their own so that none is taken for the program's.
#pragma once

#include "ecf/device/canal.h"

namespace velvora::ecf {

std::unique_ptr<Canal> CanalSerialEm(const QString& porta, const QString& caminho);
std::unique_ptr<Canal> CanalTCPEm(const QString& porta, std::chrono::milliseconds limite);

} // namespace velvora::ecf
