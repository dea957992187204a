#include "shell/instalacao.h"

#include "base/ini.h"

#include <QCoreApplication>
#include <QDir>

namespace velvora {

Instalacao::Instalacao(const QString& pasta) : pasta_(QDir(pasta).absolutePath()) {}

QString Instalacao::Caminho(const QString& relativo) const
{
    return QDir::cleanPath(JuntarCaminho(pasta_, relativo));
}

QString Instalacao::Padrao(const QString& secao, const QString& chave) const
{
    const QString arquivo = "padroes.ini";
    for (const QString& pasta : {pasta_, QCoreApplication::applicationDirPath()}) {
        if (const auto valor = Ini::Carregar(JuntarCaminho(pasta, arquivo)).Procurar(secao, chave))
            return *valor;
    }
    throw Erro(QString("Falta a chave %1 da seção [%2] no arquivo %3.").arg(chave, secao, arquivo));
}

} // namespace velvora
