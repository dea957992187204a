#include "ecf/balanca/respostas.h"

#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/balanca/peso.h"
#include "ecf/device/ascii.h"

namespace velvora::ecf::resposta {
namespace {

using namespace ascii;
using Leitura = std::optional<double>;

constexpr int kGramas = 1000;
constexpr int kDezenasDeGramas = 100;
constexpr qsizetype kQuadroLongo = 21; // the Toledo and Magellan frame that also carries tare and price

char Em(const QByteArray& bytes, qsizetype indice)
{
    return indice >= 0 && indice < bytes.size() ? bytes[indice] : NUL;
}

QByteArray Trecho(const QByteArray& bytes, qsizetype inicio, qsizetype tamanho)
{
    return bytes.mid(std::max<qsizetype>(inicio, 0), std::max<qsizetype>(tamanho, 0));
}

/// From after `abertura` up to the next `fecho`, or to the end.
QByteArray Entre(const QByteArray& bytes, qsizetype abertura, char fecho)
{
    const QByteArray resto = bytes.mid(abertura + 1);
    return resto.contains(fecho) ? resto.left(resto.indexOf(fecho)) : resto;
}

QByteArray SemMoldura(QByteArray bytes, char abertura, char fecho)
{
    if (bytes.startsWith(abertura))
        bytes.remove(0, 1);
    if (bytes.endsWith(fecho))
        bytes.chop(1);
    return bytes;
}

QByteArray Aparar(const QByteArray& bytes)
{
    return ApararDireita(QString::fromLatin1(bytes))
        .toLatin1()
        .mid(std::ranges::find_if(bytes, [](uchar byte) { return byte > ' '; }) - bytes.begin());
}

/// Either separator is the decimal one, so a text with two is no number.
Leitura Quilos(const QByteArray& texto)
{
    if (texto.count('.') + texto.count(',') > 1)
        return std::nullopt;
    return LerDouble(QString::fromLatin1(texto));
}

Leitura Dividido(Leitura valor, int divisor)
{
    return valor ? Leitura(*valor / divisor) : std::nullopt;
}

/// Kilograms when the text has a separator, else a whole number of 1/`divisor` kilograms.
Leitura Convertido(const QByteArray& texto, int divisor)
{
    if (texto.contains('.') || texto.contains(','))
        return Quilos(texto);
    return Dividido(LerInteiro(QString::fromLatin1(texto)), divisor);
}

/// A scale that has no weight to give fills the field with a letter.
double PelaLetra(const QByteArray& texto, const QByteArray& letras = "INS")
{
    const char letra = Em(Aparar(texto), 0);
    if (!letras.contains(letra))
        return peso::Nenhum;
    return letra == 'I' ? peso::Instavel : letra == 'N' ? peso::Negativo : peso::Sobrecarga;
}

double Padrao(const QByteArray& texto, int divisor, const QByteArray& letras = "INS")
{
    return Convertido(texto, divisor).value_or(PelaLetra(texto, letras));
}

double SoQuilos(const QByteArray& texto)
{
    return Quilos(texto).value_or(PelaLetra(texto));
}

/// A long answer has the price after the six digits of the weight.
double ComOuSemPreco(const QByteArray& texto, const QByteArray& letras)
{
    if (texto.size() > 10)
        return Dividido(Quilos(texto.left(6)), kGramas).value_or(PelaLetra(texto, letras));
    return Padrao(texto, kGramas, letras);
}

double DoQuadroLongo(const QByteArray& resposta, qsizetype inicio, Formato& formato)
{
    constexpr int kBitDeDuasCasas = 0x08;
    if (Em(resposta, 8) & kBitDeDuasCasas)
        formato.Decimais = kDezenasDeGramas;
    return Padrao(Aparar(resposta.mid(inicio, 6)), formato.Decimais);
}

/// The number of "...: 1.250 kg".
double AntesDeKg(const QByteArray& texto, qsizetype doisPontos)
{
    const qsizetype inicio = doisPontos + 2;
    return Padrao(texto.size() > 1 ? Trecho(texto, inicio, texto.indexOf('g') - 1 - inicio) : texto, kGramas, "IN");
}

double AntesDoRotulo(const QByteArray& texto, const QByteArray& rotulo)
{
    const QString antes =
        ApararDireita(QString::fromLatin1(Trecho(texto, 0, texto.toUpper().indexOf(rotulo.toUpper()))));
    if (!antes.contains(' '))
        return 0;
    return Convertido(antes.section(' ', -1).toLatin1(), kGramas).value_or(0);
}

QByteArray AposOSinal(const QByteArray& resposta)
{
    return resposta.contains('+') ? resposta.mid(resposta.indexOf('+') + 1, 7) : resposta;
}

} // namespace

QByteArray CampoDoPeso(const QByteArray& resposta, const Formato& formato)
{
    return Aparar(Trecho(resposta, formato.PosIni - 1, formato.PosFim));
}

double Generica(const QByteArray& resposta, Formato& formato)
{
    return Padrao(CampoDoPeso(resposta, formato), kGramas);
}

double AFTS(const QByteArray& resposta, Formato&)
{
    QByteArray texto = Aparar(resposta.mid(1, 7));
    std::ranges::reverse(texto);
    return SoQuilos(texto);
}

double Digitron(const QByteArray& resposta, Formato&)
{
    return Padrao(Aparar(resposta.mid(1, 7)), kDezenasDeGramas);
}

double Filizola(const QByteArray& resposta, Formato&)
{
    return ComOuSemPreco(SemMoldura(resposta, STX, ETX), "INS");
}

double Libratek(const QByteArray& resposta, Formato& formato)
{
    if (resposta.startsWith("ST"))
        return Quilos(CampoDoPeso(resposta, formato).replace(" ", "")).value_or(peso::FalhaDeLeitura);
    if (resposta.startsWith("OL"))
        return Em(resposta, 6) == '-' ? peso::Negativo : peso::Sobrecarga;
    return resposta.startsWith("US") ? peso::Instavel : peso::Nenhum;
}

double Lider(const QByteArray& resposta, Formato&)
{
    QByteArray texto = resposta.toUpper();
    qsizetype fim = texto.lastIndexOf("E\x02");
    if (fim < 0)
        fim = texto.lastIndexOf("I\x02");
    if (fim >= 0) {
        texto.truncate(fim + 2);
        texto.remove(0, std::max<qsizetype>(texto.lastIndexOf(SOH), 0));
    }
    texto = SemMoldura(texto, SOH, STX).replace(' ', '0');
    if (texto.endsWith('E'))
        return Quilos(texto.chopped(1)).value_or(peso::Nenhum);
    return texto.endsWith('I') ? peso::Instavel : peso::Nenhum;
}

double LucasTec(const QByteArray& resposta, Formato&)
{
    const QByteArray texto = resposta.mid(resposta.indexOf(STX) + 1);
    if (!texto.contains("kg B "))
        return peso::Nenhum;
    const double bruto = AntesDoRotulo(texto, "kg B");
    const double liquido = AntesDoRotulo(texto, "kg L");
    if (AntesDoRotulo(texto, "kg T") > bruto)
        return peso::Negativo;
    return liquido > 0 ? liquido : bruto;
}

double Magellan(const QByteArray& resposta, Formato& formato)
{
    if (resposta.size() >= kQuadroLongo)
        return DoQuadroLongo(resposta, 2, formato);
    const char fecho = resposta.contains(ETX) ? ETX : CR;
    return Padrao(Aparar(Entre(resposta, resposta.indexOf(STX), fecho)), formato.Decimais);
}

double Magna(const QByteArray& resposta, Formato&)
{
    const QByteArray linha = Trecho(resposta, 0, resposta.indexOf(LF));
    const qsizetype inicio = std::max<qsizetype>(linha.indexOf(' '), 0);
    const qsizetype fim = linha.contains('k') ? linha.indexOf('k') : linha.size() - 1;
    return ComOuSemPreco(Trecho(linha, inicio, fim - inicio), "N");
}

double Muller(const QByteArray& resposta, Formato&)
{
    const QByteArray texto = AposOSinal(resposta);
    return SoQuilos(texto.endsWith(ETX) ? texto.chopped(1) : SomenteNumeros(QString::fromLatin1(texto)).toLatin1());
}

double Rinnert(const QByteArray& resposta, Formato&)
{
    const QByteArray texto = AposOSinal(resposta);
    return SoQuilos(texto.endsWith(ETX) ? texto.chopped(1) : texto);
}

double Saturno(const QByteArray& resposta, Formato&)
{
    const QByteArray maiusculas = resposta.toUpper();
    const qsizetype fim = maiusculas.indexOf(maiusculas.contains('E') ? 'E' : 'O');
    if (fim < 0)
        return SoQuilos(resposta);
    QByteArray texto = resposta.left(fim);
    for (char digito = '0'; digito <= '9'; ++digito)
        texto.replace(char(digito | 0x80), digito); // the scale sets the high bit of its digits
    return SoQuilos(texto);
}

double Toledo(const QByteArray& resposta, Formato& formato)
{
    const qsizetype abertura = resposta.lastIndexOf(STX);
    if (Em(resposta, abertura + kQuadroLongo) == CR) {
        formato.Protocolo = "Protocolo A";
        return DoQuadroLongo(resposta, abertura + 2, formato);
    }
    const char fecho = resposta.indexOf(ETX, abertura + 1) >= 0 ? ETX : CR;
    if (resposta.indexOf(fecho, abertura + 1) >= 0)
        formato.Protocolo = fecho == ETX ? "Protocolo B" : "Protocolo C";
    return Padrao(Aparar(Entre(resposta, abertura, fecho)), formato.Decimais);
}

double Toledo2090(const QByteArray& resposta, Formato&)
{
    if (resposta.isEmpty())
        return peso::Nenhum;
    // The scale never stops sending, so the first line is usually the tail of a frame.
    const QStringList linhas = SepararLinhas(QString::fromLatin1(resposta));
    if (linhas.size() < 2)
        return peso::FalhaDeLeitura;
    const QByteArray quadro = linhas[1].toLatin1();
    if (!quadro.left(2).contains(STX) || (quadro.size() != 16 && quadro.size() != 17))
        return peso::Nenhum;
    const Leitura valor = Convertido(quadro.mid(4, 7), quadro.size() == 16 ? kGramas : kDezenasDeGramas);
    if (!valor)
        return peso::Nenhum;
    const char estado = quadro.toLower().at(2);
    return estado == 's' ? peso::Sobrecarga : estado == 'r' ? -*valor : *valor;
}

double Toledo2180(const QByteArray& resposta, Formato&)
{
    QByteArray digitos = resposta.mid(resposta.indexOf('`') + 1, 6);
    if (!resposta.contains('`') || digitos.size() < 6)
        return peso::Nenhum;
    return Quilos(digitos.insert(5, '.')).value_or(peso::Nenhum);
}

double Urano(const QByteArray& resposta, Formato&)
{
    const qsizetype marca = resposta.contains(':') ? resposta.indexOf(':') : resposta.indexOf("N0");
    if (Em(resposta, resposta.indexOf("PESO") - 2) == ' ')
        return peso::Instavel;
    if (Em(resposta, marca + 1) == '-')
        return peso::Negativo;
    return AntesDeKg(resposta, marca);
}

double UranoPOP(const QByteArray& resposta, Formato&)
{
    const QByteArray texto = Trecho(resposta, resposta.indexOf("PESO L:"), 16);
    return AntesDeKg(texto, texto.indexOf(':'));
}

} // namespace velvora::ecf::resposta
