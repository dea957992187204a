/*
 * Checks how a service note becomes a printed page or a PDF: first the strings computed from the
 * note and the layout's options, then the text, size and page count of the result. Each test
 * starts from the same emitted note and a layout linked to a component, changes a few fields or
 * options, and computes again. The data tests need no printing, while the page tests read the last
 * job that the captured output holds. The link between layout and component matters throughout,
 * since the list of notes, the line break marker and the file naming come from the component.
 */
#include "dfe/nfse/componente.h"
#include "dfe/nfse/print/dados_do_danfse.h"
#include "dfe/nfse/print/impressora_de_danfse.h"
#include "dfe/nfse/rps_de_teste.h"
#include "support/pdf/pdf.h"

#include <QDir>

namespace velvora::nfse {
namespace {

using namespace nfse::test;
using namespace velvora::test;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The note as the provider gave it back.
TNFSe Emitida()
{
    // The fifteen digits fill the printed number mask exactly, so 202600000000042 shows as
    // 2026.00000000042 with no padding.
    TNFSe nota = RpsCompleto();
    nota.Numero = "202600000000042";
    nota.CodigoVerificacao = "A1B2-C3D4-E5F6-G7H8";
    nota.PrestadorServico.IdentificacaoPrestador.Cnpj = "11222333000181";
    for (TItemServicoCollectionItem& item : nota.Servico.ItemServico)
        item.ValorTotal = item.ValorServicos;
    return nota;
}

// Links the two objects in the constructor's body, so every test begins with the layout attached
// to `componente`. A test that needs the unlinked case has to call SetVEVaNFSe(nullptr) itself.
class Danfse : public testing::Test {
protected:
    Danfse() { componente.SetDANFSE(&danfse); }

    // Computes from the options as they stand at the call, so a test changes `danfse` or the note
    // and calls again to see the effect.
    DadosDoDANFSe Dados(const TNFSe& nota) const { return DadosDoDANFSe(nota, danfse); }

    // Turns the outcome into text that can be compared: the exception's message, or "nenhuma" when
    // the action ends normally. Something thrown that is not a std::exception passes through.
    std::string Falha(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const std::exception& erro) {
            return erro.what();
        }
        return "nenhuma";
    }

