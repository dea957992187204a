/*
 * Imports supplier notes (NF-e) and carrier documents (CT-e) through the purchase window, as an
 * operator would, and checks what reaches the database. Each test writes or picks an XML file,
 * passes it to the window by menu and file dialog, then answers the questions in the order the
 * window asks them, so a changed prompt shifts the steps after it. Stored rows are compared with
 * literals for the hand-written notes, and with what xmllint reads from the same file for the
 * sample notes. Refused files are followed by a look at the tables, to show that no partial
 * purchase was left.
 */
#include "base/arquivos.h"
#include "base/cfop.h"
#include "base/texto.h"
#include "commercial/compras/forms/frm_lanc_compras.h"
#include "commercial/documentos/forms/janelas_de_documentos.h"
#include "dfe/chave.h"
#include "support/cte/ctes.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>

namespace velvora::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// "a/b" as the path of elements of any namespace, anywhere in the file. `item` counts the det elements from 1.
QString Xpath(const QString& arquivo, const QString& caminho, int item = 0)
{
    QString expressao = item > 0 ? QString("(//*[local-name()='det'])[%1]").arg(item) : QString();
    // Each step is a descendant search, so levels in between may be left out: "ICMS/CST" finds the
    // CST inside ICMS00.
    for (const QString& passo : caminho.split('/'))
        expressao += QString("//*[local-name()='%1']").arg(passo);
    // string() takes the first match in document order, and gives empty text when there is none,
    // so a missing element is not an error here.
    return QString::fromUtf8(Executar("xmllint", {"--xpath", "string(" + expressao + ")", arquivo}).saida).trimmed();
}

// One item for each ICMS group given; only the first has a bar code.
QByteArray Nota(int numero, const QByteArrayList& icms)
{
    // The total block is fixed for three items, 3 × (20.00 − 1.00) = 57.00, and stays so whatever
    // number of groups is given. Tests that compare the purchase's total with its lines need three
    // items.
    QByteArray itens;
    for (const QByteArray& grupo : icms)
        itens += "<det nItem=\"1\"><prod><cProd>A1</cProd><cEAN>" +
                 QByteArray(itens.isEmpty() ? "7890000000017" : "SEM GTIN") +
                 "</cEAN><xProd>FEIJÃO</xProd><NCM>07133399</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2</qCom>"
                 "<vUnCom>10.00</vUnCom><vProd>20.00</vProd><vDesc>1.00</vDesc></prod><imposto><ICMS>" +
                 grupo + "</ICMS></imposto></det>";
    // The key's last digit is also written as cDV below, so the two agree for any number passed
    // in.
    const QByteArray chave = ChaveDoFornecedor(35, QDate(2024, 3, 11), numero);
    return "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe" + chave +
           "\"><ide><cUF>35</cUF><cNF>00000001</cNF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>" +
           QByteArray::number(numero) + "</nNF><tpEmis>1</tpEmis><cDV>" + chave.right(1) +
           "</cDV><dhEmi>2024-03-11T09:00:00-03:00</dhEmi></ide><emit>"
           "<CNPJ>12345678000195</CNPJ><xNome>SAFRA</xNome><enderEmit><xLgr>RUA A</xLgr><nro>1</nro><xBairro>SE</xBairro>"
           "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP></enderEmit></emit>" +
           itens +
           "<total><ICMSTot><vDesc>3.00</vDesc><vNF>57.00</vNF></ICMSTot></total><transp><modFrete>3</modFrete></transp>"
           "</infNFe></NFe>";
}

// The first group leads to a line with CST "000", origin and code joined. The second carries a
// CSOSN and no CST, and its line's CST stays empty.
const QByteArray tributado = "<ICMS00><orig>0</orig><CST>00</CST></ICMS00>";
const QByteArray simples = "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>";

// The window opened in SetUp serves the whole test, so a purchase imported earlier may still be
// open in it when the next file is chosen.
class Importacao : public JanelasDeDocumentos {
protected:
    void SetUp() override { operador.Abre<TFrmLancCompras>(dados, saida); }

