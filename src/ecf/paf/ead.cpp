#include "ecf/paf/ead.h"

#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "ecf/paf/chave_rsa.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace velvora::ecf {
namespace {

constexpr qsizetype kBytesDaAssinatura = 128;
constexpr qsizetype kTamanhoDaLinha = 3 + 2 * kBytesDaAssinatura;
constexpr const char* kNomesDosResumos[] = {"md2", "md4", "md5", "rmd160", "sha", "sha1", "sha256", "sha512"};

constexpr auto kAssinaturaInvalida =
    "Não foi possível verificar a assinatura do arquivo:\r\n\r\n"
    "Verifique se a chave informada é mesmo a chave correta antes de continuar.\r\n\r\n"
    "Verifique também se o arquivo foi assinado com a DLL de algum fabricante de impressoras fiscais, os "
    "fabricantes de impressoras fiscais criptografam o MD5 do arquivo antes de efetuar a criptografia para a "
    "assinatura EAD o que torna possível a verificação da assinatura somente utilizando o aplicativo eECFc, "
    "somente este aplicativo possui as rotinas de descriptografia para cada fabricante.";

QByteArray LerExistente(const QString& arquivo)
{
    if (arquivo.trimmed().isEmpty())
        throw EVEVaEADException("Nome do arquivo não informado!");
    if (!QFileInfo(arquivo).isFile())
        throw EVEVaEADException("Arquivo: " + arquivo + " não encontrado!");
    return LerArquivo(arquivo);
}

QByteArray Formatar(const QByteArray& bytes, TVEVaEADDgstOutput saida)
{
    switch (saida) {
    case outHexa: return bytes.toHex().toUpper();
    case outBase64: return bytes.toBase64();
    case outBinary: break;
    }
    return bytes;
}

QByteArray AssinaturaDe(QByteArray linha)
{
    linha = linha.trimmed();
    if (linha.left(3).toUpper() == "EAD")
        linha.remove(0, linha.size() == 2 * kBytesDaAssinatura ? 0 : 3); // a bare signature may start with these digits
    if (linha.isEmpty())
        throw EVEVaEADException("Registro EAD não informado ou não existe no final do Arquivo");
    const QByteArray assinatura = QByteArray::fromHex(linha.left(2 * kBytesDaAssinatura));
    if (linha.size() / 2 != kBytesDaAssinatura || assinatura.size() != kBytesDaAssinatura)
        throw EVEVaEADException("EAD deve conter 256 caracteres");
    return assinatura;
}

} // namespace

ConteudoEAD::ConteudoEAD(const QStringList& linhas)
{
    for (const QString& linha : linhas)
        bytes += Codificar(linha) + "\r\n";
}

ConteudoEAD::ConteudoEAD(QIODevice& fluxo)
{
    if (!fluxo.isReadable() || !fluxo.reset())
        throw EVEVaEADException("Não foi possível ler o conteúdo: " + fluxo.errorString());
    bytes = fluxo.readAll();
}

QString TVEVaEAD::About()
{
    return "VEVaEAD Ver: " + QCoreApplication::applicationVersion();
}

QString TVEVaEAD::OpenSSL_Version()
{
    return OpenSSL_version(OPENSSL_VERSION_STRING);
}

ChaveRsa TVEVaEAD::ChavePrivada() const
{
    if (const QByteArray texto = OnGetChavePrivada ? OnGetChavePrivada() : QByteArray(); !texto.isEmpty())
        return ChaveRsa::LerPrivada(texto);
    if (ArquivoChavePadrao.isEmpty())
        throw EVEVaEADException("Arquivo da chave privada para a assinatura EAD não configurado.");
    if (!QFileInfo::exists(ArquivoChavePadrao)) {
        CriarPasta(QFileInfo(ArquivoChavePadrao).absolutePath());
        GravarArquivo(ArquivoChavePadrao, ChaveRsa::Gerar().PemPrivada(), Acesso::SomenteDono);
    }
    return ChaveRsa::LerPrivada(LerArquivo(ArquivoChavePadrao));
}

