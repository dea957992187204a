/*
 * Checks three helpers against literal text: the cleaning of a provider's XML, the building of
 * fixed-width names and keys, and the lookups in the list of services. The cleaning comes in two
 * steps with different rules: taking out prefixes parses and rewrites the document, and raises an
 * error on broken XML, while cutting namespaces edits the text in place and lets broken or oddly
 * encoded bytes through. The provider passed in matters, since Governa's tag names lose more than
 * their prefix and the models write a service code in different ways.
 */
#include "dfe/nfse/chaves.h"
#include "dfe/nfse/lista_de_servicos.h"
#include "dfe/nfse/respostas.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace velvora::nfse {
namespace {

TEST(RespostasNFSe, PrefixesLeaveTheTagNamesAndValuesStayAsReceived)
{
    // A note in the CDATA of a message is the message's text, and one in a comment is nothing.
    const QByteArray resposta =
        R"(<?xml version="1.0"?><soap:Envelope xmlns:soap="urn:s"><soap:Body><ns2:Resposta xmlns:ns2="urn:n">)"
        R"(<ns2:Valor>R$ 10,00</ns2:Valor><ns2:Obs>Cobranca: a:b tcts ns1:x</ns2:Obs><Item attr="a:1"/>)"
        R"(<Texto><![CDATA[<ns3:Nota>1</ns3:Nota>]]></Texto><!-- <Nota>2</Nota> --></ns2:Resposta>)"
        R"(</soap:Body></soap:Envelope>)";
    // With the prefix gone, each element declares its own namespace as a default, so none is lost.
    // Item and Texto had none and get an empty one. The CDATA comes back as escaped text, which
    // keeps its ns3, and an empty element is written as an opening and a closing tag.
    EXPECT_EQ(
        RetirarPrefixosNFSe(resposta, proGINFES),
        R"(<Envelope xmlns="urn:s"><Body xmlns="urn:s"><Resposta xmlns="urn:n"><Valor xmlns="urn:n">R$ 10,00)"
        R"(</Valor><Obs xmlns="urn:n">Cobranca: a:b tcts ns1:x</Obs><Item xmlns="" attr="a:1"></Item><Texto xmlns="">)"
        R"(&lt;ns3:Nota&gt;1&lt;/ns3:Nota&gt;</Texto></Resposta></Body></Envelope>)");

    const QByteArray governa =
        R"(<tcLoteRps><tsCodCadBic>tc ts</tsCodCadBic><ns1:tcAtividade xmlns:ns1="urn:g"/></tcLoteRps>)";
    // Governa's tags also lose their leading tc or ts, while the same letters in a value stay.
    // Under another provider, below, the same input keeps them.
    EXPECT_EQ(RetirarPrefixosNFSe(governa, proGoverna),
              R"(<LoteRps><CodCadBic>tc ts</CodCadBic><Atividade xmlns="urn:g"></Atividade></LoteRps>)");
    EXPECT_EQ(RetirarPrefixosNFSe(governa, proGINFES),
              R"(<tcLoteRps><tsCodCadBic>tc ts</tsCodCadBic><tcAtividade xmlns="urn:g"></tcAtividade></tcLoteRps>)");
    EXPECT_EQ(RetirarPrefixosNFSe("texto sem marcas a:b", proNenhum), "texto sem marcas a:b");
    // A cut tag, a prefix that was not declared and a byte that is no valid UTF-8 are all refused.
    for (const char* ruim : {"<", "</", "<a:b>1</a:b>", "<a>\xE7</a>"})
        EXPECT_THAT(test::MensagemLancada([&] { RetirarPrefixosNFSe(ruim, proNenhum); }), test::Contem("XML inválido"))
            << ruim;
}

TEST(RespostasNFSe, OnlyTheKnownDefaultNamespacesAreCut)
{
    // A default declaration goes when it is empty or known. An unknown one stays, and so does a
    // known value that is bound to a prefix.
    EXPECT_EQ(
        RetirarNameSpacesNFSe(R"(<A xmlns=""><B xmlns="http://www.abrasf.org.br/nfse.xsd"/>)"
                              R"(<C xmlns="http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd"/><D xmlns="FISS-LEX"/>)"
                              R"(<E xmlns="urn:outro"/><F xmlns:x="FISS-LEX"/></A>)"),
        R"(<A><B/><C/><D/><E xmlns="urn:outro"/><F xmlns:x="FISS-LEX"/></A>)");
    EXPECT_EQ(
        RetirarNameSpacesNFSe(
            R"(<R xmlns="http://www.issnetonline.com.br/webserviceabrasf/vsd/servico_enviar_lote_rps_resposta.xsd">)"
            R"(<T xmlns="http://www.issnetonline.com.br/webserviceabrasf/vsd/tipos_complexos.xsd"/></R>)"),
        "<R><T/></R>");
    // The last part of the path decides: nfse_3.xsd is cut, while nfse_4.xsd on the same host and
    // folder stays.
    EXPECT_EQ(RetirarNameSpacesNFSe(R"(<A xmlns="http://cidade.example.invalid/Nfse/arquivos/nfse_3.xsd">)"
                                    R"(<B xmlns="http://cidade.example.invalid/Nfse/arquivos/nfse_4.xsd"/></A>)"),
              R"(<A><B xmlns="http://cidade.example.invalid/Nfse/arquivos/nfse_4.xsd"/></A>)");
    // Bytes of another code page pass untouched.
    EXPECT_EQ(RetirarNameSpacesNFSe("<A xmlns=\"FISS-LEX\">S\xE3o</A>"), "<A>S\xE3o</A>");
    // Without a host the declaration is kept, and the tag that never closes raises no error.
    EXPECT_EQ(RetirarNameSpacesNFSe(R"(<A xmlns="http:///Nfse/arquivos/nfse_3.xsd" b=")"),
              R"(<A xmlns="http:///Nfse/arquivos/nfse_3.xsd" b=")");
}

TEST(ChavesNFSe, NamesAndKeysArePaddedOrCutToTheirWidths)
{
    // The parts are 35, then 1711 for the year and month, the 14 digits, 56, and 123 padded to 15
    // digits: 2 + 4 + 14 + 2 + 15 = 37.
    const QString nome = GerarNomeLongoNFSe(35, QDate(2017, 11, 5), "12345678000195", 123, 56);
    EXPECT_EQ(nome, "351711123456780001955600000000000"
                    "0123");
    EXPECT_EQ(nome.size(), 37);

    // Short numbers are padded on the left, as 42 to nine digits, and a long one keeps its first
    // digits: 1234567890 becomes 123456789.
    const QString chave = GerarChaveNFSe(3, QDate(2024, 1, 31), "12345678000195", 0, 42, 1234567890, 56);
    EXPECT_EQ(chave, "032401"
                     "12345678000195"
                     "56"
                     "000"
                     "000000042"
                     "123456789");
    EXPECT_EQ(chave.size(), 43);
    EXPECT_EQ(GerarChaveNFSe(3, {}, "", 1, 1, 1, 56).left(6), "039912"); // no date is day zero
}

TEST(ListaDeServicos, EverySubItemOfTheListHasItsDescription)
{
    const std::pair<const char*, const char*> casos[] = {
        {"101", "Analise e desenvolvimento de sistemas."},
        {"0101", "Analise e desenvolvimento de sistemas."},
        {"1.01", ""},
        {"109", ""},
        {"1414", ""},
        {"0", ""},
        {"", ""},
        {"abc", ""},
        {"714", "(VETADO)"},
        {"1707", "(VETADO)"},
        {"701", "Engenharia, agronomia, agrimensura, arquitetura, geologia, urbanismo, paisagismo e congeneres."},
        {"1304", "Reprografia, Microfilmagem e digitalizacao."},
        {"4001", "Obras de arte sob encomenda."},
    };
    for (const auto& [codigo, descricao] : casos)
        EXPECT_EQ(CodServicoToDescricao(codigo), descricao) << codigo;
    EXPECT_EQ(CodServicoToDescricao("418"), CodServicoToDescricao("504"));
    EXPECT_EQ(CodServicoToDescricao("420"), CodServicoToDescricao("506"));

    // The last sub-item of items 1 to 26, in order. The number after it must be empty: 108 has a
    // description and 109 has none.
    const int ultimos[] = {108,  201,  305,  423,  509,  605,  722,  802,  903,  1010, 1104, 1217, 1305,
                           1413, 1518, 1601, 1724, 1801, 1901, 2003, 2101, 2201, 2301, 2401, 2504, 2601};
    for (const int ultimo : ultimos) {
        EXPECT_FALSE(CodServicoToDescricao(QString::number(ultimo)).isEmpty()) << ultimo;
        EXPECT_TRUE(CodServicoToDescricao(QString::number(ultimo + 1)).isEmpty()) << ultimo;
    }
    // Ending in a full stop also proves that the description is not empty.
    for (int item = 26; item <= 40; ++item) {
        const QString descricao = CodServicoToDescricao(QString::number(item * 100 + 1));
        EXPECT_TRUE(descricao.endsWith('.')) << item;
        EXPECT_EQ(descricao.toLatin1(), descricao.toUtf8()) << item; // plain ASCII
    }
}

TEST(ListaDeServicos, ADocumentsCodeBecomesTheModelsCode)
{
    EXPECT_EQ(CodigoDoItemDaLista(u"1.01"), "0101");
    EXPECT_EQ(CodigoDoItemDaLista(u"101"), "0101");
    // One or two digits are an item alone and get sub-item 01; three digits only lack their
    // leading zero.
    EXPECT_EQ(CodigoDoItemDaLista(u"7"), "0701");
    EXPECT_EQ(CodigoDoItemDaLista(u"14"), "1401");
    EXPECT_EQ(CodigoDoItemDaLista(u""), "");
    EXPECT_EQ(ItemListaServicoDoModelo(u"7", proGINFES), "07.01");
    EXPECT_EQ(ItemListaServicoDoModelo(u"14.01", proRJ), "1401");
    EXPECT_EQ(ItemListaServicoDoModelo(u"1401", proSisPMJP), "1401");
}

TEST(ListaDeServicos, TheUsersTableGivesTheRestOfTheFirstLineWithTheCode)
{
    test::PastaTemporaria pasta;
    EXPECT_EQ(ObterDescricaoServicoArquivo(pasta.Caminho(), "0101"), "");
    // The bare 0101 is passed over, and the code is then found inside 10101, whose line loses four
    // characters and leaves "1 Primeira linha". The exact line after it is not reached.
    pasta.Gravar("TabServicos.txt", "0101\n10101 Primeira linha\n0101 Analise propria\n0701   Engenharia  \n");
    EXPECT_EQ(ObterDescricaoServicoArquivo(pasta.Caminho(), "0101"), "1 Primeira linha");
    EXPECT_EQ(ObterDescricaoServicoArquivo(pasta.Caminho(), "0701"), "Engenharia");
    EXPECT_EQ(ObterDescricaoServicoArquivo(pasta.Caminho(), "1401"), "");
    EXPECT_EQ(ObterDescricaoServicoArquivo(pasta.Caminho(), ""), "");
}

} // namespace
} // namespace velvora::nfse
