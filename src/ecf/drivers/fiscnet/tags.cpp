#include "ecf/drivers/fiscnet/tags.h"

#include <QString>
#include <algorithm>

namespace velvora::ecf {
namespace {

constexpr char GS = 0x1D;

QByteArray Bytes(std::initializer_list<char> bytes)
{
    return QByteArray(bytes.begin(), qsizetype(bytes.size()));
}

/// The models that take the styles of ESC "!"; any piece of this text matches.
constexpr QStringView modelosDeEstiloUnico = u"3202DT|X5|ELGIN FIT|ELGIN K|URANO/1FIT LOGGER";

struct Estilo {
    const char* tag;
    QByteArrayView estiloUnico, outros;
};

const Estilo estilos[] = {
    {"<e>", QByteArrayView("\033!\040", 3), "\016"},
    {"</e>", QByteArrayView("\033!\000", 3), {}},
    {"<n>", QByteArrayView("\033!\010", 3), "\033E"},
    {"</n>", QByteArrayView("\033!\000", 3), "\033F"},
};

struct CodigoDeBarras {
    const char* tag;
    char tipo;
};

constexpr CodigoDeBarras codigos[] = {{"<ean8>", 3},   {"<ean13>", 2}, {"<inter>", 5},
                                      {"<code39>", 4}, {"<upca>", 0},  {"<codabar>", 6}};

} // namespace

QByteArray TraduzirTagFiscNET(const QByteArray& tag, const QString& modelo)
{
    const bool estiloUnico = !modelo.isEmpty() && modelosDeEstiloUnico.contains(modelo);
    for (const Estilo& estilo : estilos)
        if (tag == estilo.tag)
            return (estiloUnico ? estilo.estiloUnico : estilo.outros).toByteArray();
    return {};
}

QByteArray TraduzirTagBlocoFiscNET(const QByteArray& tag, const QByteArray& conteudo,
                                   const TVEVaECFConfigBarras& config)
{
    for (const CodigoDeBarras& codigo : codigos)
        if (tag == codigo.tag)
            return MontaCodBarrasFiscNET(codigo.tipo, conteudo, config);
    return conteudo;
}

QByteArray MontaCodBarrasFiscNET(char tipo, const QByteArray& conteudo, const TVEVaECFConfigBarras& config)
{
    QByteArray comando;
    if (config.MostrarCodigo)
        comando += Bytes({GS, 'H', 0x02, GS, 'f', 0x00});
    else
        comando += Bytes({GS, 'H', 0x00});
    if (config.Altura > 0)
        comando += Bytes({GS, 'h', char(std::clamp(config.Altura, 1, 255))});
    if (config.LarguraLinha > 0)
        comando += Bytes({GS, 'w', char(std::clamp(config.LarguraLinha, 2, 6))});
    return comando + Bytes({GS, 'k', tipo}) + conteudo + '\0';
}

} // namespace velvora::ecf