    void Importa(const QString& arquivo)
    {
        // Returns once the file is chosen; whatever the window asks or refuses next is left for
        // the caller to answer.
        operador.Menu("Importar arquivo XML NF-e");
        operador.EscolheArquivo(arquivo);
    }
    // Every call writes the same nota.xml, so a second import in a test replaces the first one's
    // file.
    void Importa(const QByteArray& xml) { Importa(pasta.Gravar("nota.xml", xml)); }

    void EscolheOPrimeiroProduto()
    {
        // Accepts the offer to look for the product, then filters the search and picks the row.
        // The same product serves every item, since the sample tests compare only what comes from
        // the note.
        operador.Sim();
        operador.Preenche("Localizar", "ARROZ");
        operador.Tecla(Qt::Key_Return);
        operador.DuploClique("ARROZ AGULHINHA TIPO 1 5KG");
    }

    // Compares each column with the element at its path; item 0 reads from the whole file, and
    // from 1 up within that det.
    void ConfereComXmllint(const QString& arquivo, const Row& linha, int item,
                           std::initializer_list<std::pair<const char*, const char*>> colunas)
    {
        for (const auto& [coluna, caminho] : colunas) {
            const Field& campo = linha.Fields()[FieldIndex(linha.Fields(), coluna)];
            const QString lido = Xpath(arquivo, caminho, item);
            if (campo.IsNumber())
                EXPECT_DOUBLE_EQ(linha[coluna].Float(), lido.toDouble()) << coluna << item;
            else if (campo.IsMoment())
                EXPECT_EQ(linha[coluna], QDate::fromString(lido.left(10), Qt::ISODate)) << coluna;
            else
                EXPECT_EQ(linha[coluna].Text(), lido.left(campo.size)) << coluna << item;
        }
    }
};

