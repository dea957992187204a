// A carrier's CT-e imported into purchases: what is stored, and what is refused without storing anything.
#include "base/pagina_de_codigo.h"
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "dfe/chave.h"
#include "dfe/cte/escritor.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "support/cte/ctes.h"
#include "support/database/instalacao_de_teste.h"
#include "support/dfe/juizes.h"
#include "support/net/certificados_de_teste.h"

#include <functional>

namespace velvora {
namespace {

using test::Contem;
using testing::AllOf;
using testing::ElementsAre;

// Writes a CT-e to a file, reads it back through the import and checks the purchase row or the
// refusal. Files come from the project's own writer or from a hand-written text, usually changed
// by replacing a piece of it. Importar first reads the whole file and then stores its CT-e one by
// one, so a fault found in reading leaves no purchase, while a duplicate found in storing leaves
// those before it. Tests that import the same key again must delete the purchases in between.
class ImportacaoDeCTe : public test::TesteComBanco {
protected:
    /// Reads the file and imports each CT-e, as the purchase window does.
    void Importar(const QByteArray& xml)
    {
        // Every call adds a contact, even when the file is then refused, so a test that imports
        // twice has two contacts with this CNPJ. The purchase goes to the id handed over here.
        const int fornecedor =
            db.Insert("contato", {{"NOME", "TRANSPORTES"}, {"CNPJ_CPF", test::kCnpjDaTransportadora}});
        // The list is complete before the first purchase is stored. That is why a bad second CT-e
        // leaves nothing, while a duplicate, noticed only by ImportaConhecimento, keeps what came
        // before it.
        for (const cte::TCTe& cte : LerConhecimentosDoTransportador(pasta.Gravar("cte.xml", xml)))
            ImportaConhecimento(compras, cte, fornecedor);
    }

    // For tests that leave one purchase in the table; with more, use Notas or Lancadas.
    Row Compra() { return db.SelectRow("select * from compras"); }
    // Numbers in the order in which they were stored, as the column holds them: six digits,
    // zero-filled.
    QStringList Notas()
    {
        QStringList notas;
        for (const Row& compra : db.Select("select nota from compras order by id"))
            notas << compra["NOTA"].Text();
        return notas;
    }
    int Lancadas() { return db.Scalar("select count(*) from compras").Int(); }

    /// The writer's CT-e of that number and code, whose key is computed from its fields.
    static QByteArray Escrito(int nCT, int cCT = 12345678)
    {
        // Number and code are both part of the key. Changing either gives another key, and calling
        // twice with the same pair gives a duplicate.
        cte::TCTe cte = test::CTeDeExemplo();
        cte.ide.nCT = nCT;
        cte.ide.cCT = cCT;
        cte::TCTeW escritor(cte);
        escritor.GerarXml();
        return escritor.Gerador.ArquivoFormatoXML;
    }

    /// A signed cteProc as the authority gives it back, with accents and an ampersand in the carrier's name.
    static QByteArray Processado()
    {
        cte::TCTe cte = test::CTeDeExemplo();
        cte.emit.xNome = "TRANSPORTES IRMÃOS & CIA";
        cte::TCTeW escritor(cte);
        // Fixes the offset written with the times, so that the file does not follow the machine's
        // zone; it must be set before GerarXml.
        escritor.Gerador.Opcoes.TimeZoneConf = {dfe::tzManual, "-03:00"};
        escritor.Gerador.Opcoes.RetirarAcentos = false; // as other carriers' systems write
        escritor.GerarXml();
        const dfe::Certificado certificado =
            dfe::Certificado::Abrir(test::AutoridadeDeTeste::Padrao().EmitirPfx(), test::PedidoDeCertificado().Senha);
        // Comes after GerarXml because the protocol must name the key, and the writer computes it
        // from the fields.
        cte::TProcCTe protocolo = test::ProtocoloDeExemplo(cte.infCTe.Chave());
        protocolo.XML_CTe = dfe::AssinarXml(escritor.Gerador.ArquivoFormatoXML, {"CTe", "infCte"}, certificado);
        protocolo.XML_prot = protocolo.Protocolo(cte.infCTe.VersaoStr());
        // An envelope that could not be made comes back as empty bytes, which the caller's first
        // assertion on the name catches.
        return protocolo.GerarXML().value_or(QByteArray());
    }

