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
    size_t secao = 0, anterior = 0;
    ini.Garantir({});
    // Sections mostly repeat the keys of the one before, in the same order: a key found there shares its text.
    const auto chave = [&ini, &secao, &anterior](QStringView nome) {
        const std::vector<Linha>& antes = ini.secoes_[anterior].linhas;
        const size_t posicao = ini.secoes_[secao].linhas.size();
        return posicao < antes.size() && antes[posicao].nome == nome ? antes[posicao].nome : nome.toString();
    };
    int numero = 0;
    ParaCadaLinha(texto, [&](QStringView original) {
        ++numero;
        const QStringView linha = original.trimmed();
        const qsizetype igual = linha.indexOf('=');
        if (linha.startsWith('[') && linha.endsWith(']')) {
            anterior = secao;
            secao = size_t(&ini.Garantir(linha.sliced(1, linha.size() - 2).trimmed().toString()) - ini.secoes_.data());
        } else if (igual > 0 && !linha.startsWith(';')) {
            QString nome = chave(linha.left(igual).trimmed());
            ini.secoes_[secao].linhas.push_back(
                {std::move(nome), linha.sliced(igual + 1).trimmed().toString(), numero});
        } else if (!linha.isEmpty()) {
            ini.secoes_[secao].linhas.push_back({{}, linha.toString(), numero});
        }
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
    const qsizetype lugar = indice_.Procurar(secoes_, secao);
    if (lugar < 0)
        return;
    secoes_.erase(secoes_.begin() + lugar);
    indice_.Limpar();
    for (size_t i = 0; i < secoes_.size(); ++i)
        indice_.Acrescentar(Indice::Dispersao(secoes_[i].nome), qsizetype(i));
}

Ini::Secao& Ini::Garantir(const QString& secao)
{
    const quint32 dispersao = Indice::Dispersao(secao);
    if (const qsizetype lugar = indice_.Procurar(secoes_, secao, dispersao); lugar >= 0)
        return secoes_[size_t(lugar)];
    indice_.Acrescentar(dispersao, qsizetype(secoes_.size()));
    return secoes_.emplace_back(Secao{secao, {}});
}

const Ini::Secao* Ini::AcharSecao(const QString& secao) const
{
    const qsizetype lugar = indice_.Procurar(secoes_, secao);
    return lugar < 0 ? nullptr : &secoes_[size_t(lugar)];
}

namespace {

bool Ascii(QStringView texto)
{
    return std::ranges::all_of(texto, [](QChar c) { return c.unicode() < 0x80; });
}

/// Whether the two names are the same once case-folded.
bool MesmoNome(QStringView um, QStringView outro)
{
    if (Ascii(um) && Ascii(outro))
        return um.compare(outro, Qt::CaseInsensitive) == 0;
    return um.toString().toCaseFolded() == outro.toString().toCaseFolded();
}

} // namespace

/// FNV-1a over the case-folded name's UTF-16 units; ASCII is folded here, anything else by Qt.
quint32 Ini::Indice::Dispersao(QStringView nome)
{
    const auto dispersar = [](QStringView dobrado, bool ascii) {
        quint32 dispersao = 2'166'136'261u;
        for (const QChar c : dobrado) {
            const char16_t unidade = ascii && c >= u'A' && c <= u'Z' ? char16_t(c.unicode() + 32) : c.unicode();
            dispersao = (dispersao ^ unidade) * 16'777'619u;
        }
        return dispersao;
    };
    if (Ascii(nome))
        return dispersar(nome, true);
    return dispersar(nome.toString().toCaseFolded(), false);
}

qsizetype Ini::Indice::Procurar(const std::vector<Secao>& secoes, QStringView nome, quint32 dispersao) const
{
    if (casas_.empty())
        return -1;
    const size_t mascara = casas_.size() - 1;
    for (size_t i = dispersao & mascara;; i = (i + 1) & mascara) {
        const Casa& casa = casas_[i];
        if (casa.posicao < 0)
            return -1;
        if (casa.dispersao == dispersao && MesmoNome(secoes[size_t(casa.posicao)].nome, nome))
            return casa.posicao;
    }
}

void Ini::Indice::Acrescentar(quint32 dispersao, qsizetype posicao)
{
    if (2 * (ocupadas_ + 1) > qsizetype(casas_.size()))
        Crescer();
    const size_t mascara = casas_.size() - 1;
    size_t i = dispersao & mascara;
    while (casas_[i].posicao >= 0)
        i = (i + 1) & mascara;
    casas_[i] = {dispersao, qint32(posicao)};
    ++ocupadas_;
}

void Ini::Indice::Crescer()
{
    std::vector<Casa> antigas(std::max<size_t>(16, 2 * casas_.size()));
    antigas.swap(casas_);
    const size_t mascara = casas_.size() - 1;
    for (const Casa& casa : antigas) {
        if (casa.posicao < 0)
            continue;
        size_t i = casa.dispersao & mascara;
        while (casas_[i].posicao >= 0)
            i = (i + 1) & mascara;
        casas_[i] = casa;
    }
}

} // namespace velvora
