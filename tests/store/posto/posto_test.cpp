#include "store/posto/dm_posto.h"
#include "store/posto/movimento_de_combustivel.h"
#include "support/concentrador/pista.h"
#include "support/documentos/loja_de_teste.h"

#include <cmath>

namespace velvora::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

QDateTime Marco(int dia, int hora = 9)
{
    return {QDate(2024, 3, dia), QTime(hora, 0)};
}

class Posto : public TesteComBanco {
protected:
    Posto()
    {
        Configurar(PreparaLoja(db));
        MontaPista(db);
    }

    void Compra(int dia, double litros, bool finaliza = true) { Compra(Marco(dia), litros, finaliza); }
    void Compra(const QDateTime& quando, double litros, bool finaliza = true)
    {
        relogio.agora = quando;
        LancaCompra(*dados.compras, 1, litros);
        if (finaliza)
            dados.compras->Finalizar();
    }

    // Through the register, on the clock's day.
    int RegistraTanque(int numero, double capacidade, double estoque = 0)
    {
        posto.Dados_Tanques();
        posto.CdsTanques.Append(
            {{"TANQUE_NUMERO", numero}, {"ID_PRODUTO", 1}, {"CAPACIDADE", capacidade}, {"ESTOQUE_INICIAL", estoque}});
        posto.CdsTanques.Post();
        GravaDados(posto.CdsTanques);
        return db.Scalar("select id from tanques_abastec where tanque_numero = :numero", {{"numero", numero}}).Int();
    }

    TDmViduDad dados{ctx};
    TDmPosto posto{ctx};
};

TEST_F(Posto, TheBookCarriesTheStockFromDayToDay)
{
    Compra(1, 500);
    Abastece(db, "01", Marco(1), 5100.1, 100.1);
    Abastece(db, "02", Marco(2), 830, 30);
    Abastece(db, "02", Marco(2, 10), 850, 20, StatusAbastecimento::Afericao); // poured back: the stock keeps it
    Compra(11, 2000);
    Compra(11, 999, false);
    Abastece(db, "01", Marco(10, 9), 5120.1, 20, StatusAbastecimento::Afericao);
    Abastece(db, "01", Marco(10, 10), 5160.3, 40.2);
    // A new board starts the totalizer again.
    db.Insert("placas_abastec", {{"ID_BICO", 1}, {"DATA", Marco(10).date()}, {"MOTIVO", "PLACA"}, {"CPF", "123.456"}});
    Abastece(db, "01", Marco(10, 15), 9.8, 9.8, StatusAbastecimento::Pendente);
    Abastece(db, "01", Marco(13), 19.8, 10);

    const auto livro = posto::RetornaMovCombustivel(db, {Marco(3).date(), Marco(12).date()}, 1);

    ASSERT_EQ(livro.size(), 2);
    EXPECT_THAT(posto::Volumes(livro[0]), FieldsAre(1369.9, 0, 1369.9, 50, 1319.9, 0, 0, 1319.9));
    EXPECT_THAT(posto::Volumes(livro[1]), FieldsAre(1319.9, 2000, 3319.9, 0, 3319.9, 0, 0, 3319.9));
    EXPECT_THAT(livro[0].tanques.at(0).bicos,
                ElementsAre(FieldsAre("01", "1", "PLACA", "", "", "123456", 9.8, 5100.1, 20, 50),
                            FieldsAre("02", "", "", "", "", "", 850, 850, 0, 0)));
    EXPECT_EQ(livro[1].tanques.at(0).bicos.at(0).VAL_ABERT, 9.8);
    EXPECT_THAT(posto::RetornaMovCombustivel(db, {Marco(3).date(), Marco(9).date()}, 1), IsEmpty());
}

