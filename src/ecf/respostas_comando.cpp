#include "ecf/respostas_comando.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/primeiro.h"
#include "ecf/erros.h"

namespace velvora::ecf {
namespace {

auto* Achar(auto& campos, const QString& nome)
{
    return Primeiro(campos, [&](const CampoDeResposta& candidato) {
        return candidato.Nome.compare(nome, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

qint64 CampoDeResposta::AsInteger() const
{
    return LerInteiro(AsString).value_or(0);
}

Currency CampoDeResposta::AsFloat() const
{
    return Currency::DeCentavos(LerInteiro(QString(AsString).remove(',').remove('.')).value_or(0));
}

void RespostasDeComando::AddField(const QString& nome, const QString& valor)
{
    if (CampoDeResposta* campo = Achar(campos_, nome))
        campo->AsString = valor;
    else
        campos_.push_back({nome, valor});
}

const CampoDeResposta* RespostasDeComando::FindFieldByName(const QString& nome) const
{
    return Achar(campos_, nome);
}

const CampoDeResposta& RespostasDeComando::FieldByName(const QString& nome) const
{
    if (const CampoDeResposta* campo = FindFieldByName(nome))
        return *campo;
    throw EVEVaECFErro("Campo \"" + nome + "\" não encontrado.");
}

void RespostasDeComando::SaveToFile(const QString& arquivo) const
{
    QString texto;
    for (const CampoDeResposta& campo : campos_)
        texto += campo.Nome + '=' + campo.AsString + "\r\n";
    GravarArquivo(arquivo, texto.toUtf8());
}

void RespostasDeComando::LoadFromFile(const QString& arquivo)
{
    const QStringList linhas = LerLinhas(arquivo);
    Clear();
    for (const QString& linha : linhas)
        if (linha.contains('='))
            AddField(linha.section('=', 0, 0), linha.section('=', 1));
}

} // namespace velvora::ecf