    velvora::Compras compras{ctx};
};

TEST_F(ImportacaoDeCTe, ASignedProcessedCTeBecomesAPurchaseOfItsCarrierWithEverythingStored)
{
    const QByteArray xml = Processado();
    // Makes sure that the file really holds the accent and the escaped ampersand; without them the
    // check of the stored name further down would prove little.
    ASSERT_THAT(xml, Contem("<xNome>TRANSPORTES IRMÃOS &amp; CIA</xNome>"));
    // The signature is verified before the import, so that the same check on the file afterwards
    // has something to be compared with.
    ASSERT_TRUE(test::XmlsecAceita(xml, "infCte"));
    const int transportadora = db.Insert("contato", {{"NOME", "TRANSPORTES"}, {"CNPJ_CPF", "11.222.333/0001-81"}});
    const std::vector<cte::TCTe> lidos = LerConhecimentosDoTransportador(pasta.Gravar("cte.xml", xml));
    ASSERT_EQ(lidos.size(), 1U);
    ImportaConhecimento(compras, lidos[0], transportadora);

    const Row compra = Compra();
    EXPECT_EQ(compra["IDFORNECEDOR"].Int(), transportadora);
    EXPECT_EQ(compra["CHAVE_NFE"].Text(), lidos[0].infCTe.Chave());
    // The number 123 is stored filled with zeros to six digits.
    EXPECT_EQ(compra["NOTA"].Text(), "000123");
    EXPECT_EQ(compra["STATUS_NFE"].Text(), "100");
    // The service's 150 goes into the value, the freight and the total alike.
    EXPECT_EQ(compra["VALOR"].Float(), 150);
    EXPECT_EQ(compra["VALOR_FRETE"].Float(), 150);
    EXPECT_EQ(compra["VALOR_TOTAL"].Float(), 150);
    EXPECT_EQ(compra["TRANSP_NOME"].Text(), "TRANSPORTES IRMÃOS & CIA");
    EXPECT_EQ(compra["TRANSP_CNPJ_CPF"].Text(), test::kCnpjDaTransportadora);
    EXPECT_EQ(compra["TRANSP_CODCIDADE"].Text(), "3550308");
    EXPECT_EQ(compra["DATA_EMISSAO"].Date(), QDate(2024, 3, 15));
    // What was read was not changed on the way: the file still verifies.
    EXPECT_TRUE(test::XmlsecAceita(LerArquivo(pasta.Caminho("cte.xml")), "infCte"));

    // The same file again has the same key, so it is refused in storing, and the count stays at
    // one.
    EXPECT_THAT(test::MensagemLancada<Recusa>([&] { Importar(xml); }), Contem("Existe uma CTe registrada"));
    EXPECT_EQ(Lancadas(), 1);
}

/// The carrier's postal code as its CT-e has it, zeros and all; an address without one stores none.
TEST_F(ImportacaoDeCTe, TheCarriersPostalCodeIsStoredAsItsCTeHasIt)
{
    // Three cases that must stay apart: 1310100 keeps its leading zero as 01310100, a zero that is
    // written is stored as eight zeros, and no element at all is stored as an empty text.
    for (const auto& [cep, guardado] :
         {std::pair(std::optional<int>(1310100), "01310100"), std::pair(std::optional<int>(0), "00000000"),
          std::pair(std::optional<int>(), "")}) {
        // Escrito(123) gives the same key in each round, so the purchase of the round before would
        // make this one a duplicate.
        db.Execute("delete from compras");
        QByteArray xml = Escrito(123);
        const QByteArray escrito = "<CEP>01310100</CEP>";
        // The search starts at enderEmit, so that an equal postal code in an address before it is
        // not the one changed.
        const qsizetype doEmitente = xml.indexOf(escrito, xml.indexOf("<enderEmit>"));
        // indexOf gives -1 when nothing is found, and the replacement below needs a real position.
        ASSERT_GT(doEmitente, 0);
        // Without a value the whole element goes, rather than being left empty; a value is filled
        // on the left to eight digits.
        xml.replace(doEmitente, escrito.size(),
                    cep ? "<CEP>" + QByteArray::number(*cep).rightJustified(8, '0') + "</CEP>" : QByteArray());
        Importar(xml);
        EXPECT_EQ(Compra()["TRANSP_CEP_END"].Text(), guardado) << xml.sliced(doEmitente - 60, 120).toStdString();
    }
}

/// The purchase keeps the base, rate and ICMS of the CT-e's own group, none for a service that gives no credit, and
/// never its approximate tax total.
TEST_F(ImportacaoDeCTe, ThePurchaseKeepsTheIcmsOfTheCTesOwnGroup)
{
    // Sets the situation and fills the matching group together, for the situation tells which
    // group the tax is in. Each case passes a different lambda, hence the auto parameter.
    const auto grupo = [](dfe::TdfeCSTIcms situacao, auto preenche) {
        cte::TICMS icms;
        icms.SituTrib = situacao;
        preenche(icms);
        return icms;
    };
    // Pairs each tax group with the base, rate and value expected in the purchase. In the
    // reduced-base case, 150 less 20% is 120, and 12% of that is 14.40. The other-state case gives
    // 7% of 150, or 10.50. Tax already withheld (cst60) holds 150, 12 and 18 in the file and still
    // expects zeros, as do cst41 and the simplified regime.
    const struct {
        cte::TICMS icms;
        double base, aliquota, valor;
    } casos[] = {
        {grupo(dfe::cst00, [](cte::TICMS& i) { i.ICMS00 = {.vBC = 150, .pICMS = 12, .vICMS = 18}; }), 150, 12, 18},
        {grupo(dfe::cst20,
               [](cte::TICMS& i) { i.ICMS20 = {.pRedBC = 20, .vBC = 120, .pICMS = 12, .vICMS = Currency(14.4)}; }),
         120, 12, 14.4},
        {grupo(dfe::cst90, [](cte::TICMS& i) { i.ICMS90 = {.vBC = 150, .pICMS = 12, .vICMS = 18}; }), 150, 12, 18},
        {grupo(dfe::cstICMSOutraUF,
               [](cte::TICMS& i) {
                   i.ICMSOutraUF = {.vBCOutraUF = 150, .pICMSOutraUF = 7, .vICMSOutraUF = Currency(10.5)};
               }),
         150, 7, 10.5},
        {grupo(dfe::cst41, [](cte::TICMS& i) { i.ICMS45.CST = dfe::cst41; }), 0, 0, 0},
        {grupo(dfe::cst60, [](cte::TICMS& i) { i.ICMS60 = {.vBCSTRet = 150, .vICMSSTRet = 18, .pICMSSTRet = 12}; }), 0,
         0, 0},
        {grupo(dfe::cstICMSSN, [](cte::TICMS& i) { i.ICMSSN.indSN = 1; }), 0, 0, 0},
    };
    for (const auto& caso : casos) {
        // The cases differ in their tax and not in their key, so each must start from an empty
        // table.
        db.Execute("delete from compras");
        cte::TCTe cte = test::CTeDeExemplo();
        cte.imp.ICMS = caso.icms;
        // 33 is none of the expected bases, rates or values, so taking the approximate total by
        // mistake would fail whichever column it reached.
        cte.imp.vTotTrib = Currency(33);
        cte::TCTeW escritor(cte);
        escritor.GerarXml();
        Importar(escritor.Gerador.ArquivoFormatoXML);
        const Row compra = Compra();
        SCOPED_TRACE(static_cast<int>(caso.icms.SituTrib));
        // Compared as Currency, so that 14.4 and 10.5 do not depend on how a double holds them.
        EXPECT_EQ(compra["BASE_ICMS"].Money(), Currency(caso.base));
        EXPECT_EQ(compra["ALIQ_ICMS"].Money(), Currency(caso.aliquota));
        EXPECT_EQ(compra["VALOR_ICMS"].Money(), Currency(caso.valor));
    }
}

/// A carrier that is a person issues under its CPF, which the key holds zero-filled.
TEST_F(ImportacaoDeCTe, ACarrierThatIsAPersonImportsByItsCPF)
{
    cte::TCTe cte = test::CTeDeExemplo();
    // The field named CNPJ also takes the eleven digits of a CPF; the assertion below shows that
    // the writer then chooses the CPF element.
    cte.emit.CNPJ = "12345678909";
    cte::TCTeW escritor(cte);
    escritor.GerarXml();
    const QByteArray xml = escritor.Gerador.ArquivoFormatoXML;
    ASSERT_THAT(xml, Contem("<emit><CPF>12345678909</CPF>"));
    // The issuer fills 14 positions of the key, from 6 to 19, so an eleven-digit CPF gets three
    // zeros before it.
    ASSERT_THAT(cte.infCTe.Chave().sliced(6, 14), "00012345678909");

    const int transportador = db.Insert("contato", {{"NOME", "CARRETEIRO"}, {"CNPJ_CPF", "123.456.789-09"}});
    const std::vector<cte::TCTe> lidos = LerConhecimentosDoTransportador(pasta.Gravar("cte.xml", xml));
    ASSERT_EQ(lidos.size(), 1U);
    ImportaConhecimento(compras, lidos[0], transportador);
    // The purchase keeps the eleven digits, neither zero-filled as in the key nor punctuated as in
    // the contact.
    EXPECT_EQ(Compra()["TRANSP_CNPJ_CPF"].Text(), "12345678909");
}

/// Every text of the carrier as long as the CT-e's layout lets it be is stored whole, for the purchase's columns are as
/// wide; a file with one longer than that is refused at its element, and nothing of it is stored.
TEST_F(ImportacaoDeCTe, TheCarrierIsStoredAsLongAsItsLayoutAllowsAndALongerTextRefusesTheFile)
{
    // Fills up to exactly 60 characters: "KM 12 " has 6 and gets 54 X. The distinct beginnings
    // show which field a value came from if two columns were exchanged.
    const auto longo = [](const char* inicio) { return QString(inicio).leftJustified(60, 'X'); };
    cte::TCTe cte = test::CTeDeExemplo();
    cte::TEndereco& endereco = cte.emit.enderEmit;
    cte.emit.xNome = longo("TRANSPORTADORA DE CARGAS ");
    endereco.xLgr = longo("AVENIDA DOS ");
    endereco.nro = longo("KM 12 ");
    endereco.xBairro = longo("JARDIM ");
    endereco.xCpl = longo("GALPAO ");
    endereco.xMun = longo("SAO JOSE DO ");
    // Fourteen digits, the longest telephone used here; one more is refused below.
    endereco.fone = "55113333444455";
    cte::TCTeW escritor(cte);
    escritor.GerarXml();
    const std::vector<cte::TCTe> lidos =
        LerConhecimentosDoTransportador(pasta.Gravar("cte.xml", escritor.Gerador.ArquivoFormatoXML));
    ASSERT_EQ(lidos.size(), 1U);
    // Asked before storing: no column may report that it would cut a text of this CT-e.
    EXPECT_THAT(ColunasCortadasDoConhecimento(lidos[0]), testing::IsEmpty());

    const int transportadora =
        db.Insert("contato", {{"NOME", "TRANSPORTES"}, {"CNPJ_CPF", test::kCnpjDaTransportadora}});
    const int id = ImportaConhecimento(compras, lidos[0], transportadora);
    const Row compra = Compra();
    EXPECT_EQ(compra["ID"].Int(), id);
    // The expected values come from the model that was written, not from what was read, so a loss
    // in writing, reading or storing would show alike.
    for (const auto& [coluna, esperado] : std::initializer_list<std::pair<const char*, QString>>{
             {"TRANSP_NOME", cte.emit.xNome},
             {"TRANSP_ENDERECO", endereco.xLgr},
             {"TRANSP_NUM_END", endereco.nro},
             {"TRANSP_BAIRRO_END", endereco.xBairro},
             {"TRANSP_COMPLEMENTO", endereco.xCpl},
             {"TRANSP_CIDADE_END", endereco.xMun},
             {"TRANSP_TELEFONE", "55113333444455"},
         }) {
        EXPECT_EQ(compra[coluna].Text(), esperado) << coluna;
    }

    // Counted before the refusals, since the purchase stored above stays in the table.
    const int lancadas = Lancadas();
    for (const auto& [campo, mudar] : std::initializer_list<std::pair<const char*, std::function<void(cte::TCTe&)>>>{
             {"xNome", [](cte::TCTe& alem) { alem.emit.xNome += "ZZ"; }},
             {"fone", [](cte::TCTe& alem) { alem.emit.enderEmit.fone += "9"; }},
         }) {
        SCOPED_TRACE(campo);
        // Each case changes a fresh copy, so the longer name does not remain when the telephone is
        // tried. The name goes from 60 to 62 characters, the telephone from 14 to 15 digits. The
        // key is already stored, yet the refusal must be about the length, because reading comes
        // before the search for duplicates.
        cte::TCTe alem = lidos[0];
        mudar(alem);
        cte::TCTeW alemEscrito(alem);
        alemEscrito.GerarXml();
        EXPECT_THAT(test::MensagemLancada<Recusa>([&] { Importar(alemEscrito.Gerador.ArquivoFormatoXML); }),
                    AllOf(Contem("O arquivo selecionado é inválido"), Contem(QString("o elemento <%1>").arg(campo)),
                          Contem("e o máximo é")));
    }
    EXPECT_EQ(Lancadas(), lancadas);
}

/// A file of several CT-e leaves the purchase that was open alone: the import names the one that it stored.
TEST_F(ImportacaoDeCTe, ImportingLeavesTheOpenPurchaseAsItWasAndAnswersTheNewOne)
{
    // Leaves a new purchase being typed and not saved, the state that the import must not disturb.
    compras.Incluir();
    const int transportadora =
        db.Insert("contato", {{"NOME", "TRANSPORTES"}, {"CNPJ_CPF", test::kCnpjDaTransportadora}});
    const std::vector<cte::TCTe> lidos = LerConhecimentosDoTransportador(pasta.Gravar("cte.xml", Escrito(5)));
    const int id = ImportaConhecimento(compras, lidos[0], transportadora);
    // Still inserting: the import has neither moved this dataset to its own purchase nor saved or
    // cancelled what was open.
    EXPECT_EQ(compras.CdsCompras.State(), DataSetState::Insert);
    // The id returned by the import is the way to the stored purchase; opening it takes the
    // dataset off the pending one.
    ASSERT_TRUE(compras.Abrir(id));
    EXPECT_EQ(compras.CdsCompras["NOTA"].Text(), "000005");
    EXPECT_EQ(compras.CdsCompras["FORNECEDOR"].Text(), "TRANSPORTES");
    // An imported purchase starts unconfirmed and belongs to the company in use.
    EXPECT_EQ(compras.CdsCompras["CONFIRMADA"].Text(), "N");
    EXPECT_EQ(compras.CdsCompras["IDEMPRESA"].Int(), ctx.IdEmpresaAtual);
    EXPECT_EQ(compras.CdsCompras["HORA_EMISSAO"].Time(), lidos[0].ide.dhEmi.time());
}

// Uses the hand-written file, so this layout is read from a text that the project's own writer did
// not produce.
TEST_F(ImportacaoDeCTe, ALayout400CTeImportsAndACTeOSIsRefused)
{
    Importar(test::CTeEscritoAMao());
    const Row compra = Compra();
    EXPECT_EQ(compra["CHAVE_NFE"].Text(), test::kChaveDoCTe400);
    EXPECT_EQ(compra["VALOR_TOTAL"].Float(), 1234.56);
    EXPECT_EQ(compra["TRANSP_NOME"].Text(), "TRANSPORTES IRMÃOS & CIA");

    QByteArray os = test::CTeEscritoAMao();
    // The space after CTe limits the first replacement to a start tag that has attributes, leaving
    // longer names alone. The wrapper's name is replaced without brackets, which changes its start
    // and end together.
    os.replace("<CTe ", "<CTeOS ").replace("</CTe>", "</CTeOS>").replace("cteProc", "cteOSProc");
    EXPECT_THAT(test::MensagemLancada<Recusa>([&] { Importar(os); }), Contem("CT-e OS"));
    // Still the purchase of the first import, so the CT-e OS added none.
    EXPECT_EQ(Lancadas(), 1);
}

// Six kinds of bad file must give the same opening words, so whoever imports sees one message
// whether the fault is in the encoding, the structure, an entity or a number.
TEST_F(ImportacaoDeCTe, BadFilesAreRefusedAndNothingIsStored)
{
    const QByteArray bom = test::CTeEscritoAMao();
    QByteArray latin1 = bom;
    // In UTF-8 the byte C3 opens a two-byte character and must be followed by a continuation byte;
    // the letter O after it is none, so the text cannot be decoded.
    latin1.replace("IRMÃOS", "IRM\xC3O");
    QByteArray semEmitente = bom;
    // The 7 is the length of the closing tag, so that it goes too and the rest stays well-formed.
    semEmitente.remove(bom.indexOf("<emit>"), bom.indexOf("</emit>") + 7 - bom.indexOf("<emit>"));
    QByteArray grande = bom;
    // Thirty digits fit no integer type of the language; the file must be refused, not stored with
    // a cut or wrapped number.
    grande.replace("<nCT>123</nCT>", "<nCT>123456789012345678901234567890</nCT>");
    // Taken without its declaration because a DOCTYPE has to stand between the declaration and the
    // root element.
    const QByteArray corpo = bom.sliced(bom.indexOf("<cteProc"));
    const QByteArray declaracao = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    // Entity b stands for eight times the ten letters of a, 80 characters if it were expanded in
    // the street's name. The size is small on purpose of the test: refusal must not depend on the
    // expansion growing large.
    const QByteArray bomba = declaracao +
                             R"(<!DOCTYPE cteProc [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">]>)" +
                             QByteArray(corpo).replace("RUA A", "&b;");
    const QByteArray externa = declaracao + R"(<!DOCTYPE cteProc [<!ENTITY x SYSTEM "file:///etc/passwd">]>)" +
                               QByteArray(corpo).replace("RUA A", "&x;");

