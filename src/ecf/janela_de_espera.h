// What the command engine asks of the window that shows a wait for the printer. ecf/forms has the real one.
#pragma once

#include <QString>
#include <functional>

namespace velvora::ecf {

class JanelaDeEspera {
public:
    virtual ~JanelaDeEspera() = default;

    /// Whether the application shows a window to stand over.
    virtual bool Disponivel() const = 0;
    /// Nothing shows before the first text. `aoTeclar` gets each key as its upper-case character; Enter is 13.
    virtual void Abrir(bool modal, std::function<void(int tecla)> aoTeclar) = 0;
    /// An empty text takes the window out of sight.
    virtual void Pintar(const QString& texto) = 0;
    /// Keeps the window painted and lets it hear its keys.
    virtual void Atender() = 0;
    virtual void Fechar() = 0;
    /// While blocked, keys and clicks are thrown away.
    virtual void BloquearEntrada(bool bloquear) = 0;
};

} // namespace velvora::ecf
