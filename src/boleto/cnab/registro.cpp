#include "boleto/cnab/registro.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/potencias_de_dez.h"
#include "base/texto.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velvora::boleto {
namespace {

char SemControle(char16_t letra)
{
    return letra < ' ' || letra == 0x7f ? ' ' : char(letra);
}

// Four UTF-16 characters in a word, as they lie in memory.
constexpr quint64 porLetra(quint64 valor)
{
    return valor * 0x0001000100010001;
}

bool SoAscii(const char16_t* letras, qsizetype quantas)
{
    quint64 todas = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    if (quantas >= 8) {
        __m128i oito = _mm_setzero_si128();
        for (; i + 8 <= quantas; i += 8)
            oito = _mm_or_si128(oito, _mm_loadu_si128(reinterpret_cast<const __m128i*>(letras + i)));
        const __m128i altos = _mm_and_si128(oito, _mm_set1_epi16(short(0xff80)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(altos, _mm_setzero_si128())) != 0xffff)
            return false;
    }
#endif
    for (; i + 4 <= quantas; i += 4) {
        quint64 quatro;
        std::memcpy(&quatro, letras + i, sizeof quatro);
        todas |= quatro;
    }
    for (; i < quantas; ++i)
        todas |= letras[i];
    return (todas & porLetra(0xff80)) == 0;
}

// ASCII characters to their bytes, four at a time where none of them is a control character.
char* AsciiEmBytes(const char16_t* letras, qsizetype quantas, char* destino)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight at a time, where none is below the blank nor DEL. Being ASCII, they compare alike signed.
    for (; i + 8 <= quantas; i += 8, destino += 8) {
        const __m128i oito = _mm_loadu_si128(reinterpret_cast<const __m128i*>(letras + i));
        const __m128i controles =
            _mm_or_si128(_mm_cmplt_epi16(oito, _mm_set1_epi16(' ')), _mm_cmpeq_epi16(oito, _mm_set1_epi16(0x7f)));
        if (_mm_movemask_epi8(controles) != 0)
            std::transform(letras + i, letras + i + 8, destino, SemControle);
        else
            _mm_storel_epi64(reinterpret_cast<__m128i*>(destino), _mm_packus_epi16(oito, oito));
    }
#endif
    for (; std::endian::native == std::endian::little && i + 4 <= quantas; i += 4, destino += 4) {
        quint64 quatro;
        std::memcpy(&quatro, letras + i, sizeof quatro);
        // Bit 7 of a character plus 0x60 is set from the blank on; that of the character plus 1, only for DEL.
        const quint64 imprimiveis = (quatro + porLetra(0x60)) & ~(quatro + porLetra(1)) & porLetra(0x80);
        if (imprimiveis != porLetra(0x80)) {
            std::transform(letras + i, letras + i + 4, destino, SemControle);
            continue;
        }
        const auto bytes = quint32((quatro & 0xff) | ((quatro >> 8) & 0xff00) | ((quatro >> 16) & 0xff0000) |
                                   ((quatro >> 24) & 0xff000000));
        std::memcpy(destino, &bytes, sizeof bytes);
    }
    return std::transform(letras + i, letras + quantas, destino, SemControle);
}

// Whether Windows-1252 has the character as the byte of its Latin-1 code: ASCII, and the letters and signs from
// 0xA0 on.
bool EhLatin1(char16_t letra)
{
    return letra < 0x80 || (letra >= 0xa0 && letra <= 0xff);
}

