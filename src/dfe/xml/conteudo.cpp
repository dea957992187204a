// The conversions of an element's content. Numbers in the documents' own form take a short road that allocates nothing.
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "dfe/erro.h"
#include "dfe/fuso_horario.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/texto_xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <QTimeZone>

namespace velvora::dfe {
namespace {

constexpr bool Digito(char c)
{
    return c >= '0' && c <= '9';
}

/// Digits with a point and at most four decimals.
std::optional<Currency> MoedaSimples(std::string_view texto)
{
    constexpr size_t kMaiorSemEstouro = 14;
    if (texto.size() > kMaiorSemEstouro)
        return std::nullopt;
    qint64 digitos = 0;
    qint64 escala = Currency::escala;
    bool depoisDoPonto = false;
    for (const char c : texto) {
        if (c == '.' && !depoisDoPonto) {
            depoisDoPonto = true;
            continue;
        }
        if (!Digito(c) || escala == 1)
            return std::nullopt;
        digitos = digitos * 10 + (c - '0');
        if (depoisDoPonto)
            escala /= 10;
    }
    return Currency::DeBruto(digitos * escala);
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

QDate DataPor(const Conteudo& conteudo, std::string_view mascara)
{
    const std::string_view texto = conteudo.Bytes();
    const int ano = NumeroEm(texto, mascara, "yyyy");
    const QDate data(ano, NumeroEm(texto, mascara, "mm"), NumeroEm(texto, mascara, "dd"));
    if (ano < 0 || !data.isValid())
        throw EVEVaDFeErro(QString("\"%1\" não é uma data válida.").arg(conteudo.Bruto()));
    return data;
}

[[noreturn]] void GrandeDemais(const Conteudo& conteudo)
{
    throw EVEVaDFeErro(QString("O número \"%1\" é grande demais para o seu campo.").arg(conteudo.Bruto()));
}

/// Digits with at most one separator and a sign: a number in any writing, whatever its size.
bool EscritoComoNumero(std::string_view texto)
{
    if (texto.starts_with('-'))
        texto.remove_prefix(1);
    const size_t separador = texto.find_first_of(".,");
    const auto soDigitos = [](std::string_view parte) { return std::ranges::all_of(parte, Digito); };
    if (separador == std::string_view::npos)
        return !texto.empty() && soDigitos(texto);
    return separador > 0 && soDigitos(texto.substr(0, separador)) && soDigitos(texto.substr(separador + 1));
}

QString Decodificado(std::string_view bytes)
{
    const QByteArrayView vista(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Eight letters at a time: a letter beyond ASCII has its high bit set.
    uint64_t altos = 0;
    size_t lugar = 0;
    for (; lugar + sizeof altos <= bytes.size(); lugar += sizeof altos) {
        uint64_t oito;
        std::memcpy(&oito, bytes.data() + lugar, sizeof oito);
        altos |= oito;
    }
    for (; lugar < bytes.size(); ++lugar)
        altos |= static_cast<unsigned char>(bytes[lugar]);
    const bool ascii = (altos & 0x8080808080808080ULL) == 0;
    return ascii ? QString::fromLatin1(vista) : DecodificarDetectando(vista);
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
    if (!hora.isValid())
        throw EVEVaDFeErro(QString("\"%1\" não é uma hora válida.").arg(conteudo.Bruto()));
    return hora;
}

} // namespace

Conteudo::Conteudo(std::string_view bytes) : bytes_(bytes)
{
    while (!bytes_.empty() && static_cast<unsigned char>(bytes_.front()) <= ' ')
        bytes_.remove_prefix(1);
    while (!bytes_.empty() && static_cast<unsigned char>(bytes_.back()) <= ' ')
        bytes_.remove_suffix(1);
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
    const std::string_view esperado(codigo);
    if (!ascii || !SoAscii(esperado))
        return QAnyStringView::compare(QUtf8StringView(bytes_), esperado, Qt::CaseInsensitive) == 0;
    return bytes_.size() == esperado.size() && qstrnicmp(bytes_.data(), esperado.data(), bytes_.size()) == 0;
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
    if (TemCData())
        return SemCData(bytes_, true);
    const QString bruto = Decodificado(bytes_);
    return bytes_.find('&') == std::string_view::npos ? bruto : ResolverReferencias(bruto);
}

qint64 Conteudo::Longo() const
{
    qint64 numero = 0;
    for (const char c : bytes_) {
        if (Digito(c) &&
            (__builtin_mul_overflow(numero, 10, &numero) || __builtin_add_overflow(numero, c - '0', &numero)))
            GrandeDemais(*this);
    }
    return numero;
}

int Conteudo::Inteiro() const
{
    const qint64 numero = Longo();
    if (numero > std::numeric_limits<int>::max())
        GrandeDemais(*this);
    return static_cast<int>(numero);
}

double Conteudo::Real() const
{
    double numero = 0;
    const char* fim = bytes_.data() + bytes_.size();
    if (Vazio() || (std::from_chars(bytes_.data(), fim, numero).ptr == fim && std::isfinite(numero)))
        return numero;
    const std::optional<double> lido = LerDouble(Bruto());
    if (!lido && EscritoComoNumero(bytes_))
        GrandeDemais(*this);
    return lido.value_or(0);
}

std::optional<double> Conteudo::Numero() const
{
    // Plain digits with a point, as a layout's version is written, are read without the general parser.
    double numero = 0;
    const char* fim = bytes_.data() + bytes_.size();
    if (const auto lido = std::from_chars(bytes_.data(), fim, numero);
        !Vazio() && lido.ec == std::errc() && lido.ptr == fim && std::isfinite(numero))
        return numero;
    return LerDouble(Texto());
}

Currency Conteudo::Moeda() const
{
    if (const auto simples = MoedaSimples(bytes_))
        return *simples;
    const std::optional<Currency> lida = LerCurrency(Bruto());
    if (!lida && EscritoComoNumero(bytes_))
        GrandeDemais(*this);
    return lida.value_or(0);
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
    return Vazio() ? QTime() : HoraPor(*this, tipo == tcHorCFe ? "hhnnss" : "hh:nn:ss");
}

QDateTime Conteudo::DataHora() const
{
    if (Vazio())
        return {};
    const QDate data = Data();
    const QTime hora = HoraPor(*this, "yyyy-mm-ddThh:nn:ss");
    const std::optional<Fuso> fuso = FusoEscrito(bytes_);
    if (!fuso)
        return QDateTime(data, hora);
    // Qt holds an offset of zero as UTC, which is written "+00:00"; "-00:00" keeps its sign in a zone of its own.
    if (fuso->segundos == 0 && fuso->negativo)
        return QDateTime(data, hora, QTimeZone(kZonaSemFusoConhecido));
    return QDateTime(data, hora, Qt::OffsetFromUTC, fuso->segundos);
}

} // namespace velvora::dfe
