#include "ecf/drivers/daruma/tags.h"

#include "base/codigos.h"
#include "ecf/kit/montador.h"

#include <string_view>

namespace velvora::ecf {
namespace {

using namespace std::string_view_literals;

constexpr Codificado<std::string_view> estilos[] = {
    {"\x1B\x57\x01"sv, "<e>"}, {"\x1B\x57\x00"sv, "</e>"}, {"\x1B\x47\x01"sv, "<n>"}, {"\x1B\x47\x00"sv, "</n>"},
    {"\x1B\x2D\x01"sv, "<s>"}, {"\x1B\x2D\x00"sv, "</s>"}, {"\x1B\x0F"sv, "<c>"},     {"\x12"sv, "</c>"},
};

constexpr Codificado<int> simbologias[] = {
    {1, "<ean13>"},  {2, "<ean8>"}, {3, "<std>"},     {4, "<inter>"}, {5, "<code128>"}, {6, "<code39>"},
    {7, "<code93>"}, {8, "<upca>"}, {9, "<codabar>"}, {10, "<msi>"},  {11, "<code11>"},
};

constexpr int alturaPropria = 5, alturaEscECF = 50;

} // namespace

QByteArray TraduzirTagDaruma(const QByteArray& tag)
{
    for (const auto& [sequencia, nome] : estilos)
        if (tag == nome)
            return QByteArray(sequencia.data(), qsizetype(sequencia.size()));
    return {};
}

QByteArray TraduzirTagCodBarrasDaruma(const QByteArray& tag, const QByteArray& conteudo,
                                      const TVEVaECFConfigBarras& config, ProtocoloDaruma protocolo)
{
    const int tipo = ValorDe(simbologias, QLatin1StringView(tag)).value_or(0);
    if (tipo == 0)
        return conteudo;
    const bool emBytes = protocolo == ProtocoloDaruma::EscECF;
    const int largura = std::clamp(config.LarguraLinha, 2, 5);
    const int altura = config.Altura == 0 ? (emBytes ? alturaEscECF : alturaPropria) : std::clamp(config.Altura, 5, 99);
    const int digitos = config.MostrarCodigo ? 1 : 0;
    Montador comando;
    comando.Literal("\x1B\x62");
    if (emBytes)
        comando.Byte(tipo).Byte(largura).Byte(altura).Byte(digitos).Literal(conteudo).Literal({"\x00\x16\x12", 3});
    else
        comando.Numero(tipo, 2).Numero(largura, 1).Numero(altura, 2).Numero(digitos, 2).Literal(conteudo).Byte(0);
    return comando.Bytes();
}

} // namespace velvora::ecf
