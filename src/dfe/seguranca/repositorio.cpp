/*
 * Lists the PKCS#12 files of a folder, opens those whose password is known and looks a certificate
 * up by serial number. Listar tries the known passwords on each file without asking; Procurar goes
 * through that list, and Abrir asks for a password just for a file still closed. Nothing is
 * cached, so each search reads the folder again.
 */
#include "dfe/seguranca/repositorio.h"

#include "base/datas.h"
#include "base/ini.h"
#include "dfe/erro.h"

#include <QDir>

namespace velvora::dfe {
namespace {

Ini LerSenhas(const QString& pasta)
{
    const QFileInfo arquivo(JuntarCaminho(pasta, "senhas.ini"));
    // A file that does not exist skips the check. Mode 640 is refused as 644 is, since the group
    // can read both.
    if (arquivo.exists() && (arquivo.permissions() & (QFile::ReadGroup | QFile::ReadOther))) {
        throw EVEVaDFeErro(QString("O arquivo %1 guarda senhas e só pode ser lido pelo seu dono (chmod 600).")
                               .arg(arquivo.filePath()));
    }
    return Ini::Carregar(arquivo.filePath());
}

std::optional<Certificado> AbrirComAlguma(const QByteArray& pfx, QStringList senhas)
{
    // The same password may come from two sources: 'x', 'x' and an empty one lead to two tries at
    // most, not three.
    senhas.removeDuplicates();
    for (const QString& senha : senhas) {
        if (auto certificado = Certificado::TentarAbrir(pfx, senha))
            return certificado;
    }
    return std::nullopt;
}

} // namespace

QString ArquivoDeCertificado::Descricao() const
{
    const QString nome = QFileInfo(Caminho).fileName();
    // The holder, number and expiry are known only once the file is open, so a closed one shows
    // its name alone.
    if (!Aberto)
        return nome + " (protegido por senha)";
    return QString("%1 - série %2, válido até %3 (%4)")
        .arg(Aberto->RazaoSocial(), Aberto->NumeroSerie(), FormatarData(Aberto->DataVenc().date()), nome);
}

RepositorioDeCertificados::RepositorioDeCertificados(QString pasta, QString senha, Prompts* prompts)
    : pasta_(std::move(pasta)), senha_(std::move(senha)), prompts_(prompts)
{
}

std::vector<ArquivoDeCertificado> RepositorioDeCertificados::Listar() const
{
    // Read outside the try below, so that a refused password file stops the listing instead of
    // passing for a damaged certificate.
    const Ini senhas = LerSenhas(pasta_);
    std::vector<ArquivoDeCertificado> arquivos;
    for (const QFileInfo& arquivo :
         QDir(pasta_).entryInfoList({"*.pfx", "*.p12"}, QDir::Files | QDir::Readable, QDir::Name)) {
        // In the order in which they are tried; the empty one comes last, for files made without a
        // password.
        const QStringList conhecidas{senha_, senhas.Ler("Senhas", arquivo.fileName()), ""};
        try {
            arquivos.push_back({arquivo.filePath(), AbrirComAlguma(LerArquivo(arquivo.filePath()), conhecidas)});
        } catch (const EVEVaDFeErro&) {
            // One damaged file must not hide the others.
        }
    }
    return arquivos;
}

std::optional<Certificado> RepositorioDeCertificados::Abrir(const ArquivoDeCertificado& arquivo) const
{
    if (arquivo.Aberto || !prompts_)
        return arquivo.Aberto;
    const auto senha = prompts_->PedirTexto("Certificado Digital", "Senha de " + QFileInfo(arquivo.Caminho).fileName(),
                                            {}, Prompts::Entrada::Senha);
    return senha ? std::optional(Certificado::Abrir(LerArquivo(arquivo.Caminho), *senha)) : std::nullopt;
}

Certificado RepositorioDeCertificados::Procurar(const QString& numeroSerie, const QString& ondeEscolher) const
{
    std::vector<ArquivoDeCertificado> arquivos = Listar();
    // Nothing is asked while a file that is already open may be the one.
    std::ranges::stable_partition(arquivos, [](const auto& arquivo) { return arquivo.Aberto.has_value(); });
    for (const ArquivoDeCertificado& arquivo : arquivos) {
        // A cancelled prompt gives nothing, and the search goes on to the next file; a wrong
        // password throws and ends it.
        const auto certificado = Abrir(arquivo);
        if (certificado && certificado->TemNumeroSerie(numeroSerie))
            return *certificado;
    }
    throw EVEVaDFeErro(QString("O Certificado Digital de número de série %1 não foi encontrado na pasta %2, ou a sua "
                               "senha não foi informada.%3")
                           .arg(numeroSerie, pasta_, ondeEscolher.isEmpty() ? QString() : ' ' + ondeEscolher));
}

} // namespace velvora::dfe
