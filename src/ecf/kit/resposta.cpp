#include "ecf/kit/resposta.h"

#include "base/datas.h"
#include "base/erro.h"
#include "base/numeros.h"

namespace velvora::ecf {

Resposta Resposta::Trecho(qsizetype posicao, qsizetype tamanho) const
{
    return bytes_.mid(posicao - 1, tamanho);
}

Resposta Resposta::Campo(qsizetype numero, char separador) const
{
    return bytes_.split(separador).value(numero - 1);
}

quint8 Resposta::Byte(qsizetype posicao) const
{
    return posicao >= 1 && posicao <= bytes_.size() ? quint8(bytes_[posicao - 1]) : 0;
}

quint64 Resposta::Binario(OrdemDosBytes ordem) const
{
    quint64 valor = 0;
    for (qsizetype lidos = 0; lidos < bytes_.size(); ++lidos)
        valor = valor << 8 | Byte(ordem == OrdemDosBytes::AltoPrimeiro ? lidos + 1 : bytes_.size() - lidos);
    return valor;
}

qint64 Resposta::Inteiro(qint64 padrao) const
{
    return LerInteiro(Texto()).value_or(padrao);
}

Currency Resposta::Valor(int casas) const
{
    const __int128 bruto = Decimal(Inteiro()).Escalado(Currency::casas - casas, Arredondamento::MeioPar);
    return bruto == qint64(bruto) ? Currency::DeBruto(qint64(bruto)) : Currency();
}

TotalGeral Resposta::GrandeTotal() const
{
    return TotalGeral::DeCentavos(bytes_.trimmed().toULongLong());
}

QDate Resposta::Data(QStringView mascara) const
{
    return LerData(Texto(), mascara);
}

QDateTime Resposta::DataHora(QStringView mascara) const
{
    return LerDataHora(Texto(), mascara);
}

QDateTime Resposta::ExigirDataHora(QStringView mascara) const
{
    const QDateTime momento = DataHora(mascara);
    if (!momento.isValid())
        throw ErroDeConversao("A impressora informou uma data inválida: \"" + Texto() + '"');
    return momento;
}

} // namespace velvora::ecf