TEST_F(Importacao, BothSampleNotesImportAsXmllintReadsThem)
{
    for (const auto& [nome, quantos] : {std::pair{"samples/nfe-3-itens.xml", 3}, {"samples/nfe-16-itens.xml", 16}}) {
        const QString arquivo = DadoCompartilhado(nome);
        if (arquivo.isEmpty())
            GTEST_SKIP() << nome << " is not beside the repository";
        // The later position goes in first so that the earlier one does not shift: 12345678000195
        // becomes 123456780001-95, then 12.3456780001-95. The supplier has to be found although
        // the register holds punctuation that the note does not.
        db.Update("contato", {{"ID", 4}}, {{"CNPJ_CPF", Xpath(arquivo, "emit/CNPJ").insert(12, '-').insert(2, '.')}});
        // The three items' sample gives its cDV as 9, and its key (whose own check digit is right) ends in 1: a
        // purchase keeps the key as the note's identity, so the copy imported has the key's.
        const QTemporaryDir copia;
        const QString importado = copia.filePath("nota.xml");
        GravarArquivo(importado, LerArquivo(arquivo).replace("<cDV>9</cDV>", "<cDV>1</cDV>"));
        Importa(importado);
        // The message depends on what the window already holds, so it is dismissed only when it is
        // there.
        if (operador.Mensagem().contains("registro aberto"))
            operador.Ok();
        for (int i = 0; i < quantos; ++i)
            EscolheOPrimeiroProduto();
        // Nothing of either note passes what a purchase keeps, so nothing is told.
        EXPECT_THAT(operador.Mensagem(), Not(Contem("cortados")));

        // The first sample's purchase is still stored when the second is checked, hence the last
        // by id.
        const Row compra = db.Select("select * from compras order by id").Last();
        EXPECT_EQ(compra["IDFORNECEDOR"], 4);
        // Padding never shortens: 123 becomes "000123", while a number of seven digits stays
        // whole.
        EXPECT_EQ(compra["NOTA"], Xpath(arquivo, "nNF").rightJustified(6, '0'));
        EXPECT_EQ(compra["SERIE"], Xpath(arquivo, "ide/serie"));
        // Both notes have instalments, and a freight mode whose number is the purchase's own.
        EXPECT_EQ(compra["IND_PAG"], 1);
        EXPECT_EQ(compra["TIPO_FRETE"], Xpath(arquivo, "modFrete").toInt());
        // The nature is the shop's entry, never the supplier's sale.
        EXPECT_TRUE(compra["NATOP"].Text().startsWith("Compra")) << qPrintable(compra["NATOP"].Text());
        // The ICMSTot prefix matters: items come before the totals and have a vDesc and vBC of
        // their own, so a bare name would read the first item's.
        ConfereComXmllint(arquivo, compra, 0,
                          {{"CHAVE_NFE", "chNFe"},
                           {"STATUS_NFE", "cStat"},
                           {"DATA_EMISSAO", "dhEmi"},
                           {"VALOR_TOTAL", "vNF"},
                           {"DESCONTO", "ICMSTot/vDesc"},
                           {"VALOR_FRETE", "ICMSTot/vFrete"},
                           {"BASE_ICMS", "ICMSTot/vBC"},
                           {"VALOR_ICMS", "ICMSTot/vICMS"},
                           {"BASE_ICMS_ST", "ICMSTot/vBCST"},
                           {"VALOR_ICMS_ST", "vST"},
                           {"VALOR_IPI", "ICMSTot/vIPI"},
                           {"VALOR_PIS", "ICMSTot/vPIS"},
                           {"VALOR_COFINS", "ICMSTot/vCOFINS"},
                           {"TRANSP_NOME", "transporta/xNome"}});
        // Rows are paired with det elements by position, so the lines must be stored in the note's
        // order.
        int item = 0;
        for (const Row& linha :
             db.Select("select * from compras_itens where idcompra = :id order by id", {{"id", compra["ID"]}})) {
            // "ICMS/vBC" keeps to the ICMS group, for other taxes of the item may have a vBC too,
            // and an item without an ICMS base would otherwise be compared with theirs.
            ConfereComXmllint(arquivo, linha, ++item,
                              {{"DESCRICAO", "xProd"},
                               {"UNIDADE", "uCom"},
                               {"QUANTIDADE", "qCom"},
                               {"VALOR", "vUnCom"},
                               {"DESCONTO", "vDesc"},
                               {"BASE_ICMS", "ICMS/vBC"},
                               {"ALIQ_ICMS", "pICMS"},
                               {"VALOR_ICMS", "vICMS"},
                               {"BASE_ICMS_ST", "vBCST"},
                               {"VALOR_ICMS_ST", "vICMSST"},
                               {"VALOR_PIS", "vPIS"},
                               {"VALOR_COFINS", "vCOFINS"}});
            // An item without vDesc reads as 0 and keeps its full vProd. The difference of two
            // doubles may be off in the last bits, hence the tolerance below.
            const double liquido =
                Xpath(arquivo, "prod/vProd", item).toDouble() - Xpath(arquivo, "prod/vDesc", item).toDouble();
            EXPECT_NEAR(linha["VALOR_TOTAL"].Float(), liquido, 1e-9) << item;
            // A two-digit code is expected behind origin 0, as "00" to "000"; an item with no CST
            // expects an empty column.
            const QString cst = Xpath(arquivo, "ICMS/CST", item);
            EXPECT_EQ(linha["CST"].Text(), cst.isEmpty() ? cst : "0" + cst);
            // The supplier's exit is booked as an entry of the table, from the same state or another alike.
            const Cfop& saida = CfopDaTabela(Xpath(arquivo, "prod/CFOP", item));
            const Cfop& entrada = CfopDaTabela(linha["CFOP"].Text());
            EXPECT_EQ(entrada.Direcao(), DirecaoDoCfop::Entrada) << item;
            EXPECT_EQ(entrada.Ambito(), saida.Ambito()) << item;
        }
        // Without this count, a purchase stored with no lines would pass the loop unchecked.
        EXPECT_EQ(item, quantos);
    }
}

