#include "base/arquivos.h"

#include "base/pagina_de_codigo.h"
#include "base/texto.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace velvora {
namespace {

[[noreturn]] void Falhar(const char* acao, const QFileDevice& arquivo)
{
    throw ErroDeArquivo(
        QString("Não foi possível %1 o arquivo \"%2\": %3").arg(acao, arquivo.fileName(), arquivo.errorString()));
}

bool Escrever(QFileDevice& arquivo, QByteArrayView conteudo)
{
    return arquivo.write(conteudo.data(), conteudo.size()) == conteudo.size();
}

} // namespace

QByteArray LerArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        Falhar("abrir", arquivo);
    QByteArray conteudo = arquivo.readAll();
    if (arquivo.error() != QFile::NoError)
        Falhar("ler", arquivo);
    return conteudo;
}

QStringList LerLinhas(const QString& caminho)
{
    return SepararLinhas(DecodificarDetectando(LerArquivo(caminho)));
}

void GravarArquivo(const QString& caminho, QByteArrayView conteudo, Acesso acesso)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        Falhar("criar", arquivo);
    if (acesso == Acesso::SomenteDono && !arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        Falhar("proteger", arquivo);
    if (!Escrever(arquivo, conteudo) || !arquivo.commit())
        Falhar("gravar", arquivo);
}

namespace {
constexpr qsizetype tamanhoDoPedaco = 64 * 1024;
}

ArquivoEmPartes::ArquivoEmPartes(const QString& caminho) : arquivo_(caminho)
{
    if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Falhar("criar", arquivo_);
    pedaco_.reserve(2 * tamanhoDoPedaco);
}

void ArquivoEmPartes::Acrescentar(QByteArrayView bytes)
{
    // A caller that gathers its own pieces hands them over whole: they go to the file as they are, not copied first.
    if (pedaco_.isEmpty() && bytes.size() >= tamanhoDoPedaco / 2) {
        if (!Escrever(arquivo_, bytes))
            Falhar("gravar", arquivo_);
        return;
    }
    pedaco_.append(bytes);
    if (pedaco_.size() >= tamanhoDoPedaco)
        Esvaziar();
}

void ArquivoEmPartes::Concluir()
{
    Esvaziar();
    if (!arquivo_.commit())
        Falhar("gravar", arquivo_);
}

void ArquivoEmPartes::Esvaziar()
{
    if (!Escrever(arquivo_, pedaco_))
        Falhar("gravar", arquivo_);
    pedaco_.resize(0);
}

void AcrescentarAoArquivo(const QString& caminho, QByteArrayView conteudo)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::Append) || !Escrever(arquivo, conteudo) || !arquivo.flush())
        Falhar("gravar", arquivo);
}

void AcrescentarArquivo(const QString& caminho, const QString& origem)
{
    QFile leitura(origem);
    if (!leitura.open(QIODevice::ReadOnly))
        Falhar("abrir", leitura);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::Append))
        Falhar("abrir", arquivo);

    QByteArray pedaco(16 * tamanhoDoPedaco, Qt::Uninitialized);
    while (true) {
        const qint64 lidos = leitura.read(pedaco.data(), pedaco.size());
        if (lidos < 0)
            Falhar("ler", leitura);
        if (lidos == 0)
            break;
        if (!Escrever(arquivo, QByteArrayView(pedaco.constData(), lidos)))
            Falhar("gravar", arquivo);
    }
    if (!arquivo.flush())
        Falhar("gravar", arquivo);
}

void ApagarArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (arquivo.exists() && !arquivo.remove())
        Falhar("apagar", arquivo);
}

QString CriarPasta(const QString& caminho)
{
    if (!caminho.isEmpty() && !QDir().mkpath(caminho))
        throw ErroDeArquivo(QString("Não foi possível criar a pasta \"%1\".").arg(caminho));
    return caminho;
}

QString JuntarCaminho(const QString& pasta, const QString& nome)
{
    return pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
}

bool TerminaEmSeparador(const QString& caminho)
{
    return caminho.endsWith('/') || caminho.endsWith('\\');
}

QString SemSeparadorFinal(const QString& caminho)
{
    QString pasta = caminho.trimmed();
    while (pasta.size() > 1 && TerminaEmSeparador(pasta))
        pasta.chop(1);
    return pasta;
}

QString ProcurarArquivo(const QString& pasta, const QString& nome)
{
    const QDir onde(pasta);
    if (!nome.isEmpty() && onde.exists(nome))
        return onde.filePath(nome);
    for (const QString& candidato : onde.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (candidato.compare(nome, Qt::CaseInsensitive) == 0)
            return onde.filePath(candidato);
    return {};
}

QString NomeSeguro(QString nome)
{
    const bool soPontos = nome.count('.') == nome.size();
    for (QChar& c : nome)
        if (soPontos || c == '/' || c == '\\' || c == ':' || c.category() == QChar::Other_Control)
            c = '_';
    return nome;
}

} // namespace velvora
