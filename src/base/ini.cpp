#include "base/ini.h"

#include "base/erro.h"
#include "base/numeros.h"
#include "base/texto.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velvora {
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

/// Where the line that begins at `c` ends, at the first CR or LF or at `fim`, and where its first `=` stands
/// before that, or nullptr: sixteen characters at a time, since most of a file's characters are only passed over.
struct FimDaLinha {
    const char16_t* fim;
    const char16_t* igual = nullptr;
};
FimDaLinha AcharFimDaLinha(const char16_t* c, const char16_t* const fim)
{
    const char16_t* igual = nullptr;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi16('\n'), cr = _mm_set1_epi16('\r'), sinal = _mm_set1_epi16('=');
    const auto bits = [](__m128i primeiros, __m128i seguintes) {
        return unsigned(_mm_movemask_epi8(_mm_packs_epi16(primeiros, seguintes))); // a bit a character
    };
    for (; fim - c >= 16; c += 16) {
        const __m128i primeiros = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        const __m128i seguintes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + 8));
        const unsigned fins = bits(_mm_or_si128(_mm_cmpeq_epi16(primeiros, lf), _mm_cmpeq_epi16(primeiros, cr)),
                                   _mm_or_si128(_mm_cmpeq_epi16(seguintes, lf), _mm_cmpeq_epi16(seguintes, cr)));
        if (!igual)
            if (const unsigned iguais = bits(_mm_cmpeq_epi16(primeiros, sinal), _mm_cmpeq_epi16(seguintes, sinal)))
                igual = c + __builtin_ctz(iguais);
        if (fins) {
            const char16_t* const aqui = c + __builtin_ctz(fins);
            return {aqui, igual && igual < aqui ? igual : nullptr};
        }
    }
#endif
    for (; c < fim && *c != u'\n' && *c != u'\r'; ++c)
        if (!igual && *c == u'=')
            igual = c;
    return {c, igual};
}

/// The line without the blanks at its ends, as QStringView::trimmed() leaves it.
inline QStringView Aparar(const char16_t* inicio, const char16_t* fim)
{
    while (inicio < fim && QChar::isSpace(*inicio))
        ++inicio;
    while (fim > inicio && QChar::isSpace(fim[-1]))
        --fim;
    return QStringView(inicio, fim);
}

/// Editors save "Unicode" as UTF-16 with its mark, which is read as such. A text of another encoding that holds NUL
/// bytes (UTF-32, or UTF-16 with no mark) would be read as nonsense, with no word of why a setting seems missing.
QString TextoDeConfiguracao(const QByteArray& bytes, const QString& caminho)
{
    const auto recusa = [&caminho](const QString& porque) {
        return Erro(QString("O arquivo %1 %2, codificação que o programa não lê. Abra-o num editor de texto e grave-o "
                            "de novo como UTF-8 ou ANSI.")
                        .arg(caminho, porque));
    };
    if (bytes.startsWith(QByteArray("\xFF\xFE\0\0", 4)) || bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4)))
        throw recusa("está gravado em UTF-32");
    const bool little = bytes.startsWith("\xFF\xFE"), big = bytes.startsWith("\xFE\xFF");
    if (little || big) {
        QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        QString texto = utf16(QByteArrayView(bytes).sliced(2));
        if (utf16.hasError() || bytes.size() % 2 != 0)
            throw recusa("diz ser UTF-16, mas não é UTF-16 válido");
        return texto;
    }
    if (bytes.contains('\0'))
        throw recusa("tem bytes nulos, como os de UTF-16 ou UTF-32 sem marca");
    return DecodificarDetectando(bytes);
}

} // namespace

template <typename Igual>
qsizetype Ini::Indice::Sondar(quint32 dispersao, const Igual& igual) const
{
    if (casas_.empty())
        return -1;
    for (size_t i = Inicio(dispersao);; i = Seguinte(i)) {
        const Casa& casa = casas_[i];
        if (casa.posicao < 0)
            return -1;
        if (casa.dispersao == dispersao && igual(casa.posicao))
            return casa.posicao;
    }
}