// AsciiEmBytes, in one pass with the check: false, with the bytes left undefined, where a character is not ASCII.
// With `latin1`, the same of the characters that EhLatin1 takes.
template <bool latin1 = false>
bool CopiarAscii(const char16_t* letras, qsizetype quantas, char* destino)
{
#if defined(__SSE2__)
    // Eight characters at a time, or four for a short text, the last ones over some already copied.
    __m128i fora = _mm_setzero_si128(); // set where a character is not one of those taken
    const auto copiar = [&](__m128i letra, qsizetype de, int quantos, int emCada) {
        if constexpr (latin1) {
            const __m128i deControle = _mm_and_si128(_mm_cmpgt_epi16(letra, _mm_set1_epi16(0x7f)),
                                                     _mm_cmplt_epi16(letra, _mm_set1_epi16(0xa0)));
            fora = _mm_or_si128(fora, _mm_or_si128(deControle, _mm_and_si128(letra, _mm_set1_epi16(short(0xff00)))));
        } else {
            fora = _mm_or_si128(fora, _mm_and_si128(letra, _mm_set1_epi16(short(0xff80))));
        }
        const __m128i controles =
            _mm_or_si128(_mm_cmplt_epi16(letra, _mm_set1_epi16(' ')), _mm_cmpeq_epi16(letra, _mm_set1_epi16(0x7f)));
        if ((_mm_movemask_epi8(controles) & emCada) != 0) {
            std::transform(letras + de, letras + de + quantos, destino + de, SemControle);
        } else if (quantos == 8) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(destino + de), _mm_packus_epi16(letra, letra));
        } else {
            const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(letra, letra));
            std::memcpy(destino + de, &bytes, sizeof bytes);
        }
    };
    const auto oito = [&](qsizetype de) {
        copiar(_mm_loadu_si128(reinterpret_cast<const __m128i*>(letras + de)), de, 8, 0xffff);
    };
    const auto quatro = [&](qsizetype de) {
        copiar(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(letras + de)), de, 4, 0xff);
    };
    if (quantas >= 8) {
        qsizetype i = 0;
        for (; i + 8 <= quantas; i += 8)
            oito(i);
        if (i < quantas)
            oito(quantas - 8);
    } else if (quantas >= 4) {
        quatro(0);
        quatro(quantas - 4);
    } else {
        bool tomadas = true;
        for (qsizetype i = 0; i < quantas; ++i) {
            tomadas &= latin1 ? EhLatin1(letras[i]) : letras[i] < 0x80;
            destino[i] = SemControle(letras[i]);
        }
        return tomadas;
    }
    return _mm_movemask_epi8(_mm_cmpeq_epi16(fora, _mm_setzero_si128())) == 0xffff;
#else
    if constexpr (latin1) {
        for (qsizetype i = 0; i < quantas; ++i) {
            if (!EhLatin1(letras[i]))
                return false;
            destino[i] = SemControle(letras[i]);
        }
        return true;
    }
    if (!SoAscii(letras, quantas))
        return false;
    AsciiEmBytes(letras, quantas, destino);
    return true;
#endif
}

// The characters of a UTF-16 text; null for one in another encoding.
const char16_t* EmUtf16(QAnyStringView texto)
{
    return texto.visit([](auto vista) -> const char16_t* {
        if constexpr (std::is_same_v<decltype(vista), QStringView>)
            return vista.utf16();
        else
            return nullptr;
    });
}

// A text in Windows-1252, with a blank for each control character: one byte for each character but the second
// half of a surrogate pair.
class EmBytes {
public:
    explicit EmBytes(QAnyStringView texto)
    {
        texto.visit([this](auto vista) {
            using Vista = decltype(vista);
            if constexpr (std::is_same_v<Vista, QStringView>) {
                utf16_ = vista;
                asciiEmUtf16_ = SoAscii(vista.utf16(), vista.size());
            } else if (std::all_of(vista.begin(), vista.end(), [](auto c) { return uchar(c) < 0x80; })) {
                ascii_ = QLatin1StringView(vista.data(), vista.size());
            } else {
                convertido_ = vista.toString();
                utf16_ = convertido_;
            }
        });
    }

    qsizetype Tamanho() const
    {
        if (utf16_.isNull())
            return ascii_.size();
        if (asciiEmUtf16_)
            return utf16_.size();
        return utf16_.size() - std::count_if(utf16_.begin(), utf16_.end(), [](QChar c) { return c.isLowSurrogate(); });
    }

