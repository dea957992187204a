// Suppliers' notes written here by hand, as a supplier's program would, imported through the purchase import: the
// purchase holds what each note holds, and books the shop's own entry under each item.
#include "base/texto.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "dfe/chave.h"
#include "support/documentos/loja_de_teste.h"

namespace velvora::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;

struct ItemDaNota {
    const char* cfop;
    QByteArray icms, ipi, pis, cofins;
    const char *quantidade, *unitario, *produtos;
    QByteArray despesas; ///< vFrete, vSeg, vDesc and vOutro, those that the item has
};

QByteArray Pis(const char* grupo, const char* base, const char* aliquota, const char* valor)
{
    return QByteArray("<PIS><") + grupo + "><CST>01</CST><vBC>" + base + "</vBC><pPIS>" + aliquota + "</pPIS><vPIS>" +
           valor + "</vPIS></" + grupo + "></PIS>";
}

QByteArray Cofins(const char* base, const char* aliquota, const char* valor)
{
    return QByteArray("<COFINS><COFINSAliq><CST>01</CST><vBC>") + base + "</vBC><pCOFINS>" + aliquota +
           "</pCOFINS><vCOFINS>" + valor + "</vCOFINS></COFINSAliq></COFINS>";
}

QByteArray Ipi(const char* base, const char* aliquota, const char* valor)
{
    return QByteArray("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>") + base + "</vBC><pIPI>" + aliquota +
           "</pIPI><vIPI>" + valor + "</vIPI></IPITrib></IPI>";
}

/// An NF-e of layout 4.00 from the state of `uf` (its IBGE code), with its items and the totals as given.
QByteArray Nota(const char* uf, int numero, const std::vector<ItemDaNota>& itens, const QByteArray& total)
{
    const QByteArray chave = ChaveDoFornecedor(QByteArray(uf).toInt(), QDate(2024, 2, 12), numero);
    QByteArray det;
    for (size_t i = 0; i < itens.size(); ++i) {
        const ItemDaNota& item = itens[i];
        const QByteArray n = QByteArray::number(i + 1);
        det += "<det nItem=\"" + n + "\"><prod><cProd>P" + n + "</cProd><cEAN>SEM GTIN</cEAN><xProd>ITEM " + n +
               "</xProd><NCM>10063021</NCM><CFOP>" + item.cfop + "</CFOP><uCom>UN</uCom><qCom>" + item.quantidade +
               "</qCom><vUnCom>" + item.unitario + "</vUnCom><vProd>" + item.produtos +
               "</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>" + item.quantidade + "</qTrib><vUnTrib>" +
               item.unitario + "</vUnTrib>" + item.despesas + "<indTot>1</indTot></prod><imposto><ICMS>" + item.icms +
               "</ICMS>" + item.ipi + item.pis + item.cofins + "</imposto></det>";
    }
    return "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe" + chave +
           "\"><ide><cUF>" + uf + "</cUF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>" +
           QByteArray::number(numero) +
           "</nNF><dhEmi>2024-02-12T09:00:00-03:00</dhEmi><tpNF>1</tpNF><cNF>00000001</cNF><tpEmis>1</tpEmis><cDV>" +
           chave.right(1) +
           "</cDV></ide><emit><CNPJ>12345678000195</CNPJ>"
           "<xNome>DISTRIBUIDORA</xNome><enderEmit><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro>"
           "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP></enderEmit></emit>" +
           det + "<total><ICMSTot>" + total +
           "</ICMSTot></total><transp><modFrete>0</modFrete></transp></infNFe></NFe>";
}

class NotaDoFornecedor : public TesteComBanco {
protected:
    NotaDoFornecedor() { Configurar(PreparaLoja(db)); }

    /// The notes of the file, each stored with the sample's first products, and the ids of their purchases.
    void Importa(const QByteArray& xml)
    {
        for (const nfe::TNFe& nota : LerNotasDoFornecedor(pasta.Gravar("nota.xml", xml))) {
            std::vector<int> produtos;
            for (size_t i = 0; i < nota.Det.size(); ++i)
                produtos.push_back(static_cast<int>(i) + 1);
            ImportaNota(compras, nota, 4, produtos);
        }
    }
    QStringList DaUltima(const QString& colunas)
    {
        return Linhas(db, "select " + colunas +
                              " from compras_itens where idcompra = (select max(id) from compras) "
                              "order by id");
    }

