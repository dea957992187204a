#include "ecf/device/portas.h"

#include "ecf/device/erros.h"
#include "ecf/device/sistema.h"

#include <QCoreApplication>
#include <QLibrary>

namespace velvora::ecf {

const Portas& Portas::Carregadas()
{
    // A failed load throws out of the initialisation, so the next call tries again.
    static const Portas& portas = De(QCoreApplication::applicationDirPath());
    return portas;
}

const Portas& Portas::De(const QString& pasta)
{
    QLibrary modulo(pasta + '/' + VELVORA_PORTAS);
    const auto exportadas = reinterpret_cast<decltype(&velvora_portas)>(modulo.resolve("velvora_portas"));
    if (!exportadas)
        throw ErroDePorta("Não foi possível carregar o módulo das portas seriais e de rede: " + modulo.errorString());
    return *exportadas();
}

std::unique_ptr<Canal> AbrirSerial(const QString& porta)
{
    return Portas::Carregadas().serial(porta, sistema::CaminhoSerial(porta));
}

std::unique_ptr<Canal> AbrirTCP(const QString& porta, std::chrono::milliseconds limite)
{
    return Portas::Carregadas().tcp(porta, limite);
}

} // namespace velvora::ecf