ChaveRsa TVEVaEAD::ChavePublica() const
{
    const QByteArray texto = OnGetChavePublica ? OnGetChavePublica() : QByteArray();
    if (texto.isEmpty())
        throw EVEVaEADException("Chave RSA Publica não especificada no evento: \"OnGetChavePublica\"");
    return ChaveRsa::LerPublica(texto);
}

TVEVaEAD::Chaves TVEVaEAD::GerarChaves()
{
    const ChaveRsa chave = ChaveRsa::Gerar();
    return {chave.PemPublica(), chave.PemPrivada()};
}

QByteArray TVEVaEAD::CalcularChavePublica() const
{
    return ChavePrivada().PemPublica();
}

TVEVaEAD::ModuloeExpoente TVEVaEAD::CalcularModuloeExpoente() const
{
    const ChaveRsa chave = ChavePublica();
    return {chave.Modulo(), chave.Expoente()};
}

QByteArray TVEVaEAD::GerarXMLeECFc(const QString& NomeSwHouse) const
{
    const auto [modulo, expoente] = CalcularModuloeExpoente();
    // The declaration names no encoding, so a reader takes the file as UTF-8.
    const QByteArrayList linhas{
        "<?xml version=\"1.0\"?>",
        "",
        "<empresa_desenvolvedora>",
        "  <nome>" + EscaparXml(NomeSwHouse).toUtf8() + "</nome>",
        "  <chave>",
        "    <modulo>" + modulo + "</modulo>",
        "    <expoente_publico>" + expoente + "</expoente_publico>",
        "  </chave>",
        "</empresa_desenvolvedora>",
    };
    return linhas.join("\r\n") + "\r\n";
}

QString TVEVaEAD::GerarXMLeECFc(const QString& NomeSwHouse, const QString& Diretorio) const
{
    const QString arquivo = JuntarCaminho(Diretorio, NomeSeguro(NomeSwHouse + ".xml"));
    GravarArquivo(arquivo, GerarXMLeECFc(NomeSwHouse).append("\r\n"));
    return arquivo;
}

QByteArray TVEVaEAD::ConverteXMLeECFcParaOpenSSL(const QString& ArquivoXML)
{
    return ChaveRsa::LerXml(LerExistente(ArquivoXML)).PemPublica();
}

QByteArray TVEVaEAD::CalcularHash(const ConteudoEAD& conteudo, TVEVaEADDgst digest, TVEVaEADDgstOutput saida) const
{
    const char* nome = kNomesDosResumos[digest];
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const auto conferir = [nome](bool certo) {
        if (certo)
            return;
        ERR_clear_error();
        throw EVEVaEADException(QString("O algoritmo de resumo %1 não está disponível.").arg(nome));
    };
    const QByteArray& bytes = conteudo.bytes;
    const auto informar = [&](qsizetype posicao) {
        if (OnProgress)
            OnProgress(posicao, bytes.size());
    };

    const EVP_MD* algoritmo = EVP_get_digestbyname(nome);
    conferir(algoritmo && EVP_DigestInit(contexto.get(), algoritmo));
    informar(0);
    for (qsizetype posicao = 0; posicao < bytes.size(); posicao += bufferSize_) {
        const qsizetype tamanho = std::min<qsizetype>(bufferSize_, bytes.size() - posicao);
        conferir(EVP_DigestUpdate(contexto.get(), bytes.constData() + posicao, tamanho));
        informar(posicao + tamanho);
    }
    QByteArray resumo(EVP_MD_get_size(algoritmo), '\0');
    conferir(EVP_DigestFinal(contexto.get(), reinterpret_cast<unsigned char*>(resumo.data()), nullptr));
    return Formatar(resumo, saida);
}

QByteArray TVEVaEAD::CalcularHashArquivo(const QString& arquivo, TVEVaEADDgst digest, TVEVaEADDgstOutput saida) const
{
    return CalcularHash(LerExistente(arquivo), digest, saida);
}

QByteArray TVEVaEAD::CalcularAssinatura(const ConteudoEAD& conteudo, TVEVaEADDgst digest,
                                        TVEVaEADDgstOutput saida) const
{
    const ChaveRsa chave = ChavePrivada();
    return Formatar(chave.Assinar(kNomesDosResumos[digest], CalcularHash(conteudo, digest, outBinary)), saida);
}

