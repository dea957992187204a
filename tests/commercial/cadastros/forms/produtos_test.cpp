/*
 * Operates the product windows: the search, which can also serve as a picker, the register with
 * its NCM look-up, and the composition window. Products are mostly inserted straight into the
 * table by Produto, and the windows are then driven by keys and clicks. Where a window takes
 * parameters, it is created first, its fields are set and only then is it shown, because it reads
 * them on opening. Results are read back from the boxes, from the window's own fields or from the
 * database.
 */
#include "base/arquivos.h"
#include "commercial/cadastros/forms/frm_cad_produtos.h"
#include "commercial/cadastros/forms/frm_prod_composto.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/rotinas/estoque.h"
#include "support/net/servidor_http.h"
#include "support/pdf/pdf.h"
#include "support/ui/teste_de_janela.h"

namespace velvora {
namespace {

using test::Contem;

class JanelasDeProdutos : public test::TesteDeJanela {
protected:
    // Writes the row directly, so what a save would work out, such as the sale price, is not
    // filled in.
    int Produto(const QString& descricao, Params valores = {})
    {
        valores.insert(valores.end(), {{"DESCRICAO", descricao}, {"CODIGO_NCM", "10063021"}, {"PRECO_COMPRA", 100}});
        return db.Insert("produtos", valores);
    }

    // An id of 0 opens the register on a new product.
    TFrmCadProdutos& AbreCadastro(int produto)
    {
        auto& janela = operador.Cria<TFrmCadProdutos>(dados, saida);
        janela.sIDProduto = produto;
        return operador.Mostra(janela);
    }

    void SaiDoNcm(const QString& codigo)
    {
        operador.Preenche("Cód. NCM", codigo);
        operador.Tecla(Qt::Key_Tab);
    }

