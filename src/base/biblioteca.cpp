/*
 * Wraps QLibrary so that a failed load or a missing function raises ErroDeBiblioteca instead of
 * returning a null.
 */
#include "base/biblioteca.h"

namespace velvora {

Biblioteca::Biblioteca(const QString& caminho, Permanencia permanencia) : biblioteca_(caminho)
{
    // The hint must precede load() to take effect; it makes the destructor's unload() leave the
    // library in memory.
    if (permanencia == Permanencia::AteOFimDoProcesso)
        biblioteca_.setLoadHints(QLibrary::PreventUnloadHint);
    if (biblioteca_.load())
        return;
    // Kept now because a second attempt would replace it, and the message speaks of the name
    // given.
    const QString motivo = biblioteca_.errorString();

    // Given a name without a suffix, QLibrary tries this system's own prefix and suffix.
    if (caminho.endsWith(".dll", Qt::CaseInsensitive)) {
        biblioteca_.setFileName(caminho.chopped(4));
        if (biblioteca_.load())
            return;
    }
    throw ErroDeBiblioteca(QString("Não foi possível carregar a biblioteca \"%1\": %2").arg(caminho, motivo));
}

Biblioteca::~Biblioteca()
{
    // Pointers obtained from Funcao must not be called after this, unless the library stays
    // loaded.
    biblioteca_.unload();
}

QFunctionPointer Biblioteca::Resolver(const char* nome)
{
    const QFunctionPointer funcao = biblioteca_.resolve(nome);
    if (!funcao)
        throw ErroDeBiblioteca(QString("A biblioteca \"%1\" não tem a função %2.").arg(biblioteca_.fileName(), nome));
    return funcao;
}

} // namespace velvora
