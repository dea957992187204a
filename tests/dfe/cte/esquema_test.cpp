// CT-e of layout 3.00 as the list writes and signs them: each transport mode, every ICMS group, each kind of CT-e, a
// processed one and a CT-e OS. Each is judged as written by the published schemas, the document's and its mode's, by
// xmlsec1 and by our own validation, and read back into a model that writes the same bytes.
#include "dfe/cte/componente.h"

#include "dfe/chave.h"
#include "dfe/cte/leitor.h"
#include "dfe/xml/texto_xml.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"

namespace velvora::cte {
namespace {

using namespace test;

// A document to take through the whole round of the first test, named for the trace of a failure.
struct Caso {
    const char* nome;
    TCTe cte;
    /// What the reading must hold besides what the rewriting shows.
    std::function<void(const TCTe&)> conferir = [](const TCTe&) {};
};

// The same number gives the same key at every call, so a case and its check can each call this
// instead of sharing a variable.
QString ChaveDeCTe(int numero)
{
    return dfe::GerarChave({.cUF = 35,
                            .Emissao = QDate(2024, 3, 10),
                            .CNPJCPF = kCnpjDaTransportadora,
                            .Modelo = kModeloCTe,
                            .Serie = 1,
                            .Numero = numero,
                            .Codigo = 7654321});
}

// Sets the situation and lets the caller fill the matching group. The two must agree, since the
// situation alone tells the writer which group to write.
TCTe ComICMS(TdfeCSTIcms situacao, const std::function<void(TICMS&)>& preencher)
{
    TCTe cte = CTeDeExemplo();
    cte.imp.ICMS.SituTrib = situacao;
    preencher(cte.imp.ICMS);
    return cte;
}

/// Authorised: the protocol's key is the document's, and its moment has no offset, so the writer gives one.
TCTe Autorizado(TCTe cte)
{
    // The key exists only once the writer has built it, so a copy is written for its key. The
    // document returned has its key built again at signing, and it matches because the code is
    // already fixed in the sample; with a code of zero another would be drawn and the protocol
    // would no longer fit.
    TCTe comChave = cte;
    TCTeW(comChave).GerarXml();
    cte.procCTe = ProtocoloDeExemplo(comChave.infCTe.Chave());
    return cte;
}

// The checks read values back from the parsed document, for a field lost by both reader and writer
// would not show in the bytes alone. ASSERT in a lambda leaves only that lambda, which is enough
// to guard the indexing that follows it.
std::vector<Caso> Casos()
{
    std::vector<Caso> casos;
    casos.push_back({"road with a collection order", CTeDeExemplo(mdRodoviario), [](const TCTe& cte) {
                         ASSERT_EQ(cte.infCTeNorm.rodo.occ.size(), 1U);
                         EXPECT_EQ(cte.infCTeNorm.rodo.occ[0].nOcc, 55);
                     }});
    casos.push_back({"air with two handling codes and a dangerous good", CTeDeExemplo(mdAereo), [](const TCTe& cte) {
                         const TAereo& aereo = cte.infCTeNorm.aereo;
                         // Both the codes and their order must survive the reading.
                         EXPECT_EQ(aereo.natCarga.cinfManu, (std::vector{1, 3}));
                         ASSERT_EQ(aereo.peri.size(), 1U);
                         EXPECT_EQ(aereo.peri[0].nONU, "1203");
                         EXPECT_EQ(aereo.peri[0].infTotAP.qTotProd, Currency(80.25));
                         EXPECT_EQ(aereo.peri[0].infTotAP.uniAP, upLitros);
                         EXPECT_EQ(aereo.tarifa.vTar, Currency(150));
                     }});
    casos.push_back({"water with sealed containers", CTeDeExemplo(mdAquaviario), [](const TCTe& cte) {
                         const TAquav& aquav = cte.infCTeNorm.aquav;
                         ASSERT_EQ(aquav.detCont.size(), 2U);
                         // The containers hold different seals, so a seal read into the wrong
                         // container would show.
                         EXPECT_EQ(aquav.detCont[0].Lacre.size(), 2U);
                         EXPECT_EQ(aquav.detCont[1].Lacre.at(0).nLacre, "L3");
                         EXPECT_EQ(aquav.irin, "PS1234");
                     }});
    casos.push_back({"rail in mutual traffic", CTeDeExemplo(mdFerroviario), [](const TCTe& cte) {
                         const TFerrov& ferrov = cte.infCTeNorm.ferrov;
                         EXPECT_EQ(ferrov.vFrete, Currency(150));
                         ASSERT_EQ(ferrov.ferroEnv.size(), 1U);
                         EXPECT_EQ(ferrov.ferroEnv[0].xNome, "FERROVIA PARCEIRA SA");
                         EXPECT_EQ(ferrov.trafMut.ferrEmi, tmDestino);
                     }});
    casos.push_back({"pipeline", CTeDeExemplo(mdDutoviario)});
    casos.push_back({"multimodal", CTeDeExemplo(mdMultimodal)});

    casos.push_back({"ICMS 20", ComICMS(cst20, [](TICMS& icms) {
                         // The base of 150 reduced by 10% is 135, and 12% of that is 16.20.
                         icms.ICMS20 = {.pRedBC = 10, .vBC = 135, .pICMS = 12, .vICMS = Currency(16.2)};
                     })});
    casos.push_back({"ICMS 45", ComICMS(cst41, [](TICMS& icms) { icms.ICMS45.CST = cst41; })});
    casos.push_back({"ICMS 60", ComICMS(cst60, [](TICMS& icms) {
                         // 12% of the 150 withheld is 18.
                         icms.ICMS60 = {.vBCSTRet = 150, .vICMSSTRet = 18, .pICMSSTRet = 12, .vCred = 2};
                     })});
    casos.push_back({"ICMS 90", ComICMS(cst90, [](TICMS& icms) {
                         // 12% of the base of 140 is 16.80. Unlike ICMS 20, this group also
                         // carries a credit.
                         icms.ICMS90 = {.pRedBC = 5, .vBC = 140, .pICMS = 12, .vICMS = Currency(16.8), .vCred = 1};
                     })});
    casos.push_back({"ICMS due to another state",
                     ComICMS(cstICMSOutraUF,
                             [](TICMS& icms) {
                                 // 7% of 150 is 10.50, owed to a state other than the issuer's.
                                 icms.ICMSOutraUF = {.pRedBCOutraUF = 0,
                                                     .vBCOutraUF = 150,
                                                     .pICMSOutraUF = 7,
                                                     .vICMSOutraUF = Currency(10.5)};
                             }),
                     [](const TCTe& cte) { EXPECT_EQ(cte.imp.ICMS.ICMSOutraUF.vICMSOutraUF, Currency(10.5)); }});
    casos.push_back({"ICMS of the Simples Nacional", ComICMS(cstICMSSN, [](TICMS& icms) { icms.ICMSSN.indSN = 1; })});
    TCTe partilha = CTeDeExemplo();
    // The fund takes 2% of 150, which is 3. The difference between the rates, 18 - 12 = 6%, gives
    // 9, all of it for the state where the service ends, so the share of the starting state is
    // zero.
    partilha.imp.ICMSUFFim = {.vBCUFFim = 150,
                              .pFCPUFFim = 2,
                              .pICMSUFFim = 18,
                              .pICMSInter = 12,
                              .vFCPUFFim = 3,
                              .vICMSUFFim = 9,
                              .vICMSUFIni = 0};
    casos.push_back({"ICMS shared with the state where the service ends", partilha, [](const TCTe& cte) {
                         EXPECT_EQ(cte.imp.ICMSUFFim.vBCUFFim, Currency(150));
                         EXPECT_EQ(cte.imp.ICMSUFFim.vICMSUFFim, Currency(9));
                         EXPECT_EQ(cte.imp.ICMSUFFim.vFCPUFFim, Currency(3));
                     }});

    // Starts from a normal CT-e with its infCTeNorm still filled; the kind alone makes the writer
    // leave it out. The complement, annulment and substitute use different numbers, 99, 98 and 97,
    // so that no key can pass for another.
    TCTe complemento = CTeDeExemplo();
    complemento.ide.tpCTe = tcComplemento;
    complemento.infCteComp.chave = ChaveDeCTe(99);
    casos.push_back(
        {"complement", complemento, [](const TCTe& cte) { EXPECT_EQ(cte.infCteComp.chave, ChaveDeCTe(99)); }});
    TCTe anulacao = CTeDeExemplo();
    anulacao.ide.tpCTe = tcAnulacao;
    anulacao.infCteAnu = {.chCTe = ChaveDeCTe(98), .dEmi = QDate(2024, 3, 14)};
    casos.push_back({"annulment", anulacao, [](const TCTe& cte) { EXPECT_EQ(cte.infCteAnu.chCTe, ChaveDeCTe(98)); }});
    TCTe substituto = CTeDeExemplo();
    substituto.ide.tpCTe = tcSubstituto;
    substituto.infCTeNorm.infCteSub.chCte = ChaveDeCTe(97);
    // The taker's ICMS is proved here by an NF-e, hence a key of that model and not of a CT-e.
    substituto.infCTeNorm.infCteSub.tomaICMS.refNFe = ChaveDeNFe(5);
    casos.push_back({"substitute", substituto, [](const TCTe& cte) {
                         EXPECT_EQ(cte.infCTeNorm.infCteSub.chCte, ChaveDeCTe(97));
                         EXPECT_EQ(cte.infCTeNorm.infCteSub.tomaICMS.refNFe, ChaveDeNFe(5));
                     }});
    TCTe semDocumentos = CTeDeExemplo(mdDutoviario);
    // An infDoc with nothing in it must be left out whole, and the schema must accept the CT-e
    // without it.
    semDocumentos.infCTeNorm.infDoc = {};
    casos.push_back({"a CT-e that carries no documents", semDocumentos});

    casos.push_back({"processed", Autorizado(CTeDeExemplo()), [](const TCTe& cte) {
                         EXPECT_EQ(cte.procCTe.cStat, 100);
                         // The protocol's moment had no offset, so this one, -10800 seconds, can
                         // only come from the configured zone of -03:00.
                         EXPECT_EQ(cte.procCTe.dhRecbto.offsetFromUtc(), -3 * 3600);
                     }});
    casos.push_back({"CT-e OS", CTeOSDeExemplo(), [](const TCTe& cte) {
                         EXPECT_EQ(cte.ide.indIEToma, inContribuinte);
                         // The XML of a CT-e OS holds the indicator in ide alone, so the reader
                         // has to copy it to the payer as well.
                         EXPECT_EQ(cte.toma.indIEToma, inContribuinte);
                     }});
    casos.push_back({"processed CT-e OS", Autorizado(CTeOSDeExemplo())});
    return casos;
}

/// The mode's element on its own, in the namespace that it inherits inside the document.
QByteArray ElementoDoModal(const QByteArray& xml, const QByteArray& tag)
{
    // Cut out as text, by an opening tag without attributes. The namespace has to be added because
    // inside the document it is declared on an ancestor, and the mode's schema judges this element
    // as a root of its own.
    const QByteArray interior = RetornarConteudoEntre(xml, '<' + tag + '>', "</" + tag + '>');
    return '<' + tag + " xmlns=\"" + kNameSpaceCTe + "\">" + interior + "</" + tag + '>';
}

// A mode's element and the name of its schema, without the version suffix that Schema() adds.
struct Modal {
    const char* tag;
    const char* esquema;
};

// Complements and annulments carry no mode, so the kind is asked first, before even the CT-e OS,
// whose own complement would have none either.
std::optional<Modal> ModalDe(const TCTe& cte)
{
    if (cte.ide.tpCTe == tcComplemento || cte.ide.tpCTe == tcAnulacao)
        return std::nullopt;
    // Must come before the switch, which looks only at the mode and would answer with the elements
    // of the ordinary CT-e.
    if (cte.EhCTeOS())
        return Modal{"rodoOS", "cteModalRodoviarioOS"};
    switch (cte.ide.modal) {
    case mdRodoviario: return Modal{"rodo", "cteModalRodoviario"};
    case mdAereo: return Modal{"aereo", "cteModalAereo"};
    case mdAquaviario: return Modal{"aquav", "cteModalAquaviario"};
    case mdFerroviario: return Modal{"ferrov", "cteModalFerroviario"};
    case mdDutoviario: return Modal{"duto", "cteModalDutoviario"};
    case mdMultimodal: return Modal{"multimodal", "cteMultiModal"};
    }
    return std::nullopt;
}

// Holds a component ready to sign, with a temporary folder and a fixed clock. The order of the
// members matters: the component is built from the folder and the clock, and conf refers to a part
// of the component, so each has to be declared after what it uses.
class Esquema300 : public testing::Test {
protected:
    Esquema300()
    {
        InstalarCertificado(componente);
        conf.WebServices.TimeZoneConf = {tzManual, "-03:00"};
        conf.Geral.RetirarAcentos = false;
        conf.Arquivos.Salvar = false;
        // Empty when the schemas are not at hand. The first test then skips, while the second goes
        // on with the reader alone.
        conf.Arquivos.PathSchemas = DadoCompartilhado("schemas/cte");
    }