TEST_F(Importacao, UnmatchedItemsAreSoughtOrSkippedAndTheTotalStaysTheNotes)
{
    // Product 3 now holds the very text that a note writes for an item without a bar code. A
    // search by that text would match it, and the second and third items would be booked to it
    // unasked.
    db.Update("produtos", {{"ID", 3}}, {{"EAN13", "SEM GTIN"}});
    Importa(Nota(1234567, {tributado, simples, tributado}));
    // The first item is matched by its bar code and asks nothing. The second is sought and picked;
    // the third is neither sought nor registered, so it is reported as skipped.
    operador.Sim();
    operador.DuploClique("FEIJÃO CARIOCA 1KG");
    operador.Nao();
    operador.Nao();
    EXPECT_EQ(operador.Ok(), "O produto de codigo SEM GTIN não foi lançado!");

    // Two lines of 19 make 38, yet the purchase keeps the note's 57. Freight mode 3 has no
    // counterpart in the purchase and is stored as null.
    EXPECT_THAT(Linhas(db, "select nota, data_compra, valor_total, tipo_frete, char_length(chave_nfe) from compras"),
                ElementsAre("1234567 11/03/2024 57 null 44"));
    EXPECT_THAT(Linhas(db, "select idproduto, cst, valor_total from compras_itens order by id"),
                ElementsAre("1 000 19", "2  19"));

    // The note's discount is in its total already, and nothing is added to what the note says is owed.
    operador.Preenche("Outras Despesas (+)", "5");
    // Leaving the field is what triggers the refusal, after which it shows zero again.
    operador.Tecla(Qt::Key_Tab);
    EXPECT_THAT(operador.Ok(), Contem("Não é permitido alterar \"Outras Despesas\" de uma compra importada"));
    EXPECT_EQ(operador.Le("Outras Despesas (+)"), "0,00");
    operador.Tecla(Qt::Key_F8);
    Confirma();
    // The bills come to the note's total: neither 38, the lines stored, nor 62, with the refused
    // expense.
    EXPECT_EQ(db.Scalar("select sum(valor_conta) from contas").Money(), 57);
}

TEST_F(Importacao, EachLineIsTheNotesOwnTotalLessItsDiscount)
{
    // A unit value rounded to ten places, times the quantity, is not the line's total.
    QByteArray nota = Nota(8, {tributado});
    // 3 × 781.8912345678 is 2345.6737037034, but the note says 2345.67; less 0.50, the line must
    // be 2345.17.
    nota.replace("<qCom>2</qCom><vUnCom>10.00</vUnCom><vProd>20.00</vProd><vDesc>1.00</vDesc>",
                 "<qCom>3</qCom><vUnCom>781.8912345678</vUnCom><vProd>2345.67</vProd><vDesc>0.50</vDesc>");
    Importa(nota);
    EXPECT_THAT(Linhas(db, "select valor_total from compras_itens"), ElementsAre("2345,17"));
}

/// What the note's layout allows is stored whole, for the purchase's columns are as wide as the note's fields; a text
/// longer than the layout allows refuses the note at its element, and nothing of it is stored.
TEST_F(Importacao, TheNoteIsStoredAsLongAsItsLayoutAllowsAndALongerTextRefusesIt)
{
    // Each text is filled up to exactly 60 characters, so the lengths read back show any cut.
    const QByteArray transportadora = "<transporta><xNome>" + QByteArray("TRANSPORTADORA ").leftJustified(60, 'X') +
                                      "</xNome><xEnder>" + QByteArray("RODOVIA ").leftJustified(60, 'Y') +
                                      "</xEnder><xMun>" + QByteArray("SAO JOSE ").leftJustified(60, 'Z') +
                                      "</xMun><UF>SP</UF></transporta>";
    QByteArray nota = Nota(9, {tributado});
    nota.replace("<modFrete>3</modFrete>", "<modFrete>0</modFrete>" + transportadora);
    nota.replace("<uCom>UN</uCom>", "<uCom>CAIXA6</uCom>");
    // The phrase with its space has 22 characters; five of them make 110, and 109 once the last
    // space is trimmed.
    nota.replace("<xProd>FEIJÃO</xProd>",
                 "<xProd>" + QByteArray("FEIJÃO CARIOCA TIPO 1 ").repeated(5).trimmed() + "</xProd>");
    Importa(nota);
    EXPECT_THAT(Linhas(db, "select char_length(transp_nome), char_length(transp_endereco), "
                           "char_length(transp_cidade_end) from compras"),
                ElementsAre("60 60 60"));
    EXPECT_THAT(Linhas(db, "select unidade, char_length(descricao) from compras_itens"), ElementsAre("CAIXA6 109"));

    nota = Nota(10, {tributado});
    // Six repeats make 132 characters, and the message counts 131: the space at the end is not
    // part of the value.
    nota.replace("<xProd>FEIJÃO</xProd>", "<xProd>" + QByteArray("FEIJÃO CARIOCA TIPO 1 ").repeated(6) + "</xProd>");
    Importa(nota);
    EXPECT_THAT(operador.Ok(), AllOf(Contem("O arquivo selecionado é inválido"), Contem("o elemento <xProd>"),
                                     Contem("o valor tem 131 caracteres, e o máximo é 120.")));
    // Note 9 is still the only one, with its single line: the refused note added neither a
    // purchase nor an item.
    EXPECT_THAT(Linhas(db, "select nota from compras"), ElementsAre("000009"));
    EXPECT_THAT(Linhas(db, "select char_length(descricao) from compras_itens"), ElementsAre("109"));
}

