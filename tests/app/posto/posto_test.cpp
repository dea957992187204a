// The fuel station's windows, the reductions Z and the series D1 notes, from the main menu.
#include "base/numeros.h"
#include "commercial/cadastros/empresas.h"
#include "data/digest.h"
#include "shell/rotinas/estoque.h"
#include "support/app/amostra.h"
#include "support/app/programa.h"
#include "support/concentrador/pista.h"
#include "support/documentos/loja_de_teste.h"

namespace velvora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the station's tests short hands for what they repeat: fill several fields, press a key
// that must be refused, delete the current record. None of them checks anything itself, so a test
// has to look at the message or at the database afterwards.
class Posto : public TesteDoPrograma {
protected:
    void Preenche(std::initializer_list<std::pair<QString, QString>> campos)
    {
        for (const auto& [campo, texto] : campos)
            operador.Preenche(campo, texto);
    }

    // Returns the text of the message the key brought up, which the caller must compare. The
    // window stays open with what was typed, so a test can complete the missing field and press
    // the same key again.
    QString Recusado(Qt::Key tecla)
    {
        operador.Tecla(tecla);
        return operador.Ok();
    }

    // Answers just the confirmation. When the deletion is refused after it, the refusal is a
    // second message, which the caller reads with Ok().
    void Exclui()
    {
        operador.Tecla(Qt::Key_F3);
        operador.Sim();
    }
};

TEST_F(Posto, TheEquipmentIsRegisteredAndKeptWhileInUse)
{
    CriaAmostra(Db());
    // The tank's window is asked for DIESEL in its fuel list, so product 1 is turned into a fuel
    // before that window opens.
    Db().Update("produtos", {{"ID", 1}}, {{"DESCRICAO", "DIESEL"}, {"COMBUSTIVEL", "S"}});

    operador.Menu("Cadastro de Tanque");
    operador.Tecla(Qt::Key_F2);
    Preenche({{"Número", "1"}, {"CAPACIDADE", "15000"}, {"ESTOQUE_INICIAL", "2500,5"}});
    EXPECT_THAT(Recusado(Qt::Key_F4), Contem("combustível"));
    operador.Escolhe("Combustível", "DIESEL");
    operador.Tecla(Qt::Key_F4);
    EXPECT_THAT(operador.Linhas(), ElementsAre(ElementsAre("1", "DIESEL", "15.000,000", "2.500,500")));
    // No stock is entered apart from the tank: the 2500,5 typed as its opening volume must itself
    // be what EstoqueEmpresa gives, 2500.5.
    EXPECT_EQ(EstoqueEmpresa(Ctx(), 1), 2500.5);
    operador.Tecla(Qt::Key_F2);
    operador.Preenche("Número", "1");
    EXPECT_THAT(Recusado(Qt::Key_F4), Contem("Já existe"));
    // F5 and Yes give up the refused second tank, so that F10 leaves a window with nothing half
    // typed.
    operador.Tecla(Qt::Key_F5);
    operador.Sim();
    operador.Tecla(Qt::Key_F10);

    operador.Menu("Cadastro de Bomba");
    // F4 is not pressed for the pumps, yet pump 1 is offered further on as "1 - DUPLA" and its
    // seal is found in bombas_lacres. The seal grid shows the current pump alone: L2 without L1 on
    // the second turn.
    for (const QString bomba : {"1", "2"}) {
        operador.Tecla(Qt::Key_F2);
        Preenche({{"Número", bomba}, {"Modelo", "dupla"}, {"Nº do lacre", "L" + bomba}});
        operador.Clica("Adicionar");
        EXPECT_THAT(operador.Coluna("Lacre", 1), ElementsAre("L" + bomba));
    }
    // No new seal has been typed since the last one was added, so this click must be refused.
    operador.Clica("Adicionar");
    EXPECT_THAT(operador.Ok(), Contem("número do lacre"));
    // Pump 2 is the current one. Its seal must go with it, leaving "1 L1" in the table, and the
    // grid must fall back to pump 1.
    Exclui();
    EXPECT_THAT(operador.Coluna("Lacre", 1), ElementsAre("L1"));
    EXPECT_THAT(Linhas(Db(), "select id_bomba, num_lacre from bombas_lacres"), ElementsAre("1 L1"));
    operador.Tecla(Qt::Key_F10);

    operador.Menu("Cadastro de Combustivel");
    operador.Tecla(Qt::Key_F2);
    operador.Preenche("Nº no concentrador", "4");
    operador.Escolhe("Bomba", "1 - DUPLA");
    operador.Escolhe("Tanque", "1 - DIESEL");
    operador.Tecla(Qt::Key_F4);
    // The 4 typed is kept as "04". The fuelling below carries that same two-digit code, by which
    // the deletion must find it and refuse.
    EXPECT_EQ(BicoProduto(Ctx(), 1), "04");
    Abastece(Db(), "04", relogio.agora, 10, 10);
    Exclui();
    EXPECT_THAT(operador.Ok(), Contem("tem abastecimentos"));
    operador.Tecla(Qt::Key_F10);

    // Depends on the nozzle whose deletion was refused just above: it still ties tank 1 to pump 1,
    // so neither can go.
    for (const char* cadastro : {"Cadastro de Tanque", "Cadastro de Bomba"}) {
        operador.Menu(cadastro);
        Exclui();
        EXPECT_THAT(operador.Ok(), Contem("Há bicos ligados"));
        operador.Tecla(Qt::Key_F10);
    }
}

