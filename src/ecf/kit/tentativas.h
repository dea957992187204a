// Steps that may fail. To ask the operator whether to try again, see MotorDeComandos::InsistirComOperador.
#pragma once

#include "ecf/erros.h"

namespace velvora::ecf {

/// For a step whose failure changes nothing for the caller. Whether it went through.
bool Tentar(auto&& passo)
{
    try {
        passo();
        return true;
    } catch (const Erro&) {
        return false;
    }
}

/// False when the printer refused with one of those codes. Any other failure goes on.
bool Tolerando(std::initializer_list<const char*> codigos, auto&& passo)
{
    try {
        passo();
        return true;
    } catch (const EVEVaECFErro& erro) {
        if (!erro.TemCodigo(codigos))
            throw;
        return false;
    }
}

/// Runs `desfecho` after the step, whatever happens. When both fail, it is the step's failure that goes on.
void ComDesfecho(auto&& passo, auto&& desfecho)
{
    try {
        passo();
    } catch (...) {
        Tentar(desfecho);
        throw;
    }
    desfecho();
}

/// Runs the step up to `vezes` times while it raises `Falha`, and lets the last failure go on.
template <typename Falha = EVEVaECFSemResposta>
auto Repetir(int vezes, auto&& passo)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            return passo();
        } catch (const Falha&) {
            if (tentativa >= vezes)
                throw;
        }
    }
}

} // namespace velvora::ecf
