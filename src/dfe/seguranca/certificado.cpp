/*
 * Opens a PKCS#12 file into a private key, its certificate and the accompanying chain, then reads
 * the holder's data from them, exports them and signs with the key. TentarAbrir hands the OpenSSL
 * objects to shared pointers, which the const methods then read; Abrir turns its empty result into
 * an exception. Digest lookup and file parsing both load the legacy provider first.
 */
#include "dfe/seguranca/certificado.h"

#include "base/resumo.h"
#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/seguranca/dono.h"
#include "dfe/validadores.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509v3.h>

#include <array>

namespace velvora::dfe {
namespace {

/// Most A1 files are still encrypted with RC2, which OpenSSL 3 keeps in a provider that it does not load by itself.
void CarregarAlgoritmosAntigos()
{
    // Without this flag, loading a provider explicitly stops OpenSSL from loading its default one,
    // and the current algorithms would be missing.
    constexpr int kManterOsPadroes = 1;
    [[maybe_unused]] static const OSSL_PROVIDER* provedor = OSSL_PROVIDER_try_load(nullptr, "legacy", kManterOsPadroes);
}

[[noreturn]] void Falhar(const QString& mensagem)
{
    // Takes the newest queued error, which must be read before the queue is cleared. With none
    // there, the message goes out without the parentheses.
    const char* motivo = ERR_reason_error_string(ERR_peek_last_error());
    ERR_clear_error();
    throw EVEVaDFeErro(motivo ? QString("%1 (%2)").arg(mensagem, motivo) : mensagem);
}

const unsigned char* SemSinal(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// Copies by length, so a zero byte inside the value does not cut it short and the result outlives
// the ASN.1 object.
QByteArray BytesDe(const ASN1_STRING* texto)
{
    return {reinterpret_cast<const char*>(ASN1_STRING_get0_data(texto)), ASN1_STRING_length(texto)};
}

// `escrever` gets a memory BIO and must return 1 on success, as OpenSSL's writers do.
template <class Escrita>
QByteArray Capturar(Escrita escrever)
{
    const Dono<BIO, &BIO_free> memoria(BIO_new(BIO_s_mem()));
    if (escrever(memoria.get()) != 1)
        Falhar("Erro ao exportar o Certificado Digital");
    char* dados = nullptr;
    const long tamanho = BIO_get_mem_data(memoria.get(), &dados);
    // The copy is made before `memoria` frees the buffer that `dados` points into.
    return {dados, tamanho};
}

const EVP_MD* Algoritmo(TSSLDgst algoritmo)
{
    // Indexed by the number of the enum value, so the order matters: 5 picks "SHA1". A number
    // above 7 makes at() throw.
    constexpr std::array kNomes{"MD2", "MD4", "MD5", "RIPEMD160", "SHA0", "SHA1", "SHA256", "SHA512"};
    CarregarAlgoritmosAntigos();
    const EVP_MD* achado = EVP_get_digestbyname(kNomes.at(algoritmo));
    if (!achado)
        Falhar(QString("Algoritmo %1 não disponível").arg(kNomes.at(algoritmo)));
    return achado;
}

/// The CNPJ when `nome` is the ICP-Brasil field that holds it.
QString CnpjDoNomeAlternativo(const GENERAL_NAME* nome)
{
    static const Dono<ASN1_OBJECT, &ASN1_OBJECT_free> oidDoCnpj(OBJ_txt2obj("2.16.76.1.3.3", 1));
    ASN1_OBJECT* oid = nullptr;
    ASN1_TYPE* valor = nullptr;
    if (!GENERAL_NAME_get0_otherName(nome, &oid, &valor) || OBJ_cmp(oid, oidDoCnpj.get()) != 0)
        return {};
    // The union may be read as a string only under the string types; another type counts as no
    // CNPJ.
    switch (valor->type) {
    case V_ASN1_OCTET_STRING:
    case V_ASN1_PRINTABLESTRING:
    case V_ASN1_UTF8STRING:
    case V_ASN1_IA5STRING: return SomenteNumeros(QString::fromLatin1(BytesDe(valor->value.asn1_string)));
    default: return {};
    }
}

// "00:0a:1f" becomes "00:0A:1F", then "000A1F", then "A1F". Capitals come first because the filter
// would drop small letters, and zeros last because a separator would shield those after it.
QString SerieNormalizada(const QString& numero)
{
    static const QRegularExpression enfeites("[^0-9A-Z]");
    static const QRegularExpression zeros("^0+");
    return numero.toUpper().remove(enfeites).remove(zeros);
}

} // namespace

QByteArray CalcularResumo(const QByteArray& dados, TSSLDgst algoritmo)
{
    return Resumo(EVP_MD_get0_name(Algoritmo(algoritmo)), dados);
}

// Only a failed MAC check, the sign of a wrong password, gives an empty result; other failures
// throw.
std::optional<Certificado> Certificado::TentarAbrir(const QByteArray& pfx, const QString& senha)
{
    CarregarAlgoritmosAntigos();
    // libcurl and xmlsec read the same error queue.
    const auto limpeza = qScopeGuard([] { ERR_clear_error(); });

    // d2i_PKCS12 advances the pointer that it is given, hence a separate variable.
    const unsigned char* bytes = SemSinal(pfx);
    const Dono<PKCS12, &PKCS12_free> arquivo(d2i_PKCS12(nullptr, &bytes, pfx.size()));
    if (!arquivo)
        throw EVEVaDFeErro("O arquivo do Certificado Digital não é um PFX (PKCS#12) válido.");

    EVP_PKEY* chave = nullptr;
    X509* x509 = nullptr;
    STACK_OF(X509)* cadeia = nullptr;
    if (!PKCS12_parse(arquivo.get(), senha.toUtf8().constData(), &chave, &x509, &cadeia)) {
        if (ERR_GET_REASON(ERR_peek_last_error()) == PKCS12_R_MAC_VERIFY_FAILURE)
            return std::nullopt;
        Falhar("Erro ao ler o Certificado Digital");
    }

    // Ownership is taken before the check for a missing key or certificate, so that whichever one
    // did arrive is freed when that check throws.
    Certificado certificado;
    certificado.chave_.reset(chave, &EVP_PKEY_free);
    certificado.certificado_.reset(x509, &X509_free);
    // A null chain counts as -1 elements and skips the loop.
    for (int i = 0; i < sk_X509_num(cadeia); ++i)
        certificado.cadeia_.emplace_back(sk_X509_value(cadeia, i), &X509_free);
    // Frees the stack alone: its certificates now belong to `cadeia_`.
    sk_X509_free(cadeia);
    if (!chave || !x509)
        throw EVEVaDFeErro("O arquivo do Certificado Digital não contém o certificado com a sua chave privada.");
    return certificado;
}

Certificado Certificado::Abrir(const QByteArray& pfx, const QString& senha)
{
    if (auto certificado = TentarAbrir(pfx, senha))
        return *std::move(certificado);
    throw EVEVaDFeErro("A senha do Certificado Digital está incorreta.");
}

QString Certificado::NumeroSerie() const
{
    return QString::fromLatin1(BytesDe(X509_get0_serialNumber(certificado_.get())).toHex().toUpper());
}

bool Certificado::TemNumeroSerie(const QString& numero) const
{
    return SerieNormalizada(numero) == SerieNormalizada(NumeroSerie());
}

/// ICP-Brasil writes it as "COMPANY NAME:CNPJ".
QString Certificado::NomeComum() const
{
    const X509_NAME* titular = X509_get_subject_name(certificado_.get());
    // The search from -1 finds the first common name. If there is none, the index is negative and
    // the entry comes back null.
    const X509_NAME_ENTRY* campo =
        X509_NAME_get_entry(titular, X509_NAME_get_index_by_NID(titular, NID_commonName, -1));
    unsigned char* utf8 = nullptr;
    if (!campo || ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(campo)) < 0)
        return {};
    // ASN1_STRING_to_UTF8 allocates the buffer and leaves its release to the caller.
    const auto liberar = qScopeGuard([&] { OPENSSL_free(utf8); });
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8));
}

