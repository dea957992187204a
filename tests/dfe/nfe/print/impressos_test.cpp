/*
 * Prints sample invoices through two layouts and checks the result by reading the PDF back: its
 * text, decoded bar codes, page count and overlapping elements. One fixture, templated on the
 * layout, joins a component, a layout and an output that records print jobs. Some tests pass a
 * note straight to the layout and read the last recorded job, while others add notes to the
 * component's list and open the file written under a temporary folder. Two tests of the larger
 * layout skip the PDF, at least in part, and inspect the prepared parameters or item row directly.
 */
#include "base/numeros.h"
#include "dfe/chave.h"
#include "dfe/nfe/print/dados_do_danfe.h"
#include "dfe/nfe/print/impressora_de_danfe.h"
#include "dfe/nfe/print/impressora_de_nfce.h"
#include "support/nfe/impressos/exemplos.h"
#include "support/nfe/notas.h"
#include "support/pdf/pdf.h"

namespace velvora::nfe {
namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The layout type is the only thing that varies, so the same setup and printing helper serve both
// the full-page and the receipt tests.
template <class Leiaute>
class ComLeiaute : public testing::Test {
protected:
    ComLeiaute()
    {
        // The constructor body runs once all the members exist, so the layout can be linked here
        // although it is declared after the component.
        componente.SetDANFE(&leiaute);
        componente.Configuracoes.WebServices.Params = kEnderecosDaNFCe;
    }

    // Prints directly, bypassing the component's list. The job stays recorded, so a test can read
    // it again through saida.Last() until the next print.
    Pdf Impressa(const TNFe& nota)
    {
        leiaute.ImprimirDANFE(&nota);
        return saida.Last();
    }