TEST_F(Importacao, ANoteWithoutEmitterOrWithAnItemOfNothingIsRefused)
{
    // The replacements below change both items, and the message expected names the first.
    const QByteArray nota = Nota(9, {tributado, tributado});
    const struct {
        QByteArray de, para, mensagem;
    } casos[] = {
        {"<CNPJ>12345678000195</CNPJ>", "", "não tem emitente"},
        {"<qCom>2</qCom>", "<qCom>0</qCom>", "O item 1 (FEIJÃO) da nota 9 tem quantidade 0,0000"},
        // The layout's quantity has no sign.
        {"<qCom>2</qCom>", "<qCom>-1</qCom>", "o elemento <qCom>"},
    };
    for (const auto& caso : casos) {
        // Each case alters a fresh copy, because replace works in place and would carry one case's
        // change into the next.
        Importa(QByteArray(nota).replace(caso.de, caso.para));
        EXPECT_THAT(operador.Ok(), AllOf(Contem("O arquivo selecionado é inválido"), Contem(caso.mensagem)));
    }
    EXPECT_FALSE(db.Exists("select 1 from compras"));
}

TEST_F(Importacao, AnUnknownSupplierAndProductAreRegisteredFromTheNote)
{
    // Contact 4 is the one with the emitter's CNPJ; with it gone the import proposes a new
    // supplier.
    db.Delete("contato", {{"ID", 4}});
    const QByteArray nota = Nota(7, {tributado, tributado, tributado});
    Importa(nota);
    // Giving up the supplier's registration gives up the whole import, so no purchase may remain.
    operador.Tecla(Qt::Key_F5);
    EXPECT_EQ(Confirma(), "Operação Cancelada");
    EXPECT_FALSE(db.Exists("select 1 from compras"));

    Importa(nota);
    operador.Tecla(Qt::Key_F4);
    // The first item is matched by bar code. The second's registration is opened and then
    // cancelled, which skips that item alone; the third's is completed. That leaves two lines,
    // ARROZ and FEIJÃO.
    operador.Nao();
    operador.Sim();
    operador.Tecla(Qt::Key_F5);
    EXPECT_THAT(Confirma(), Contem("não foi lançado"));
    operador.Nao();
    operador.Sim();
    operador.Preenche("PRECO_VENDA", "15");
    operador.Tecla(Qt::Key_F4);
    // Only the digits are compared, so the check does not depend on how the register punctuates
    // the postal code.
    EXPECT_EQ(SomenteNumeros(db.Scalar("select cep_end from contato c join compras on idfornecedor = c.id").Text()),
              "01001000");
    EXPECT_THAT(
        Linhas(db, "select p.descricao from compras_itens i join produtos p on p.id = i.idproduto order by i.id"),
        ElementsAre(Contem("ARROZ"), "FEIJÃO"));
}

