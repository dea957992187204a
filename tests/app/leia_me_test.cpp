// What the README tells a newcomer to do, step by step through the main window: its first steps, from an empty folder
// to a settled instalment; then, with the sample installation, the fiscal menu, the cash day, an order on terms, its
// first instalment settled, and a SPED file.
#include "sample_db/mes_de_negocios.h"
#include "shell/contexto.h"
#include "support/app/programa.h"
#include "support/fixtures.h"

#include <QDir>

namespace velvora::test {
namespace {

// Types into the field that has the focus and moves on.
void Responde(Operador& operador, const QString& texto)
{
    operador.Digita(texto);
    operador.Tecla(Qt::Key_Return);
}

// In a register window: a new row with its first field, whatever `detalhes` fills in, F4, and F10 to close.
void Registra(
    Operador& operador, const QString& nome, const std::function<void()>& detalhes = [] {})
{
    operador.Tecla(Qt::Key_F2);
    operador.Digita(nome);
    detalhes();
    operador.Tecla(Qt::Key_F4);
    operador.Tecla(Qt::Key_F10);
}

// In "Abre caixa": the employee and the opening value.
void AbreOCaixa(Operador& operador, const QString& funcionario)
{
    operador.Escolhe("Funcionário", funcionario);
    operador.Preenche("Valor de Abertura", "100");
    operador.Clica("Confirmar");
    operador.Tecla(Qt::Key_F10);
}

// In a new order: three of the product for customer 1, then F8 to its page "Pagamento".
void LancaTres(Operador& operador, const QString& produto)
{
    operador.Preenche("IDCLIENTE", "1");
    operador.Tecla(Qt::Key_Return);
    operador.Preenche("Código do Produto", produto);
    operador.Tecla(Qt::Key_Return);
    Responde(operador, "3");
    operador.Sim();
    operador.Tecla(Qt::Key_F8);
    EXPECT_EQ(operador.AbaAtual(), "Pagamento");
}

void Finaliza(Operador& operador)
{
    operador.Tecla(Qt::Key_F8);
    operador.Sim();
    EXPECT_EQ(operador.Ok(), "Pedido fechado com sucesso!!!");
    operador.Tecla(Qt::Key_F10);
}

// In "Contas a Receber", the first open instalment settled at the amount that the window proposes, which it answers.
QString QuitaPrimeiraParcela(Operador& operador)
{
    operador.Clica("Contas a Receber");
    operador.Escolhe("Status", "0 - Em Aberto");
    operador.Preenche("Localizar", "");
    operador.Tecla(Qt::Key_Return);
    operador.Clica("Quitar conta");
    // The amount due is proposed once the values are reached.
    operador.Clica("Valor Pago (=)");
    const QString proposto = operador.Le("Valor Pago (=)");
    operador.Tecla(Qt::Key_F4);
    operador.FechaJanela();
    return proposto;
}

class LeiaMe : public TesteDoPrograma {
protected:
    int Contas(const QString& condicao)
    {
        return Db().Scalar("select count(*) from contas where tipo = 0 and " + condicao).Int();
    }