    for (const auto& [caso, xml] : std::initializer_list<std::pair<const char*, QByteArray>>{
             {"cut", bom.first(bom.indexOf("</infCte>"))},
             {"Latin-1 under UTF-8", latin1},
             {"no issuer", semEmitente},
             {"entity bomb", bomba},
             {"external entity", externa},
             {"30-digit number", grande},
         }) {
        SCOPED_TRACE(caso);
        EXPECT_THAT(test::MensagemLancada<Recusa>([&] { Importar(xml); }),
                    Contem("O arquivo selecionado é inválido. Verifique!!!"));
    }
    // All six are refused while reading, before any purchase is stored.
    EXPECT_EQ(Lancadas(), 0);
}

// With no declaration a file is UTF-8, as XML says: a Windows-1252 byte is refused where it lies, and nothing is
// stored.
TEST_F(ImportacaoDeCTe, AFileWithoutDeclarationIsUtf8)
{
    QByteArray utf8 = test::CTeEscritoAMao();
    // Removes everything before the root element, and the declaration with it, which leaves UTF-8
    // as the encoding by XML's own default.
    utf8.remove(0, utf8.indexOf("<cteProc"));
    // The same text in Windows-1252, where the accented letter is the single byte C3 and no longer
    // a pair.
    const QByteArray windows1252 = Codificar(QString::fromUtf8(utf8));
    ASSERT_THAT(windows1252, Contem("IRM\xC3OS"));
    EXPECT_THAT(test::MensagemLancada([&] { Importar(windows1252); }),
                Contem(R"(o byte 0xC7 não é da codificação "UTF-8", que vale quando o XML não declara outra)"));
    EXPECT_THAT(Notas(), testing::IsEmpty());
    // The same content in UTF-8 goes in, so the refusal above was owed to the bytes and not to the
    // absent declaration.
    Importar(utf8);
    EXPECT_EQ(Compra()["TRANSP_NOME"].Text(), "TRANSPORTES IRMÃOS & CIA");
}