    /// At most the first `limite` bytes; gives their end.
    char* Escrever(char* destino, qsizetype limite) const
    {
        if (utf16_.isNull()) {
            const qsizetype quantos = std::min(limite, ascii_.size());
            return std::transform(ascii_.begin(), ascii_.begin() + quantos, destino,
                                  [](char c) { return SemControle(uchar(c)); });
        }
        if (asciiEmUtf16_)
            return AsciiEmBytes(utf16_.utf16(), std::min(limite, utf16_.size()), destino);
        char* const fim = destino + limite;
        for (auto letra = utf16_.begin(); letra != utf16_.end() && destino != fim; ++letra) {
            if (letra->unicode() < 0x80)
                *destino++ = SemControle(letra->unicode());
            else if (!letra->isLowSurrogate())
                destino = CodificarEm(destino, QStringView(letra, 1));
        }
        return destino;
    }

private:
    QStringView utf16_;
    bool asciiEmUtf16_ = false;
    QLatin1StringView ascii_;
    QString convertido_;
};

// 10 to each power that a qint64 holds.
constexpr auto potenciasDe10 = PotenciasDeDez<qint64, 19>();

bool Cabe(qint64 numero, int largura)
{
    return numero >= 0 && largura > 0 && (largura >= int(potenciasDe10.size()) || numero < potenciasDe10[largura]);
}

// "00" to "99".
constexpr std::array<char, 200> doisDigitos = [] {
    std::array<char, 200> pares{};
    for (int i = 0; i < 100; ++i) {
        pares[2 * i] = char('0' + i / 10);
        pares[2 * i + 1] = char('0' + i % 10);
    }
    return pares;
}();

// `letra` from `de` to before `ate`. Most fills are a few bytes, for which a call to the library's fill costs more
// than the bytes: up to sixteen go in words that overlap where they must.
[[gnu::always_inline]] inline void Encher(char* de, char* ate, char letra)
{
    const qsizetype quantos = ate - de;
    const quint64 oito = quint64(uchar(letra)) * 0x0101010101010101;
    if (quantos > 16) {
        std::memset(de, letra, quantos);
    } else if (quantos >= 8) {
        std::memcpy(de, &oito, 8);
        std::memcpy(ate - 8, &oito, 8);
    } else if (quantos >= 4) {
        std::memcpy(de, &oito, 4);
        std::memcpy(ate - 4, &oito, 4);
    } else if (quantos > 0) {
        // One to three: the first, the middle and the last, which overlap as they must.
        de[0] = letra;
        de[quantos / 2] = letra;
        ate[-1] = letra;
    }
}

// With zeros before it, in exactly `largura` characters; it fits.
void ComZerosAntes(char* campo, int largura, qint64 numero)
{
    char* escrito = campo + largura;
    for (; numero >= 10; numero /= 100) {
        escrito -= 2;
        std::memcpy(escrito, &doisDigitos[2 * (numero % 100)], 2);
    }
    if (numero > 0 || escrito == campo + largura)
        *--escrito = char('0' + numero);
    Encher(campo, escrito, '0');
}

// Each Windows-1252 byte to its capital in the same code page; a letter whose capital the code page
// lacks, or that has no single capital (ß), stays as it is.
std::array<char, 256> TabelaDeMaiusculas()
{
    std::array<char, 256> tabela{};
    for (int byte = 0; byte < 256; ++byte) {
        const char original = char(byte);
        const QString letra = Decodificar(QByteArrayView(&original, 1), PaginaDeCodigo::Windows1252);
        const QString maiuscula = letra.toUpper();
        const QByteArray codificada = Codificar(maiuscula, PaginaDeCodigo::Windows1252);
        const bool volta = codificada.size() == 1 && Decodificar(codificada, PaginaDeCodigo::Windows1252) == maiuscula;
        tabela[byte] = volta ? codificada[0] : original;
    }
    return tabela;
}

