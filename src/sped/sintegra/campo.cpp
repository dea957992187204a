#include "sped/sintegra/campo.h"

#include "base/datas.h"
#include "base/erro.h"
#include "base/pagina_de_codigo.h"

namespace velvora::sped::sintegra {
namespace {

QString Limpo(QString texto)
{
    texto.removeIf([](QChar c) { return QStringView(u" (),-./").contains(c); });
    return texto.trimmed();
}

} // namespace

void ExigirLarguraDoRegistro(const LinhaFixa& linha)
{
    const QByteArray& bytes = linha.Bytes();
    if (bytes.size() != kLarguraDoRegistro)
        throw Erro("Registro inválido!\rDeve conter 126 posições. \rRegistro: " + Decodificar(bytes) +
                   QString("\rpossui %1 posições.").arg(bytes.size()));
}

void Formar(LinhaFixa& linha, Forma forma, int largura, const QString& texto)
{
    switch (forma) {
    case Forma::Aparado: linha.Texto(texto.trimmed(), largura); break;
    case Forma::TextoLimpo: linha.Texto(Limpo(texto), largura); break;
    case Forma::Zeros: linha.Zeros(texto, largura); break;
    case Forma::ZerosLimpo: linha.Zeros(Limpo(texto), largura); break;
    case Forma::ZerosCortado: linha.Zeros(texto.left(largura), largura); break;
    case Forma::ZerosLimpoCortado: linha.Zeros(Limpo(texto).left(largura), largura); break;
    case Forma::ZerosDoFim: linha.Zeros(texto.right(largura), largura); break;
    case Forma::ComoEsta: linha.ComoEsta(texto); break;
    default: linha.Texto(texto, largura);
    }
}

void Formar(LinhaFixa& linha, Forma forma, int largura, qint64 numero)
{
    Formar(linha, forma, largura, QString::number(numero));
}

void Formar(LinhaFixa& linha, Forma forma, int largura, Currency valor)
{
    linha.Numero(valor, largura, forma == Forma::Milesimos ? 3 : 2);
}

void Formar(LinhaFixa& linha, Forma, int largura, QDate data)
{
    linha.Texto(FormatarData(OuDiaZero(data), u"yyyymmdd"), largura);
}

} // namespace velvora::sped::sintegra
