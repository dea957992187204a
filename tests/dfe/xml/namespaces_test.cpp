/*
 * Checks that the root tag is found past a byte order mark, declaration and comment, and that
 * CDATA counts as text only on request.
 */
#include "dfe/xml/namespaces.h"

#include "dfe/xml/documento_xml.h"

#include <gtest/gtest.h>

namespace velvora::dfe {
namespace {

constexpr const char* kNs = "urn:n";

TEST(NameSpaces, TheRootIsFoundPastWhatIsNoElement)
{
    const TagDeAbertura raiz =
        RaizDoDocumento("\xEF\xBB\xBF<?xml version='1.0'?><!-- <x/> --><n:R\r\n\txmlns:n='urn:n'>");
    EXPECT_EQ(std::tuple(raiz.prefixo, raiz.nome, raiz.nameSpace), std::tuple("n", "R", kNs));
    // The xmlns here sits inside the value of a, so it declares nothing.
    EXPECT_TRUE(RaizDoDocumento(R"(<R a="xmlns='urn:n'">)").nameSpace.isEmpty());
    EXPECT_FALSE(RaizDoDocumento("<!-- only -->"));
}

TEST(NameSpaces, ACDataSectionOfAWellFormedDocumentIsText)
{
    // The element holding 1 comes first, so a search that looked inside the CDATA would return it
    // instead of 2.
    const QByteArray texto = "<r><x><![CDATA[<a>1</a><open>]]></x><a>2</a></r>";
    const DocumentoXml documento(texto, SecaoCData::Texto);
    EXPECT_EQ(documento.Tudo().Grupo("a").Xml(), "<a>2</a>");
    EXPECT_EQ(documento.Tudo().Grupo("r").Filho("a").Xml(), "<a>2</a>");
    // Answers that wrap whole documents in one are read through it.
    const DocumentoXml resposta(texto);
    EXPECT_EQ(resposta.Tudo().Grupo("a").Xml(), "<a>1</a>");
}

} // namespace
} // namespace velvora::dfe
