// A company with two products, to which a test adds just the documents that it is about, all in February 2024.
#pragma once

#include "fiscal/efd/geracao.h"
#include "support/database/instalacao_de_teste.h"
#include "support/efd/efd_lida.h"
#include "support/regras_fiscais/regras_fiscais.h"

namespace velvora::test {

// Base of the EFD tests. The member initializers insert the classification and the two products
// before the constructor's body runs, in the order in which they are declared, so rice gets id 1
// and coffee id 2, as some expected lines spell out. Tests add documents with the helpers, alter
// opcoes or ajustes where needed, and then generate and read the file.
class TesteDaEfd : public TesteComBanco {
protected:
    TesteDaEfd()
    {
        // Nothing may be read for the company of the login.
        ctx.IdEmpresaAtual = 99;
        // Set after the base has built the company, and for company 1, the one that opcoes names.
        db.Update("empresa", {{"ID", 1}}, {{"CRT", regimeNormal}});
    }

    /// `colunas` over `padrao`.
    int Insere(const QString& tabela, Params padrao, const Params& colunas)
    {
        // A column given by the test takes the place of the default of the same name, so no name
        // reaches the insert twice. If the test itself repeats a name, the last one wins;
        // NotaDeVenda relies on that.
        for (const Param& coluna : colunas) {
            std::erase_if(padrao, [&](const Param& outra) { return outra.name == coluna.name; });
            padrao.push_back(coluna);
        }
        return db.Insert(tabela, padrao);
    }

    // One item is booked for each element of itens: {{}} is a single item with all the defaults,
    // {} a sale without items. The two dates serve different readers: notes are chosen by
    // DATA_ENTREGA, while the inventory goes by DATA_PEDIDO, so a test has to override the one
    // that it is about.
    int Venda(const Params& colunas, const std::vector<Params>& itens)
    {
        const int id = Insere("pedido",
                              {{"IDEMPRESA", 1},
                               {"ID_CLASSIFICACAO", comum},
                               {"IDCLIENTE", 42},
                               {"ID_VENDEDOR", 1},
                               {"DATA_ENTREGA", dia},
                               {"DATA_PEDIDO", dia}},
                              colunas);
        Itens("pedido_itens", {"IDPEDIDO", id}, itens);
        return id;
    }
    int NotaDeVenda(Params colunas, const std::vector<Params>& itens)
    {
        // Put in front so that the test's own columns come later and prevail in Insere. Added at
        // the end, they would undo a status or a number that the test had chosen.
        colunas.insert(colunas.begin(), {{"NUMERO_DOC", "007"}, {"STATUS_NFE", "100"}});
        return Venda(colunas, itens);
    }
    // Returns the id, which a test needs to delete the purchase again.
    int Compra(const Params& colunas, const std::vector<Params>& itens)
    {
        const int id = Insere(
            "compras",
            {{"IDEMPRESA", 1}, {"ID_CLASSIFICACAO", comum}, {"IDFORNECEDOR", 42}, {"NOTA", "5"}, {"DATA_COMPRA", dia}},
            colunas);
        Itens("compras_itens", {"IDCOMPRA", id}, itens);
        return id;
    }

    /// A reduction of the day, of COOs 1 to 9, with its totalizers.
    void Reducao(const QString& caixa, const Params& totalizadores, int empresa = 1)
    {
        const int id = db.Insert("registro60m", {{"IDEMPRESA", empresa},
                                                 {"SERIAECF", "ECF" + caixa},
                                                 {"CAIXA", caixa},
                                                 {"DATA_MOVIMENTO", dia},
                                                 {"COO_INICIAL", 1},
                                                 {"COO_FINAL", 9}});
        // Here the names of the Params are not columns but totalizer codes, each with its total.
        for (const auto& [codigo, total] : totalizadores)
            db.Insert("registro60a", {{"ID_REG60M", id}, {"ALIQUOTA_TRIB", codigo}, {"TOTALIZADOR", total}});
    }
    void NotaDeConsumidor(const Params& colunas)
    {
        Insere("registro61",
               {{"IDEMPRESA", 1},
                {"DATA_EMISSAO", dia},
                {"NUM_ORDEM", "12"},
                {"SERIE", "D1"},
                {"MODELO", "02"},
                {"IDPRODUTO", arroz},
                {"QUANTIDADE", 3},
                {"VALOR", 10},
                {"TOTAL", 30},
                {"CST", "000"},
                {"VALOR_ICMS", 5.4}},
               colunas);
    }

    static constexpr int simplesNacional = 0;
    static constexpr int regimeNormal = 2;

    // 20 + 2 + 22 makes the 44 digits of an access key, with the model in the 21st and 22nd, where
    // the NF-e layout has it: 55 for an NF-e, 65 for an NFC-e.
    static QString Chave(const QString& modelo) { return QString(20, '3') + modelo + QString(22, '0'); }

    EfdLida IcmsIpi() { return Conferida(fiscal::GeraEfdIcmsIpi(db, relogio, ajustes, opcoes)); }
    /// Held also to the published layout's rules.
    EfdLida Contribuicoes()
    {
        const QString caminho = fiscal::GeraEfdContribuicoes(db, relogio, ajustes, opcoes);
        // Compared with an empty text instead of a count, so that a failure prints the whole
        // report.
        EXPECT_EQ(regras::Relatar(regras::ValidarArquivo(regras::Leiaute::EfdContribuicoes, caminho)).toStdString(),
                  "");
        return Conferida(caminho);
    }

    const QDate dia{2024, 2, 10};
    const int comum = db.Insert("classificacao", {});
    const int arroz = db.Insert("produtos", {{"DESCRICAO", "ARROZ"}, {"UNIDADE", "UN"}, {"PRECO_COMPRA", 2.5}});
    const int cafe = db.Insert("produtos", {{"DESCRICAO", "CAFE"}, {"UNIDADE", "KG"}, {"PRECO_COMPRA", 8}});
    // Must stay declared before ajustes, whose sPATH takes its path when it is initialized.
    PastaTemporaria destino;
    fiscal::AjustesSPED ajustes{
        .sPATH = destino.Caminho(), .sCOD_VER = 9, .sINDICADOR = 0, .sCOD_VERPC = 3, .sEscrApur = 2};
    // Both ends belong to the period, up to the last minute of 29 February.
    fiscal::OpcoesDaEfd opcoes{.empresa = 1, .periodo = {{2024, 2, 1}, {2024, 2, 29}}};

private:
    // The defaults agree with each other, 10 at 18% being 1,80, and the tests' expected totals are
    // multiples of these. Purchases get the exit CFOP 5102 too, so a test about entry CFOPs must
    // give its own.
    void Itens(const QString& tabela, const Param& documento, const std::vector<Params>& itens)
    {
        for (const Params& item : itens)
            Insere(tabela,
                   {documento,
                    {"IDPRODUTO", arroz},
                    {"QUANTIDADE", 1},
                    {"VALOR", 10},
                    {"VALOR_TOTAL", 10},
                    {"CST", "000"},
                    {"CFOP", "5102"},
                    {"ALIQ_ICMS", 18},
                    {"BASE_ICMS", 10},
                    {"VALOR_ICMS", 1.8}},
                   item);
    }

    static EfdLida Conferida(const QString& caminho)
    {
        EfdLida efd(caminho);
        // Every file that a test generates passes here, so structural problems show up even in
        // tests that look at a few fields only. The check does not stop the test.
        EXPECT_THAT(efd.Problemas(), testing::IsEmpty());
        return efd;
    }
};

} // namespace velvora::test
