// Failures of a port, whatever its kind.
#pragma once

#include "base/erro.h"

namespace velvora::ecf {

class ErroDePorta : public Erro {
public:
    using Erro::Erro;
};

/// The line works, but what was awaited did not arrive in time.
class TempoEsgotadoNaPorta : public ErroDePorta {
public:
    explicit TempoEsgotadoNaPorta(const QString& porta) : ErroDePorta("Tempo esgotado ao ler a porta: " + porta) {}
};

class ErroDeEnvio : public ErroDePorta {
public:
    explicit ErroDeEnvio(const QString& porta) : ErroDePorta("Erro ao enviar dados para a porta: " + porta) {}
};

} // namespace velvora::ecf
