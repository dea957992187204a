#include "base/ini.h"

#include "base/numeros.h"
#include "base/primeiro.h"
#include "base/texto.h"

#include <QFile>

namespace velvora {
namespace {

auto Chamado(const QString& nome)
{
    return [&nome](const auto& item) { return item.nome.compare(nome, Qt::CaseInsensitive) == 0; };
}

auto* Achar(auto& itens, const QString& nome)
{
    return Primeiro(itens, Chamado(nome));
}

QStringList Nomes(const auto& itens)
{
    QStringList nomes;
    for (const auto& item : itens)
        if (!item.nome.isEmpty())
            nomes << item.nome;
    return nomes;
}

} // namespace

Ini Ini::Carregar(const QString& caminho)
{
    return QFile::exists(caminho) ? DeTexto(DecodificarDetectando(LerArquivo(caminho))) : Ini();
}

Ini Ini::DeTexto(QStringView texto)
{
    Ini ini;
    Secao* secao = &ini.Garantir({});
    int numero = 0;
    ParaCadaLinha(texto, [&](QStringView original) {
        ++numero;
        const QStringView linha = original.trimmed();
        const qsizetype igual = linha.indexOf('=');
        if (linha.startsWith('[') && linha.endsWith(']'))
            secao = &ini.Garantir(linha.sliced(1, linha.size() - 2).trimmed().toString());
        else if (igual > 0 && !linha.startsWith(';'))
            secao->linhas.push_back(
                {linha.left(igual).trimmed().toString(), linha.sliced(igual + 1).trimmed().toString(), numero});
        else if (!linha.isEmpty())
            secao->linhas.push_back({{}, linha.toString(), numero});
    });
    return ini;
}

QString Ini::Texto() const
{
    QString texto;
    for (const Secao& secao : secoes_) {
        if (!secao.nome.isEmpty())
            texto += (texto.isEmpty() ? "[" : "\r\n[") + secao.nome + "]\r\n";
        for (const Linha& linha : secao.linhas)
            texto += (linha.nome.isEmpty() ? linha.valor : linha.nome + '=' + linha.valor) + "\r\n";
    }
    return texto;
}

void Ini::Gravar(const QString& caminho, Acesso acesso, PaginaDeCodigo pagina) const
{
    GravarArquivo(caminho, Codificar(Texto(), pagina), acesso);
}

QStringList Ini::Chaves(const QString& secao) const
{
    const Secao* achada = AcharSecao(secao);
    return achada ? Nomes(achada->linhas) : QStringList();
}

bool Ini::TemSecao(const QString& secao) const
{
    return AcharSecao(secao) != nullptr;
}

std::optional<QString> Ini::Procurar(const QString& secao, const QString& chave) const
{
    const Secao* achada = AcharSecao(secao);
    const Linha* linha = achada && !chave.isEmpty() ? Achar(achada->linhas, chave) : nullptr;
    return linha ? std::optional(linha->valor) : std::nullopt;
}

std::optional<int> Ini::NumeroDaLinha(const QString& secao, const QString& chave) const
{
    const Secao* achada = AcharSecao(secao);
    const Linha* linha = achada && !chave.isEmpty() ? Achar(achada->linhas, chave) : nullptr;
    return linha && linha->numero > 0 ? std::optional(linha->numero) : std::nullopt;
}

QString Ini::Ler(const QString& secao, const QString& chave, const QString& padrao) const
{
    return Procurar(secao, chave).value_or(padrao);
}

qint64 Ini::LerInteiro(const QString& secao, const QString& chave, qint64 padrao) const
{
    return velvora::LerInteiro(Ler(secao, chave)).value_or(padrao);
}

double Ini::LerDouble(const QString& secao, const QString& chave, double padrao) const
{
    return velvora::LerDouble(Ler(secao, chave)).value_or(padrao);
}

bool Ini::LerBooleano(const QString& secao, const QString& chave, bool padrao) const
{
    return LerInteiro(secao, chave, padrao) != 0;
}

void Ini::Escrever(const QString& secao, const QString& chave, const QString& valor)
{
    const QString emUmaLinha = QString(valor).replace('\r', ' ').replace('\n', ' ');
    std::vector<Linha>& linhas = Garantir(secao).linhas;
    if (Linha* linha = Achar(linhas, chave))
        linha->valor = emUmaLinha;
    else
        linhas.push_back({chave, emUmaLinha});
}

void Ini::EscreverInteiro(const QString& secao, const QString& chave, qint64 valor)
{
    Escrever(secao, chave, QString::number(valor));
}

void Ini::EscreverBooleano(const QString& secao, const QString& chave, bool valor)
{
    EscreverInteiro(secao, chave, valor);
}

void Ini::ApagarSecao(const QString& secao)
{
    const auto lugar = indice_.constFind(secao.toCaseFolded());
    if (lugar == indice_.cend())
        return;
    secoes_.erase(secoes_.begin() + qsizetype(*lugar));
    indice_.clear();
    for (size_t i = 0; i < secoes_.size(); ++i)
        indice_.insert(secoes_[i].nome.toCaseFolded(), i);
}

Ini::Secao& Ini::Garantir(const QString& secao)
{
    const QString chave = secao.toCaseFolded();
    if (const auto lugar = indice_.constFind(chave); lugar != indice_.cend())
        return secoes_[*lugar];
    indice_.insert(chave, secoes_.size());
    return secoes_.emplace_back(Secao{secao, {}});
}

const Ini::Secao* Ini::AcharSecao(const QString& secao) const
{
    const auto lugar = indice_.constFind(secao.toCaseFolded());
    return lugar == indice_.cend() ? nullptr : &secoes_[*lugar];
}

} // namespace velvora
