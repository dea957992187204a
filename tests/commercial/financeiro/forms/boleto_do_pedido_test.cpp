// An order's instalment paid by bank slip, from the order window to the bank's return, through the windows.
#include "base/arquivos.h"
#include "commercial/financeiro/forms/banco_do_brasil.h"
#include "commercial/financeiro/forms/frm_gerar_faturas.h"
#include "commercial/pedidos/forms/frm_lanc_pedidos.h"
#include "support/boleto/cnab400/cnab400_bb.h"
#include "support/boleto/retornos.h"
#include "support/documentos/loja_de_teste.h"
#include "support/pdf/pdf.h"
#include "support/ui/teste_de_janela.h"

#include <QDir>
#include <QFileDialog>

namespace velvora {
namespace {

using test::Contem;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

class BoletoDoPedido : public test::TesteDeJanela {
protected:
    BoletoDoPedido()
    {
        Configurar(test::PreparaLoja(db));
        Configurar(
            {{"CARTEIRA", "17"}, {"ESPECIE", "DM"}, {"CONT_REMESSA", 7}, {"PATH_REMESSA", pasta.Caminho("remessas/")}});
        test::InsereBancoDoBrasil(db, "345", "X");
        // A supplier's bill of the same day, which is no charge of the shop's.
        db.Insert("contas", {{"IDCONTATO", 4},
                             {"IDEMPRESA", 1},
                             {"TIPO", 1},
                             {"NUMCONTA", "881"},
                             {"SERIE", 1},
                             {"DATA_LANC", relogio.DataAtual()},
                             {"VALOR_CONTA", 190},
                             {"CONTATO", "FORNECEDOR"}});
    }

    // By keys: an order of three of product 1 on the default 30/60/90 days by slip, closed.
    void FechaPedido()
    {
        operador.Abre<TFrmLancPedidos>(dados, saida);
        operador.Tecla(Qt::Key_F2);
        for (const char* texto : {"1", "2", "1", "3"}) {
            operador.Digita(texto);
            operador.Tecla(Qt::Key_Return);
        }
        operador.Sim();
        operador.Tecla(Qt::Key_F8);
        operador.Tecla(Qt::Key_F8);
        operador.Sim();
        EXPECT_EQ(operador.Ok(), "Pedido fechado com sucesso!!!");
        operador.Tecla(Qt::Key_F10);
        ASSERT_EQ(Contas("tipo = 0 and idpedido > 0 and nosso_numero is null"), 3);
    }

    void AbreCobrancas()
    {
        operador.Abre<TFrmGerarFaturas>(dados, saida);
        operador.Escolhe("Selecione o Banco", "BANCO DO BRASIL");
    }

    // The nosso número that the printed slip carries in its bar code's free field.
    QString ImprimeSelecionado()
    {
        const size_t antes = saida.jobs.size();
        operador.Clica("Imprimir Cobrança");
        operador.Sim();
        EXPECT_EQ(saida.jobs.size(), antes + 1);
        return test::BoletoLido(saida.Last().Codes(1).value(0)).campoLivre.mid(13, 10);
    }

    // The nosso número of each title of the remittance, as the bank reads it.
    QStringList NossosNumerosDaRemessa(const QString& nome)
    {
        const test::cnab400::ArquivoBb arquivo =
            test::cnab400::LerArquivoBb(LerArquivo(pasta.Caminho("remessas/" + nome)));
        EXPECT_THAT(arquivo.erros, testing::IsEmpty());
        EXPECT_EQ(arquivo.convenio, "1234567");
        QStringList numeros;
        for (const test::cnab400::DetalheBb& detalhe : arquivo.detalhes) {
            EXPECT_EQ(detalhe.ocorrencia, 1) << "an entry";
            EXPECT_EQ(detalhe.valor, 2590);
            EXPECT_EQ(detalhe.carteira, "17");
            numeros << detalhe.nossoNumero;
        }
        return numeros;
    }