TEST_F(ImportacaoDeCTe, EachCTeOfAFileIsImportedInFileOrderAndADuplicateStopsTheRest)
{
    // Files joined as they were received: each with its declaration, a comment and blank lines between them.
    Importar(Escrito(2) + "\n<!-- lote 7 -->\n\n" + Escrito(1) + "\r\n");
    // Number 2 comes first because it is first in the file; the numbers themselves decide nothing
    // about the order.
    EXPECT_THAT(Notas(), ElementsAre("000002", "000001"));

    // Those before the one already stored stay; it and those after it are not imported.
    EXPECT_THAT(test::MensagemLancada<Recusa>([&] { Importar(Escrito(3) + Escrito(1) + Escrito(4)); }),
                Contem("Existe uma CTe registrada com a chave selecionada. Verifique!!!"));
    EXPECT_THAT(Notas(), ElementsAre("000002", "000001", "000003"));
}

// Here the fault is in the file itself, so even the good CT-e before it is not stored, unlike a
// duplicate, which stops the import only when its turn comes.
TEST_F(ImportacaoDeCTe, AFileOfSeveralCTeIsRefusedWholeForABadOneOrForTextBetweenThem)
{
    const QByteArray bom = Escrito(1);
    QByteArray cortado = Escrito(2);
    // The end tag no longer matches its start, which makes the second CT-e malformed while the
    // first remains good.
    cortado.replace("</vPrest>", "</vPrestacao>");
    for (const auto& [caso, xml, onde] : std::initializer_list<std::tuple<const char*, QByteArray, const char*>>{
             {"the second cut", bom + "\n" + cortado, "No 2º CT-e do arquivo, que começa na linha 2, coluna 1"},
             {"text after the last", bom + "\n\n  fim do lote", "na linha 3, coluna 3: \"fim do lote\""},
             {"an element between them", bom + "\n<lote>7</lote>" + Escrito(2),
              "na linha 2, coluna 1: \"<lote>7</lote>"},
         }) {
        SCOPED_TRACE(caso);
        EXPECT_THAT(test::MensagemLancada<Recusa>([&] { Importar(xml); }),
                    AllOf(Contem("O arquivo selecionado é inválido. Verifique!!!"), Contem(onde)));
    }
    EXPECT_EQ(Lancadas(), 0);
}

