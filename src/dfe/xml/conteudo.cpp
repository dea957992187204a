// The conversions of an element's content. Numbers in the documents' own form take a short road that allocates nothing.
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "dfe/erro.h"
#include "dfe/fuso_horario.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/texto_xml.h"
#include "dfe/xml/tipo_do_leiaute.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <QTimeZone>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velvora::dfe {
namespace {

constexpr bool Digito(char c)
{
    return c >= '0' && c <= '9';
}

/// Digits with a point between them and at most four decimals, read in one pass.
std::optional<Currency> MoedaSimples(std::string_view texto)
{
    constexpr size_t kMaiorSemEstouro = 14;
    // What each count of decimals is multiplied by, from none to all of the places that a Currency has.
    constexpr auto kEscalas = [] {
        std::array<qint64, Currency::casas + 1> escalas{};
        for (qint64 escala = Currency::escala; qint64 & cada : escalas) {
            cada = escala;
            escala /= 10;
        }
        return escalas;
    }();
    if (texto.empty() || texto.size() > kMaiorSemEstouro)
        return std::nullopt;
    qint64 digitos = 0;
    size_t ponto = texto.size();
    for (size_t i = 0; i < texto.size(); ++i) {
        const unsigned digito = unsigned(static_cast<unsigned char>(texto[i])) - '0';
        if (digito <= 9)
            digitos = digitos * 10 + digito;
        else if (texto[i] == '.' && ponto == texto.size())
            ponto = i;
        else
            return std::nullopt;
    }
    const size_t casas = ponto == texto.size() ? 0 : texto.size() - ponto - 1;
    if (ponto == 0 || (ponto < texto.size() && casas == 0) || casas >= kEscalas.size())
        return std::nullopt;
    return Currency::DeBruto(digitos * kEscalas[casas]);
}

/// The number at the place that `parte` has in `mascara`; -1 when that is not all digits.
int NumeroEm(std::string_view texto, std::string_view mascara, std::string_view parte)
{
    const size_t posicao = mascara.find(parte);
    if (texto.size() < posicao + parte.size())
        return -1;
    int numero = 0;
    for (const char c : texto.substr(posicao, parte.size())) {
        if (!Digito(c))
            return -1;
        numero = numero * 10 + (c - '0');
    }
    return numero;
}

/// Whether the text holds, at each place of `mascara` that is no letter of a part, the character written there.
bool SeparadoresDe(std::string_view texto, std::string_view mascara)
{
    for (size_t i = 0; i < mascara.size() && i < texto.size(); ++i) {
        const char m = mascara[i];
        if (m != 'y' && m != 'm' && m != 'd' && m != 'h' && m != 'n' && m != 's' && texto[i] != m)
            return false;
    }
    return texto.size() >= mascara.size();
}

QDate DataPor(const Conteudo& conteudo, std::string_view mascara)
{
    const std::string_view texto = conteudo.Bytes();
    const int ano = NumeroEm(texto, mascara, "yyyy");
    const QDate data(ano, NumeroEm(texto, mascara, "mm"), NumeroEm(texto, mascara, "dd"));
    // The date of a moment is its own date.
    const bool inteira =
        texto.size() == mascara.size() || (mascara.size() == 10 && texto.size() > 10 && texto[10] == 'T');
    if (ano < 0 || !data.isValid() || !inteira || !SeparadoresDe(texto, mascara))
        conteudo.Recusar(QString("\"%1\" não é uma data válida.").arg(conteudo.Bruto()));
    return data;
}

[[noreturn]] void GrandeDemais(const Conteudo& conteudo)
{
    conteudo.Recusar(QString("o número \"%1\" é grande demais para o seu campo.").arg(conteudo.Bruto()));
}

/// A decimal as the layouts write it: digits with one `separador` between them, and a minus sign before them at
/// most; nothing for any other text. Up to 37 digits, and GrandeDemais beyond.
std::optional<Decimal> DecimalEscrito(const Conteudo& conteudo, std::string_view texto, char separador)
{
    constexpr int kMaisDigitos = 37;
    const bool negativo = texto.starts_with('-');
    if (negativo)
        texto.remove_prefix(1);
    __int128 digitos = 0;
    int significativos = 0, casas = 0;
    bool depoisDoSeparador = false, antes = false, depois = false;
    for (const char c : texto) {
        if (c == separador && !depoisDoSeparador && antes) {
            depoisDoSeparador = true;
            continue;
        }
        if (!Digito(c))
            return std::nullopt;
        digitos = digitos * 10 + (c - '0');
        if (digitos != 0 && ++significativos > kMaisDigitos)
            GrandeDemais(conteudo);
        (depoisDoSeparador ? depois : antes) = true;
        casas += depoisDoSeparador;
    }
    if (!antes || (depoisDoSeparador && !depois))
        return std::nullopt;
    return Decimal(negativo ? -digitos : digitos, -casas);
}

/// Whether the text is a decimal as DecimalEscrito reads one, told without working the number out.
bool FormaDecimal(std::string_view texto, char separador)
{
    if (texto.starts_with('-'))
        texto.remove_prefix(1);
    const size_t lugar = texto.find(separador);
    const auto digitos = [](std::string_view parte) { return !parte.empty() && std::ranges::all_of(parte, Digito); };
    return lugar == std::string_view::npos ? digitos(texto)
                                           : digitos(texto.substr(0, lugar)) && digitos(texto.substr(lugar + 1));
}

/// A whole number as the layouts write it: digits, with a minus sign before them at most.
std::optional<qint64> InteiroEscrito(const Conteudo& conteudo, std::string_view texto)
{
    const bool negativo = texto.starts_with('-');
    if (negativo)
        texto.remove_prefix(1);
    if (texto.empty())
        return std::nullopt;
    qint64 numero = 0;
    for (const char c : texto) {
        if (!Digito(c))
            return std::nullopt;
        if (__builtin_mul_overflow(numero, 10, &numero) || __builtin_add_overflow(numero, c - '0', &numero))
            GrandeDemais(conteudo);
    }
    return negativo ? -numero : numero;
}

QString Separado(char separador)
{
    return separador == ',' ? "uma vírgula" : "um ponto";
}

[[noreturn]] void NaoEhDecimal(const Conteudo& conteudo, char separador)
{
    conteudo.Recusar(QString("\"%1\" não é um número escrito com algarismos e, nos decimais, %2, sem separador de "
                             "milhar nem expoente.")
                         .arg(conteudo.Texto(), Separado(separador)));
}

/// What a value holds besides plain ASCII letters, told in one pass over its bytes, a block of them at a time.
struct Letras {
    bool ascii = true;     ///< no byte has its high bit set
    bool marcacao = false; ///< some byte is "<" or "&", of a CDATA section or a reference
};

/// Most values are short: each is looked at in words that may overlap, the last ending where it ends, rather than
/// byte by byte.
Letras LetrasDe(std::string_view bytes)
{
    constexpr uint64_t kUns = 0x0101010101010101ULL, kAltos = 0x8080808080808080ULL;
    const char* const p = bytes.data();
    const size_t n = bytes.size();
    uint64_t altos = 0, marcas = 0;
    // Some byte of `oito` is 0: exact, as a whole.
    const auto algumZero = [](uint64_t oito) { return (oito - kUns) & ~oito & kAltos; };
    const auto olhar = [&](uint64_t oito) {
        altos |= oito;
        marcas |= algumZero(oito ^ (kUns * '<')) | algumZero(oito ^ (kUns * '&'));
    };
    const auto palavra = [p]<class T>(size_t lugar, T) {
        T lida;
        std::memcpy(&lida, p + lugar, sizeof lida);
        return uint64_t(lida);
    };
    if (n >= 8) {
        size_t lugar = 0;
#if defined(__SSE2__)
        __m128i blocoAltos = _mm_setzero_si128(), blocoMarcas = _mm_setzero_si128();
        for (; lugar + 16 <= n; lugar += 16) {
            const __m128i bloco = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + lugar));
            blocoAltos = _mm_or_si128(blocoAltos, bloco);
            blocoMarcas = _mm_or_si128(blocoMarcas, _mm_or_si128(_mm_cmpeq_epi8(bloco, _mm_set1_epi8('<')),
                                                                 _mm_cmpeq_epi8(bloco, _mm_set1_epi8('&'))));
        }
        altos = _mm_movemask_epi8(blocoAltos) != 0 ? kAltos : 0;
        marcas = uint64_t(_mm_movemask_epi8(blocoMarcas));
#endif
        for (; lugar + 8 <= n; lugar += 8)
            olhar(palavra(lugar, uint64_t()));
        if (lugar < n)
            olhar(palavra(n - 8, uint64_t()));
    } else if (n >= 4) {
        olhar(palavra(0, uint32_t()));
        olhar(palavra(n - 4, uint32_t()));
    } else {
        for (size_t lugar = 0; lugar < n; ++lugar)
            olhar(uint8_t(p[lugar]));
    }
    return {(altos & kAltos) == 0, marcas != 0};
}

