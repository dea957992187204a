// A new shop, from its first customer to its first monthly closing, through the menu and the real windows.
#include "data/digest.h"
#include "support/app/programa.h"

namespace velvora {
namespace {

using test::Contem;

// The helpers leave their windows in the state the next one expects: the group must exist before
// the products, and the rice must be product 1 before the basket can be made of it.
class LojaNova : public test::TesteDoPrograma {
protected:
    void Preenche(std::initializer_list<std::pair<const char*, const char*>> campos)
    {
        for (const auto& [campo, texto] : campos)
            operador.Preenche(campo, texto);
    }

    // Picks the first option that begins with the text, so that a test need not spell out a whole
    // description. The text goes into a regular expression unescaped; the callers pass plain
    // digits. With no match, value(0) gives an empty string to Escolhe.
    void EscolheQueComece(const QString& lista, const QString& inicio)
    {
        operador.Escolhe(lista, operador.Opcoes(lista).filter(QRegularExpression('^' + inicio)).value(0));
    }

    void CadastraContato(const char* nome, const char* documento, const char* tipo)
    {
        operador.Clica("Novo");
        Preenche({{"Nome", nome}, {"CNPJ/CPF", documento}, {"Cod.IBGE", "3550308"}});
        operador.Escolhe("Tipo de Contato", tipo);
        operador.Tecla(Qt::Key_F4);
    }

    // The subgroup is typed in a grid, where Return ends the row, and its type is filled in that
    // same row before the confirmation. The group typed in small letters is chosen later as
    // MERCEARIA.
    void CadastraGrupo()
    {
        operador.Menu("Grupos e SubGrupos");
        operador.Tecla(Qt::Key_F2);
        operador.Digita("mercearia");
        operador.Tecla(Qt::Key_F4);
        operador.Aba("SubGrupo");
        operador.Tecla(Qt::Key_Insert);
        operador.Digita("GRÃOS");
        operador.Tecla(Qt::Key_Return);
        operador.PreencheCelula("GRÃOS", "Tipo", "4");
        operador.Clica("Confirmar os Dados");
        operador.Tecla(Qt::Key_F10);
    }

    // Fills what the two products share and does not save: the caller adds its own part and
    // presses F4.
    void ComecaProduto(const char* descricao)
    {
        operador.Clica("Novo");
        Preenche({{"Descrição", descricao}, {"Cód. NCM", "10063021"}, {"Aliq. ICMS", "18"}, {"%Lucro", "50"}});
        operador.Escolhe("Grupo", "MERCEARIA");
        operador.Escolhe("Sub-Grupos", "GRÃOS");
        operador.Escolhe("Tipo de Tributação", "2 - Tributado");
        EscolheQueComece("CST_INTERNO", "000");
    }

    void IncluiAliquota(const char* uf, const char* aliquota)
    {
        operador.Clica("Inserir Aliquota para o produto");
        operador.Escolhe("UF", uf);
        EscolheQueComece("CFOP", "6102");
        operador.Preenche("Aliquota", aliquota);
        operador.Clica("Confirmar");
    }

    // A cost of 10 with 50% of profit makes the price 15. The colour is saved from its own window,
    // with Yes, and is what the product is cloned by later; the two rates by state are there to be
    // copied by that clone.
    void CadastraArroz()
    {
        ComecaProduto("arroz");
        Preenche({{"R$Compra", "10"}});
        operador.Clica("Cadastrar Cores");
        operador.Tecla(Qt::Key_Insert);
        operador.Tecla(Qt::Key_Right);
        operador.Digita("BRANCO");
        operador.Tecla(Qt::Key_Return);
        operador.Sim();
        operador.FechaJanela();
        IncluiAliquota("RJ", "12");
        IncluiAliquota("BA", "7");
        operador.Tecla(Qt::Key_F4);
    }

    // Typing 1 picks the rice as the component. The value shown is its cost and not its price: 3 x
    // 10,00 = 30,00. With the same 50% the basket sells at 45.
    void CadastraCesta()
    {
        ComecaProduto("cesta");
        operador.Escolhe("Tipo de Produto", "Composto");
        operador.Clica("Composição");
        operador.Tecla(Qt::Key_F2);
        operador.Digita("1");
        Preenche({{"Quantidade", "3"}});
        operador.Tecla(Qt::Key_F4);
        EXPECT_EQ(operador.Le("Unidade") + ' ' + operador.Le("Valor"), "UN 30,00");
        operador.Tecla(Qt::Key_F10);
        operador.Tecla(Qt::Key_F4);
    }