template <typename Igual>
qsizetype Ini::Indice::SondarOuAcrescentar(quint32 dispersao, qsizetype posicao, const Igual& igual)
{
    if (2 * (ocupadas_ + 1) > qsizetype(casas_.size()))
        Crescer(std::max<size_t>(16, 2 * casas_.size()));
    for (size_t i = Inicio(dispersao);; i = Seguinte(i)) {
        Casa& casa = casas_[i];
        if (casa.posicao < 0) {
            casa = {dispersao, qint32(posicao)};
            ++ocupadas_;
            return -1;
        }
        if (casa.dispersao == dispersao && igual(casa.posicao))
            return casa.posicao;
    }
}

void Ini::Acrescentar(Secao& secao, Trecho nome, Trecho valor)
{
    const auto posicao = qint32(linhas_.size());
    linhas_.push_back({nome, valor});
    (secao.ultima < 0 ? secao.primeira : linhas_[size_t(secao.ultima)].proxima) = posicao;
    secao.ultima = posicao;
}

Ini Ini::Carregar(const QString& caminho)
{
    return QFile::exists(caminho) ? DeTexto(LerTexto(caminho)) : Ini();
}

QString Ini::LerTexto(const QString& caminho)
{
    return TextoDeConfiguracao(LerArquivo(caminho), caminho);
}

Ini Ini::DeTexto(QStringView texto)
{
    return DeTexto(texto.toString());
}

Ini Ini::DeTexto(QString texto)
{
    Ini ini;
    ini.Guardar(texto);
    ini.lido_ = qint32(ini.textos_.size());
    const QStringView todo = ini.textos_;
    const auto trecho = [&todo](QStringView parte) {
        return parte.isEmpty() ? Trecho{} : Trecho{qint32(parte.data() - todo.data()), qint32(parte.size())};
    };
    // A line that is kept takes a character and its line end at least, a section's header two and its line end:
    // room for as many as the text could hold, which costs nothing until it is filled, so that the text is read
    // once and nothing is moved as it goes.
    const auto caracteres = size_t(todo.size());
    ini.linhas_.reserve(caracteres / 2 + 1);
    ini.secoes_.reserve(caracteres / 3 + 2);
    std::vector<quint32> dispersoes; // of each section's name, in the order read
    dispersoes.reserve(caracteres / 3 + 2);
    ini.secoes_.push_back({});
    dispersoes.push_back(Indice::Dispersao({}));
    // CR LF, CR and LF each end a line.
    const char16_t* const fim = todo.utf16() + todo.size();
    for (const char16_t* c = todo.utf16(); c < fim;) {
        const auto [fimDaLinha, igual] = AcharFimDaLinha(c, fim);
        const QStringView linha = Aparar(c, fimDaLinha);
        c = fimDaLinha;
        if (c < fim && *c++ == u'\r' && c < fim && *c == u'\n')
            ++c;
        if (linha.isEmpty())
            continue;
        if (linha.front() == u'[' && linha.back() == u']') {
            const QStringView nome = Aparar(linha.utf16() + 1, linha.utf16() + linha.size() - 1);
            ini.secoes_.push_back({trecho(nome)});
            dispersoes.push_back(Indice::Dispersao(nome));
        } else if (igual && igual > linha.utf16() && linha.front() != u';') {
            ini.Acrescentar(ini.secoes_.back(), trecho(Aparar(linha.utf16(), igual)),
                            trecho(Aparar(igual + 1, linha.utf16() + linha.size())));
        } else {
            ini.Acrescentar(ini.secoes_.back(), {}, trecho(linha));
        }
    }
    ini.Indexar(dispersoes);
    return ini;
}

void Ini::Indexar(const std::vector<quint32>& dispersoes)
{
    indice_.Reservar(secoes_.size());
    // The slots are fetched a few sections ahead of their search: a large file's table outgrows the caches.
    constexpr size_t adiante = 4;
    size_t mantidas = 0;
    for (size_t i = 0; i < secoes_.size(); ++i) {
        if (i + adiante < dispersoes.size())
            indice_.Antecipar(dispersoes[i + adiante]);
        // A section's name is read only when its hash is found, and a section moved only after one joined another.
        const qsizetype primeira =
            indice_.SondarOuAcrescentar(dispersoes[i], qsizetype(mantidas), [this, i](qint32 lugar) {
                return MesmoNome(Ver(secoes_[size_t(lugar)].nome), Ver(secoes_[i].nome));
            });
        if (primeira >= 0) {
            if (secoes_[i].primeira >= 0)
                Juntar(secoes_[size_t(primeira)], secoes_[i]);
            continue;
        }
        if (mantidas != i)
            secoes_[mantidas] = secoes_[i];
        ++mantidas;
    }
    secoes_.resize(mantidas);
}