/// The supplier and the product proposed from a note are registered in columns narrower than the note's: what they
/// would lose is told before their windows show it.
TEST_F(Importacao, WhatTheSupplierAndProductRegistersCutIsToldBeforeTheyOpen)
{
    db.Delete("contato", {{"ID", 4}});
    QByteArray nota = Nota(11, {tributado, tributado});
    nota.replace("<xNome>SAFRA</xNome>", "<xNome>" + QByteArray("SAFRA ").leftJustified(60, 'S') + "</xNome>");
    // leftJustified counts bytes, and Ã takes two in UTF-8: 100 bytes are 99 characters, the
    // length expected of the purchase's line at the end.
    nota.replace("<xProd>FEIJÃO</xProd>", "<xProd>" + QByteArray("FEIJÃO ").leftJustified(100, 'F') + "</xProd>");
    Importa(nota);
    EXPECT_THAT(operador.Ok(), AllOf(Contem("que o cadastro do fornecedor guarda"), Contem("NOME: \"SAFRA SSS"),
                                     Contem("60 caracteres, e serão guardados os 50 primeiros")));
    operador.Tecla(Qt::Key_F4);
    operador.Nao();
    operador.Sim();
    EXPECT_THAT(operador.Ok(), AllOf(Contem("que o cadastro do produto guarda"), Contem("DESCRICAO: \"FEIJÃO FFF"),
                                     Contem("os 90 primeiros")));
    operador.Tecla(Qt::Key_F5);
    EXPECT_THAT(Confirma(), Contem("não foi lançado"));
    // The line keeps the note's whole description, although the product's register would have held
    // 90 characters of it. There is one row because the second item's registration was cancelled.
    EXPECT_THAT(Linhas(db, "select char_length(descricao) from compras_itens"), ElementsAre("99"));
}

TEST_F(Importacao, BadFilesRepeatsAndFailuresLeaveNoHalfPurchase)
{
    const QByteArray nota = Nota(1, {tributado});
    // In order: an empty file, markup that is no note, a note cut in half, a whole note followed
    // by the start of another, and a whole note in a wrapper that breaks off. The last two contain
    // a complete NFe, and are refused all the same.
    for (const QByteArray& ruim :
         {QByteArray(), QByteArray("<html>não é nota</html>"), nota.left(nota.size() / 2),
          QByteArray(nota + nota.left(300)), QByteArray("<nfeProc>" + nota + "<protNFe><inf")}) {
        Importa(ruim);
        EXPECT_THAT(operador.Ok(), Contem("O arquivo selecionado é inválido")) << ruim.right(30).constData();
    }
    // Makes the insertion of any item with a positive quantity fail, after the file itself has
    // been accepted. The purchase must not outlive its failed items.
    db.ExecuteDirect("alter table compras_itens add constraint falha check (quantidade < 0)");
    Importa(nota);
    EXPECT_THAT(operador.Ok(), Contem("FALHA"));
    EXPECT_FALSE(db.Exists("select 1 from compras"));
    db.ExecuteDirect("alter table compras_itens drop constraint falha");

    // One file with two notes gives two purchases.
    Importa(QByteArray("<enviNFe>" + nota + Nota(2, {tributado}) + "</enviNFe>"));
    EXPECT_THAT(operador.Ok(), Contem("registro aberto"));
    Importa(nota);
    // Even when the question about the repeated note is answered with yes, the table still holds
    // one purchase for each note.
    EXPECT_THAT(operador.Sim(), Contem("Existe uma NFe registrada"));
    EXPECT_THAT(Linhas(db, "select nota from compras order by id"), ElementsAre("000001", "000002"));
}