    PastaTemporaria pasta;
    Compras compras{ctx};
};

/// Within the state: goods already taxed by substitution (5405), goods of the supplier's stock (5102) and goods that
/// the supplier now substitutes (5403), with IPI 25,00, freight 18,00, insurance 5,00, other expenses 2,00, a discount
/// of 10,00 and substitution of 7,20.
const QByteArray notaDoEstado = Nota(
    "35", 7711,
    {{"5405", "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>", Ipi("60.00", "10.00", "6.00"),
      Pis("PISAliq", "60.00", "1.6500", "0.99"), Cofins("60.00", "7.6000", "4.56"), "6.0000", "10.00", "60.00",
      "<vFrete>3.00</vFrete><vSeg>1.00</vSeg>"},
     {"5102",
      "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>216.00</vBC><pICMS>18.00</pICMS><vICMS>38.88</vICMS>"
      "</ICMS00>",
      Ipi("190.00", "10.00", "19.00"), Pis("PISAliq", "216.00", "1.6500", "3.56"), Cofins("216.00", "7.6000", "16.42"),
      "4.0000", "56.50", "226.00", "<vFrete>12.00</vFrete><vSeg>3.00</vSeg><vDesc>10.00</vDesc><vOutro>2.00</vOutro>"},
     {"5403",
      "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>18.00</vICMS>"
      "<modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>140.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>7.20</vICMSST>"
      "</ICMS10>",
      {},
      Pis("PISAliq", "100.00", "1.6500", "1.65"),
      Cofins("100.00", "7.6000", "7.60"),
      "1.0000",
      "100.00",
      "100.00",
      "<vFrete>3.00</vFrete><vSeg>1.00</vSeg>"}},
    "<vBC>316.00</vBC><vICMS>56.88</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP><vBCST>140.00</vBCST>"
    "<vST>7.20</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>386.00</vProd><vFrete>18.00</vFrete>"
    "<vSeg>5.00</vSeg><vDesc>10.00</vDesc><vII>0.00</vII><vIPI>25.00</vIPI><vIPIDevol>0.00</vIPIDevol>"
    "<vPIS>6.20</vPIS><vCOFINS>28.58</vCOFINS><vOutro>2.00</vOutro><vNF>433.20</vNF>");

/// From another state: the supplier's own production (6101) and goods that it substitutes (6403).
const QByteArray notaDeFora =
    Nota("31", 902,
         {{"6101",
           "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS>"
           "<vICMS>12.00</vICMS></ICMS00>",
           {},
           Pis("PISAliq", "60.00", "1.6500", "0.99"),
           Cofins("60.00", "7.6000", "4.56"),
           "2.0000",
           "50.00",
           "100.00",
           {}},
          {"6403",
           "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>50.00</vBC><pICMS>12.00</pICMS><vICMS>6.00</vICMS>"
           "<modBCST>4</modBCST><vBCST>70.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>6.60</vICMSST></ICMS10>",
           {},
           Pis("PISAliq", "50.00", "1.6500", "0.82"),
           Cofins("50.00", "7.6000", "3.80"),
           "1.0000",
           "50.00",
           "50.00",
           {}}},
         "<vBC>150.00</vBC><vICMS>18.00</vICMS><vBCST>70.00</vBCST><vST>6.60</vST><vProd>150.00</vProd>"
         "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vIPI>0.00</vIPI><vPIS>1.81</vPIS>"
         "<vCOFINS>8.36</vCOFINS><vOutro>0.00</vOutro><vNF>156.60</vNF>");

