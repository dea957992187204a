/*
 * Serves as the channel for files and device nodes, which are told apart once, on opening. Both
 * are then written through Gravar, which holds nothing open between sends.
 */
#include "base/arquivos.h"
#include "ecf/device/canal.h"
#include "ecf/device/erros.h"

#include <QFile>
#include <QFileInfo>

namespace velvora::ecf {
namespace {

class CanalArquivo final : public Canal {
public:
    explicit CanalArquivo(const QString& caminho) : caminho_(caminho)
    {
        const QFileInfo arquivo(caminho);
        // A printer that is unplugged must not be replaced by a file of its name.
        if (caminho.startsWith("/dev/") && !arquivo.exists())
            throw ErroDePorta("Erro ao abrir a porta " + caminho + ": dispositivo não encontrado");
        // A link is kept and written through, since removing it would lose where it points.
        if (arquivo.isFile() && !arquivo.isSymLink())
            ApagarArquivo(caminho);
        dispositivo_ = arquivo.exists() && !arquivo.isFile();
        // An empty write brings a node that cannot be opened to light now, not at the first
        // receipt.
        Gravar({});
    }

    qsizetype Escrever(const QByteArray& bytes, std::chrono::milliseconds) override
    {
        Gravar(bytes);
        return bytes.size();
    }

private:
    void Gravar(const QByteArray& bytes) const
    {
        if (!dispositivo_)
            return AcrescentarAoArquivo(caminho_, bytes);
        QFile no(caminho_);
        // ExistingOnly keeps a node that vanished after the opening from being created as a
        // regular file.
        if (!no.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
            throw ErroDePorta("Erro ao abrir a porta " + caminho_ + ": " + no.errorString());
        if (no.write(bytes) != bytes.size())
            throw ErroDeEnvio(caminho_);
    }

    QString caminho_;
    bool dispositivo_ = false;
};

} // namespace

std::unique_ptr<Canal> AbrirArquivo(const QString& caminho)
{
    return std::make_unique<CanalArquivo>(caminho);
}

} // namespace velvora::ecf
