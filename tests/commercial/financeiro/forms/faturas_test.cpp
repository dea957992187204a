/*
 * Drives the charge and bank windows through simulated clicks and keys, then checks what reached
 * the database, the remittance folder and the captured print jobs. The fixture seeds the sample
 * business, one bank and a remittance counter of 7 before a test opens a window. Charges come
 * first, because printing, remittances, returns and settlements work on those the window lists.
 * The numbers handed out start at 42, so a test that creates two charges finds them later as 42
 * and 43. The test clock stands at 15/03/2024 10:30:00 unless a test moves it, which fixes due
 * dates and file names.
 */
#include "base/arquivos.h"
#include "base/texto.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/financeiro/contas.h"
#include "commercial/financeiro/forms/banco_do_brasil.h"
#include "commercial/financeiro/forms/frm_cad_bancos.h"
#include "commercial/financeiro/forms/frm_gerar_faturas.h"
#include "sample_db/amostra.h"
#include "support/boleto/cobranca.h"
#include "support/falhas/falhas.h"
#include "support/pdf/pdf.h"
#include "support/ui/teste_de_janela.h"

#include <QDir>
#include <cerrno>

namespace velvora {
namespace {

using test::Contem;
using testing::AllOf;

class Faturas : public test::TesteDeJanela {
protected:
    Faturas()
    {
        amostra::CriaAmostra(db);
        // The counter holds the number last used, so the first remittance of a test carries 8.
        Configurar(
            {{"CARTEIRA", "17"}, {"ESPECIE", "DM"}, {"CONT_REMESSA", 7}, {"PATH_REMESSA", pasta.Caminho("remessas/")}});
        test::InsereBancoDoBrasil(db, "1234", "5");
    }

    void Abre()
    {
        operador.Abre<TFrmGerarFaturas>(dados, saida);
        operador.Escolhe("Selecione o Banco", "BANCO DO BRASIL");
    }

    // Stops right after the confirmation, so that a test can answer the message of a refused
    // request. The value is that of one instalment, not of the whole contract: two of 1234,56 add
    // up to 2.469,12 in the printed report.
    void PedeParcelas(const QString& parcelas, const QString& dia, const QString& valor)
    {
        operador.Clica("Adicionar Cobrança");
        operador.Clica("Selecionar o cliente");
        operador.Preenche("Localizar", "PADARIA");
        operador.Tecla(Qt::Key_Return);
        operador.DuploClique("PADARIA PÃO DE OURO LTDA");
        operador.Preenche("Dia. Venc.", dia);
        operador.Preenche("Valor Contrato", valor);
        operador.Preenche("Parcelas", parcelas);
        operador.Clica("Confirmar");
    }

    // Searches again after the request so that the window lists the new charges, which the later
    // steps work on.
    void CriaParcelas(const QString& parcelas, const QString& dia = "10", const QString& valor = "1234,56")
    {
        PedeParcelas(parcelas, dia, valor);
        operador.Clica("Localizar");
    }

    // Answers the message that ends it.
    QString GeraRemessa()
    {
        // The window asks before it generates. A test that expects a refusal ahead of that
        // question has to click the button itself, as there would be no question to answer here.
        operador.Clica("Gerar Remessa");
        operador.Sim();
        return operador.Ok();
    }

    // Lists drafts as well as finished files, sorted by name, and gives an empty list when the
    // folder does not exist.
    QStringList Remessas() { return QDir(pasta.Caminho("remessas")).entryList(QDir::Files, QDir::Name); }
    int Contas(const QString& condicao) { return db.Scalar("select count(*) from contas where " + condicao).Int(); }
    int ContadorDeRemessas() { return db.Scalar("select cont_remessa from config").Int(); }

    // Builds one title of a return file. Positions count from 1 and amounts are in cents without a
    // separator: 124000 received becomes 0000000124000 at 254. The number is padded to ten digits
    // after the agreement 1234567, and 090424 is the day of payment that the settlement must
    // record.
    static QByteArray Titulo(int sequencia, const QByteArray& ocorrencia, qint64 recebido)
    {
        return test::RegistroCnab(400, {{1, "7"},
                                        {64, "1234567" + ZerosEsquerda(sequencia, 10).toLatin1()},
                                        {107, "17" + ocorrencia + "090424" + "0000000001"},
                                        {147, "100424"
                                              "0000000123456"},
                                        {254, ZerosEsquerda(recebido, 13).toLatin1()}});
    }

