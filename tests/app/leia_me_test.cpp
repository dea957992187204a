// What the README tells a newcomer to do with the sample installation, step by step through the main window: the
// fiscal menu, the cash day, an order on terms, its first instalment settled, and a SPED file.
#include "sample_db/mes_de_negocios.h"
#include "shell/contexto.h"
#include "support/app/programa.h"

#include <QDir>

namespace velvora::test {
namespace {

class LeiaMe : public TesteDoPrograma {
protected:
    void Responde(const QString& texto)
    {
        operador.Digita(texto);
        operador.Tecla(Qt::Key_Return);
    }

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
    operador.FechaJanela();

    // The cash day: the employee and the opening value.
    operador.Escolhe("Funcionário", "ANA PAULA RIBEIRO");
    operador.Preenche("Valor de Abertura", "100");
    operador.Clica("Confirmar");
    operador.Tecla(Qt::Key_F10);

    // An order on 30/60/90 days, chosen on its page "Pagamento".
    operador.Clica("Pedidos");
    operador.Tecla(Qt::Key_F2);
    operador.Preenche("IDCLIENTE", "1");
    operador.Tecla(Qt::Key_Return);
    operador.Preenche("Código do Produto", "2");
    operador.Tecla(Qt::Key_Return);
    Responde("3");
    operador.Sim();
    operador.Tecla(Qt::Key_F8);
    EXPECT_EQ(operador.AbaAtual(), "Pagamento");
    operador.Escolhe("Forma de Pagamento *", "30/60/90 DIAS");
    operador.Tecla(Qt::Key_F8);
    operador.Sim();
    EXPECT_EQ(operador.Ok(), "Pedido fechado com sucesso!!!");
    operador.Tecla(Qt::Key_F10);
    ASSERT_EQ(Contas("status = 0"), emAberto + 3);

    // Its first instalment, settled in "Contas a Receber".
    operador.Clica("Contas a Receber");
    operador.Escolhe("Status", "0 - Em Aberto");
    operador.Preenche("Localizar", "");
    operador.Tecla(Qt::Key_Return);
    operador.Clica("Quitar conta");
    // The amount due is proposed once the values are reached.
    operador.Clica("Valor Pago (=)");
    EXPECT_NE(operador.Le("Valor Pago (=)"), "0,00");
    operador.Tecla(Qt::Key_F4);
    operador.FechaJanela();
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

} // namespace
} // namespace velvora::test