// Each Windows-1252 byte to printable ASCII: itself, its letter without the accent, or a blank.
std::array<char, 256> TabelaSemAcentos()
{
    std::array<char, 256> tabela{};
    for (int byte = 0; byte < 256; ++byte) {
        const char original = char(byte);
        const QString sem = TirarAcentos(Decodificar(QByteArrayView(&original, 1), PaginaDeCodigo::Windows1252));
        const bool imprimivel = sem.size() == 1 && sem[0] >= u' ' && sem[0] <= u'~';
        tabela[byte] = imprimivel ? char(sem[0].unicode()) : ' ';
    }
    return tabela;
}

struct DataCivil {
    qint64 ano;
    int mes, dia;
};

// The Gregorian date of a Julian day, in integers: the days are counted in eras of 400 years from 1 March of
// the year 0, so that the leap day ends each year.
DataCivil DoDiaJuliano(qint64 juliano)
{
    constexpr qint64 dias400Anos = 146'097, doJulianoAo1DeMarcoDoAno0 = 1'721'120;
    const qint64 dias = juliano - doJulianoAo1DeMarcoDoAno0;
    const qint64 era = (dias >= 0 ? dias : dias - dias400Anos + 1) / dias400Anos;
    const qint64 doDaEra = dias - era * dias400Anos;                                                 // 0 to 146,096
    const qint64 anoDaEra = (doDaEra - doDaEra / 1460 + doDaEra / 36'524 - doDaEra / 146'096) / 365; // 0 to 399
    const qint64 doDoAno = doDaEra - (365 * anoDaEra + anoDaEra / 4 - anoDaEra / 100);               // 0 to 365
    const qint64 mesDesdeMarco = (5 * doDoAno + 2) / 153;                                            // 0 to 11
    const int dia = int(doDoAno - (153 * mesDesdeMarco + 2) / 5 + 1);
    const int mes = int(mesDesdeMarco < 10 ? mesDesdeMarco + 3 : mesDesdeMarco - 9);
    return {anoDaEra + era * 400 + (mes <= 2 ? 1 : 0), mes, dia};
}

[[noreturn]] void NaoCabe(const QString& valor, const char* campo)
{
    throw ErroDeCampo(QString("O campo \"%1\" da remessa não comporta %2.").arg(campo, valor));
}

// What follows a text in its field. A blank is there already: no position is written twice, and a record
// starts blank.
void Preencher(char* de, char* ate, char preenchimento)
{
    if (preenchimento != ' ')
        Encher(de, ate, preenchimento);
}

} // namespace

QString TextoLimpo(const QString& texto)
{
    // Printable ASCII, as most names and addresses are, is clean as it stands.
    if (std::all_of(texto.begin(), texto.end(), [](QChar letra) { return letra >= u' ' && letra <= u'~'; }))
        return texto;
    QString limpo = TirarAcentos(texto);
    for (QChar& letra : limpo) {
        if (letra.unicode() < 32 || letra.unicode() > 126)
            letra = ' ';
    }
    return limpo;
}

Registro::Registro(int tamanho) : tamanho_(tamanho)
{
    if (tamanho < 1 || tamanho > maior)
        throw std::logic_error("CNAB record longer than any layout's");
    bytes_.fill(' ');
}

Registro& Registro::Literal(int de, QAnyStringView texto)
{
    // ASCII, as a layout's literals and codes are, goes straight to its place: they are short, and a plain loop
    // over their few characters beats any wider step. Whatever the view holds, it is one byte or two a character.
    const bool emAscii = EmUtf16(texto) ? LiteralAscii(de, static_cast<const char16_t*>(texto.data()), texto.size())
                                        : LiteralAscii(de, static_cast<const uchar*>(texto.data()), texto.size());
    if (emAscii)
        return *this;
    const EmBytes bytes(texto);
    const qsizetype tamanho = bytes.Tamanho();
    bytes.Escrever(Campo(de, de + int(tamanho) - 1), tamanho);
    return *this;
}

