// A maker's shared library, loaded at run time and, unless it must stay, unloaded with this object.
#pragma once

#include "base/erro.h"

#include <QLibrary>

namespace velvora {

class ErroDeBiblioteca : public Erro {
public:
    using Erro::Erro;
};

class Biblioteca {
public:
    enum class Permanencia {
        ComOObjeto,
        /// For a library whose state, once set up, lasts as long as the process: it stays loaded after the object.
        AteOFimDoProcesso,
    };

    /// Tries the name as given, then its Linux forms: "Maker.dll" also finds "Maker.so" and "libMaker.so" in the
    /// same folder. Raises ErroDeBiblioteca when none loads.
    explicit Biblioteca(const QString& caminho, Permanencia permanencia = Permanencia::ComOObjeto);
    ~Biblioteca();

    /// As in `Funcao<int(const char*)>("Abre")`. Raises ErroDeBiblioteca when the library lacks the name.
    template <typename Assinatura>
    Assinatura* Funcao(const char* nome)
    {
        return reinterpret_cast<Assinatura*>(Resolver(nome));
    }

private:
    QFunctionPointer Resolver(const char* nome);

    QLibrary biblioteca_;
};

} // namespace velvora
