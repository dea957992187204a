#include "ecf/device/portas.h"

#include "ecf/device/portas/canais.h"

#include <QSerialPortInfo>

namespace velvora::ecf {
namespace {

QStringList Seriais()
{
    QStringList caminhos;
    for (const QSerialPortInfo& porta : QSerialPortInfo::availablePorts())
        caminhos << porta.systemLocation();
    return caminhos;
}

} // namespace
} // namespace velvora::ecf

Q_DECL_EXPORT const velvora::ecf::Portas* velvora_portas()
{
    static const velvora::ecf::Portas portas{velvora::ecf::CanalSerialEm, velvora::ecf::CanalTCPEm,
                                             velvora::ecf::Seriais};
    return &portas;
}
