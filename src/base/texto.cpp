#include "base/texto.h"

#include <algorithm>

namespace velvora {
namespace {

QString Filtrar(QStringView texto, bool (*fica)(QChar))
{
    QString resultado;
    resultado.reserve(texto.size());
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(resultado), fica);
    return resultado;
}

QChar SemAcento(QChar letra)
{
    while (letra.unicode() >= 0x80 && letra.isLetter() && letra.decompositionTag() == QChar::Canonical)
        letra = letra.decomposition().front();
    return letra;
}

} // namespace

bool SoDigitos(QStringView texto)
{
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), EhDigito);
}

QString SomenteNumeros(QStringView texto)
{
    return Filtrar(texto, EhDigito);
}

QString SomenteAlfanumericos(QStringView texto)
{
    return Filtrar(texto, [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); });
}

QString TirarAcentos(QStringView texto)
{
    QString resultado(texto.size(), Qt::Uninitialized);
    std::transform(texto.begin(), texto.end(), resultado.begin(), SemAcento);
    return resultado;
}

QString ApararDireita(QStringView texto)
{
    while (!texto.isEmpty() && texto.back().unicode() <= ' ')
        texto.chop(1);
    return texto.toString();
}

QString Aparar(QStringView texto)
{
    while (!texto.isEmpty() && texto.front().unicode() <= ' ')
        texto = texto.sliced(1);
    return ApararDireita(texto);
}

QString ControlesParaEspacos(QString texto)
{
    for (QChar& c : texto)
        if (c.unicode() < ' ' || c.unicode() == 0x7F)
            c = ' ';
    return texto;
}

QString EntreAspas(QString texto)
{
    return '"' + texto.replace('"', "\"\"") + '"';
}

QString CampoDeLista(QString texto)
{
    return texto.replace('|', ' ').replace('\r', ' ').replace('\n', ' ');
}

QString RetiraAtalho(QString legenda)
{
    return legenda.remove('&');
}

QString EscaparXml(QStringView texto)
{
    return texto.toString().toHtmlEscaped().replace('\'', "&#39;");
}

QString ZerosEsquerda(const QString& texto, int largura)
{
    return texto.trimmed().rightJustified(largura, '0');
}

QString ZerosEsquerda(qint64 numero, int largura)
{
    return ZerosEsquerda(QString::number(numero), largura);
}

QString CompletaEspacos(const QString& texto, Lado lado, int largura)
{
    return lado == Lado::Esquerda ? texto.rightJustified(largura) : texto.leftJustified(largura);
}

QString AjustarDireita(const QString& texto, int largura, QChar preenchimento)
{
    return texto.leftJustified(std::max(largura, 0), preenchimento, true);
}

QString AjustarEsquerda(const QString& texto, int largura, QChar preenchimento)
{
    return texto.rightJustified(std::max(largura, 0), preenchimento, true);
}

QString AjustarCentro(const QString& texto, int largura, QChar preenchimento)
{
    const qsizetype margem = std::max<qsizetype>(largura - texto.size(), 0) / 2;
    return AjustarDireita(QString(margem, preenchimento) + texto, largura, preenchimento);
}

QString AjustarZeros(const QString& texto, int largura)
{
    return AjustarEsquerda(texto.trimmed(), largura, '0');
}

QString AjustarZeros(qint64 numero, int largura)
{
    return AjustarZeros(QString::number(numero), largura);
}

QString PreencheInterrogacao(const QString& texto, int largura)
{
    return AjustarDireita(texto, largura, '?');
}

QString Espalhar(const QStringList& partes, int largura, QChar preenchimento)
{
    qsizetype sobra = std::max<qsizetype>(largura - partes.join("").size(), 0);
    QString linha = partes.value(0);
    for (qsizetype i = 1; i < partes.size(); ++i) {
        const qsizetype vao = sobra / (partes.size() - i);
        sobra -= vao;
        linha += QString(vao, preenchimento) + partes[i];
    }
    return AjustarDireita(linha, largura, preenchimento);
}

QString RetornaParteTexto(const QString& texto, QChar separador, int posicao)
{
    const QStringList partes = texto.split(separador);
    return partes.value(posicao - 1, partes.last());
}

QStringList SepararLinhas(QStringView texto)
{
    QStringList linhas;
    ParaCadaLinha(texto, [&](QStringView linha) { linhas << linha.toString(); });
    return linhas;
}

QStringList QuebrarLinhas(QStringView texto, int largura)
{
    largura = std::max(largura, 1);
    QStringList linhas;
    for (const QString& paragrafo : SepararLinhas(texto)) {
        QStringView resto = paragrafo;
        do {
            const qsizetype espaco = resto.size() > largura ? resto.lastIndexOf(' ', largura) : -1;
            linhas << resto.left(espaco > 0 ? espaco : largura).toString();
            resto = resto.mid(espaco > 0 ? espaco + 1 : largura);
        } while (!resto.isEmpty());
    }
    return linhas;
}

QString Embaralha(QStringView texto, quint8 chave)
{
    QString resultado;
    for (QChar c : texto)
        resultado += QChar(c.cell() ^ chave);
    return resultado;
}

} // namespace velvora
