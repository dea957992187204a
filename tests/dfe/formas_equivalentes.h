// Tables of answers that XML makes equal to a valid plain answer: the same elements of the same namespaces, with the
// same attributes and text, written in another of the forms that Namespaces in XML and XML itself allow. Each row must
// read exactly what the plain answer reads, with nothing refused. The rows come from XML's rules alone.
#pragma once

#include "dfe/hostis_respostas.h"

#include <QProcess>
#include <QRegularExpression>

namespace velvora::test::formas {

using hostis::Lido;
using hostis::Linha;

inline constexpr const char* kSoap12 = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr const char* kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

/// A SOAP envelope around an answer, each of its parts open to a row's change.
struct Envelope {
    QByteArray declaracao = hostis::kDeclaracaoDoEnvelope;
    QByteArray soap = kSoap12;
    /// The envelope's prefix; empty makes its namespace the default of Envelope, Header and Body.
    QByteArray prefixo = "soap";
    QByteArray noEnvelope, cabecalho, noBody;
    /// The result wrapper's qualified name and its attributes.
    QByteArray resultado, noResultado = R"( xmlns="urn:teste")";
    QByteArray antesDaResposta, depois;

    QByteArray Nome(const char* local) const { return prefixo.isEmpty() ? QByteArray(local) : prefixo + ':' + local; }