// Each case changes one part of the CT-e, or of its key, and expects a message with both values,
// formatted as the key has them: a series of 2 appears as 002 and number 124 as 000000124.
TEST_F(ImportacaoDeCTe, AKeyThatDisagreesWithItsCTeIsRefusedNamingTheKeyAndWhatDisagrees)
{
    const QByteArray bom = test::CTeEscritoAMao();
    const QByteArray chave = test::kChaveDoCTe400;
    QByteArray digito = bom;
    // Keeps the first 43 digits and replaces the last, the check digit, which should be 5. The
    // key's other fields still agree with the CT-e, so the digit is the one thing to report.
    digito.replace("Id=\"CTe" + chave, "Id=\"CTe" + chave.first(43) + "4");
    const auto trocado = [&](const char* de, const char* para) { return QByteArray(bom).replace(de, para); };
    // A CT-e OS's key on this CT-e and its protocol: a mod out of its table is refused at the element instead.
    const QByteArray daOS = chave.first(20) + "67" + chave.sliced(22, 21);
    // The 43 digits are the original ones with 67 in positions 20 and 21, and the check digit is
    // computed anew. Without that, the digit would be wrong as well and the case would no longer
    // be about the model. Replacing the bare key changes it wherever the file repeats it.
    const QByteArray modelo =
        QByteArray(bom).replace(chave, daOS + QByteArray::number(dfe::GerarDigito(QString(daOS)).value_or(0)));
    // Each disagreement names the element that holds it, where it lies.
    for (const auto& [caso, xml, divergencia, elemento] :
         std::initializer_list<std::tuple<const char*, QByteArray, const char*, const char*>>{
             {"check digit", digito, "o dígito verificador é 4, e o certo é 5", "<infCte"},
             {"state", trocado("<cUF>35</cUF>", "<cUF>41</cUF>"), "a UF (cUF) é 35 na chave e 41 no CT-e", "<cUF>"},
             {"month", trocado("<dhEmi>2024-03-15", "<dhEmi>2024-04-15"), "(dhEmi) é 2403 na chave e 2404 no CT-e",
              "<dhEmi>"},
             {"issuer", trocado("<CNPJ>11222333000181", "<CNPJ>11444777000161"),
              "o CNPJ do emitente é 11222333000181 na chave e 11444777000161 no CT-e", "<CNPJ>11444777000161"},
             {"model", modelo, "o modelo (mod) é 67 na chave e 57 no CT-e", "<mod>"},
             {"series", trocado("<serie>1</serie>", "<serie>2</serie>"), "a série (serie) é 001 na chave e 002",
              "<serie>"},
             {"number", trocado("<nCT>123</nCT>", "<nCT>124</nCT>"), "o número (nCT) é 000000123 na chave e 000000124",
              "<nCT>"},
         }) {
        SCOPED_TRACE(caso);
        // The 20 digits are the state 35, the month 2403 and the issuer, which begin the key in
        // all the cases. The place is computed from the changed file, at the first occurrence of
        // the element; the issuer case searches with the value too, so that another CNPJ is not
        // found instead.
        EXPECT_THAT(test::MensagemLancada<Recusa>([&] { Importar(xml); }),
                    AllOf(Contem("A chave de acesso 35240311222333000181"), Contem(divergencia),
                          Contem(test::LugarNoTexto(xml, xml.indexOf(elemento)))));
    }
    EXPECT_EQ(Lancadas(), 0);
}