    PastaTemporaria destino;
};

TEST_F(LeiaMe, FromTheFiscalMenuToASpedFile)
{
    // As scripts/sample-db makes it: a month that ended yesterday.
    RelogioFixo ontem;
    ontem.agora = relogio.agora.addDays(-1);
    Contexto amostra(Ctx().instalacao, Db(), ontem, Ctx().prompts);
    amostra.IdEmpresaAtual = Ctx().IdEmpresaAtual;
    amostra::CriaMesFiscal(amostra);
    Ctx().config = amostra.config;
    const int emAberto = Contas("status = 0");

    // The fiscal menu, while the day's cash is not open yet.
    operador.Clica("Caixa");
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(operador.Titulo(), "Abre caixa");
    operador.Tecla(Qt::CTRL | Qt::ALT | Qt::Key_M);
    EXPECT_EQ(operador.Titulo(), "Menu Fiscal");
    operador.Tecla(Qt::Key_F10);
    EXPECT_EQ(operador.Titulo(), "Abre caixa");

    // The cash day.
    AbreOCaixa(operador, "ANA PAULA RIBEIRO");

    // An order on 30/60/90 days, chosen on its page "Pagamento".
    operador.Clica("Pedidos");
    operador.Tecla(Qt::Key_F2);
    LancaTres(operador, "2");
    operador.Escolhe("Forma de Pagamento *", "30/60/90 DIAS");
    Finaliza(operador);
    ASSERT_EQ(Contas("status = 0"), emAberto + 3);

    // Its first instalment, settled in "Contas a Receber".
    EXPECT_NE(QuitaPrimeiraParcela(operador), "0,00");
    EXPECT_EQ(Contas("status = 0"), emAberto + 2);
    EXPECT_TRUE(Db().Exists("select 1 from caixa_mov m join caixa c on c.id = m.id_caixa where c.fechado = 'N' "
                            "and m.dc = 'C' and m.valor > 0"));

    // The SPED file, with the password of the README, says where it is.
    operador.Menu("GeradorSPEDFiscaleConstrinuies1");
    operador.Preenche("Senha de Acesso", "582");
    operador.Tecla(Qt::Key_Return);
    operador.Aba("2 - Configurações");
    operador.Preenche("Pasta para gravação do arquivo", destino.Caminho());
    operador.Clica("F2 - Grava Configuração");
    operador.Preenche("Cód.Empresa", "1");
    operador.Preenche("De", "01/02/2024");
    operador.Preenche("à", "29/02/2024");
    operador.Aba("SPED ICMS/IPI (EFD)");
    operador.Clica("F2 - Gerar Arquivo SPED");
    const QStringList arquivos = QDir(destino.Caminho()).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_EQ(operador.Ok(), "Arquivo gerado com sucesso!\n\n" + destino.Caminho(arquivos.first()));
    operador.Tecla(Qt::Key_F10);
}

// The README's "First steps" as a newcomer reads them, with nothing that they do not say.
class PrimeirosPassos : public testing::Test, public ProgramaDeTeste {};

TEST_F(PrimeirosPassos, FromAnEmptyFolderToASettledInstalment)
{
    // 1. The company, then the start again.
    Inicia();
    EXPECT_THAT(operador.Ok(), Contem("arquivo de configuração de NFSe"));
    EXPECT_EQ(operador.AbaAtual(), "Dados Tecnicos");
    operador.Aba("Dados da Empresa");
    operador.Preenche("Razão Social", "MERCADO DA ESQUINA LTDA");
    operador.Escolhe("UF", "SP");
    operador.Tecla(Qt::Key_F4);
    operador.Tecla(Qt::Key_F10);
    EXPECT_EQ(operador.Ok(), "O aplicativo será reiniciado!!!");

    // 2. ADMIN, with the password of the README.
    Entra("ADMIN", "582");
    ASSERT_TRUE(Rodando());
    AjustaJanelaPrincipal();
    const QString senhaInicial = Db().Scalar("select senha from usuarios").Text();
    operador.Clica("Usuarios");
    operador.Aba("Cadastro");
    operador.Preenche("Senha", "balcao7");
    operador.Preenche("Confirma Senha", "balcao7");
    operador.Tecla(Qt::Key_F4);
    operador.Tecla(Qt::Key_F10);
    EXPECT_NE(Db().Scalar("select senha from usuarios").Text(), senhaInicial);

    // 3. An employee, a customer, a group and a product, a classification and a payment form.
    operador.Clica("Funcionários");
    Registra(operador, "Joana Dias");

    operador.Clica("Clientes");
    operador.Clica("Novo");
    operador.Preenche("Nome", "maria");
    operador.Preenche("CNPJ/CPF", "52998224725");
    operador.Preenche("Cidade", "campinas");
    operador.Escolhe("UF", "SP");
    operador.Preenche("Cod.IBGE", "");
    operador.Tecla(Qt::Key_Tab);
    operador.DuploClique("CAMPINAS");
    EXPECT_EQ(operador.Le("Cod.IBGE"), "3509502");
    operador.Tecla(Qt::Key_F4);
    operador.Clica("Fechar");

    operador.Menu("Grupos e SubGrupos");
    Registra(operador, "mercearia");

    operador.Clica("Produtos");
    operador.Clica("Novo");
    operador.Preenche("Descrição", "arroz");
    operador.Preenche("Cód. NCM", "10063021");
    operador.Escolhe("Grupo", "MERCEARIA");
    operador.Preenche("R$Venda", "20");
    // A new company is of the Simples Nacional, whose sales go under a CSOSN.
    operador.Escolhe("CSOSN", "102 - Tributada pelo Simples Nacional sem permissão de crédito");
    operador.Tecla(Qt::Key_F4);
    operador.Clica("Fechar");
    ASSERT_TRUE(Db().Exists("select 1 from produtos where descricao = 'ARROZ'"));

    operador.Menu("Cadastrar Classificação");
    Registra(operador, "venda", [this] {
        operador.Escolhe(" Movimento de: ", "1 - Saída");
        operador.Escolhe(" Tipo ", "0 - Pedido/Compra");
        operador.Marca("Movimenta Estoque");
    });
    operador.Menu("Cadastrar Formas de Pagamento");
    Registra(operador, "a prazo", [this] {
        operador.Preenche("Forma de Pagamento (Quandidade de Dias separados por \"/\")", "30/60/90");
        operador.Preenche("Quant.Pagtos", "3");
        operador.Escolhe(" Tipo de Pagamento ", "1 - A Prazo");
        operador.Marca("Gerar Contas a Pagar / Receber");
    });

    // 4. The cash day; the seller, the classification and the payment form made the order defaults, which hold at
    // once; then an order.
    operador.Clica("Caixa");
    operador.Tecla(Qt::Key_F2);
    AbreOCaixa(operador, "JOANA DIAS");

    operador.Menu("Configuração");
    EXPECT_THAT(operador.Ok(), Contem("arquivo de configuração de NFSe"));
    operador.Aba("Config. Geral");
    operador.Escolhe("Vendedor", "JOANA DIAS");
    operador.Escolhe("Classificação", "VENDA");
    operador.Escolhe("Forma de Pagto.", "A PRAZO");
    operador.Clica("Confirmar");
    operador.Tecla(Qt::Key_F10);

    operador.Clica("Pedidos");
    operador.Tecla(Qt::Key_F2);
    operador.Informa("1"); // the order's number, while the configuration numbers none
    LancaTres(operador, "1");
    EXPECT_EQ(operador.Le("Forma de Pagamento *"), "A PRAZO");
    Finaliza(operador);
    ASSERT_EQ(Db().Scalar("select count(*) from contas where tipo = 0 and status = 0"), 3);

    // 5. The first instalment, settled into the open cash day.
    EXPECT_EQ(QuitaPrimeiraParcela(operador), "20,00");
    EXPECT_EQ(Db().Scalar("select count(*) from contas where tipo = 0 and status = 0"), 2);
    EXPECT_TRUE(Db().Exists("select 1 from caixa_mov m join caixa c on c.id = m.id_caixa where c.fechado = 'N' "
                            "and m.dc = 'C' and m.valor = 20"));
}

} // namespace
} // namespace velvora::test