TEST_F(Posto, ClosingTheProgramEndsTheConfiguredLink)
{
    const ConcentradorDeTeste concentrador(pasta);
    operador.Menu("Opções de Posto");
    operador.Marca("Usar concentrador de bombas");
    operador.Preenche("Biblioteca do fabricante", concentrador.biblioteca);
    // The library alone is not enough to save: a serial port or an address is needed too. The
    // address typed next makes it a socket link, which decides the call expected at the end.
    EXPECT_THAT(Recusado(Qt::Key_F4), Contem("porta serial ou o endereço"));
    operador.Preenche("Endereço IP", "10.0.0.9");
    operador.Tecla(Qt::Key_F4);

    operador.FechaJanela();

    EXPECT_FALSE(Rodando());
    // One call and no other: nothing in the session used the link, and closing the program still
    // ends it, in the form that belongs to an address.
    EXPECT_THAT(concentrador.Chamadas(), ElementsAre("FechaSocket"));
}

TEST_F(Posto, APurchaseBringsTheFuelsStockInLineWithTheBook)
{
    Db().Update("config", {{"ID_EMPRESA", 1}}, PreparaLoja(Db()));
    // The config row was changed straight in the database, so the company's data is loaded again
    // before the purchase relies on it.
    Servicos().dados->empresas->Dados_Empresa(1);
    Servicos().dados->empresas->CarregaDadosEmpresa();
    MontaPista(Db());
    Abastece(Db(), "01", relogio.agora, 600, 600);
    // Nozzle 1 gets a pending loss of 10 and is released, while nozzle 2 gets 20 and is not. The
    // purchase must tell them apart.
    Db().Execute("update bicos_abastec set perda_pendente = 10 * id, estoque_liberado = iif(id = 1, 'S', 'N')");

    Compras& compras = *Servicos().dados->compras;
    LancaCompra(compras, 1, 9000);
    compras.ConfereCapacidadeDoTanque();
    // Checking the tank's capacity comes before finishing, and the 9000 bought are not yet in the
    // stock.
    EXPECT_EQ(EstoqueEmpresa(Ctx(), 1), 430);
    compras.Finalizar();

    // 430 + 9000 - 10 = 9420: the released loss of nozzle 1 is taken off and set to zero, while
    // the 20 of nozzle 2 stay pending and out of the sum.
    EXPECT_EQ(EstoqueEmpresa(Ctx(), 1), 9420);
    EXPECT_THAT(Linhas(Db(), "select perda_pendente from bicos_abastec order by id"), ElementsAre("0", "20"));
}