QString Decodificado(std::string_view bytes, bool ascii)
{
    const QByteArrayView vista(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return ascii ? QString::fromLatin1(vista) : DecodificarDetectando(vista);
}

QString Decodificado(std::string_view bytes)
{
    return Decodificado(bytes, LetrasDe(bytes).ascii);
}

/// The content with each CDATA section as the text that it holds; references are resolved outside them only.
QString SemCData(std::string_view bytes, bool resolver)
{
    constexpr std::string_view abre = "<![CDATA[", fecha = "]]>";
    QString texto;
    while (!bytes.empty()) {
        const size_t inicio = bytes.find(abre);
        const QString fora = Decodificado(bytes.substr(0, inicio));
        texto += resolver && fora.contains('&') ? ResolverReferencias(fora) : fora;
        if (inicio == std::string_view::npos)
            break;
        bytes.remove_prefix(inicio + abre.size());
        const size_t fim = bytes.find(fecha);
        texto += Decodificado(bytes.substr(0, fim));
        bytes.remove_prefix(fim == std::string_view::npos ? bytes.size() : fim + fecha.size());
    }
    return texto.trimmed();
}

/// An offset from UTC as written: "-00:00" is apart from "+00:00", for it says that the local offset is unknown.
struct Fuso {
    int segundos = 0;
    bool negativo = false;
};

/// "Z", "-03:00" or "+0530" after the seconds and any fraction of them; nullopt when there is none.
std::optional<Fuso> FusoEscrito(std::string_view texto)
{
    constexpr size_t kDepoisDosSegundos = 19;
    if (texto.size() <= kDepoisDosSegundos)
        return std::nullopt;
    texto.remove_prefix(kDepoisDosSegundos);
    if (texto.starts_with('.'))
        texto.remove_prefix(std::min(texto.find_first_not_of("0123456789", 1), texto.size()));
    if (texto == "Z")
        return Fuso{};
    if (texto.size() < 5 || (texto[0] != '+' && texto[0] != '-'))
        return std::nullopt;
    const std::string_view horas = texto.substr(1, 2), minutos = texto.substr(texto[3] == ':' ? 4 : 3, 2);
    if (!std::ranges::all_of(horas, Digito) || minutos.size() != 2 || !std::ranges::all_of(minutos, Digito))
        return std::nullopt;
    const int segundos =
        ((horas[0] - '0') * 10 + (horas[1] - '0')) * 3600 + ((minutos[0] - '0') * 10 + (minutos[1] - '0')) * 60;
    return texto[0] == '-' ? Fuso{-segundos, true} : Fuso{segundos, false};
}

QTime HoraPor(const Conteudo& conteudo, std::string_view mascara)
{
    const std::string_view texto = conteudo.Bytes();
    const QTime hora(NumeroEm(texto, mascara, "hh"), NumeroEm(texto, mascara, "nn"), NumeroEm(texto, mascara, "ss"));
    if (!hora.isValid() || !SeparadoresDe(texto, mascara))
        conteudo.Recusar(QString("\"%1\" não é uma hora válida.").arg(conteudo.Bruto()));
    return hora;
}

} // namespace