    // Declaration order matters: the component's initialiser asks pasta for its path and the
    // layout's takes saida, so both must be constructed first.
    PastaTemporaria pasta;
    CapturedOutput saida;
    TVEVaNFe componente{{pasta.Caminho()}};
    Leiaute leiaute{saida};
};

using Danfe = ComLeiaute<TVEVaNFeDANFEFR>;
using DanfeDaNFCe = ComLeiaute<TVEVaNFeDANFCeFortes>;

// Checks that each item has a row of its own and that the totals are on the first page. It serves
// notes of different lengths because it searches the text of the whole document for items.
void ConferirItensETotais(const Pdf& pdf, const TNFe& nota)
{
    const QStringList linhas = pdf.Text().split('\n');
    for (const TDet& item : nota.Det) {
        // The row is expected to show the value net of discount: 10,00 with a discount of 1,00 is
        // looked up as 9,00.
        const QString valor = FormatarMilhar(item.Prod.vProd - item.Prod.vDesc);
        const auto doItem = [&](const QString& linha) {
            // Code, NCM and value must share one line, so a value from a neighbouring item cannot
            // satisfy the check. The spaces around the value stop 9,00 from matching inside 19,00.
            // Only the first ten characters of the code are compared.
            return linha.trimmed().startsWith(item.Prod.cProd.left(10)) && linha.contains(item.Prod.NCM) &&
                   linha.contains(' ' + valor + ' ');
        };
        EXPECT_TRUE(std::ranges::any_of(linhas, doItem)) << item.Prod.cProd;
    }
    const TICMSTot& total = nota.Total.ICMSTot;
    for (const Currency valor : {total.vBC, total.vICMS, total.vST, total.vProd, total.vIPI, total.vNF})
        EXPECT_THAT(pdf.Text(1), Contem(FormatarMilhar(valor)));
    // Contains, not an exact list, because a long note repeats its key on continuation pages.
    EXPECT_THAT(pdf.Codes(), testing::Contains(nota.infNFe.Chave()));
}

TEST_F(Danfe, SuppliersNotesShowEveryItemTotalAndInstalment)
{
    for (const char* arquivo : {"samples/nfe-3-itens.xml", "samples/nfe-16-itens.xml"}) {
        // GTEST_SKIP returns from the test, so the first absent sample also ends the loop.
        if (DadoCompartilhado(arquivo).isEmpty())
            GTEST_SKIP() << "the sample notes are not beside the repository";
        // Emptying the list keeps index 0 pointing at the file loaded in this pass.
        componente.NotasFiscais.Clear();
        ASSERT_TRUE(componente.NotasFiscais.LoadFromFile(DadoCompartilhado(arquivo)));
        const TNFe& nota = componente.NotasFiscais[0].NFe;
        ConferirItensETotais(Impressa(nota), nota);
        for (const TDup& duplicata : nota.Cobr.Dup)
            EXPECT_THAT(saida.Last().Text(), Contem(duplicata.dVenc.toString("dd/MM/yyyy")));
        // This prints a second time, with the authorised copy, so the overlap check covers a page
        // that also carries the authorisation.
        EXPECT_THAT(Impressa(Autorizada(nota)).Collisions(), IsEmpty());
    }
}

TEST_F(Danfe, ContinuationPagesRepeatTheHeadAndLoseNothing)
{
    // As much as the layout lets a note say.
    constexpr int kObservacoes = 150, kDetalhes = 35;
    // The note needs at least 51 items, since the long detail text goes on Det[50], well past the
    // first page.
    TNFe nota = NotaCompleta(100);
    for (int linha = 1; linha <= kObservacoes; ++linha)
        nota.InfAdic.infCpl += QString(";Observação %1.").arg(linha);
    for (int linha = 1; linha <= kDetalhes; ++linha)
        nota.Det[50].infAdProd += QString(";Detalhe %1.").arg(linha);
    const Pdf pdf = Impressa(nota);
    ConferirItensETotais(pdf, nota);
    const QString texto = pdf.Text();
    // The full stop in the searched text tells "Observação 1." from "Observação 10.". ASSERT stops
    // at the first missing line instead of reporting up to 150 failures.
    for (int linha = 1; linha <= kObservacoes; ++linha)
        ASSERT_THAT(texto, Contem(QString("Observação %1.").arg(linha)));
    for (int linha = 1; linha <= kDetalhes; ++linha)
        ASSERT_THAT(texto, Contem(QString("Detalhe %1.").arg(linha)));

    const int folhas = pdf.PageCount();
    // One arg() call fills both %1 markers, so a seven-page note must end with "FOLHA 7/7". The
    // receipt slip must not be repeated on that page.
    EXPECT_THAT(pdf.Text(folhas), AllOf(Contem(QString("FOLHA %1/%1").arg(folhas)), Not(Contem("RECEBEMOS DE"))));
    EXPECT_THAT(pdf.Codes(folhas), ElementsAre(nota.infNFe.Chave()));
    EXPECT_THAT(pdf.Collisions(), IsEmpty());

    // Nine items at four a page split as 4 + 4 + 1, hence three pages.
    leiaute.ProdutosPorPagina = 4;
    EXPECT_EQ(Impressa(NotaCompleta(9)).PageCount(), 3);
}

TEST_F(Danfe, ANoteOnSecurityPaperCarriesTheSecondBarCode)
{
    TNFe nota = NotaCompleta(1);
    nota.Ide.tpEmis = teFSDA;
    const Pdf pdf = Impressa(nota);
    // The access key alone is not enough for this emission type: a second code, computed from the
    // note's contents, must be there too, in either order.
    EXPECT_THAT(pdf.Codes(), testing::UnorderedElementsAre(nota.infNFe.Chave(), GerarChaveContingencia(nota)));
    EXPECT_THAT(pdf.Text(),
                AllOf(Contem("DADOS DA NF-E"), Contem("DANFE EM CONTINGÊNCIA"), Not(Contem("Consulta de"))));
}

TEST_F(Danfe, TheWatermarkAndTheProtocolTellTheNotesState)
{
    // Each row gives an environment, emission type and status, then the expected watermark and
    // protocol title. An empty watermark means none is expected. Status 101 changes both texts,
    // whereas 135 marks the note as cancelled but keeps the authorisation title. The last row
    // shows two messages joined by a line break.
    const struct {
        TdfeTipoAmbiente ambiente;
        TdfeTipoEmissao emissao;
        int cStat;
        const char *marca, *titulo;
    } casos[] = {
        {taProducao, teNormal, 100, "", "AUTORIZAÇÃO"},
        {taProducao, teNormal, 0, "NFe sem Autorização de Uso da SEFAZ", "AUTORIZAÇÃO"},
        {taProducao, teNormal, 101, "NFe Cancelada", "CANCELAMENTO"},
        {taProducao, teNormal, 135, "NFe Cancelada", "AUTORIZAÇÃO"},
        {taProducao, teNormal, 302, "NFe denegada pelo Fisco", "DENEGAÇÃO"},
        {taHomologacao, teSVCAN, 135, "NFe sem Valor Fiscal - HOMOLOGAÇÃO\nNFe em Contingência - CANCELADA",
         "AUTORIZAÇÃO"},
    };
    for (const auto& caso : casos) {
        TNFe nota = NotaDeExemplo();
        nota.Ide.tpAmb = caso.ambiente;
        nota.Ide.tpEmis = caso.emissao;
        nota.procNFe.cStat = caso.cStat;
        // Status 0 stands for a note without a protocol, so its number is left empty as well.
        nota.procNFe.nProt = caso.cStat == 0 ? "" : "1";
        const ParametrosDoDANFE parametros = DadosDoDANFE(nota, {leiaute, leiaute}).Parametros;
        EXPECT_EQ(parametros.Mensagem0, QString(caso.marca));
        EXPECT_THAT(parametros.Contingencia_Descricao, Contem(caso.titulo));
    }
}

TEST_F(Danfe, AnItemsRowFollowsTheOptions)
{
    TNFe nota = NotaDeExemplo();
    TDet& item = nota.Det[0];
    item.Prod.xProd = "Xarope;120 ml";
    item.Prod.uTrib = "FRASCO";
    item.Prod.qTrib = Currency(1234.5);
    // A zero product value exercises the percentages: the tax share must come out as 0,00%, while
    // the discount of 1 must still show as 10,00, which is its percentage of 2 x 5,00.
    item.Prod.vProd = 0;
    item.Prod.vDesc = 1;
    item.Prod.med = {{.nLote = "L7", .qLote = 2, .dFab = {2024, 1, 2}, .dVal = {2026, 1, 2}, .vPMC = 9}};
    item.Imposto.vTotTrib = 3;
    item.Imposto.ICMS.CSOSN = csosn102;
    nota.Emit.CRT = crtSimplesNacional;
    leiaute.ImprimirUnQtVlComercial = iuComercialETributavel;
    // Three decimals turn the quantity 2 into 2,000, yet a setting of 11 for the unit price must
    // still print 5,00.
    leiaute.CasasDecimais = {._qCom = 3, ._vUnCom = 11};
    leiaute.ExibirTotalTributosItem = leiaute.ImprimirDescPorc = true;
    // With this off, the tax and batch details are joined by " - " on one line. The semicolon in
    // the product name still becomes a line break.
    leiaute.QuebraLinhaEmDetalhamentoEspecifico = false;

    const DadosDoItem linha(nota, item, {leiaute, leiaute});
    EXPECT_EQ(linha.DescricaoProduto, "Xarope\n120 ml\nVal Aprox Tributos: R$ 3,00 (0,00%) - LOTE: L7 - QTD: 2,00 - "
                                      "FAB: 02/01/2024 - VAL: 02/01/2026 - PMC: 9,00");
    EXPECT_THAT((QStringList{linha.CST, linha.Unidade, linha.Quantidade, linha.ValorUnitario, linha.vDesc}),
                ElementsAre("102", "UN\nFRASCO", "2,000\n1.234,500", "5,00\n5,00", "10,00"));
    nota.Emit.CRT = crtSimplesExcessoReceita;
    EXPECT_EQ(DadosDoItem(nota, item, {leiaute, leiaute}).CST, "102") << "a note over the Simples' limit";
    // Without a CSOSN the column falls back to the CST, even though the issuer's regime is
    // unchanged.
    item.Imposto.ICMS.CSOSN = csosnVazio;
    EXPECT_EQ(DadosDoItem(nota, item, {leiaute, leiaute}).CST, "00");
    EXPECT_EQ(MaiusculoSemAcento("São José d'Água."), "SAO JOSE D'AGUA");
}

TEST_F(Danfe, TheListGoesIntoOnePdfAndFailuresAreErrors)
{
    // With an empty list, plain printing quietly produces no job, but asking for a PDF is an
    // error.
    componente.NotasFiscais.Imprimir();
    EXPECT_THAT(saida.jobs, IsEmpty());
    EXPECT_THROW(componente.NotasFiscais.ImprimirPDF(), EVEVaNFeDANFEFR);

    TNFe segunda = NotaDeExemplo();
    // A different number tells the second note from the first.
    segunda.Ide.nNF = 124;
    componente.NotasFiscais.Add().NFe = NotaCompleta(1);
    // The chained assignment copies the authorised note back into segunda, whose key then names
    // the expected file.
    segunda = componente.NotasFiscais.Add().NFe = Autorizada(segunda);
    // A logo that does not exist must not stop the printing.
    leiaute.Logo = pasta.Caminho("não existe.png");
    leiaute.PathPDF = "PDF/novo";
    componente.NotasFiscais.ImprimirPDF();
    // The single file takes the last note's key as its name and holds one page for each of the two
    // notes.
    EXPECT_EQ(Pdf(pasta.Caminho("PDF/novo/" + segunda.infNFe.Chave() + "-nfe.pdf")).PageCount(), 2);

    // The parent of this path is an ordinary file, so the folder cannot be created and the failure
    // must surface as an exception.
    leiaute.PathPDF = pasta.Gravar("arquivo", "") + "/pasta";
    EXPECT_THROW(componente.NotasFiscais.ImprimirPDF(), Erro);
    leiaute.FastFile = "Retrato.FR3";
    EXPECT_EQ(MensagemLancada([&] { leiaute.ImprimirDANFE(); }),
              "Caminho do arquivo de impressão do DANFE \"Retrato.FR3\" inválido.");
    EXPECT_EQ(MensagemLancada([&] { leiaute.ImprimirDANFECancelado(); }),
              "ImprimirCancelado não implementado em: TVEVaNFeDANFEFR");
}

TEST_F(Danfe, AnEventShowsItsOwnNoteAndItsIdCannotChooseAFolder)
{
    EXPECT_EQ(MensagemLancada([&] { leiaute.ImprimirEVENTO(); }), "Evento não foi assinalado.");
    // The unrelated note goes in first, so an event printed with the list's first note instead of
    // the one matching its key would show the wrong customer.
    TNFe outra = NotaDeExemplo();
    outra.Ide.nNF = 999;
    outra.Dest.xNome = "Outro Cliente";
    componente.NotasFiscais.Add().NFe = Autorizada(outra);
    const QString chave = (componente.NotasFiscais.Add().NFe = NotaCompleta(1)).infNFe.Chave();
    // Only 110110 may survive from this id into the file name, which must stay in the Docs folder
    // despite the "../" parts.
    componente.EventoNFe.Evento.emplace_back(CartaRegistrada(chave)).InfEvento.id = "ID../../110110";

    leiaute.ImprimirEVENTOPDF();
    const Pdf pdf(pasta.Caminho("Docs/110110-procEventoNFe.pdf"));
    EXPECT_THAT(pdf.Text(), AllOf(Contem("CARTA DE CORREÇÃO ELETRÔNICA"), Contem("leia-se 14 caixas"),
                                  Contem("135240000054321"), Contem("Cliente Exemplo"), Not(Contem("Outro Cliente"))));
    EXPECT_THAT(pdf.Codes(), ElementsAre(chave));
    EXPECT_THAT(pdf.Collisions(), IsEmpty());
}

TEST_F(Danfe, AnInutilisationShowsItsRangeAndProtocol)
{
    EXPECT_EQ(MensagemLancada([&] { leiaute.ImprimirINUTILIZACAO(); }), QString("INUTILIZAÇÃO não foi assinalada."));
    componente.InutNFe.RetInutNFe = InutilizacaoHomologada();
    leiaute.ImprimirINUTILIZACAOPDF();
    // The file name ends with the first and last numbers of the range, nine digits each: 000000124
    // and 000000130.
    EXPECT_THAT(Pdf(pasta.Caminho("Docs/35241122233300018155001000000124000000130-ped-inu.pdf")).Text(),
                AllOf(Contem("000.000.124 000.000.130"), Contem("135240000067890"), Contem("do faturamento.")));
}

TEST_F(Danfe, AnNFCeIsPaidByItsTotalPlusTheChange)
{
    TNFe nota = NFCeCompleta();
    // The amount paid is the total plus the change: 27 + 5 = 32. The change comes from the layout
    // here because the payment has none yet.
    nota.Total.ICMSTot.vNF = 27;
    leiaute.vTroco = 5;
    const Pdf pdf = Impressa(nota);
    EXPECT_THAT(pdf.Text(), AllOf(Contem("TOTAL PAGO R$ 32,00"), Contem("Troco R$ 5,00"), Contem("CPF: 123.456.789-09"),
                                  Contem("Produto de exemplo 3")));

    // The payment's own change takes precedence over the layout's 5, so the amount paid becomes 27
    // + 2 = 29.
    nota.pag.front().vTroco = 2;
    nota.infNFeSupl.urlChave = "https://nfce.exemplo.gov.br/chave";
    EXPECT_THAT(Impressa(nota).Text().simplified(), AllOf(Contem("TOTAL PAGO R$ 29,00"), Contem("Troco R$ 2,00"),
                                                          Contem("https://nfce.exemplo.gov.br/chave")));
    // pdf is still the first print, so this also expects the later change and address to leave the
    // QR code's URL as it was.
    EXPECT_THAT(pdf.Codes(), ElementsAre(componente.GetURLQRCode(DadosDoQRCode::De(nota))));
    leiaute.ImprimirDANFEResumido(&nota);
    EXPECT_THAT(saida.Last().Text(), Not(Contem("Produto de exemplo")));
}

TEST_F(DanfeDaNFCe, TheReceiptHoldsTheSaleAndAQRCodeThatScans)
{
    const TNFe& nota = componente.NotasFiscais.Add().NFe = NFCeCompleta();
    leiaute.vTroco = 5;
    componente.NotasFiscais.ImprimirPDF();
    const Pdf pdf(pasta.Caminho("Docs/" + nota.infNFe.Chave() + "-nfe.pdf"));

    // Collapsing whitespace lets a phrase match even where the narrow receipt breaks it across
    // lines.
    const QString texto = pdf.Text().simplified();
    // The first item reads 2 x 5,00 = 10,00, less 1,00, giving 9,00. Another has 2,00 off and 3,00
    // added: 10 - 2 + 3 = 11,00.
    for (const QString& trecho : QStringList{
             "SP - 01001-000", "001 P1 Produto de exemplo 1 2,00 UN X 5,00 10,00 Desconto -1,00 Valor Líquido 9,00",
             "Desconto -2,00 Acréscimo +3,00 Valor Líquido 11,00", "QTD. TOTAL DE ITENS 003 VALOR TOTAL R$ 30,00",
             "Cartão de Débito 20,00 Troco R$ 5,00", "https://sefaz.example/consulta",
             FormatarChaveAcesso(nota.infNFe.Chave()), "CONSUMIDOR CPF: 123.456.789-09 Maria", "Total R$ 7,35"})
        EXPECT_THAT(texto, Contem(trecho));
    EXPECT_THAT(pdf.Codes(), ElementsAre(componente.GetURLQRCode(DadosDoQRCode::De(nota))));
    EXPECT_THAT(pdf.Collisions(), IsEmpty());
    EXPECT_NEAR(pdf.PageSize().width(), 74, 0.5);
    EXPECT_NEAR(pdf.PageSize().height(), 300, 0.5);
}

/// A note whose texts are far longer than its layout allows; each ends in a word that must not be printed.
TNFe ComTextosEnormes(TNFe nota)
{
    // The name reaches a million characters and the remarks below about 55 million, so laying them
    // out uncut would be very costly.
    const QString nome = QString("Nome ").repeated(200'000) + "SOBRA";
    nota.Emit.xNome = nota.Dest.xNome = nome;
    nota.Det[0].Prod.xProd = nome;
    nota.Det[0].infAdProd = nome;
    nota.InfAdic.infCpl = QString("Observação ").repeated(5'000'000) + "SOBRA";
    return nota;
}

TEST_F(Danfe, TextsLongerThanTheLayoutAllowsAreCutBeforeTheyAreLaidOut)
{
    const Pdf pdf = Impressa(ComTextosEnormes(NotaCompleta(2)));
    EXPECT_THAT(pdf.Text(), AllOf(Contem("Nome Nome"), Contem("Observação Observação"), Not(Contem("SOBRA"))));
    // The page limit shows that the remarks were cut to a bounded length, not merely stripped of
    // their last word.
    EXPECT_LE(pdf.PageCount(), 2);
}

TEST_F(DanfeDaNFCe, TextsLongerThanTheLayoutAllowsAreCutBeforeTheyAreLaidOut)
{
    const Pdf pdf = Impressa(ComTextosEnormes(NFCeCompleta()));
    EXPECT_THAT(pdf.Text(), AllOf(Contem("Nome Nome"), Contem("Observação Observação"), Not(Contem("SOBRA"))));
}

TEST_F(DanfeDaNFCe, TheChangeAndTheConsultingAddressAreTheNotesOwnWhenItHasThem)
{
    TNFe nota = NFCeCompleta();
    // The layout's own change is left unset, so the 3,00 on the receipt can only come from the
    // payment.
    nota.pag.back().vTroco = 3;
    nota.infNFeSupl.urlChave = "https://nfce.exemplo.gov.br/chave";
    const QString texto = Impressa(nota).Text().simplified();
    EXPECT_THAT(texto, AllOf(Contem("Troco R$ 3,00"), Contem("https://nfce.exemplo.gov.br/chave"),
                             Not(Contem("sefaz.example/consulta"))));
}

TEST_F(DanfeDaNFCe, SummarisedUnsentAndCancelledReceipts)
{
    // Printing without a note while the list is empty must throw.
    EXPECT_THROW(leiaute.ImprimirDANFE(), EVEVaNFeException);
    TNFe nota = NFCeCompleta();
    // Clearing the protocol makes the note unsent and clearing the recipient makes the consumer
    // unidentified; the summary must say both, while still counting the items it omits.
    nota.procNFe = {};
    nota.Dest = {};
    leiaute.ImprimirDANFEResumido(&nota);
    EXPECT_THAT(saida.Last().Text(), AllOf(Contem("NÃO ENVIADA"), Contem("NÃO IDENTIFICADO"), Contem("ITENS 003"),
                                           Not(Contem("Produto")), Not(Contem("Protocolo"))));
    // Offline emission replaces the unsent notice, although the note still has no protocol.
    nota.Ide.tpEmis = teOffLine;
    EXPECT_THAT(Impressa(nota).Text(), AllOf(Contem("EMITIDA EM CONTINGÊNCIA"), Not(Contem("NÃO ENVIADA"))));

    leiaute.NFeCancelada = true;
    leiaute.ImprimirDANFECancelado(&nota);
    EXPECT_THAT(saida.Last().Text(),
                AllOf(Contem("DOCUMENTO CANCELADO"), Contem("NFC-e CANCELADA"), Contem("Volte sempre")));
}

} // namespace
} // namespace velvora::nfe
