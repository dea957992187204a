// Files, read and written whole. Every failure raises ErroDeArquivo with the path and the system's reason.
#pragma once

#include "base/erro.h"

#include <QByteArray>
#include <QFileDevice>
#include <QStringList>
#include <memory>

namespace velvora {

class ErroDeArquivo : public Erro {
public:
    using Erro::Erro;
    /// "Não foi possível <acao> o arquivo "<caminho>": <causa>."
    ErroDeArquivo(const QString& acao, const QString& caminho, const QString& causa);

    /// The file that failed, where the failure was told with its parts.
    const QString& Caminho() const { return caminho_; }
    /// The system's reason, where the failure was told with its parts.
    const QString& Causa() const { return causa_; }
    /// The same failure told of `caminho`: the file asked for, where what failed was a draft of it.
    ErroDeArquivo NoArquivo(const QString& caminho) const;

private:
    QString acao_, caminho_, causa_;
};

/// The failure of what was just done to `arquivo`, with the system's reason for it, which the call that failed
/// leaves in errno: clear errno before the work on the file starts, so that it tells of nothing older.
ErroDeArquivo FalhaDoArquivo(const QString& acao, const QFileDevice& arquivo);
/// The system's error `codigo` (errno) as the user is told it: in Portuguese where the user can act on it.
QString CausaDoSistema(int codigo);

enum class Acesso {
    Normal,
    SomenteDono, ///< for files that hold a password or a key
};

QByteArray LerArquivo(const QString& caminho);
/// The lines of a UTF-8 or Windows-1252 text file.
QStringList LerLinhas(const QString& caminho);

/// A file's new content, written under a name of its own beside the file and given the file's name only once it is on
/// the disk: synced, renamed, then its folder synced, each step checked. A sync that fails is a write that failed, and
/// the file keeps its old content, or stays absent. Every writer of whole files goes through here. Until Publicar, the
/// old file stays as it was, and a draft that is given up, or a crash, leaves no trace but, at worst, the draft itself
/// (the file's name and six letters more) beside the file.
class NovoConteudo {
public:
    /// Beside `caminho`, whose folder must exist; a link is followed, and its target replaced.
    NovoConteudo(const QString& caminho, Acesso acesso);
    ~NovoConteudo();
    NovoConteudo(const NovoConteudo&) = delete;
    NovoConteudo& operator=(const NovoConteudo&) = delete;

    /// The draft's, for a sync in the background while it is written; -1 where the system gives none.
    int Descritor() const;
    void Escrever(QByteArrayView bytes);
    /// Gives the draft the file's name, once it is on the disk.
    void Publicar();

private:
    std::unique_ptr<class Rascunho> rascunho_;
};

/// Gives the file `rascunho`, written and closed, the name `caminho` as NovoConteudo::Publicar does: synced, renamed
/// over `caminho`, its folder synced. Where the folder's sync fails, a file that was new goes back to the draft's name.
/// Failures are told of `caminho`.
void PublicarArquivo(const QString& rascunho, const QString& caminho);

/// Replaces the file in one step: after a failure or a crash it holds either the old content or the new.
/// The folder must exist.
void GravarArquivo(const QString& caminho, QByteArrayView conteudo, Acesso acesso = Acesso::Normal);
/// A file too large to hold in memory, written a piece at a time, that takes its name only in Concluir, as
/// NovoConteudo does. What has gone to the file goes on to the disk meanwhile, so that Concluir, which waits until the
/// whole file is there, finds little left to send.
class ArquivoEmPartes {
public:
    explicit ArquivoEmPartes(const QString& caminho);
    ~ArquivoEmPartes();

    void Acrescentar(QByteArrayView bytes);
    void Concluir();

private:
    void Esvaziar();
    /// Writes to the file and counts what the file holds, for the sending on to the disk.
    void Gravar(QByteArrayView bytes);

    NovoConteudo arquivo_;
    QByteArray pedaco_;
    qint64 escritos_ = 0;
    /// Started once the file is large enough to be worth it; stopped before the file is closed.
    std::unique_ptr<class GravacaoDeFundo> fundo_;
};

/// For logs and journals.
void AcrescentarAoArquivo(const QString& caminho, QByteArrayView conteudo);
/// Appends the whole of the file `origem`, a piece at a time, so that it need not fit in memory.
void AcrescentarArquivo(const QString& caminho, const QString& origem);
/// A file that does not exist is no failure.
void ApagarArquivo(const QString& caminho);
/// With its parents. Gives the path back.
QString CriarPasta(const QString& caminho);

/// `nome` inside `pasta`; `nome` alone when the folder is empty or the name is absolute.
QString JuntarCaminho(const QString& pasta, const QString& nome);
/// Whether the path ends in "/" or "\\", so that it names a folder and no file.
bool TerminaEmSeparador(const QString& caminho);
/// Trimmed, and without the separators at its end; a root keeps its one.
QString SemSeparadorFinal(const QString& caminho);
/// The path of `nome` in `pasta`, matched without regard to case; empty when there is none.
QString ProcurarArquivo(const QString& pasta, const QString& nome);
/// A text from outside as one file or folder name: separators, the drive's or stream's ":", control characters
/// and a name of dots alone become "_".
QString NomeSeguro(QString nome);

} // namespace velvora
