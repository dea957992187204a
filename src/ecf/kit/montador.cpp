#include "ecf/kit/montador.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/erros.h"

namespace velvora::ecf {
namespace {

[[noreturn]] void NaoCabe(const QString& valor)
{
    throw EVEVaECFCMDInvalido("O valor " + valor + " não cabe no campo do comando da impressora");
}

} // namespace

Montador& Montador::Byte(int valor)
{
    // A char above 127 arrives as a negative number.
    if (valor < -128 || valor > 255)
        NaoCabe(QString::number(valor));
    bytes_ += char(valor);
    return *this;
}

Montador& Montador::Literal(QByteArrayView bytes)
{
    bytes_.append(bytes);
    return *this;
}

Montador& Montador::Texto(const QByteArray& texto, int largura, char preenchimento)
{
    return Literal(texto.leftJustified(largura, preenchimento, true));
}

Montador& Montador::Numero(Decimal valor, int largura, int casas)
{
    const qint64 escalado = Escalar(valor, casas);
    const QByteArray digitos = QByteArray::number(escalado);
    if (escalado < 0 || digitos.size() > largura)
        NaoCabe(FormatarDecimal(valor, casas));
    return Literal(digitos.rightJustified(largura, '0'));
}

Montador& Montador::Bcd(Decimal valor, int bytes, int casas)
{
    return Literal(QByteArray::fromHex(Montador().Numero(valor, 2 * bytes, casas).Bytes()));
}

Montador& Montador::Binario(qint64 valor, int bytes, OrdemDosBytes ordem)
{
    QByteArray campo;
    qint64 resto = valor;
    for (; campo.size() < bytes; resto >>= 8)
        campo.insert(ordem == OrdemDosBytes::AltoPrimeiro ? 0 : campo.size(), char(resto));
    if (resto != 0)
        NaoCabe(QString::number(valor));
    return Literal(campo);
}

Montador& Montador::Data(QDate data, QStringView mascara)
{
    return DataHora(data.startOfDay(), mascara);
}

Montador& Montador::DataHora(const QDateTime& momento, QStringView mascara)
{
    if (!momento.isValid())
        throw EVEVaECFErro("Data não informada para o comando da impressora");
    return Literal(FormatarDataHora(momento, mascara).toLatin1());
}

QByteArray CampoNumerico(Decimal valor, int largura, int casas)
{
    try {
        return Montador().Numero(valor, largura, casas).Bytes();
    } catch (const EVEVaECFErro& erro) {
        throw EVEVaECFCMDInvalido(erro.Mensagem());
    }
}

quint32 SomaDosBytes(QByteArrayView bytes)
{
    quint32 soma = 0;
    for (const char byte : bytes)
        soma += quint8(byte);
    return soma;
}

quint8 XorDosBytes(QByteArrayView bytes)
{
    quint8 resultado = 0;
    for (const char byte : bytes)
        resultado ^= quint8(byte);
    return resultado;
}

QByteArrayList QuebrarBytes(const QByteArray& texto, int colunas)
{
    QByteArrayList linhas;
    for (const QString& linha : QuebrarLinhas(QString::fromLatin1(texto.constData(), texto.size()), colunas))
        linhas << linha.toLatin1();
    return linhas;
}

} // namespace velvora::ecf