Registro& Registro::LiteralDeC(int de, const char* texto)
{
    // Measured and checked in one pass, as a code is a few ASCII characters; any other goes the general way.
    qsizetype tamanho = 0;
    uchar todas = 0;
    for (; texto[tamanho] != '\0'; ++tamanho)
        todas |= uchar(texto[tamanho]);
    if (todas >= 0x80)
        return Literal(de, QAnyStringView(texto, tamanho));
    char* campo = Campo(de, de + int(tamanho) - 1);
    for (qsizetype i = 0; i < tamanho; ++i)
        campo[i] = SemControle(uchar(texto[i]));
    return *this;
}

template <typename Letra>
bool Registro::LiteralAscii(int de, const Letra* letras, qsizetype tamanho)
{
    char16_t todas = 0;
    for (qsizetype i = 0; i < tamanho; ++i)
        todas |= letras[i];
    if (todas >= 0x80)
        return false;
    char* campo = Campo(de, de + int(tamanho) - 1);
    for (qsizetype i = 0; i < tamanho; ++i)
        campo[i] = SemControle(letras[i]);
    return true;
}

void Registro::EscreverTexto(char* campo, int largura, QAnyStringView texto, char preenchimento)
{
    // Many of a title's texts are left empty (a complement, a guarantor): the field is its filling alone.
    if (texto.isEmpty())
        return Preencher(campo, campo + largura, preenchimento);
    // Only the characters that fit need be Latin-1, as most accented letters are, for the short way.
    if (const char16_t* letras = EmUtf16(texto)) {
        const qsizetype cabem = std::min<qsizetype>(texto.size(), largura);
        if (CopiarAscii<true>(letras, cabem, campo)) {
            Preencher(campo + cabem, campo + largura, preenchimento);
            return;
        }
        // Over all that the short way wrote, in one pass; the code page's own table takes what is not Latin-1.
        char* escrito = campo;
        char* const fim = campo + largura;
        for (qsizetype i = 0; i < texto.size() && escrito != fim; ++i) {
            const char16_t letra = letras[i];
            if (EhLatin1(letra))
                *escrito++ = SemControle(letra);
            else if (!QChar::isLowSurrogate(letra))
                escrito = CodificarEm(escrito, QStringView(letras + i, 1));
        }
        Encher(escrito, fim, preenchimento);
        return;
    }
    Preencher(EmBytes(texto).Escrever(campo, largura), campo + largura, preenchimento);
}

void Registro::EscreverTextos(char* campo, int largura, std::initializer_list<QAnyStringView> partes,
                              char preenchimento)
{
    char* const fim = campo + largura;
    char* escrito = campo;
    for (const QAnyStringView parte : partes) {
        // A part in ASCII UTF-16, as most are, the short way; any other over what that wrote, which goes back to
        // the blanks that the record had where the part takes fewer bytes.
        if (const char16_t* letras = EmUtf16(parte)) {
            const qsizetype cabem = std::min<qsizetype>(parte.size(), fim - escrito);
            if (CopiarAscii(letras, cabem, escrito)) {
                escrito += cabem;
                continue;
            }
            char* const depois = EmBytes(parte).Escrever(escrito, fim - escrito);
            std::fill(depois, std::max(depois, escrito + cabem), ' ');
            escrito = depois;
            continue;
        }
        escrito = EmBytes(parte).Escrever(escrito, fim - escrito);
    }
    Preencher(escrito, fim, preenchimento);
}

void Registro::EscreverADireita(char* campo, int largura, QAnyStringView texto, char preenchimento)
{
    if (texto.isEmpty())
        return Preencher(campo, campo + largura, preenchimento);
    // A text whose characters that fit are ASCII UTF-16 keeps them, against the field's end: whatever follows them
    // takes no fewer bytes than characters but for pairs of surrogates, which cannot make the text narrower
    // than the field.
    if (const char16_t* letras = EmUtf16(texto)) {
        const qsizetype usados = std::min<qsizetype>(texto.size(), largura);
        if (CopiarAscii(letras, usados, campo + largura - usados))
            return Preencher(campo, campo + largura - usados, preenchimento);
    }
    // Over what the short way may have written.
    const EmBytes bytes(texto);
    const qsizetype usados = std::min<qsizetype>(bytes.Tamanho(), largura);
    Encher(campo, campo + largura - usados, preenchimento);
    bytes.Escrever(campo + largura - usados, usados);
}

