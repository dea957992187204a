#include "ecf/drivers/epson/tags.h"

#include "base/codigos.h"
#include "ecf/device/ascii.h"
#include "ecf/device/tags.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

using namespace ascii;

struct TagDeEstilo {
    const char* abertura;
    bool EstiloEpson::*ligado;
    int bit;
};

constexpr TagDeEstilo estilos[] = {
    {"<n>", &EstiloEpson::Negrito, 1},
    {"<s>", &EstiloEpson::Sublinhado, 2},
    {"<e>", &EstiloEpson::Expandido, 4},
};

constexpr Codificado<char> simbologias[] = {
    {'A', "<upca>"},  {'C', "<ean13>"},   {'D', "<ean8>"},   {'E', "<code39>"},
    {'F', "<inter>"}, {'G', "<codabar>"}, {'H', "<code93>"}, {'I', "<code128>"},
};

constexpr QByteArrayView inicioDasBarras = "\x1B\x80";
constexpr qsizetype cabecalhoDasBarras = 7;
constexpr QByteArrayView inicioDoQRCode = "\x1B\x40\xB1";
constexpr qsizetype cabecalhoDoQRCode = 8;

QByteArray ComandoCodBarrasEpson(char simbologia, const QByteArray& dados, const TVEVaECFConfigBarras& config)
{
    const int altura = config.Altura == 0 ? 32 : std::clamp(config.Altura, 1, 255);
    Montador comando;
    comando.Literal(inicioDasBarras).Byte(simbologia).Byte(altura).Byte(std::clamp(config.LarguraLinha, 2, 6));
    return comando.Byte(config.MostrarCodigo ? '2' : '0').Byte('0').Literal(dados).Bytes();
}

QByteArray ComandoQRCodeEpson(const QByteArray& dados)
{
    Montador comando;
    comando.Literal(inicioDoQRCode).Binario(dados.size(), 2, OrdemDosBytes::BaixoPrimeiro);
    return comando.Byte('2').Byte(ETX).Byte('0').Literal(dados).Bytes();
}

} // namespace

QByteArray TraduzirTagEpson(const QByteArray& tag, EstiloEpson& estilo, bool pelaBiblioteca)
{
    const auto mudado = std::ranges::find_if(estilos, [&](const TagDeEstilo& candidato) {
        return tag == candidato.abertura || tag == TagDeFechamento(candidato.abertura);
    });
    if (mudado == std::end(estilos))
        return {};
    estilo.*mudado->ligado = tag == mudado->abertura;

    int bits = 0;
    for (const TagDeEstilo& cada : estilos)
        bits |= estilo.*cada.ligado ? cada.bit : 0;
    // The library takes zero-terminated texts.
    return Montador().Byte(ESC).Byte(bits == 0 && pelaBiblioteca ? ' ' : bits).Bytes();
}

QByteArray TraduzirTagCodBarrasEpson(const QByteArray& tag, const QByteArray& conteudo,
                                     const TVEVaECFConfigBarras& config, ProtocoloEpson protocolo)
{
    if (tag == "<qrcode>")
        return ComandoQRCodeEpson(conteudo);
    const std::optional<char> simbologia = ValorDe(simbologias, tag);
    if (!simbologia)
        return conteudo;
    if (protocolo == ProtocoloEpson::Proprio)
        return ComandoCodBarrasEpson(*simbologia, conteudo, config);
    return ComandoCodBarrasEpson(*simbologia, tag == "<code128>" ? "{B" + conteudo : conteudo, config) + NUL;
}

qsizetype TamanhoDaTagEpson(QByteArrayView texto)
{
    if (texto.startsWith(inicioDoQRCode) && texto.size() >= cabecalhoDoQRCode) {
        const Resposta tamanho(texto.sliced(inicioDoQRCode.size(), 2).toByteArray());
        return cabecalhoDoQRCode + qsizetype(tamanho.Binario(OrdemDosBytes::BaixoPrimeiro));
    }
    if (texto.startsWith(inicioDasBarras)) {
        const qsizetype fimDaLinha = texto.indexOf(LF, cabecalhoDasBarras);
        return fimDaLinha < 0 ? texto.size() : fimDaLinha;
    }
    return texto.startsWith(ESC) ? 2 : 0;
}

} // namespace velvora::ecf