TEST_F(ImportacaoDeCTe, ACTeAlreadyStoredUnderAnotherKeyIsADuplicate)
{
    // The code is passed explicitly because it is what will differ in the second CT-e.
    Importar(Escrito(7, 11111111));
    // The same issuer, model, series and number under another code, and so another key.
    const QString mensagem = test::MensagemLancada<Recusa>([&] { Importar(Escrito(7, 22222222)); });
    EXPECT_THAT(mensagem, Contem("Existe uma CTe registrada com a chave selecionada. Verifique!!!"));
    // Since the key in the file is not the stored one, the message also gives number, series and
    // issuer, and the key under which the document was stored.
    EXPECT_THAT(mensagem, Contem("O CT-e 7, série 1, do emitente 11.222.333/0001-81 já foi lançado com a chave " +
                                 Compra()["CHAVE_NFE"].Text()));
    EXPECT_EQ(Lancadas(), 1);
    // Another number of the same issuer is another document.
    Importar(Escrito(8, 11111111));
    EXPECT_EQ(Lancadas(), 2);
}

TEST_F(ImportacaoDeCTe, MarkupInsideCDataIsTextAndNeverTheCarrier)
{
    // Puts the observation first inside compl, which comes before the real emit, so a plain text
    // search for the issuer would meet the false one first.
    const auto comObservacao = [](const QByteArray& observacao) {
        return QByteArray(test::CTeEscritoAMao()).replace("<compl>", "<compl><xObs>" + observacao + "</xObs>");
    };
    Importar(comObservacao("<![CDATA[<emit><CNPJ>00000000000000</CNPJ></emit>]]>"));
    EXPECT_EQ(Compra()["TRANSP_CNPJ_CPF"].Text(), test::kCnpjDaTransportadora);
    // Both files come from the same hand-written CT-e and share its key, so the first purchase
    // must go.
    db.Execute("delete from compras");
    // A bare ampersand and angle brackets are allowed inside CDATA; the file must be read as it
    // is, not refused as malformed.
    Importar(comObservacao("<![CDATA[Lote 7 & <caixas>]]>"));
    EXPECT_EQ(Compra()["TRANSP_CNPJ_CPF"].Text(), test::kCnpjDaTransportadora);
}

