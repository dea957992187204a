/*
 * Turns formatting and bar code tags into printer byte sequences, and measures such sequences when
 * they come back inside a text. Styles are looked up in one table and bar codes in another; a bar
 * code found there may have its content adjusted for the firmware, and then becomes a run of
 * commands for width, height, margin, caption and the code itself. The measuring function has to
 * agree with both, so a new sequence in the tables or in the bar code command needs a matching
 * length there.
 */
#include "ecf/drivers/bematech/tags.h"

#include "base/codigos.h"
#include "ecf/device/ascii.h"
#include "ecf/kit/montador.h"

#include <algorithm>

namespace velvora::ecf {
namespace {

using namespace ascii;

constexpr char SO = 0x0E, DC2 = 0x12, DC4 = 0x14;

struct TagDeEstilo {
    const char* tag;
    QByteArrayView bytes;
};

// Some literals are split because a hex escape takes in every hex digit after it: "\x1BE" would be
// one escape. The bytes of </s> carry their length because a view made from a literal stops at the
// first zero byte.
constexpr TagDeEstilo estilos[] = {
    {"<e>", "\x0E"},
    {"</e>", "\x14"},
    {"<n>", "\x1B"
            "E"},
    {"</n>", "\x1B"
             "F"},
    {"<s>", "\x1B-\x01"},
    {"</s>", {"\x1B-\0", 3}},
    {"<c>", "\x1B\x0F"},
    {"</c>", "\x12"},
    {"<i>", "\x1B"
            "4"},
    {"</i>", "\x1B"
             "5"},
};

enum class Conteudo { Igual, Code39 };

struct Simbologia {
    const char* tag;
    quint8 byte;
    int tamanhoFixo;
    Conteudo conteudo = Conteudo::Igual;
};

// A fixed size of 0 keeps the content's own length. EAN-13 takes 12 digits, so a 13-digit code
// loses its last one, the check digit.
constexpr Simbologia simbologias[] = {
    {"<ean8>", 'D', 7},   {"<ean13>", 'C', 12},  {"<inter>", 'F', 0}, {"<code39>", 'E', 0, Conteudo::Code39},
    {"<code93>", 'H', 0}, {"<code128>", 'I', 0}, {"<upca>", 'A', 11}, {"<codabar>", 'G', 0, Conteudo::Code39},
    {"<msi>", 0x82, 0},
};

constexpr int versaoAntiga = 10000;

} // namespace

FirmwareBematech FirmwareDaVersaoBematech(const QString& versao)
{
    // A version that is not a plain number converts to 0 and so counts as old.
    return versao.trimmed().toInt() <= versaoAntiga ? FirmwareBematech::Antigo : FirmwareBematech::Atual;
}

QByteArray TraduzirTagBematech(const QByteArray& tag)
{
    const auto estilo =
        std::ranges::find_if(estilos, [&](const TagDeEstilo& candidato) { return tag == candidato.tag; });
    return estilo == std::end(estilos) ? QByteArray() : estilo->bytes.toByteArray();
}

QByteArray TraduzirTagCodBarrasBematech(const QByteArray& tag, const QByteArray& conteudo,
                                        const TVEVaECFConfigBarras& config, FirmwareBematech firmware)
{
    const auto simbologia =
        std::ranges::find_if(simbologias, [&](const Simbologia& candidata) { return tag == candidata.tag; });
    if (simbologia == std::end(simbologias))
        return conteudo;

    QByteArray codigo = conteudo;
    if (simbologia->conteudo == Conteudo::Code39) {
        // The third firmware value passes through both tests with its content unframed.
        if (firmware == FirmwareBematech::Antigo)
            return {};
        if (firmware == FirmwareBematech::Atual)
            codigo = AjustaCode39(conteudo);
    }
    return ComandoCodBarrasBematech(simbologia->byte, codigo, simbologia->tamanhoFixo, config);
}

QByteArray ComandoCodBarrasBematech(quint8 simbologia, const QByteArray& codigo, int tamanhoFixo,
                                    const TVEVaECFConfigBarras& config)
{
    QByteArray dados = codigo.trimmed();
    // With a length of 7, "123" becomes "0000123".
    if (tamanhoFixo > 0)
        dados = dados.size() > tamanhoFixo ? dados.left(tamanhoFixo) : dados.rightJustified(tamanhoFixo, '0');
    const int largura = config.LarguraLinha == 0 ? 2 : std::clamp(config.LarguraLinha, 2, 4);
    const int altura = config.Altura == 0 ? 50 : std::clamp(config.Altura, 1, 255);

    return Montador()
        .Byte(GS)
        .Literal("w")
        .Byte(largura)
        .Byte(GS)
        .Literal("h")
        .Byte(altura)
        .Byte(GS)
        .Literal("k")
        .Byte(0x84)
        .Binario(config.Margem & 0xFFFF, 2, OrdemDosBytes::BaixoPrimeiro)
        .Byte(GS)
        .Literal("H")
        .Byte(config.MostrarCodigo ? 0x02 : 0x00)
        .Byte(GS)
        .Literal("k")
        .Byte(simbologia)
        .Byte(dados.size() & 0xFF)
        .Literal(dados)
        .Bytes();
}

qsizetype TamanhoDaTagBematech(QByteArrayView texto)
{
    if (texto.isEmpty())
        return 0;
    const char primeiro = texto.front();
    if (primeiro == SO || primeiro == DC4 || primeiro == DC2)
        return 1;
    if (primeiro == ESC)
        return std::min<qsizetype>(texto.size(), texto.size() > 1 && texto[1] == '-' ? 3 : 2);
    if (primeiro != GS || texto.size() < 3)
        return 0;
    // GS w, GS h and GS H take one parameter each. A translated bar code is several commands, so
    // measuring it takes repeated calls.
    if (texto[1] != 'k')
        return 3;
    if (quint8(texto[2]) == 0x84)
        return std::min<qsizetype>(texto.size(), 5);
    // Four bytes of header plus the count held in the fourth: 16 for an EAN-13. The minimum keeps
    // a truncated command within the text.
    return std::min<qsizetype>(texto.size(), 4 + (texto.size() > 3 ? quint8(texto[3]) : 0));
}

QByteArray AjustaCode39(const QByteArray& codigo)
{
    // "ABC" and "*ABC" both become "*ABC*", as an asterisk already there is not doubled.
    const QByteArray aparado = codigo.trimmed();
    return (aparado.startsWith('*') ? "" : "*") + aparado + (aparado.endsWith('*') ? "" : "*");
}

} // namespace velvora::ecf
