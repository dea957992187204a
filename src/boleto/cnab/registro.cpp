#include "boleto/cnab/registro.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>

namespace velvora::boleto {
namespace {

int Largura(int de, int ate)
{
    return ate - de + 1;
}

char SemControle(char16_t letra)
{
    return letra < ' ' || letra == 0x7f ? ' ' : char(letra);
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
            } else if (std::all_of(vista.begin(), vista.end(), [](auto c) { return uchar(c) < 0x80; })) {
                ascii_ = QLatin1StringView(vista.data(), vista.size());
            } else {
                convertido_ = vista.toString();
                utf16_ = convertido_;
            }
        });
        tamanho_ = utf16_.isNull() ? ascii_.size()
                                   : utf16_.size() - std::count_if(utf16_.begin(), utf16_.end(),
                                                                   [](QChar c) { return c.isLowSurrogate(); });
    }

    qsizetype Tamanho() const { return tamanho_; }

    /// The first `quantos` bytes.
    char* Escrever(char* destino, qsizetype quantos) const
    {
        if (utf16_.isNull())
            return std::transform(ascii_.begin(), ascii_.begin() + quantos, destino,
                                  [](char c) { return SemControle(uchar(c)); });
        for (auto letra = utf16_.begin(); quantos > 0; ++letra) {
            if (letra->unicode() < 0x80) {
                *destino++ = SemControle(letra->unicode());
                --quantos;
            } else if (!letra->isLowSurrogate()) {
                destino = CodificarEm(destino, QStringView(letra, 1));
                --quantos;
            }
        }
        return destino;
    }

private:
    QStringView utf16_;
    QLatin1StringView ascii_;
    QString convertido_;
    qsizetype tamanho_ = 0;
};

int Algarismos(qint64 numero)
{
    int algarismos = 1;
    for (; numero >= 10; numero /= 10)
        ++algarismos;
    return algarismos;
}

bool Cabe(qint64 numero, int largura)
{
    return numero >= 0 && Algarismos(numero) <= largura;
}

// With zeros before it, in exactly `largura` characters; it fits.
void EscreverNumero(char* campo, int largura, qint64 numero)
{
    char algarismos[20];
    const char* fim = std::to_chars(std::begin(algarismos), std::end(algarismos), numero).ptr;
    const auto quantos = fim - algarismos;
    std::copy(static_cast<const char*>(algarismos), fim, std::fill_n(campo, largura - quantos, '0'));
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

[[noreturn]] void NaoCabe(const QString& valor, const char* campo)
{
    throw ErroDeCampo(QString("O campo \"%1\" da remessa não comporta %2.").arg(campo, valor));
}

} // namespace

QString TextoLimpo(const QString& texto)
{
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
    const EmBytes bytes(texto);
    bytes.Escrever(Campo(de, de + int(bytes.Tamanho()) - 1), bytes.Tamanho());
    return *this;
}

Registro& Registro::Zeros(int de, int ate)
{
    std::fill_n(Campo(de, ate), Largura(de, ate), '0');
    return *this;
}

Registro& Registro::Texto(int de, int ate, QAnyStringView texto, char preenchimento)
{
    const EmBytes bytes(texto);
    const int largura = Largura(de, ate);
    char* campo = Campo(de, ate);
    std::fill(bytes.Escrever(campo, std::min<qsizetype>(bytes.Tamanho(), largura)), campo + largura, preenchimento);
    return *this;
}

Registro& Registro::ADireita(int de, int ate, QAnyStringView texto, char preenchimento)
{
    const EmBytes bytes(texto);
    const int largura = Largura(de, ate);
    const qsizetype usados = std::min<qsizetype>(bytes.Tamanho(), largura);
    bytes.Escrever(std::fill_n(Campo(de, ate), largura - usados, preenchimento), usados);
    return *this;
}

Registro& Registro::Digitos(int de, int ate, QAnyStringView texto)
{
    // Only ASCII characters encode as digits.
    QVarLengthArray<char, maior> digitos;
    texto.visit([&](auto vista) {
        for (const auto letra : vista) {
            char16_t codigo = 0;
            if constexpr (sizeof(letra) == 1)
                codigo = uchar(letra);
            else
                codigo = QChar(letra).unicode();
            if (codigo >= '0' && codigo <= '9')
                digitos.push_back(char(codigo));
        }
    });
    return ComZeros(de, ate, QLatin1StringView(digitos.data(), digitos.size()));
}

