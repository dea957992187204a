// Cleaning, padding and wrapping text. There are two families of padding, and the difference matters in a
// fixed-width file: ZerosEsquerda and CompletaEspacos never cut, the Ajustar functions always give the exact width.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velvora {

constexpr bool EhDigito(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

/// Whether the text is not empty and holds only "0" to "9".
bool SoDigitos(QStringView texto);
QString SomenteNumeros(QStringView texto);
/// Keeps the unaccented letters and the digits.
QString SomenteAlfanumericos(QStringView texto);
/// "Ação" becomes "Acao". Characters that are not accented letters stay.
QString TirarAcentos(QStringView texto);
/// Drops trailing blanks and control characters.
QString ApararDireita(QStringView texto);
/// Drops leading and trailing blanks and control characters.
QString Aparar(QStringView texto);
/// Turns every control character, line breaks included, into a blank.
QString ControlesParaEspacos(QString texto);
/// A field of a quoted text file: in double quotes, with the quotes inside it doubled.
QString EntreAspas(QString texto);
/// A field of a line whose fields are separated by "|": the separators and line breaks in it become blanks, so that
/// it can neither shift the other fields nor start a false line.
QString CampoDeLista(QString texto);
/// A menu caption without its "&" marks.
QString RetiraAtalho(QString legenda);
/// Escapes & < > " and ', for element content and attribute values alike.
QString EscaparXml(QStringView texto);

/// The side on which filling is added.
enum class Lado { Esquerda, Direita };

/// Trims, then fills with "0" on the left. Never cuts.
QString ZerosEsquerda(const QString& texto, int largura);
QString ZerosEsquerda(qint64 numero, int largura);
/// Never cuts.
QString CompletaEspacos(const QString& texto, Lado lado, int largura);

/// Exactly `largura` long: filled on the named side, and a longer text keeps its first characters.
QString AjustarDireita(const QString& texto, int largura, QChar preenchimento = ' ');
QString AjustarEsquerda(const QString& texto, int largura, QChar preenchimento = ' ');
QString AjustarCentro(const QString& texto, int largura, QChar preenchimento = ' ');
/// Trims, then AjustarEsquerda with "0".
QString AjustarZeros(const QString& texto, int largura);
QString AjustarZeros(qint64 numero, int largura);
/// AjustarDireita with "?", the PAF-ECF mark of an altered record.
QString PreencheInterrogacao(const QString& texto, int largura);
/// One line of exactly `largura` with the parts spread from edge to edge.
QString Espalhar(const QStringList& partes, int largura, QChar preenchimento = ' ');

/// The field at `posicao`, from 1; the last one when there is no such field.
QString RetornaParteTexto(const QString& texto, QChar separador, int posicao);

/// Splits at CR LF, LF or CR. A final line break does not start another line.
QStringList SepararLinhas(QStringView texto);
/// The same lines, each given to `funcao` where it stands in the text, in one pass and with no copy.
void ParaCadaLinha(QStringView texto, const auto& funcao)
{
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar caractere = texto[i];
        if (caractere != u'\r' && caractere != u'\n')
            continue;
        funcao(texto.sliced(inicio, i - inicio));
        if (caractere == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size())
        funcao(texto.sliced(inicio));
}
/// Wraps at blanks to at most `largura` columns, keeping the text's own line breaks; a longer word is split.
QStringList QuebrarLinhas(QStringView texto, int largura);

/// The byte exclusive-or of each character with `chave`; applied twice it restores the text. It only keeps
/// a text from being read at a glance and is no protection for a secret.
QString Embaralha(QStringView texto, quint8 chave);

} // namespace velvora
