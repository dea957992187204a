// What the XML parser and a schema find in a document, said in Portuguese with the place where they found it.
#include "componente_de_teste.h"

#include "dfe/texto_de_documentos.h"

namespace velvora::dfe {
namespace {

using namespace test;
using ErrosDeSchema = TesteDeComponente;

QString Recusa(const QByteArray& xml)
{
    // Only the message is of interest here. The caller checks its prefix before cutting it up.
    return MensagemLancada<EVEVaDFeErro>([&] { ConferirXmlBemFormado(xml); });
}

TEST(ErrosDoXml, AreSaidInPortugueseWithTheirLineAndColumn)
{
    // Columns count from 1, and a fault at the end of the text is placed one past its last
    // character: in "cut" the third line has 10 characters and the column is 11. In the Latin-1
    // case 0xC3 would open a two-byte sequence in UTF-8, but the 'O' after it cannot continue one,
    // so the byte itself is refused, at column 11 after the ten characters of "<xNome>IRM".
    const struct {
        const char* caso;
        QByteArray xml;
        QString primeira; // what the parser finds first; more may follow from it
    } casos[] = {
        {"two documents", "<CTe>\n  <ide/>\n</CTe><CTe/>",
         "Linha 3, coluna 7: há conteúdo depois do fim do documento."},
        {"cut", "<CTe>\n  <ide>\n    <nCT>1",
         "Linha 3, coluna 11: o documento acaba antes de fechar a tag <nCT>, aberta na linha 3."},
        {"mismatched end", "<CTe>\n<ide><nCT>1</ide>\n</CTe>",
         "Linha 2, coluna 18: a tag <nCT>, aberta na linha 2, é fechada por </ide>."},
        {"empty", "", "Linha 1, coluna 1: o documento está vazio ou não começa por uma tag."},
        {"no tag", "  35240311222333000181570010000001231000001234",
         "Linha 1, coluna 3: o documento está vazio ou não começa por uma tag."},
        {"'<' in attribute", R"(<CTe Id="a<b"/>)",
         "Linha 1, coluna 11: há um '<' no valor de um atributo: ali ele se escreve &lt;."},
        {"'&' in attribute", R"(<CTe Id="a & b"/>)",
         "Linha 1, coluna 13: um '<' ou '&' não é seguido de um nome: no texto, eles se escrevem &lt; e &amp;."},
        {"'&' not ended", "<xNome>A &amp B</xNome>",
         "Linha 1, coluna 14: falta o ';' da referência iniciada por '&': no texto, o '&' se escreve &amp;."},
        {"undefined entity", "<xNome>IRM&Atilde;OS</xNome>",
         "Linha 1, coluna 19: a entidade &Atilde; não existe: o XML só conhece &amp;, &lt;, &gt;, &quot; e &apos;."},
        {"attribute without value", "<CTe Id/>", "Linha 1, coluna 8: o atributo Id não tem valor."},
        {"attribute without quotes", "<CTe versao=3.00/>",
         "Linha 1, coluna 13: o valor de um atributo não está entre aspas."},
        {"attribute not closed", "<CTe versao=\"3.00/>",
         "Linha 1, coluna 20: o valor de um atributo não fecha as aspas."},
        {"attributes run together", "<CTe versao='3.00'Id='a'/>",
         "Linha 1, coluna 19: um atributo está malformado, ou falta um espaço antes dele."},
        {"duplicate attribute", "<CTe Id='a' Id='b'/>",
         "Linha 1, coluna 19: o atributo Id aparece duas vezes na mesma tag."},
        {"duplicate prefixed attribute", "<CTe xmlns:x='urn:x' x:a='1' x:a='2'/>",
         "Linha 1, coluna 37: o atributo x:a aparece duas vezes na mesma tag."},
        {"unescaped '<'", "<xObs>1 < 2</xObs>",
         "Linha 1, coluna 10: um '<' ou '&' não é seguido de um nome: no texto, eles se escrevem &lt; e &amp;."},
        {"start tag not closed", "<CTe><ide", "Linha 1, coluna 10: falta o '>' que fecha uma tag."},
        {"control character", "<xObs>a\x01</xObs>",
         "Linha 1, coluna 8: há um caractere que o XML não admite, ou o texto não está na codificação que declara "
         "(UTF-8, quando não declara nenhuma)."},
        {"Latin-1 under UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xNome>IRM\xC3O</xNome>",
         R"(Linha 2, coluna 11: o byte 0xC3 não é da codificação "UTF-8" que o XML declara.)"},
        {"unknown encoding", "<?xml version='1.0' encoding='nada'?><CTe/>",
         "Linha 1, coluna 36: a codificação nada, que o documento declara, não é conhecida."},
        {"declaration not first", "\n<?xml version='1.0'?><CTe/>",
         "Linha 2, coluna 6: a declaração <?xml ?> só pode estar no começo do documento."},
        {"CDATA not closed", "<xObs><![CDATA[Lote 7</xObs>",
         "Linha 1, coluna 29: uma seção CDATA não termina: falta o ']]>'."},
        {"comment not closed", "<CTe><!-- ide </CTe>", "Linha 1, coluna 21: um comentário não termina: falta o '-->'."},
        // Alone, an undeclared prefix does not refuse a document; it is said when something else does.
        {"undeclared prefix", "<cte:CTe><ide/></cte:CTe><CTe/>",
         "Linha 1, coluna 9: o prefixo cte de cte:CTe não foi declarado: falta o xmlns:cte."},
        {"name without local part", "<cte:/><b/>",
         "Linha 1, coluna 6: o nome com o prefixo cte não é um nome válido com namespaces."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QString mensagem = Recusa(caso.xml);
        // This has to hold before the cut below, as sliced() requires that the string be at least
        // that long. A failure here ends the test, so the cases after it are not run.
        ASSERT_TRUE(mensagem.startsWith("XML inválido: ")) << mensagem.toStdString();
        // The prefix "XML inválido: " is 14 UTF-16 units in a QString, where 'á' counts as one,
        // though it takes two bytes in UTF-8. The findings that follow are separated by CRLF.
        const QStringList achados = mensagem.sliced(14).split("\r\n");
        EXPECT_EQ(achados.first(), caso.primeira);
        // Findings that follow from the first are not compared word for word, since they depend on
        // how the parser recovers. They still need a place and a description.
        for (const QString& achado : achados.sliced(1)) {
            EXPECT_TRUE(achado.startsWith("Linha ")) << achado.toStdString();
            EXPECT_FALSE(achado.contains("sem descrição")) << achado.toStdString();
        }
    }
}

TEST_F(ErrosDeSchema, NameTheElementAndKeepItsValue)
{
    // The four children of the sequence have one kind of constraint each: a built-in type, a
    // pattern, an enumeration and a maximum length. With the qualified form the children belong to
    // urn:cte too, which they inherit from the root's xmlns.
    const QString schema = pasta.Gravar(
        "cte.xsd",
        R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:cte" targetNamespace="urn:cte" )"
        R"(elementFormDefault="qualified"><xs:element name="CTe"><xs:complexType><xs:sequence>)"
        R"(<xs:element name="nCT" type="xs:int"/>)"
        R"(<xs:element name="CFOP"><xs:simpleType><xs:restriction base="xs:string">)"
        R"(<xs:pattern value="[123567][0-9]{3}"/></xs:restriction></xs:simpleType></xs:element>)"
        R"(<xs:element name="tpAmb"><xs:simpleType><xs:restriction base="xs:string">)"
        R"(<xs:enumeration value="1"/><xs:enumeration value="2"/></xs:restriction></xs:simpleType></xs:element>)"
        R"(<xs:element name="xNome"><xs:simpleType><xs:restriction base="xs:string">)"
        R"(<xs:maxLength value="5"/></xs:restriction></xs:simpleType></xs:element>)"
        R"(</xs:sequence><xs:attribute name="versao" type="xs:decimal" use="required"/>)"
        R"(</xs:complexType></xs:element></xs:schema>)");
    const auto cte = [](const char* atributos, const char* corpo) {
        return QByteArray(R"(<CTe xmlns="urn:cte" )") + atributos + ">\n" + corpo + "\n</CTe>";
    };
    const char* bom = "<nCT>1</nCT><CFOP>5353</CFOP><tpAmb>2</tpAmb><xNome>ABC</xNome>";
    // The unchanged document has to pass first, so that a refusal below comes from the one thing
    // its case changes.
    ASSERT_TRUE(ssl.Validar(cte(R"(versao="3.00")", bom), schema));

    const struct {
        const char* caso;
        QByteArray xml;
        const char* mensagem;
    } casos[] = {
        {"not expected", cte(R"(versao="3.00")", "<nCT>1</nCT><xNome>ABC</xNome>"),
         "Linha 2, coluna 19, elemento xNome: o elemento não era esperado aqui. Esperado: CFOP."},
        {"missing child", cte(R"(versao="3.00")", "<nCT>1</nCT><CFOP>5353</CFOP>"),
         "Linha 3, coluna 7, elemento CTe: falta um elemento dentro dele. Esperado: tpAmb."},
        {"not of its type", cte(R"(versao="3.00")", "<nCT>um</nCT><CFOP>5353</CFOP><tpAmb>2</tpAmb><xNome>A</xNome>"),
         "Linha 2, coluna 14, elemento nCT: o valor 'um' não é válido para o tipo xs:int."},
        {"attribute not of its type", cte(R"(versao="3,00")", bom),
         "Linha 1, coluna 35, elemento CTe, atributo versao: o valor '3,00' não é válido para o tipo xs:decimal."},
        {"pattern", cte(R"(versao="3.00")", "<nCT>1</nCT><CFOP>535</CFOP><tpAmb>2</tpAmb><xNome>A</xNome>"),
         "Linha 2, coluna 29, elemento CFOP: o valor '535' não tem a forma que o Schema exige ([123567][0-9]{3})."},
        {"enumeration", cte(R"(versao="3.00")", "<nCT>1</nCT><CFOP>5353</CFOP><tpAmb>3</tpAmb><xNome>A</xNome>"),
         "Linha 2, coluna 46, elemento tpAmb: o valor '3' não é um dos permitidos: '1', '2'."},
        {"too long", cte(R"(versao="3.00")", "<nCT>1</nCT><CFOP>5353</CFOP><tpAmb>2</tpAmb><xNome>ABCDEF</xNome>"),
         "Linha 2, coluna 67, elemento xNome: o valor tem 6 caracteres, e o máximo é 5."},
        {"required attribute", cte("", bom), "Linha 1, coluna 22, elemento CTe: falta o atributo obrigatório versao."},
        {"other namespace", QByteArray(cte(R"(versao="3.00")", bom)).replace("urn:cte", "urn:nfe"),
         "Linha 1, coluna 35, elemento CTe: nenhum documento que o Schema descreve tem este elemento por raiz (confira "
         "o "
         "namespace)."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The whole message is compared, so a case must give exactly one finding. That is why
        // "missing child" names only tpAmb, the next in the sequence, although xNome is absent as
        // well.
        EXPECT_EQ(ssl.Validar(caso.xml, schema).MsgErro, caso.mensagem);
    }
    // A fault that has no sentence of its own is said in general terms, with the library's number.
    EXPECT_THAT(MensagemLancada([&] {
                    // The document is not at fault here: the type "nada" is declared nowhere, so
                    // the schema itself cannot be compiled. This is thrown, whereas a document's
                    // refusal comes back in MsgErro.
                    ssl.Validar("<n/>",
                                pasta.Gravar("mau.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">)"
                                                        R"(<xs:element name="n" type="nada"/></xs:schema>)"));
                }),
                Contem("o Schema não pôde ser lido (erro 3004 do libxml2)."));
}

} // namespace
} // namespace velvora::dfe
