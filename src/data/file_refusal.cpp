/*
 * Turns a refusal code into a Portuguese sentence about the file, followed by advice. Most causes
 * come from constant Dito records; a write refused on a local file goes through SemPermissao,
 * which looks at the file anew and returns at the first cause that explains the refusal. Both ways
 * end in Juntar, which sets path, cause and advice in one frame. On Linux the look goes from the
 * file's attributes to its mount, then to owner and permissions; elsewhere one general text stands
 * for them all.
 */
#include "data/file_refusal.h"

#include <QFile>

#if defined(__linux__)
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace velvora {
namespace {

using Refusal = DatabaseError::Refusal;

/// A cause and what to check for it; "%1" is the file.
struct Dito {
    // Stands after a colon within a sentence, so it starts in lower case and has no full stop:
    // Juntar adds that.
    const char* causa;
    // Whole sentences with their own full stop; Juntar puts the path wherever they have "%1".
    const char* verifique;
    // Completes "não pode ser"; preso has "aberto aqui" instead, as what fails there is the
    // opening.
    const char* recusado = "gravado";
};

constexpr Dito imutavel{"o arquivo está marcado no sistema como imutável (o atributo \"i\"), que nem o "
                        "administrador do sistema pode gravar",
                        "Peça ao administrador do sistema que retire essa marca (chattr -i \"%1\") e abra o programa "
                        "de novo."};
constexpr Dito soAcrescimos{
    "o arquivo está marcado no sistema para só receber acréscimos (o atributo \"a\"), e o banco "
    "de dados precisa regravar o que já tem",
    "Peça ao administrador do sistema que retire essa marca (chattr -a \"%1\") e abra o "
    "programa de novo."};
constexpr Dito discoDeLeitura{"o disco, ou a pasta compartilhada, em que ele está só permite leitura",
                              "Verifique se o disco foi montado só para leitura, ou mude o banco para uma pasta que "
                              "possa ser gravada e corrija a linha PATH= do config.ini."};
constexpr Dito modoDeLeitura{"o motor do banco de dados o guarda no modo só de leitura, em que nada pode ser gravado",
                             "Peça ao responsável pelo banco de dados que o volte ao modo de leitura e gravação "
                             "(gfix -mode read_write \"%1\")."};
constexpr Dito preso{"ele já está aberto em outro programa, ou o sistema já está em execução",
                     "Feche o outro programa e abra este de novo.", "aberto aqui"};
constexpr Dito recusaDoServidor{"o servidor do banco de dados não tem permissão de gravar o arquivo",
                                "Verifique, no servidor, as permissões e os atributos do arquivo e da sua pasta."};

QString Juntar(const QString& arquivo, const QString& causa, const QString& verifique, const char* recusado = "gravado")
{
    // The path goes into the advice first. The arg with several arguments then fills all four
    // places in a single pass, so a folder whose name holds "%2" is shown as it is.
    return QString("O banco de dados \"%1\" não pode ser %2, e nada nele foi alterado: %3. %4")
        .arg(arquivo, recusado, causa, QString(verifique).replace("%1", arquivo));
}

QString Juntar(const QString& arquivo, const Dito& dito)
{
    return Juntar(arquivo, dito.causa, dito.verifique, dito.recusado);
}

#if defined(__linux__)

QString NomeDoUsuario(uid_t usuario)
{
    // An account that the system cannot name is shown by its number.
    const passwd* conta = getpwuid(usuario);
    return conta ? QString::fromLocal8Bit(conta->pw_name) : QString::number(usuario);
}

QString NomeDoGrupo(gid_t grupo)
{
    const group* conta = getgrgid(grupo);
    return conta ? QString::fromLocal8Bit(conta->gr_name) : QString::number(grupo);
}

QString Permissoes(mode_t modo)
{
    QString texto;
    // Owner, group and others in turn, from the high bits down: 0640 gives 6, 4 and 0, so
    // "rw-r-----".
    for (int quem = 2; quem >= 0; --quem) {
        const mode_t bits = (modo >> (3 * quem)) & 7;
        texto += bits & 4 ? 'r' : '-';
        texto += bits & 2 ? 'w' : '-';
        texto += bits & 1 ? 'x' : '-';
    }
    return texto;
}

/// The file's own marks of the system's, which no permission overrides.
const Dito* Atributo(const QByteArray& arquivo)
{
    // Reading access is enough to ask for the marks. A file that cannot be opened even so gives no
    // answer here, and the caller goes on to its other checks.
    const int descritor = open(arquivo.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descritor < 0)
        return nullptr;
    int marcas = 0;
    // A file system without such marks refuses the request, and marcas then counts for nothing.
    const bool leu = ioctl(descritor, FS_IOC_GETFLAGS, &marcas) == 0;
    close(descritor);
    if (leu && (marcas & FS_IMMUTABLE_FL))
        return &imutavel;
    if (leu && (marcas & FS_APPEND_FL))
        return &soAcrescimos;
    return nullptr;
}

// The order matters: an immutable file or a disk mounted only for reading refuses the writing
// whatever the permission bits say, so advice to change those bits must come after both checks.
QString SemPermissao(const QString& caminho)
{
    const QByteArray arquivo = QFile::encodeName(caminho);
    if (const Dito* dito = Atributo(arquivo))
        return Juntar(caminho, *dito);
    // A disk mounted only for reading lets the engine open the file to read it, and refuses the rest.
    struct statvfs disco {};
    if (statvfs(arquivo.constData(), &disco) == 0 && (disco.f_flag & ST_RDONLY))
        return Juntar(caminho, discoDeLeitura);

    const uid_t usuario = geteuid();
    const QString quem = NomeDoUsuario(usuario);
    struct stat estado {};
    const bool existe = stat(arquivo.constData(), &estado) == 0;
    const QString modo = Permissoes(estado.st_mode);
    // The system judges an ordinary owner by the owner's bits alone: with 0460 the group's right
    // to write does not help the owner, even as a member of that group.
    if (existe && estado.st_uid == usuario && !(estado.st_mode & S_IWUSR))
        return Juntar(caminho,
                      QString("as permissões do arquivo (%1) não deixam gravá-lo nem o seu dono, o usuário %2, que "
                              "abriu o programa")
                          .arg(modo, quem),
                      "Dê ao dono a permissão de gravar o arquivo (chmod u+w \"%1\") e abra o programa de novo.");
    // errno is read right after access, before another call can change it; a failure other than
    // EACCES is not put down to the permissions.
    if (existe && access(arquivo.constData(), W_OK) != 0 && errno == EACCES)
        return Juntar(caminho,
                      QString("o usuário %1 do sistema, que abriu o programa, não tem permissão de gravar o arquivo, "
                              "que é do usuário %2 e do grupo %3, com as permissões %4")
                          .arg(quem, NomeDoUsuario(estado.st_uid), NomeDoGrupo(estado.st_gid), modo),
                      "Dê a esse usuário a permissão de gravar o arquivo, ou abra o programa com um usuário que a "
                      "tenha.");
    // Reached when none of the checks above has named a cause.
    return Juntar(caminho,
                  QString("o sistema não deixou o usuário %1, que abriu o programa, gravar o arquivo, embora as "
                          "permissões do arquivo o deixem")
                      .arg(quem),
                  "Verifique as regras de segurança do sistema para essa pasta, ou peça ajuda ao administrador do "
                  "sistema.");
}

#else

QString SemPermissao(const QString& caminho)
{
    return Juntar(caminho,
                  "o usuário do sistema que abriu o programa não tem permissão de gravar o arquivo, ou ele é "
                  "só de leitura",
                  "Dê a esse usuário a permissão de gravar o arquivo e a sua pasta.");
}

#endif

} // namespace

QString RecusaDoArquivo(const QString& arquivo, bool remoto, DatabaseError::Refusal recusa)
{
    switch (recusa) {
    case Refusal::None: return {};
    // The one refusal whose cause is looked for on the file itself, and only when the file is on
    // this machine.
    case Refusal::CannotWrite: return remoto ? Juntar(arquivo, recusaDoServidor) : SemPermissao(arquivo);
    case Refusal::ReadOnlyDisk: return Juntar(arquivo, discoDeLeitura);
    case Refusal::EngineReadOnly: return Juntar(arquivo, modoDeLeitura);
    case Refusal::HeldElsewhere: return Juntar(arquivo, preso);
    }
    return {};
}

} // namespace velvora