TEST_F(NotaDoFornecedor, ThePurchaseHoldsTheNotesGoodsExpensesAndEachItemsTaxes)
{
    Importa(notaDoEstado);
    const Row compra = db.SelectRow("select * from compras");
    EXPECT_THAT(Linhas(db, "select valor, desconto, valor_frete, valor_seguro, valor_outros, valor_ipi, "
                           "base_icms_st, valor_icms_st, valor_pis, valor_cofins, valor_total from compras"),
                ElementsAre("386 10 18 5 2 25 140 7,2 6,2 28,58 433,2"));
    // Goods less the discount, plus the expenses and the taxes charged on top, are the note's total.
    const Currency somados = compra["VALOR"].Money() - compra["DESCONTO"].Money() + compra["VALOR_FRETE"].Money() +
                             compra["VALOR_SEGURO"].Money() + compra["VALOR_OUTROS"].Money() +
                             compra["VALOR_IPI"].Money() + compra["VALOR_ICMS_ST"].Money();
    EXPECT_EQ(somados, compra["VALOR_TOTAL"].Money());

    EXPECT_THAT(DaUltima("cfop, cst, valor_total, cst_ipi, base_ipi, aliq_ipi, valor_ipi"),
                ElementsAre("1403 060 60 50 60 10 6", "1102 000 216 50 190 10 19", "1403 010 100 null 0 0 0"));
    EXPECT_THAT(DaUltima("cst_pis, base_pis, aliq_pis, valor_pis, cst_cofins, base_cofins, aliq_cofins, valor_cofins"),
                ElementsAre("01 60 1,65 0,99 01 60 7,6 4,56", "01 216 1,65 3,56 01 216 7,6 16,42",
                            "01 100 1,65 1,65 01 100 7,6 7,6"));
    EXPECT_THAT(Linhas(db, "select sum(valor_ipi), sum(valor_icms_st), sum(valor_pis) from compras_itens"),
                ElementsAre("25 7,2 6,2"));
}

/// The purchase is the note through every edit: each line keeps its own expenses, an edit of what is the shop's keeps
/// the totals, and one of what the note states is refused, naming it, with nothing saved.
TEST_F(NotaDoFornecedor, AnEditOfTheShopsOwnKeepsTheNoteAndOneOfTheNotesIsRefused)
{
    Importa(notaDoEstado);
    EXPECT_THAT(DaUltima("valor_frete, valor_seguro, desconto, valor_outros"),
                ElementsAre("3 1 0 0", "12 3 10 2", "3 1 0 0"));
    const QString totais = "select valor, valor_total, valor_icms_st, valor_ipi, valor_frete from compras";
    const QStringList daNota = Linhas(db, totais);

    compras.EditaItem();
    compras.CdsComprasItens.Set({{"DESCRICAO", "ARROZ DA CASA"}, {"CFOP", "1949"}});
    compras.DefineProdutoDoItem(2);
    compras.CalculaTotalDoItem();
    compras.GravaItem();
    EXPECT_THAT(Linhas(db, totais), ElementsAreArray(daNota));
    EXPECT_THAT(DaUltima("idproduto, descricao, cfop, valor_total, base_ipi").front(), "2 ARROZ DA CASA 1949 60 60");

    const struct {
        const char* coluna;
        Value valor;
        const char* mensagem;
    } recusas[] = {
        {"QUANTIDADE", 8, "\"Quantidade\" de um item importado: a compra é a nota do fornecedor, que diz 6,00."},
        {"VALOR", 9, "\"Valor\" de um item importado: a compra é a nota do fornecedor, que diz 10,00."},
        {"VALOR_IPI", 0, "\"Valor IPI\" de um item importado: a compra é a nota do fornecedor, que diz 6,00."},
        {"CST", "000", "\"CST\" de um item importado: a compra é a nota do fornecedor, que diz 060."},
        {"VALOR_FRETE", 0, "\"Frete\" de um item importado: a compra é a nota do fornecedor, que diz 3,00."},
    };
    for (const auto& recusa : recusas) {
        compras.EditaItem();
        compras.CdsComprasItens.Set(recusa.coluna, recusa.valor);
        EXPECT_THAT(MensagemLancada<Recusa>([&] { compras.GravaItem(); }), Contem(recusa.mensagem)) << recusa.coluna;
        compras.CdsComprasItens.Cancel();
    }
    EXPECT_THAT(DaUltima("quantidade, valor, valor_ipi, cst, valor_frete").front(), "6 10 6 060 3");
    EXPECT_THAT(MensagemLancada<Recusa>([&] { compras.ExcluiItem(); }), Contem("excluir itens"));
    EXPECT_THAT(MensagemLancada<Recusa>([&] { compras.IniciaItem(); }), Contem("incluir itens"));
    compras.CdsCompras.Edit();
    compras.CdsCompras.Set("DESCONTO", 0);
    EXPECT_THAT(MensagemLancada<Recusa>([&] { compras.CalculaTotalCompra(); }), Contem("que diz 10,00."));
    EXPECT_EQ(compras.CdsCompras["DESCONTO"].Money(), 10);
    GravaDados(compras.CdsCompras);
    EXPECT_THAT(Linhas(db, totais), ElementsAreArray(daNota));
}

