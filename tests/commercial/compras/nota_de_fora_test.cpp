// A supplier's note changed by hand where a change of one leaf does not reach: the markup around a value, a value
// that only its neighbours make wrong, the key against each field of its note. The import into a real store runs
// without the published schemas and with them; each verdict is libxml2's validator's, or the key's rule, and each
// refusal names its element at its line and leaves the store as it was.
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "dfe/chave.h"
#include "dfe/hostis_respostas.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/texto_de_notas.h"
#include "grupos_raros.h"
#include "support/database/instalacao_de_teste.h"
#include "support/dfe/juizes.h"
#include "support/mutacoes/mutacoes.h"
#include "support/nfe/notas.h"

#include <QRegularExpression>

#include <functional>

namespace velvora {
namespace {

using namespace test;
using test::hostis::Entre;
using test::hostis::Trocar;

// Edits the text of a signed note, imports it into a database and compares what was stored, or the
// refusal, with what the row expects. Julgar takes the rows: it asks the schema's validator for
// its verdict, then imports the text twice, without and with the folder of schemas, emptying the
// purchase tables before each run. The notes are signed before they are edited, so the key and the
// digest stay those of the signed note unless a row rewrites them. That is how one changed field
// comes to disagree with the key. Every test skips itself when the schemas are not found.
constexpr const char* kNsNFe = "http://www.portalfiscal.inf.br/nfe";

/// What a case expects of the import: the stored purchase as "total|first description|second description", or the
/// refusal at an element (with its line and column). `alemDoSchema` marks a refusal of a rule that the schema does
/// not state (the key's).
struct Caso {
    const char* nome;
    QByteArray xml;
    QString guardado;          ///< empty: refused
    // Sought as plain text in the message, whose wording differs between the two runs: the
    // schema's complaint says "elemento emit" where the reader says "<emit>". A row that the
    // schema refuses therefore gives the bare name, which both contain. The rows of rules beyond
    // the schema can give the name with its brackets.
    QByteArray elemento = {};  ///< that the refusal names
    bool alemDoSchema = false; ///< the schema takes it, a rule of the note refuses it
    // Needed where the first element of the name is not the one at fault, such as a card's CNPJ,
    // which comes after the issuer's, or where the message names chNFe but points at protNFe.
    QByteArray lugar = {};     ///< where the refusal places it, when not at `elemento`: the start of that text
};

// Holds one supplier and one product, to which every imported note and item is tied, so a row can
// fail only by the note's own text and not by a missing registration.
class NotaDeFora : public TesteComBanco {
protected:
    NotaDeFora()
    {
        nfes.Configuracoes.Arquivos.Salvar = false;
        // The notes are written at -03:00 wherever the tests run.
        nfes.Configuracoes.WebServices.TimeZoneConf = {dfe::tzManual, "-03:00"};
        // The certificate is what Assinada signs with, so it must be in place before a test asks
        // for a note.
        InstalarCertificado(nfes);
        fornecedor = db.Insert("contato", {{"NOME", "FORNECEDOR"}, {"CNPJ_CPF", kCnpjDoEmitente}});
        produto = db.Insert("produtos", {{"DESCRICAO", "PRODUTO"}});
    }

    // The version and the totals are set before signing, because the key and the digest are made
    // from the finished model. What comes back is the NFe element alone, with no XML declaration,
    // ready to be wrapped by Processada or prefixed by hand.
    QByteArray Assinada(nfe::TNFe modelo, double versao = 4.0)
    {
        nfe::NotaFiscal nota(nfes);
        nota.NFe = std::move(modelo);
        nota.NFe.infNFe.Versao = versao;
        Totalizar(nota.NFe);
        nota.Assinar();
        return nfe::ElementoNFe(nota.XMLAssinado());
    }

    // Copies the protocol's key and digest out of the note it is given, so the two agree even
    // after an edit of the note. A row that wants them to disagree must edit the result of this
    // method instead. The wrapper and the protocol say 4.00, so a note of 3.10 is not to be passed
    // here.
    static QByteArray Processada(const QByteArray& nfe)
    {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc versao=\"4.00\" xmlns=\"") + kNsNFe +
               "\">\n" + nfe +
               "\n<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</"
               "verAplic><chNFe>" +
               Entre(nfe, "Id=\"NFe", "\"") +
               "</chNFe><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>135240000000077</nProt><digVal>" +
               Entre(nfe, "<DigestValue>", "<") +
               "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>\n"
               "</nfeProc>\n";
    }