TEST_F(Posto, AReductionIsTypedWithItsTotalizers)
{
    operador.Menu("Cadastro de Reduções Z");
    operador.Tecla(Qt::Key_F2);
    Preenche({{"Caixa", "002"}, {"SERIAECF", "ec01"}, {"CRZ", "7"}, {"COO final", "19"}, {"Venda bruta", "150"}});
    // "18" and "1800" are the same rate, so the third entry replaces the 90 of the first with 100
    // instead of adding a line, and "f" is kept as "F". Two lines remain, 100 + 50.
    for (const auto& [situacao, valor] : {std::pair{"18", "90"}, {"f", "50"}, {"1800", "100"}}) {
        Preenche({{"Alíquota ou situação", situacao}, {"Valor", valor}});
        operador.Clica("Gravar");
    }
    EXPECT_THAT(operador.Linhas(1), ElementsAre(ElementsAre("1800", "100,00"), ElementsAre("F", "50,00")));
    operador.Preenche("Alíquota ou situação", "X");
    operador.Clica("Gravar");
    EXPECT_THAT(operador.Ok(), Contem("Informe uma alíquota"));

    // The number changes after the totalizers were entered. They must follow their reduction: a
    // line left under 7 would make the select distinct give two rows.
    operador.Preenche("CRZ", "8");
    operador.Tecla(Qt::Key_F4);
    EXPECT_THAT(Linhas(Db(), "select distinct caixa, seriaecf, contador_reducao from registro60a"),
                ElementsAre("002 EC01 8"));
    // Renumbering rewrites the lines, so the digest stored in each must match its final content,
    // in the reduction and in its totalizers.
    for (const QString tabela : {"registro60m", "registro60a"})
        for (const Row& linha : Db().Select("select * from " + tabela))
            EXPECT_TRUE(DigestMatches(linha)) << tabela;

    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(operador.Linhas(1), IsEmpty());
    // The same serial and CRZ are enough for a duplicate, though the caixa is not typed this time.
    Preenche({{"SERIAECF", "EC01"}, {"CRZ", "8"}});
    EXPECT_THAT(Recusado(Qt::Key_F4), Contem("já está cadastrada"));
    operador.Tecla(Qt::Key_F5);
    operador.Sim();
    // With the repeated one given up, this deletes the saved reduction, and its totalizers must
    // not outlive it.
    Exclui();
    EXPECT_FALSE(Db().Exists("select 1 from registro60a"));
}

TEST_F(Posto, AManualNoteFollowsIntoTheDaysCashTotal)
{
    CriaAmostra(Db());
    // Reads the table anew at each call, so that the total can be followed through an inclusion, a
    // change and a deletion.
    const auto totalDoDia = [&] { return Linhas(Db(), "select descricao, cod_tipo, valor from paf_registro_a2"); };
    operador.Menu("Emissão Série D1");
    for (const QString produto : {"1", "3"}) {
        operador.Tecla(Qt::Key_F2);
        Preenche({{"Número", "12"}, {"Cód. Cliente", "2"}, {"Cód. Produto", produto}, {"Quantidade", "2"}});
        operador.Tecla(Qt::Key_F4);
    }
    EXPECT_EQ(operador.Le("Cliente"), QString("JOSÉ ANTÔNIO PEREIRA"));
    // Both items fall under number 12, written as 000012. The tax is 18% rounded to cents: 51,8
    // gives 9,324, kept as 9,32, and 33,8 gives 6,084, kept as 6,08.
    EXPECT_THAT(Linhas(Db(), "select num_ordem, cst, total, valor_icms from registro61 order by id"),
                ElementsAre("000012 000 51,8 9,32", "000012 000 33,8 6,08"));
    // One cash line for the day, not one for each item: 51,8 + 33,8 = 85,6.
    EXPECT_THAT(totalDoDia(), ElementsAre("DINHEIRO 3 85,6"));

    // Changes the unit price of the second item, still the current one: 2 x 10 = 20, and 51,8 + 20
    // = 71,8. Deleting it then leaves the 51,8 of the first.
    operador.Preenche("Valor", "10");
    operador.Tecla(Qt::Key_F4);
    EXPECT_THAT(totalDoDia(), ElementsAre("DINHEIRO 3 71,8"));
    Exclui();
    EXPECT_THAT(totalDoDia(), ElementsAre("DINHEIRO 3 51,8"));

    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(Recusado(Qt::Key_F4), Contem("número da nota"));
}

