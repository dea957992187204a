/*
 * Sends each write as one raw job to a print queue, found by name through AcharFila. The name is
 * checked on opening and looked up again for every job.
 */
#include "ecf/device/canal.h"
#include "ecf/device/erros.h"
#include "ecf/device/sistema.h"

namespace velvora::ecf {
namespace {

/// "\\servidor\Caixa" also answers to "caixa".
bool EhFilaDeRede(const QString& fila, const QString& nome)
{
    return fila.startsWith(R"(\\)") && fila.mid(2).section('\\', 1).compare(nome, Qt::CaseInsensitive) == 0;
}

// "RAW:*" and "*" both mean the default queue, or the first one listed if there is no default.
// Other names must match exactly, case included, before a network queue is tried by its share
// name.
QString AcharFila(const QString& porta)
{
    QString nome = porta.startsWith("RAW:", Qt::CaseInsensitive) ? porta.mid(4) : porta;
    const QStringList filas = sistema::FilasDeImpressao();
    if (nome == "*") {
        if (const QString padrao = sistema::FilaPadrao(); !padrao.isEmpty())
            return padrao;
        if (filas.isEmpty())
            throw ErroDePorta("Erro Nenhuma impressora Padrão foi detectada");
        return filas.first();
    }
    if (filas.contains(nome))
        return nome;
    for (const QString& fila : filas)
        if (EhFilaDeRede(fila, nome))
            return fila;
    throw ErroDePorta("Impressora não encontrada [" + nome + "]");
}

class CanalImpressora final : public Canal {
public:
    // Only the check matters here: an unknown queue raises and the port does not open.
    explicit CanalImpressora(const QString& porta) : porta_(porta) { AcharFila(porta_); }

    qsizetype Escrever(const QByteArray& bytes, std::chrono::milliseconds) override
    {
        // Looking the name up anew lets "*" follow a change of the default queue while the port is
        // open.
        if (!sistema::ImprimirCru(AcharFila(porta_), "VEVaDevice", bytes))
            throw ErroDeEnvio(porta_);
        return bytes.size();
    }

private:
    QString porta_;
};

} // namespace

std::unique_ptr<Canal> AbrirFilaDeImpressao(const QString& porta)
{
    return std::make_unique<CanalImpressora>(porta);
}

} // namespace velvora::ecf
