#include "shell/senha.h"

#include "base/erro.h"

#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace velvora {

namespace {

// The cost is the binary logarithm of scrypt's N. Each hash records its own, so it can be raised later.
constexpr int custoAtual = 15;
constexpr int maiorCusto = 18;
constexpr uint64_t tamanhoDoBloco = 8;
constexpr uint64_t limiteDeMemoria = 512 * 1024 * 1024;
constexpr int bytesDoSal = 16;
constexpr int bytesDoHash = 32;

unsigned char* Bytes(QByteArray& dados)
{
    return reinterpret_cast<unsigned char*>(dados.data());
}

QByteArray Derivar(const QString& senha, QByteArray sal, int custo)
{
    const QByteArray segredo = senha.toUtf8();
    QByteArray hash(bytesDoHash, 0);
    if (EVP_PBE_scrypt(segredo.constData(), segredo.size(), Bytes(sal), sal.size(), uint64_t{1} << custo,
                       tamanhoDoBloco, 1, limiteDeMemoria, Bytes(hash), hash.size()) != 1)
        throw Erro("Não foi possível processar a senha.");
    return hash;
}

} // namespace

QString HashDaSenha(const QString& senha)
{
    QByteArray sal(bytesDoSal, 0);
    if (RAND_bytes(Bytes(sal), bytesDoSal) != 1)
        throw Erro("Não foi possível processar a senha.");
    const QByteArray hash = Derivar(senha, sal, custoAtual);
    return QString("scrypt$%1$%2$%3").arg(custoAtual).arg(sal.toBase64(), hash.toBase64());
}

bool EHashDeSenha(const QString& texto)
{
    return texto.startsWith(u"scrypt$");
}

bool SenhaConfere(const QString& senha, const QString& hash)
{
    // A name that does not exist, or a hash that is not one of ours, costs the same as a wrong password, so that how
    // long the answer takes tells nobody which names exist.
    const auto recusa = [&] {
        Derivar(senha, QByteArray(bytesDoSal, 0), custoAtual);
        return false;
    };
    const QByteArrayList partes = hash.toLatin1().split('$');
    if (partes.size() != 4 || partes[0] != "scrypt")
        return recusa();

    const int custo = partes[1].toInt();
    const QByteArray esperado = QByteArray::fromBase64(partes[3]);
    if (custo < 1 || custo > maiorCusto || esperado.size() != bytesDoHash)
        return recusa();
    const QByteArray calculado = Derivar(senha, QByteArray::fromBase64(partes[2]), custo);
    return CRYPTO_memcmp(calculado.constData(), esperado.constData(), bytesDoHash) == 0;
}

} // namespace velvora
