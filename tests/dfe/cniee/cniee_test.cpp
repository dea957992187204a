/*
 * Tests the CNIEE printer table on records built byte by byte: downloading, searching, exporting
 * and refusing bad files. The fixture writes a table of one record before each test, and exports
 * load it from there without a call to AbrirTabela.
 */
#include "base/arquivos.h"
#include "dfe/cniee/cniee.h"
#include "support/fixtures.h"
#include "support/net/servidor_http.h"

namespace velvora::cniee {
namespace {

using test::Contem;

QByteArray Registro(const QByteArray& modelo, const QByteArray& versao)
{
    // A length byte precedes each text, and the '#' filler would show up in the results if a
    // reader ignored that length. The widths, their length bytes and two little-endian integers, 2
    // and 257, add up to 192 bytes.
    const auto campo = [](const QByteArray& texto, int maximo) -> QByteArray {
        return char(texto.size()) + texto.leftJustified(maximo, '#');
    };
    return campo("03", 2) + campo("21", 2) + campo("04", 2) + campo("ECF-IF", 10) + campo(" A&B <S\xC3O>", 30) +
           campo(modelo, 30) + campo(versao, 20) + QByteArray::fromHex("02000000 01010000") + campo("Sim", 3) +
           campo("N\xE3o", 3) + campo("TDF 1/08", 25) + campo("AR 2", 25) + campo("AA00", 20);
}

class CNIEE : public testing::Test {
protected:
    CNIEE() { tabela.Arquivo = pasta.Gravar("ecf.bin", Registro("MP 10 FI", "01.00.02")); }

    QByteArray Exportado(auto tipo)
    {
        tabela.Exportar(pasta.Caminho("saida"), tipo);
        return LerArquivo(pasta.Caminho("saida"));
    }

    test::PastaTemporaria pasta;
    TVEVaCNIEE tabela;
};

TEST_F(CNIEE, DownloadsOpensAndFindsAPrinter)
{
    test::ServidorHttp servidor(test::ServidorHttp::Seguranca::Nenhuma);
    tabela.URLDownload = servidor.Url("/files/Tabela_CNIEE.bin");
    // No answer is prepared yet: the download fails and the old table stays.
    EXPECT_FALSE(tabela.DownloadTabela());
    EXPECT_EQ(LerArquivo(tabela.Arquivo).size(), 192);

    servidor.Responder(QByteArray(Registro("MP 10 FI", "01.00.02") + Registro("MP 10 FI", "01.01.00")));
    servidor.Responder(QByteArray("1.0 Outro.bin\r\n\r\n 16.08 Tabela_CNIEE.bin\r\n"));
    ASSERT_TRUE(tabela.DownloadTabela());
    EXPECT_EQ(servidor.Pedidos().back().Caminho, "/files/versao.txt");

    // Case, spaces and dots are ignored only when the last argument is true.
    EXPECT_FALSE(tabela.BuscarECF("a&b <são>", "mp10fi", "010100"));
    EXPECT_EQ(tabela.BuscarECF("a&b<são>", "mp10fi", "010100", true).value().Versao, "01.01.00");
    EXPECT_EQ(tabela.VersaoArquivo(), "16.08");
}

TEST_F(CNIEE, ExportsEveryForm)
{
    EXPECT_EQ(Exportado(";"), "03;21;04;ECF-IF;A&B <S\xC3O>;MP 10 FI;01.00.02;2;257;Sim;N\xE3o;TDF 1/08;AR 2;AA00\r\n");
    EXPECT_THAT(Exportado(exDSV), Contem(R"("2","257","Sim")"));
    // The widths add up to 174, plus the line end. The first seven texts take 96, then come 002,
    // 257, S and N.
    EXPECT_EQ(Exportado(exTXT).size(), 174 + 2);
    EXPECT_EQ(Exportado(exTXT).mid(96, 11), "002257SNTDF");
    // A real parser reads the brand back, which proves that & and < were escaped.
    for (const auto& [tipo, opcoes] : {std::pair{exXML, QStringList{"--xpath", "string(//ecf/DescrMarca)"}},
                                       {exHTML, {"--html", "--xpath", "string(//td[5])"}}})
        EXPECT_EQ(test::Executar("xmllint", opcoes + QStringList{"-"}, Exportado(tipo)).saida.trimmed(), "A&B <SÃO>");
}

TEST_F(CNIEE, RefusesAMissingOrDamagedTable)
{
    tabela.Arquivo = pasta.Gravar("ecf.bin", "<html>404</html>");
    EXPECT_EQ(test::MensagemLancada([&] { tabela.AbrirTabela(); }), "Não foi possível abrir a tabela de CNIEE.");
    tabela.Arquivo = "/nada";
    EXPECT_EQ(test::MensagemLancada([&] { Exportado(exCSV); }), "Arquivo não encontrado:\r\n/nada");
}

} // namespace
} // namespace velvora::cniee
