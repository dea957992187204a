// Frames picked out of what the line brings: noise before a frame, a frame in pieces, two frames at once.
//
//     for (QByteArray quadro; !(quadro = RetirarQuadro(recebido, STX, MedirQuadro)).isEmpty();)
//         ...
#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

namespace velvora::ecf {

/// The size of the frame with which the bytes begin, whatever follows it; 0 while it is incomplete.
using MedidorDeQuadro = std::function<qsizetype(QByteArrayView bytes)>;

/// Takes out of `bytes` the first whole frame that begins with `inicio`, and the noise before it. Empty while no frame
/// is whole; the noise goes all the same.
QByteArray RetirarQuadro(QByteArray& bytes, char inicio, const MedidorDeQuadro& medir);

/// A frame of the length that the driver expects, for a protocol whose replies do not tell their own; without one,
/// the frame measures itself.
MedidorDeQuadro TamanhoEsperado(std::optional<qsizetype> esperado, const MedidorDeQuadro& semTamanho = {});

} // namespace velvora::ecf
