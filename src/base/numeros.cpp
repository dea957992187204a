/*
 * Turns Decimal values into Brazilian text and reads text back into numbers. Plain formatting runs
 * from FormatarDecimal through AcrescentarDecimal and EscreverDecimal to EscreverEscalado, which
 * lays out the digits of an integer that is already rounded. FormatarNumero takes its pictures
 * from a cache kept per thread, and SemSinal fits the output of that same plain formatting to a
 * picture. On the way back, NotacaoC settles the separators for LerDouble, LerCurrency and
 * LerDecimal. The Ler functions answer bad text with no value, which the Para and DoCampo
 * functions turn into exceptions.
 */
#include "base/numeros.h"

#include "base/acrescentar_bytes.h"
#include "base/erro.h"
#include "base/texto.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace velvora {
namespace {

// Works from right to left, so that a point already inserted never shifts a position still to
// come: "1234567" becomes "1234.567", then "1.234.567". Stopping at the first digit keeps "-123"
// from becoming "-.123".
void SepararMilhares(QString& texto, qsizetype fimDosInteiros)
{
    const qsizetype primeiroDigito = texto.startsWith('-') ? 1 : 0;
    for (qsizetype posicao = fimDosInteiros - 3; posicao > primeiroDigito; posicao -= 3)
        texto.insert(posicao, '.');
}

bool EhMarcador(QChar c)
{
    return c == '0' || c == '#' || c == '.' || c == ',';
}

/// One section of a picture, taken apart.
struct Mascara {
    explicit Mascara(QStringView secao)
    {
        // The first unbroken run of markers is the number. What stands before it is the prefix and
        // what follows is the suffix, including markers that come after a break.
        const auto inicio = std::find_if(secao.begin(), secao.end(), EhMarcador);
        const auto fim = std::find_if_not(inicio, secao.end(), EhMarcador);
        prefixo = QStringView(secao.begin(), inicio).toString().remove('"').remove('\'');
        sufixo = QStringView(fim, secao.end()).toString().remove('"').remove('\'');
        temDigitos = inicio != fim;

        QString marcadores = QStringView(inicio, fim).toString();
        milhares = marcadores.contains(',');
        marcadores.remove(',');
        const QString inteiros = marcadores.section('.', 0, 0);
        const QString decimais = marcadores.section('.', 1, 1);
        // Counts from the leftmost "0" to the end, so a "#" to its right is also always shown:
        // "#,##0" loses its comma and gives 4 - 3 = 1, while "00,000" gives 5.
        inteirosFixos = inteiros.contains('0') ? inteiros.size() - inteiros.indexOf('0') : 0;
        // With no "0" among the decimals, lastIndexOf gives -1 and the count is 0. "00##" gives 2
        // fixed places out of 4.
        casasFixas = decimais.lastIndexOf('0') + 1;
        casas = decimais.size();
    }

    QString SemSinal(Decimal valor) const
    {
        // Without markers the whole section went into the prefix, so a section can be plain text
        // that ignores the value.
        if (!temDigitos)
            return prefixo;

        // The sign is the caller's to add, since a section of its own for negatives shows them its
        // own way.
        const QString numero = FormatarDecimal(valor, casas).remove('-');
        QString inteiros = numero.section(',', 0, 0);
        QString decimais = numero.section(',', 1, 1);
        // A lone zero counts as no digit, so 0.5 under "#.#" gives ",5" and under "0.#" gives
        // "0,5". Padding comes before the thousands points, so that the added zeros are grouped
        // too.
        inteiros = (inteiros == "0" ? QString() : inteiros).rightJustified(inteirosFixos, '0');
        if (milhares)
            SepararMilhares(inteiros, inteiros.size());
        // Under "0.00##", 1.5 arrives with the decimals "5000" and is cut back to "50", where the
        // two fixed places stop the loop.
        while (decimais.size() > casasFixas && decimais.endsWith('0'))
            decimais.chop(1);
        return prefixo + inteiros + (decimais.isEmpty() ? "" : ",") + decimais + sufixo;
    }

