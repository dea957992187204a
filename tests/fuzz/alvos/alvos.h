// Everything that reads bytes from outside, as targets for a fuzzer. A reader may refuse its input with an Erro;
// any other exception, a crash, a hang or a sanitizer's report is a finding.
#pragma once

#include <QByteArrayList>
#include <span>
#include <vector>

namespace velvora::fuzz {

struct Alvo {
    const char* nome;
    void (*ler)(const QByteArray& entrada);
    QByteArrayList (*sementes)(); ///< well-formed inputs to start from

    /// Runs the reader, and tells whether it took the input.
    bool Aceita(const QByteArray& entrada) const;
};

std::span<const Alvo> Alvos();
/// Those of alvos_de_servicos.cpp, which Alvos() includes.
std::span<const Alvo> AlvosDeServicos();
/// Those of alvos_guardados.cpp, which Alvos() includes.
std::span<const Alvo> AlvosGuardados();

/// Lets the first byte choose among `quantos` models.
inline int Escolha(const QByteArray& entrada, int quantos)
{
    return entrada.isEmpty() ? 0 : quint8(entrada.front()) % quantos;
}

/// Two notes as our writer makes them, as seeds for the readers of notes.
QByteArrayList Notas();

} // namespace velvora::fuzz