/// In cash or on credit as the note says: 3.10 in its head, 4.00 by each payment or by its instalments.
TEST_F(NotaDoFornecedor, ThePurchaseIsPaidAsItsNoteSays)
{
    const QByteArray cobranca = "<cobr><dup><nDup>001</nDup><dVenc>2024-03-12</dVenc><vDup>433.20</vDup></dup></cobr>";
    const auto pagamento = [](const char* indicador) {
        return "<pag><detPag>" + QByteArray(indicador) + "<tPag>15</tPag><vPag>433.20</vPag></detPag></pag>";
    };
    const struct {
        QByteArray depoisDoTransporte;
        int indicador;
    } casos[] = {
        {pagamento(""), 0},
        {pagamento("<indPag>0</indPag>"), 0},
        {pagamento("<indPag>1</indPag>"), 1},
        {cobranca + pagamento(""), 1},
    };
    for (const auto& caso : casos) {
        QByteArray nota = notaDoEstado;
        nota.replace("</transp>", "</transp>" + caso.depoisDoTransporte);
        Importa(nota);
        EXPECT_EQ(db.Scalar("select ind_pag from compras where id = (select max(id) from compras)").Int(),
                  caso.indicador)
            << caso.depoisDoTransporte.toStdString();
    }
    QByteArray antiga = notaDeFora;
    // 3.10 has no "SEM GTIN": a product without a bar code has an empty one.
    antiga.replace("versao=\"4.00\"", "versao=\"3.10\"")
        .replace("<natOp>VENDA</natOp>", "<natOp>VENDA</natOp><indPag>1</indPag>")
        .replace("SEM GTIN", "");
    Importa(antiga);
    EXPECT_EQ(db.Scalar("select ind_pag from compras where id = (select max(id) from compras)").Int(), 1);
}

/// The entry is what the shop does with the goods, as the purchase's classification says: the supplier's own digits
/// turned would give 1405, which does not exist, and 2101, a purchase for industrialisation.
TEST_F(NotaDoFornecedor, EachItemIsBookedUnderTheShopsOwnEntry)
{
    const int usoEConsumo = db.Insert("classificacao", {{"DESCRICAO", "USO E CONSUMO"},
                                                        {"TIPO", 0},
                                                        {"TIPO_MOVIMENTO", 0},
                                                        {"CFOP", "1556"},
                                                        {"BAIXAR_ESTOQUE", "N"}});
    const int ativo = db.Insert("classificacao", {{"DESCRICAO", "IMOBILIZADO"},
                                                  {"TIPO", 0},
                                                  {"TIPO_MOVIMENTO", 0},
                                                  {"CFOP", "1102"},
                                                  {"APROPRIAR_ICMS_AP", "S"}});
    const struct {
        int classificacao;
        const char *doEstado, *deFora;
    } casos[] = {
        {3, "1403 1102 1403", "2102 2403"},
        {usoEConsumo, "1407 1556 1407", "2556 2407"},
        {ativo, "1406 1551 1406", "2551 2406"},
    };
    for (const auto& caso : casos) {
        Configurar({{"ID_CLASS_COMPRA", caso.classificacao}});
        Importa(notaDoEstado);
        EXPECT_EQ(DaUltima("cfop").join(' '), caso.doEstado) << caso.classificacao;
        Importa(notaDeFora);
        EXPECT_EQ(DaUltima("cfop").join(' '), caso.deFora) << caso.classificacao;
    }

    // A code that the table lacks stops the note, and nothing of it is stored.
    const int compras = db.Scalar("select count(*) from compras").Int();
    QByteArray errada = notaDeFora;
    errada.replace("<CFOP>6403</CFOP>", "<CFOP>6405</CFOP>");
    EXPECT_THAT(MensagemLancada<Recusa>([&] { Importa(errada); }),
                AllOf(Contem("item 2 (ITEM 2) da nota 902"), Contem("O CFOP 6405 não existe")));
    EXPECT_EQ(db.Scalar("select count(*) from compras").Int(), compras);
}

