#include "sped/sintegra/campo.h"

#include "base/datas.h"
#include "base/erro.h"
#include "base/pagina_de_codigo.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>

namespace velvora::sped::sintegra {
namespace {

/// Room for a field's text on the stack; a longer one takes the heap.
using Trecho = QVarLengthArray<QChar, 128>;

bool Descartado(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'(':
    case u')':
    case u',':
    case u'-':
    case u'.':
    case u'/': return true;
    default: return false;
    }
}

/// Most texts, such as a CNPJ of digits alone, have nothing to drop and are taken where they are.
QStringView Limpo(QStringView texto, Trecho& limpo)
{
    if (std::ranges::none_of(texto, Descartado))
        return texto.trimmed();
    for (QChar c : texto)
        if (!Descartado(c))
            limpo.push_back(c);
    return QStringView(limpo.constData(), limpo.size()).trimmed();
}

/// ASCII, as the layouts' fixed texts and the digits of numbers are, as UTF-16.
QStringView Alargado(std::string_view ascii, Trecho& texto)
{
    for (char c : ascii)
        texto.push_back(QChar(c));
    return QStringView(texto.constData(), texto.size());
}

} // namespace

void ExigirLarguraDoRegistro(const LinhaFixa& linha)
{
    const QByteArray& bytes = linha.Bytes();
    if (bytes.size() != kLarguraDoRegistro)
        throw Erro("Registro inválido!\rDeve conter 126 posições. \rRegistro: " + Decodificar(bytes) +
                   QString("\rpossui %1 posições.").arg(bytes.size()));
}

void Formar(LinhaFixa& linha, Forma forma, int largura, QStringView texto)
{
    Trecho limpo;
    switch (forma) {
    case Forma::Aparado: linha.Texto(texto.trimmed(), largura); break;
    case Forma::TextoLimpo: linha.Texto(Limpo(texto, limpo), largura); break;
    case Forma::Zeros: linha.Zeros(texto, largura); break;
    case Forma::ZerosLimpo: linha.Zeros(Limpo(texto, limpo), largura); break;
    case Forma::ZerosCortado: linha.Zeros(texto.left(largura), largura); break;
    case Forma::ZerosLimpoCortado: linha.Zeros(Limpo(texto, limpo).left(largura), largura); break;
    case Forma::ZerosDoFim: linha.Zeros(texto.right(largura), largura); break;
    case Forma::ComoEsta: linha.ComoEsta(texto); break;
    default: linha.Texto(texto, largura);
    }
}

void Formar(LinhaFixa& linha, Forma forma, int largura, const char* texto)
{
    const std::string_view bytes(texto);
    if (std::ranges::any_of(bytes, [](char c) { return uchar(c) >= 0x80; })) {
        Formar(linha, forma, largura, QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
        return;
    }
    Trecho alargado;
    Formar(linha, forma, largura, Alargado(bytes, alargado));
}

void Formar(LinhaFixa& linha, Forma forma, int largura, qint64 numero)
{
    char digitos[24];
    const char* const fim = std::to_chars(std::begin(digitos), std::end(digitos), numero).ptr;
    Trecho texto;
    Formar(linha, forma, largura, Alargado({digitos, fim}, texto));
}

void Formar(LinhaFixa& linha, Forma forma, int largura, Currency valor)
{
    linha.Dinheiro(valor, largura, forma == Forma::Milesimos ? 3 : 2);
}

void Formar(LinhaFixa& linha, Forma, int largura, QDate data)
{
    int ano = 0, mes = 0, dia = 0;
    OuDiaZero(data).getDate(&ano, &mes, &dia);
    if (ano < 1 || ano > 9999) {
        linha.Texto(FormatarData(OuDiaZero(data), u"yyyymmdd"), largura);
        return;
    }
    const char16_t texto[] = {
        char16_t(u'0' + ano / 1000), char16_t(u'0' + ano / 100 % 10), char16_t(u'0' + ano / 10 % 10),
        char16_t(u'0' + ano % 10),   char16_t(u'0' + mes / 10),       char16_t(u'0' + mes % 10),
        char16_t(u'0' + dia / 10),   char16_t(u'0' + dia % 10),
    };
    linha.Texto(QStringView(texto, std::size(texto)), largura);
}

} // namespace velvora::sped::sintegra