    QString prefixo, sufixo;
    bool temDigitos, milhares;
    int inteirosFixos, casasFixas, casas;
};

/// A picture's sections: for any value, for negatives and for zero; the last two only when given.
struct Picture {
    std::array<std::optional<Mascara>, 3> secoes;
};

/// A report formats thousands of values with a handful of pictures, so each is taken apart once.
const Picture& PictureOf(QStringView mascara)
{
    constexpr size_t guardadas = 32;
    thread_local std::vector<std::pair<QString, Picture>> pictures;
    for (const auto& [texto, picture] : pictures) {
        if (texto == mascara)
            return picture;
    }
    // Room for all from the start, so that adding one moves none that a caller holds.
    if (pictures.size() >= guardadas)
        pictures.clear();
    // The reference returned stays good until a later call on this thread brings a new picture to
    // a full cache and clears it, so it is for immediate use.
    pictures.reserve(guardadas);
    const QList<QStringView> secoes = (mascara.isEmpty() ? u"0.##########" : mascara).split(';');
    Picture picture;
    picture.secoes[0].emplace(secoes[0]);
    // value() gives an empty view past the end of the list, so an absent section and an empty one
    // are both left unset, and FormatarNumero falls back on the first.
    for (qsizetype secao = 1; secao < std::ssize(picture.secoes); ++secao) {
        if (!secoes.value(secao).isEmpty())
            picture.secoes[secao].emplace(secoes[secao]);
    }
    return pictures.emplace_back(mascara.toString(), std::move(picture)).second;
}

/// The text in the C notation, with no thousands separators.
QString NotacaoC(QStringView texto)
{
    QString numero = texto.trimmed().toString();
    const qsizetype virgula = numero.lastIndexOf(',');
    const qsizetype ponto = numero.lastIndexOf('.');
    if (virgula >= 0 && ponto >= 0)
        numero.remove(virgula > ponto ? '.' : ',');
    // A lone mark is a decimal one, so "1.234" is a little over one. A single kind of mark that
    // repeats, as in "1.234.567", stays repeated and is refused by the parsers.
    return numero.replace(',', '.');
}

// Both texts go into a single arg call, which fills the places in one pass, so a "%2" inside the
// user's text is not taken for a place.
template <typename Numero>
Numero Exigir(std::optional<Numero> valor, QStringView texto, const char* especie)
{
    if (!valor)
        throw ErroDeConversao(QString("\"%1\" não é um %2 válido.").arg(texto, QString(especie)));
    return *valor;
}

} // namespace

// Writes no terminator. `casas` may be at most 38: the casas + 1 digits, a separator and a sign
// then just fill maiorDecimal.
char* EscreverEscalado(char* destino, __int128 escalado, int casas, char separador)
{
    unsigned __int128 resto = escalado < 0 ? -escalado : escalado;
    char texto[maiorDecimal];
    char* inicio = std::end(texto);
    // Fills the buffer from its end, lowest digit first, and goes on until casas + 1 digits are
    // out, so that one stands before the separator: 5 with two places gives "5", "05", then
    // "0,05".
    const auto digitos = [&](auto numero) {
        for (int feitos = 0; numero != 0 || feitos <= casas; ++feitos) {
            if (feitos == casas && casas > 0 && separador != '\0')
                *--inicio = separador;
            *--inicio = char('0' + numero % 10);
            numero /= 10;
        }
    };
    // A division of 128 bits costs many times one of 64, and amounts almost always fit in 64.
    if (resto <= std::numeric_limits<quint64>::max())
        digitos(quint64(resto));
    else
        digitos(resto);
    if (escalado < 0)
        *--inicio = '-';
    const size_t tamanho = size_t(std::end(texto) - inicio);
    std::memcpy(destino, inicio, tamanho);
    return destino + tamanho;
}

char* EscreverDecimal(char* destino, Decimal valor, int casas, char separador)
{
    constexpr int maximoDeCasas = 30;
    // The bounded count must serve both the scaling and the writing, or the separator would land
    // in the wrong place.
    casas = std::clamp(casas, 0, maximoDeCasas);
    return EscreverEscalado(destino, valor.Escalado(casas, Arredondamento::MeioFora), casas, separador);
}

void AcrescentarDecimal(QByteArray& destino, Decimal valor, int casas, char separador)
{
    char texto[maiorDecimal];
    AcrescentarBytes(destino, QByteArrayView(texto, EscreverDecimal(texto, valor, casas, separador)));
}

QString FormatarDecimal(Decimal valor, int casas, char separador)
{
    QByteArray texto;
    AcrescentarDecimal(texto, valor, casas, separador);
    return QString::fromLatin1(texto);
}

QString FormatarMilhar(Decimal valor, int casas)
{
    QString texto = FormatarDecimal(valor, casas);
    SepararMilhares(texto, casas > 0 ? texto.indexOf(',') : texto.size());
    return texto;
}

QString FormatarNumero(QStringView mascara, Decimal valor)
{
    const Picture& picture = PictureOf(mascara);
    const Mascara& geral = picture.secoes[0].value();
    // The section is chosen by the value as rounded for display, not as given: -0.001 under
    // "0.00;(0.00)" rounds to 0, so it is shown as "0,00" and not as "(0,00)".
    const __int128 mostrado = valor.Escalado(geral.casas, Arredondamento::MeioFora);

    const qsizetype propria = mostrado < 0 ? 1 : mostrado == 0 ? 2 : 0;
    if (propria > 0 && picture.secoes[propria])
        return picture.secoes[propria]->SemSinal(valor);
    // The minus goes before the prefix: -5 under "R$ ,0.00" gives "-R$ 5,00".
    return (mostrado < 0 ? "-" : "") + geral.SemSinal(valor);
}

QString FormataValorDireita(int largura, int casas, Decimal valor)
{
    return FormatarDecimal(valor, casas).rightJustified(largura);
}