/// The purchase keeps the key as the note's identity: a key that is not the note's own (each of its fields, and its
/// own check digit with the Id, cDV and every other field agreeing) refuses the note naming what disagrees, and
/// nothing is stored; a value that its type refuses stops the note at its element the same.
TEST_F(NotaDoFornecedor, AKeyOrValueThatIsNotTheNotesOwnRefusesItAndNothingIsStored)
{
    const QByteArray chave = notaDoEstado.mid(notaDoEstado.indexOf("Id=\"NFe") + 7, 44);
    const auto trocado = [&](const QByteArray& de, const QByteArray& para) {
        return QByteArray(notaDoEstado).replace(de, para);
    };
    // A wrong check digit that the Id and cDV both carry.
    const QByteArray outroDigito = QByteArray::number((chave.right(1).toInt() + 1) % 10);
    const QByteArray digito = trocado("NFe" + chave, "NFe" + chave.first(43) + outroDigito)
                                  .replace("<cDV>" + chave.right(1), "<cDV>" + outroDigito);
    const struct {
        const char* caso;
        QByteArray xml;
        QString recusa;
    } casos[] = {
        {"check digit", digito, "o dígito verificador é " + outroDigito},
        {"model", trocado("<mod>55</mod>", "<mod>65</mod>"), "o modelo (mod) é 55 na chave e 65 na NF-e"},
        {"state", trocado("<cUF>35</cUF>", "<cUF>33</cUF>"), "a UF (cUF) é 35 na chave e 33 na NF-e"},
        {"month", trocado("<dhEmi>2024-02-12", "<dhEmi>2024-03-12"), "(dhEmi) é 2402 na chave e 2403 na NF-e"},
        {"issuer", trocado("<CNPJ>12345678000195</CNPJ><xNome>DIST", "<CNPJ>11444777000161</CNPJ><xNome>DIST"),
         "o CNPJ do emitente é 12345678000195 na chave e 11444777000161 na NF-e"},
        {"series", trocado("<serie>1</serie>", "<serie>2</serie>"), "a série (serie) é 001 na chave e 002"},
        {"code", trocado("<cNF>00000001</cNF>", "<cNF>00000002</cNF>"), "o código numérico (cNF)"},
        {"emission", trocado("<tpEmis>1</tpEmis>", "<tpEmis>9</tpEmis>"), "a forma de emissão (tpEmis)"},
        {"negative total", trocado("<vNF>", "<vNF>-"), "o elemento <vNF>"},
        {"empty description", trocado("<xProd>ITEM 1</xProd>", "<xProd></xProd>"), "o elemento <xProd>"},
        {"group's CST", trocado("<CST>60</CST>", "<CST>00</CST>"), "o elemento <CST>"},
        {"issuer's check digits",
         trocado("<CNPJ>12345678000195</CNPJ><xNome>DIST", "<CNPJ>12345678000196</CNPJ><xNome>DIST"),
         "o elemento <CNPJ>"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ASSERT_NE(caso.xml, notaDoEstado);
        EXPECT_THAT(MensagemLancada<Recusa>([&] { Importa(caso.xml); }), Contem(caso.recusa));
    }
    EXPECT_FALSE(db.Exists("select 1 from compras"));
    Importa(notaDoEstado);
    EXPECT_TRUE(db.Exists("select 1 from compras"));
}

} // namespace
} // namespace velvora::test
