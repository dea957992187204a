#include "boleto/print/impressora_de_boletos.h"
#include "dfe/net/mail.h"
#include "support/boleto/cobranca.h"
#include "support/net/servidor_smtp.h"
#include "support/pdf/pdf.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace velvora::boleto {
namespace {

using namespace test;
using testing::AllOf;
using testing::IsEmpty;
using testing::Not;

class Impressao : public TesteDeCobranca {
protected:
    Impressao() { cobranca.SetVEVaBoletoFC(&impressora); }

    CapturedOutput saida;
    ImpressoraDeBoletos impressora{saida};
};

TEST_F(Impressao, AScannerReadsWhatThePageSaysOnBothSidesOfTheFactorsTurn)
{
    NovoTitulo("42").Vencimento = QDate(2025, 2, 21);
    NovoTitulo("43").Vencimento = QDate(2025, 2, 22);
    impressora.SetNumCopias(2);
    cobranca.Imprimir();

    EXPECT_EQ(saida.jobs.at(0).options.copies, 2);
    const Pdf pdf = saida.Last();
    ASSERT_EQ(pdf.PageCount(), 2);
    for (const int pagina : {1, 2}) {
        const BoletoLido lido(pdf.Codes(pagina).value(0));
        EXPECT_EQ(lido.banco, "001");
        EXPECT_EQ(lido.fator, pagina == 1 ? 9999 : 1000);
        EXPECT_EQ(lido.centavos, 123456);
        EXPECT_EQ(lido.campoLivre, "00000012345670000000" + QString("04%1").arg(pagina + 1) + "17");
        EXPECT_THAT(pdf.Text(pagina), AllOf(Contem(lido.linhaDigitavel), Contem("1.234,56"), Contem("0345-X/67890-1"),
                                            Contem("Maria da Conceição"), Not(Contem("Comprovante de Entrega"))));
    }
    for (const report::Mark& marca : saida.jobs[0].document.pages[0].marks) {
        if (const auto* barras = std::get_if<report::BarsMark>(&marca)) {
            EXPECT_EQ(barras->box.size(), QSizeF(103, 13));
        }
    }
}

TEST_F(Impressao, ASpeciesLeftEmptyPrintsAsTheDuplicates)
{
    NovoTitulo("42").EspecieDoc = "";
    cobranca.Imprimir();
    // Under "Especie Doc.", between the document's number and "Aceite".
    EXPECT_THAT(saida.Last().Text(1).simplified(), Contem("nf42 DM N"));
}

TEST_F(Impressao, TheFullestSlipStillFitsOnePageWithItsDeliveryReceipt)
{
    QImage logo(300, 60, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(pasta.Caminho("001.BMP")));
    impressora.SetDirLogo(pasta.Caminho() + "/");
    impressora.LayOut = lPadraoEntrega;
    impressora.SoftwareHouse = "Velvora";
    cobranca.Cedente.Logradouro = "Avenida Brigadeiro Faria Lima, 1500, Jardim Paulistano, São Paulo";
    cobranca.Banco.SetOrientacoesBanco({"SAC 0800 000 0000", "Ouvidoria 0800 000 0001"});

    TVEVaTitulo& titulo = NovoTitulo("42");
    titulo.Sacado.NomeSacado =
        "Cooperativa dos Transportadores Autônomos de Cargas e Passageiros da Região de Campinas";
    titulo.Sacado.SacadoAvalista = {titulo.Sacado, "João Avalista", ""};
    titulo.Mensagem = QStringList(12, "Referente aos abastecimentos do mês de março.");
    titulo.PercentualMulta = 2;
    cobranca.Imprimir();

    const Pdf pdf = saida.Last();
    EXPECT_EQ(pdf.PageCount(), 1);
    EXPECT_THAT(pdf.Collisions(), IsEmpty());
    EXPECT_EQ(pdf.Codes().size(), 1);
    EXPECT_THAT(pdf.Text(), AllOf(Contem("Comprovante de Entrega"), Contem("João Avalista - CPF: 123.456.789-09"),
                                  Contem("Cobrar Multa de R$ 24,69"), Contem("Ouvidoria")));
    EXPECT_EQ(
        std::ranges::count_if(saida.jobs[0].document.pages[0].marks,
                              [](const auto& marca) { return std::holds_alternative<report::PictureMark>(marca); }),
        3);
}

TEST_F(Impressao, TheBookletHasThreeReadableSlipsToAPage)
{
    impressora.LayOut = lCarne;
    for (int parcela = 1; parcela <= 4; ++parcela) {
        TVEVaTitulo& titulo = NovoTitulo(QString::number(parcela));
        titulo.ValorDocumento = parcela;
        titulo.SetTotalParcelas(4);
        titulo.SetParcela(parcela);
    }
    EXPECT_THROW(cobranca.ListadeBoletos[0].SetParcela(5), ErroDeBoleto);
    cobranca.Imprimir();

    const Pdf pdf = saida.Last();
    EXPECT_EQ(pdf.PageCount(), 2);
    EXPECT_THAT(pdf.Collisions(), IsEmpty());
    EXPECT_THAT(pdf.Text(1), Contem("002 /004"));
    std::vector<qint64> valores;
    for (const QString& codigo : pdf.Codes(1)) {
        const BoletoLido lido(codigo);
        EXPECT_THAT(pdf.Text(1), Contem(lido.linhaDigitavel));
        valores.push_back(lido.centavos);
    }
    EXPECT_THAT(valores, testing::UnorderedElementsAre(100, 200, 300));
}

TEST_F(Impressao, TaxNumbersAndPostalCodesKeptAsDigitsPrintInTheirForms)
{
    for (const TVEVaBolLayOut layout : {lPadrao, lCarne}) {
        impressora.LayOut = layout;
        cobranca.ListadeBoletos.clear();
        TVEVaSacado& sacado = NovoTitulo("42").Sacado;
        sacado.CNPJCPF = "11444777000161";
        sacado.CEP = "03104000";
        cobranca.Imprimir();

        const QString texto = saida.Last().Text();
        EXPECT_THAT(texto, AllOf(Contem("11.444.777/0001-61"), Contem("03104-000"), Not(Contem("11444777000161"))))
            << layout;
    }
}

TEST_F(Impressao, AMissingOrUnreadableLogoLeavesTheBoxEmpty)
{
    const auto figuras = [&] {
        return std::ranges::count_if(saida.jobs.back().document.pages[0].marks, [](const auto& marca) {
            return std::holds_alternative<report::PictureMark>(marca);
        });
    };
    impressora.SetDirLogo(pasta.Caminho("Logos"));
    NovoTitulo("42");
    cobranca.Imprimir();
    EXPECT_EQ(figuras(), 0);

    QDir().mkpath(pasta.Caminho("Logos"));
    QFile arquivo(pasta.Caminho("Logos/001.bmp"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("BM não é uma figura");
    arquivo.close();
    cobranca.Imprimir();
    EXPECT_EQ(figuras(), 0);
    EXPECT_EQ(saida.Last().Codes().size(), 1);
}

TEST_F(Impressao, MailCarriesTheSlipsAsPdfOrHtml)
{
    NovoTitulo("42");
    impressora.NomeArquivo = pasta.Caminho() + "/";
    EXPECT_THROW(cobranca.EnviarEmail("maria@example.com", "Boleto", {}, true), ErroDeBoleto);

    const ServidorSmtp servidor;
    net::TVEVaMail conta;
    conta.Host = servidor.Host();
    conta.Port = servidor.Porta();
    conta.From = "posto@example.com";
    cobranca.MAIL = &conta;
    cobranca.EnviarEmail("maria@example.com", "Boleto", {"<b>Segue</b> o boleto"}, true, {"ana@example.com"});
    cobranca.EnviarEmail("maria@example.com", "Boleto", {}, false);

    const auto recebidos = servidor.Recebidos();
    ASSERT_EQ(recebidos.size(), 2);
    EXPECT_EQ(recebidos[0].Destinatarios.size(), 2);
    EXPECT_THAT(recebidos[0].Parte("text/plain"), Contem("Segue o boleto"));
    const Pdf anexo(pasta.Gravar("recebido.pdf", recebidos[0].Parte("boleto.pdf")));
    EXPECT_EQ(BoletoLido(anexo.Codes().value(0)).centavos, 123456);
    EXPECT_THAT(recebidos[1].Parte("boleto.html"), Contem("Maria da Conceição"));
    EXPECT_THAT(saida.jobs, IsEmpty());
}

TEST_F(Impressao, OneFaultyTitlePrintsNothing)
{
    EXPECT_EQ(MensagemLancada([&] { cobranca.Imprimir(); }), "Lista de Boletos está vazia");
    NovoTitulo("1");
    NovoTitulo("2").ValorDocumento = 100'000'000;
    EXPECT_THROW(cobranca.Imprimir(), ErroDeBoleto);
    EXPECT_THAT(saida.jobs, IsEmpty());
}

TEST_F(Impressao, AnEngineThatEndsFirstUndoesTheLink)
{
    {
        ImpressoraDeBoletos outra(saida);
        cobranca.SetVEVaBoletoFC(&outra);
        EXPECT_THAT(MensagemLancada([&] { impressora.Imprimir(); }), Contem("não está associado"));
    }
    EXPECT_THAT(MensagemLancada([&] { cobranca.Imprimir(); }), Contem("Nenhum componente"));
}

} // namespace
} // namespace velvora::boleto