void Registro::EscreverDigitos(char* campo, int largura, QAnyStringView texto, Lado preencherA, char preenchimento)
{
    // Only ASCII characters encode as digits. The first digits of too many: they are copied from the left in one
    // pass, which stops when the field is full, and moved right if they are fewer and filled on the left.
    texto.visit([&](auto vista) {
        char* escrito = campo;
        char* const fim = campo + largura;
        auto letra = vista.begin();
#if defined(__SSE2__)
        // Eight digits at a time, while they come eight together, as in a number with no marks.
        if constexpr (std::is_same_v<decltype(vista), QStringView>) {
            for (; vista.end() - letra >= 8 && fim - escrito >= 8; letra += 8, escrito += 8) {
                const __m128i oito = _mm_loadu_si128(reinterpret_cast<const __m128i*>(letra));
                const __m128i digitos = _mm_and_si128(_mm_cmpgt_epi16(oito, _mm_set1_epi16('0' - 1)),
                                                      _mm_cmplt_epi16(oito, _mm_set1_epi16('9' + 1)));
                if (_mm_movemask_epi8(digitos) != 0xffff)
                    break;
                _mm_storel_epi64(reinterpret_cast<__m128i*>(escrito), _mm_packus_epi16(oito, oito));
            }
            // The last few of a text of digits, as the last eight, over some already written.
            const auto faltam = vista.end() - letra;
            if (letra != vista.begin() && faltam > 0 && faltam < 8 && fim - escrito >= faltam) {
                const __m128i oito = _mm_loadu_si128(reinterpret_cast<const __m128i*>(letra + faltam - 8));
                const __m128i digitos = _mm_and_si128(_mm_cmpgt_epi16(oito, _mm_set1_epi16('0' - 1)),
                                                      _mm_cmplt_epi16(oito, _mm_set1_epi16('9' + 1)));
                if (_mm_movemask_epi8(digitos) == 0xffff) {
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(escrito + faltam - 8), _mm_packus_epi16(oito, oito));
                    letra += faltam;
                    escrito += faltam;
                }
            }
        }
#endif
        // Every character is written where the next digit goes, and stays only if it is one: what is left past
        // the digits is written over below.
        for (; letra != vista.end() && escrito != fim; ++letra) {
            char16_t codigo = 0;
            if constexpr (sizeof(*letra) == 1)
                codigo = uchar(*letra);
            else
                codigo = QChar(*letra).unicode();
            *escrito = char(codigo);
            escrito += codigo >= '0' && codigo <= '9';
        }
        const auto digitos = escrito - campo;
        if (digitos == largura)
            return;
        if (preencherA == Lado::Direita)
            return Encher(escrito, fim, preenchimento);
        std::memmove(fim - digitos, campo, digitos);
        Encher(campo, fim - digitos, preenchimento);
    });
}

void Registro::EscreverExato(char* campo, int largura, QAnyStringView texto, const char* nome)
{
    if (const char16_t* letras = EmUtf16(texto);
        letras && texto.size() == largura && CopiarAscii(letras, largura, campo))
        return;
    const EmBytes bytes(texto);
    if (bytes.Tamanho() != largura) {
        throw ErroDeCampo(QString("O campo \"%1\" da remessa deve ter %2 caracteres, mas contém \"%3\".")
                              .arg(nome, QString::number(largura), texto.toString()));
    }
    bytes.Escrever(campo, largura);
}

void Registro::EscreverNumero(char* campo, int largura, qint64 numero, const char* nome)
{
    if (!Cabe(numero, largura))
        NaoCabe(QString::number(numero), nome);
    ComZerosAntes(campo, largura, numero);
}

void Registro::EscreverValor(char* campo, int largura, Decimal valor, const char* nome)
{
    const qint64 centesimos = Escalar(valor, 2, Arredondamento::MeioPar);
    if (!Cabe(centesimos, largura))
        NaoCabe(FormatarMilhar(valor), nome);
    ComZerosAntes(campo, largura, centesimos);
}