    // Each purchase ends in ";", so an empty text means that no purchase is stored, and a second
    // purchase would show as a second segment. Both queries are ordered by id to keep the text the
    // same from run to run. A total of 20.00 shows as "20", since QString::number drops the
    // trailing zeros.
    QString Guardadas()
    {
        QString tudo;
        for (const Row& compra : db.Select("select * from compras order by id")) {
            tudo += QString::number(compra["VALOR_TOTAL"].Float());
            if (comData)
                tudo += "|" + compra["DATA_EMISSAO"].Date().toString(Qt::ISODate) + "|" +
                        compra["HORA_EMISSAO"].Time().toString(Qt::ISODate);
            for (const Row& item : db.Select("select descricao from compras_itens where idcompra = :id order by id",
                                             {{"id", compra["ID"]}}))
                tudo += "|" + item["DESCRICAO"].Text();
            tudo += ";";
        }
        return tudo;
    }

    /// The stored purchases after the import, or the refusal.
    QString Importar(const QByteArray& xml, const QString& schemas)
    {
        try {
            // The reader finishes the whole file before the first purchase is written. Each item
            // is given the same product, as the import expects one product for each item of the
            // note.
            for (const nfe::TNFe& nota : LerNotasDoFornecedorComSchemas(pasta.Gravar("nota.xml", xml), schemas))
                ImportaNota(compras, nota, fornecedor, std::vector<int>(nota.Det.size(), produto));
            return Guardadas();
        } catch (const Erro& erro) {
            // The prefix keeps a refusal from being taken for a stored purchase, whose text begins
            // with its total. Only Erro is turned into text; another exception leaves the method
            // and fails the test.
            return "recusa: " + MensagemDe(erro);
        }
    }

    void Julgar(const std::vector<Caso>& casos, const QString& schema)
    {
        const QString pastaDeSchemas = DadoCompartilhado("schemas/nfe");
        const JuizDeSchema juiz(schema);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nome);
            const bool valido = juiz.Aceita(caso.xml);
            // The row itself is checked against the validator: the schema must take the text if
            // the row expects it stored or refused by a rule beyond the schema, and must refuse it
            // otherwise. A row with a wrong expectation fails here, whatever the import does.
            EXPECT_EQ(valido, !caso.guardado.isEmpty() || caso.alemDoSchema) << juiz.Queixa().toStdString();
            // An empty folder name is the run without the schemas. Both runs must meet the same
            // expectation, so the reader's own checks and the schema's cannot drift apart
            // unnoticed.
            for (const QString& schemas : {QString(), pastaDeSchemas}) {
                SCOPED_TRACE(schemas.isEmpty() ? "without the schemas" : "with the schemas");
                // The items go before the purchases that they point to through idcompra. Without
                // the two deletions the second run would find the first one's purchase and
                // Guardadas would show both.
                db.Execute("delete from compras_itens");
                db.Execute("delete from compras");
                const QString lido = Importar(caso.xml, schemas);
                if (!caso.guardado.isEmpty()) {
                    // The closing ";" is the one that Guardadas writes, so the comparison also
                    // proves that exactly one purchase was stored.
                    EXPECT_EQ(lido, caso.guardado + ";");
                    continue;
                }
                EXPECT_TRUE(lido.startsWith("recusa: ")) << lido.toStdString();
                // The match ignores case because the schema's complaint begins with "Linha" and
                // the reader's message has "linha".
                EXPECT_TRUE(lido.contains(QRegularExpression(R"((?i)linha \d+, coluna \d+)"))) << lido.toStdString();
                EXPECT_TRUE(lido.contains(caso.elemento)) << lido.toStdString();
                // A rule of the note beyond the schema's names the first element of that name, where it lies.
                if (caso.alemDoSchema) {
                    // Dropping the last character turns "<infNFe>" into "<infNFe", which also
                    // finds a tag that carries attributes. The shorter text can match a longer
                    // name too, as "<mod" does "<modFrete>", so it works only while the element
                    // meant comes first in the note.
                    const QByteArray lugar = caso.lugar.isEmpty() ? caso.elemento.chopped(1) : caso.lugar;
                    EXPECT_TRUE(lido.contains(LugarNoTexto(caso.xml, caso.xml.indexOf(lugar)))) << lido.toStdString();
                }
                // A refusal must come before anything is kept: a purchase left behind by an import
                // that failed halfway would show here.
                EXPECT_EQ(Guardadas(), QString());
            }
        }
    }

    nfe::TVEVaNFe nfes{{pasta.Caminho("nfe"), relogio}};
    Compras compras{ctx};
    int fornecedor = 0, produto = 0;
    // Set by a test before it calls Julgar, and its rows must then write the date and the time
    // between the total and the descriptions.
    bool comData = false; ///< whether what is stored shows the moment of issue
};

