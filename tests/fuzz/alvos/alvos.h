// Everything that reads bytes from outside, as targets for a fuzzer. A reader may refuse its input with an Erro;
// any other exception, a crash, a hang or a sanitizer's report is a finding.
#pragma once

#include <QByteArrayList>
#include <span>

namespace velvora::fuzz {

struct Alvo {
    const char* nome;
    void (*ler)(const QByteArray& entrada);
    QByteArrayList (*sementes)(); ///< well-formed inputs to start from

    /// Runs the reader, and tells whether it took the input.
    bool Aceita(const QByteArray& entrada) const;
};

std::span<const Alvo> Alvos();

} // namespace velvora::fuzz
