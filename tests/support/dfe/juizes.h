// For tests of the document components: a component that the loopback server accepts, and the outside tools that
// judge what it signs and writes.
#pragma once

#include "dfe/dfe.h"
#include "support/fixtures.h"
#include "support/net/servidor_http.h"

#include <functional>
#include <utility>
#include <vector>

namespace velvora::test {

/// Gives the component a certificate of the default test authority, and has it trust that authority's servers.
void InstalarCertificado(dfe::TVEVaDFe& componente, const PedidoDeCertificado& pedido = {});

/// Runs `xmlsec1 --verify` on the last signature in the text (or on its `qual`-th, counted from 1), which must chain
/// up to the default test authority. `elementoComId` is the signed element, such as "infNFe".
testing::AssertionResult XmlsecAceita(const QByteArray& xml, const QString& elementoComId, int qual = 0);

/// Runs `xmllint --schema`.
testing::AssertionResult XmllintAceita(const QByteArray& xml, const QString& arqSchema);

/// The text with `marcacao` as a decoy that no reader by structure may take for markup, each named: in a comment and an
/// instruction before the root, and in a CDATA section and a text (escaped) first inside the root, so that a search
/// of the raw text meets it before anything of the document.
std::vector<std::pair<QString, QByteArray>> ComIscas(const QByteArray& xml, const QByteArray& marcacao);

/// A text that `escolher` must answer `esperado` of, with and without each decoy of `isca` (`ComIscas`).
template <class Resultado>
struct CasoComIscas {
    const char* nome;
    QByteArray xml;
    QByteArray isca; ///< what a search of the raw text would take for another answer's
    Resultado esperado;
};
template <class Resultado, class Escolher>
void EsperarComIscas(const std::vector<CasoComIscas<Resultado>>& casos, Escolher escolher)
{
    for (const CasoComIscas<Resultado>& caso : casos) {
        EXPECT_EQ(escolher(caso.xml), caso.esperado) << caso.nome;
        for (const auto& [isca, xml] : ComIscas(caso.xml, caso.isca))
            EXPECT_EQ(escolher(xml), caso.esperado) << caso.nome << " with " << isca.toStdString();
    }
}

/// The 43 digits of an access key with their check digit, worked out here by the rule (weights 2 to 9 from the
/// right, modulo 11, and 0 for a rest of 0 or 1) rather than by the code under test.
QByteArray ComDigitoDaChave(const QByteArray& chave43);
/// `chave` (44 digits) with `valor` over the field that begins at `inicio`, and its check digit made right again.
QByteArray ComCampoNaChave(const QByteArray& chave, qsizetype inicio, const QByteArray& valor);

/// A field of an access key made to disagree with its document, and the element that the refusal names: the first
/// `elemento` ("<cUF") after `depois` ("<ide>").
struct CampoDivergente {
    const char* caso;
    qsizetype inicio;
    QByteArray valor, elemento, depois;
};

/// Each of `campos` of the key in the attribute `atributo` ("Id", "chCanc") of `xml`, a key with a prefix of three
/// letters, made to disagree with the document (the key changed wherever the text holds it), and then the key's own
/// check digit made wrong: `recusa` of each text must name the key and the element that holds the field, where it
/// lies in the text (the key's own element for its check digit).
void ConferirCamposDaChave(const QByteArray& xml, const QByteArray& atributo,
                           const std::vector<CampoDivergente>& campos,
                           const std::function<QString(const QByteArray&)>& recusa);

/// "na linha 3, coluna 17": where the byte `onde` of a UTF-8 text lies, counted in characters as an editor counts.
QString LugarNoTexto(const QByteArray& texto, qsizetype onde);

/// The document whose first element `tag` holds `valor` instead of what it held.
QByteArray ComValor(QByteArray xml, const QByteArray& tag, const QByteArray& valor);

} // namespace velvora::test
