/*
 * Works the program's windows as an operator would, through menus, keys and typed fields, and
 * judges the fiscal menu by what it prints, the files it leaves and the messages it shows. A test
 * prepares the database, has Configurar write and load the workstation's settings, opens the menu
 * and clicks a button. Reports come back through the printer's log, gathered in `impresso`; files
 * are read from the folder Menu, the signed ones through ArquivoAssinado, which also answers the
 * message that announces them. Settings have to be in place before AbrirMenu, because opening the
 * menu is what compares them with the printer.
 */
#include "base/arquivos.h"
#include "ecf/ecf.h"
#include "ecf/paf/ead.h"
#include "fiscal/sintegra/sintegra_lido.h"
#include "store/dm_veva.h"
#include "store/funcoes_paf.h"
#include "support/app/amostra.h"
#include "support/app/programa.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace velvora {
namespace {

using namespace test;

class MenuFiscal : public TesteDoPrograma {
protected:
    /// A workstation on the emulated printer. A key of `ajustes` wins over the same one further down.
    void Configurar(const QByteArray& ajustes = {}, bool posto = false)
    {
        // `ajustes` stands at the head of [PAFECF], above the usual keys: this order is what lets
        // "Serial=OUTRA" replace the serial written below it.
        pasta.Gravar("ArqVerifica.ini", "[GERAL]\nCNIEE=1234\nPOSTO=" + QByteArray::number(posto) + "\n[PAFECF]\n" +
                                            ajustes + "\nSerial=VEVA01NF150324103000\nPORTA=EMULADOR\n" +
                                            "PATHMENUFISCAL=Menu\nMODELO=" + QByteArray::number(ecf::ecfECFVirtual));
        // Loads the new file into the running program. A test may call Configurar several times,
        // and each call has to replace the settings of the one before.
        Ctx().paf.LeArquivoINI(Ctx().instalacao, Db());
        // Keeps the log lines that carry report text and ignores the rest of the printer's
        // traffic. The hook captures `this`, so it may only run while the fixture lives.
        Servicos().veva->VEVaECF1->Ajustes().OnGravarLog = [this](const QString& linha) {
            if (linha.startsWith("LinhaRelatorioGerencial"))
                impresso += linha;
            return true;
        };
    }

    /// The sample month, with today's cash still to be opened: only then is the menu within reach.
    void CriarMovimento()
    {
        CriaMesFiscal(Ctx(), 12);
        // Moves every cash opening back 400 days, so that one of 15 March 2024 becomes 9 February
        // 2023 and none is left for today.
        Db().Execute("update caixa set data_abertura = data_abertura - 400");
    }

    void AbrirMenu()
    {
        // The shortcut is pressed in the "Abre caixa" window. A test that opens the menu a second
        // time may already be there, and then the way through the cash menu is skipped.
        if (operador.Titulo() != "Abre caixa") {
            operador.Menu("MovimentodeCaixa1");
            operador.Tecla(Qt::Key_F2);
        }
        operador.Tecla(Qt::CTRL | Qt::ALT | Qt::Key_M);
    }

    ecf::TVEVaECF& Impressora() { return Servicos().veva->PAFECF->Impressora(); }

    /// Answers the message that names the file, has openssl check its signature, and gives the lines before it.
    QStringList ArquivoAssinado(const QString& nome)
    {
        const QString arquivo = pasta.Caminho("Menu/" + nome);
        EXPECT_EQ(operador.Ok(), "Arquivo gerado em: " + arquivo);
        const QByteArray conteudo = LerArquivo(arquivo);
        // The signature covers everything before the EAD line, the preceding line break included,
        // hence the + 1 that puts `ead` on the letter E. Without such a line lastIndexOf gives -1,
        // `ead` becomes 0 and the check below fails on an empty text.
        const qsizetype ead = conteudo.lastIndexOf("\nEAD") + 1;
        // Skips the three letters EAD; the rest of the line is the signature in hexadecimal, and
        // fromHex passes over the line ending.
        const QString assinatura = pasta.Gravar("assinatura", QByteArray::fromHex(conteudo.mid(ead + 3)));
        const QString chave = pasta.Gravar("publica.pem", Servicos().veva->VEVaEAD1->CalcularChavePublica());
        // openssl receives the file's own bytes. Text rebuilt from the lines could differ in its
        // line endings and would no longer match the signature.
        const Execucao conferencia =
            Executar("openssl", {"dgst", "-md5", "-verify", chave, "-signature", assinatura}, conteudo.left(ead));
        EXPECT_THAT(conferencia.saida, Contem("Verified OK"));
        QStringList linhas = LerLinhas(arquivo);
        // Drops the EAD line, so that callers count and measure records only.
        linhas.removeLast();
        return linhas;
    }