void Registro::EscreverValor(char* campo, int largura, Currency valor, const char* nome)
{
    if (valor < 0)
        return EscreverValor(campo, largura, Decimal(valor), nome);
    // Ten-thousandths to hundredths, half to even, in integers.
    const qint64 bruto = valor.Bruto(), resto = bruto % 100;
    qint64 centesimos = bruto / 100;
    if (resto > 50 || (resto == 50 && centesimos % 2 == 1))
        ++centesimos;
    if (!Cabe(centesimos, largura))
        NaoCabe(FormatarMilhar(Decimal(valor)), nome);
    ComZerosAntes(campo, largura, centesimos);
}

void Registro::EscreverValor(char* campo, int largura, double valor, const char* nome)
{
    // A double whose hundredfold is a whole number lies within an ulp of that many hundredths, as a percentage
    // mostly does: it takes no decimal conversion. Anything else is taken as the Decimal that it makes.
    const double centesimos = valor * 100;
    if (valor >= 0 && centesimos < 1e15 && centesimos == std::floor(centesimos) && Cabe(qint64(centesimos), largura))
        return ComZerosAntes(campo, largura, qint64(centesimos));
    EscreverValor(campo, largura, Decimal(valor), nome);
}

const char* Registro::DigitosDaData(QDate data)
{
    // The titles of a file mostly share their few dates: the digits of the last ones are kept for the next fields,
    // each in the place that its day number picks.
    struct Digitos {
        qint64 juliano = std::numeric_limits<qint64>::min();
        char ddmmaaaa[8];
        bool cabe = false;
    };
    thread_local std::array<Digitos, 8> ultimas;
    const qint64 juliano = OuDiaZero(data).toJulianDay();
    Digitos& ultima = ultimas[std::size_t(juliano) % ultimas.size()];
    if (juliano != ultima.juliano) {
        const auto [ano, mes, dia] = DoDiaJuliano(juliano);
        ultima.juliano = juliano;
        ultima.cabe = ano >= 1 && ano <= 9999;
        const auto dois = [](char* onde, int valor) {
            onde[0] = char('0' + valor / 10);
            onde[1] = char('0' + valor % 10);
        };
        if (ultima.cabe) {
            dois(ultima.ddmmaaaa, dia);
            dois(ultima.ddmmaaaa + 2, mes);
            dois(ultima.ddmmaaaa + 4, int(ano / 100));
            dois(ultima.ddmmaaaa + 6, int(ano % 100));
        }
    }
    return ultima.cabe ? ultima.ddmmaaaa : nullptr;
}

void Registro::EscreverData(char* campo, int largura, QDate data)
{
    const char* const ddmmaaaa = largura == 6 || largura == 8 ? DigitosDaData(data) : nullptr;
    if (!ddmmaaaa)
        return EscreverExato(campo, largura, FormatarData(OuDiaZero(data), largura == 6 ? u"ddmmyy" : u"ddmmyyyy"),
                             "data");
    std::memcpy(campo, ddmmaaaa, 4);
    std::memcpy(campo + 4, ddmmaaaa + 8 - (largura - 4), largura - 4);
}

void Registro::EscreverAnoMesDia(char* campo, int largura, QDate data)
{
    const char* const ddmmaaaa = largura == 8 ? DigitosDaData(data) : nullptr;
    if (!ddmmaaaa)
        return EscreverExato(campo, largura, FormatarData(OuDiaZero(data), u"yyyymmdd"), "data");
    std::memcpy(campo, ddmmaaaa + 4, 4);
    std::memcpy(campo + 4, ddmmaaaa + 2, 2);
    std::memcpy(campo + 6, ddmmaaaa, 2);
}

Registro& Registro::SemAcentos()
{
    static const std::array<char, 256> semAcentos = TabelaSemAcentos();
    for (char& byte : std::span(bytes_.data(), tamanho_))
        byte = semAcentos[static_cast<unsigned char>(byte)];
    return *this;
}

