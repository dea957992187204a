/*
 * Opens the company configuration window in a test harness, works it with keys, clicks and field
 * labels, and checks both what the window answers and what reaches the database. The company and
 * its configuration are two rows with separate save actions: F4 writes the first, "Confirmar" the
 * second, and the tests read the tables between the two. Most tests begin with Abre, which
 * supplies the technical data row that the window otherwise asks for. Expected values are read
 * from the company with id 1, the one the window starts on.
 */
#include "app/configuracoes/frm_configuracoes.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/registro_fiscal.h"
#include "shell/tabelas_fiscais.h"
#include "support/ui/teste_de_janela.h"

#include <QLineEdit>

namespace velvora::test {
namespace {

class Configuracoes : public TesteDeJanela {
protected:
    // The empty dados_tecnicos row must exist before the window opens, or it starts on the page
    // "Dados Tecnicos". escolheCliente stands in for the customer search and is moved into the
    // window.
    void Abre(EscolhaDeCliente escolheCliente = {})
    {
        db.Insert("dados_tecnicos", {});
        operador.Abre<TFrmConfiguracoes>(dados, std::move(escolheCliente));
    }
    // Selects again on every call, so the same expression before and after a save shows the
    // change.
    Value Empresa(const char* coluna) { return db.SelectRow("select * from empresa where id = 1")[coluna]; }
    Value Config(const char* coluna) { return db.SelectRow("select * from config where id_empresa = 1")[coluna]; }

