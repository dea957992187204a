/*
 * Prepares a component to work with the test authority, runs outside programs on XML that they
 * read from standard input, and derives altered documents and access keys. A judge's refusal
 * carries the program's error output into the test's message. The check of access keys changes one
 * field at a time, makes the check digit right again so that only the field is at fault, and then
 * compares the refusal with the place of the disagreeing element in the changed text.
 */
#include "support/dfe/juizes.h"

namespace velvora::test {
namespace {

testing::AssertionResult Julgar(const QString& programa, const QStringList& argumentos, const QByteArray& xml)
{
    const Execucao execucao = Executar(programa, argumentos + QStringList{"-"}, xml);
    if (execucao.codigo == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << programa.toStdString() << ": " << execucao.erros.toStdString();
}

} // namespace

void InstalarCertificado(dfe::TVEVaDFe& componente, const PedidoDeCertificado& pedido)
{
    componente.Comuns.Certificados.DadosPFX = AutoridadeDeTeste::Padrao().EmitirPfx(pedido);
    componente.Comuns.Certificados.Senha = pedido.Senha;
    componente.Comuns.WebServices.ArquivoCA = AutoridadeDeTeste::Padrao().ArquivoCA();
}

testing::AssertionResult XmlsecAceita(const QByteArray& xml, const QString& elementoComId, int qual)
{
    // The parentheses in the XPath make the number count signatures over the whole document, not
    // within each parent.
    return Julgar("xmlsec1",
                  {"--verify", "--trusted-pem", AutoridadeDeTeste::Padrao().ArquivoCA(), "--id-attr:Id", elementoComId,
                   "--node-xpath",
                   QString("(//*[local-name()='Signature'])[%1]").arg(qual > 0 ? QString::number(qual) : "last()")},
                  xml);
}

testing::AssertionResult XmllintAceita(const QByteArray& xml, const QString& arqSchema)
{
    return Julgar("xmllint", {"--noout", "--nonet", "--schema", arqSchema}, xml);
}

std::vector<std::pair<QString, QByteArray>> ComIscas(const QByteArray& xml, const QByteArray& marcacao)
{
    const qsizetype dentro = xml.indexOf('>') + 1;
    const auto naRaiz = [&](const QByteArray& isca) { return QByteArray(xml).insert(dentro, isca); };
    QByteArray escapada = marcacao;
    // The ampersand goes first, or those of the new references would be escaped again.
    escapada.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
    return {{"a comment", "<!--" + marcacao + "-->" + xml},
            {"an instruction", "<?isca " + marcacao + "?>" + xml},
            {"a CDATA section", naRaiz("<![CDATA[" + marcacao + "]]>")},
            {"a text", naRaiz(escapada)}};
}

QByteArray ComDigitoDaChave(const QByteArray& chave43)
{
    int soma = 0;
    // Weights run 2 to 9 from the right and start over: the ninth digit from the right has i = 8
    // and weight 2.
    for (qsizetype i = 0; i < chave43.size(); ++i)
        soma += (chave43[chave43.size() - 1 - i] - '0') * int(2 + i % 8);
    // A rest of 3 gives 8; rests of 0 and 1 would give 11 and 10, which are no single digit, so
    // both give 0.
    const int resto = soma % 11;
    return chave43 + char('0' + (resto < 2 ? 0 : 11 - resto));
}

QByteArray ComCampoNaChave(const QByteArray& chave, qsizetype inicio, const QByteArray& valor)
{
    // The old check digit is cut off with first(43) before the new one is worked out.
    return ComDigitoDaChave(QByteArray(chave).replace(inicio, valor.size(), valor).first(43));
}

void ConferirCamposDaChave(const QByteArray& xml, const QByteArray& atributo,
                           const std::vector<CampoDivergente>& campos,
                           const std::function<QString(const QByteArray&)>& recusa)
{
    // After the blank, the name, the equals sign, the quotation mark and the prefix.
    const qsizetype onde = xml.indexOf(' ' + atributo + "=\"") + atributo.size() + 6;
    // A missing attribute makes indexOf give -1, which leaves `onde` one below this bound.
    ASSERT_GE(onde, atributo.size() + 6) << atributo.toStdString();
    const QByteArray chave = xml.sliced(onde, 44);
    const qsizetype inicioDoElemento = xml.lastIndexOf('<', onde);
    const QByteArray elemento = xml.sliced(inicioDoElemento, xml.indexOf(' ', inicioDoElemento) - inicioDoElemento);
    std::vector<CampoDivergente> casos = campos;
    // Position 43 marks the check digit's own case; 9 turns into 0 and any other digit goes up by
    // one, so it always differs.
    casos.push_back(
        {"a wrong check digit", 43, QByteArray(1, chave.back() == '9' ? '0' : char(chave.back() + 1)), elemento, ""});
    for (const CampoDivergente& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // ComCampoNaChave would put the right check digit back, so that case is replaced directly.
        const QByteArray outra = caso.inicio == 43 ? QByteArray(chave).replace(43, 1, caso.valor)
                                                   : ComCampoNaChave(chave, caso.inicio, caso.valor);
        const QByteArray texto = QByteArray(xml).replace(chave, outra);
        const QString mensagem = recusa(texto);
        const qsizetype lugar = texto.indexOf(caso.elemento, texto.indexOf(caso.depois));
        EXPECT_THAT(mensagem, Contem("A chave de acesso " + QString::fromLatin1(outra)));
        EXPECT_THAT(mensagem,
                    Contem(QString::fromLatin1(caso.elemento.mid(1)) + ">, " + LugarNoTexto(texto, lugar) + ")"));
        if (caso.inicio == 43) {
            EXPECT_THAT(
                mensagem,
                Contem(
                    QString("o atributo %1 de %2>").arg(QString::fromLatin1(atributo), QString::fromLatin1(elemento))));
        }
    }
}

QString LugarNoTexto(const QByteArray& texto, qsizetype onde)
{
    const QByteArrayView antes = QByteArrayView(texto).first(onde);
    // Without a line break before it, lastIndexOf gives -1 and the line begins at 0. Decoding
    // before counting makes a two-byte letter one column.
    const qsizetype inicioDaLinha = antes.lastIndexOf('\n') + 1;
    return QString("na linha %1, coluna %2")
        .arg(antes.count('\n') + 1)
        .arg(QString::fromUtf8(antes.sliced(inicioDaLinha)).size() + 1);
}

QByteArray ComValor(QByteArray xml, const QByteArray& tag, const QByteArray& valor)
{
    // The tag must be present and without attributes, since the offset is taken from the bare
    // "<tag>".
    const qsizetype inicio = xml.indexOf("<" + tag + ">") + tag.size() + 2;
    return xml.replace(inicio, xml.indexOf("</" + tag + ">", inicio) - inicio, valor);
}

} // namespace velvora::test
