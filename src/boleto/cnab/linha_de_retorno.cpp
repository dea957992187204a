/*
 * Reads the fields of one return record straight from its bytes. Each reader cuts its field with
 * Bytes, which tolerates a short line, and tries a quick path for plain ASCII or digits first.
 * Other content is decoded from Windows-1252 and handed to the general readers of text. Preencher
 * runs these readers over a table of fields to fill a title.
 */
#include "boleto/cnab/linha_de_retorno.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"

#include <QVarLengthArray>

#include <array>
#include <optional>

namespace velvora::boleto {
namespace {

// The characters of the bytes 128 to 255.
const std::array<char16_t, 128>& MetadeAlta()
{
    // Built at the first call and kept, so that later characters cost only a lookup.
    static const std::array<char16_t, 128> letras = [] {
        std::array<char16_t, 128> tabela{};
        for (int byte = 128; byte < 256; ++byte) {
            const char c = char(byte);
            tabela[byte - 128] = Decodificar(QByteArrayView(&c, 1), PaginaDeCodigo::Windows1252).at(0).unicode();
        }
        return tabela;
    }();
    return letras;
}

char16_t Decodificado(char byte)
{
    // A plain char may be signed, so without the cast a byte above 127 could become a negative
    // index.
    const auto sem = static_cast<unsigned char>(byte);
    return sem < 128 ? sem : MetadeAlta()[sem - 128];
}

// A field decoded where it is read, for the readers of numbers and dates; no field of a record is longer.
class Trecho {
public:
    // Up to 400 characters stay inside the object. Vista points into them, so the Trecho must live
    // as long as its view is used.
    explicit Trecho(QByteArrayView bytes) : letras_(bytes.size())
    {
        std::transform(bytes.begin(), bytes.end(), letras_.begin(), Decodificado);
    }

    QStringView Vista() const { return {letras_.data(), letras_.size()}; }

private:
    QVarLengthArray<char16_t, 400> letras_;
};

bool SoAlgarismos(QByteArrayView bytes)
{
    return !bytes.isEmpty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a field of digits alone that int64 holds, read where it lies; other fields go to the readers of text.
std::optional<qint64> SoNumero(QByteArrayView bytes)
{
    // Eighteen digits reach at most 10^18 - 1, which int64 holds; nineteen could overflow it.
    constexpr qsizetype cabem = 18;
    if (bytes.size() > cabem || !SoAlgarismos(bytes))
        return std::nullopt;
    qint64 numero = 0;
    for (const char c : bytes)
        numero = numero * 10 + (c - '0');
    return numero;
}

} // namespace

QByteArrayView LinhaDeRetorno::Bytes(int de, int ate) const
{
    // Positions from 1 become offsets from 0, held within the line. In a line of 10 bytes, 8 to 12
    // gives its last 3 bytes, and 12 to 15 gives an empty field.
    const qsizetype inicio = std::clamp<qsizetype>(de - 1, 0, bytes_.size());
    const qsizetype fim = std::clamp<qsizetype>(ate, inicio, bytes_.size());
    return bytes_.sliced(inicio, fim - inicio);
}

QChar LinhaDeRetorno::Letra(int posicao) const
{
    // Unlike the fields, a single character has no empty form to return, so a position past the
    // end throws.
    if (posicao < 1 || posicao > bytes_.size())
        throw std::out_of_range("CNAB return position outside the record");
    return Decodificado(bytes_[posicao - 1]);
}

QString LinhaDeRetorno::Texto(int de, int ate) const
{
    const QByteArrayView campo = Bytes(de, ate);
    if (std::all_of(campo.begin(), campo.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }))
        return QString::fromLatin1(campo);
    // Each byte gives exactly one UTF-16 character, so the size is known beforehand and the
    // transform fills all of it.
    QString texto(campo.size(), Qt::Uninitialized);
    std::transform(campo.begin(), campo.end(), texto.begin(), [](char byte) { return QChar(Decodificado(byte)); });
    return texto;
}

qint64 LinhaDeRetorno::Inteiro(int de, int ate) const
{
    const QByteArrayView campo = Bytes(de, ate);
    if (const auto numero = SoNumero(campo))
        return *numero;
    return LerInteiro(Trecho(campo).Vista()).value_or(0);
}

Currency LinhaDeRetorno::Valor(int de, int ate) const
{
    // Digits are hundredths: "0000000012345" is 123.45.
    if (const auto centavos = SoNumero(Bytes(de, ate)))
        return Currency::DeCentavos(*centavos);
    const Trecho trecho(Bytes(de, ate));
    const QStringView campo = trecho.Vista();
    if (campo.trimmed().isEmpty())
        return 0;
    // A sign or a letter is a damaged file, not an amount of zero.
    if (!SoDigitos(campo))
        throw ErroDeBoleto(
            QString("A linha %1 do arquivo de retorno tem um valor inválido nas posições %2 a %3: \"%4\".")
                .arg(numero_)
                .arg(de)
                .arg(ate)
                .arg(campo));
    return Currency::DeCentavos(campo.toLongLong());
}

QDate LinhaDeRetorno::Data(int de, int ate) const
{
    // Day, month and year of digits alone, as the masks read them; a year of two digits is of 1970 to 2069.
    const QByteArrayView campo = Bytes(de, ate);
    // Checking for digits first is what lets the SoNumero results be dereferenced below.
    if ((campo.size() == 6 || campo.size() == 8) && SoAlgarismos(campo)) {
        const int dia = int(*SoNumero(campo.first(2))), mes = int(*SoNumero(campo.sliced(2, 2)));
        const int ano = int(*SoNumero(campo.sliced(4)));
        // "050324" is 5 March 2024, as 24 is below 70, while "010170" falls in 1970. Zeros give
        // month 0, which QDate holds as an invalid date without an error.
        return QDate(campo.size() == 8 ? ano : ano + (ano < 70 ? 2000 : 1900), mes, dia);
    }
    const Trecho trecho(campo);
    const QStringView texto = trecho.Vista();
    return LerData(texto, texto.size() == 6 ? u"ddmmyy" : u"ddmmyyyy");
}

void LinhaDeRetorno::Preencher(TVEVaTitulo& titulo, std::span<const CampoDeRetorno> campos) const
{
    // The type of the title's member picks the reader. A refused amount throws midway, leaving the
    // fields before it already filled.
    for (const auto& [de, ate, destino] : campos) {
        if (const auto* texto = std::get_if<QString TVEVaTitulo::*>(&destino))
            titulo.** texto = Texto(de, ate);
        else if (const auto* valor = std::get_if<Currency TVEVaTitulo::*>(&destino))
            titulo.** valor = Valor(de, ate);
        else
            titulo.*std::get<QDate TVEVaTitulo::*>(destino) = Data(de, ate);
    }
}

} // namespace velvora::boleto
