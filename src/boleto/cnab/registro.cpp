#include "boleto/cnab/registro.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"

#include <array>

namespace velvora::boleto {
namespace {

int Largura(int de, int ate)
{
    return ate - de + 1;
}

QByteArray EmBytes(const QString& texto)
{
    return Codificar(ControlesParaEspacos(texto), PaginaDeCodigo::Windows1252);
}

bool Cabe(qint64 numero, int largura)
{
    return numero >= 0 && QByteArray::number(numero).size() <= largura;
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

Registro& Registro::Literal(int de, const QString& texto)
{
    const QByteArray bytes = EmBytes(texto);
    return Colocar(de, de + int(bytes.size()) - 1, bytes);
}

Registro& Registro::Zeros(int de, int ate)
{
    return Colocar(de, ate, QByteArray(Largura(de, ate), '0'));
}

Registro& Registro::Texto(int de, int ate, const QString& texto, char preenchimento)
{
    return Colocar(de, ate, EmBytes(texto).leftJustified(Largura(de, ate), preenchimento, true));
}

Registro& Registro::ADireita(int de, int ate, const QString& texto, char preenchimento)
{
    return Colocar(de, ate, EmBytes(texto).rightJustified(Largura(de, ate), preenchimento, true));
}

Registro& Registro::Digitos(int de, int ate, const QString& texto)
{
    return ComZeros(de, ate, SomenteNumeros(texto));
}

Registro& Registro::Exato(int de, int ate, const QString& texto, const char* campo)
{
    const QByteArray bytes = EmBytes(texto);
    if (bytes.size() != Largura(de, ate)) {
        throw ErroDeCampo(QString("O campo \"%1\" da remessa deve ter %2 caracteres, mas contém \"%3\".")
                              .arg(campo, QString::number(Largura(de, ate)), texto));
    }
    return Colocar(de, ate, bytes);
}

Registro& Registro::Numero(int de, int ate, qint64 numero, const char* campo)
{
    if (!Cabe(numero, Largura(de, ate)))
        NaoCabe(QString::number(numero), campo);
    return Colocar(de, ate, QByteArray::number(numero).rightJustified(Largura(de, ate), '0'));
}

Registro& Registro::Valor(int de, int ate, Decimal valor, const char* campo)
{
    const qint64 centesimos = Escalar(valor, 2, Arredondamento::MeioPar);
    if (!Cabe(centesimos, Largura(de, ate)))
        NaoCabe(FormatarMilhar(valor), campo);
    return Numero(de, ate, centesimos, campo);
}

Registro& Registro::Data(int de, int ate, QDate data)
{
    const QStringView mascara = Largura(de, ate) == 6 ? u"ddmmyy" : u"ddmmyyyy";
    return Exato(de, ate, FormatarData(OuDiaZero(data), mascara), "data");
}

Registro& Registro::DataOuZeros(int de, int ate, QDate data)
{
    return data.isValid() ? Data(de, ate, data) : Zeros(de, ate);
}

Registro& Registro::EmMaiusculas()
{
    static const std::array<char, 256> maiusculas = TabelaDeMaiusculas();
    for (char& byte : bytes_)
        byte = maiusculas[static_cast<unsigned char>(byte)];
    return *this;
}

Registro& Registro::Colocar(int de, int ate, const QByteArray& campo)
{
    const bool dentro = de >= 1 && ate >= de && ate <= bytes_.size();
    if (!dentro || std::any_of(escritas_.begin() + de - 1, escritas_.begin() + ate, std::identity()))
        throw std::logic_error(
            qPrintable(QString("CNAB field %1-%2 is outside the record or written twice").arg(de).arg(ate)));
    std::ranges::copy(campo, bytes_.begin() + de - 1);
    std::fill(escritas_.begin() + de - 1, escritas_.begin() + ate, true);
    return *this;
}

} // namespace velvora::boleto
