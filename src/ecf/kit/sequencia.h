// The sequence number that a protocol puts in each frame, by which the printer knows a command sent again from a new
// one, and the driver a reply to an earlier command from the one awaited. Each protocol has its own range.
#pragma once

#include "ecf/erros.h"

#include <optional>

namespace velvora::ecf {

class Sequencia {
public:
    /// From `primeira` to `ultima`, and round again; the count starts at `inicial`.
    constexpr Sequencia(int primeira, int ultima, std::optional<int> inicial = {})
        : primeira_(primeira), ultima_(ultima), atual_(inicial.value_or(primeira))
    {
    }

    constexpr int Atual() const { return atual_; }
    /// The next number, which becomes the current one.
    constexpr int Avancar() { return atual_ = atual_ >= ultima_ || atual_ < primeira_ ? primeira_ : atual_ + 1; }
    /// For a protocol whose printer tells the number that it expects. Raises for one outside the range.
    void Definir(int valor)
    {
        if (valor < primeira_ || valor > ultima_)
            throw EVEVaECFErro(QString("Sequência %1 fora da faixa de %2 a %3").arg(valor).arg(primeira_).arg(ultima_));
        atual_ = valor;
    }

private:
    int primeira_, ultima_, atual_;
};

} // namespace velvora::ecf