QString Ini::Texto() const
{
    QString texto;
    for (const Secao& secao : secoes_) {
        if (secao.nome.tamanho > 0) {
            texto += texto.isEmpty() ? QLatin1StringView("[") : QLatin1StringView("\r\n[");
            texto += Ver(secao.nome);
            texto += QLatin1StringView("]\r\n");
        }
        for (qint32 i = secao.primeira; i >= 0; i = linhas_[size_t(i)].proxima) {
            const Linha& linha = linhas_[size_t(i)];
            if (linha.nome.tamanho > 0) {
                texto += Ver(linha.nome);
                texto += u'=';
            }
            texto += Ver(linha.valor);
            texto += QLatin1StringView("\r\n");
        }
    }
    return texto;
}

void Ini::Gravar(const QString& caminho, Acesso acesso, PaginaDeCodigo pagina) const
{
    GravarArquivo(caminho, Codificar(Texto(), pagina), acesso);
}

QStringList Ini::Chaves(const QString& secao) const
{
    QStringList nomes;
    if (const Secao* achada = AcharSecao(secao))
        for (qint32 i = achada->primeira; i >= 0; i = linhas_[size_t(i)].proxima)
            if (const Trecho nome = linhas_[size_t(i)].nome; nome.tamanho > 0)
                nomes << Ver(nome).toString();
    return nomes;
}

bool Ini::TemSecao(const QString& secao) const
{
    return AcharSecao(secao) != nullptr;
}

std::optional<QString> Ini::Procurar(const QString& secao, const QString& chave) const
{
    const Linha* linha = AcharChave(secao, chave);
    return linha ? std::optional(Ver(linha->valor).toString()) : std::nullopt;
}

std::optional<int> Ini::NumeroDaLinha(const QString& secao, const QString& chave) const
{
    const Linha* linha = AcharChave(secao, chave);
    if (!linha || linha->nome.inicio >= lido_)
        return std::nullopt;
    // The lines before it, counted as the reading split them: CR LF, CR and LF each end one.
    const QStringView antes = QStringView(textos_).first(linha->nome.inicio);
    int numero = 1;
    for (qsizetype i = 0; i < antes.size(); ++i) {
        if (antes[i] == u'\r' && i + 1 < antes.size() && antes[i + 1] == u'\n')
            ++i;
        numero += antes[i] == u'\r' || antes[i] == u'\n';
    }
    return numero;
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
    Secao& lugar = Garantir(secao);
    if (const qint32 linha = AcharLinha(lugar, chave); linha >= 0)
        linhas_[size_t(linha)].valor = Guardar(emUmaLinha);
    else
        Acrescentar(lugar, Guardar(chave), Guardar(emUmaLinha));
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
    const qsizetype lugar = indice_.Procurar(*this, secao, Indice::Dispersao(secao));
    if (lugar < 0)
        return;
    secoes_.erase(secoes_.begin() + lugar);
    indice_.Limpar();
    for (size_t i = 0; i < secoes_.size(); ++i)
        indice_.Acrescentar(Indice::Dispersao(Ver(secoes_[i].nome)), qsizetype(i));
}

Ini::Trecho Ini::Guardar(const QString& texto)
{
    if (texto.size() > std::numeric_limits<qint32>::max() - textos_.size())
        throw Erro("O arquivo INI é grande demais para ser lido.");
    const Trecho trecho{qint32(textos_.size()), qint32(texto.size())};
    textos_ += texto; // shares the string's text while there is none before it
    return trecho;
}

Ini::Secao& Ini::Garantir(QStringView secao, std::optional<Trecho> onde)
{
    const quint32 dispersao = Indice::Dispersao(secao);
    if (const qsizetype lugar = indice_.Procurar(*this, secao, dispersao); lugar >= 0)
        return secoes_[size_t(lugar)];
    indice_.Acrescentar(dispersao, qsizetype(secoes_.size()));
    return secoes_.emplace_back(Secao{onde ? *onde : Guardar(secao.toString())});
}

const Ini::Secao* Ini::AcharSecao(QStringView secao) const
{
    const qsizetype lugar = indice_.Procurar(*this, secao, Indice::Dispersao(secao));
    return lugar < 0 ? nullptr : &secoes_[size_t(lugar)];
}