    // Writes a confirmed purchase of 20 and a confirmed sale of 7,5 of product 1 straight to the
    // tables. The items point at purchase 1 and order 1, so both tables must be empty when this
    // runs.
    void MovimentaFevereiro()
    {
        const QDate dia(2024, 2, 10);
        Db().Insert("compras", {{"IDEMPRESA", 1}, {"CONFIRMADA", "S"}, {"DATA_COMPRA", dia}});
        Db().Insert("compras_itens", {{"IDCOMPRA", 1}, {"IDPRODUTO", 1}, {"QUANTIDADE", 20}});
        Db().Insert("pedido", {{"IDEMPRESA", 1}, {"CONFIRMADA", "S"}, {"DATA_PEDIDO", dia}});
        Db().Insert("pedido_itens", {{"IDPEDIDO", 1}, {"IDPRODUTO", 1}, {"QUANTIDADE", 7.5}});
    }

    // Reads the first column alone and joins the rows with spaces; a query that needs more columns
    // glues them together with || itself.
    QString Lista(const QString& sql)
    {
        QStringList valores;
        for (const Row& linha : Db().Select(sql))
            valores << linha.At(0).Text();
        return valores.join(' ');
    }
};

TEST_F(LojaNova, RegistersReadjustsAndClosesAMonth)
{
    Db().Update("config", {{"ID_EMPRESA", 1}}, {{"CLONAR_PRODUTO", "S"}});
    // The context holds a configuration already built, so it is made again from the changed row;
    // the update by itself would not turn cloning on there.
    Ctx().config = Configuracao(Ctx().config.empresa, Db().SelectRow("select * from config"));

    operador.Menu("Cadastro de Clientes");
    CadastraContato("maria", "52998224725", "CLIENTE");
    CadastraContato("atacado", "11222333000181", "FORNECEDOR");
    // The supplier, registered last, is listed first: the list does not follow the order of entry.
    EXPECT_EQ(operador.Coluna("Tipo"), (QStringList{"F", "C"}));
    operador.Clica("Imprimir");
    EXPECT_THAT(saida.Last().Text(), Contem("1 MARIA 52998224725"));
    operador.Clica("Fechar");
    CadastraGrupo();
    EXPECT_EQ(Lista("select descricao || tipo from subgrupo"), "GRÃOS4");

    operador.Menu("CadastrodeProdutos2");
    CadastraArroz();
    CadastraCesta();
    // Part of the name, from its middle, must be enough to find the rice.
    operador.Preenche("Localizar", "rroz");
    operador.Tecla(Qt::Key_Return);
    operador.Clica("Clonar Produto");
    // Choosing the colour makes the clone, which becomes product 3 after the rice and the basket
    // and keeps the rice's description.
    operador.DuploClique("BRANCO");
    operador.FechaJanela();
    EXPECT_EQ(operador.Coluna("Descrição"), (QStringList{"ARROZ", "ARROZ"}));
    // The clone takes both state rates of product 1 along. The basket, product 2, was given none
    // and does not appear.
    EXPECT_EQ(Lista("select idproduto || uf || cfop from produto_aliquota order by 1"),
              "1BA6102 1RJ6102 3BA6102 3RJ6102");
    operador.Clica("Imprimir");
    EXPECT_THAT(saida.Last().Text(), Contem("3 ARROZ UN 0,000 18,00 000 15,00"));
    operador.Clica("Fechar");

    operador.Menu("Atualizar Tabela de Preços");
    operador.Tecla(Qt::Key_F2);
    operador.Marca("Reajustar todos os produtos selecionados");
    operador.Preenche("Percentual", "10");
    operador.Tecla(Qt::Key_F4);
    operador.Tecla(Qt::Key_F10);
    // In cents after 10% more: 15,00 becomes 16,50 for the rice and its clone, and 45,00 becomes
    // 49,50 for the basket.
    EXPECT_EQ(Lista("select cast(preco_venda * 100 as integer) from produtos order by id"), "1650 4950 1650");

    // The stock must be set before the initial closing, which takes the 4 as January's final
    // balance. The movement of February comes after it, so that it counts in the next month.
    Db().Update("produtos", {{"ID", 1}}, {{"ESTOQUE", 4}});
    operador.Menu("Grava Fechamento Inicial");
    operador.Informa("01/2024");
    EXPECT_THAT(operador.Ok(), Contem("sucesso"));
    MovimentaFevereiro();
    operador.Menu("Fechamento de Estoque");
    operador.Escolhe("Grupo", "MERCEARIA");
    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(operador.Ok(), Contem("Uma vez fechado"));
    operador.Sim();
    EXPECT_EQ(operador.Ok(), "Fechamento de estoque concluído com sucesso!!!");
    // February closes at 4 + 20 - 7,5 = 16,5, shown times ten as 165. The other two products had
    // no movement and must still get a line, with zero.
    EXPECT_EQ(Lista("select cast(quantidade * 10 as integer) from fechamento_est where mes = '02' order by id_produto"),
              "165 0 0");

    // The rows were written by several windows, by the readjustment and directly by the test, and
    // each must end with a digest that matches its content.
    for (const char* tabela : {"produtos", "estoque"}) {
        for (const Row& linha : Db().Select(QString("select * from ") + tabela))
            EXPECT_TRUE(DigestMatches(linha)) << tabela << linha["ID"].Int();
    }
}

} // namespace
} // namespace velvora