    static QStringList DoTipo(const QStringList& linhas, const QString& tipo)
    {
        // `tipo` goes into an expression anchored at the start of the line, so it may be a pattern
        // such as "P2.*ARROZ".
        return linhas.filter(QRegularExpression('^' + tipo));
    }

    // Report text since it was last emptied. The tests take it with std::exchange, otherwise a
    // check could be met by an earlier report.
    QString impresso;
};

TEST_F(MenuFiscal, AFuelStationsReportsArePrintedAndRecorded)
{
    CriarMovimento();
    // Leaves the table of printed documents empty, so that the list read at the end holds this
    // test's reports alone.
    Db().Execute("delete from controledocecf");
    Configurar({}, true);
    AbrirMenu();
    EXPECT_TRUE(operador.Exibe("Impressora fiscal em operação."));

    operador.Clica("LX");
    EXPECT_THAT(std::exchange(impresso, {}), Contem("#CE:B01"));
    operador.Clica("Parâmetros de Configuração");
    EXPECT_THAT(std::exchange(impresso, {}), Contem("PERFIL DE REQUISITO CONFIGURADO"));
    operador.Clica("Abastecimentos Pendentes");
    EXPECT_THAT(std::exchange(impresso, {}), Contem("#AP:B"));
    operador.Clica("Relatório de Encerrantes");
    EXPECT_THAT(std::exchange(impresso, {}), Contem("CONTROLE DE ENCERRANTES"));

    QStringList documentos;
    for (const Row& documento : Db().Select("select * from controledocecf order by id"))
        documentos << documento["SIGLA"].Text() + documento["COO"].Text() + '/' + documento["GRG"].Text();
    // One row for each of the four reports, in the order of the clicks: COO and GRG both advance
    // by one, from 2 and 1 to 5 and 4.
    EXPECT_EQ(documentos, QStringList({"RG2/1", "RG3/2", "RG4/3", "RG5/4"}));
    EXPECT_EQ(Impressora().Estado(), ecf::estLivre);
}

TEST_F(MenuFiscal, AnOpenCouponOrAnotherKindOfIntervalIsRefused)
{
    Configurar();
    // The coupon is opened on the printer itself, with no sale in the program, so the refusals
    // below have to come from the printer's state.
    Impressora().AbreCupom();
    AbrirMenu();
    for (const QString botao : {"LX", "Parâmetros de Configuração", "Abastecimentos Pendentes",
                                "Relatório de Encerrantes", "Tab. Índice Técnico Produção"}) {
        operador.Clica(botao);
        EXPECT_EQ(operador.Ok(), "Existe um cupom aberto na ECF. Verifique!") << botao;
    }
    // The number is still that of the open coupon: no refused button printed a document, which
    // would have taken the next one.
    EXPECT_EQ(Impressora().NumCupom(), "000001");

    operador.Marca("Intervalo de data", false);
    operador.Clica("Vendas do Período");
    EXPECT_EQ(operador.Ok(), "Apenas por intervado de data!");
}

TEST_F(MenuFiscal, WhatDisagreesWithTheSettingsIsToldOnOpening)
{
    // Opens the menu, takes its message and closes it again with F10. The comparison is made on
    // opening, so each new setting needs a fresh opening.
    const auto aviso = [this] {
        AbrirMenu();
        QString mensagem = operador.Ok();
        EXPECT_EQ(Ctx().paf.sControleECFAtivo, ControleEcf::Inconsistente);
        operador.Tecla(Qt::Key_F10);
        return mensagem;
    };
    Configurar("Serial=OUTRA");
    EXPECT_EQ(aviso(), "Serial do ECF não confere. Verifique!");
    Configurar("GT=0,00\nCRO=1\nCRZ=3");
    EXPECT_EQ(aviso(), "O GT, CRO, CRZ ou Venda bruta não confere. Verifique!");
    // The only case with POSTO=1, which brings in the check of the nozzles; its counters raise no
    // complaint.
    Configurar("GT=0,00\nCRO=1\nCRZ=0\nVENDABRUTA=0", true);
    EXPECT_EQ(aviso(), "Não foi detectado a configuração dos bicos. Verifique!");
    // The settings were already loaded from this file, and its absence is still noticed: opening
    // the menu looks for the file itself.
    ApagarArquivo(pasta.Caminho("ArqVerifica.ini"));
    EXPECT_EQ(aviso(), "Arquivo de configuração não encontrado. Verifique!");

    // With the usual settings back, the state leaves Inconsistente: an earlier disagreement does
    // not stick.
    Configurar();
    AbrirMenu();
    EXPECT_EQ(Ctx().paf.sControleECFAtivo, ControleEcf::Ativo);
}

TEST_F(MenuFiscal, APrinterThatIsOffStopsOnlyWhatItPrints)
{
    CriaAmostra(Db());
    Db().Insert("produto_composto", {{"ID", 1}, {"ID_PRODUTO", 2}, {"DESCRICAO", "INSUMO"}, {"QUANTIDADE", 2}});
    // Both keys precede the emulator's and win over them, so the program tries a real port that
    // nothing answers.
    Configurar("PORTA=/dev/ttyDesligada\nMODELO=" + QByteArray::number(ecf::ecfEpson));
    AbrirMenu();
    EXPECT_EQ(Ctx().paf.sControleECFAtivo, ControleEcf::SemResposta);

    operador.Clica("LX");
    EXPECT_THAT(operador.Ok(), Contem("Erro ao comunicar com a impressora!!!"));
    operador.Clica("Tab. Índice Técnico Produção");
    // The table comes from the database and its signature needs no printer, so the file is
    // complete. Its second line carries the component inserted above: product 002, quantity 2,
    // INSUMO.
    EXPECT_THAT(ArquivoAssinado("TAB.IND.TEC.PRODUCAO.TXT").value(1), Contem("|---|002|2|INSUMO|"));
}

TEST_F(MenuFiscal, AFailedQueryLeavesNoFile)
{
    Configurar();
    // An earlier file under the same name must not survive the failure, or it could pass for
    // today's. That is why the folder has to be empty at the end, not merely without a new file.
    pasta.Gravar("Menu/TAB.IND.TEC.PRODUCAO.TXT", "o de ontem");
    Db().Execute("drop table produto_composto");
    AbrirMenu();
    operador.Clica("Tab. Índice Técnico Produção");
    EXPECT_THAT(operador.Ok().toUpper(), Contem("PRODUTO_COMPOSTO"));
    EXPECT_TRUE(QDir(pasta.Caminho("Menu")).isEmpty());
}

TEST_F(MenuFiscal, ThePeriodsSalesComeAsSintegraOrAsEfd)
{
    CriarMovimento();
    Configurar();
    AbrirMenu();
    operador.Preenche("De", "01/02/2024");
    operador.Preenche("à", "29/02/2024");

    operador.Clica("Vendas do Período");
    // The answer is typed in lower case here and in upper case in the other tests; both are taken.
    operador.Informa("s");
    const QStringList sintegra = ArquivoAssinado("SINTEGRA_01022024_29022024.TXT");
    // Each record has the 126 characters of a Sintegra line. The EAD line, already removed, would
    // not fit this measure.
    EXPECT_THAT(sintegra, testing::Each(testing::SizeIs(126)));
    EXPECT_FALSE(DoTipo(sintegra, "60M").isEmpty());

    operador.Clica("Vendas do Período");
    operador.Informa("E");
    // The EFD is read directly, not through ArquivoAssinado: its last line is the 9999 record,
    // with no EAD after it.
    const QString efd = pasta.Caminho("Menu/SPED_01022024_29022024.TXT");
    EXPECT_EQ(operador.Ok(), "Arquivo gerado em: " + efd);
    EXPECT_THAT(LerLinhas(efd).first(), Contem("|01022024|29022024|"));
    EXPECT_THAT(LerLinhas(efd), testing::Contains(Contem("|H005|29022024|")));
    EXPECT_THAT(LerLinhas(efd).last(), Contem("|9999|"));
}

TEST_F(MenuFiscal, ATypedReductionAndNoteReachBothSintegraFiles)
{
    CriaAmostra(Db());
    Configurar();
    // Opens a registration window, starts a new record with F2 and fills its fields in the order
    // given. Saving is left to the caller, since the reduction has a rate line to record with
    // "Gravar" before F4.
    const auto incluir = [this](const QString& cadastro, const QList<std::pair<QString, QString>>& campos) {
        operador.Menu(cadastro);
        operador.Tecla(Qt::Key_F2);
        for (const auto& [campo, texto] : campos)
            operador.Preenche(campo, texto);
    };
    incluir("Cadastro de Reduções Z", {{"SERIAECF", "EC01"},
                                       {"CRZ", "7"},
                                       {"COO final", "19"},
                                       {"Venda bruta", "150"},
                                       {"Alíquota ou situação", "18"},
                                       {"Valor", "150"}});
    operador.Clica("Gravar");
    operador.Tecla(Qt::Key_F4);
    operador.FechaJanela();
    incluir("Emissão Série D1", {{"Número", "12"}, {"Cód. Cliente", "2"}, {"Cód. Produto", "1"}, {"Quantidade", "2"}});
    operador.Tecla(Qt::Key_F4);
    operador.FechaJanela();

    operador.Menu("Sintegra1");
    operador.Marca("61 - Notas de venda a consumidor");
    operador.Preenche("De", "01/03/2024");
    operador.Preenche("à", "31/03/2024");
    operador.Clica("Gerar o arquivo");
    operador.Ok();
    operador.FechaJanela();

    AbrirMenu();
    operador.Clica("Vendas do Período");
    operador.Informa("S");
    // The lines come back without the EAD, so they are joined again with CRLF, the last one
    // included, to be read like the file of the Sintegra window.
    const QString semEAD = ArquivoAssinado("SINTEGRA_01032024_31032024.TXT").join("\r\n") + "\r\n";

    for (const QString& arquivo : {pasta.Caminho("sintegra.txt"), pasta.Gravar("do_menu.txt", semEAD.toLatin1())}) {
        SCOPED_TRACE(arquivo.toStdString());
        const SintegraLido lido(arquivo);
        // The rate and the value in cents: 1800 for 18 %, then 000000015000 for 150,00.
        EXPECT_THAT(lido.Linhas("60A"), testing::ElementsAre(Contem("1800000000015000")));
        // First and last note number, 000012 twice, then the total in cents: two units of product
        // 1 at 25,90 make 51,80, written 0000000005180.
        EXPECT_THAT(lido.Linhas("61 "), testing::ElementsAre(Contem("0000120000120000000005180")));
    }
}

// The authority refuses a fiscal file that names no company: each one that the program writes says so in the same
// words, naming what to fill in, and none is written.
TEST_F(MenuFiscal, EveryFiscalFileRefusesACompanyWithoutARightCnpj)
{
    CriarMovimento();
    Configurar();
    Db().Execute("update empresa set cnpj_cpf = null");
    const auto recusa = [](const QString& arquivo) {
        return "O arquivo " + arquivo +
               " precisa de CNPJ da empresa, que não estão no seu cadastro. Preencha-os em \"Dados da Empresa\" e "
               "gere o arquivo de novo.";
    };
    for (const auto& [janela, arquivo] : {std::pair{"Sintegra1", "Sintegra"}, {"SEF2", "SEF2"}}) {
        operador.Menu(janela);
        operador.Clica("Gerar o arquivo");
        EXPECT_EQ(operador.Ok(), recusa(arquivo));
        operador.FechaJanela();
    }
    EXPECT_FALSE(QFile::exists(pasta.Caminho("sintegra.txt")));
    EXPECT_FALSE(QFile::exists(pasta.Caminho("sef2.txt")));

    AbrirMenu();
    for (const auto& [tipo, arquivo] : {std::pair{"S", "Sintegra"}, {"E", "SPED"}}) {
        operador.Clica("Vendas do Período");
        operador.Informa(tipo);
        EXPECT_EQ(operador.Ok(), recusa(arquivo));
    }
    for (const char* botao : {"Registros do PAF-ECF", "Vendas Identificadas pelo CPF/CNPJ"}) {
        operador.Clica(botao);
        EXPECT_EQ(operador.Ok(), recusa("do PAF-ECF")) << botao;
    }
    // Covers the four refusals given by the menu. isEmpty also holds for a folder that was never
    // made.
    EXPECT_TRUE(QDir(pasta.Caminho("Menu")).isEmpty());

    // The right check digits for 11.222.333/0001 are 81, so 00 is complete but wrong and gets
    // another message. The menu stayed open meanwhile, so the company is read again at each click.
    Db().Execute("update empresa set cnpj_cpf = '11.222.333/0001-00'");
    operador.Clica("Vendas do Período");
    operador.Informa("S");
    EXPECT_EQ(operador.Ok(), "O arquivo Sintegra não pode levar o CNPJ/CPF \"11.222.333/0001-00\" da empresa, cujos "
                             "dígitos verificadores não conferem. Corrija-o em \"Dados da Empresa\" e gere o arquivo "
                             "de novo.");
}

TEST_F(MenuFiscal, TheRegistersFileListsAllTheStockOrTheProductsPicked)
{
    CriarMovimento();
    Configurar();
    AbrirMenu();
    // CNIEE 1234 padded to six digits, the last 14 characters of the Serial in Configurar, and
    // 01032024.
    const QString nome = "001234NF15032410300001032024.TXT";
    operador.Clica("Registros do PAF-ECF");
    EXPECT_EQ(DoTipo(ArquivoAssinado(nome), "E2").size(), Db().Scalar("select count(*) from produtos").Int());

    const QString produto = Db().Scalar("select descricao from produtos where id = 2").Text();
    operador.Escolhe("Estoque", "Estoque Parcial");
    operador.Clica("Registros do PAF-ECF");
    // The same product is picked twice on purpose: the file must still list it once.
    for (int vez = 0; vez < 2; ++vez) {
        operador.Clica("Incluir");
        operador.Preenche("Localizar", produto);
        operador.Tecla(Qt::Key_Return);
        operador.DuploClique(produto);
    }
    operador.Clica("Confirmar");
    EXPECT_THAT(DoTipo(ArquivoAssinado(nome), "E2"), testing::ElementsAre(Contem(produto)));
}

TEST_F(MenuFiscal, OnlyAProductChangedOutsideTheProgramIsMarked)
{
    CriarMovimento();
    Configurar({}, true);
    // The change has to go past the program, so its connection is closed while isql writes and
    // opened again for the menu to read.
    Db().Close();
    // -b makes isql stop at the first error with a code other than zero; the test ends there, as
    // nothing would have been changed.
    const Execucao isql = Executar("isql-fb", {"-q", "-b", "-user", "SYSDBA", Db().Settings().path},
                                   "update produtos set preco_venda = 1 where id = 1; commit;\n");
    ASSERT_EQ(isql.codigo, 0) << isql.erros.toStdString();
    Db().Open();

    AbrirMenu();
    operador.Clica("Registros do PAF-ECF");
    const QStringList marcados = ArquivoAssinado("001234NF15032410300001032024.TXT").filter("?");
    EXPECT_EQ(DoTipo(marcados, "P2.*ARROZ").size(), 1);
    EXPECT_EQ(DoTipo(marcados, "E2.*ARROZ").size(), 1);
    // The count over all records shows that no other product, and no other kind of record, carries
    // the mark.
    EXPECT_EQ(marcados.size(), 2);
}

TEST_F(MenuFiscal, IdentifiedSalesAreThoseOfTheChosenMonthAndBuyer)
{
    CriarMovimento();
    // Gives the buyer to every second coupon, whatever its month, so that the month chosen in the
    // window has to do the selecting.
    Db().Execute("update pedido set cnpjcpf = '12345678909' where coo > 0 and mod(id, 2) = 0");
    Configurar();
    AbrirMenu();
    EXPECT_EQ(operador.Le("Mês") + operador.Le("Ano"), QString("MARÇO2024"));
    operador.Escolhe("Mês", "FEVEREIRO");
    operador.Preenche("CPF/CNPJ", "123.456.789-09");
    operador.Clica("Vendas Identificadas pelo CPF/CNPJ");

    const QStringList compradores = DoTipo(ArquivoAssinado("Vendas_Identifidacadas.txt"), "Z4");
    ASSERT_EQ(compradores.size(), 1);
    // The CPF typed with punctuation is written as digits, padded from 11 to 14, and is followed
    // by the first and last day of February.
    EXPECT_THAT(compradores[0], testing::AllOf(Contem("Z400012345678909"), Contem("2024020120240229")));
}

} // namespace
} // namespace velvora
