// The root of every exception in the system. Its message is in Portuguese and fit to show to the user.
#pragma once

#include <QString>
#include <stdexcept>

namespace velvora {

class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}

    QString Mensagem() const { return QString::fromUtf8(what()); }
};

/// A text that is not the number, date or code it should be, or a value too large for its type.
class ErroDeConversao : public Erro {
public:
    using Erro::Erro;
};

/// A business rule says no. The action stops, and the window shows the message as a warning.
class Recusa : public Erro {
public:
    using Erro::Erro;
};

/// Stops an action without a further message: the user gave up, or has already been told why.
class Abortado : public Erro {
public:
    Abortado() : Erro("Operação cancelada.") {}
};

inline QString MensagemDe(const std::exception& erro)
{
    return QString::fromUtf8(erro.what());
}

} // namespace velvora
