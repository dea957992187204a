/*
 * Each digest here comes out of Resumo, which asks OpenSSL for the algorithm by name; the other
 * functions only prepare its input or write its output as text.
 */
#include "base/resumo.h"

#include "base/arquivos.h"
#include "base/erro.h"

#include <openssl/err.h>
#include <openssl/evp.h>

namespace velvora {

QByteArray Resumo(const char* algoritmo, QByteArrayView dados)
{
    unsigned char resumo[EVP_MAX_MD_SIZE];
    size_t tamanho = 0;
    if (!EVP_Q_digest(nullptr, algoritmo, nullptr, dados.data(), dados.size(), resumo, &tamanho)) {
        // OpenSSL queues errors per thread, and one left there could be taken for the failure of a
        // later call.
        ERR_clear_error();
        throw Erro(QString("O algoritmo de resumo %1 não está disponível.").arg(algoritmo));
    }
    return {reinterpret_cast<const char*>(resumo), qsizetype(tamanho)};
}

QString ResumoHex(const char* algoritmo, QByteArrayView dados)
{
    return QString::fromLatin1(Resumo(algoritmo, dados).toHex().toUpper());
}

QString MD5Texto(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto)
        bytes += c.unicode() < 128 ? c.toLatin1() : '?';
    return ResumoHex("MD5", bytes);
}

QString MD5Arquivo(const QString& caminho)
{
    return ResumoHex("MD5", LerArquivo(caminho));
}

} // namespace velvora