/// Each day's figures of the fuel, its tanks and nozzles, to the millilitre.
QStringList Livro(Connection& db, QDate inicio, QDate fim)
{
    QStringList dias;
    const auto ml = [](double litros) { return QString::number(std::llround(litros * 1000)); };
    for (const posto::MovimentoDoCombustivel& dia : posto::RetornaMovCombustivel(db, {inicio, fim}, 1)) {
        QString linha = dia.DATA_EMISSAO.toString(Qt::ISODate) + ' ' + ml(dia.EST_ABERTURA) + ' ' +
                        ml(dia.VOL_ENTRADA) + ' ' + ml(dia.VOL_SAIDA);
        for (const posto::MovimentoDoTanque& tanque : dia.tanques) {
            linha += QString(" T%1 %2").arg(tanque.NUM_TANQUE).arg(ml(tanque.EST_ESCRITURAL));
            for (const posto::MovimentoDoBico& bico : tanque.bicos)
                linha += ' ' + bico.NUM_BICO + ':' + ml(bico.VAL_ABERT) + ':' + ml(bico.VAL_FECHA);
        }
        dias << linha;
    }
    return dias;
}

/// A month whose stock the company closed keeps what each tank held at its end, and later books open from there for
/// as long as that closing and the tanks stand; the figures are those that the whole history gives.
TEST_F(Posto, ABookOpensFromTheLatestClosedMonthWhileItsClosingAndTheTanksStand)
{
    db.Insert("tanques_abastec", {{"TANQUE_NUMERO", 2}, {"ID_PRODUTO", 1}, {"CAPACIDADE", 5'000}});
    const QDateTime janeiro(QDate(2024, 1, 20), QTime(8, 0)), fevereiro(QDate(2024, 2, 10), QTime(8, 0));
    Compra(janeiro, 3000);
    Abastece(db, "01", janeiro.addSecs(3600), 100.5, 100.5);
    Compra(fevereiro, 1000.5);
    Abastece(db, "02", fevereiro.addSecs(3600), 40.25, 40.25);
    Abastece(db, "01", QDateTime(QDate(2024, 2, 29), QTime(22, 0)), 130.5, 30);
    Compra(4, 200);
    Abastece(db, "01", Marco(4), 150.5, 20);
    Abastece(db, "02", Marco(12), 50.25, 10);
    const auto guardados = [&] {
        return Linhas(db, "select dia, estoque, id_tanque from estoque_tanques order by dia, id_tanque");
    };

    const QStringList todoOHistorico = Livro(db, Marco(1).date(), Marco(31).date());
    const QStringList dez = Livro(db, Marco(10).date(), Marco(20).date());
    ASSERT_EQ(todoOHistorico.size(), 2);
    EXPECT_THAT(guardados(), IsEmpty()) << "February is open";

    const int fechamento = db.Insert(
        "fechamento_est", {{"MES", "02"}, {"ANO", "2024"}, {"ID_PRODUTO", 1}, {"QUANTIDADE", 0}, {"IDEMPRESA", 1}});
    EXPECT_EQ(Livro(db, Marco(1).date(), Marco(31).date()), todoOHistorico);
    // The purchases go two thirds to the first tank, which both nozzles draw from, and a third to the second.
    EXPECT_THAT(guardados(), ElementsAre("29/02/2024 3496,25 1", "29/02/2024 1333,5 2"));
    EXPECT_EQ(Livro(db, Marco(10).date(), Marco(20).date()), dez);

    // What is kept is what the books open from: a fuelling of February changed behind the book's back is not seen.
    db.Execute("update abastecimentos set litros = 1 where data_abast = '2024-02-29'");
    EXPECT_EQ(Livro(db, Marco(1).date(), Marco(31).date()), todoOHistorico);
    // Until the month's closing goes, or the tanks change.
    db.Execute("delete from fechamento_est where id = :id", {{"id", fechamento}});
    EXPECT_NE(Livro(db, Marco(1).date(), Marco(31).date()), todoOHistorico);
    db.Insert("fechamento_est",
              {{"MES", "02"}, {"ANO", "2024"}, {"ID_PRODUTO", 1}, {"QUANTIDADE", 0}, {"IDEMPRESA", 1}});
    const QStringList semOAbastecimento = Livro(db, Marco(1).date(), Marco(31).date());
    db.Execute("update tanques_abastec set estoque_inicial = 900 where tanque_numero = 1");
    // The first book after the change keeps the end of February for the tanks as they are now, whatever its period:
    // 900 + 2,000 + 667 - 100.5 - 40.25 - 1 in the first, and 1,000 + 333.5 in the second.
    Livro(db, Marco(10).date(), Marco(20).date());
    EXPECT_THAT(guardados(), ElementsAre("29/02/2024 3425,25 1", "29/02/2024 1333,5 2"));
    const QStringList comMenos = Livro(db, Marco(1).date(), Marco(31).date());
    EXPECT_NE(comMenos, semOAbastecimento);
    db.Execute("delete from estoque_tanques");
    EXPECT_EQ(Livro(db, Marco(1).date(), Marco(31).date()), comMenos) << "worked out again from the history";

    // A database made before the book kept its closings works it all out each time.
    Isql("drop table estoque_tanques;");
    EXPECT_EQ(Livro(db, Marco(1).date(), Marco(31).date()), comMenos);
}

/// At a station being set up, a tank registered before its fuel moved shares even the purchases typed in later for
/// earlier days.
TEST_F(Posto, TanksOfOneFuelShareAPurchaseByCapacity)
{
    relogio.agora = Marco(20);
    RegistraTanque(2, 20'000);
    Compra(5, 1000);

    const auto dia = posto::RetornaMovCombustivel(db, {Marco(5).date(), Marco(5).date()}, 1).at(0);

    EXPECT_EQ(dia.tanques.at(0).VOL_ENTRADA, 333.333);
    EXPECT_EQ(dia.tanques.at(1).VOL_ENTRADA, 666.667);
    EXPECT_EQ(dia.VOL_ENTRADA, 1000);
}

/// Each day's figures of the fuel and of each tank in its book: opening + purchases - sales = closing.
QStringList PorTanque(Connection& db, QDate inicio, QDate fim)
{
    const auto conta = [](const posto::Volumes& v) {
        return QString("%1+%2-%3=%4").arg(v.EST_ABERTURA).arg(v.VOL_ENTRADA).arg(v.VOL_SAIDA).arg(v.EST_ESCRITURAL);
    };
    QStringList dias;
    for (const posto::MovimentoDoCombustivel& dia : posto::RetornaMovCombustivel(db, {inicio, fim}, 1)) {
        QString linha = dia.DATA_EMISSAO.toString("dd/MM ") + conta(dia) + " |";
        for (const posto::MovimentoDoTanque& tanque : dia.tanques)
            linha += QString(" T%1 ").arg(tanque.NUM_TANQUE) + conta(tanque);
        dias << linha;
    }
    return dias;
}

/// A tank registered for a fuel with years behind it is in the book from that day on, holding what the user said it
/// held, and shares only the purchases from then: the first tank's figures are what they would have been without
/// it, and the closing kept before it joined still stands.
TEST_F(Posto, ATankThatJoinsAFuelWithHistoryLeavesWhatTheOthersHeldBeforeIt)
{
    int nota = 0;
    const auto compra = [&](QDate dia, double litros) {
        const int id =
            db.Insert("compras", {{"IDEMPRESA", 1}, {"CONFIRMADA", "S"}, {"NOTA", ++nota}, {"DATA_COMPRA", dia}});
        db.Insert("compras_itens", {{"IDCOMPRA", id}, {"IDPRODUTO", 1}, {"QUANTIDADE", litros}});
    };
    const auto fecha = [&](const char* mes) {
        db.Insert("fechamento_est",
                  {{"MES", mes}, {"ANO", "2024"}, {"ID_PRODUTO", 1}, {"QUANTIDADE", 0}, {"IDEMPRESA", 1}});
    };
    // From January 2020, 3,000 litres bought on each 5th and 2,950 sold on each 20th: tank 1 (of 10,000 litres, 1,000
    // at the start) holds 1,000 + 50 months x 50 = 3,500 at the end of February 2024.
    double encerrante = 0;
    for (QDate mes(2020, 1, 1); mes < QDate(2024, 3, 1); mes = mes.addMonths(1)) {
        compra(mes.addDays(4), 3000);
        Abastece(db, "01", {mes.addDays(19), QTime(9, 0)}, encerrante += 2950, 2950);
    }
    fecha("02");
    compra(Marco(5).date(), 3000);
    ASSERT_EQ(PorTanque(db, Marco(1).date(), Marco(9).date()),
              QStringList("05/03 3500+3000-0=6500 | T1 3500+3000-0=6500"));

    // On the 10th, tank 2 (2,500 litres, 800 in it) joins behind nozzle 03.
    relogio.agora = Marco(10);
    const int tanque2 = RegistraTanque(2, 2500, 800);
    db.Insert("bicos_abastec", {{"BICO_CONCENTRADOR", "03"}, {"ID_TANQUE", tanque2}, {"ID_BOMBA", 1}});
    // 2,000 litres shared 10,000 to 2,500: 1,600 and 400.
    compra(Marco(15).date(), 2000);
    Abastece(db, "01", Marco(20), encerrante += 2950, 2950);
    Abastece(db, "03", Marco(20), 300, 300);
    // Behind the book's back: seen only by a book that works the history out again.
    db.Execute("update abastecimentos set litros = 1 where data_abast = '2020-01-20'");

    EXPECT_EQ(PorTanque(db, Marco(1).date(), Marco(31).date()),
              QStringList({"05/03 3500+3000-0=6500 | T1 3500+3000-0=6500",
                           "15/03 7300+2000-0=9300 | T1 6500+1600-0=8100 T2 800+400-0=1200",
                           "20/03 9300+0-3250=6050 | T1 8100+0-2950=5150 T2 1200+0-300=900"}));
    EXPECT_EQ(posto::EstoqueEscritural(db, 1, Marco(31).date(), 1), 6050);

    // April's book keeps the end of March for both tanks, and shares its purchase four to one.
    fecha("03");
    compra({2024, 4, 5}, 2500);
    EXPECT_EQ(PorTanque(db, {2024, 4, 1}, {2024, 4, 30}),
              QStringList("05/04 6050+2500-0=8550 | T1 5150+2000-0=7150 T2 900+500-0=1400"));
    EXPECT_THAT(Linhas(db, "select dia, estoque, id_tanque from estoque_tanques where dia > '2024-03-01' order by 3"),
                ElementsAre("31/03/2024 5150 1", QString("31/03/2024 900 %1").arg(tanque2)));
}

TEST_F(Posto, TheConcentratorIsOpenedOnceAndAgainAfterAFailure)
{
    const ConcentradorDeTeste concentrador(pasta, "01 00123456\n");
    EXPECT_EQ(posto.RetornaEncBicoConcentrador("01"), 0) << "no options";
    db.Insert("config_posto",
              {{"TIPO_CBC", 1}, {"PORTA_CBC", 2}, {"BIBLIOTECA_CBC", "ausente.so"}, {"DECIMAIS_ENCERRANTE", 2}});
    EXPECT_EQ(posto.RetornaEncBicoConcentrador("01"), 0) << "no library";
    EXPECT_NO_THROW(posto.FechaSerial());

    db.Update("config_posto", {{"ID", 1}}, {{"BIBLIOTECA_CBC", concentrador.biblioteca}});
    EXPECT_EQ(posto.RetornaEncBicoConcentrador("01"), 1234.56);
    EXPECT_EQ(posto.RetornaEncBicoConcentrador("02"), 0);
    EXPECT_EQ(posto.RetornaEncBicoConcentrador("01"), 1234.56);
    EXPECT_THAT(concentrador.Chamadas(), ElementsAre("InicializaSerial 2", "LeSTEncerrante L 01", "LeSTEncerrante L 02",
                                                     "FechaSerial", "InicializaSerial 2", "LeSTEncerrante L 01"));

    db.Update("config_posto", {{"ID", 1}}, {{"PORTA_CBC", concentrador.portaOcupada}});
    EXPECT_EQ(posto.RetornaEncBicoConcentrador("01"), 0);
    db.Update("config_posto", {{"ID", 1}}, {{"PORTA_CBC", 0}, {"IP_CBC", "10.0.0.9"}});
    EXPECT_EQ(posto.RetornaEncBicoConcentrador("01"), 1234.56);
    EXPECT_THAT(concentrador.Chamadas(),
                ElementsAre("FechaSerial", "InicializaSerial 9", "InicializaSocket 10.0.0.9", "LeSTEncerrante L 01"));
}

} // namespace
} // namespace velvora::test