QByteArray TVEVaEAD::CalcularAssinaturaArquivo(const QString& arquivo, TVEVaEADDgst digest,
                                               TVEVaEADDgstOutput saida) const
{
    return CalcularAssinatura(LerExistente(arquivo), digest, saida);
}

QByteArray TVEVaEAD::CalcularEAD(const ConteudoEAD& conteudo) const
{
    return CalcularAssinatura(conteudo, dgstMD5);
}

QByteArray TVEVaEAD::CalcularEADArquivo(const QString& arquivo) const
{
    return CalcularEAD(LerExistente(arquivo));
}

QString TVEVaEAD::MD5FromFile(const QString& arquivo) const
{
    return CalcularHashArquivo(arquivo, dgstMD5);
}

QString TVEVaEAD::MD5FromString(const QString& texto) const
{
    return CalcularHash(Codificar(texto), dgstMD5);
}

QByteArray TVEVaEAD::AssinarArquivoComEAD(const QString& arquivo, bool RemoveEADSeExistir) const
{
    QByteArray conteudo = LerExistente(arquivo);
    if (RemoveEADSeExistir)
        RemoveEAD(conteudo);
    if (!conteudo.endsWith('\n'))
        conteudo += "\r\n";
    const QByteArray linha = "EAD" + CalcularEAD(conteudo);
    GravarArquivo(arquivo, conteudo.append(linha));
    return linha;
}

QByteArray TVEVaEAD::LeEAD(const ConteudoEAD& conteudo)
{
    const QByteArray& bytes = conteudo.bytes;
    qsizetype fim = bytes.size();
    while (fim > 0 && (bytes[fim - 1] == '\r' || bytes[fim - 1] == '\n'))
        --fim;
    if (fim < kTamanhoDaLinha)
        return {};
    const QByteArray linha = bytes.mid(fim - kTamanhoDaLinha, kTamanhoDaLinha).trimmed().toUpper();
    return linha.startsWith("EAD") ? linha + bytes.mid(fim) : QByteArray();
}

QByteArray TVEVaEAD::LeEADArquivo(const QString& arquivo)
{
    return LeEAD(LerExistente(arquivo));
}

QByteArray TVEVaEAD::RemoveEAD(QByteArray& conteudo)
{
    const QByteArray linha = LeEAD(conteudo);
    conteudo.chop(linha.size());
    return linha;
}

QByteArray TVEVaEAD::RemoveEADArquivo(const QString& arquivo)
{
    QByteArray conteudo = LerExistente(arquivo);
    const QByteArray linha = RemoveEAD(conteudo);
    if (!linha.isEmpty())
        GravarArquivo(arquivo, conteudo);
    return linha;
}

void TVEVaEAD::VerificarEAD(const ConteudoEAD& conteudo, const QByteArray& EAD) const
{
    QByteArray assinado = conteudo.bytes;
    const QByteArray assinatura = AssinaturaDe(EAD.trimmed().isEmpty() ? RemoveEAD(assinado) : EAD);
    const QByteArray bloco = ChavePublica().Abrir(assinatura);
    if (bloco.size() != kBytesDaAssinatura)
        throw EVEVaEADException("Erro ao descriptografar EAD");
    // PKCS #1 puts the digest at the end of the block; printer makers' libraries put it elsewhere.
    if (!bloco.contains(CalcularHash(assinado, dgstMD5, outBinary)))
        throw EVEVaEADException(kAssinaturaInvalida);
}

void TVEVaEAD::VerificarEAD(const QStringList& linhas) const
{
    if (linhas.isEmpty())
        throw EVEVaEADException("Conteudo Informado é vazio");
    VerificarEAD(ConteudoEAD(linhas.first(linhas.size() - 1)), linhas.last().toLatin1());
}

void TVEVaEAD::VerificarEADArquivo(const QString& arquivo) const
{
    VerificarEAD(LerExistente(arquivo));
}

} // namespace velvora::ecf
