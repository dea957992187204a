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
    escapada.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
    return {{"a comment", "<!--" + marcacao + "-->" + xml},
            {"an instruction", "<?isca " + marcacao + "?>" + xml},
            {"a CDATA section", naRaiz("<![CDATA[" + marcacao + "]]>")},
            {"a text", naRaiz(escapada)}};
}

QString LugarNoTexto(const QByteArray& texto, qsizetype onde)
{
    const QByteArrayView antes = QByteArrayView(texto).first(onde);
    const qsizetype inicioDaLinha = antes.lastIndexOf('\n') + 1;
    return QString("na linha %1, coluna %2")
        .arg(antes.count('\n') + 1)
        .arg(QString::fromUtf8(antes.sliced(inicioDaLinha)).size() + 1);
}

QByteArray ComValor(QByteArray xml, const QByteArray& tag, const QByteArray& valor)
{
    const qsizetype inicio = xml.indexOf("<" + tag + ">") + tag.size() + 2;
    return xml.replace(inicio, xml.indexOf("</" + tag + ">", inicio) - inicio, valor);
}

} // namespace velvora::test