TEST_F(ImportacaoDeCTe, AProcessedCTeUnderAPrefixedWrapperKeepsItsProtocol)
{
    // Moving the namespace to a prefix takes the default one away from the wrapper's children, so
    // protCTe gets its own declaration to stay in the CT-e's namespace.
    QByteArray prefixado = test::CTeEscritoAMao();
    prefixado
        .replace(R"(<cteProc versao="4.00" xmlns="http://www.portalfiscal.inf.br/cte">)",
                 R"(<cte:cteProc versao="4.00" xmlns:cte="http://www.portalfiscal.inf.br/cte">)")
        .replace("<protCTe ", R"(<protCTe xmlns="http://www.portalfiscal.inf.br/cte" )")
        .replace("</cteProc>", "</cte:cteProc>");
    // A replacement that finds nothing changes nothing and gives no error; this shows that the end
    // tag really got its prefix.
    ASSERT_THAT(prefixado, Contem("</protCTe></cte:cteProc>"));
    Importar(prefixado);
    // The status comes from the protocol, so 100 shows that it was found under the prefixed
    // wrapper.
    EXPECT_EQ(Compra()["STATUS_NFE"].Text(), "100");
}

TEST_F(ImportacaoDeCTe, ADocumentOfAnotherKindIsRefusedNamingWhatItIs)
{
    const QByteArray nfe = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                           R"(<nfeProc versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe"><NFe>)"
                           R"(<infNFe versao="4.00" Id="NFe35240311222333000181550010000001231123456780"><ide>)"
                           R"(<nNF>123</nNF></ide></infNFe></NFe></nfeProc>)";
    // The element names stay those of a CT-e and just the namespace changes, so the refusal must
    // come from the namespace and name it.
    QByteArray noNamespaceDaNFe = test::CTeEscritoAMao();
    noNamespaceDaNFe.replace("http://www.portalfiscal.inf.br/cte", "http://www.portalfiscal.inf.br/nfe");
    for (const auto& [xml, oQueE] : std::initializer_list<std::pair<QByteArray, const char*>>{
             {nfe, "O arquivo é uma NF-e, não um CT-e"},
             {noNamespaceDaNFe, "http://www.portalfiscal.inf.br/nfe"},
         }) {
        EXPECT_THAT(test::MensagemLancada<Recusa>([&] { Importar(xml); }),
                    AllOf(Contem("O arquivo selecionado é inválido. Verifique!!!"), Contem(oQueE)));
    }
    EXPECT_EQ(Lancadas(), 0);
}

} // namespace
} // namespace velvora