    // The order of these members counts: `componente` is built from the folder's path and `danfse`
    // from `saida`, so both sources must be declared first. Destruction runs backwards, and the
    // layout goes before the component it is linked to.
    PastaTemporaria pasta;
    CapturedOutput saida;
    TVEVaNFSe componente{{pasta.Caminho()}};
    TVEVaNFSeDANFSeFR danfse{saida};
};

TEST_F(Danfse, ANewLayoutHasTheUsualOptionsAndKeepsItsPdfFolder)
{
    const TVEVaNFSeDANFSeFR novo{saida};
    EXPECT_EQ(novo.VEVaNFSe(), nullptr);
    EXPECT_TRUE(novo.MostrarPreview && novo.MostrarStatus && novo.FormatarNumeroDocumentoNFSe);
    EXPECT_FALSE(novo.ImprimeCanhoto || novo.ExpandirLogoMarca || novo.NFSeCancelada);
    EXPECT_EQ(novo.NumCopias, 1);
    EXPECT_EQ(novo.TamanhoFonte, 6);
    EXPECT_EQ(std::tuple(novo.MargemInferior, novo.MargemSuperior, novo.MargemEsquerda, novo.MargemDireita),
              std::tuple(0.8, 0.8, 0.6, 0.51));
    EXPECT_EQ(novo.Provedor, proNenhum);
    EXPECT_EQ(novo.TipoDANFSE, tpPadrao);
    EXPECT_EQ(novo.EspessuraBorda, 1);
    EXPECT_TRUE(novo.PathPDF.Caminho().isEmpty());

    // A blank path leaves the earlier folder in place, and the stored folder gains a final slash.
    danfse.PathPDF = "/var/pdf";
    danfse.PathPDF = "  ";
    EXPECT_EQ(danfse.PathPDF.Caminho(), "/var/pdf/");
}

TEST_F(Danfse, TheLinkHoldsFromBothSidesAndDiesWithEither)
{
    EXPECT_EQ(danfse.VEVaNFSe(), &componente);
    TVEVaNFSe outro{{pasta.Caminho()}};
    // Moving the layout to another component must clear the first one's pointer. Setting the same
    // component twice must not undo the link.
    danfse.SetVEVaNFSe(&outro);
    danfse.SetVEVaNFSe(&outro);
    EXPECT_EQ(componente.DANFSE(), nullptr);
    EXPECT_EQ(outro.DANFSE(), &danfse);
    {
        // Taking the layout from `outro` and then leaving the scope shows both ways a link ends:
        // by replacement and by the component's destruction, which must leave no dangling pointer
        // in `danfse`.
        TVEVaNFSe passageiro{{pasta.Caminho()}};
        passageiro.SetDANFSE(&danfse);
        EXPECT_EQ(danfse.VEVaNFSe(), &passageiro);
        EXPECT_EQ(outro.DANFSE(), nullptr);
    }
    EXPECT_EQ(danfse.VEVaNFSe(), nullptr);
    {
        // The same from the other side: here the layout dies first and the component must forget
        // it.
        TVEVaNFSeDANFSeFR passageiro{saida};
        componente.SetDANFSE(&passageiro);
    }
    EXPECT_EQ(componente.DANFSE(), nullptr);
    EXPECT_THAT(Falha([&] { danfse.VisualizarDANFSe(); }), testing::StartsWith("Visualizar"));
}

TEST_F(Danfse, NumbersAreFormattedWhenAskedAndTheDateFollowsTheProvider)
{
    // The mask pads to fifteen digits and puts a point after the fourth: "12" gives
    // 0000.00000000012, and an empty substituted number gives all zeros. The id keeps the RPS
    // number unpadded, followed by its series, hence "12A".
    TNFSe nota = Emitida();
    nota.IdentificacaoRps.Numero = "12";
    nota.CodigoVerificacao = "CODIGO-DE-VERIFICACAO-COM-32-CAR";
    IdentificacaoDoDANFSe id = Dados(nota).Identificacao;
    EXPECT_EQ(id.Numero, "0000.00000000012");
    EXPECT_EQ(id.NumeroNFSe, "2026.00000000042");
    EXPECT_EQ(id.NFSeSubstituida, "0000.00000000000");
    EXPECT_EQ(id.id, "12A");
    EXPECT_EQ(id.DataEmissao, "09/03/2026");
    // A provider's longer code is still the one the taker types.
    EXPECT_EQ(id.CodigoVerificacao, nota.CodigoVerificacao);

    // Without formatting the numbers stay as they are, and an empty one stays empty instead of
    // becoming zeros. For these two providers the issue date also carries the time.
    danfse.FormatarNumeroDocumentoNFSe = false;
    for (const TnfseProvedor provedor : {proGINFES, proBetha}) {
        danfse.Provedor = provedor;
        id = Dados(nota).Identificacao;
        EXPECT_EQ(std::tuple(id.Numero, id.NFSeSubstituida, id.DataEmissao),
                  std::tuple(QString("12"), QString(), QString("09/03/2026 14:30:05")));
    }
}

TEST_F(Danfse, TheTakersDocumentIsToldByItsDigits)
{
    // Eleven digits print as a CPF and fourteen as a CNPJ, whether or not the input already has
    // its punctuation. An empty document stays empty.
    const struct {
        const char *documento, *impresso;
    } casos[] = {
        {"", ""},
        {"11144477735", "111.444.777-35"},
        {"111.444.777-35", "111.444.777-35"},
        {"11222333000181", "11.222.333/0001-81"},
        {"11.222.333/0001-81", "11.222.333/0001-81"},
    };
    for (const auto& caso : casos) {
        TNFSe nota = Emitida();
        nota.Tomador.IdentificacaoTomador.CpfCnpj = caso.documento;
        EXPECT_EQ(Dados(nota).Tomador.CpfCnpj, caso.impresso) << caso.documento;
    }
}

TEST_F(Danfse, TheItemTableHasTwelveLinesAtLeast)
{
    TNFSe nota = Emitida();
    std::vector<ItemDoDANFSe> itens = Dados(nota).ItensServico;
    ASSERT_EQ(itens.size(), 12);
    EXPECT_EQ(std::tuple(itens[0].DiscriminacaoServico, itens[0].Quantidade, itens[0].ValorUnitario, itens[0].Aliquota,
                         itens[0].Tributavel, itens[0].Unidade),
              std::tuple(QString("Troca de placa"), QString("2"), QString("100,00"), QString("2,50"), QString("1"),
                         QString("UN")));
    // The rows after the note's own items are blank ones that fill the table up to twelve.
    EXPECT_TRUE(itens[2].DiscriminacaoServico.isEmpty() && itens[11].ValorTotal.isEmpty());

    // Quantities drop needless decimals (2 gives "2", 1.5 gives "1,5"), while money always shows
    // two, with points between thousands.
    nota.Servico.ItemServico[0].Quantidade = Currency(1.5);
    nota.Servico.ItemServico[0].ValorTotal = Currency(1234567.8);
    itens = Dados(nota).ItensServico;
    EXPECT_EQ(std::pair(itens[0].Quantidade, itens[0].ValorTotal), std::pair(QString("1,5"), QString("1.234.567,80")));

    // Twelve is a minimum and not a limit: fourteen items keep fourteen rows, and no items still
    // give twelve.
    nota.Servico.ItemServico.resize(14);
    EXPECT_EQ(Dados(nota).ItensServico.size(), 14);
    nota.Servico.ItemServico.clear();
    EXPECT_EQ(Dados(nota).ItensServico.size(), 12);
}

TEST_F(Danfse, TheParametersComeFromTheNoteAndTheOptions)
{
    TNFSe nota = Emitida();
    nota.Servico.CodigoMunicipio = "3550308";
    nota.Servico.MunicipioIncidencia = 3304557;
    nota.Servico.Valores.IssRetido = stRetencao;
    nota.Cancelada = snSim;
    danfse.ExpandirLogoMarca = true;
    danfse.Sistema.clear();
    ParametrosDoDANFSe parametros = Dados(nota).Parametros;
    // The tax is due where the note says, not where the service was rendered.
    EXPECT_EQ(parametros.MunicipioIncidencia, "Rio De Janeiro/RJ");
    EXPECT_EQ(parametros.Mensagem0, "NFSe CANCELADA");
    // The flag is inverted in the parameters: asking for an expanded logo yields "0", and not
    // asking yields "1".
    EXPECT_EQ(std::pair(parametros.LogoExpandido, parametros.LogoPrefExpandido), std::pair(QString("0"), QString("0")));
    EXPECT_FALSE(parametros.Sistema.isEmpty());
    EXPECT_EQ(Dados(nota).Servicos.IssRetido, "1");

    // With no municipality of incidence, the name falls back to the one where the service was
    // rendered, here 3550308. The cancelled message follows the note's own field, so the layout's
    // NFSeCancelada alone does not bring it up.
    nota.Servico.MunicipioIncidencia = 0;
    nota.Cancelada = snNao;
    danfse.ExpandirLogoMarca = false;
    danfse.NFSeCancelada = true;
    danfse.Sistema = "Oficina";
    parametros = Dados(nota).Parametros;
    EXPECT_EQ(parametros.MunicipioIncidencia, "Sao Paulo/SP");
    EXPECT_TRUE(parametros.Mensagem0.isEmpty());
    EXPECT_EQ(std::pair(parametros.LogoExpandido, parametros.Sistema), std::pair(QString("1"), QString("Oficina")));
    // A code that is not a number gives an empty name instead of an error.
    nota.Servico.CodigoMunicipio = "x";
    EXPECT_TRUE(Dados(nota).Parametros.MunicipioIncidencia.isEmpty());
}

TEST_F(Danfse, TheProvidersLineBreakMarkerBreaksTheDescriptionInAnyCase)
{
    TNFSe nota = Emitida();
    nota.Servico.Discriminacao = "Troca de placa|BR|Vistoria|br|Lacre";
    componente.Configuracoes.Geral.ConfigGeral.QuebradeLinha = "|br|";
    EXPECT_EQ(Dados(nota).Servicos.Discriminacao, "Troca de placa\rVistoria\rLacre");
    // The marker belongs to the component's settings, so an unlinked layout leaves the description
    // untouched.
    danfse.SetVEVaNFSe(nullptr);
    EXPECT_EQ(Dados(nota).Servicos.Discriminacao, nota.Servico.Discriminacao);
}

TEST_F(Danfse, ThePageShowsTheNoteWithItsTextsIntact)
{
    TNFSe nota = Emitida();
    // A name as the reader takes it from the table of municipalities, and one as a provider writes it.
    nota.Tomador.Endereco.xMunicipio = "Araraquara/SP";
    // The state is appended only where the name lacks it: "Araraquara/SP" stays as it is and
    // "Campinas" becomes "Campinas/SP".
    nota.Tomador.Endereco.UF = "SP";
    nota.PrestadorServico.Endereco.xMunicipio = "Campinas";
    nota.PrestadorServico.Endereco.UF = "SP";
    danfse.ImprimirDANFSe(&nota);
    const Pdf pdf = saida.Last();
    EXPECT_EQ(pdf.PageCount(), 1);
    // An A4 sheet, in millimetres.
    EXPECT_NEAR(pdf.PageSize().width(), 210, 0.5);
    EXPECT_NEAR(pdf.PageSize().height(), 297, 0.5);
    EXPECT_THAT(pdf.Text(), AllOf(Contem("2026.00000000042"), Contem("A1B2-C3D4-E5F6-G7H8"), Contem("A & B Ltda"),
                                  Contem("Placa: ABC R$ 10"), Contem("Avenida <Paulista>"), Contem("111.444.777-35"),
                                  Contem("Pedido \"7\" <urgente>"), Contem("221,37"), Contem("Troca de placa"),
                                  Contem("11.222.333/0001-81"), Contem("Araraquara/SP "), Contem("Campinas/SP "),
                                  Not(Contem("/SP/SP")), Not(Contem("RECEBI"))));
    EXPECT_THAT(pdf.Collisions(), IsEmpty());
    EXPECT_TRUE(saida.jobs.back().options.preview && saida.jobs.back().options.dialog);

    danfse.ImprimeCanhoto = true;
    // With the preview off and a printer named, the job must carry that printer and the number of
    // copies, and open no dialog.
    danfse.MostrarPreview = false;
    danfse.Impressora = "Balcão";
    danfse.NumCopias = 2;
    danfse.ImprimirDANFSe(&nota);
    EXPECT_THAT(saida.Last().Text(), Contem("RECEBI(EMOS) DE Oficina Velvora Ltda"));
    const report::PrintOptions& opcoes = saida.jobs.back().options;
    EXPECT_EQ(std::tuple(opcoes.preview, opcoes.dialog, opcoes.printer, opcoes.copies),
              std::tuple(false, false, QString("Balcão"), 2));
}

TEST_F(Danfse, ALongDescriptionGoesOnInTheNextPages)
{
    TNFSe nota = Emitida();
    QStringList linhas;
    for (int linha = 1; linha <= 80; ++linha)
        linhas << QString("Serviço %1 prestado.").arg(linha);
    // Each semicolon becomes a line break, so the eighty services take eighty lines and overflow
    // the first page.
    componente.Configuracoes.Geral.ConfigGeral.QuebradeLinha = ";";
    nota.Servico.Discriminacao = linhas.join(';');
    danfse.ImprimirDANFSe(&nota);
    const Pdf pdf = saida.Last();
    EXPECT_GT(pdf.PageCount(), 1);
    for (const QString& linha : linhas)
        ASSERT_THAT(pdf.Text(), Contem(linha));
    // The last page must still show the verification code and the total, however far the
    // description runs.
    EXPECT_THAT(pdf.Text(pdf.PageCount()), AllOf(Contem("A1B2-C3D4-E5F6-G7H8"), Contem("221,37")));
    EXPECT_THAT(pdf.Collisions(), IsEmpty());
}

TEST_F(Danfse, EveryNoteOfTheListPrintsInItsOrderAndAnEmptyListPrintsNothing)
{
    // An empty list is no error; it simply creates no job.
    danfse.ImprimirDANFSe();
    EXPECT_TRUE(saida.jobs.empty());
    for (const char* numero : {"101", "102", "103"}) {
        TNFSe& nota = componente.NotasFiscais.Add().NFSe;
        nota = Emitida();
        nota.Numero = numero;
    }
    danfse.ImprimirDANFSe();
    const Pdf pdf = saida.Last();
    ASSERT_EQ(pdf.PageCount(), 3);
    // The page number completes the note's number, so page 2 must show 0000.00000000102. This
    // proves the order as well as the count.
    for (int folha = 1; folha <= 3; ++folha)
        EXPECT_THAT(pdf.Text(folha), Contem(QString("0000.0000000010%1").arg(folha)));

    danfse.SetVEVaNFSe(nullptr);
    // Without a note as argument the list is needed, and an unlinked layout has none to offer.
    EXPECT_EQ(Falha([&] { danfse.ImprimirDANFSe(); }), "Propriedade VEVaNFSe não assinalada.");
}

TEST_F(Danfse, ADesignThatIsNotThereIsRefused)
{
    const TNFSe nota = Emitida();
    danfse.FastFile = "  ";
    EXPECT_EQ(Falha([&] { danfse.ImprimirDANFSe(&nota); }),
              "Caminho do arquivo de impressão do DANFSe não assinalado.");
    danfse.FastFile = pasta.Caminho("nenhum.FR3");
    EXPECT_EQ(Falha([&] { danfse.ImprimirDANFSePDF(&nota); }),
              "Caminho do arquivo de impressão do DANFSe \"" + danfse.FastFile.toStdString() + "\" inválido.");
    // The design file only has to exist, so an empty one prints. The single job counted below also
    // shows that the two refusals above printed nothing.
    GravarArquivo(pasta.Caminho("danfse.fr3"), "");
    danfse.FastFile = pasta.Caminho("danfse.fr3");
    EXPECT_EQ(Falha([&] { danfse.ImprimirDANFSe(&nota); }), "nenhuma");
    EXPECT_EQ(saida.jobs.size(), 1);
}

TEST_F(Danfse, EachPdfHoldsItsOwnNoteOnlyInItsFolder)
{
    // The slashes in the second number would otherwise act as folders in the file's path. They
    // become underscores in the name, while the page keeps the number as written.
    for (const char* numero : {"7", "8/../../x"}) {
        TNFSe& nota = componente.NotasFiscais.Add().NFSe;
        nota = Emitida();
        nota.Numero = numero;
    }
    danfse.PathPDF = pasta.Caminho("pdf/nfse");
    const TNFSe& segunda = componente.NotasFiscais[1].NFSe;
    const QString arquivo = danfse.ImprimirDANFSePDF(&segunda);
    EXPECT_EQ(arquivo, pasta.Caminho("pdf/nfse/8_.._.._xA-nfse.pdf"));
    EXPECT_THAT(QDir(pasta.Caminho("pdf/nfse")).entryList(QDir::Files), ElementsAre("8_.._.._xA-nfse.pdf"));
    EXPECT_THAT(Pdf(arquivo).Text(), Contem("8/../../x"));

    // With no argument the path returned is the first note's. That file must hold one page,
    // without the second note's number.
    EXPECT_EQ(danfse.ImprimirDANFSePDF(), pasta.Caminho("pdf/nfse/7A-nfse.pdf"));
    const Pdf primeira(pasta.Caminho("pdf/nfse/7A-nfse.pdf"));
    EXPECT_EQ(primeira.PageCount(), 1);
    EXPECT_THAT(primeira.Text(), AllOf(Contem("0000.00000000007"), Not(Contem("../x"))));

    // The long form takes the name from GetNumID, which includes the provider's CNPJ and the
    // note's number, in place of the number and series.
    componente.Configuracoes.Arquivos.NomeLongoNFSe = true;
    componente.NotasFiscais[0].NFSe.Numero = "202600000000042";
    const QString longo = QFileInfo(danfse.ArquivoPDFDaNota(componente.NotasFiscais[0].NFSe)).fileName();
    EXPECT_EQ(longo, componente.GetNumID(componente.NotasFiscais[0].NFSe) + "-nfse.pdf");
    EXPECT_THAT(longo, AllOf(Contem("11222333000181"), Contem("202600000000042")));
}

} // namespace
} // namespace velvora::nfse
