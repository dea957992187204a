// The CT-e component: what a new CT-e starts with, the services' sections and schemas, the folders, the contingency
// key, and the link to a print layout with the mail that carries its PDF.
#include "dfe/cte/componente.h"

#include "base/arquivos.h"
#include "dfe/cte/dacte.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/net/servidor_smtp.h"

namespace velvora::cte {
namespace {

using namespace test;
using testing::ElementsAre;

// Writes the file that a real layout would print: five bytes at the path that
// ArquivoPDFDoConhecimento derives from the CT-e's Id. The mail test compares those bytes with the
// attachment, so nothing has to be rendered.
struct DacteDeTeste : TVEVaCTeDACTEClass {
    DacteDeTeste() : TVEVaCTeDACTEClass("DacteDeTeste") {}
    void ImprimirDACTEPDF(const TCTe* cte) override { GravarArquivo(ArquivoPDFDoConhecimento(cte->infCTe.Id), "%PDF"); }
};

// The order of the members matters: componente is built from the folder and the clock, and conf is
// a reference into componente, so neither can move above what it uses.
class ComponenteCTe : public testing::Test {
protected:
    // The offset is set by hand, so that results do not depend on the time zone of the machine
    // that runs the tests.
    ComponenteCTe() { conf.WebServices.TimeZoneConf = {tzManual, "-03:00"}; }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    TVEVaCTe componente{{pasta.Caminho(), relogio}};
    TConfiguracoesCTe& conf = componente.Configuracoes;
};

// Add is called twice, before and after the settings change: an entry takes the settings in force
// when it is added.
TEST_F(ComponenteCTe, ANewCTeStartsFromTheSettingsAndThePrintLayout)
{
    EXPECT_EQ(conf.WebServices.ResourceName, "VEVaCTeServicos");
    EXPECT_THAT(TVEVaCTe::GetAbout(), Contem("VEVaCTe Ver: "));
    const TCTe& padrao = componente.Conhecimentos.Add().CTe;
    EXPECT_EQ(std::tuple(padrao.ide.modelo, padrao.infCTe.versao, padrao.ide.tpAmb, padrao.ide.tpEmis),
              std::tuple(57, 2.0, taHomologacao, teNormal));

    // The layout is a local, so it is destroyed before the fixture's component to which it is
    // linked.
    DacteDeTeste dacte;
    dacte.TipoDACTE = tiPaisagem;
    componente.SetDACTE(&dacte);
    conf.Geral.ModeloDF = moCTeOS;
    conf.Geral.VersaoDF = ve300;
    conf.Geral.FormaEmissao = teFSDA;
    conf.WebServices.Ambiente = taProducao;
    // The settings must be in place before this Add. The orientation tiPaisagem comes from the
    // linked layout, the other four values from conf.
    const TCTe& cte = componente.Conhecimentos.Add().CTe;
    EXPECT_EQ(std::tuple(cte.ide.modelo, cte.infCTe.versao, cte.ide.tpAmb, cte.ide.tpEmis, cte.ide.tpImp),
              std::tuple(67, 3.0, taProducao, teFSDA, tiPaisagem));
    EXPECT_EQ(std::tuple(cte.ide.tpCTe, cte.ide.verProc), std::tuple(tcNormal, QString("VEVaCTe")));
    EXPECT_EQ(componente.GetNomeModeloDFe(), "CTeOS");
    EXPECT_EQ(conf.Geral.ModeloDFCodigo(), 67);
}

// The section is found from three settings together: the form of issue, the state and the
// environment. Inside it, the key is the service's name with its version.
TEST_F(ComponenteCTe, TheServiceSectionFollowsTheEmissionForm)
{
    // The schema files are empty, so only their presence and their names can count here.
    pasta.Gravar("Schemas/cte_v3.00.xsd", "");
    pasta.Gravar("Schemas/cteOS_v3.00.xsd", "");
    // Every section has an address of its own, so the URL that comes back tells which section was
    // read.
    conf.WebServices.Params = "[CTe_SP_P]\nCTeRecepcao_3.00=https://sp\n"
                              "[CTe_SVC-RS_P]\nCTeRecepcao_3.00=https://svc-rs\n"
                              "[CTe_SVC-SP_P]\nCTeRecepcao_3.00=https://svc-sp\n"
                              "[CTeOS_MG_P]\nCTeRecepcaoOS_3.00=https://os-mg\n";
    conf.Geral.VersaoDF = ve300;
    conf.WebServices.Ambiente = taProducao;
    // Under teDPEC the state decides: SP goes to SVC-RS and MG to SVC-SP. teContingencia stays at
    // the state's own section, while teSVCRS and teSVCSP name their service whatever the state.
    const struct {
        TdfeTipoEmissao forma;
        const char* uf;
        const char* endereco;
    } casos[] = {
        {teNormal, "SP", "https://sp"},   {teContingencia, "SP", "https://sp"}, {teDPEC, "SP", "https://svc-rs"},
        {teDPEC, "MG", "https://svc-sp"}, {teSVCRS, "MG", "https://svc-rs"},    {teSVCSP, "SP", "https://svc-sp"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.uf) + ParaCodigo(caso.forma));
        // The settings outlive a turn of the loop, so both the form and the state are set for each
        // case.
        conf.Geral.FormaEmissao = caso.forma;
        conf.WebServices.UF = caso.uf;
        const EnderecoDeServico endereco = componente.LerServicoDeParams(LayCTeRecepcao);
        EXPECT_EQ(std::pair(endereco.URL, endereco.Versao), std::pair(QString(caso.endereco), 3.0));
    }
    // The last case left teSVCSP in force, which would look for a contingency section. With the
    // normal form back, the model alone moves the search from the CTe sections to the CTeOS ones.
    conf.Geral.FormaEmissao = teNormal;
    conf.Geral.ModeloDF = moCTeOS;
    conf.WebServices.UF = "MG";
    EXPECT_EQ(componente.LerServicoDeParams(LayCTeRecepcaoOS).URL, "https://os-mg");
    // This lookup gives the version as text with its two decimals, where the endereco above
    // carries it as a number.
    EXPECT_EQ(componente.LerVersaoDeParams(LayCTeRecepcaoOS), "3.00");
}

TEST_F(ComponenteCTe, SchemasAreFoundByServiceAndByTransportModeWhateverTheCaseOfTheirNames)
{
    // The published status schema names the family: consStatServCTe_v3.00.xsd.
    EXPECT_EQ(componente.NomeServicoToNomeSchema("ctestatusservico"), "consStatServCTe");
    EXPECT_EQ(componente.NomeServicoToNomeSchema("CTeRecepcao"), "CTe");
    // An unknown service gives an empty name and no exception, so a caller has to test for it.
    EXPECT_EQ(componente.NomeServicoToNomeSchema("Desconhecido"), "");

    // The file is stored in capitals, and the lookup has to return the name as it is on disk: on a
    // system that tells case apart, a path rebuilt in the usual case would open nothing.
    const QString rodoviario = pasta.Gravar("Schemas/CTEMODALRODOVIARIO_V3.00.XSD", "");
    const QByteArray rodo = LerArquivo(DoProjeto("tests/dfe/cte/amostras/rodoviario.xml"));
    EXPECT_EQ(componente.GerarNomeArqSchemaModal(rodo, 3.0), rodoviario);
    // A version of zero finds no schema, although a file for this mode is in the folder.
    EXPECT_EQ(componente.GerarNomeArqSchemaModal(rodo, 0), "");
    // No such event schema was written to the folder, and the path is still given. This lookup
    // composes a name, so a path from it does not prove that the file exists.
    EXPECT_EQ(componente.GerarNomeArqSchemaEvento(schevCancCTe, 3.0), pasta.Caminho("Schemas/evCancCTe_v3.00.xsd"));
    // The group is cut out to be validated as a document of its own, so it must carry the
    // declaration and the namespace on its own root.
    const QByteArray elemento = ElementoDoModal(rodo);
    EXPECT_TRUE(
        elemento.startsWith(kDeclaracaoUtf8 + QByteArray(R"(<rodo xmlns="http://www.portalfiscal.inf.br/cte">)")))
        << elemento.toStdString();
    EXPECT_TRUE(elemento.endsWith("</rodo>")) << elemento.toStdString();
}

// The transport mode is the element inside infModal that ide/modal names, found by the document's structure: an air
// CT-e's "<rodo>" in a comment, a CDATA section, an instruction or a text decides nothing, and a group that
// disagrees with ide/modal is refused naming the code and where it is written.
TEST_F(ComponenteCTe, TheTransportModeIsTheGroupThatIdeModalNamesInsideInfModal)
{
    const QByteArray aereo = LerArquivo(DoProjeto("tests/dfe/cte/amostras/aereo.xml"));
    const QByteArray os = LerArquivo(DoProjeto("tests/dfe/cte/amostras/os-rodoviario.xml"));
    const QByteArray infModal = R"(<infModal versaoModal="3.00">)";
    const QByteArray xObs = "<xObs>Descarga com hora marcada</xObs>";
    // Works on a copy and first expects the text to be there. Without that check, a sample that
    // had changed would leave a case testing an untouched document.
    const auto trocado = [](QByteArray texto, const QByteArray& de, const QByteArray& para) {
        EXPECT_TRUE(texto.contains(de)) << de.toStdString();
        return texto.replace(de, para);
    };
    // The bait carries an RNTRC, which serves as its mark: if it turns up in the group that
    // ModalDe returns, the bait was read as the real one.
    const QByteArray rodoFalso = "<rodo><RNTRC>12345678</RNTRC></rodo>";
    // The last case cuts from the opening tag of infModal up to its closing tag and puts back the
    // opening tag alone, so the group is gone and the element stays.
    const struct {
        const char* nome;
        QByteArray xml;
        TSchemaCTe schema;
        // The refusal is given in pieces, cut around the line and the column, so that a change in
        // a sample's layout need not break the case.
        std::vector<QString> dito; ///< nothing when it is read
    } casos[] = {
        {"an air CT-e", aereo, schcteModalAereo, {}},
        {"a road group in a comment",
         trocado(aereo, infModal, infModal + "<!--" + rodoFalso + "-->"),
         schcteModalAereo,
         {}},
        {"a road group in an instruction",
         trocado(aereo, infModal, infModal + "<?nota " + rodoFalso + "?>"),
         schcteModalAereo,
         {}},
        {"a whole infModal in a remark's CDATA section",
         trocado(aereo, xObs, "<xObs><![CDATA[" + infModal + rodoFalso + "</infModal>]]></xObs>"),
         schcteModalAereo,
         {}},
        {"a whole infModal as a remark's text",
         trocado(aereo, xObs, "<xObs>&lt;infModal&gt;&lt;rodo&gt;&lt;/rodo&gt;&lt;/infModal&gt;</xObs>"),
         schcteModalAereo,
         {}},
        {"a road CT-e OS", os, schcteModalRodoviarioOS, {}},
        {"an air group under modal 01",
         trocado(aereo, "<modal>02</modal>", "<modal>01</modal>"),
         schErro,
         {"<infModal> tem <aereo>, e <modal> 01 (na linha 2, coluna ", ") pede <rodo>."}},
        {"a CT-e's road group in a road CT-e OS",
         trocado(trocado(os, "<rodoOS ", "<rodo "), "</rodoOS>", "</rodo>"),
         schErro,
         {"<infModal> tem <rodo>, e <modal> 01 (na linha ", ") pede <rodoOS>."}},
        {"a road group in an air CT-e OS",
         trocado(os, "<modal>01</modal>", "<modal>02</modal>"),
         schErro,
         {"<infModal> tem <rodoOS>, e <modal> 02 (na linha ", ") não tem grupo em <infModal>."}},
        {"an empty infModal",
         trocado(aereo, aereo.mid(aereo.indexOf(infModal), aereo.indexOf("</infModal>") - aereo.indexOf(infModal)),
                 infModal),
         schErro,
         {"<infModal> não tem <aereo>, que <modal> 02 (na linha "}},
    };
    for (const auto& caso : casos) {
        if (caso.dito.empty()) {
            const ModalDoConhecimento modal = ModalDe(caso.xml);
            EXPECT_EQ(modal.schema, caso.schema) << caso.nome;
            EXPECT_FALSE(modal.elemento.contains("RNTRC")) << caso.nome;
            continue;
        }
        // The pieces are looked for one by one, so neither their order nor the text between them
        // is held.
        const QString recusa = MensagemLancada([&] { ModalDe(caso.xml); });
        for (const QString& trecho : caso.dito)
            EXPECT_THAT(recusa, Contem(trecho)) << caso.nome;
    }
}

TEST_F(ComponenteCTe, TheSchemaIsChosenByTheRootAndTheEventsOwnTypeWhateverCommentsCdataInstructionsAndTextsHold)
{
    // Starts with a blank, because it is joined straight to an element's name.
    const QByteArray ns = R"( xmlns="http://www.portalfiscal.inf.br/cte")";
    // The event's code stands between blanks, so it must be trimmed before it is looked up:
    // compared as it stands, it would match no code.
    const auto evento = [&](const char* tipo) {
        return "<eventoCTe" + ns + R"( versao="3.00"><infEvento Id="ID1"><cOrgao>91</cOrgao><tpEvento> )" + tipo +
               " </tpEvento><detEvento/></infEvento></eventoCTe>";
    };
    // The third value of a case is the bait, markup that would point elsewhere if it were taken
    // for structure, such as <infInut> for a CT-e or the code 610110 for a cancellation.
    const std::vector<CasoComIscas<TSchemaCTe>> casos{
        {"a CT-e", "<CTe" + ns + R"(><infCte Id="CTe1" versao="3.00"/></CTe>)", "<infInut>", schCTe},
        {"a CT-e OS", "<cteOSProc" + ns + R"( versao="3.00"><CTeOS><infCte/></CTeOS></cteOSProc>)", "<infInut>",
         schCTeOS},
        {"an inutilisation", "<inutCTe" + ns + R"( versao="3.00"><infInut/></inutCTe>)", "<infCte>", schInutCTe},
        {"a cancellation", evento("110111"), "<infCte><tpEvento>610110</tpEvento>", schEventoCTe},
        {"an event of a code out of the table", evento("999999"), "<tpEvento>610110</tpEvento>", schEventoCTe},
        {"a processed disagreement",
         "<procEventoCTe" + ns + R"( versao="3.00">)" + evento("610110") + "<retEventoCTe/></procEventoCTe>",
         "<tpEvento>110110</tpEvento>", schErro},
        {"an answer", "<retConsStatServCte" + ns + R"( versao="3.00"/>)", "<infCte>", schErro},
        {"a CT-e of another namespace", R"(<CTe xmlns="urn:outro"><infCte/></CTe>)", "<x/>", schErro},
    };
    // The settings say CT-e OS, and the first case still expects schCTe: the document's root
    // decides, not the configured model.
    conf.Geral.ModeloDF = moCTeOS;
    EsperarComIscas(casos, [&](const QByteArray& xml) { return componente.IdentificaSchema(xml); });
    // Text that is not well formed gives schErro as well, and not an exception.
    EXPECT_EQ(componente.IdentificaSchema("<CTe><infCte>"), schErro);
}

// The groups overlap: 100 and 150 are both confirmed and processed, 110, 301 and 302 are processed
// without being confirmed, and 135 belongs to none of the three.
TEST_F(ComponenteCTe, TheStatusesTheAuthorityGives)
{
    const std::vector<int> codigos{100, 101, 110, 135, 150, 151, 155, 301, 302};
    std::vector<int> confirmados, processados, cancelados;
    for (int codigo : codigos) {
        if (cStatConfirmado(codigo))
            confirmados.push_back(codigo);
        if (cStatProcessado(codigo))
            processados.push_back(codigo);
        if (cStatCancelado(codigo))
            cancelados.push_back(codigo);
    }
    EXPECT_THAT(confirmados, ElementsAre(100, 150));
    EXPECT_THAT(processados, ElementsAre(100, 110, 150, 301, 302));
    EXPECT_THAT(cancelados, ElementsAre(101, 151, 155));
}

TEST_F(ComponenteCTe, TheContingencyKeyNamesThePayerTheValueAndTheDay)
{
    TCTe cte = CTeDeExemplo();
    cte.ide.tpEmis = teContingencia;
    // Reads as 35 for the state, 2 for the form of issue, 99888777000100 for the payer,
    // 00000000015000 for a value of 150.00, the digits 1 and 2, day 15 and the check digit 3.
    EXPECT_EQ(GerarChaveContingencia(cte), "352998887770001000000000001500012153");

    cte.ide.tpEmis = teNormal;
    cte.rem.ender.UF = "EX";
    // A payer abroad has 99 for a state and zeros for a CNPJ, and normal issue puts 0 in third
    // place. The check digit is modulo 11 with weights 2 to 9 from the right: the sum is 136, the
    // remainder 4, and 11 less 4 gives 7.
    EXPECT_EQ(GerarChaveContingencia(cte), "990000000000000000000000001500012157");

    // A payer of its own rules over the parties; without either, the key is not whole and its digit is 0.
    cte.ide.toma4 = {.CNPJCPF = "11222333000181", .ender = {.cMun = 3106200, .UF = "MG"}};
    // State 31, then 0 for the form, then the payer's 14 digits: toma4 wins although the sender is
    // still filled in.
    EXPECT_TRUE(GerarChaveContingencia(cte).startsWith("31011222333000181"));
    cte.ide.toma4 = {};
    // tmOutros sends the search to toma4, which has just been emptied, so no party is left to pay.
    cte.ide.toma03.Toma = tmOutros;
    EXPECT_EQ(GerarChaveContingencia(cte), "0000000000000000000000001500012150");
}

TEST_F(ComponenteCTe, TheIssuersNameNamesOneFolderInsideTheDownloadFolder)
{
    conf.Arquivos.DownloadCTe = {.PathDownload = pasta.Caminho("Baixados"), .SepararPorNome = true};
    // Accents are dropped, and each slash, backslash or colon becomes a blank, so the colon and
    // backslash after C leave two. A name of nothing but dots and blanks, or an empty one, adds no
    // folder.
    const struct {
        const char* nome;
        const char* pasta;
    } casos[] = {
        {"Transportes Irmãos", "Baixados/Transportes Irmaos"},
        {"../X S/A", "Baixados/.. X S A"},
        {"..\\..\\C:\\Windows", "Baixados/.. .. C  Windows"},
        {" . . ", "Baixados"},
        {"..", "Baixados"},
        {"", "Baixados"},
    };
    for (const auto& caso : casos) {
        const QString obtida = componente.GetPathDownload(caso.nome);
        EXPECT_EQ(SemSeparadorFinal(obtida), pasta.Caminho(caso.pasta)) << caso.nome;
        // The folder exists on return, so a caller can write into it at once.
        EXPECT_TRUE(QDir(obtida).exists()) << caso.nome;
    }
    conf.Arquivos.DownloadCTe.SepararPorNome = false;
    EXPECT_EQ(SemSeparadorFinal(componente.GetPathDownload("Outro")), pasta.Caminho("Baixados"));

    // The literal adds a folder for the kind of document, CTe or Inu, under Docs.
    conf.Arquivos.AdicionarLiteral = true;
    EXPECT_EQ(SemSeparadorFinal(componente.GetPathCTe()), pasta.Caminho("Docs/CTe"));
    EXPECT_EQ(SemSeparadorFinal(componente.GetPathInu()), pasta.Caminho("Docs/Inu"));
}

TEST_F(ComponenteCTe, TheLinkToALayoutNeverDanglesAndAMailCarriesTheXmlAndThePdf)
{
    Conhecimento& cte = componente.Conhecimentos.Add();
    cte.CTe = CTeDeExemplo();
    EXPECT_EQ(MensagemLancada([&] { cte.Imprimir(); }), "Componente DACTE não associado.");
    EXPECT_EQ(MensagemLancada([&] { cte.EnviarEmail({.Para = "cliente@example.com"}); }),
              "Componente VEVaMail não associado");

    DacteDeTeste dacte;
    {
        // This component dies at the end of the block while the layout lives on, so its end has to
        // clear the pointer that the layout holds. SetVEVaCTE ties both sides, as DACTE() shows.
        TVEVaCTe outro({});
        dacte.SetVEVaCTE(&outro);
        EXPECT_EQ(outro.DACTE(), &dacte);
    }
    EXPECT_EQ(dacte.VEVaCTE(), nullptr);
    EXPECT_THAT(MensagemLancada([&] { dacte.ImprimirDACTE(); }), Contem("Imprimir"));

    ServidorSmtp servidor;
    net::TVEVaMail conta{.Host = servidor.Host(), .Port = servidor.Porta(), .From = "transportes@example.com"};
    // The folder is set before sending, because the PDF is written there first and attached from
    // there.
    dacte.PathPDF = CriarPasta(pasta.Caminho("PDF"));
    componente.SetDACTE(&dacte);
    // The component only points to the account, so conta must stay alive until the mail has gone.
    componente.MAIL = &conta;
    std::vector<TStatusVEVaCTe> estados;
    // Set after the refusals above, so that only the changes of the sending are recorded.
    componente.OnStatusChange = [&] { estados.push_back(componente.Status()); };

    cte.EnviarEmail({.Para = "cliente@example.com", .Assunto = "CT-e"});
    // at(0) throws if no mail arrived, so the test fails here and does not read past the end.
    const EmailRecebido email = servidor.Recebidos().at(0);
    EXPECT_EQ(email.Parte("-cte.xml"), cte.XMLOriginal());
    EXPECT_EQ(email.Parte("-cte.pdf"), "%PDF");
    EXPECT_TRUE(QFile::exists(pasta.Caminho("PDF/" + cte.NumID() + "-cte.pdf")));
    // The status goes back to idle once the mail is sent.
    EXPECT_THAT(estados, ElementsAre(stCTeEmail, stCTeIdle));
}

} // namespace
} // namespace velvora::cte