Registro& Registro::Exato(int de, int ate, QAnyStringView texto, const char* campo)
{
    const EmBytes bytes(texto);
    if (bytes.Tamanho() != Largura(de, ate)) {
        throw ErroDeCampo(QString("O campo \"%1\" da remessa deve ter %2 caracteres, mas contém \"%3\".")
                              .arg(campo, QString::number(Largura(de, ate)), texto.toString()));
    }
    bytes.Escrever(Campo(de, ate), bytes.Tamanho());
    return *this;
}

Registro& Registro::Numero(int de, int ate, qint64 numero, const char* campo)
{
    if (!Cabe(numero, Largura(de, ate)))
        NaoCabe(QString::number(numero), campo);
    EscreverNumero(Campo(de, ate), Largura(de, ate), numero);
    return *this;
}

Registro& Registro::Valor(int de, int ate, Decimal valor, const char* campo)
{
    const qint64 centesimos = Escalar(valor, 2, Arredondamento::MeioPar);
    if (!Cabe(centesimos, Largura(de, ate)))
        NaoCabe(FormatarMilhar(valor), campo);
    return Numero(de, ate, centesimos, campo);
}

Registro& Registro::Valor(int de, int ate, Currency valor, const char* campo)
{
    if (valor < 0)
        return Valor(de, ate, Decimal(valor), campo);
    // Ten-thousandths to hundredths, half to even, in integers.
    const qint64 bruto = valor.Bruto(), resto = bruto % 100;
    qint64 centesimos = bruto / 100;
    if (resto > 50 || (resto == 50 && centesimos % 2 == 1))
        ++centesimos;
    if (!Cabe(centesimos, Largura(de, ate)))
        NaoCabe(FormatarMilhar(Decimal(valor)), campo);
    return Numero(de, ate, centesimos, campo);
}

Registro& Registro::Data(int de, int ate, QDate data)
{
    const int largura = Largura(de, ate);
    int ano = 0, mes = 0, dia = 0;
    OuDiaZero(data).getDate(&ano, &mes, &dia);
    if ((largura != 6 && largura != 8) || ano < 1 || ano > 9999)
        return Exato(de, ate, FormatarData(OuDiaZero(data), largura == 6 ? u"ddmmyy" : u"ddmmyyyy"), "data");
    char* campo = Campo(de, ate);
    EscreverNumero(campo, 2, dia);
    EscreverNumero(campo + 2, 2, mes);
    EscreverNumero(campo + 4, largura - 4, largura == 6 ? ano % 100 : ano);
    return *this;
}

Registro& Registro::DataOuZeros(int de, int ate, QDate data)
{
    return data.isValid() ? Data(de, ate, data) : Zeros(de, ate);
}

Registro& Registro::EmMaiusculas()
{
    static const std::array<char, 256> maiusculas = TabelaDeMaiusculas();
    // Blanks, digits and capitals, most of a record, lie below the small letters.
    for (char& byte : std::span(bytes_).first(tamanho_)) {
        if (static_cast<unsigned char>(byte) >= 'a')
            byte = maiusculas[static_cast<unsigned char>(byte)];
    }
    return *this;
}

char* Registro::Campo(int de, int ate)
{
    const bool dentro = de >= 1 && ate >= de && ate <= tamanho_;
    if (!dentro || TomarPosicoes(de - 1, ate))
        throw std::logic_error(
            qPrintable(QString("CNAB field %1-%2 is outside the record or written twice").arg(de).arg(ate)));
    return bytes_.data() + de - 1;
}

bool Registro::TomarPosicoes(int inicio, int fim)
{
    bool tomada = false;
    for (int palavra = inicio / 64; palavra * 64 < fim; ++palavra) {
        const int de = std::max(inicio - palavra * 64, 0), ate = std::min(fim - palavra * 64, 64);
        const quint64 mascara = (ate == 64 ? ~quint64(0) : (quint64(1) << ate) - 1) & ~((quint64(1) << de) - 1);
        tomada |= (escritas_[palavra] & mascara) != 0;
        escritas_[palavra] |= mascara;
    }
    return tomada;
}

} // namespace velvora::boleto