    QByteArray Com(const QByteArray& resposta) const
    {
        const QByteArray declaracaoSoap =
            prefixo.isEmpty() ? " xmlns=\"" + soap + '"' : " xmlns:" + prefixo + "=\"" + soap + '"';
        return declaracao + '<' + Nome("Envelope") + declaracaoSoap + noEnvelope + '>' + cabecalho + '<' +
               Nome("Body") + noBody + "><" + resultado + noResultado + '>' + antesDaResposta + resposta + "</" +
               resultado + "></" + Nome("Body") + "></" + Nome("Envelope") + '>' + depois;
    }
};

/// xmllint's own verdict that the text is well formed.
inline bool BemFormado(const QByteArray& xml)
{
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", "--nonet", "-"});
    xmllint.write(xml);
    xmllint.closeWriteChannel();
    xmllint.waitForFinished(-1);
    return xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0;
}

/// The answer's root element name, as it begins `resposta`.
inline QByteArray RaizDe(const QByteArray& resposta)
{
    return resposta.sliced(1, resposta.indexOf(' ') - 1);
}

/// The text of the first element `nome` of the answer.
inline QByteArray TextoDe(const QByteArray& resposta, const QByteArray& nome)
{
    return hostis::Entre(resposta, '<' + nome + '>', "</" + nome + '>');
}

/// The answer without its root's `declaracao`, to be made above it.
inline QByteArray SemDeclaracao(const QByteArray& xml, const QByteArray& declaracao)
{
    return hostis::Trocar(xml, ' ' + declaracao, {});
}

/// The forms of an answer whose root, `resposta`, declares the family's namespace `ns` as its default and is carried
/// in a SOAP result `resultado` (as services wrap it); `cabecalho` names the family's SOAP header ("nfeCabecMsg").
/// Every row reads `lido`, what the plain answer reads. The answer holds tpAmb, cStat and xMotivo, as every answer
/// of these families does.
inline std::vector<Linha> Formas(const QByteArray& resultado, const QByteArray& resposta, const QByteArray& ns,
                                 const QByteArray& cabecalho, const QString& lido)
{
    const QByteArray raiz = RaizDe(resposta);
    const QByteArray padrao = "xmlns=\"" + ns + '"';
    const QByteArray versao = hostis::Entre(resposta, "versao=\"", "\"");
    const QByteArray cStat = TextoDe(resposta, "cStat");
    const QByteArray motivo = TextoDe(resposta, "xMotivo");
    const QByteArray semPadrao = SemDeclaracao(resposta, padrao);
    const auto prefixada = [&](const QByteArray& prefixo) { return hostis::Prefixado(resposta, prefixo, ns); };
    const auto semPrefixo = [&](const QByteArray& prefixo) {
        return SemDeclaracao(prefixada(prefixo), "xmlns:" + prefixo + "=\"" + ns + '"');
    };
    const auto de = [&](const QByteArray& de, const QByteArray& para) { return hostis::Trocar(resposta, de, para); };

    const Envelope plano{.resultado = resultado};
    const auto envelope = [&](auto mudar) {
        Envelope e = plano;
        mudar(e);
        return e;
    };
    const QByteArray comPrefixo = "w:" + resultado;
    const QByteArray doResultado = R"( xmlns:w="urn:teste")";
    const QByteArray cabecalhoCheio = '<' + cabecalho + R"( xmlns="urn:teste"><cUF>35</cUF><versaoDados>)" + versao +
                                      "</versaoDados></" + cabecalho + '>';
    const QByteArray familia = cabecalho.first(3);
    const QByteArray cdataDoMotivo = "<xMotivo><![CDATA[" + motivo + "]]></xMotivo>";

    std::vector<std::pair<std::string, QByteArray>> formas{
        {"the plain answer", plano.Com(resposta)},
        // The envelopes.
        {"a SOAP 1.1 envelope", envelope([](Envelope& e) { e.soap = kSoap11; }).Com(resposta)},
        {"a SOAP 1.2 envelope with an empty Header",
         envelope([](Envelope& e) { e.cabecalho = "<soap:Header/>"; }).Com(resposta)},
        {"a SOAP 1.2 envelope with the family's Header", envelope([&](Envelope& e) {
                                                             e.cabecalho =
                                                                 "<soap:Header>" + cabecalhoCheio + "</soap:Header>";
                                                         }).Com(resposta)},
        {"a SOAP 1.1 envelope with the family's Header", envelope([&](Envelope& e) {
                                                             e.soap = kSoap11;
                                                             e.cabecalho =
                                                                 "<soap:Header>" + cabecalhoCheio + "</soap:Header>";
                                                         }).Com(resposta)},
        {"the envelope under the prefix env", envelope([](Envelope& e) { e.prefixo = "env"; }).Com(resposta)},
        {"the envelope's namespace as the default", envelope([](Envelope& e) { e.prefixo = {}; }).Com(resposta)},
        // The family's namespace declared above the answer's root, by default.
        {"the family's default declared on the Envelope", envelope([&](Envelope& e) {
                                                              e.noEnvelope = ' ' + padrao;
                                                              e.resultado = comPrefixo;
                                                              e.noResultado = doResultado;
                                                          }).Com(semPadrao)},
        {"the family's default declared on the Body", envelope([&](Envelope& e) {
                                                          e.noBody = ' ' + padrao;
                                                          e.resultado = comPrefixo;
                                                          e.noResultado = doResultado;
                                                      }).Com(semPadrao)},
        {"the family's default declared on the result wrapper", envelope([&](Envelope& e) {
                                                                    e.resultado = comPrefixo;
                                                                    e.noResultado = doResultado + ' ' + padrao;
                                                                }).Com(semPadrao)},
        {"the family's default declared on the Envelope and again on the root", envelope([&](Envelope& e) {
                                                                                    e.noEnvelope = ' ' + padrao;
                                                                                    e.resultado = comPrefixo;
                                                                                    e.noResultado = doResultado;
                                                                                }).Com(resposta)},
        // Under a prefix, declared above the root.
        {"the family's prefix declared on the Envelope", envelope([&](Envelope& e) {
                                                             e.noEnvelope = " xmlns:" + familia + "=\"" + ns + '"';
                                                         }).Com(semPrefixo(familia))},
        {"the family's prefix declared on the Body",
         envelope([&](Envelope& e) { e.noBody = " xmlns:" + familia + "=\"" + ns + '"'; }).Com(semPrefixo(familia))},
        {"the family's prefix declared on the result wrapper", envelope([&](Envelope& e) {
                                                                   e.noResultado +=
                                                                       " xmlns:" + familia + "=\"" + ns + '"';
                                                               }).Com(semPrefixo(familia))},
        {"the prefix ns0 declared on the root", plano.Com(prefixada("ns0"))},
        {"the prefix soap rebound to the family's namespace on the root", plano.Com(prefixada("soap"))},
        {"a prefix declared on the Envelope and rebound to the same URI on the root",
         envelope([&](Envelope& e) { e.noEnvelope = " xmlns:n=\"" + ns + '"'; }).Com(prefixada("n"))},
        {"the root under a prefix, its children by default",
         plano.Com(hostis::Trocar(de('<' + raiz + ' ' + padrao, "<n:" + raiz + " xmlns:n=\"" + ns + "\" " + padrao),
                                  "</" + raiz + '>', "</n:" + raiz + '>'))},
        {"the default declared again on the answer's fields",
         plano.Com(hostis::Trocar(de("<tpAmb>", "<tpAmb " + padrao + '>'), "<cStat>", "<cStat " + padrao + '>'))},
        {"a result wrapper of no namespace", envelope([](Envelope& e) { e.noResultado = {}; }).Com(resposta)},
        {"a result wrapper of no namespace by xmlns=\"\" below the family's default", envelope([&](Envelope& e) {
                                                                                          e.noEnvelope = ' ' + padrao;
                                                                                          e.noResultado =
                                                                                              R"( xmlns="")";
                                                                                      }).Com(resposta)},
        // Comments, instructions and white space.
        {"comments and instructions between the answer's elements",
         plano.Com(hostis::Trocar(de("<cStat>", "<!-- c --><?pi x?><cStat>"), "</" + raiz + '>',
                                  "<?pi y?><!-- d --></" + raiz + '>'))},
        {"comments and instructions between the envelope's elements", envelope([](Envelope& e) {
                                                                          e.noBody = "><!-- b --";
                                                                          e.antesDaResposta = "<?pi a?>\n<!-- r -->\n";
                                                                          e.depois = "\n<!-- fim -->\n<?pi z?>\n";
                                                                      }).Com(resposta)},
        {"a comment before the envelope",
         envelope([](Envelope& e) { e.declaracao += "\n<!-- antes -->\n"; }).Com(resposta)},
        {"newlines and indentation between every element", QString::fromUtf8(plano.Com(resposta))
                                                               .replace(QRegularExpression(">(<[^/!?])"), ">\n  \\1")
                                                               .replace(QRegularExpression("(</[^>]+>)<"), "\\1\n\t<")
                                                               .toUtf8()},
        {"white space and newlines inside tags",
         plano.Com(hostis::Trocar(hostis::Trocar(de(' ' + padrao, "\n   " + QByteArray(padrao).replace("=", " =\t")),
                                                 "<tpAmb>", "<tpAmb\n>"),
                                  "</cStat>", "</cStat \t\n>"))},
        {"the root's attributes in another order",
         plano.Com(de(' ' + padrao + " versao=\"" + versao + '"', " versao=\"" + versao + "\" " + padrao))},
        {"the attributes in single quotes",
         QByteArray(
             plano.Com(de(' ' + padrao + " versao=\"" + versao + '"', " xmlns='" + ns + "' versao='" + versao + '\'')))
             .replace("xmlns:soap=\"" + QByteArray(kSoap12) + '"', "xmlns:soap='" + QByteArray(kSoap12) + '\'')},
        // Character references and CDATA.
        {"the status's first digit as a decimal reference",
         plano.Com(de("<cStat>" + cStat, "<cStat>&#" + QByteArray::number(int(cStat[0])) + ';' + cStat.sliced(1)))},
        {"the environment as a hexadecimal reference", plano.Com(de("<tpAmb>2</tpAmb>", "<tpAmb>&#x32;</tpAmb>"))},
        {"the reason's first letter as a reference",
         plano.Com(
             de("<xMotivo>" + motivo, "<xMotivo>&#" + QByteArray::number(int(motivo[0])) + ';' + motivo.sliced(1)))},
        {"the reason in a CDATA section", plano.Com(de("<xMotivo>" + motivo + "</xMotivo>", cdataDoMotivo))},
        {"the status in a CDATA section",
         plano.Com(de("<cStat>" + cStat + "</cStat>", "<cStat><![CDATA[" + cStat + "]]></cStat>"))},
        {"half the reason in a CDATA section",
         plano.Com(de("<xMotivo>" + motivo, "<xMotivo>" + motivo.first(2) + "<![CDATA[" + motivo.sliced(2) + "]]>"))},
        // The declaration.
        {"an encoding declared as UTF-8",
         envelope([](Envelope& e) { e.declaracao = R"(<?xml version="1.0" encoding="UTF-8"?>)"; }).Com(resposta)},
        {"no declaration", envelope([](Envelope& e) { e.declaracao = {}; }).Com(resposta)},
        {"a declaration without an encoding",
         envelope([](Envelope& e) { e.declaracao = R"(<?xml version="1.0"?>)"; }).Com(resposta)},
        {"a declaration in single quotes, standalone",
         envelope([](Envelope& e) {
             e.declaracao = "<?xml version='1.0' encoding='utf-8' standalone='yes'?>\n";
         }).Com(resposta)},
    };
    std::vector<Linha> linhas;
    for (auto& [caso, corpo] : formas) {
        EXPECT_TRUE(BemFormado(corpo)) << caso << ": " << corpo.toStdString();
        linhas.push_back({caso, std::move(corpo), Lido(lido)});
    }
    return linhas;
}

/// The forms of a document carried whole in an answer (a distribution's docZip), whose root declares its family's
/// namespace `ns` as its default: a declaration, comments and instructions around the root and between its children,
/// the root under a prefix and its attributes in another order and quotes. These leave what stands below the root's
/// children as it is, so that a signed document stays signed. When `campo` names a text field of the root's own
/// children, that field is also given in CDATA and by a character reference, and every element under a prefix.
inline std::vector<std::pair<std::string, QByteArray>>
FormasDoDocumento(const QByteArray& documento, const QByteArray& ns, const QByteArray& campo = {})
{
    const QByteArray raiz = RaizDe(documento);
    const QByteArray abre = documento.first(documento.indexOf('>') + 1);
    const QByteArray padrao = "xmlns=\"" + ns + '"';
    const QByteArray versao = hostis::Entre(abre, "versao=\"", "\"");
    const auto de = [&](const QByteArray& de, const QByteArray& para) { return hostis::Trocar(documento, de, para); };
    std::vector<std::pair<std::string, QByteArray>> formas{
        {"a declaration before the document", R"(<?xml version="1.0" encoding="UTF-8"?>)"
                                              "\n" +
                                                  documento},
        {"comments and instructions around the document's root", "<!-- a -->\n<?pi b?>" + documento + "\n<!-- c -->"},
        {"a comment and an instruction among the root's children", de(abre, abre + "\n<!-- c -->\n<?pi d?>\n")},
        {"the document's root under a prefix, its children by default",
         hostis::Trocar(de('<' + raiz + ' ' + padrao, "<d:" + raiz + " xmlns:d=\"" + ns + "\" " + padrao),
                        "</" + raiz + '>', "</d:" + raiz + '>')},
        {"the document's root attributes in another order and single quotes",
         de(abre, '<' + raiz + "\n versao='" + versao + "' xmlns='" + ns + "'\n>")},
    };
    if (!campo.isEmpty()) {
        const QByteArray texto = TextoDe(documento, campo);
        formas.emplace_back("every element of the document under a prefix", hostis::Prefixado(documento, "r", ns));
        formas.emplace_back("a field of the document in CDATA",
                            de('<' + campo + '>' + texto, '<' + campo + "><![CDATA[" + texto + "]]>"));
        formas.emplace_back("a field's first letter by a character reference",
                            de('<' + campo + '>' + texto,
                               '<' + campo + ">&#" + QByteArray::number(int(texto[0])) + ';' + texto.sliced(1)));
    }
    for (const auto& [caso, forma] : formas)
        EXPECT_TRUE(BemFormado(forma)) << caso << ": " << forma.toStdString();
    return formas;
}

} // namespace velvora::test::formas