Registro& Registro::EmMaiusculas()
{
    static const std::array<char, 256> maiusculas = TabelaDeMaiusculas();
    // Read once: the compiler cannot tell that the stores to the bytes below leave the length alone.
    char* const registro = bytes_.data();
    const int tamanho = tamanho_;
    const auto pelaTabela = [&](char* de, char* ate) {
        for (char* byte = de; byte != ate; ++byte)
            *byte = maiusculas[static_cast<unsigned char>(*byte)];
    };
    // ASCII's small letters thirty-two, sixteen or eight bytes at a time; the bytes beside one above ASCII by the
    // table.
    constexpr quint64 uns = 0x0101010101010101, altos = 0x8080808080808080;
    int i = 0;
#if defined(__SSE2__)
    // Compared as signed, a byte above ASCII is below 'a': the ASCII ones are done together, and each of the others
    // after, by the mask of the bytes above ASCII that this gives.
    const auto dezesseis = [](char* de) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(de));
        const __m128i pequenas =
            _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(bytes, _mm_set1_epi8('z' + 1)));
        bytes = _mm_sub_epi8(bytes, _mm_and_si128(pequenas, _mm_set1_epi8(0x20)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(de), bytes);
        return unsigned(_mm_movemask_epi8(bytes));
    };
    const auto acimaDoAscii = [&](char* de, unsigned quais) {
        for (; quais != 0; quais &= quais - 1) {
            char& byte = de[std::countr_zero(quais)];
            byte = maiusculas[static_cast<unsigned char>(byte)];
        }
    };
    for (; i + 32 <= tamanho; i += 32)
        acimaDoAscii(registro + i, dezesseis(registro + i) | dezesseis(registro + i + 16) << 16);
    for (; i + 16 <= tamanho; i += 16)
        acimaDoAscii(registro + i, dezesseis(registro + i));
#endif
    for (; i + 8 <= tamanho; i += 8) {
        quint64 oito;
        std::memcpy(&oito, registro + i, 8);
        if (oito & altos) {
            pelaTabela(registro + i, registro + i + 8);
            continue;
        }
        const quint64 desdeA = oito + (0x80 - 'a') * uns, depoisDeZ = oito + (0x80 - 'z' - 1) * uns;
        oito -= (desdeA & ~depoisDeZ & altos) >> 2; // 0x80 >> 2 is the distance from a small letter to its capital
        std::memcpy(registro + i, &oito, 8);
    }
    pelaTabela(registro + i, registro + tamanho);
    return *this;
}

void Registro::CopiarNumerado(char* destino, int de, int ate, qint64 numero, const char* campo) const
{
    if (de < 1 || ate < de || ate > tamanho_ || AlgumaTomada(de - 1, ate))
        PosicoesInvalidas(de, ate);
    std::memcpy(destino, bytes_.data(), tamanho_);
    EscreverNumero(destino + de - 1, ate - de + 1, numero, campo);
}

void Registro::PosicoesInvalidas(int de, int ate)
{
    throw std::logic_error(
        qPrintable(QString("CNAB field %1-%2 is outside the record or written twice").arg(de).arg(ate)));
}

bool Registro::AlgumaTomada(int inicio, int fim) const
{
    for (int palavra = inicio / 64; palavra * 64 < fim; ++palavra) {
        const int de = std::max(inicio - palavra * 64, 0), ate = std::min(fim - palavra * 64, 64);
        if ((escritas_[palavra] & ((~quint64(0) >> (64 - (ate - de))) << de)) != 0)
            return true;
    }
    return false;
}

bool Registro::TomarPalavras(int inicio, int fim)
{
    bool tomada = false;
    for (int palavra = inicio / 64; palavra * 64 < fim; ++palavra) {
        const int de = std::max(inicio - palavra * 64, 0), ate = std::min(fim - palavra * 64, 64);
        const quint64 bits = (~quint64(0) >> (64 - (ate - de))) << de;
        tomada |= (escritas_[palavra] & bits) != 0;
        escritas_[palavra] |= bits;
    }
    return tomada;
}

} // namespace velvora::boleto
