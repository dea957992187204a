#include "store/posto/dm_posto.h"
#include "store/posto/movimento_de_combustivel.h"
#include "support/concentrador/pista.h"
#include "support/documentos/loja_de_teste.h"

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

    void Compra(int dia, double litros, bool finaliza = true)
    {
        relogio.agora = Marco(dia);
        LancaCompra(*dados.compras, 1, litros);
        if (finaliza)
            dados.compras->Finalizar();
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

TEST_F(Posto, TanksOfOneFuelShareAPurchaseByCapacity)
{
    db.Insert("tanques_abastec", {{"TANQUE_NUMERO", 2}, {"ID_PRODUTO", 1}, {"CAPACIDADE", 20'000}});
    Compra(5, 1000);

    const auto dia = posto::RetornaMovCombustivel(db, {Marco(5).date(), Marco(5).date()}, 1).at(0);

    EXPECT_EQ(dia.tanques.at(0).VOL_ENTRADA, 333.333);
    EXPECT_EQ(dia.tanques.at(1).VOL_ENTRADA, 666.667);
    EXPECT_EQ(dia.VOL_ENTRADA, 1000);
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
