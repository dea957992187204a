#include "ecf/kit/tabela_do_arquivo.h"

#include "ecf/erros.h"

#include <QFile>

namespace velvora::ecf {

void CarregarTabelaDoArquivo(QStringList& linhas, const QString& arquivo, std::span<const char* const> padrao,
                             bool escolhido)
{
    linhas.clear();
    QFile dados(arquivo);
    if (dados.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!dados.atEnd())
            linhas << QString::fromLatin1(dados.readLine()).remove('\n');
        return;
    }
    for (const char* linha : padrao)
        linhas << QString::fromUtf8(linha);
    if (escolhido)
        throw EVEVaECFErro("Arquivo " + arquivo + " não encontrado. " + "Valores padrões serão utilizados.");
}

} // namespace velvora::ecf