void Ini::Juntar(Secao& secao, const Secao& outra)
{
    (secao.ultima < 0 ? secao.primeira : linhas_[size_t(secao.ultima)].proxima) = outra.primeira;
    secao.ultima = outra.ultima;
}

qint32 Ini::AcharLinha(const Secao& secao, QStringView chave) const
{
    for (qint32 i = secao.primeira; i >= 0; i = linhas_[size_t(i)].proxima)
        if (Ver(linhas_[size_t(i)].nome).compare(chave, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const Ini::Linha* Ini::AcharChave(const QString& secao, const QString& chave) const
{
    const Secao* achada = chave.isEmpty() ? nullptr : AcharSecao(secao);
    const qint32 linha = achada ? AcharLinha(*achada, chave) : -1;
    return linha < 0 ? nullptr : &linhas_[size_t(linha)];
}

/// Four UTF-16 units at a time, each word mixed in by a multiplication, over the case-folded name: ASCII is folded
/// here, in all four units at once, anything else by Qt.
quint32 Ini::Indice::Dispersao(QStringView nome)
{
    constexpr quint64 multiplicador = 0x9e37'79b9'7f4a'7c15u;
    const auto dispersar = [](QStringView dobrado, bool ascii) -> std::optional<quint32> {
        quint64 dispersao = quint64(dobrado.size()) * multiplicador;
        const auto misturar = [&dispersao, ascii](quint64 palavra) {
            if (ascii) {
                constexpr quint64 cadaUm = 0x0001'0001'0001'0001u;
                if (palavra & (0xff80 * cadaUm))
                    return false;
                // In each unit, 0x80 once it is 'A' or more and not once it is past 'Z'; as 0x20, that lowers it.
                const quint64 maiuscula = (palavra + 0x3f * cadaUm) & ~(palavra + 0x25 * cadaUm) & (0x80 * cadaUm);
                palavra |= maiuscula >> 2;
            }
            dispersao = (dispersao ^ palavra) * multiplicador;
            return true;
        };
        const char16_t* c = dobrado.utf16();
        const char16_t* const fim = c + dobrado.size();
        for (; fim - c >= 4; c += 4) {
            quint64 palavra;
            std::memcpy(&palavra, c, sizeof palavra);
            if (!misturar(palavra))
                return std::nullopt;
        }
        if (c < fim) {
            quint64 palavra = 0;
            for (int deslocamento = 0; c < fim; ++c, deslocamento += 16)
                palavra |= quint64(*c) << deslocamento;
            if (!misturar(palavra))
                return std::nullopt;
        }
        dispersao ^= dispersao >> 32;
        return quint32(dispersao * multiplicador >> 32);
    };
    if (const auto ascii = dispersar(nome, true))
        return *ascii;
    return *dispersar(nome.toString().toCaseFolded(), false);
}

qsizetype Ini::Indice::Procurar(const Ini& ini, QStringView nome, quint32 dispersao) const
{
    return Sondar(dispersao,
                  [&](qint32 posicao) { return MesmoNome(ini.Ver(ini.secoes_[size_t(posicao)].nome), nome); });
}

void Ini::Indice::Acrescentar(quint32 dispersao, qsizetype posicao)
{
    if (2 * (ocupadas_ + 1) > qsizetype(casas_.size()))
        Crescer(std::max<size_t>(16, 2 * casas_.size()));
    size_t i = Inicio(dispersao);
    while (casas_[i].posicao >= 0)
        i = Seguinte(i);
    casas_[i] = {dispersao, qint32(posicao)};
    ++ocupadas_;
}

void Ini::Indice::Reservar(size_t secoes)
{
    // Three slots a section: a table sized to the sections, not to a power of two, is as full at any size, and a
    // third full its searches seldom pass a slot.
    const size_t casas = std::max<size_t>(16, 3 * secoes);
    if (casas > casas_.size())
        Crescer(casas);
}

void Ini::Indice::Crescer(size_t casas)
{
    std::vector<Casa> antigas(casas);
    antigas.swap(casas_);
    for (const Casa& casa : antigas) {
        if (casa.posicao < 0)
            continue;
        size_t i = Inicio(casa.dispersao);
        while (casas_[i].posicao >= 0)
            i = Seguinte(i);
        casas_[i] = casa;
    }
}

} // namespace velvora
