/*
 * Drives the tax table and the NCM lookup through their public calls and checks the rows,
 * messages, exported files and outgoing requests. One set of sample rows feeds the parser, the
 * download and the exporters, so a change to a row moves the expectations of several tests. Where
 * the local HTTP server takes part, its answer is set before the call that fetches it, and the
 * recorded request is read afterwards.
 */
#include "base/arquivos.h"
#include "dfe/ibpt/ibptax.h"
#include "dfe/ibpt/ncms.h"
#include "support/fixtures.h"
#include "support/net/servidor_http.h"

namespace velvora {
namespace {

using test::Contem;
using test::MensagemLancada;

// Holds five of the 13 columns and begins with the separator, so a row must bring eight of its
// own; the one with "doze colunas" brings seven.
const QString vigencia = ";01/01/2024;30/06/2024;A1B2;24.1.A;IBPT";
const QStringList linhas{
    "codigo;ex;tipo;descricao",
    R"(22021000;;0; "Água ""com gás""; <doce>";13.456;21,3;18;0)" + vigencia,
    "22021000;01;0;Refresco;4.2;x;0;0" + vigencia,
    "1;;0;doze colunas;1;2;3" + vigencia,
    "2;;N;tipo errado;1;2;3;4" + vigencia,
    "3;; ;sem tipo;1;2;3;4" + vigencia,
    "4;;300;tipo desconhecido;1;2;3;4" + vigencia,
    "0107;;2;Suporte;13.45;15.45;0;3.9" + vigencia,
};

class Ibpt : public testing::Test {
protected:
    TVEVaIBPTax tabela;
    test::PastaTemporaria pasta;
    test::ServidorHttp servidor{test::ServidorHttp::Seguranca::Nenhuma};
};

TEST_F(Ibpt, BadLinesAreReportedAndGiveNoRow)
{
    QStringList erros;
    // Bad rows go to this callback and do not throw: AbrirTabela still returns true.
    tabela.OnErroImportacao = [&](const QString&, const QString& mensagem) { erros << mensagem; };
    ASSERT_TRUE(tabela.AbrirTabela(linhas));

    EXPECT_THAT(
        erros,
        testing::ElementsAre(
            R"(Linha 3, coluna 6: a alíquota "x" não é um número.)",
            R"(Linha 3: Registro inválido, quantidade de colunas "12" diferente do esperado "13"!)",
            Contem("Linha 5: "), "Linha 5: Registro inválido, registro em branco!",
            R"(Linha 7, coluna 3: o tipo de tabela "300" não existe; os tipos são 0 (NCM), 1 (NBS) e 2 (LC 116).)"));
    // Three rows remain: the bad rate "x" does not drop its row but reads as 0.
    ASSERT_EQ(tabela.Itens().size(), 3u);
    EXPECT_EQ(tabela.Itens()[1].FederalImportado, 0);
    EXPECT_EQ(tabela.Itens()[0].Descricao, R"(Água "com gás"; <doce>)");
    EXPECT_EQ(tabela.Itens()[0].FederalImportado, 21.3);
    EXPECT_EQ(tabela.VigenciaFim, QDate(2024, 6, 30));
    EXPECT_EQ(tabela.VersaoArquivo, "24.1.A");

    EXPECT_EQ(tabela.Procurar("2202", "01", tabNCM, true)->Descricao, "Refresco");
    // Row 0 also has an empty ex, so only the shortened code makes this miss; the true in the call
    // above is what lets "2202" match the start of 22021000.
    EXPECT_EQ(tabela.Procurar("2202", "", tabNCM), nullptr);
    EXPECT_EQ(tabela.Procurar(" 0107")->Municipal, 3.9);
}

TEST_F(Ibpt, ATableMustComeFromSomewhere)
{
    EXPECT_THAT(MensagemLancada([&] { tabela.AbrirTabela(pasta.Caminho("x.csv")); }), Contem("não encontrando!"));
    EXPECT_THAT(MensagemLancada([&] { tabela.AbrirTabela(pasta.Gravar("x.csv", "")); }), Contem("não foi baixado!"));
    EXPECT_THAT(MensagemLancada([&] { tabela.AbrirTabela(QString()); }), Contem("URL para download"));
    EXPECT_THAT(MensagemLancada([&] { tabela.Procurar("1"); }), Contem("ainda não foi aberta!"));

    servidor.Responder(linhas.join("\r\n").toLatin1());
    tabela.URLDownload = servidor.Url("/tabela.csv");
    ASSERT_TRUE(tabela.AbrirTabela(QString()));
    EXPECT_THAT(tabela.Itens()[0].Descricao, Contem("Água"));
}

TEST_F(Ibpt, Exports)
{
    tabela.AbrirTabela(linhas.mid(0, 2));
    const auto exportado = [&](TVEVaIBPTaxExporta tipo) {
        tabela.Exportar(pasta.Caminho("saida"), tipo);
        return QString::fromLatin1(LerArquivo(pasta.Caminho("saida")));
    };
    // Each rate fills four digits with two implied decimals and is cut, not rounded: 13.456 gives
    // 1345, 21.3 gives 2130, 18 gives 1800.
    EXPECT_EQ(exportado(exTXT),
              "22021000    01345213018000000" + QString(R"(Água "com gás"; <doce>)").leftJustified(400) + "\r\n");
    EXPECT_EQ(exportado(exCSV), R"("22021000";"";"0";"13.456";"21.3";"18";"0";"Água ""com gás""; <doce>";)"
                                "\r\n");
    EXPECT_THAT(exportado(exDSV), Contem("\"18\",\"0\",\"Água \"\"com gás\"\"; <doce>\"\r\n"));
    EXPECT_THAT(exportado(exHTML), Contem("<td>13,456</td>"));

    exportado(exXML);
    // An outside parser reads the file, so this fails unless the angle brackets were escaped into
    // well-formed XML.
    EXPECT_EQ(test::Executar("xmllint", {"--xpath", "string(//descricao)", pasta.Caminho("saida")}).saida.trimmed(),
              R"(Água "com gás"; <doce>)");
}

TEST_F(Ibpt, TheServiceIsAskedInWindows1252AndAnswersInJson)
{
    tabela.URLServico = servidor.Url("");
    tabela.Token = "s3/gredo";
    tabela.CNPJEmpresa = "11.222.333/0001-81";
    const auto consulta = [&] { return tabela.API_ConsultarProduto("22021000", "SP", 0, "", "Água", "UN", 1234.5); };

    servidor.Responder(R"({"Codigo":"22021000","EX":1,"Descricao":"Ex. 01: água","Nacional":13.45,"Estadual":"18.5"})");
    const TVEVaIBPTaxProdutoDTO produto = consulta();
    // Á leaves as the single Windows-1252 byte C1, where UTF-8 would give C3 81; the CNPJ loses
    // its punctuation and 1234.5 becomes 1.234,50 before percent-encoding.
    EXPECT_EQ(servidor.Pedidos()[0].Caminho,
              "/api/deolhonoimposto/produto?token=s3%2Fgredo&cnpj=11222333000181&codigo=22021000&uf=SP&ex=0"
              "&descricao=%C1gua&unidadeMedida=UN&valor=1.234%2C50");
    EXPECT_EQ(produto.Descricao, "Ex. 01: água");
    EXPECT_EQ(std::tuple(produto.EX, produto.Nacional, produto.Estadual), std::tuple(1, 13.45, 18.5));

    servidor.Responder(R"({"Tipo":"LC116","Municipal":3.9})");
    EXPECT_EQ(tabela.API_ConsultarServico("0107", "SP").Municipal, 3.9);

    servidor.Responder("<html>manutenção</html>");
    EXPECT_THAT(MensagemLancada(consulta), Contem("não é o JSON esperado"));

    // The body repeats the token that the address also carries, so the message must hide it in
    // both, encoded or not.
    servidor.Responder({.Corpo = "token s3/gredo recusado", .Codigo = 403});
    const QString falha = MensagemLancada(consulta);
    EXPECT_THAT(falha, Contem("token=***&cnpj="));
    EXPECT_THAT(falha, testing::Not(Contem("gredo")));
}

TEST_F(Ibpt, AnNcmIsLookedForOnItsChaptersPage)
{
    TVEVaNCMs lista;
    lista.UrlConsulta = servidor.Url("/PesquisarNCM.jsp?");

    servidor.Responder("<html>\n<a onclick=\"codNCM.value='22021000'\">22021000 - Refrigerantes</a>\n</a>");
    EXPECT_EQ(lista.DescricaoNcm("22021000"), "Refrigerantes");
    EXPECT_THAT(servidor.Pedidos()[0].Caminho, Contem("?codigo=22&codigoCapitulo=22&codigoPosicao=&button="));
    servidor.Responder("<html></html>");
    EXPECT_FALSE(lista.Validar("2202.10.00"));
    // This code was found above, yet the lookup goes to the server again; a failed request raises
    // the exception instead of returning false.
    EXPECT_THAT(MensagemLancada<EVEVaNcmException>([&] { lista.Validar("22021000"); }),
                Contem("Erro ao consultar Ncm\r\nErro HTTP: 404"));
}

} // namespace
} // namespace velvora
