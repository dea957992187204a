// Whom and what a supplier's note names: the contact by its document however it was typed, the product by bar code.
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

class Fornecedor : public TesteComBanco {
protected:
    int Contato(const QString& documento) { return db.Insert("contato", {{"NOME", "X"}, {"CNPJ_CPF", documento}}); }

    int Produto(const QString& codigo) { return db.Insert("produtos", {{"DESCRICAO", "X"}, {"EAN13", codigo}}); }

    int ProdutoDoCodigo(const QString& codigo)
    {
        nfe::TDet item;
        item.Prod.cEAN = codigo;
        return ProdutoDoItem(db, item);
    }
};

TEST_F(Fornecedor, TheDocumentIsFoundBareMaskedOrOtherwiseTyped)
{
    // Another contact goes in first, so a lookup that merely took the first row would fail below.
    Contato("99.888.777/0001-66");
    const int mascarado = Contato("11.222.333/0001-81");
    const int cru = Contato("12345678909");
    const int espacado = Contato(" 45 723 174 0001 10");

    // The stored and the searched forms differ on purpose: masked against bare, bare against
    // masked, and spaced against masked, so they agree only in their digits. An unknown or an
    // empty document gives 0, not some contact.
    EXPECT_EQ(ContatoDoDocumento(db, "11222333000181"), mascarado);
    EXPECT_EQ(ContatoDoDocumento(db, "123.456.789-09"), cru);
    EXPECT_EQ(ContatoDoDocumento(db, "45.723.174/0001-10"), espacado);
    EXPECT_EQ(ContatoDoDocumento(db, "11444777000161"), 0);
    EXPECT_EQ(ContatoDoDocumento(db, ""), 0);
}

TEST_F(Fornecedor, ABarCodeGivesItsFirstProduct)
{
    Produto("7891000100103");
    const int primeiro = Produto("7890000000017");
    Produto("7890000000017");

    // Two rows carry this code and the one inserted earlier wins. 0 means no product, both for a
    // code that no row has and for SEM GTIN, the text a note carries when there is no bar code.
    EXPECT_EQ(ProdutoDoCodigo("7890000000017"), primeiro);
    EXPECT_EQ(ProdutoDoCodigo("7899999999999"), 0);
    EXPECT_EQ(ProdutoDoCodigo("SEM GTIN"), 0);
}

} // namespace
} // namespace velvora::test
