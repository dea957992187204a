/*
 * Assembles command frames from the link's bytes and reports breaches of the framing as test
 * failures without stopping; an unfinished frame waits in recebido_ for the next call.
 */
#include "support/sweda/quadros_da_linha.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char ESC = 0x1B;

} // namespace

QByteArrayList QuadrosDaLinhaSweda::Ler(const QByteArray& bytes)
{
    QByteArrayList comandos;
    for (const char byte : bytes) {
        if (recebido_.isEmpty() && byte != ESC) {
            const bool fimDeLinha = byte == '\r' || byte == '\n';
            if (!fimDeLinha || entreQuadros_ != EntreQuadros::FimDeLinha)
                ADD_FAILURE() << "a stray byte between frames: " << int(byte);
            continue;
        }
        if (byte == ESC && !recebido_.isEmpty())
            ADD_FAILURE() << "ESC inside a frame: " << recebido_.constData();
        recebido_ += byte;
        if (recebido_.size() == 2 && byte != '.')
            ADD_FAILURE() << "a frame without its \".\"";
        // std::exchange empties the buffer for the next frame; ESC ".27G}" gives "27G".
        if (byte == '}')
            comandos << std::exchange(recebido_, {}).mid(2).chopped(1);
    }
    return comandos;
}

} // namespace velvora::test
