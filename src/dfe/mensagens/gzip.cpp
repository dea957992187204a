#include "dfe/mensagens/gzip.h"

#include "dfe/erro.h"

#include <QScopeGuard>

#include <array>
#include <zlib.h>

namespace velvora::dfe {
namespace {

/// The authorities accept documents of 500 kB at most.
constexpr qsizetype kMaiorDocumento = 8 << 20;
constexpr int kJanelaComCabecalhoGzip = MAX_WBITS + 16;

[[noreturn]] void Falhar(const QString& motivo)
{
    throw EVEVaDFeErro("Não foi possível descompactar o documento recebido: " + motivo);
}

} // namespace

QByteArray Descompactar(const QByteArray& base64)
{
    QByteArray compactado = QByteArray::fromBase64(base64);
    z_stream fluxo{.next_in = reinterpret_cast<Bytef*>(compactado.data()),
                   .avail_in = static_cast<uInt>(compactado.size())};
    if (inflateInit2(&fluxo, kJanelaComCabecalhoGzip) != Z_OK)
        Falhar("falta de memória.");
    const auto liberar = qScopeGuard([&] { inflateEnd(&fluxo); });

    QByteArray documento;
    std::array<char, 16 << 10> bloco;
    for (int situacao = Z_OK; situacao != Z_STREAM_END;) {
        fluxo.next_out = reinterpret_cast<Bytef*>(bloco.data());
        fluxo.avail_out = bloco.size();
        situacao = inflate(&fluxo, Z_NO_FLUSH);
        if (situacao != Z_OK && situacao != Z_STREAM_END)
            Falhar(fluxo.msg ? fluxo.msg : "os dados estão incompletos.");
        documento.append(bloco.data(), static_cast<qsizetype>(bloco.size() - fluxo.avail_out));
        if (documento.size() > kMaiorDocumento)
            Falhar("ele é grande demais.");
        // A gzip file may be made of several members, which are one text together: each is read, never the first
        // alone; whatever follows the last that is no member is refused.
        if (situacao == Z_STREAM_END && fluxo.avail_in > 0) {
            if (inflateReset(&fluxo) != Z_OK)
                Falhar("falta de memória.");
            situacao = Z_OK;
        }
    }
    return documento;
}

} // namespace velvora::dfe