void Conteudo::Aparar(std::string_view escrito)
{
    while (!bytes_.empty() && static_cast<unsigned char>(bytes_.front()) <= ' ')
        bytes_.remove_prefix(1);
    antes_ = uint8_t(std::min<size_t>(escrito.size() - bytes_.size(), UINT8_MAX));
    while (!bytes_.empty() && static_cast<unsigned char>(bytes_.back()) <= ' ')
        bytes_.remove_suffix(1);
    brancos_ = uint16_t(std::min<size_t>(escrito.size() - bytes_.size(), UINT16_MAX));
}

namespace {

bool SoAscii(std::string_view texto)
{
    return std::ranges::all_of(texto, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

bool Conteudo::Ascii() const
{
    return SoAscii(bytes_);
}

bool Conteudo::EhOCodigo(const char* codigo, bool ascii) const
{
    // Both of ASCII, as codes nearly always are: compared letter by letter, each in lower case, in one pass over the
    // code that also tells whether it is of ASCII.
    if (ascii) {
        const auto minuscula = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c | 0x20U : unsigned(c); };
        bool iguais = true;
        size_t i = 0;
        for (; codigo[i] != '\0' && uchar(codigo[i]) < 0x80; ++i)
            iguais &= i < bytes_.size() && minuscula(uchar(bytes_[i])) == minuscula(uchar(codigo[i]));
        if (codigo[i] == '\0')
            return iguais && i == bytes_.size();
    }
    return QAnyStringView::compare(QUtf8StringView(bytes_), std::string_view(codigo), Qt::CaseInsensitive) == 0;
}

bool Conteudo::TemCData() const
{
    return bytes_.find("<![CDATA[") != std::string_view::npos;
}

QString Conteudo::Bruto() const
{
    if (Vazio())
        return {};
    return TemCData() ? SemCData(bytes_, false) : Decodificado(bytes_);
}

QString Conteudo::Texto() const
{
    if (Vazio())
        return {};
    // Most values hold neither a CDATA section nor a reference, and are decoded after one look at their bytes.
    const Letras letras = LetrasDe(bytes_);
    if (!letras.marcacao)
        return Decodificado(bytes_, letras.ascii);
    if (TemCData())
        return SemCData(bytes_, true);
    const QString bruto = Decodificado(bytes_, letras.ascii);
    return bytes_.find('&') == std::string_view::npos ? bruto : ResolverReferencias(bruto);
}

/// Plain digits, as nearly every value is written, are read from the bytes; a value with a reference or a CDATA
/// section is read from its text.
template <class Ler>
auto Conteudo::PeloTexto(Ler ler) const
{
    // Looked at letter by letter: a search for either of two letters would call memchr for each.
    if (std::ranges::none_of(bytes_, [](char c) { return c == '&' || c == '<'; }))
        return ler(bytes_);
    const QByteArray texto = Texto().toUtf8();
    return ler(std::string_view(texto.constData(), size_t(texto.size())));
}

qint64 Conteudo::Longo() const
{
    ExigirValor();
    if (Vazio())
        return 0;
    const std::optional<qint64> numero =
        PeloTexto([&](std::string_view texto) { return InteiroEscrito(*this, texto); });
    if (!numero)
        Recusar(QString("\"%1\" não é um número inteiro.").arg(Texto()));
    return *numero;
}

int Conteudo::Inteiro() const
{
    const qint64 numero = Longo();
    if (!std::in_range<int>(numero))
        GrandeDemais(*this);
    return static_cast<int>(numero);
}

Decimal Conteudo::Exato(char separador) const
{
    ExigirValor();
    if (Vazio())
        return 0;
    const std::optional<Decimal> numero =
        PeloTexto([&](std::string_view texto) { return DecimalEscrito(*this, texto, separador); });
    if (!numero) {
        // Written otherwise than with digits and a point, where its family's type took it so.
        if (const std::optional<std::string> decimal = DecimaisDoXml::ComoDecimal(*this))
            return Conteudo(*decimal).Exato(separador);
        NaoEhDecimal(*this, separador);
    }
    return *numero;
}

double Conteudo::Real(char separador) const
{
    ExigirValor();
    if (Vazio())
        return 0;
    return PeloTexto([&](std::string_view texto) {
        if (!FormaDecimal(texto, separador)) {
            if (const std::optional<std::string> decimal = DecimaisDoXml::ComoDecimal(*this))
                return Conteudo(*decimal).Real(separador);
            NaoEhDecimal(*this, separador);
        }
        double numero = 0;
        std::from_chars_result lido{};
        if (separador == '.')
            lido = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
        else {
            std::string escrito(texto);
            std::ranges::replace(escrito, separador, '.');
            lido = std::from_chars(escrito.data(), escrito.data() + escrito.size(), numero);
        }
        if (lido.ec != std::errc() || !std::isfinite(numero))
            GrandeDemais(*this);
        return numero;
    });
}

std::optional<double> Conteudo::Numero() const
{
    if (Vazio() || !PeloTexto([&](std::string_view texto) { return FormaDecimal(texto, '.'); }))
        return std::nullopt;
    return Real();
}

Currency Conteudo::Moeda(char separador) const
{
    ExigirValor();
    if (Vazio())
        return {};
    if (separador == '.') {
        if (const auto simples = MoedaSimples(bytes_))
            return *simples;
    }
    const __int128 bruto = Exato(separador).Escalado(Currency::casas, Arredondamento::MeioPar);
    if (bruto < std::numeric_limits<qint64>::min() || bruto > std::numeric_limits<qint64>::max())
        GrandeDemais(*this);
    return Currency::DeBruto(qint64(bruto));
}

QString Conteudo::Texto(int maximo) const
{
    QString texto = Texto();
    ConferirComprimento(texto, maximo);
    return texto;
}

void Conteudo::RecusarComprimento(const QString& texto, int maximo) const
{
    // A character beyond the first plane takes two units of the text.
    const auto caracteres = texto.size() - std::ranges::count_if(texto, [](QChar c) { return c.isLowSurrogate(); });
    if (caracteres > maximo)
        Recusar(QString("o valor tem %1 caracteres, e o máximo é %2.").arg(caracteres).arg(maximo));
}

Posicao Conteudo::Lugar() const
{
    return documento_ ? documento_->LugarDa(marca_) : Posicao{0, 0};
}

void Conteudo::Recusar(const QString& motivo) const
{
    const Posicao onde = Lugar();
    if (!documento_)
        throw EVEVaDFeErro(motivo.left(1).toUpper() + motivo.mid(1));
    const std::string_view nome = documento_->NomeDa(marca_);
    if (onde.linha == 0)
        throw EVEVaDFeErro(QString("O elemento <%1> não tem um valor do seu tipo: %2")
                               .arg(QString::fromUtf8(nome.data(), qsizetype(nome.size())), motivo));
    throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3> não tem um valor do seu "
                               "tipo: %4")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(QString::fromUtf8(nome.data(), qsizetype(nome.size())), motivo));
}