    // Wraps the titles between a header and a trailer. The list is taken by value, so the caller
    // can build several files from the same titles, and the bank can be changed to get a file that
    // must be refused.
    static QByteArray Retorno(QByteArrayList titulos, const QByteArray& banco = "001")
    {
        titulos.prepend(test::RegistroCnab(400, {{1, "02RETORNO01COBRANCA"},
                                                 {27, "12345000678901"},
                                                 {77, banco},
                                                 {95, "1004240000003"},
                                                 {150, "1234567"}}));
        return test::ArquivoCnab(titulos << test::RegistroCnab(400, {{1, "9"}}));
    }

    // Leaves the message that follows for the test to answer, since its text differs between a
    // good file and a refused one.
    void Processa(const QByteArray& retorno)
    {
        operador.Clica("Processar Retorno");
        operador.EscolheArquivo(pasta.Gravar("retorno.ret", retorno));
    }

    test::CapturedOutput saida;
    // Members are built before the constructor's body runs, so this exists before the sample rows
    // and the settings are written.
    TDmViduDad dados{ctx};
};

TEST_F(Faturas, InstalmentsTakeTheBanksNextNumbersAndTheLastDayOfShortMonths)
{
    relogio.agora.setDate({2023, 12, 15});
    Abre();
    PedeParcelas("3", "32", "10");
    EXPECT_THAT(operador.Ok(), Contem("entre 1 e 31"));
    operador.Clica("Cancelar");

    // From December 2023, three instalments on day 31 fall in January, February and March.
    // February has no day 31 and 2024 is a leap year, so the second one moves to the 29th.
    CriaParcelas("3", "31");
    CriaParcelas("1");
    EXPECT_EQ(operador.Coluna("Vencimento"), QStringList({"31/01/2024", "29/02/2024", "31/03/2024", "10/01/2024"}));
    EXPECT_EQ(operador.Coluna("Nosso Número"), QStringList({"42", "43", "44", "45"}));

    // Makes the second instalment of 50 fail after the first has passed the check. The request
    // must then be undone as a whole: four charges remain and the bank's last number is still 45,
    // so no number is lost.
    Isql("alter table contas add check (serie < 2 or valor_conta > 100);");
    PedeParcelas("2", "10", "50");
    operador.Ok();
    EXPECT_EQ(Contas("1 = 1"), 4);
    EXPECT_EQ(db.Scalar("select nosso_numero from bancos").Int(), 45);
}

TEST_F(Faturas, PrintedSlipsReadBackOnBothSidesOfFebruary2025)
{
    relogio.agora.setDate({2025, 1, 15});
    Abre();
    CriaParcelas("2");
    operador.Clica("Imprimir Cobrança");
    operador.Nao();

    const test::Pdf pdf = saida.Last();
    // The due date factor has four digits and reached 9999 on 21/02/2025, restarting at 1000 the
    // day after. The two slips fall on either side: 10/02/2025 gives 9988 and 10/03/2025 gives
    // 1000 + 16 = 1016.
    const qint64 fatores[] = {QDate(1997, 10, 7).daysTo({2025, 2, 10}),
                              1000 + QDate(2025, 2, 22).daysTo({2025, 3, 10})};
    for (const int pagina : {1, 2}) {
        const test::BoletoLido lido(pdf.Codes(pagina).value(0));
        EXPECT_EQ(lido.banco, "001");
        EXPECT_EQ(lido.fator, fatores[pagina - 1]);
        EXPECT_EQ(lido.centavos, 123456);
        // The free field has 25 digits: six zeros, the agreement 1234567, the number in ten digits
        // and 17. Page 1 carries 42 and page 2 carries 43.
        EXPECT_EQ(lido.campoLivre, "0000001234567" + ZerosEsquerda(41 + pagina, 10) + "17");
        EXPECT_THAT(pdf.Text(pagina), Contem(lido.linhaDigitavel));
    }
    EXPECT_FALSE(pdf.Text().contains("Protestar")) << "no days to protest are configured";
    EXPECT_EQ(Contas("boleto_impresso = 'S' and remessa_enviada = 'N'"), 2);
}

TEST_F(Faturas, EachRemittanceCarriesOnlyNewChargesInAFileOfItsOwn)
{
    Abre();
    CriaParcelas("2");
    GeraRemessa();
    // Nothing is left to send: the refusal comes before the question.
    operador.Clica("Gerar Remessa");
    EXPECT_THAT(operador.Ok(), AllOf(Contem("Erro ao gerar arquivo de remessa. Verifique!"),
                                     Contem("Ficam de fora 2 já enviadas em remessas anteriores.")));
    // Switching the layout between two remittances shows that the counter runs on across layouts:
    // 8 goes into the first header and 9 into the second.
    db.Update("bancos", {{"ID", 1}}, {{"LAYOUT_REMESSA", "c240"}});
    CriaParcelas("1");
    GeraRemessa();

    // Both are generated at the same second of the test clock. The second name moves on by one
    // second instead of overwriting the first file.
    ASSERT_EQ(Remessas(), QStringList({"15032024103000.TXT", "15032024103001.TXT"}));
    const QByteArrayList em400 = test::LerCnab(pasta.Caminho("remessas/" + Remessas()[0]), 400);
    test::ConferirPosicoes(em400.first(), {{1, "01REMESSA"}, {101, "0000008"}, {130, "1234567"}});
    // Index 0 is position 1, which holds the record type; 7 marks a title, so this counts the
    // charges sent.
    EXPECT_EQ(std::ranges::count(em400, '7', [](const QByteArray& registro) { return registro[0]; }), 2);
    test::ConferirPosicoes(em400[1], {{1, "70211222333000181"},
                                      {64, "12345670000000042"},
                                      {107, "1701"},
                                      {121, "1004240000000123456"},
                                      {219, "0211444777000161"}});

    const QByteArrayList em240 = test::LerCnab(pasta.Caminho("remessas/" + Remessas()[1]), 240);
    // Here the segment letter stands at position 14, hence index 13. Exactly one P shows that the
    // two charges already sent stay out.
    EXPECT_EQ(std::ranges::count(em240, 'P', [](const QByteArray& registro) { return registro[13]; }), 1);
    test::ConferirPosicoes(em240[0], {{18, "211222333000181"}, {158, "000009"}});
    // Records 0 and 1 are the headers of file and batch, so the charge starts at 2. Unlike the
    // other layout, the date has a four-digit year and the amount takes 15 digits.
    test::ConferirPosicoes(em240[2], {{14, "P 01"}, {38, "12345670000000044"}, {78, "10042024000000000123456"}});
    test::ConferirPosicoes(em240[3], {{14, "Q 012011444777000161"}});
    EXPECT_EQ(Contas("remessa_enviada = 'S'"), 3);
    EXPECT_EQ(ContadorDeRemessas(), 9);
}

// The next remittance names the file of one that committed before a crash, and removes that of one that did not.
TEST_F(Faturas, WhatACrashLeftIsSettledByTheNextRemittance)
{
    CriarPasta(pasta.Caminho("remessas"));
    // The draft's suffix holds company and remittance number. With the counter at 7, number 7 was
    // recorded and gets its name, while 8 was not and is removed, its number going to the new
    // remittance. Company 2's draft is left alone.
    pasta.Gravar("remessas/14032024090000.TXT.1-7.parcial", "registrada");
    pasta.Gravar("remessas/14032024090500.TXT.1-8.parcial", "nunca registrada");
    pasta.Gravar("remessas/14032024091000.TXT.2-9.parcial", "de outra empresa");
    Abre();
    CriaParcelas("1");
    EXPECT_THAT(GeraRemessa(), Contem("15032024103000.TXT"));

    EXPECT_EQ(Remessas(), QStringList({"14032024090000.TXT", "14032024091000.TXT.2-9.parcial", "15032024103000.TXT"}));
    EXPECT_EQ(LerArquivo(pasta.Caminho("remessas/14032024090000.TXT")), "registrada");
    test::ConferirPosicoes(test::LerCnab(pasta.Caminho("remessas/15032024103000.TXT"), 400).first(),
                           {{101, "0000008"}});
    EXPECT_EQ(ContadorDeRemessas(), 8);
}

// A disk that cannot sync the remittance's folder: no charge is marked as sent, nothing stands under a name, and the
// user is told of the file that he looks for, not of its draft. Once the draft is on the disk and the charges marked,
// a naming that fails is told, and the next remittance names the file.
TEST_F(Faturas, ARemittanceThatTheDiskCannotSyncMarksNothing)
{
    Abre();
    CriaParcelas("2");
    CriarPasta(pasta.Caminho("remessas"));
    const QString arquivo = pasta.Caminho("remessas/15032024103000.TXT");
    {
        // No sync is let through first, so the draft itself fails. The inner block ends the fault
        // before the state is checked and the next attempt starts.
        const test::FalhaDoSistema falha(test::Chamada::Sincronia, EIO, pasta.Caminho("remessas"), 0, 1000);
        EXPECT_THAT(GeraRemessa(), AllOf(Contem("Erro ao gerar arquivo de remessa"),
                                         Contem("Não foi possível gravar o arquivo \"" + arquivo +
                                                "\": erro de leitura ou gravação no disco.")));
    }
    EXPECT_EQ(Remessas(), QStringList{});
    EXPECT_EQ(Contas("remessa_enviada = 'S'"), 0);
    // An unchanged counter lets the attempt below take number 8 again, leaving no gap.
    EXPECT_EQ(ContadorDeRemessas(), 7);

    {
        // The draft's file and folder, then the file again: its folder's sync, after the rename, fails.
        const test::FalhaDoSistema falha(test::Chamada::Sincronia, EIO, pasta.Caminho("remessas"), 3);
        EXPECT_THAT(GeraRemessa(), AllOf(Contem("A remessa 8 foi registrada, mas seu arquivo não pôde receber o nome " +
                                                arquivo + " (erro de leitura ou gravação no disco)"),
                                         Contem("Ele o receberá na próxima geração de remessa.")));
        EXPECT_EQ(falha.Falhas(), 1);
    }
    // The file is back under its draft name even though the sync failed after the rename. The
    // charges stay marked, so the draft is what still holds them.
    EXPECT_EQ(Remessas(), QStringList{"15032024103000.TXT.1-8.parcial"});
    EXPECT_EQ(Contas("remessa_enviada = 'S'"), 2);
    // A new charge is needed because a remittance with nothing to send is refused.
    CriaParcelas("1");
    GeraRemessa();
    EXPECT_EQ(Remessas(), QStringList({"15032024103000.TXT", "15032024103001.TXT"}));
    EXPECT_EQ(
        std::ranges::count(test::LerCnab(arquivo, 400), '7', [](const QByteArray& registro) { return registro[0]; }),
        2);
}

TEST_F(Faturas, AValueThatDoesNotFitMarksNothing)
{
    Abre();
    CriaParcelas("2");
    // 1e11 is 10000000000000 in cents, 14 digits, one more than the 13 of the remittance field.
    // Charge 42 would fit, yet it must stay unmarked along with 43.
    db.Update("contas", {{"SERIE", 2}}, {{"VALOR_CONTA", 1e11}});
    operador.Clica("Localizar");
    EXPECT_THAT(GeraRemessa(), Contem("43"));
    operador.Clica("Imprimir Cobrança");
    operador.Nao();
    operador.Ok();

    EXPECT_EQ(Remessas().size() + qsizetype(saida.jobs.size()), 0);
    EXPECT_EQ(Contas("boleto_impresso = 'N' and remessa_enviada = 'N'"), 2);
    EXPECT_EQ(ContadorDeRemessas(), 7);
}

TEST_F(Faturas, AReturnSettlesOnlyItsPaidAndKnownTitles)
{
    Abre();
    CriaParcelas("2");
    // One paid title, one occurrence that is no payment, one unknown number, and then a payment of
    // 43 that the earlier occurrence must not block.
    const QByteArrayList titulos{Titulo(42, "06", 124000), Titulo(43, "03", 0), Titulo(99, "06", 5000),
                                 Titulo(43, "06", 100000)};
    // The first file comes from another bank. The second loses its trailer and the end of its last
    // title, and must settle nothing even though its first titles are whole.
    for (const QByteArray& ruim : {Retorno(titulos, "237"), Retorno(titulos).chopped(500)}) {
        Processa(ruim);
        operador.Ok();
        EXPECT_EQ(Contas("status = 1"), 0);
    }

    Processa(Retorno(titulos));
    EXPECT_THAT(operador.Ok(), Contem("Nosso número 99, R$ 50,00"));
    EXPECT_EQ(Contas("status = 1 or valor_quitato > 0"), 2);
    EXPECT_EQ(Contas("nosso_numero = '42' and status = 1 and valor_quitato = 1240 and data_quit = '2024-04-09'"), 1);
    // A payment short of the amount leaves the rest open, as a part payment at the desk does.
    EXPECT_EQ(Contas("nosso_numero = '43' and status = 1 and valor_quitato = 1000"), 1);
    // The remainder becomes an account of its own, linked to the one paid: 1234.56 - 1000 =
    // 234.56.
    EXPECT_EQ(Contas("status = 0 and valor_conta = 234.56 and idctavinculada = "
                     "(select id from contas where nosso_numero = '43')"),
              1);

    // Read again after another bank has handed out the same number.
    const Params outroBanco{{"IDCONTATO", 1}, {"IDEMPRESA", 1}, {"NUMCONTA", "9"}, {"NOSSO_NUMERO", "0000042"}};
    // Without its leading zeros this number equals 42, but it belongs to account 9. Reading the
    // file again must not settle it.
    db.Insert("contas", outroBanco);
    Processa(Retorno(titulos));
    EXPECT_THAT(operador.Ok(), Contem("já se encontra quitada"));
    EXPECT_EQ(Contas("status = 1"), 2);
}

TEST_F(Faturas, AManualSettlementPrintsItsReceiptOnlyOnceRecorded)
{
    Abre();
    CriaParcelas("2");
    operador.Clica("Quitar Manual");
    // The message quotes an empty value, so the letters never reached it.
    operador.Informa("abc");
    EXPECT_EQ(operador.Ok(), "Valor pago: \"\" não é um valor válido.");
    operador.Clica("Quitar Manual");
    operador.Informa("1230,05");
    operador.Sim();
    // Short of the 1.234,56 due, the payment leaves the title open with what was paid.
    EXPECT_EQ(Contas("status = 0 and valor_quitato = 1230.05 and data_quit = '2024-03-15'"), 1);
    EXPECT_THAT(
        saida.Last().Text().simplified(),
        Contem("Recebemos de PADARIA PÃO DE OURO LTDA, a importância de R$1230,05 mil duzentos e trinta reais e "
               "cinco centavos, referente a quitação do documento Nº 0000000001 parcela 1, com vencimento em "
               "10/04/2024."));
    // Deletion is refused although the status is still 0, so the amount paid is enough to protect
    // the title.
    operador.Tecla(Qt::Key_Delete);
    EXPECT_EQ(operador.Ok(), "O documento selecionado já esta quitado!!");
    operador.Clica("Imprimir Relatório");
    EXPECT_THAT(saida.Last().Text(), Contem("Total geral 2.469,12 1.230,05"));

    // Settles title 43 behind the window's back, so its list still shows the title as open and the
    // refusal has to come when the payment is recorded.
    dados.contas->GravaQuitacaoDocumento(2, 10); // at another workstation
    operador.ClicaLinha("43");
    operador.Clica("Quitar Manual");
    operador.Informa("20");
    operador.Sim();
    EXPECT_THAT(operador.Ok(), Contem("já se encontra quitada"));
    // The receipt and the report are the two jobs; the refused settlement printed nothing.
    EXPECT_EQ(saida.jobs.size(), 2u);
}

TEST_F(Faturas, ABankNeedsAKindOfCollection)
{
    operador.Abre<TFrmCadBancos>(dados);
    operador.Tecla(Qt::Key_F2);
    operador.Preenche("Nome do banco", "CECRED");
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(operador.Ok(), "É necessário selecionar o tipo de cobrança!");
    operador.Escolhe("Tipo de cobrança", "Cecred");
    operador.Tecla(Qt::Key_F4);
    // The fixture's bank has id 1, so the one saved here is 2. The refused first attempt used up
    // no id and kept the typed name.
    EXPECT_EQ(db.Scalar("select tipo_cobranca from bancos where id = 2").Int(), boleto::cobBancoCECRED);
    operador.Tecla(Qt::Key_F10);

    ctx.TipoUsuarioAtual = 2;
    operador.Abre<TFrmGerarFaturas>(dados, saida);
    EXPECT_FALSE(operador.Habilitado("Adicionar Cobrança"));
    operador.Clica("Gerar Remessa");
    EXPECT_EQ(operador.Ok(), "É necessário selecionar o banco!");
}

} // namespace
} // namespace velvora
