/*
 * Saves contacts through TDmClientes into a test database and reads the rows back with SQL. Grava
 * opens the contact set for id 0 before it appends, so each call adds a separate contact instead
 * of changing the last one. The last test uses no contacts and covers the state and city tables.
 */
#include "commercial/cadastros/dm_clientes.h"

#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

struct ClientesTest : TesteComBanco {
    void Grava(const Params& contato)
    {
        clientes.Dados_Contato(0);
        clientes.CdsContatos.Append(contato);
        GravaDados(clientes.CdsContatos);
    }

    TDmClientes clientes{ctx};
};

TEST_F(ClientesTest, SavingCompletesTheDeliveryAddressAndRemembersTheStreetOnce)
{
    // END_ENTREGA is left out, so saving copies RUA A into it; GUARUJÁ is given and must not be
    // overwritten by SANTOS.
    Grava({{"ENDERECO", "RUA A"}, {"CEP_END", "01001000"}, {"CIDADE_END", "SANTOS"}, {"CID_END_ENTREGA", "GUARUJÁ"}});
    Grava({{"ENDERECO", "RUA A"}, {"CEP_END", "01001000"}});
    Grava({{"NOME", "SEM ENDEREÇO"}});
    Grava({{"NOME", "TAMBÉM SEM"}});

    const Row contato = db.SelectRow("select * from contato order by id");
    EXPECT_EQ(contato["END_ENTREGA"], "RUA A");
    EXPECT_EQ(contato["CID_END_ENTREGA"], "GUARUJÁ");
    EXPECT_EQ(contato["DATA_CAD"], relogio.DataAtual());
    EXPECT_EQ(contato["SINCRONIZADO"], "N");
    // Four saves leave two rows: the shared street, and one blank row for the two contacts without
    // an address, which shows as nothing after the comma.
    EXPECT_EQ(db.Scalar("select list(cep || cidade) from endereco"), "01001000SANTOS,");
}

TEST_F(ClientesTest, AKindIncludesTheContactsOfBothKinds)
{
    Grava({{"TIPO_CONTATO", TipoContato::Cliente}});
    Grava({{"TIPO_CONTATO", TipoContato::Fornecedor}});
    Grava({});
    // The contact saved without a kind counts as "A" and belongs to both lists: C is 1 + 1 = 2, F
    // likewise, and an empty kind lists all 3.
    for (const auto& [tipo, quantos] : {std::pair{"C", 2}, {"F", 2}, {"A", 1}, {"", 3}}) {
        clientes.Dados_Contato(tipo);
        EXPECT_EQ(clientes.CdsContatos.RecordCount(), quantos) << tipo;
    }

    clientes.CdsContatos.Last();
    clientes.Dados_ContatoADC(3);
    clientes.CdsContatosADC.Append({{"NOME", "SÓCIO"}});
    GravaDados(clientes.CdsContatosADC);
    EXPECT_TRUE(clientes.Dados_ContatoADC(3));
}

TEST_F(ClientesTest, KnowsTheStatesAndCities)
{
    db.Execute("delete from cod_uf_ibge");
    clientes.Gera_UF();
    EXPECT_EQ(clientes.CdsUF.RecordCount(), 27);
    clientes.CdsUF.Locate("UF", "RO");
    EXPECT_EQ(clientes.CdsUF.Current().Values(), (QList<Value>{"11", "RO", "RONDONIA", QDate(2008, 1, 1)}));
    EXPECT_FALSE(retorna_Descricao("EX"));

    db.Insert("cod_mun_ibge",
              {{"COD_UF", "99"}, {"COD_MUNICIPIO", "99998"}, {"UF", "X"}, {"MUNICIPIO", "X"}, {"UF_SIGLA", "XX"}});
    // The full code is the state's followed by the city's, 99 + 99998; one digit more finds
    // nothing. With false the state's letters are sought instead.
    EXPECT_TRUE(clientes.Dados_CodCidade("9999998", true));
    EXPECT_FALSE(clientes.Dados_CodCidade("99999981", true));
    EXPECT_TRUE(clientes.Dados_CodCidade("XX", false));
}

} // namespace
} // namespace velvora::test
