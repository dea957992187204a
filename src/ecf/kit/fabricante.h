// What the routes through a maker's library have in common: loading it, handing it the serial port for a while, and
// judging the files that it leaves. Every failure is an EVEVaECFErro.
#pragma once

#include "base/biblioteca.h"
#include "base/relogio.h"

#include <functional>
#include <optional>

namespace velvora::ecf {

class TVEVaECFClass;

enum class Aspas { Nao, Sim };

/// Loaded by the first function asked of it. The functions last as long as this object.
class BibliotecaDoFabricante {
public:
    /// Without a folder, the system's search path serves.
    BibliotecaDoFabricante(const QString& pasta, const QString& nome) : pasta_(pasta.trimmed()), nome_(nome) {}

    template <typename Assinatura>
    Assinatura* Funcao(const char* funcao)
    {
        return reinterpret_cast<Assinatura*>(Resolver(funcao));
    }

private:
    QFunctionPointer Resolver(const char* funcao);

    QString pasta_, nome_;
    std::optional<Biblioteca> biblioteca_;
};

/// One function of the library, found when the object that holds it is built, with the name that its errors give.
template <typename Assinatura>
struct FuncaoDaBiblioteca {
    FuncaoDaBiblioteca(BibliotecaDoFabricante& biblioteca, const char* nome)
        : nome(nome), chamar(biblioteca.Funcao<Assinatura>(nome))
    {
    }

    const char* nome;
    Assinatura* chamar;
};

/// "01.00.02", "6.1.1.6" and the like, number by number.
bool VersaoMenor(const QString& versao, const QString& minima);

/// Deactivates the driver, so that the port is free during `uso`. A driver that was active is activated again
/// whatever happens, with patience, for a printer takes a while to come back from a long reading.
void CederPorta(TVEVaECFClass& driver, Relogio& relogio, const std::function<void()>& uso);

/// How a maker's library takes the printer's port for itself, and lets it go.
struct PortaDaBiblioteca {
    std::function<void()> abrir, fechar;
    bool jaAberta = false; ///< the driver talks through the library already
};

/// Lends the port to the library for the call: the driver lets it go, the library opens it, calls and closes it, and
/// the driver has it back whatever happens.
void ComPortaDaBiblioteca(TVEVaECFClass& driver, Relogio& relogio, const PortaDaBiblioteca& porta,
                          const std::function<void()>& chamada);

/// A file that a function of the library writes.
struct ArquivoDaBiblioteca {
    QString funcao;        ///< as the errors name it
    QString gerado;        ///< where the library leaves it
    QString trabalho = {}; ///< a mask of what earlier calls may have left there; without one, `gerado` is deleted
    Aspas aspas = Aspas::Sim;
};

/// Clears what an earlier call left, so that it cannot pass for this one's output, calls, requires the file and
/// copies it to `destino` unless the library wrote it there.
void GerarPelaBiblioteca(const ArquivoDaBiblioteca& arquivo, const QString& destino,
                         const std::function<void()>& chamada);

[[noreturn]] void ErroAoExecutar(const QString& funcao, int codigo);

/// A function that reports success and leaves no file has still failed.
void ExigirArquivoGerado(const QString& funcao, const QString& arquivo, Aspas aspas = Aspas::Sim);
/// Those whose names match the last step of the path, where "?" and "*" are wildcards.
void ApagarArquivosDeTrabalho(const QString& mascara);
/// Replaces `destino` whole or not at all.
void CopiarArquivoGerado(const QString& origem, const QString& destino);

} // namespace velvora::ecf