TEST_F(Posto, TheBookEqualsTheSumsOfPurchasesAndFuellings)
{
    // Has to come before the month is created, as it needs a database with no movement.
    operador.Menu("LivrodemovimentaodecombustvelLMC2");
    EXPECT_THAT(Recusado(Qt::Key_F2), Contem("Não há movimentação"));
    operador.FechaJanela();

    CriaMesFiscal(Ctx(), 0);
    operador.Menu("LivrodemovimentaodecombustvelLMC2");
    Preenche({{"De", "10/02/2024"}, {"à", "29/02/2024"}});
    operador.Escolhe("Combustível", "GASOLINA COMUM");
    operador.Tecla(Qt::Key_F2);

    // The origin must end in the date column, since the interval is glued on after it. Both ends
    // count, so the same day twice gives that day's volume.
    const auto litros = [&](const QString& origem, QDate de, QDate ate) {
        return Db().Scalar(origem + " between :de and :ate", {{"de", de}, {"ate", ate}}).Float();
    };
    const QString compras = "select sum(i.quantidade) from compras_itens i join compras c on c.id = i.idcompra "
                            "where i.descricao = 'GASOLINA COMUM' and c.data_compra";
    // Fuellings of status 2 are left out of the sales, and the book must leave them out too.
    const QString vendas = "select sum(litros) from abastecimentos "
                           "where descricao = 'GASOLINA COMUM' and status_abastec <> 2 and data_abast";
    // The stock at the end of the day: the 3000 it starts from, plus what was bought and less what
    // was sold up to and including that day. The opening of a day is therefore this function for
    // the day before.
    const auto estoque = [&](QDate dia) {
        return 3000 + litros(compras, DiaZero(), dia) - litros(vendas, DiaZero(), dia);
    };
    const auto linha = [](QString inicio, std::initializer_list<double> volumes) {
        for (const double volume : volumes)
            inicio += " " + FormatarMilhar(volume, 3);
        return inicio;
    };

    const Pdf livro = saida.Last();
    const QString texto = livro.Text();
    const QDate inicio(2024, 2, 10), fim(2024, 2, 29);
    // Goes through the 20 days, both ends included, and asks for each a line of opening, received,
    // their sum, sold and closing. The figures come from the tables and not from the report's own
    // code, so an error carried from one day to the next shows up.
    for (QDate dia = inicio; dia <= fim; dia = dia.addDays(1)) {
        const double abertura = estoque(dia.addDays(-1)), recebido = litros(compras, dia, dia);
        EXPECT_THAT(texto, Contem(linha(dia.toString("dd/MM/yyyy"), {abertura, recebido, abertura + recebido,
                                                                     litros(vendas, dia, dia), estoque(dia)})));
    }
    // The total has just the received and the sold, as adding up daily stocks would mean nothing.
    EXPECT_THAT(texto, Contem(linha("Total do período", {litros(compras, inicio, fim), litros(vendas, inicio, fim)})));
    EXPECT_THAT(texto, Contem("bico 01 - TROCA DO BLOCO MEDIDOR"));
    EXPECT_FALSE(texto.contains("ETANOL"));
    EXPECT_THAT(livro.Collisions(), IsEmpty());
}

} // namespace
} // namespace velvora::test