// "EMPRESA:123" gives "EMPRESA"; a name without a colon comes back whole.
QString Certificado::RazaoSocial() const
{
    return NomeComum().section(':', 0, 0);
}

// The alternative names win; the common name after its first colon is the fallback. Whatever lacks
// the length of a CNPJ, such as an 11-digit CPF, is passed over, and the result may be empty.
QString Certificado::CNPJ() const
{
    const Dono<GENERAL_NAMES, &GENERAL_NAMES_free> nomes(
        static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificado_.get(), NID_subject_alt_name, nullptr, nullptr)));
    for (int i = 0; i < sk_GENERAL_NAME_num(nomes.get()); ++i) {
        const QString cnpj = CnpjDoNomeAlternativo(sk_GENERAL_NAME_value(nomes.get(), i));
        if (cnpj.size() == kDigitosDoCnpj)
            return cnpj;
    }
    const QString doNome = SomenteNumeros(NomeComum().section(':', 1));
    return doNome.size() == kDigitosDoCnpj ? doNome : QString();
}

QDateTime Certificado::DataVenc() const
{
    std::tm t{};
    ASN1_TIME_to_tm(X509_get0_notAfter(certificado_.get()), &t);
    // std::tm counts years from 1900 and months from 0, so March 2025 arrives as 125 and 2. The
    // certificate's time is in UTC.
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec), Qt::UTC)
        .toLocalTime();
}

QByteArray Certificado::Der() const
{
    return Capturar([&](BIO* destino) { return i2d_X509_bio(destino, certificado_.get()); });
}

net::IdentidadeTls Certificado::IdentidadeTls() const
{
    const auto pem = [](const std::shared_ptr<X509>& x509) {
        return Capturar([&](BIO* destino) { return PEM_write_bio_X509(destino, x509.get()); });
    };
    net::IdentidadeTls identidade;
    // The holder's certificate must precede the chain, since TLS expects the end certificate
    // first.
    identidade.Certificado = pem(certificado_);
    for (const auto& autoridade : cadeia_)
        identidade.Certificado += pem(autoridade);
    identidade.Chave = Capturar([&](BIO* destino) {
        // With no cipher given, the key is written unencrypted and its reader needs no password.
        return PEM_write_bio_PrivateKey(destino, Chave(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return identidade;
}

// Takes the message itself, not its digest: hashing happens inside the signing call.
QByteArray Certificado::Assinar(const QByteArray& dados, TSSLDgst algoritmo) const
{
    const Dono<EVP_MD_CTX, &EVP_MD_CTX_free> contexto(EVP_MD_CTX_new());
    QByteArray assinatura(EVP_PKEY_get_size(Chave()), '\0');
    // Goes in as the capacity of the buffer, 256 bytes for a 2048-bit RSA key, and comes out as
    // the length written, which can be smaller for other key types; hence the final cut.
    auto tamanho = static_cast<size_t>(assinatura.size());
    if (EVP_DigestSignInit(contexto.get(), nullptr, Algoritmo(algoritmo), nullptr, Chave()) != 1 ||
        EVP_DigestSign(contexto.get(), reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho, SemSinal(dados),
                       static_cast<size_t>(dados.size())) != 1)
        Falhar("Erro ao assinar com o Certificado Digital");
    return assinatura.left(static_cast<qsizetype>(tamanho));
}

} // namespace velvora::dfe
