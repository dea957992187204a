// Every failure of a fiscal printer, its driver or its component is an EVEVaECFErro. One that the printer itself
// reported also carries the printer's code, so that a driver can tell it apart without searching the message.
#pragma once

#include "base/erro.h"

#include <algorithm>
#include <initializer_list>

namespace velvora::ecf {

class EVEVaECFErro : public Erro {
public:
    explicit EVEVaECFErro(const QString& mensagem, const QString& codigo = {}) : Erro(mensagem), codigo_(codigo) {}

    /// Empty unless the printer answered with an error code.
    const QString& Codigo() const { return codigo_; }
    bool TemCodigo(std::initializer_list<const char*> codigos) const
    {
        return std::ranges::any_of(codigos, [this](const char* codigo) { return codigo_ == codigo; });
    }

private:
    QString codigo_;
};

/// The printer or its driver cannot do that, now or at all.
class EVEVaECFCMDInvalido : public EVEVaECFErro {
public:
    using EVEVaECFErro::EVEVaECFErro;
};

/// Off line, not taking commands, or refusing one.
class EVEVaECFSemResposta : public EVEVaECFErro {
public:
    using EVEVaECFErro::EVEVaECFErro;
};

class EVEVaECFSemPapel : public EVEVaECFErro {
public:
    using EVEVaECFErro::EVEVaECFErro;
};

/// The printer fell silent before its reply was complete.
class EVEVaECFTimeOut : public EVEVaECFErro {
public:
    using EVEVaECFErro::EVEVaECFErro;
};

class EVEVaECFNaoInicializado : public EVEVaECFErro {
public:
    using EVEVaECFErro::EVEVaECFErro;
};

/// Another command still waits for its reply.
class EVEVaECFOcupado : public EVEVaECFErro {
public:
    using EVEVaECFErro::EVEVaECFErro;
};

} // namespace velvora::ecf
