/*
 * Checks the XML that the ABRASF 2 writer gives for an RPS, provider by provider. Each test starts
 * from test::RpsCompleto(), changes the few fields it is about and passes the note to the local
 * Escrever, which fixes the layout and returns an Escrito with the XML, the alerts, the id and the
 * file name. The expected pieces are mostly runs of adjoining elements, so they pin the order and
 * the absence of anything in between as well as the values. The test that keeps one writer across
 * providers drives TNFSeW itself, since Escrever takes a single provider for each call.
 */
#include "dfe/nfse/escritores/abrasf_v2.h"

#include "base/texto.h"
#include "rps_de_teste.h"

namespace velvora::nfse {
namespace {

using test::BemFormado;
using test::Escrito;
using testing::Not;
using velvora::test::Contem;

// Fills in the settings that the cases share, then lets `ajustar` run last, so that a case can
// replace the default URL or Identificador as well as add settings of its own.
Escrito Escrever(const TNFSe& nota, TnfseProvedor provedor, const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    return test::Escrever(nota, loABRASFv2, provedor, [&](TNFSeWClass& escritor) {
        escritor.Identificador = "Id";
        escritor.URL = "http://nfse.example.invalid/nfse.xsd";
        // The default argument is an empty std::function, and calling one throws
        // std::bad_function_call, so it is called only when a case gave one.
        if (ajustar)
            ajustar(escritor);
    });
}

// Picks the providers from the program's own table by their layout, so a provider registered under
// loABRASFv2 later on enters the family test without a change here.
std::vector<TnfseProvedor> ProvedoresDaFamilia()
{
    std::vector<TnfseProvedor> provedores;
    for (const ProvedorNFSe& provedor : Provedores())
        if (provedor.leiaute == loABRASFv2)
            provedores.push_back(provedor.valor);
    return provedores;
}

// The plain provider is compared whole with a stored document and must raise no alert. The second
// note fills the optional groups, and there only the retention pair and the well-formedness are
// checked.
TEST(ABRASFv2, TheFullRpsIsWrittenAsTheLayoutSays)
{
    const Escrito simples = Escrever(test::RpsCompleto(), proABRASFv2);
    EXPECT_EQ(simples.xml, test::Esperado("abrasf_v2.xml"));
    EXPECT_EQ(simples.alertas, QStringList());
    // The id joins number and series, 123 and A, while the file name keeps the digits alone.
    EXPECT_EQ(simples.id, "123A");
    EXPECT_EQ(simples.arquivo, "123.xml");

    TNFSe nota = test::RpsCompleto();
    nota.RpsSubstituido = {"122", "A", trRPS};
    // The ampersand and the accent matter to BemFormado below: written unescaped, the & would
    // break the document.
    nota.IntermediarioServico.RazaoSocial = "Agência & Cia";
    nota.IntermediarioServico.CpfCnpj = "11.222.333/0001-81";
    nota.ConstrucaoCivil = {.CodigoObra = "OB-1", .Art = "ART 9"};
    nota.Servico.Valores.IssRetido = stRetencao;
    nota.Servico.NumeroProcesso = "P-1";
    // This URL replaces the one set by Escrever, because the lambda runs after the defaults.
    const Escrito completo =
        Escrever(nota, proActconv2, [](TNFSeWClass& escritor) { escritor.URL = "urn:velvora:abrasf2"; });
    // With stRetencao the responsible party must come right after IssRetido; the single string
    // checks both the codes and their adjacency.
    EXPECT_THAT(completo.xml, Contem("<IssRetido>1</IssRetido><ResponsavelRetencao>1</ResponsavelRetencao>"));
    EXPECT_TRUE(BemFormado(completo.xml));
}

// Guards against a number format that outlives a change of provider. The same 250 is written as
// 250, then 250.00, then 250 again, so a setting left over in either direction would fail one of
// the three.
TEST(ABRASFv2, AWriterKeptAcrossProvidersWritesWholeAmountsAsEachAsks)
{
    TNFSe nota = test::RpsCompleto();
    TNFSeW front(nota);
    front.SetLayOutXML(loABRASFv2);
    // Held by reference: the provider set through it has to reach the writer that front.GerarXml()
    // runs.
    TNFSeWClass& escritor = front.NFSeWClass();
    escritor.Identificador = "Id";
    const auto escrever = [&](TnfseProvedor provedor) {
        escritor.Provedor = provedor;
        front.GerarXml();
        return escritor.Gerador.ArquivoFormatoXML;
    };
    EXPECT_THAT(escrever(proPronimv2), Contem("<ValorServicos>250</ValorServicos>"));
    EXPECT_THAT(escrever(proABRASFv2), Contem("<ValorServicos>250.00</ValorServicos>"));
    EXPECT_THAT(escrever(proPronimv2), Contem("<ValorServicos>250</ValorServicos>"));
}

// Runs one note through the whole family and checks what no provider may lose: escaping, the
// taker's CPF, the RPS number and the link from the signature to the signed element.
TEST(ABRASFv2, EveryProviderOfTheFamilyWritesWellFormedXmlWithTheValuesIntact)
{
    TNFSe nota = test::RpsCompleto();
    nota.IdentificacaoRps = {"12345", "", trRPS};
    nota.Competencia = "2026-03-01";
    nota.NumeroLote = "9";
    // A filled signature makes the writer put out the signature block, whose Reference is checked
    // at the end of the loop.
    nota.signature = {"", "ZGln", "c2ln", "Y2VydA=="};
    for (const TnfseProvedor provedor : ProvedoresDaFamilia()) {
        SCOPED_TRACE(int(provedor));
        const Escrito escrito = Escrever(nota, provedor, [](TNFSeWClass& escritor) {
            escritor.Prefixo4 = "ns4:";
            // Indentation puts white space between elements, so the checks below look only inside
            // a single element or tag and not at neighbours.
            escritor.Gerador.Opcoes.IdentarXML = true;
        });
        // The prefix is handed to BemFormado along with the XML, as the elements are written with
        // ns4: in front of their names.
        EXPECT_TRUE(BemFormado(escrito.xml, {"ns4:"}));
        EXPECT_THAT(escrito.xml, Contem("A &amp; B Ltda"));
        // The two that list the items describe each one.
        const bool porItem = Entre(provedor, {profintelISS, proSystemPro});
        // Providers that list items must show the first item's own description; the others show
        // the description of the service as a whole.
        EXPECT_THAT(escrito.xml, Contem(porItem ? "Troca de placa &amp; lacre" : "Placa: ABC R$ 10"));
        EXPECT_THAT(escrito.xml, Contem("<ns4:Numero>12345</ns4:Numero>"));
        EXPECT_THAT(escrito.xml, Contem("<ns4:Cpf>11144477735</ns4:Cpf>"));
        // The id differs by provider, so the expected reference is built from the id that this
        // same writing reported. For a provider with an empty id the URI is just #rps: and the
        // closing quote completes the match.
        EXPECT_THAT(escrito.xml, Contem(R"(<Reference URI="#rps:)" + escrito.id.toUtf8() + '"'));
    }
}

// Pins how number 15 and series A turn into the id. Some providers drop the series, some add a
// prefix in their own case, and some give no id at all.
TEST(ABRASFv2, TheIdentifierFollowsTheProvider)
{
    TNFSe nota = test::RpsCompleto();
    nota.IdentificacaoRps = {"15", "A", trRPS};
    struct Caso {
        TnfseProvedor provedor;
        QString id;
    };
    // ProTecnos's id is a 1, the CNPJ 11222333000181 and the number filled with zeros to 16
    // digits. ISSDigital's holds the same CNPJ and ends in the number, also zero-filled.
    for (const Caso& caso : {
             Caso{proABRASFv2, "15A"},
             Caso{proFiorilli, "rps15A"},
             Caso{proGovDigital, "Rps15"},
             Caso{proVirtual, ""},
             Caso{proPronimv2, ""},
             Caso{ProTecnos, "1112223330001810000000000000015"},
             Caso{proNotaInteligente, "15"},
             Caso{proBethav2, "rps15"},
             Caso{proISSDigital, "3526031122233300018156000000000015000000015"},
         }) {
        SCOPED_TRACE(int(caso.provedor));
        const Escrito escrito = Escrever(nota, caso.provedor);
        EXPECT_EQ(escrito.id, caso.id);
        // The file name is the digits of the id: rps15A gives 15.xml, and an empty id gives a bare
        // .xml.
        EXPECT_EQ(escrito.arquivo, SomenteNumeros(caso.id) + ".xml");
    }
}

// Compares the very start of the document, which fixes the namespace, the wrapping elements, the
// ids and their order together.
TEST(ABRASFv2, TheDeclarationAndTheInnerRpsOpenAsTheProviderAsks)
{
    const TNFSe nota = test::RpsCompleto();
    struct Caso {
        TnfseProvedor provedor;
        QByteArray inicio;
    };
    // The namespace is either the URL alone, urn:x, or the URL, a slash and ServicoEnviar,
    // urn:x/envio.xsd. Pronimv2 writes neither namespace nor Id, whereas Virtual keeps the Id
    // attribute with nothing in it. SystemPro goes straight to IdentificacaoRps without an inner
    // Rps, and ProTecnos adds an outer element and a second namespace.
    for (const Caso& caso : {
             Caso{proABRASFv2, R"(<Rps xmlns="urn:x"><InfDeclaracaoPrestacaoServico Id="123A"><Rps Id="rps123A">)"},
             Caso{proGoiania,
                  R"(<Rps xmlns="urn:x/envio.xsd"><InfDeclaracaoPrestacaoServico Id="123A"><Rps Id="rps123A">)"},
             Caso{proFiorilli, R"(<Rps xmlns="urn:x/envio.xsd"><InfDeclaracaoPrestacaoServico Id="rps123A"><Rps>)"},
             Caso{proPronimv2, R"(<Rps><InfDeclaracaoPrestacaoServico><Rps>)"},
             Caso{proSiam, R"(<Rps xmlns="urn:x"><InfDeclaracaoPrestacaoServico Id="Declaracao_11222333000181_Rps123">)"
                           R"(<Rps Id="Rps123">)"},
             Caso{proSystemPro, R"(<Rps xmlns="urn:x/envio.xsd"><InfDeclaracaoPrestacaoServico Id="123A">)"
                                R"(<IdentificacaoRps>)"},
             Caso{ProTecnos, R"(<Rps xmlns="urn:x/envio.xsd"><tcDeclaracaoPrestacaoServico>)"
                             R"(<InfDeclaracaoPrestacaoServico Id="1112223330001810000000000000123")"
                             R"( xmlns="http://www.abrasf.org.br/nfse.xsd"><Rps>)"},
             Caso{proVirtual, R"(<Rps xmlns="urn:x/envio.xsd"><InfDeclaracaoPrestacaoServico Id=""><Rps Id="">)"},
         }) {
        SCOPED_TRACE(int(caso.provedor));
        const Escrito escrito = Escrever(nota, caso.provedor, [](TNFSeWClass& escritor) {
            escritor.URL = "urn:x";
            escritor.ServicoEnviar = "envio.xsd";
        });
        // The match is by prefix, so on failure the first 300 bytes are printed to show where the
        // opening differs.
        EXPECT_TRUE(escrito.xml.startsWith(caso.inicio)) << escrito.xml.left(300).toStdString();
    }

    // ISSDigital names the batch's RPS by its number, in place of the namespace.
    TNFSe emLote = nota;
    emLote.NumeroLote = "7";
    EXPECT_TRUE(Escrever(emLote, proISSDigital).xml.startsWith(R"(<Rps Id="123"><InfDeclaracaoPrestacaoServico Id=")"));
    // Without the batch number the namespace comes back. No adjustment is passed here, so it is
    // the URL that Escrever sets by default.
    EXPECT_TRUE(Escrever(nota, proISSDigital).xml.startsWith(R"(<Rps xmlns="http://nfse.example.invalid/nfse.xsd">)"));

    // As SystemPro has no inner Rps, the issue date and the status that would stand in it must be
    // missing too, and the first service follows the identification directly.
    const Escrito systemPro = Escrever(nota, proSystemPro);
    EXPECT_THAT(systemPro.xml, Not(Contem("DataEmissao")));
    EXPECT_THAT(systemPro.xml, Not(Contem("<Status>")));
    EXPECT_THAT(systemPro.xml, Contem("</IdentificacaoRps><Servico><Valores>"));
}

// Covers the date-only and date-time forms, the conversion from other input forms and what each
// provider does when the note has no competence.
TEST(ABRASFv2, TheCompetenceTakesTheKindThatTheProviderAsks)
{
    TNFSe nota = test::RpsCompleto();
    struct Caso {
        TnfseProvedor provedor;
        QString competencia;
        QByteArray escrito; ///< empty when left out
    };
    // Fiorilli cuts 2026-03-01T10:00:00 down to the date, while ProTecnos extends a bare date with
    // T00:00:00. Bethav2 also takes 01/03/2026. When the field is empty, the value becomes
    // 2026-03-09, with its time for Link3 and fintelISS, but Goiania leaves the element out.
    for (const Caso& caso : {
             Caso{proABRASFv2, "2026-03-01T00:00:00", "2026-03-01"},
             Caso{proFiorilli, "2026-03-01T10:00:00", "2026-03-01"},
             Caso{proSaatri, "2026-03-01T00:00:00", "2026-03-01T00:00:00"},
             Caso{proVirtual, "2026-03-01", "2026-03-01"},
             Caso{proBethav2, "2026-03-01T10:00:00", "2026-03-01"},
             Caso{proBethav2, "01/03/2026", "2026-03-01"},
             Caso{ProTecnos, "2026-03-01", "2026-03-01T00:00:00"},
             Caso{proFiorilli, "", "2026-03-09"},
             Caso{proGoiania, "", ""},
             Caso{proABRASFv2, "", "2026-03-09"},
             Caso{proLink3, "", "2026-03-09T14:30:05"},
             Caso{profintelISS, "", "2026-03-09T14:30:05"},
         }) {
        SCOPED_TRACE(int(caso.provedor));
        // One note serves every case; only this field is overwritten, so no value carries over
        // from the case before.
        nota.Competencia = caso.competencia;
        const Escrito escrito = Escrever(nota, caso.provedor);
        // The bare name is searched for, without brackets, so an empty Competencia element would
        // fail just as a filled one would.
        if (caso.escrito.isEmpty())
            EXPECT_THAT(escrito.xml, Not(Contem("Competencia")));
        else
            EXPECT_THAT(escrito.xml, Contem("<Competencia>" + caso.escrito + "</Competencia>"));
    }

    // Text that is no date does not stop the writing: it raises an alert quoting the content, and
    // the document must still be well formed.
    nota.Competencia = "março";
    const Escrito invalida = Escrever(nota, proBethav2);
    EXPECT_THAT(invalida.alertas.join('\n'), Contem("Conteúdo inválido [março]"));
    EXPECT_TRUE(BemFormado(invalida.xml));
}

// Separates an empty taker, a taker abroad, a taker without a document and an intermediary known
// only by its CNPJ. The note is rebuilt before each, so the changes do not add up.
TEST(ABRASFv2, TheTakerAndTheIntermediary)
{
    TNFSe nota = test::RpsCompleto();
    // A taker with no data still leaves its empty element, under the name that the provider uses
    // for the group.
    nota.Tomador = {};
    EXPECT_THAT(Escrever(nota, proABRASFv2).xml, Contem("</Prestador><Tomador/><Regime"));
    EXPECT_THAT(Escrever(nota, proVersaTecnologia).xml, Contem("</Prestador><TomadorServico/>"));

    nota = test::RpsCompleto();
    // The state EX marks an address abroad. The note still has the taker's document, yet the
    // identification group must go, leaving the name as the first element.
    nota.Tomador.Endereco.UF = "EX";
    const Escrito exterior = Escrever(nota, proABRASFv2);
    EXPECT_THAT(exterior.xml, Not(Contem("IdentificacaoTomador")));
    EXPECT_THAT(exterior.xml, Contem("<Tomador><RazaoSocial>A &amp; B Ltda</RazaoSocial><Endereco>"));

    nota = test::RpsCompleto();
    // Inside the country a missing document is not passed over: an empty Cpf is written and an
    // alert says that no value was given.
    nota.Tomador.IdentificacaoTomador.CpfCnpj.clear();
    const Escrito semDocumento = Escrever(nota, proABRASFv2);
    EXPECT_THAT(semDocumento.xml, Contem("<IdentificacaoTomador><CpfCnpj><Cpf/></CpfCnpj>"));
    EXPECT_THAT(semDocumento.alertas.join('\n'), Contem("Nenhum valor informado"));

    nota = test::RpsCompleto();
    nota.IntermediarioServico.CpfCnpj = "11222333000181";
    // The trailing underscore is needed because virtual is a C++ keyword. This provider writes the
    // intermediary's empty fields as well, including an empty Cpf beside the filled Cnpj, where
    // proABRASFv2 below writes only what has a value.
    const Escrito virtual_ = Escrever(nota, proVirtual);
    EXPECT_THAT(virtual_.xml, Contem("<Intermediario><IdentificacaoIntermediario><CpfCnpj><Cpf/>"
                                     "<Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal/>"
                                     "</IdentificacaoIntermediario><RazaoSocial/></Intermediario>"));
    EXPECT_FALSE(virtual_.ok);
    EXPECT_THAT(Escrever(nota, proABRASFv2).xml,
                Contem("<Intermediario><IdentificacaoIntermediario><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
                       "</IdentificacaoIntermediario></Intermediario>"));
}

// Gathers the providers' differences within the service group: code formats, omitted fields,
// decimals and line breaks.
TEST(ABRASFv2, TheServiceGroupVariesByProvider)
{
    TNFSe nota = test::RpsCompleto();
    // Vitoria drops the leading zero, 01.07 becoming 1.07, and the country code is filled to four
    // digits, 105 becoming 0105.
    nota.Servico.ItemListaServico = "01.07";
    nota.Servico.CodigoPais = 105;
    EXPECT_THAT(Escrever(nota, proVitoria).xml, Contem("<ItemListaServico>1.07</ItemListaServico>"));
    EXPECT_THAT(Escrever(nota, proABRASFv2).xml, Contem("<CodigoPais>0105</CodigoPais>"));

    const Escrito goiania = Escrever(nota, proGoiania);
    // These are searched for as plain substrings, so a longer element name that contains one of
    // them would fail the check too.
    for (const char* ausente : {"IssRetido", "ResponsavelRetencao", "ItemListaServico", "CodigoCnae",
                                "ExigibilidadeISS", "MunicipioIncidencia", "ValorIss", "Aliquota"})
        EXPECT_THAT(goiania.xml, Not(Contem(ausente))) << ausente;
    // Under the Simples regime Goiania writes the rate again, with four decimals. The municipal
    // code stays as an empty element once cleared, rather than disappearing.
    nota.Servico.CodigoTributacaoMunicipio.clear();
    nota.OptanteSimplesNacional = snSim;
    const Escrito goianiaSimples = Escrever(nota, proGoiania);
    EXPECT_THAT(goianiaSimples.xml, Contem("<CodigoTributacaoMunicipio/>"));
    EXPECT_THAT(goianiaSimples.xml, Contem("<Aliquota>5.0000</Aliquota>"));

    // Pronimv2 writes whole amounts without decimals, and every amount even when zero.
    nota = test::RpsCompleto();
    nota.Servico.Valores.ValorServicos = Currency(150);
    // Set beside a whole 150 to show that the decimals are decided amount by amount: 150 loses
    // them and 150.25 keeps them within the same document.
    nota.Servico.Valores.ValorDeducoes = Currency(150.25);
    const Escrito pronim = Escrever(nota, proPronimv2);
    EXPECT_THAT(pronim.xml, Contem("<ValorServicos>150</ValorServicos><ValorDeducoes>150.25</ValorDeducoes>"));
    EXPECT_THAT(pronim.xml, Contem("<OutrasRetencoes>0</OutrasRetencoes><ValorIss>12</ValorIss>"));
    EXPECT_THAT(pronim.xml, Contem("<DescontoIncondicionado>1</DescontoIncondicionado>"
                                   "<DescontoCondicionado>0</DescontoCondicionado>"));

    // A semicolon in the description stands for a line break and is replaced by QuebradeLinha, so
    // a;b comes out as a|b.
    nota.Servico.Discriminacao = "a;b";
    EXPECT_THAT(Escrever(nota, proABRASFv2, [](TNFSeWClass& escritor) { escritor.QuebradeLinha = "|"; }).xml,
                Contem("<Discriminacao>a|b</Discriminacao>"));
}

// Checks the item lists of the two providers that write them, then what is left when the note has
// no items.
TEST(ABRASFv2, FintelIssAndSystemProListTheItems)
{
    TNFSe nota = test::RpsCompleto();
    const Escrito fintel = Escrever(nota, profintelISS);
    // The first item's figures agree with each other: 2.50 percent of a base of 200.00 is the 5.00
    // of ValorIss.
    EXPECT_THAT(fintel.xml, Contem("</Rps><ListaServicos><Servico><Valores><ValorServicos>200.00</ValorServicos>"
                                   "<ValorDeducoes>0.00</ValorDeducoes><ValorIss>5.00</ValorIss>"
                                   "<Aliquota>2.50</Aliquota><BaseCalculo>200.00</BaseCalculo></Valores>"));
    EXPECT_THAT(fintel.xml, Contem("<Discriminacao>Troca de placa &amp; lacre</Discriminacao>"));
    // Counted with its brackets, so ListaServicos and ValoresServico do not match: two items, two
    // elements.
    EXPECT_EQ(fintel.xml.count("<Servico>"), 2);
    EXPECT_THAT(fintel.xml, Contem("</ListaServicos><Competencia>"));
    EXPECT_THAT(fintel.xml, Contem("<IncentivoFiscal>2</IncentivoFiscal><ValoresServico><ValorPis>1.63</ValorPis>"));
    // The totals close the declaration, after the list; 250.00 is the sum of the items' 200.00 and
    // 50.00.
    EXPECT_THAT(fintel.xml, Contem("<ValorLiquidoNfse>221.37</ValorLiquidoNfse><ValorServicos>250.00</ValorServicos>"
                                   "</ValoresServico></InfDeclaracaoPrestacaoServico>"));

    // Retention is set once on the note, and SystemPro repeats it in each item, hence the count of
    // two below.
    nota.Servico.Valores.IssRetido = stRetencao;
    const Escrito systemPro = Escrever(nota, proSystemPro);
    EXPECT_THAT(systemPro.xml, Not(Contem("ListaServicos")));
    EXPECT_THAT(systemPro.xml, Contem("<BaseCalculo>50.00</BaseCalculo><ValorPis>0.00</ValorPis>"));
    EXPECT_EQ(systemPro.xml.count("<ResponsavelRetencao>1</ResponsavelRetencao>"), 2);

    // Without items fintelISS keeps an empty list, while SystemPro writes no service at all and
    // Competencia follows the identification.
    nota.Servico.ItemServico.clear();
    EXPECT_THAT(Escrever(nota, profintelISS).xml, Contem("<ListaServicos></ListaServicos>"));
    EXPECT_THAT(Escrever(nota, proSystemPro).xml, Contem("</IdentificacaoRps><Competencia>"));
}

} // namespace
} // namespace velvora::nfse
