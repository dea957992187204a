#include "dfe/xml/namespaces.h"

#include "dfe/xml/documento_xml.h"
#include "dfe/xml/texto_xml.h"

#include <gtest/gtest.h>

namespace velvora::dfe {
namespace {

constexpr const char* kNs = "urn:n";

TEST(NameSpaces, AWrapperUnderAPrefixIsWrittenPlainOnlyWhereNoNameChangesItsMeaning)
{
    const struct {
        const char *caso, *texto, *esperado;
    } casos[] = {
        {"its children declare their own",
         R"(<p:w xmlns:p="urn:n" v='1'><a xmlns="urn:n"/><!-- <b> --><c xmlns="urn:n"><d/></c></p:w>)",
         R"(<w xmlns="urn:n" v='1'><a xmlns="urn:n"/><!-- <b> --><c xmlns="urn:n"><d/></c></w>)"},
        {"it has the default already", R"(<p:w v="1" xmlns="urn:n" xmlns:p="urn:n"><a/></p:w>)",
         R"(<w v="1" xmlns="urn:n"><a/></w>)"},
        {"a child would change namespace", R"(<p:w xmlns:p="urn:n"><a/></p:w>)", nullptr},
        {"a child uses the prefix", R"(<p:w xmlns:p="urn:n"><a xmlns="urn:n"><p:b/></a></p:w>)", nullptr},
        {"the prefix is another namespace's", R"(<p:w xmlns:p="urn:m"><a xmlns="urn:n"/></p:w>)", nullptr},
        {"the default is another namespace's", R"(<p:w xmlns="urn:m" xmlns:p="urn:n"><a/></p:w>)", nullptr},
        {"another element", R"(<p:x xmlns:p="urn:n"><a xmlns="urn:n"/></p:x>)", nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_EQ(SemPrefixoNosInvolucros(caso.texto, {"w"}, kNs), caso.esperado ? caso.esperado : caso.texto);
    }
}

TEST(NameSpaces, TheRootAndThePrefixesOfANamespace)
{
    const TagDeAbertura raiz =
        RaizDoDocumento("\xEF\xBB\xBF<?xml version='1.0'?><!-- <x/> --><n:R\r\n\txmlns:n='urn:n'>");
    EXPECT_EQ(std::tuple(raiz.prefixo, raiz.nome, raiz.nameSpace), std::tuple("n", "R", kNs));
    EXPECT_TRUE(RaizDoDocumento(R"(<R a="xmlns='urn:n'">)").nameSpace.isEmpty());
    EXPECT_FALSE(RaizDoDocumento("<!-- only -->"));

    EXPECT_EQ(PrefixoDoNameSpace(R"(<a xmlns:q="urn:m" xmlns:p = "urn:n"><q:b/><p:c/></a>)", kNs), "p");
    EXPECT_EQ(PrefixoDoNameSpace(R"(<a xmlns="urn:n" xmlns:p="urn:n"><b/></a>)", kNs), "");
}

TEST(NameSpaces, ACDataSectionOfAWellFormedDocumentIsText)
{
    const QByteArray texto = "<r><x><![CDATA[<a>1</a><open>]]></x><a>2</a></r>";
    const DocumentoXml documento(texto, SecaoCData::Texto);
    EXPECT_EQ(documento.Tudo().Grupo("a").Xml(), "<a>2</a>");
    EXPECT_EQ(documento.Tudo().Grupo("r").Filho("a").Xml(), "<a>2</a>");
    // A search of the raw text finds tags where they are, and none inside.
    EXPECT_EQ(CDataEmBranco("<a><![CDATA[<b>]]><c/><![CDATA[<d"), "<a><![CDATA[   ]]><c/><![CDATA[  ");
    // Answers that wrap whole documents in one are read through it.
    const DocumentoXml resposta(texto);
    EXPECT_EQ(resposta.Tudo().Grupo("a").Xml(), "<a>1</a>");
}

} // namespace
} // namespace velvora::dfe