// The dialog offers CT-e files, and shows their dates as Brazil writes them.
TEST_F(Importacao, TheCTeFileDialogNamesCTeFilesAndShowsBrazilianDates)
{
    const QString arquivo = pasta.Gravar("cte.xml", CTeEscritoAMao());
    QFile datado(arquivo);
    ASSERT_TRUE(datado.open(QIODevice::ReadWrite));
    // A fixed modification time gives the date column a known value; the single-digit hour and the
    // day above 12 show both the padding and the day-month order.
    ASSERT_TRUE(datado.setFileTime(QDateTime(QDate(2026, 12, 29), QTime(9, 5)), QFileDevice::FileModificationTime));
    datado.close();
    operador.Menu("Importar arquivo XML CT-e");
    // The cast succeeds only if the dialog is Qt's own widget, whose model and view can be
    // inspected below.
    auto* dialogo = qobject_cast<QFileDialog*>(operador.JanelaDoTopo());
    ASSERT_TRUE(dialogo);
    EXPECT_EQ(dialogo->nameFilters().value(0), "Arquivos de CT-e (*.xml *.XML)");
    dialogo->setDirectory(pasta.Caminho());
    auto* arquivos = dialogo->findChild<QFileSystemModel*>();
    ASSERT_TRUE(arquivos);
    QString data;
    // QFileSystemModel reads the directory in the background, so the cell may be empty at first.
    // Column 3 is the modification date.
    operador.AguardaAte([&] {
        data = arquivos->index(arquivos->index(arquivo).row(), 3, arquivos->index(pasta.Caminho())).data().toString();
        return !data.isEmpty();
    });
    EXPECT_EQ(data, "29/12/2026 09:05");
    // "treeView" is the object name that Qt gives the detail list inside its dialog.
    const auto* detalhes = dialogo->findChild<QTreeView*>("treeView");
    ASSERT_TRUE(detalhes);
    // Whole, not cut in the middle.
    operador.AguardaAte(
        [&] { return detalhes->header()->sectionSize(3) > detalhes->fontMetrics().horizontalAdvance(data); });
    operador.Cancela();
}

TEST_F(Importacao, ACarriersCTeBecomesAPurchaseOnceAndACTeOSOrABadFileNever)
{
    const QByteArray cte = CTeEscritoAMao();
    const auto importa = [&](const QByteArray& xml) {
        operador.Menu("Importar arquivo XML CT-e");
        operador.EscolheArquivo(pasta.Gravar("cte.xml", xml));
    };
    QByteArray os = cte;
    // The space in "<CTe " limits the change to the root's opening tag, leaving alone any element
    // whose name merely begins with CTe. The wrapper's name is replaced in its opening and closing
    // tags alike.
    os.replace("<CTe ", "<CTeOS ").replace("</CTe>", "</CTeOS>").replace("cteProc", "cteOSProc");
    for (const auto& [ruim, motivo] : {std::pair{cte.left(cte.size() / 2), "inválido"}, {os, "CT-e OS"}}) {
        importa(ruim);
        EXPECT_THAT(operador.Ok(), AllOf(Contem("O arquivo selecionado é inválido"), Contem(motivo)));
    }
    EXPECT_FALSE(db.Exists("select 1 from compras"));

    // The carrier has to be a known supplier, or the import would stop to propose its
    // registration. It is stored punctuated, so the match goes by digits.
    db.Update("contato", {{"ID", 4}}, {{"CNPJ_CPF", "11.222.333/0001-81"}});
    importa(cte);
    const Row compra = db.Select("select * from compras").Last();
    EXPECT_EQ(compra["IDFORNECEDOR"], 4);
    EXPECT_EQ(compra["CHAVE_NFE"], kChaveDoCTe400);
    EXPECT_EQ(compra["NOTA"], "000123");
    EXPECT_EQ(compra["STATUS_NFE"], "100");
    EXPECT_DOUBLE_EQ(compra["VALOR_TOTAL"].Float(), 1234.56);
    EXPECT_EQ(compra["TRANSP_NOME"], "TRANSPORTES IRMÃOS & CIA");
    EXPECT_EQ(dados.compras->CdsCompras["ID"], compra["ID"]) << "the purchase stored is the current one";

    importa(cte);
    // A repeated CT-e is refused outright, unlike the repeated NF-e, which puts a question to the
    // user.
    EXPECT_THAT(operador.Ok(), Contem("Existe uma CTe registrada com a chave selecionada"));
    EXPECT_EQ(db.Scalar("select count(*) from compras").Int(), 1);
}

} // namespace
} // namespace velvora::test
