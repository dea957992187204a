#include "ecf/paf/chave_rsa.h"

#include "ecf/paf/ead_erro.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace velvora::ecf {
namespace {

constexpr size_t kBits = 1024;
constexpr auto kErroDeLeitura = "Erro ao ler a Chave";

template <typename T, typename Resultado>
std::unique_ptr<T, Resultado (*)(T*)> Possuir(T* objeto, Resultado (*liberar)(T*))
{
    return {objeto, liberar};
}

// OpenSSL's queue of errors is emptied, or the next TLS call of this thread would take them for its own.
[[noreturn]] void Falhar(const QString& mensagem)
{
    ERR_clear_error();
    throw EVEVaEADException(mensagem);
}

const unsigned char* Bytes(const QByteArray& dados)
{
    return reinterpret_cast<const unsigned char*>(dados.constData());
}

unsigned char* Espaco(QByteArray& dados)
{
    return reinterpret_cast<unsigned char*>(dados.data());
}

EVP_PKEY* LerPem(const QByteArray& texto, decltype(PEM_read_bio_PUBKEY) ler)
{
    const QByteArray pem = texto.trimmed().replace("\r\n", "\n");
    const auto fonte = Possuir(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
    // Left to itself, OpenSSL would wait on the terminal for the pass phrase of an encrypted key.
    const auto semSenha = [](char*, int, int, void*) { return -1; };
    return ler(fonte.get(), nullptr, semSenha, nullptr);
}

QByteArray EscreverPem(auto escrever)
{
    const auto destino = Possuir(BIO_new(BIO_s_mem()), BIO_free);
    if (!escrever(destino.get()))
        Falhar("Erro ao gravar a Chave");
    char* dados = nullptr;
    const long tamanho = BIO_get_mem_data(destino.get(), &dados);
    return {dados, tamanho};
}

QByteArray Elemento(const QByteArray& xml, const QByteArray& nome)
{
    const qsizetype abertura = xml.indexOf("<" + nome + ">");
    const qsizetype inicio = abertura + nome.size() + 2;
    const qsizetype fim = xml.indexOf("</" + nome + ">", inicio);
    return abertura < 0 || fim < 0 ? QByteArray() : xml.mid(inicio, fim - inicio).trimmed();
}

auto NumeroDe(const QByteArray& hexadecimal, const char* erro)
{
    BIGNUM* lido = nullptr;
    const int digitos = BN_hex2bn(&lido, hexadecimal.constData());
    auto numero = Possuir(lido, BN_free);
    if (digitos != hexadecimal.size() || hexadecimal.startsWith('-'))
        Falhar(erro);
    return numero;
}

EVP_PKEY* ChavePublicaDe(const BIGNUM* modulo, const BIGNUM* expoente)
{
    const auto construtor = Possuir(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    OSSL_PARAM_BLD_push_BN(construtor.get(), OSSL_PKEY_PARAM_RSA_N, modulo);
    OSSL_PARAM_BLD_push_BN(construtor.get(), OSSL_PKEY_PARAM_RSA_E, expoente);
    const auto parametros = Possuir(OSSL_PARAM_BLD_to_param(construtor.get()), OSSL_PARAM_free);
    const auto contexto = Possuir(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* chave = nullptr;
    if (EVP_PKEY_fromdata_init(contexto.get()) > 0)
        EVP_PKEY_fromdata(contexto.get(), &chave, EVP_PKEY_PUBLIC_KEY, parametros.get());
    return chave;
}

} // namespace

ChaveRsa::ChaveRsa(EVP_PKEY* chave, const char* erroSeNula) : chave_(chave, EVP_PKEY_free)
{
    if (!chave)
        Falhar(erroSeNula);
}

ChaveRsa ChaveRsa::Gerar()
{
    return {EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", kBits), "Erro ao gerar par de Chaves RSA"};
}

ChaveRsa ChaveRsa::LerPrivada(const QByteArray& texto)
{
    if (texto.contains("<modulo>"))
        return LerXml(texto);
    return {LerPem(texto, PEM_read_bio_PrivateKey), kErroDeLeitura};
}

ChaveRsa ChaveRsa::LerPublica(const QByteArray& texto)
{
    if (texto.contains("<modulo>"))
        return LerXml(texto);
    return {LerPem(texto, PEM_read_bio_PUBKEY), kErroDeLeitura};
}

ChaveRsa ChaveRsa::LerXml(const QByteArray& xml)
{
    const QByteArray modulo = Elemento(xml, "modulo");
    const QByteArray expoente = Elemento(xml, "expoente_publico");
    if (modulo.isEmpty())
        Falhar("Erro: Modulo não informada");
    if (expoente.isEmpty())
        Falhar("Erro: Expoente não informado");
    const auto e = NumeroDe(expoente, "Erro: Expoente inválido");
    const auto n = NumeroDe(modulo, "Erro: Modulo inválido");
    return {ChavePublicaDe(n.get(), e.get()), "Erro ao atribuir Chave lida"};
}

QByteArray ChaveRsa::PemPrivada() const
{
    return EscreverPem([this](BIO* destino) {
        return PEM_write_bio_PrivateKey_traditional(destino, chave_.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

QByteArray ChaveRsa::PemPublica() const
{
    return EscreverPem([this](BIO* destino) { return PEM_write_bio_PUBKEY(destino, chave_.get()); });
}

QByteArray ChaveRsa::Parametro(const char* nome) const
{
    BIGNUM* lido = nullptr;
    if (!EVP_PKEY_get_bn_param(chave_.get(), nome, &lido))
        Falhar("Erro ao ler chave Publica RSA");
    const auto numero = Possuir(lido, BN_free);
    QByteArray bytes(BN_num_bytes(lido), '\0');
    BN_bn2bin(lido, Espaco(bytes));
    return bytes.toHex().toUpper();
}

QByteArray ChaveRsa::Modulo() const
{
    return Parametro(OSSL_PKEY_PARAM_RSA_N);
}

QByteArray ChaveRsa::Expoente() const
{
    return Parametro(OSSL_PKEY_PARAM_RSA_E);
}

QByteArray ChaveRsa::Assinar(const char* algoritmo, const QByteArray& resumo) const
{
    const auto contexto = Possuir(EVP_PKEY_CTX_new(chave_.get(), nullptr), EVP_PKEY_CTX_free);
    size_t tamanho = EVP_PKEY_get_size(chave_.get());
    QByteArray assinatura(qsizetype(tamanho), '\0');
    // The XML form has no private half, which OpenSSL does not check before it signs.
    BIGNUM* privado = nullptr;
    EVP_PKEY_get_bn_param(chave_.get(), OSSL_PKEY_PARAM_RSA_D, &privado);
    if (!Possuir(privado, BN_clear_free) || EVP_PKEY_sign_init(contexto.get()) <= 0 ||
        EVP_PKEY_CTX_set_signature_md(contexto.get(), EVP_get_digestbyname(algoritmo)) <= 0 ||
        EVP_PKEY_sign(contexto.get(), Espaco(assinatura), &tamanho, Bytes(resumo), resumo.size()) <= 0)
        Falhar("Não foi possível assinar com a chave informada. Verifique se é uma chave privada RSA.");
    return assinatura.first(qsizetype(tamanho));
}

QByteArray ChaveRsa::Abrir(const QByteArray& assinatura) const
{
    const auto contexto = Possuir(EVP_PKEY_CTX_new(chave_.get(), nullptr), EVP_PKEY_CTX_free);
    size_t tamanho = EVP_PKEY_get_size(chave_.get());
    QByteArray bloco(qsizetype(tamanho), '\0');
    if (EVP_PKEY_verify_recover_init(contexto.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(contexto.get(), RSA_NO_PADDING) <= 0 ||
        EVP_PKEY_verify_recover(contexto.get(), Espaco(bloco), &tamanho, Bytes(assinatura), assinatura.size()) <= 0) {
        ERR_clear_error();
        return {};
    }
    return bloco.first(qsizetype(tamanho));
}

} // namespace velvora::ecf