    // For example "cteModalAereo" becomes "cteModalAereo_v3.00.xsd" in the schemas' folder.
    QString Schema(const QString& nome) const { return conf.Arquivos.PathSchemas + '/' + nome + "_v3.00.xsd"; }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    TVEVaCTe componente{{pasta.Caminho(), relogio}};
    TConfiguracoesCTe& conf = componente.Configuracoes;
};

TEST_F(Esquema300, EachCTeIsAcceptedAsWrittenAndReadBackWhole)
{
    if (conf.Arquivos.PathSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    for (Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nome);
        const bool os = caso.cte.EhCTeOS();
        // A protocol number tells a processed document, whose root and schema differ from those of
        // the bare one.
        const bool processado = !caso.cte.procCTe.nProt.isEmpty();
        Conhecimento& documento = componente.Conhecimentos.Add();
        documento.CTe = caso.cte;
        documento.Assinar();
        // A complete document raises no alerts, so one here points to the case or the writer
        // before any schema is asked.
        EXPECT_EQ(documento.Alertas, "");
        const QByteArray assinado = documento.XMLAssinado();

        EXPECT_NO_THROW(documento.Validar()) << documento.ErroValidacaoCompleto.toStdString();
        const QString esquema = processado ? (os ? "procCTeOS" : "procCTe") : (os ? "cteOS" : "cte");
        // The document's schema and the mode's are asked separately, as the mode's content has a
        // schema of its own. ModalDe gives nothing for kinds without a mode, and the second step
        // is then passed over.
        EXPECT_TRUE(XmllintAceita(assinado, Schema(esquema)));
        if (const std::optional<Modal> modal = ModalDe(caso.cte)) {
            EXPECT_TRUE(XmllintAceita(ElementoDoModal(assinado, modal->tag), Schema(modal->esquema)));
        }
        // The name is that of the signed element, whose Id the signature's Reference points to.
        EXPECT_TRUE(XmlsecAceita(assinado, "infCte"));

        TCTe lido;
        TCTeR leitor(lido);
        leitor.Leitor.DefinirArquivo(assinado);
        // An ASSERT, since nothing after it makes sense on a document that was not read.
        ASSERT_NO_THROW(leitor.LerXml());
        caso.conferir(lido);
        // The writer stores things in the document it writes, so it gets a copy and what was read
        // stays as it was.
        TCTe copia = lido;
        TCTeW escritor(copia);
        // The same options as the component used when signing; a different zone or treatment of
        // accents would change bytes and fail the comparison.
        escritor.Gerador.Opcoes = componente.Comuns.OpcoesDoGerador();
        escritor.GerarXml();
        // The generator gives the XML without its declaration, which the signed text has, so it is
        // put in front. The signature and protocol are compared too, having gone through the model
        // like the rest.
        EXPECT_EQ(kDeclaracaoUtf8 + escritor.Gerador.ArquivoFormatoXML, assinado);
    }
}

// Each value is held to the type that the published schema gives its element, with the schemas and without them.
TEST_F(Esquema300, EachValueIsHeldToItsElementsTypeWithOrWithoutTheSchemas)
{
    Conhecimento& documento = componente.Conhecimentos.Add();
    documento.CTe = CTeDeExemplo(mdRodoviario);
    documento.Assinar();
    const QByteArray xml = documento.XMLAssinado();
    // Each row puts one value into a signed document that is otherwise good. Where valido is false
    // and schemaToma true, the schema accepts and only our reader refuses: 3550309 has the form of
    // a city code, and 11222333000182 that of a CNPJ, but its last check digit should be 1.
    const struct {
        QByteArray tag, valor;
        bool valido;
        bool schemaToma = false; ///< a rule that no pattern states: the IBGE tables, the check digits
    } casos[] = {
        {"vTPrest", "-1500.00", false},
        {"vTPrest", "1500.005", false},
        {"vTPrest", "01500.00", false},
        {"vTPrest", "1500.00", true},
        {"nCT", "0123", false},
        {"CFOP", "4353", false},
        {"CFOP", "5353", true},
        {"cUF", "99", false},
        {"dhEmi", "2024-03-15T10:30:00Z", false},
        {"dhEmi", "2024-03-15T10:30:00+12:00", true},
        {"xNome", "", false},
        {"xNome", " TRANSPORTES", false},
        {"cMunIni", "3550309", false, true},
        {"CNPJ", "11222333000182", false, true},
    };
    // An empty path leaves xmllint out of the loop, while the reader's verdict is still tested.
    const QString schema = conf.Arquivos.PathSchemas.isEmpty() ? QString() : Schema("cte");
    for (const auto& caso : casos) {
        SCOPED_TRACE((caso.tag + " = " + caso.valor).toStdString());
        // The change leaves the signature out of date, which does not matter here: the schema
        // looks at form, and the reading of the valid rows passes all the same.
        const QByteArray outro = ComValor(xml, caso.tag, caso.valor);
        if (!schema.isEmpty()) {
            // The schema is expected to accept the valid rows and those marked schemaToma. The
            // verdict is turned into a plain bool so that the two can be compared.
            EXPECT_EQ(bool(XmllintAceita(outro, schema)), caso.valido || caso.schemaToma);
        }
        TCTe lido;
        TCTeR leitor(lido);
        leitor.Leitor.DefinirArquivo(outro);
        if (caso.valido) {
            EXPECT_NO_THROW(leitor.LerXml());
        } else {
            // A refusal is not enough: its message has to name the element that was changed, or
            // the reader may have stumbled on something else.
            EXPECT_THAT(MensagemLancada<dfe::EVEVaDFeErro>([&] { leitor.LerXml(); }),
                        Contem("elemento <" + QString(caso.tag) + ">"));
        }
    }
}

} // namespace
} // namespace velvora::cte