    TDmViduDad dados{ctx};
};

TEST_F(Configuracoes, TheStateSetsTheProfileAndTheCityCodeIsCheckedOrLookedUp)
{
    Abre();
    operador.Escolhe("UF", "BA");
    // A second state right after the first: the profile has to follow the latest choice.
    operador.Escolhe("UF", "SE");
    EXPECT_EQ(operador.Le("Perfil"), "Z");

    // 2899999 begins with the same two digits as the valid 2806701, so a check of the state's
    // prefix alone would let it pass.
    operador.Preenche("Cód Municipio", "2899999");
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(operador.Ok(), "O código da cidade informado é inválido. Verifique!!!");

    // With the code emptied, the city's name finds it: "são cristóvão", in lower case, ends as
    // 2806701 in the saved row.
    operador.Preenche("Cód Municipio", "");
    operador.Tecla(Qt::Key_Return);
    operador.Preenche("Cidade", "são cristóvão");
    operador.Tecla(Qt::Key_Return);
    operador.Tecla(Qt::Key_Return);
    // Closing with unsaved changes is refused with a message and the window stays open, so F4 can
    // still save.
    operador.Tecla(Qt::Key_F10);
    EXPECT_THAT(operador.Ok(), Contem("confirmar ou cancelar"));
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(Empresa("COD_MUNICIPIO").Text(), "2806701");
    EXPECT_EQ(Empresa("PERFIL_PAFECF").Text(), "Z");

    operador.Tecla(Qt::Key_F10); // and no box asks for a restart that nothing needs
    EXPECT_EQ(operador.Titulo(), "");
}

// As a customer's: the fiscal files would carry it.
TEST_F(Configuracoes, TheCompanysCnpjOrCpfIsSavedOnlyWithItsRightCheckDigits)
{
    Abre();
    // For 11.222.333/0001 the check digits are 81: 00 has both wrong, 82 just the last, and the
    // third case is one digit short. For 123.456.789 the first weighted sum is 210, remainder 1 by
    // 11, giving 0; the second is 255, remainder 2, giving 9.
    const std::pair<const char*, bool> casos[] = {{"11222333000100", false},
                                                  {"11.222.333/0001-82", false},
                                                  {"1122233300018", false},
                                                  {"123.456.789-00", false},
                                                  {"123.456.789-09", true},
                                                  {"11.222.333/0001-81", true},
                                                  {"", true}};
    for (const auto& [documento, aceito] : casos) {
        operador.Preenche("Documento (CNPJ/CPF)", documento);
        operador.Tecla(Qt::Key_F4);
        if (!aceito) {
            EXPECT_EQ(operador.Ok(), "O Documento informado é inválido. Verifique!!!") << documento;
        }
        // The document is stored as typed, punctuation included. The empty one follows an accepted
        // one, so the row matches it only if the save really cleared the column.
        EXPECT_EQ(Empresa("CNPJ_CPF").Text() == documento, aceito) << documento;
    }
}

TEST_F(Configuracoes, TheConfigurationIsConfirmedApartFromTheCompany)
{
    Abre([] { return 42; });
    operador.Aba("Config. Geral");
    EXPECT_FALSE(operador.Habilitado("Confirmar"));
    // Left empty, the setting allows negative stock, and its box says so; so does a group of an empty number.
    EXPECT_TRUE(Config("ESTOQUE_NEGATICO").IsNull());
    EXPECT_EQ(operador.Le("Permite Estoque Negativo"), "S");
    EXPECT_EQ(operador.Le("Modelo Pedido"), "0 - DAV");
    operador.Marca("Permite Estoque Negativo", false);
    operador.Clica("Consultar");
    operador.Preenche("Frase", "segredo");
    for (const char* coluna : {"NFSE_SENHA", "NFSE_FRASE"})
        EXPECT_EQ(operador.JanelaDoTopo()->findChild<QLineEdit*>(coluna)->echoMode(), QLineEdit::Password);

    // F4 saves the company alone: the customer 42 is already chosen, yet CLIENTE_PADRAO stays null
    // until "Confirmar".
    operador.Tecla(Qt::Key_F4);
    EXPECT_TRUE(Config("CLIENTE_PADRAO").IsNull());
    operador.Clica("Confirmar");
    EXPECT_EQ(Config("CLIENTE_PADRAO").Int(), 42);
    EXPECT_EQ(Config("ESTOQUE_NEGATICO").Text(), "N");
    EXPECT_EQ(Config("NFSE_FRASE").Text(), "segredo");

    operador.Escolhe("Tipo de Empresa", "2 - Bar e Restaurante");
    operador.Aba("Outras configurações");
    operador.Escolhe("Tipo de Comissão", "2 - Por Faixa");
    EXPECT_TRUE(operador.Visivel("Tijolo"));
    EXPECT_FALSE(operador.Visivel("Domingo"));
    // Cancelling takes back the choices made since the last confirmation, and the visible fields
    // follow.
    operador.Clica("Cancelar");
    EXPECT_FALSE(operador.Visivel("Tijolo"));
    EXPECT_TRUE(operador.Visivel("Domingo"));
}

TEST_F(Configuracoes, ANewCompanyGetsItsConfigurationRowAndACancelledOneLeavesNothing)
{
    Abre();
    operador.Tecla(Qt::Key_F2);
    operador.Tecla(Qt::Key_F5);
    operador.Sim();
    // Cancelling the new company returns to company 1.
    EXPECT_EQ(ctx.IdEmpresaAtual, 1);

    operador.Tecla(Qt::Key_F2);
    operador.Digita("Filial");
    operador.Marca("Grade de produtos");
    operador.Tecla(Qt::Key_F4);
    // The join counts companies that have a configuration row, the next query counts all
    // companies. Both being 2 means that "Filial" got its row and the cancelled company left none
    // behind.
    EXPECT_EQ(db.Scalar("select count(*) from empresa e join config c on c.id_empresa = e.id").Int(), 2);
    EXPECT_EQ(db.Scalar("select count(*) from empresa").Int(), 2);
    // The box was marked for "Filial", so company 1 must not have received it.
    EXPECT_FALSE(Config("GRADE_PRODUTOS").Flag());
}

// The defaults of sales are chosen among the classifications of sales, and that of purchases among purchases'.
TEST_F(Configuracoes, EachDefaultClassificationIsChosenAmongThoseOfItsMovement)
{
    for (const auto& [descricao, movimento] : {std::pair{"VENDA", 1}, {"COMPRA", 0}, {"DEVOLUÇÃO", 1}})
        db.Insert("classificacao", {{"DESCRICAO", descricao}, {"TIPO_MOVIMENTO", movimento}});
    Abre();
    operador.Aba("Config. Geral");
    // Movement 1 is sales and 0 purchases. DEVOLUÇÃO was inserted last but is listed first, so the
    // names come sorted.
    for (const char* lista : {"Classificação", "Classificação NFCe"})
        EXPECT_EQ(operador.Opcoes(lista), QStringList({"DEVOLUÇÃO", "VENDA"})) << lista;
    EXPECT_EQ(operador.Opcoes("Classificação de compra"), QStringList{"COMPRA"});
}

TEST_F(Configuracoes, MissingTechnicalDataAreAskedForFirst)
{
    // Opened directly instead of through Abre, so that dados_tecnicos is empty.
    operador.Abre<TFrmConfiguracoes>(dados);
    EXPECT_EQ(operador.AbaAtual(), "Dados Tecnicos");
    operador.Clica("Confirmar");
    EXPECT_EQ(operador.Sim(), "Confirma os dados técnicos?");
    EXPECT_THAT(operador.Ok(), Contem("EMPRESA"));

    // A single character is enough for each field; the check is for presence.
    for (const char* coluna : {"EMPRESA", "NR_LAUDO_TECNICO", "CNPJ", "INSCEST", "INSCMUN", "DENOMINACAO", "PAFECF",
                               "VERSAO", "MD5", "VERSAO_ERPAFECF", "CONTATO", "ENDERECO", "TELEFONE"})
        operador.Preenche(coluna, "1");
    operador.Clica("Confirmar");
    operador.Sim();
    // Confirming also signs the row, and the company's page then becomes reachable.
    EXPECT_TRUE(VerificaMD5Registro(db, RegistroFiscal::DadosTecnicos));
    EXPECT_TRUE(operador.Visivel("Razão Social"));
}

} // namespace
} // namespace velvora::test
