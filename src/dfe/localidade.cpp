#include "dfe/localidade.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "base/uf.h"
#include "dfe/validadores.h"

#include <QFile>

namespace velvora::dfe {
namespace {

QString BuscarNomeMunicipio(const QString& prefixo, const Localidade& local)
{
    const QString arquivo = prefixo + QString("MunIBGE-UF%1.txt").arg(CodigoUF(local.UF));
    const QString codigo = QString::number(local.cMun);
    for (QString linha : QFile::exists(arquivo) ? LerLinhas(arquivo) : QStringList()) {
        const qsizetype posicao = linha.indexOf(codigo);
        if (posicao >= 0 && !linha.remove(posicao, codigo.size()).trimmed().isEmpty())
            return linha.trimmed();
    }
    return local.xMun;
}

} // namespace

bool NoExterior(int cPais)
{
    return cPais != 0 && cPais != kCodigoBrasil;
}

Localidade DefinirLocalidade(Localidade local, int cPais, bool normatizarMunicipios, const QString& prefixo)
{
    if (NoExterior(cPais))
        return {kMunicipioExterior, "EXTERIOR", "EX"};
    if (normatizarMunicipios && local.cMun != kMunicipioExterior)
        local.xMun = BuscarNomeMunicipio(prefixo, local);
    return local;
}

QString InscricaoEstadual(const QString& inscricao)
{
    return inscricao.trimmed() == "ISENTO" ? "ISENTO" : SomenteNumeros(inscricao);
}

} // namespace velvora::dfe