    QStringList Remessas() { return QDir(pasta.Caminho("remessas")).entryList(QDir::Files, QDir::Name); }
    int Contas(const QString& condicao) { return db.Scalar("select count(*) from contas where " + condicao).Int(); }
    int UltimoNumero() { return db.Scalar("select nosso_numero from bancos").Int(); }

    test::CapturedOutput saida;
    TDmViduDad dados{ctx};
};

TEST_F(BoletoDoPedido, APrintedInstalmentIsSentOnceAndSettledByTheReturn)
{
    FechaPedido();
    AbreCobrancas();
    EXPECT_THAT(operador.Coluna("Cliente"), Not(testing::Contains("FORNECEDOR"))) << "payables are no charges";
    ASSERT_EQ(operador.Coluna("Parc."), QStringList({"1", "2", "3"}));

    // The first instalment's slip registers it under the bank's next number; a second print keeps it.
    EXPECT_EQ(ImprimeSelecionado(), "0000000042");
    EXPECT_EQ(operador.Coluna("Nosso Número").value(0), "42");
    EXPECT_EQ(ImprimeSelecionado(), "0000000042");
    EXPECT_EQ(UltimoNumero(), 42);
    EXPECT_EQ(Contas("nosso_numero = '42' and boleto_impresso = 'S' and remessa_enviada = 'N'"), 1);

    // The remittance names what it sends and what it leaves.
    operador.Clica("Gerar Remessa");
    EXPECT_THAT(operador.Sim(), AllOf(Contem("Vai na remessa 1 cobrança ainda não enviada, R$ 25,90"),
                                      Contem("nosso número 42"), Contem("Ficam de fora 2 sem nosso número")));
    EXPECT_THAT(operador.Ok(), Contem("15032024103000.TXT"));
    ASSERT_EQ(Remessas(), QStringList{"15032024103000.TXT"});
    EXPECT_EQ(NossosNumerosDaRemessa(Remessas()[0]), QStringList{"12345670000000042"});

    // Nothing more to send until another slip is printed.
    operador.Clica("Gerar Remessa");
    EXPECT_THAT(operador.Ok(), AllOf(Contem("Erro ao gerar arquivo de remessa. Verifique!"),
                                     Contem("Fica de fora 1 já enviada"), Contem("Ficam de fora 2 sem nosso número")));

    // Printing them all numbers the other two, which alone go in the next remittance, but for one paid at the
    // counter meanwhile: the bank must not collect it.
    operador.Clica("Imprimir Cobrança");
    operador.Nao();
    EXPECT_EQ(operador.Coluna("Nosso Número"), QStringList({"42", "43", "44"}));
    operador.ClicaLinha("44");
    operador.Clica("Quitar Manual");
    operador.Informa("25,90");
    operador.Sim();
    operador.Clica("Gerar Remessa");
    EXPECT_THAT(operador.Sim(),
                AllOf(Contem("Vai na remessa 1 cobrança"), Contem("nosso número 43"), Not(Contem("nosso número 42")),
                      Not(Contem("nosso número 44")), Contem("Fica de fora 1 já paga")));
    operador.Ok();
    ASSERT_EQ(Remessas().size(), 2);
    EXPECT_EQ(NossosNumerosDaRemessa(Remessas()[1]), QStringList{"12345670000000043"});

    // The bank pays the first, refuses the second and reports one that the shop never had.
    const QByteArray retorno = test::Retorno400(
        {{{1, "70211222333000181"},
          {64, "12345670000000042"},
          {107, "1706120424"},
          {153, "0000000002590"},
          {254, "0000000002590"}},
         {{1, "70211222333000181"}, {64, "12345670000000043"}, {107, "1703120424"}, {153, "0000000002590"}},
         {{1, "70211222333000181"}, {64, "12345670000000099"}, {107, "1706120424"}, {254, "0000000001000"}}});
    // The file is asked for where the settings keep the returns.
    Configurar({{"PATH_RETORNO", "retornos"}});
    ASSERT_TRUE(QDir().mkpath(instalacao.Caminho("retornos")));
    operador.Clica("Processar Retorno");
    const auto* dialogo = qobject_cast<QFileDialog*>(operador.JanelaDoTopo());
    ASSERT_TRUE(dialogo);
    EXPECT_EQ(QDir(dialogo->directory()).canonicalPath(), QDir(instalacao.Caminho("retornos")).canonicalPath());
    operador.EscolheArquivo(pasta.Gravar("retorno.ret", retorno));
    EXPECT_THAT(operador.Ok(),
                AllOf(Contem("Títulos lidos do retorno: 3"), Contem("Baixados: 1 título, R$ 25,90"),
                      Contem("Recusados pelo banco: 1 título, R$ 25,90"), Contem("Desconhecidos: 1 título, R$ 10,00"),
                      Contem("Nosso número 43, R$ 25,90: recusado pelo banco (03-")));
    EXPECT_EQ(Contas("nosso_numero = '42' and status = 1 and valor_quitato = 25.9 and data_quit = '2024-04-12'"), 1);
    EXPECT_EQ(Contas("nosso_numero = '43' and valor_quitato = 0"), 1);
}

// A slip that cannot be registered numbers nothing, and says what to do and where.
TEST_F(BoletoDoPedido, APrintThatCannotRegisterItsChargeNumbersNothing)
{
    FechaPedido();
    AbreCobrancas();
    const struct {
        const char* mudanca;
        std::vector<const char*> textos;
    } casos[] = {
        {"update config set carteira = ''",
         {"Banco do Brasil requer que a carteira seja informada antes do Nosso Número.",
          "Verifique em Utilitarios > Geral > Configuração, aba \"Config. Geral\" > \"Boleto\": \"Carteira\"."}},
        {"update bancos set cod_cedente = ''",
         {"Banco do Brasil requer que o Convênio do Cedente seja informado.",
          "Verifique em Cadastro > Cadastro de bancos, banco \"BANCO DO BRASIL\": \"Convênio\""}},
        {"update bancos set numero_conta = ''",
         {"Informações do Cedente incompletas", "banco \"BANCO DO BRASIL\": \"Cedente\", \"Nº da agência\""}},
    };
    for (const auto& caso : casos) {
        const Row config = db.SelectRow("select carteira from config");
        db.Execute(caso.mudanca);
        Configurar({{"CARTEIRA", db.Scalar("select carteira from config")}});
        operador.Clica("Imprimir Cobrança");
        operador.Sim();
        const QString mensagem = operador.Ok();
        for (const char* texto : caso.textos)
            EXPECT_THAT(mensagem, Contem(texto)) << caso.mudanca;
        db.Execute("update bancos set cod_cedente = '1234567', numero_conta = '67890'");
        Configurar({{"CARTEIRA", config["CARTEIRA"]}});
    }

    operador.Clica("Quitar Manual");
    operador.Informa("25,90");
    operador.Sim();
    operador.Clica("Imprimir Cobrança");
    operador.Nao();
    EXPECT_THAT(operador.Ok(), Contem("já foi paga e não tem nosso número"));

    EXPECT_EQ(saida.jobs.size(), 1u) << "the receipt alone";
    EXPECT_EQ(UltimoNumero(), 41);
    EXPECT_EQ(Contas("nosso_numero is not null"), 0);

    // A remittance folder that cannot be made.
    operador.ClicaLinha("2");
    ImprimeSelecionado();
    Configurar({{"PATH_REMESSA", pasta.Gravar("arquivo", "") + "/remessas/"}});
    operador.Clica("Gerar Remessa");
    operador.Sim();
    EXPECT_THAT(operador.Ok(),
                AllOf(Contem("Diretório inválido"), Contem("\"Boleto\": \"Caminho para arquivo de remessa\".")));
    EXPECT_EQ(db.Scalar("select cont_remessa from config").Int(), 7);
}

} // namespace
} // namespace velvora
