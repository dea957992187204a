// A lock on a file or a folder that a piece of work holds while it lasts, and that the system lets go however the
// process ends. What a killed run left is so told apart from what a running one, here or at another station, still
// uses: the one may be cleaned, the other never touched.
#pragma once

#include <QString>

namespace velvora {

class TravaDeArquivo {
public:
    /// Holds `caminho`, making it empty when it is missing. Holds nothing when it cannot be opened or is held already.
    explicit TravaDeArquivo(const QString& caminho);
    ~TravaDeArquivo();
    TravaDeArquivo(const TravaDeArquivo&) = delete;
    TravaDeArquivo& operator=(const TravaDeArquivo&) = delete;

    bool Segura() const { return segura_; }
    /// Why it holds nothing: EWOULDBLOCK when another holds it, the system's cause when it could not be opened.
    int Causa() const { return causa_; }

    /// Whether some piece of work holds it, in this process or another.
    static bool EmUso(const QString& caminho);

private:
    int descritor_;
    bool segura_ = false;
    int causa_ = 0;
};

} // namespace velvora