QString FormataEncerrante(Decimal valor)
{
    return FormatarNumero(u"00,000.000", valor);
}

std::optional<qint64> LerInteiro(QStringView texto)
{
    // Plain digits that cannot overflow, as most are, read without the general parser.
    if (!texto.isEmpty() && texto.size() <= 18) {
        quint64 valor = 0; // unsigned, so that what a character that is no digit makes of it is only discarded
        bool digitos = true;
        for (const QChar letra : texto) {
            const char16_t codigo = letra.unicode();
            digitos &= codigo >= u'0' && codigo <= u'9';
            valor = valor * 10 + (codigo - u'0');
        }
        if (digitos)
            return qint64(valor);
    }
    // Blanks, signs and longer texts end up here, where a number beyond 64 bits is reported as
    // invalid.
    bool valido = false;
    const qint64 valor = texto.trimmed().toLongLong(&valido);
    return valido ? std::optional(valor) : std::nullopt;
}

std::optional<double> LerDouble(QStringView texto)
{
    bool valido = false;
    const double valor = NotacaoC(texto).toDouble(&valido);
    // Qt reads "inf" and "nan" as valid doubles, which are no amounts to calculate with.
    return valido && std::isfinite(valor) ? std::optional(valor) : std::nullopt;
}

std::optional<Currency> LerCurrency(QStringView texto)
{
    constexpr double limite = 9.2e14;
    const std::optional<double> aproximado = LerDouble(texto);
    if (!aproximado || std::abs(*aproximado) > limite)
        return std::nullopt;

    // Money holds up to 19 digits and a double only 15, so large values are read digit by digit.
    constexpr double exatoEmDouble = 1e11;
    if (std::abs(*aproximado) >= exatoEmDouble) {
        const QString numero = NotacaoC(texto);
        // The decimals are brought to the width of Currency::casas, so that joined to the integer
        // part they read as one count of Currency's smallest unit. A text with an exponent, such
        // as "1.5e12", cannot be joined that way and keeps the double's value.
        const QString decimais = AjustarDireita(numero.section('.', 1), Currency::casas, '0');
        if (const auto bruto = LerInteiro(numero.section('.', 0, 0) + decimais);
            bruto && !numero.contains('e', Qt::CaseInsensitive))
            return Currency::DeBruto(*bruto);
    }
    return Currency(*aproximado);
}

std::optional<Decimal> LerDecimal(QStringView texto)
{
    constexpr int maisDigitos = 37;
    const QString numero = NotacaoC(texto);
    QStringView resto(numero);
    const bool negativo = resto.startsWith('-');
    if (negativo || resto.startsWith('+'))
        resto = resto.sliced(1);
    __int128 digitos = 0;
    int significativos = 0, casas = 0;
    bool depoisDoPonto = false;
    for (const QChar c : resto) {
        if (c == '.' && !depoisDoPonto) {
            depoisDoPonto = true;
        } else if (c >= u'0' && c <= u'9') {
            // Leading zeros do not count as significant. The check after this step comes in time,
            // because even a 38th digit still fits in 128 bits.
            digitos = digitos * 10 + (c.unicode() - '0');
            if (digitos != 0 && ++significativos > maisDigitos)
                return std::nullopt;
            casas += depoisDoPonto;
        } else {
            return std::nullopt;
        }
    }
    // The comparison is with 0 or 1, so it refuses a text with no digit at all, such as "", "-" or
    // ",", while ",5" and "5," pass.
    if (resto.size() == depoisDoPonto)
        return std::nullopt;
    return Decimal(negativo ? -digitos : digitos, -casas);
}

qint64 ParaInteiro(QStringView texto)
{
    return Exigir(LerInteiro(texto), texto, "número inteiro");
}

double ParaDouble(QStringView texto)
{
    return Exigir(LerDouble(texto), texto, "número");
}

Currency ParaCurrency(QStringView texto)
{
    return Exigir(LerCurrency(texto), texto, "valor");
}

double NumeroDoCampo(const QString& campo, QStringView texto)
{
    if (const std::optional<double> numero = LerDouble(texto))
        return *numero;
    throw Recusa(QString("%1: \"%2\" não é um número válido.").arg(campo, texto));
}

Currency ValorDoCampo(const QString& campo, QStringView texto)
{
    if (const std::optional<Currency> valor = LerCurrency(texto))
        return *valor;
    throw Recusa(QString("%1: \"%2\" não é um valor válido.").arg(campo, texto));
}

bool EhNumero(QStringView texto)
{
    const std::optional<qint64> valor = LerInteiro(texto);
    return valor && std::in_range<qint32>(*valor);
}

int RetornaPrazoParcela(int parcela, const QString& prazos)
{
    // A part that is not an integer raises ErroDeConversao.
    return int(ParaInteiro(RetornaParteTexto(prazos, '/', parcela)));
}

} // namespace velvora