QDate Conteudo::Data(TdfeTipoCampo tipo) const
{
    return Vazio() ? QDate()
                   : DataPor(*this, tipo == tcDatCFe    ? "yyyymmdd"
                                    : tipo == tcDatVcto ? "dd/mm/yyyy"
                                                        : "yyyy-mm-dd");
}

QTime Conteudo::Hora(TdfeTipoCampo tipo) const
{
    if (Vazio())
        return {};
    const std::string_view mascara = tipo == tcHorCFe ? "hhnnss" : "hh:nn:ss";
    if (bytes_.size() != mascara.size())
        Recusar(QString("\"%1\" não é uma hora válida.").arg(Bruto()));
    return HoraPor(*this, mascara);
}

QDateTime Conteudo::DataHora() const
{
    if (Vazio())
        return {};
    const QDate data = Data();
    const QTime hora = HoraPor(*this, "yyyy-mm-ddThh:nn:ss");
    const std::optional<Fuso> fuso = FusoEscrito(bytes_);
    if (!fuso) {
        // Seconds and their fraction alone, or else a text that is no moment.
        std::string_view resto = bytes_.substr(std::min<size_t>(bytes_.size(), 19));
        if (resto.starts_with('.') && resto.size() > 1)
            resto.remove_prefix(std::min(resto.find_first_not_of("0123456789", 1), resto.size()));
        if (!resto.empty())
            Recusar(QString("\"%1\" não é uma data e hora válida.").arg(Bruto()));
        return QDateTime(data, hora);
    }
    // Qt holds an offset of zero as UTC, which is written "+00:00"; "-00:00" keeps its sign in a zone of its own.
    if (fuso->segundos == 0 && fuso->negativo)
        return QDateTime(data, hora, QTimeZone(kZonaSemFusoConhecido));
    return QDateTime(data, hora, Qt::OffsetFromUTC, fuso->segundos);
}

QDateTime Conteudo::DataHoraDiaPrimeiro() const
{
    if (Vazio())
        return {};
    constexpr std::string_view mascara = "dd/mm/yyyy hh:nn:ss";
    if (bytes_.size() != mascara.size())
        Recusar(QString("\"%1\" não é uma data e hora válida.").arg(Bruto()));
    return QDateTime(DataPor(*this, mascara), HoraPor(*this, mascara));
}

QTime Conteudo::HoraEMinuto() const
{
    if (Vazio())
        return {};
    constexpr std::string_view mascara = "hh:nn";
    const QTime hora(NumeroEm(bytes_, mascara, "hh"), NumeroEm(bytes_, mascara, "nn"));
    const bool segundos =
        bytes_.size() == 5 || (bytes_.size() == 8 && bytes_[5] == ':' && Digito(bytes_[6]) && Digito(bytes_[7]));
    if (!hora.isValid() || !segundos || !SeparadoresDe(bytes_, mascara))
        Recusar(QString("\"%1\" não é uma hora válida.").arg(Bruto()));
    return hora;
}

} // namespace velvora::dfe