/// The text with the `qual`-th (from 0) occurrence of `de` made `para`.
QByteArray NaOcorrencia(QByteArray texto, const QByteArray& de, const QByteArray& para, int qual)
{
    // Starting from -1 makes the first search begin at 0, and each later one begins a byte after
    // the last find. With qual 1, the first pass finds the first item's value and the second pass
    // the second item's.
    qsizetype onde = -1;
    for (int i = 0; i <= qual; ++i)
        onde = texto.indexOf(de, onde + 1);
    // EXPECT is used because ASSERT cannot leave a function that returns a value. A text that is
    // not found fails the test and comes back unchanged, and the list of rows goes on being built.
    EXPECT_GE(onde, 0) << de.toStdString();
    return onde < 0 ? texto : texto.replace(onde, de.size(), para);
}

TEST_F(NotaDeFora, TheMarkupAroundAValueIsReadAsXMLSaysAndAValueOutOfItsTypeIsRefusedAtItsElement)
{
    if (DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const QByteArray nfe = Assinada(NotaDeExemplo(2));
    const QByteArray base = Processada(nfe);
    // The optional number picks among equal values: both items have a vProd of 10.00, so the rows
    // for the second item pass 1.
    const auto com = [&](const QByteArray& de, const QByteArray& para, int qual = 0) {
        return NaOcorrencia(base, de, para, qual);
    };
    // Two items of 10.00 each make the total of 20.
    const QString certo = "20|Produto de exemplo 1|Produto de exemplo 2";
    // The number inside the description makes this text unique in the note, so the rows that
    // replace it need no occurrence.
    const QByteArray xProd2 = "<xProd>Produto de exemplo 2</xProd>";
    // The rows stored as certo change only the writing: &#80; is "P" and &#x32; is "2", and a
    // comment or CDATA leaves the same characters. The refused ones change the value that XML
    // gives: &#48; is "0", so 20.00&#48; reads 20.000, with three decimals. The limit of the
    // letters is tried on both sides, ÿ (U+00FF) taken and U+0100 refused. In windows-1252 the
    // byte 93 is a quotation mark past that limit. The blank after \xF3 and \x93 is needed, as a
    // hexadecimal escape would swallow a digit that followed it.
    const std::vector<Caso> casos{
        {"the note as it was signed", base, certo},
        {"a byte order mark before the declaration", "\xEF\xBB\xBF" + base, certo},
        {"a declaration of ISO-8859-1 with a Latin-1 letter",
         Trocar(Trocar(base, "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\""), xProd2,
                "<xProd>Produto de exempl\xF3 2</xProd>"),
         "20|Produto de exemplo 1|Produto de exempló 2"},
        {"the second item's description of character references",
         com(xProd2, "<xProd>&#80;roduto de exemplo &#x32;</xProd>"), certo},
        {"the second item's description in CDATA", com(xProd2, "<xProd><![CDATA[Produto de exemplo 2]]></xProd>"),
         certo},
        {"a comment inside the second item's description", com(xProd2, "<xProd>Produto de <!-- x -->exemplo 2</xProd>"),
         certo},
        {"the default namespace declared again on the issuer",
         com("<emit>", "<emit xmlns=\"" + QByteArray(kNsNFe) + "\">"), certo},
        {"the issuer in another default namespace",
         com("<emit>", "<emit xmlns=\"http://example.com/outra\">"),
         {},
         "emit"},
        {"the second item's description under a prefix of another namespace",
         com(xProd2, "<o:xProd xmlns:o=\"http://example.com/outra\">Produto de exemplo 2</o:xProd>"),
         {},
         "xProd"},
        {"the second item's description of two character references that are blanks",
         com(xProd2, "<xProd>&#32;&#x20;</xProd>"),
         {},
         "xProd"},
        {"the second item's description ending in a referenced blank",
         com(xProd2, "<xProd>Produto de exemplo 2&#32;</xProd>"),
         {},
         "xProd"},
        {"the second item's description with a referenced line break",
         com(xProd2, "<xProd>Produto de&#10;exemplo 2</xProd>"),
         {},
         "xProd"},
        {"the second item's description with a tab", com(xProd2, "<xProd>Produto de\texemplo 2</xProd>"), {}, "xProd"},
        {"the second item's description with a euro sign",
         com(xProd2, "<xProd>Produto de exemplo \xE2\x82\xAC</xProd>"),
         {},
         "xProd"},
        {"the second item's description with a letter past ÿ",
         com(xProd2, "<xProd>Produto \xC4\x80</xProd>"),
         {},
         "xProd"},
        {"the second item's description with a referenced dash",
         com(xProd2, "<xProd>Produto &#x2014; 2</xProd>"),
         {},
         "xProd"},
        {"the second item's description with a letter outside the first plane",
         com(xProd2, "<xProd>Produto \xF0\x9F\x98\x80</xProd>"),
         {},
         "xProd"},
        {"the second item's description ending in ÿ", com(xProd2, "<xProd>Produto \xC3\xBF</xProd>"),
         "20|Produto de exemplo 1|Produto \u00FF"},
        {"a declaration of windows-1252 with its quotation mark",
         Trocar(Trocar(base, "encoding=\"UTF-8\"", "encoding=\"windows-1252\""), xProd2,
                "<xProd>Produto \x93 2</xProd>"),
         {},
         "xProd"},
        {"the second item's description of CDATA of blanks",
         com(xProd2, "<xProd><![CDATA[   ]]></xProd>"),
         {},
         "xProd"},
        {"the buyer's CNPJ element holding 11 digits",
         com("<CNPJ>11444777000161</CNPJ>", "<CNPJ>52998224725</CNPJ>"),
         {},
         "CNPJ"},
        {"the issuer's CNPJ of 13 digits",
         com("<CNPJ>11222333000181</CNPJ>", "<CNPJ>1122233300018</CNPJ>"),
         {},
         "CNPJ"},
        {"the second item's value with a sign", com("<vProd>10.00</vProd>", "<vProd>-10.00</vProd>", 1), {}, "vProd"},
        {"the second item's quantity of five decimals",
         com("<qCom>2.0000</qCom>", "<qCom>2.00000</qCom>", 1),
         {},
         "qCom"},
        {"the second item's NCM of seven digits", com("<NCM>21069010</NCM>", "<NCM>2106901</NCM>", 1), {}, "NCM"},
        {"the second item's PIS of a rate with the CST of another group",
         com("<CST>01</CST>", "<CST>04</CST>", 1),
         {},
         "CST"},
        {"the second item's CFOP of a sign", com("<CFOP>5102</CFOP>", "<CFOP>-5102</CFOP>", 1), {}, "CFOP"},
        {"the total with a digit referenced past its decimals",
         com("<vNF>20.00</vNF>", "<vNF>20.00&#48;</vNF>"),
         {},
         "vNF"},
        {"the moment of issue at +13:00", Trocar(base, "-03:00</dhEmi>", "+13:00</dhEmi>"), {}, "dhEmi"},
        {"the moment of issue with a comment inside its offset",
         Trocar(base, "-03:00</dhEmi>", "-03<!--x-->:00</dhEmi>"), certo},
    };
    Julgar(casos, DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd"));
}

// A note of the groups that few notes carry is stored with its four items; a value out of its type in any of those
// groups is refused at its element, with the schemas and without them, and nothing is stored.
TEST_F(NotaDeFora, ANoteOfTheGroupsThatFewNotesCarryIsStoredAndAValueOutOfTypeInThemIsRefusedAtItsElement)
{
    if (DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    // The groups are added to the text after signing, and the total stays at 20 while the items
    // become four. The expected text of the first row therefore does not sum its items.
    const QByteArray base = Processada(ComOsGruposRaros(Assinada(NotaDeExemplo(2))));
    // Only the first occurrence is changed. The same CNPJ stands in several places of this note,
    // so its rows include the tag that follows, <tBand> or <UFTerceiro>, to reach the right one.
    const auto com = [&](const QByteArray& de, const QByteArray& para) { return NaOcorrencia(base, de, para, 0); };
    // Most of these rows miss their type by one step, as 1000 where three digits fit or a field
    // name of 21 letters. The two CNPJs with a wrong check digit still have 14 digits, so the
    // schema takes them and only the check digit's rule refuses, which is why they are marked as
    // beyond the schema. With 13 digits the schema refuses by itself and the mark is absent.
    const std::vector<Caso> casos{
        {"the note as written", base,
         "20|Produto de exemplo 1|Produto de exemplo 2|Produto de exemplo 2|Produto de exemplo 2"},
        {"an import declared on 30 February", com("<dDI>2024-03-01</dDI>", "<dDI>2024-02-30</dDI>"), {}, "dDI"},
        {"an addition of four digits", com("<nAdicao>1</nAdicao>", "<nAdicao>1000</nAdicao>"), {}, "nAdicao"},
        {"an export's quantity with a sign",
         com("<qExport>2.0000</qExport>", "<qExport>-2.0000</qExport>"),
         {},
         "qExport"},
        {"a vehicle's chassis of 16 characters",
         com("<chassi>9BWZZZ377VT004251</chassi>", "<chassi>9BWZZZ377VT00425</chassi>"),
         {},
         "chassi"},
        {"a vehicle's restriction of another code", com("<tpRest>0</tpRest>", "<tpRest>5</tpRest>"), {}, "tpRest"},
        {"a medicine's top price with a sign", com("<vPMC>25.90</vPMC>", "<vPMC>-25.90</vPMC>"), {}, "vPMC"},
        {"a weapon's description empty",
         com("<descr>Pistola de calibre permitido</descr>", "<descr></descr>"),
         {},
         "descr"},
        {"a fuel's ANP code of eight digits",
         com("<cProdANP>320102001</cProdANP>", "<cProdANP>32010200</cProdANP>"),
         {},
         "cProdANP"},
        {"a CIDE's rate of five decimals",
         com("<vAliqProd>0.1000</vAliqProd>", "<vAliqProd>0.10001</vAliqProd>"),
         {},
         "vAliqProd"},
        {"a pump's last reading of four decimals",
         com("<vEncFin>1002.000</vEncFin>", "<vEncFin>1002.0001</vEncFin>"),
         {},
         "vEncFin"},
        {"a nozzle of four digits", com("<nBico>1</nBico>", "<nBico>1000</nBico>"), {}, "nBico"},
        {"the ICMS shared with a state of no list", com("<UFST>RJ</UFST>", "<UFST>XX</UFST>"), {}, "UFST"},
        {"the interstate rate of another value",
         com("<pICMSInter>12.00</pICMSInter>", "<pICMSInter>12.0</pICMSInter>"),
         {},
         "pICMSInter"},
        {"the IPI given back of three decimals",
         com("<vIPIDevol>0.25</vIPIDevol>", "<vIPIDevol>0.251</vIPIDevol>"),
         {},
         "vIPIDevol"},
        {"a withheld social security of a sign",
         com("<vRetPrev>2.20</vRetPrev>", "<vRetPrev>-2.20</vRetPrev>"),
         {},
         "vRetPrev"},
        {"a card's brand of another code", com("<tBand>01</tBand>", "<tBand>1</tBand>"), {}, "tBand"},
        {"a card's acquirer with a wrong check digit",
         com("<CNPJ>11444777000161</CNPJ><tBand>", "<CNPJ>11444777000162</CNPJ><tBand>"),
         {},
         "<CNPJ>",
         true,
         "<CNPJ>11444777000162</CNPJ><tBand>"},
        {"an import's acquirer with a wrong check digit",
         com("<CNPJ>11444777000161</CNPJ><UFTerceiro>", "<CNPJ>11444777000160</CNPJ><UFTerceiro>"),
         {},
         "<CNPJ>",
         true,
         "<CNPJ>11444777000160</CNPJ><UFTerceiro>"},
        {"a card's acquirer of 13 digits",
         com("<CNPJ>11444777000161</CNPJ><tBand>", "<CNPJ>1144477700016</CNPJ><tBand>"),
         {},
         "CNPJ"},
        {"a note's field name of 21 letters",
         com("xCampo=\"Pedido\"", "xCampo=\"" + QByteArray(21, 'P') + "\""),
         {},
         "xCampo"},
        {"a process of another origin", com("<indProc>0</indProc>", "<indProc>4</indProc>"), {}, "indProc"},
        {"a sugar cane's month 13", com("<ref>03/2024</ref>", "<ref>13/2024</ref>"), {}, "ref"},
        {"a day's supply of eleven decimals",
         com("<qtde>10.0000000000</qtde>", "<qtde>10.00000000001</qtde>"),
         {},
         "qtde"},
        {"the export's place empty",
         com("<xLocExporta>Porto de Santos</xLocExporta>", "<xLocExporta></xLocExporta>"),
         {},
         "xLocExporta"},
        {"a referenced note's key of 43 digits",
         com("<refNFe>35240311222333000181550010000001231123456788</refNFe>",
             "<refNFe>3524031122233300018155001000000123112345678</refNFe>"),
         {},
         "refNFe"},
        {"a technician's group, which the layout here lacks",
         com("</infAdic>", "</infAdic><infRespTec><CNPJ>11444777000161</CNPJ><xContato>Suporte</xContato><email>"
                           "a@b.com</email><fone>1140041234</fone></infRespTec>"),
         {},
         "infRespTec"},
        {"an authorised reader's CPF of twelve digits",
         com("<CPF>11144477735</CPF>", "<CPF>111444777350</CPF>"),
         {},
         "CPF"},
    };
    Julgar(casos, DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd"));
}

// The values that the note's model does not keep, or that its reader takes by hand, are held to their types too, and
// a count of seals of twelve digits is taken whole.
TEST_F(NotaDeFora, TheValuesThatTheNotesReaderKnowsButDoesNotReadAreHeldToTheirTypes)
{
    if (DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const QByteArray base = Processada(ComOsGruposRaros(Assinada(NotaDeExemplo(2))));
    const QString certo = "20|Produto de exemplo 1|Produto de exemplo 2|Produto de exemplo 2|Produto de exemplo 2";
    std::vector<Caso> casos;
    // A row of the table with no element is a value to be taken, and expects the full purchase;
    // one with an element expects the refusal there. None is marked as beyond the schema, so the
    // validator must agree with each.
    for (const ValorNaoConferido& valor : kDoLeitorDaNota)
        casos.push_back({valor.caminho, NaOcorrencia(base, valor.de, valor.para, 0), valor.elemento ? QString() : certo,
                         valor.elemento ? QByteArray(valor.elemento) : QByteArray()});
    Julgar(casos, DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd"));
}

TEST_F(NotaDeFora, AKeyThatDisagreesWithItsNoteInOneFieldIsRefusedAtThatFieldsElement)
{
    if (DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    nfe::TNFe daPessoa = NotaDeExemplo(1);
    // Set on the model and not in the text, because the key carries the issuer's number and must
    // be made with this one.
    daPessoa.Emit.CNPJCPF = "52998224725";
    const QByteArray nfe = Assinada(NotaDeExemplo(1)), pessoa = Assinada(daPessoa);
    const QByteArray chave = Entre(nfe, "Id=\"NFe", "\"");
    // The note is edited before it is wrapped, so the protocol still carries the signed key and
    // the edited field is the only thing that disagrees.
    const auto com = [&](const QByteArray& de, const QByteArray& para) { return Processada(Trocar(nfe, de, para)); };
    // Two replacements are needed: the Id has "NFe" right before the key, while in the protocol a
    // ">" stands between the tag's name and the key, so the first pattern does not reach it.
    const auto comChave = [&](const QByteArray& outra) {
        return Trocar(Trocar(Processada(nfe), "NFe" + chave, "NFe" + outra), "<chNFe>" + chave, "<chNFe>" + outra);
    };
    // The remainder by 10 keeps this a single digit: a 9 becomes 0, and any other digit becomes
    // the next one.
    const QByteArray digitoErrado = chave.first(43) + QByteArray::number((chave.back() - '0' + 1) % 10);
    // The protocol of another note of the same person: its number one more, its key whole.
    const QByteArray chaveDaPessoa = Entre(pessoa, "Id=\"NFe", "\"");
    // In the key's 44 digits the number of the note takes the nine after the first 25. The nine
    // after it, the form of issue and the code, are kept. That makes 25 + 9 + 9 = 43 digits, and
    // the check digit is worked out anew, so this key is right in itself and only belongs to
    // another note.
    const QByteArray outraDaPessoa = chaveDaPessoa.first(25) + "000000124" + chaveDaPessoa.sliced(34, 9);
    const QByteArray protocoloDeOutra =
        Trocar(Processada(pessoa), "<chNFe>" + chaveDaPessoa,
               "<chNFe>" + outraDaPessoa + QByteArray::number(dfe::GerarDigito(QString(outraDaPessoa)).value_or(0)));
    // Taken from the key, so the rows do not depend on which digit the sample note happens to get.
    const QByteArray cDV = "<cDV>" + chave.right(1) + "</cDV>";
    const QString certo = "10|Produto de exemplo 1";
    // Each changed field gets another value that its type allows, so the schema takes the text and
    // only the key can refuse it. A new state needs a municipality of that state, or the place of
    // issue would be refused for a reason of its own. In the last row the Id, the protocol and cDV
    // all carry the same wrong digit, so nothing disagrees and only the key's own arithmetic
    // fails; no single field is at fault and the refusal names infNFe.
    const std::vector<Caso> casos{
        {"the note as it was signed", Processada(nfe), certo},
        {"a person's note as it was signed", Processada(pessoa), certo},
        {"the state, with a place of issue of that state",
         Processada(Trocar(Trocar(nfe, "<cUF>35</cUF>", "<cUF>33</cUF>"), "<cMunFG>3550308", "<cMunFG>3304557")),
         {},
         "<cUF>",
         true},
        {"the month of issue", com("<dhEmi>2024-03-15", "<dhEmi>2024-04-15"), {}, "<dhEmi>", true},
        {"the year of issue", com("<dhEmi>2024-03-15", "<dhEmi>2025-03-15"), {}, "<dhEmi>", true},
        {"the issuer's CNPJ", com("<CNPJ>11222333000181</CNPJ>", "<CNPJ>11444777000161</CNPJ>"), {}, "<CNPJ>", true},
        {"the issuer's CPF",
         Processada(Trocar(pessoa, "<CPF>52998224725</CPF>", "<CPF>11144477735</CPF>")),
         {},
         "<CPF>",
         true},
        {"the model", com("<mod>55</mod>", "<mod>65</mod>"), {}, "<mod>", true},
        {"a person's note with the protocol of the person's next note",
         protocoloDeOutra,
         {},
         "<chNFe>",
         true,
         "<protNFe"},
        {"the series", com("<serie>1</serie>", "<serie>2</serie>"), {}, "<serie>", true},
        {"the number", com("<nNF>123</nNF>", "<nNF>124</nNF>"), {}, "<nNF>", true},
        {"the form of issue", com("<tpEmis>1</tpEmis>", "<tpEmis>9</tpEmis>"), {}, "<tpEmis>", true},
        {"the code", com("<cNF>12345678</cNF>", "<cNF>12345679</cNF>"), {}, "<cNF>", true},
        {"the note's check digit",
         com(cDV, "<cDV>" + QByteArray::number((chave.back() - '0' + 1) % 10) + "</cDV>"),
         {},
         "<cDV>",
         true},
        {"the key's own check digit, with the note's and the protocol's agreeing",
         Trocar(comChave(digitoErrado), cDV, "<cDV>" + digitoErrado.right(1) + "</cDV>"),
         {},
         "<infNFe>",
         true},
    };
    Julgar(casos, DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd"));
}

TEST_F(NotaDeFora, EachValidEdgeOfTheNoteIsStoredWithItsValueRight)
{
    if (DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    comData = true;
    nfe::TNFe bissexto = NotaDeExemplo(1);
    // The moments are set before signing so that the key is made with their year and month. Only
    // the offset is edited in the text later.
    bissexto.Ide.dEmi = QDateTime({2028, 2, 29}, {23, 59, 59});
    nfe::TNFe fimDoMes = NotaDeExemplo(1), inicioDoMes = NotaDeExemplo(1);
    // These two are chosen so that the offset moves the moment into another month: 23:30 of 31
    // March at -11:00 is 10:30 of 1 April in UTC, and 00:30 of 1 April at +12:00 is 12:30 of 31
    // March. A key checked against the UTC month would refuse both.
    fimDoMes.Ide.dEmi = QDateTime({2024, 3, 31}, {23, 30});
    inicioDoMes.Ide.dEmi = QDateTime({2024, 4, 1}, {0, 30});
    // 990 is the most items that the layout allows in one note, so the schema still takes this one
    // before its last item is edited.
    nfe::TNFe muitos = NotaDeExemplo(990);
    const QByteArray nfe = Assinada(NotaDeExemplo(1)), deBissexto = Assinada(bissexto), deMuitos = Assinada(muitos);
    // Our writer writes no accents; a supplier's may, and the layout counts characters.
    const QByteArray deLongo =
        Trocar(nfe, "<xProd>Produto de exemplo 1<", "<xProd>" + QString(120, QChar(0xC3)).toUtf8() + "<");
    const QByteArray nfe310 = Assinada(NotaDeExemplo(1), 3.1);
    // The time is stored as the note writes it: the rows at +12:00 and at -11:00 both expect
    // 10:30:00, with no conversion to another zone.
    const QString certo = "10|2024-03-15|10:30:00|Produto de exemplo 1";
    const QString ultimo = "<vProd>10.00</vProd>";
    // The edges come in pairs: -11:00 is taken and -12:00 refused, and 120 letters are taken and
    // 121 refused. Each of those letters has two bytes, so a limit counted in bytes would already
    // refuse the first text, which has 240.
    std::vector<Caso> casos{
        {"the moment of issue at +12:00", Processada(Trocar(nfe, "-03:00</dhEmi>", "+12:00</dhEmi>")), certo},
        {"the moment of issue at -11:00", Processada(Trocar(nfe, "-03:00</dhEmi>", "-11:00</dhEmi>")), certo},
        {"the moment of issue at -12:00", Processada(Trocar(nfe, "-03:00</dhEmi>", "-12:00</dhEmi>")), {}, "dhEmi"},
        {"the moment of issue with a fraction",
         Processada(Trocar(nfe, "10:30:00-03:00</dhEmi>", "10:30:00.5-03:00</dhEmi>")),
         {},
         "dhEmi"},
        {"29 February of 2028, the last second", Processada(deBissexto), "10|2028-02-29|23:59:59|Produto de exemplo 1"},
        // The key's month is the one that the moment of issue writes, whatever its offset.
        {"the last half hour of a month at -11:00",
         Processada(Trocar(Assinada(fimDoMes), "-03:00</dhEmi>", "-11:00</dhEmi>")),
         "10|2024-03-31|23:30:00|Produto de exemplo 1"},
        {"the first half hour of a month at +12:00",
         Processada(Trocar(Assinada(inicioDoMes), "-03:00</dhEmi>", "+12:00</dhEmi>")),
         "10|2024-04-01|00:30:00|Produto de exemplo 1"},
        {"a description of 120 letters of two bytes", Processada(deLongo),
         "10|2024-03-15|10:30:00|" + QString(120, QChar(0xC3))},
        {"a description of 121 letters of two bytes",
         Processada(Trocar(deLongo, QString(120, QChar(0xC3)).toUtf8(), QString(121, QChar(0xC3)).toUtf8())),
         {},
         "xProd"},
    };
    Julgar(casos, DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd"));

    // The last of 990 items, and a note of the layout before.
    const QByteArray deMuitosProcessada = Processada(deMuitos);
    // The last match is the last item's only because the note has many items: its totals also have
    // a vProd, but of 9900.00. In a note of one item the total would read 10.00 too and be found
    // instead.
    const qsizetype noUltimo = deMuitosProcessada.lastIndexOf(ultimo.toUtf8());
    // Each row edits a copy of its own, since replace works in place and the position found above
    // holds only for the unedited text.
    Julgar({{"the last of 990 items with a sign",
             QByteArray(deMuitosProcessada).replace(noUltimo, ultimo.size(), "<vProd>-10.00</vProd>"),
             {},
             "vProd"},
            {"the last of 990 items of three decimals",
             QByteArray(deMuitosProcessada).replace(noUltimo, ultimo.size(), "<vProd>10.000</vProd>"),
             {},
             "vProd"}},
           DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd"));
    const QByteArray declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // These notes have no wrapper, so they are judged by the schema of the bare note of 3.10. The
    // series that differs from the key's is again valid for the schema, which shows that the key's
    // rule holds in this layout and without a protocol.
    Julgar({{"a bare note of 3.10", declaracao + nfe310, certo},
            {"a bare note of 3.10 whose series is not its key's",
             declaracao + Trocar(nfe310, "<serie>1<", "<serie>2<"),
             {},
             "<serie>",
             true},
            {"a bare note of 3.10 whose issuer is in another default namespace",
             declaracao + Trocar(nfe310, "<emit>", "<emit xmlns=\"http://example.com/outra\">"),
             {},
             "emit"}},
           DadoCompartilhado("schemas/nfe/nfe_v3.10.xsd"));
}

} // namespace
} // namespace velvora