    TDmViduDad dados{ctx};
    test::CapturedOutput saida;
};

TEST_F(JanelasDeProdutos, ThePickerFiltersAndReturnsTheChosenRow)
{
    db.Insert("produto_cores", {{"NOME", "AZUL"}});
    // One rule hides each of the unwanted rows: the fuel is not permitted, the old oil is
    // inactive, and SAL does not match the text.
    Produto("ÓLEO DIESEL", {{"COMBUSTIVEL", "S"}});
    Produto("ÓLEO ANTIGO", {{"ATIVO", "F"}});
    Produto("ÓLEO DE SOJA");
    const int lubrificante = Produto("Óleo lubrificante", {{"ID_COR", 1}});
    Produto("SAL");

    auto& pesquisa = operador.Cria<TFrmProdutos>(dados, saida);
    pesquisa.sApenasConsulta = true;
    pesquisa.sPermitirCombustivel = false;
    operador.Mostra(pesquisa);
    // The search has to match "óleo" with "ÓLEO" and "Óleo", so case is ignored for the accented
    // letter too.
    operador.Preenche("Localizar", "óleo");
    operador.Tecla(Qt::Key_Return);
    EXPECT_EQ(operador.Coluna("Descrição"), (QStringList{"ÓLEO DE SOJA", "Óleo lubrificante"}));
    // The list is in order of description, so one step down reaches the lubricant. Return closes
    // the picker with that row's id and the name of its colour.
    operador.Tecla(Qt::Key_Down);
    operador.Tecla(Qt::Key_Return);
    EXPECT_EQ(std::tuple(pesquisa.sIDProd, pesquisa.xNomeCor), std::tuple(lubrificante, "AZUL"));
}

TEST_F(JanelasDeProdutos, ThePickerClosesWithF10AndPicksNothing)
{
    Produto("SAL");
    auto& pesquisa = operador.Cria<TFrmProdutos>(dados, saida);
    pesquisa.sApenasConsulta = true;
    operador.Mostra(pesquisa);
    EXPECT_EQ(operador.Titulo(), "Consulta de Produtos");
    EXPECT_EQ(operador.Coluna("Descrição"), QStringList{"SAL"});
    operador.Tecla(Qt::Key_F10);
    // An empty title means no window is left open; the id keeps its 0, which is how a caller can
    // tell that nothing was picked.
    EXPECT_EQ(operador.Titulo(), "");
    EXPECT_EQ(pesquisa.sIDProd, 0);
}

TEST_F(JanelasDeProdutos, AProductInUseIsNotDeleted)
{
    db.Insert("movimento_est", {{"IDPRODUTO", Produto("ARROZ")}});
    Produto("SAL");
    operador.Abre<TFrmProdutos>(dados, saida);
    // ARROZ comes first in the list and is already selected. The check for use comes after the
    // confirmation, so Sim has to be answered even for the product that is kept.
    operador.Clica("Excluir");
    operador.Sim();
    EXPECT_EQ(operador.Ok(), "O registro não pode ser excluído, pois está em uso: movimentos de estoque (1).");
    operador.ClicaLinha("SAL");
    operador.Clica("Excluir");
    operador.Sim();
    EXPECT_EQ(operador.Coluna("Descrição"), QStringList{"ARROZ"});
}

// The supplier's sale (its CFOP, its rate, a row for its state) is not the shop's: the product has its stock and
// the shop's default group.
TEST_F(JanelasDeProdutos, ANotesItemBecomesAProductWithStockAndTheShopsOwnSaleData)
{
    const int grupo = db.Insert("grupo", {{"DESCRICAO", "MERCEARIA"}});
    Configurar({{"GRUPO_PADRAO", grupo}});
    auto& cadastro = operador.Cria<TFrmCadProdutos>(dados, saida);
    // Filling sCadNFe before the window is shown is what makes it start from the note's item.
    ProdutoDaNota& item = cadastro.sCadNFe.emplace();
    item.xDESCRICAO = "CAFÉ";
    item.xCODIGO_NCM = "09012100";
    item.xPRECO_COMPRA = 100;
    operador.Mostra(cadastro);
    // Freight and costs of 5 each take the 100 to 110, the profit makes it 110 × 1.30 = 143, and
    // the tax 143 × 1.04 = 148.72.
    for (const auto& [campo, valor] :
         {std::pair{"%Lucro", "30"}, {"Frete", "5"}, {"Custos Op.", "5"}, {"Aliq.S.Simples", "4"}})
        operador.Preenche(campo, valor);
    operador.Tecla(Qt::Key_Return);
    operador.Tecla(Qt::Key_Return);
    // The price is read here because the next Return saves the product and closes the window.
    EXPECT_EQ(operador.Le("R$Venda"), "148,720");
    operador.Tecla(Qt::Key_Return);

    EXPECT_EQ(operador.Titulo(), "");
    // The join returns nothing unless the save also created a stock row, so the quantity of 0
    // proves that it exists.
    EXPECT_EQ(db.SelectRow("select p.preco_venda, p.grupo, p.cfop_interno, p.aliquota_icms, e.quantidade,"
                           " (select count(*) from produto_aliquota a where a.idproduto = p.id)"
                           " from produtos p join estoque e on e.idproduto = p.id where p.id = :id",
                           {{"id", cadastro.sIDProduto}})
                  .Values(),
              (QList<Value>{148.72, grupo, Value(), 0, 0, 0}));
}

// Without a table the look-up first says what the file it asks for is; left without a code, the box says what it needs.
TEST_F(JanelasDeProdutos, LeavingTheNcmEmptySaysWhatTheTableAndTheBoxNeed)
{
    AbreCadastro(0);
    SaiDoNcm("");
    EXPECT_THAT(operador.Ok(), Contem("A tabela NCM ainda está vazia"));
    EXPECT_EQ(operador.Titulo(), "Abrir tabela IBPTax");
    // Cancelling the file does not end the look-up: its window still opens, with nothing in it,
    // and has to be closed as well before the box complains.
    operador.Cancela();
    EXPECT_EQ(operador.Titulo(), "Consultar Código NCM");
    operador.Tecla(Qt::Key_Escape);
    const QString aviso = operador.Ok();
    EXPECT_THAT(aviso, Contem("oito dígitos em \"Cód. NCM\""));
    // The message must use the label seen on screen, not the name of the column.
    EXPECT_THAT(aviso, testing::Not(Contem("CODIGO_NCM")));
    EXPECT_EQ(operador.Foco(), "Cód. NCM");
}

TEST_F(JanelasDeProdutos, AnEmptyNcmTableIsLoadedWholeOrNotAtAll)
{
    test::ServidorHttp receita(test::ServidorHttp::Seguranca::Nenhuma);
    // The file ends in a blank line, which a good load has to accept. For the bad files trimmed()
    // removes it, so the bad row follows directly on the good one.
    const QByteArray tabela = "titulos\n22021000;01;0;Refrigerantes;13.45;20;18;0;01/01/2024;30/06/2024;A;1;IBPT\n\n";
    AbreCadastro(0);
    SaiDoNcm("1234");
    EXPECT_THAT(operador.Ok(), Contem("O código NCM"));
    // Eight digits are accepted while the table is empty, since there is nothing to compare them
    // with; the same code is refused at the end of the test.
    SaiDoNcm("12345678");

    // The exception in column 2 may be blank, as in the rows reported for another column, but if
    // present it has to be valid.
    const std::pair<QByteArray, QString> ruins[] = {
        {"1;;0;curta\n", "Linha 2: Registro inválido"},
        {"22030000;;300;Cervejas;1;2;3;4;01/01/2024;30/06/2024;A;1;IBPT\n", "Linha 3, coluna 3: o tipo de tabela"},
        {"22030000;;0;Cervejas;1;dois;3;4;01/01/2024;30/06/2024;A;1;IBPT\n", "Linha 3, coluna 6: a alíquota \"dois\""},
        {"22030000123;;0;Cervejas;1;2;3;4;01/01/2024;30/06/2024;A;1;IBPT\n",
         "Linha 3, coluna 1: o código \"22030000123\" tem 11 caracteres"},
        {"22030000;XX;0;Cervejas;1;2;3;4;01/01/2024;30/06/2024;A;1;IBPT\n", "Linha 3, coluna 2: a exceção \"XX\""},
    };
    // The first Ok closes the notice about the empty table, which leads to the file dialog. Since
    // a good row comes before the bad one, an empty ncm shows that the whole load was undone, and
    // the next pass meets the same notice.
    for (const auto& [linha, erro] : ruins) {
        SaiDoNcm("");
        operador.Ok();
        operador.EscolheArquivo(pasta.Gravar("ruim.csv", tabela.trimmed() + '\n' + linha));
        EXPECT_THAT(operador.Ok(), Contem(erro));
        EXPECT_FALSE(db.Exists("select * from ncm"));
    }

    // The first Return runs the search and the second picks the row found.
    const auto escolhe = [&] {
        operador.Preenche("Descrição NCM", "refri");
        operador.Tecla(Qt::Key_Return);
        operador.Tecla(Qt::Key_Return);
    };
    SaiDoNcm("");
    operador.Ok();
    operador.EscolheArquivo(pasta.Gravar("boa.csv", tabela));
    escolhe();
    // No address for the NCM service is configured yet, so the look-up on the web fails. That is
    // reported, but the code from the table is kept, exception included, and the focus moves on.
    EXPECT_THAT(operador.Ok(), Contem("Erro ao consultar Ncm"));
    EXPECT_EQ(operador.Le("Cód. NCM") + '/' + operador.Le("Exceção"), "22021000/1");
    EXPECT_NE(operador.Foco(), "Cód. NCM");

    AcrescentarAoArquivo(instalacao.Caminho("config.ini"), "\n[CONSULTAS]\nURL_NCM=" + receita.Url("/?").toUtf8());
    // Now the service answers, but with a page that says nothing about the code, and the code is
    // refused.
    receita.Responder("<html></html>");
    SaiDoNcm("");
    escolhe();
    EXPECT_THAT(operador.Ok(), Contem("O código NCM"));
    // The table has rows now, so an unknown code is no longer let through.
    SaiDoNcm("12345678");
    EXPECT_THAT(operador.Ok(), Contem("O código NCM"));
}

TEST_F(JanelasDeProdutos, SatelliteChangesAreSavedAtOnce)
{
    const int arroz = Produto("ARROZ");
    db.Insert("produto_aliquota", {{"IDPRODUTO", arroz}, {"UF", "RJ"}});
    for (const char* nome : {"ATACADO", "ZONA CEREALISTA"})
        db.Insert("contato", {{"NOME", nome}, {"TIPO_CONTATO", "F"}});
    AbreCadastro(arroz);

    // Before the company has a stock row, there is nothing for the quantity to go into.
    operador.Tecla(Qt::CTRL | Qt::ALT | Qt::Key_G);
    operador.Informa("5");
    EXPECT_THAT(operador.Ok(), Contem("Gerar Dados do Estoque"));
    // This creates the stock row, after which the same key can record a quantity. Only 8,5 counts:
    // the earlier 5 was not kept, and -1 changes nothing.
    operador.Tecla(Qt::CTRL | Qt::ALT | Qt::Key_K);
    for (const char* quantidade : {"8,5", "-1"}) {
        operador.Tecla(Qt::CTRL | Qt::ALT | Qt::Key_G);
        operador.Informa(quantidade);
    }
    EXPECT_EQ(operador.Le("Estoque"), "8,500");

    operador.Tecla(Qt::Key_F8);
    operador.Tecla(Qt::Key_F2);
    // The supplier is given by its id; ZONA CEREALISTA was inserted second.
    operador.Digita("2");
    operador.Tecla(Qt::Key_F4);
    operador.Tecla(Qt::Key_F10);

    operador.Aba("Aliquotas para NFe e NFCe");
    operador.ClicaLinha("RJ");
    operador.Tecla(Qt::Key_Delete);
    operador.Sim();
    operador.Tecla(Qt::Key_F5);
    operador.Sim();

    EXPECT_FALSE(db.Exists("select * from produto_aliquota"));
    EXPECT_EQ(db.Scalar("select nome_fornecedor from produto_fornecedor"), "ZONA CEREALISTA");
    EXPECT_EQ(EstoqueEmpresa(ctx, arroz), 8.5);
}

TEST_F(JanelasDeProdutos, TheRegisterSurvivesAnotherOpenedFromItsSearch)
{
    const int arroz = Produto("ARROZ");
    AbreCadastro(Produto("SAL"));
    operador.Tecla(Qt::Key_F6);
    // The search has ARROZ selected as its first row, so a second register opens over the one
    // showing SAL. After it saves and the search closes, the first must still show its own
    // product.
    operador.Clica("Alterar");
    operador.Tecla(Qt::Key_F4);
    operador.Clica("Fechar");
    EXPECT_EQ(operador.Le("Descrição"), "SAL");

    operador.Tecla(Qt::Key_F6);
    // A double click instead loads the product into the register already open, whose lists must
    // still be filled.
    operador.DuploClique("ARROZ");
    EXPECT_EQ(operador.Le("ID"), QString::number(arroz));
    EXPECT_FALSE(operador.Opcoes("CST_INTERNO").isEmpty());
}

TEST_F(JanelasDeProdutos, ACompositionNeedsItsProduct)
{
    operador.Abre<TFrmProdComposto>(dados);
    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(operador.Ok(), Contem("selecionar o produto composto"));
    // The refusal has to come before a line is added, or an empty one would stay in the list.
    EXPECT_TRUE(operador.Linhas().isEmpty());
}

} // namespace
} // namespace velvora
