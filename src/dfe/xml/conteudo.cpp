// The conversions of an element's content. Numbers in the documents' own form take a short road that allocates nothing.
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "dfe/erro.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/texto_xml.h"

#include <charconv>
#include <cmath>
#include <limits>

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

QString Conteudo::Bruto() const
{
    if (Vazio())
        return {};
    const QByteArrayView bytes(bytes_.data(), static_cast<qsizetype>(bytes_.size()));
    const bool ascii = std::ranges::all_of(bytes_, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? QString::fromLatin1(bytes) : DecodificarDetectando(bytes);
}

QString Conteudo::Texto() const
{
    return bytes_.find('&') == std::string_view::npos ? Bruto() : ResolverReferencias(Bruto());
}

qint64 Conteudo::Longo() const
{
    qint64 numero = 0;
    for (const char c : bytes_) {
        if (Digito(c) &&
            (__builtin_mul_overflow(numero, 10, &numero) || __builtin_add_overflow(numero, c - '0', &numero)))
            return 0;
    }
    return numero;
}

int Conteudo::Inteiro() const
{
    const qint64 numero = Longo();
    return numero <= std::numeric_limits<int>::max() ? static_cast<int>(numero) : 0;
}

double Conteudo::Real() const
{
    double numero = 0;
    const char* fim = bytes_.data() + bytes_.size();
    if (Vazio() || (std::from_chars(bytes_.data(), fim, numero).ptr == fim && std::isfinite(numero)))
        return numero;
    return LerDouble(Bruto()).value_or(0);
}

Currency Conteudo::Moeda() const
{
    if (const auto simples = MoedaSimples(bytes_))
        return *simples;
    return LerCurrency(Bruto()).value_or(0);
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
    return Vazio() ? QDateTime() : QDateTime(Data(), HoraPor(*this, "yyyy-mm-ddThh:nn:ss"));
}

} // namespace velvora::dfe
