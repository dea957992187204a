/*
 * Values going into XML are cleaned of accents, line breaks and controls before they are escaped,
 * and references coming out are turned back into characters. Whole documents are handled as bytes,
 * by plain searches and without a parser. The two functions that drop or replace a declaration
 * both strip the byte-order mark first and share one measure of the declaration's length, which
 * counts from the start of the text they pass on. Nothing here keeps state between calls.
 */
#include "dfe/xml/texto_xml.h"

#include "base/codigos.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "dfe/erro.h"

#include <QRegularExpression>

#include <algorithm>

namespace velvora::dfe {
namespace {

constexpr Codificado<char16_t> kEntidades[] = {
    {u'&', "amp"},  {u'<', "lt"},   {u'>', "gt"},  {u'"', "quot"}, {u'\'', "apos"},
    {u'º', "ordm"}, {u'ª', "ordf"}, {u'°', "deg"}, {u'§', "sect"}, {u'\u00A0', "nbsp"},
};

/// "&ccedil;" is a letter and the name of a combining mark.
constexpr Codificado<char16_t> kAcentos[] = {
    {u'\u0300', "grave"}, {u'\u0301', "acute"}, {u'\u0302', "circ"},
    {u'\u0303', "tilde"}, {u'\u0308', "uml"},   {u'\u0327', "cedil"},
};

/// What stands between "&" and ";". Empty when it is no reference.
QString Referencia(QStringView nome)
{
    if (nome.startsWith('#')) {
        const bool hexadecimal = nome.startsWith(u"#x", Qt::CaseInsensitive);
        // A number that cannot be read, or that overflows, comes back as 0, which the next line
        // refuses.
        const char32_t codigo = hexadecimal ? nome.mid(2).toUInt(nullptr, 16) : nome.mid(1).toUInt();
        const bool valido = codigo != 0 && codigo <= QChar::LastValidCodePoint && !QChar::isSurrogate(codigo);
        return valido ? QString::fromUcs4(&codigo, 1) : QString();
    }
    if (const auto caractere = ValorDe(kEntidades, nome))
        return QChar(*caractere);
    // The first letter is the base and the rest names the mark: "ccedil" is "c" and "cedil", which
    // NFC joins into one "ç".
    if (const auto acento = ValorDe(kAcentos, nome.mid(1)))
        return (QString(nome.front()) + *acento).normalized(QString::NormalizationForm_C);
    return {};
}

QByteArray SemMarcaDeOrdem(const QByteArray& xml)
{
    return xml.startsWith("\xEF\xBB\xBF") ? xml.mid(3) : xml;
}

/// With the blanks before it; 0 when there is none.
qsizetype TamanhoDaDeclaracao(const QByteArray& xml)
{
    // The space after "xml" keeps out other instructions, such as "<?xml-stylesheet".
    if (!QByteArrayView(xml).trimmed().startsWith("<?xml "))
        return 0;
    const qsizetype fim = xml.indexOf("?>");
    return fim < 0 ? 0 : fim + 2;
}

} // namespace

QString FiltrarTextoXML(QString texto, FiltroDeTexto filtro)
{
    static const QRegularExpression espacos(" {2,}");
    if (filtro.RetirarAcentos)
        texto = TirarAcentos(texto);
    // Trimming comes first, so that line breaks at the ends vanish instead of becoming ";". "\r\n"
    // goes before its halves, or one break would give two.
    texto = ControlesParaEspacos(texto.trimmed().replace("\r\n", ";").replace('\r', ';').replace('\n', ';'));
    if (filtro.RetirarEspacos && texto.contains("  ")) {
        QString junto = QString(texto).replace(espacos, " ");
        // With a Minimo of 5, "A    B" would shrink from 6 to 3 and so stays; a text already below
        // the minimum is collapsed all the same.
        if (junto.trimmed().size() >= filtro.Minimo || texto.trimmed().size() < filtro.Minimo)
            texto = std::move(junto);
    }
    return EscaparXml(texto.trimmed());
}

QString ResolverReferencias(const QString& texto)
{
    constexpr qsizetype kMaiorNome = 10;
    QString resolvido;
    qsizetype copiado = 0;
    // The search runs over the original text, never over what was resolved, so "&amp;lt;" gives
    // "&lt;" and not "<".
    for (qsizetype i = texto.indexOf('&'); i >= 0; i = texto.indexOf('&', i + 1)) {
        const QStringView adiante = QStringView(texto).mid(i + 1, kMaiorNome);
        const qsizetype tamanho = adiante.indexOf(';');
        const QString caractere = tamanho > 0 ? Referencia(adiante.first(tamanho)) : QString();
        // A resolved name may itself hold an "&", which must not be read again.
        if (caractere.isEmpty() || i < copiado)
            continue;
        resolvido.append(QStringView(texto).mid(copiado, i - copiado)).append(caractere);
        // Past the "&", the name and the ";": in "a&lt;b", 1 + 2 + 2 is 5, the place of "b".
        copiado = i + tamanho + 2;
    }
    return copiado == 0 ? texto : resolvido.append(QStringView(texto).mid(copiado));
}

QByteArray DesescaparDocumento(const QByteArray& escapado)
{
    return ResolverReferencias(DecodificarDetectando(escapado)).toUtf8();
}

QByteArray RetirarDeclaracao(const QByteArray& xml)
{
    const QByteArray texto = SemMarcaDeOrdem(xml);
    const qsizetype declaracao = TamanhoDaDeclaracao(texto);
    return declaracao == 0 ? texto : texto.mid(declaracao).trimmed();
}

QByteArray ComDeclaracaoUtf8(const QByteArray& xml)
{
    QByteArray texto = xml.isValidUtf8() ? SemMarcaDeOrdem(xml) : Decodificar(SemMarcaDeOrdem(xml)).toUtf8();
    const qsizetype declaracao = TamanhoDaDeclaracao(texto);
    // With no declaration the length is 0, the left part is empty, and one is added below.
    if (texto.startsWith('<') && texto.left(declaracao).toLower().contains("utf-8"))
        return texto;
    return kDeclaracaoUtf8 + texto.mid(declaracao);
}

QByteArray Elemento(const QByteArray& nome, const QByteArray& conteudo, const QByteArray& atributos)
{
    return '<' + (nome + ' ' + atributos).trimmed() + '>' + conteudo + "</" + nome + '>';
}

QByteArray RetornarConteudoEntre(const QByteArray& texto, QByteArrayView inicio, QByteArrayView fim)
{
    const qsizetype marca = texto.indexOf(inicio);
    const qsizetype primeiro = marca + inicio.size();
    // Searching from past `inicio` lets both marks be the same text.
    const qsizetype ultimo = marca < 0 ? -1 : texto.indexOf(fim, primeiro);
    return ultimo < 0 ? QByteArray() : texto.mid(primeiro, ultimo - primeiro);
}

bool XmlEstaAssinado(const QByteArray& xml)
{
    // The exact spelling is tried first, which spares a lowercase copy of the document when it is
    // found.
    return xml.contains("<Signature") || xml.toLower().contains("<signature");
}

QString ExecutarAjusteTagNro(bool ajustar, const QString& nro)
{
    const QString aparado = nro.trimmed();
    return ajustar && SoDigitos(aparado) ? ZerosEsquerda(aparado, 3) : aparado;
}

} // namespace velvora::dfe
