/*
 * Drives the SAT component through its public commands against a test device and checks what
 * reaches the device, what is kept in memory and what lands on disk. The fixture gives the tests
 * one filled sale, a fixed clock and a temporary folder. A test then either lets the device answer
 * by itself or sets its next answer by hand, and reads the outcome from the component's fields,
 * the device's list of calls and the saved files. Commands within a test share one component and
 * take successive session numbers, so their order matters. Refused answers are checked by the
 * message thrown and by the state that must stay as it was.
 */
#include "base/arquivos.h"
#include "support/dfe/juizes.h"
#include "support/net/servidor_smtp.h"
#include "support/sat/sat_de_teste.h"

namespace velvora::sat {
namespace {

using namespace test;

// The nserieSAT here is 1, while the key holds 900004019 in its positions 22 to 30 (from 0), so
// this sale also contradicts itself. The test that uses it still expects the complaint about the
// session, which ties the session check to a place before the document is read.
constexpr const char* kDocumentoDeOutraSessao =
    "<CFe><infCFe Id='CFe35240311222333000181599000040190045661234560'><ide><nserieSAT>1</nserieSAT></ide></infCFe></CFe>";

// The members depend on their order: the component is built from the folder, the clock and the
// draw, so these come before it. Being last, it is also destroyed first, while the device it is
// connected to still exists.
class ComponenteSat : public testing::Test {
protected:
    // The sale filled here has three items. Tests of refused answers count them again to show that
    // the sale was not replaced.
    ComponenteSat()
    {
        aparelho.Liga(sat);
        sat.ArqLOG = "sat.log";
        sat.ConfigArquivos = {true, true, true, true, true};
        PreencheVenda(sat);
    }

    // Gives the raw bytes of a file below the temporary folder, so comparisons with what the
    // device signed or received are byte for byte.
    QByteArray Arquivo(const QString& nome) const { return LerArquivo(pasta.Caminho(nome)); }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    SorteioFixo sorteio;
    AparelhoSat aparelho;
    TVEVaSAT sat{{pasta.Caminho(), relogio, nullptr, sorteio}};
};

TEST_F(ComponenteSat, ASaleAndItsCancellationAreSavedAsTheDeviceSignedThem)
{
    // Saved files go below a folder of the issuer's CNPJ and then one of the year and month, here
    // 202403; the same middle part serves the three kinds of file checked below.
    const QString venda = kChaveDaVenda, mes = "/11222333000181/202403/";
    sat.EnviarDadosVenda();
    EXPECT_EQ(sat.Resposta.codigoDeRetorno, kVendaEmitida);
    EXPECT_EQ(sat.CFe.infCFe.ID, venda);
    EXPECT_EQ(sat.CFe.Total.vCFe, Currency(202.24));
    // The change follows from the payment: 202.24 of total and 7.76 of change make 210.00 paid.
    EXPECT_EQ(sat.CFe.Pagto.vTroco, Currency(7.76));
    EXPECT_EQ(sat.CFe.Det.size(), 3u);
    EXPECT_EQ(sat.CFe.Emit.xFant, QString("Posto São João"));
    EXPECT_EQ(sat.CFe.signature.URI, "#CFe" + venda);
    // A recorded call is the command's name, the session, the activation code and then the
    // command's own arguments, so place 3 is the sale's text. The sent file cannot be named by a
    // key, which only the device's answer brings; it takes the clock's 2024-03-15 10:30:00 and the
    // session 1 as 000001.
    EXPECT_EQ(Arquivo("Enviado" + mes + "AD20240315103000-000001-env.xml"), aparelho->chamadas[0][3]);
    EXPECT_EQ(Arquivo("Vendas" + mes + "AD" + venda + ".xml"), aparelho->emitido);
    EXPECT_TRUE(XmlsecAceita(aparelho->emitido, "infCFe"));

    // As on another day's run: from the file.
    const QString arquivo = sat.CFe.NomeArquivo;
    sat.CFe.Clear();
    sat.CFe.LoadFromFile(arquivo);
    // Loading and giving back the text must change no byte, since the signature covers the content
    // as the device wrote it.
    EXPECT_EQ(sat.CFe.AsXMLString(), aparelho->emitido);
    sat.CancelarUltimaVenda();
    EXPECT_EQ(sat.Resposta.codigoDeRetorno, kVendaCancelada);
    EXPECT_EQ(sat.CFeCanc.infCFe.chCanc, "CFe" + venda);
    // Two times are kept apart: infCFe holds the time of the sale, 10:30, and ide that of the
    // cancellation, 10:35.
    EXPECT_EQ(sat.CFeCanc.infCFe.hEmi, QTime(10, 30));
    EXPECT_EQ(sat.CFeCanc.ide.hEmi, QTime(10, 35));
    // The cancellation's text is at place 4, not 3, because the key of the sale goes before it.
    EXPECT_EQ(Arquivo("Enviado" + mes + "ADC" + venda + "-env.xml"), aparelho->chamadas[1][4]);
    EXPECT_EQ(Arquivo("Cancelamentos" + mes + "ADC" + kChaveDoCancelamento + ".xml"), aparelho->emitido);
    EXPECT_TRUE(XmlsecAceita(aparelho->emitido, "infCFe"));

    // A refusal by the device is not thrown: the command returns and the error code is left in
    // Resposta for the caller to look at.
    sat.CancelarUltimaVenda();
    EXPECT_EQ(sat.Resposta.codigoDeErro, 1210);
}

TEST_F(ComponenteSat, ALostAnswerIsRecoveredByItsSessionAndMailed)
{
    // The end-to-end test leaves its own document in CFe, under a name ending in -teste.xml, so
    // the sale is filled again before it is really sent.
    sat.TesteFimAFim(sat.CFe.GerarXML(Forma::ApenasTagsAplicacao));
    EXPECT_TRUE(sat.CFe.NomeArquivo.endsWith("-teste.xml"));
    PreencheVenda(sat);
    sat.EnviarDadosVenda();
    sat.InicializaCFe();
    // The argument is read before the consultation takes a number of its own, so it is still the
    // session of the sale. The key that names the attachment below comes from this recovered
    // answer.
    sat.ConsultarNumeroSessao(sat.numeroSessao);

    EXPECT_EQ(MensagemLancada([&] { sat.EnviarEmailComCFe({}); }), QString("Componente VEVaMail não associado"));
    const ServidorSmtp servidor;
    net::TVEVaMail mail;
    mail.Host = servidor.Host();
    mail.Port = servidor.Porta();
    mail.From = "loja@exemplo.test";
    sat.MAIL = &mail;
    net::Email email;
    email.Para = "maria@exemplo.test";
    sat.EnviarEmailComCFe(email);
    EXPECT_EQ(servidor.Recebidos().at(0).Parte("AD" + sat.CFe.infCFe.ID.toLatin1() + ".xml"), aparelho->emitido);
}

TEST_F(ComponenteSat, EachCommandPassesItsArgumentsAndNoSecretIsLogged)
{
    // The CNPJ is passed on as its 14 digits, without punctuation; in the next command "1.2/3"
    // likewise becomes 123.
    sat.AtivarSAT(1, "11.222.333/0001-81", 35);
    sat.AssociarAssinatura("1.2/3", "assinatura");
    sat.AtualizarSoftwareSAT();
    sat.BloquearSAT();
    sat.DesbloquearSAT();
    sat.ComunicarCertificadoICPBRASIL("PEM");
    sat.ConsultarSAT();
    // The new code is given once and reaches the device twice, as the expected call shows.
    sat.TrocarCodigoDeAtivacao("", 1, "novo-secreto");
    // Neither a CDATA section nor a comment that holds the closing tag ends a password early.
    const QByteArray rede = "<config><tipoInter>WIFI</tipoInter><SSID>loja</SSID><seg>WPA2</seg>"
                            "<codigo><![CDATA[</codigo>a-secreto]]></codigo><tipoLan>PPPoE</tipoLan><usuario>u"
                            "</usuario><senha>b<!-- </senha> -->-secreto</senha><proxy>1</proxy><proxy_user>p"
                            "</proxy_user><proxy_senha>c\n-secreto</proxy_senha></config>";
    // The settings go to the device exactly as given, CDATA, comment and line break included; only
    // the copy in the log is masked.
    sat.ConfigurarInterfaceDeRede(rede);
    // CDATA is plain text, so its closing tag is part of the value. In the password below, the
    // comment is dropped and the pieces around it join: b and -secreto.
    EXPECT_EQ(sat.Rede.codigo, "</codigo>a-secreto");
    EXPECT_EQ(sat.Rede.senha, "b-secreto");
    // One that is not read is neither sent nor logged, and the settings stay.
    EXPECT_THAT(MensagemLancada([&] { sat.ConfigurarInterfaceDeRede("<config>\n <SENHA>d-secreto</SENHA></config>"); }),
                Contem("na linha 2, coluna 2, o elemento <SENHA>"));
    EXPECT_EQ(sat.Rede.codigo, "</codigo>a-secreto");

    // The activation code is replaced by # so that the expected lines do not depend on it. A
    // command that does not send it, such as ConsultarSAT, shows no #.
    QByteArrayList chamadas;
    for (const QByteArrayList& chamada : aparelho->chamadas)
        chamadas << chamada.join(' ').replace(BancadaDoSat::kCodigoDeAtivacao, "#");
    // ElementsAre demands exactly these calls in this order. Sessions run from 1 to 9 and no tenth
    // call appears, which proves that the refused settings were not sent.
    EXPECT_THAT(chamadas,
                testing::ElementsAre("AtivarSAT 1 # 1 11222333000181 35", "AssociarAssinatura 2 # 123 assinatura",
                                     "AtualizarSoftwareSAT 3 #", "BloquearSAT 4 #", "DesbloquearSAT 5 #",
                                     "ComunicarCertificadoICPBRASIL 6 # PEM", "ConsultarSAT 7",
                                     "TrocarCodigoDeAtivacao 8 # 1 novo-secreto novo-secreto",
                                     QByteArray("ConfigurarInterfaceDeRede 9 # " + rede)));
    EXPECT_THAT(Arquivo("sat.log"), Contem("15/03/24 10:30:00:000 - NumeroSessao: 7 - Resposta:7|08000|"));
    EXPECT_THAT(Arquivo("sat.log"), Contem("<codigo>***</codigo>"));
    // The new code and the network passwords used above, the refused one among them, contain this
    // word, so one search covers them all. The password broken over two lines also needs a mask
    // that does not stop at the line's end.
    EXPECT_FALSE(Arquivo("sat.log").contains("secreto"));
}

TEST_F(ComponenteSat, TheStatusIsReadWithOrWithoutTheEndOfTheList)
{
    const QString completa = sat.ConsultarStatusOperacional();
    EXPECT_EQ(sat.Rede.tipoLan, lanIPFIX);
    EXPECT_EQ(sat.Rede.lanDNS2, "8.8.4.4");
    EXPECT_EQ(sat.Status.NIVEL_BATERIA, batMEDIO);
    EXPECT_EQ(sat.Status.DH_ATUAL, QDateTime({2017, 11, 30}, {15, 30}));
    EXPECT_FALSE(sat.Status.DH_ULTIMA.isValid());
    EXPECT_EQ(sat.Status.LISTA_FINAL, "final");
    EXPECT_EQ(sat.Status.ESTADO_OPERACAO, opBLOQUEIO_CONTRIBUINTE);

    // The owner's event answers for the command's own session.
    sat.OnConsultaStatusOperacional = [&] {
        // Cuts the final one-character state and puts its name in its place, and takes out the
        // field "final". The reader must therefore accept the state in both forms and still put
        // the fields that remain where they belong.
        const QString resposta = completa.chopped(1).remove("|final") + "bloqueio_sefaz";
        // The copied answer opens with session 1, and this command is session 2. Keeping the text
        // only from the first separator and putting the current number before it makes the answer
        // acceptable.
        return QString::number(sat.numeroSessao) + resposta.mid(resposta.indexOf('|'));
    };
    sat.ConsultarStatusOperacional();
    // The count stays at 1 because the event took the place of the device for the second query.
    EXPECT_EQ(aparelho->chamadas.size(), 1);
    EXPECT_EQ(sat.Status.LISTA_FINAL, "");
    EXPECT_EQ(sat.Status.CERT_VENCIMENTO.date(), QDate(2022, 1, 1));
    EXPECT_EQ(sat.Status.ESTADO_OPERACAO, opBLOQUEIO_SEFAZ);

    sat.ExtrairLogs(pasta.Caminho("aparelho.log"));
    // An answer without the log's field must leave the file written by the previous extraction as
    // it is, neither emptied nor added to.
    aparelho->proximaResposta = "1|15000|sem o campo||";
    sat.ExtrairLogs(pasta.Caminho("aparelho.log"));
    EXPECT_EQ(Arquivo("aparelho.log"), "20240315|SAT|info|ligado\n");
}

TEST_F(ComponenteSat, AShortOrGarbledAnswerChangesNothing)
{
    const auto venda = [&] { sat.EnviarDadosVenda(); };
    // Wraps a document as a successful sale: the XML goes in Base64 as the seventh field, after
    // two empty ones.
    const auto documento = [](const QByteArray& xml) { return "1|06000|0000|Emitido|||" + xml.toBase64(); };
    const struct {
        QByteArray resposta;
        std::function<void()> comando;
        // A part of the message expected. Places are counted from 1: in the unfinished sale, 5 + 8
        // + 5 + 11 characters of tags and one digit make 30, so the text ends at column 31.
        const char* mensagem;
    } casos[] = {
        {"1|06000|0000|Emitido||", venda, "Resposta incompleta"},
        {"1|06000|0000|Emitido|||@@lixo@@", venda, "Resposta incompleta"},
        {documento("<CFe><infCFe><ide><nserieSAT>1"), venda, "Linha 1, coluna 31: o documento acaba antes"},
        {documento("<CFe><infCFe><ide><nserieSAT>000000001</nserieSAT></ide></infCFe></CFe>"), venda,
         "Não encontrei o atributo: Id em <infCFe>"},
        {documento("<CFeCanc><infCFe Id='CFe35240311222333000181599000040190045661234560'/></CFeCanc>"), venda,
         "na linha 1, coluna 1, o documento é <CFeCanc>, e não <CFe>"},
        {documento(
             "<CFe><infCFe Id='CFe35240311222333000181599000040190045661234560'><total><vCFe>1.00</vCFe>\n<vCFe>2.00</vCFe></total></infCFe></CFe>"),
         venda, "na linha 2, coluna 1, o elemento <vCFe> aparece outra vez em <total>"},
        // A value not of its element's type, in a sale or in a cancellation.
        {documento(
             "<CFe><infCFe Id='CFe35240311222333000181599000040190045661234560'><ide><nserieSAT>000000001</nserieSAT><mod>65</mod></ide></infCFe></CFe>"),
         venda, "na linha 1, coluna 104, o elemento <mod> não tem um valor do seu tipo"},
        {"1|07000|0000|Cancelado|||" +
             QByteArray(
                 "<CFeCanc><infCFe Id='CFe35240311222333000181599000040190045661234560'><total><vCFe>-2.50</vCFe></total></infCFe></CFeCanc>")
                 .toBase64(),
         [&] { sat.CancelarUltimaVenda(); }, "o elemento <vCFe> não tem um valor do seu tipo"},
        {"1|07000|0000|Cancelado", [&] { sat.CancelarUltimaVenda(); }, "Resposta incompleta"},
        {"1|07000|0000|Cancelado|||" +
             QByteArray("<CFe><infCFe Id='CFe35240311222333000181599000040190045661234560'/></CFe>").toBase64(),
         [&] { sat.CancelarUltimaVenda(); }, "o documento é <CFe>, e não <CFeCanc>"},
        // A cancellation is the one of the sale asked for.
        {"1|07000|0000|Cancelado|||" +
             QByteArray(
                 "<CFeCanc><infCFe Id='CFe35240311222333000181599000040190045661234560' chCanc='CFe35999999999999999999999999999999999999999990'/>"
                 "</CFeCanc>")
                 .toBase64(),
         [&] { sat.CancelarUltimaVenda(); },
         "O cancelamento é o da venda de chave CFe35999999999999999999999999999999999999999990, e o pedido foi o da "
         "venda de chave CFe"},
        {"1|07000|0000|Cancelado|||" +
             QByteArray("<CFeCanc><infCFe Id='CFe35240311222333000181599000040190045661234560'/></CFeCanc>").toBase64(),
         [&] { sat.CancelarUltimaVenda(); }, "O cancelamento não diz de que venda é (chCanc vazio)"},
        {"1|09000|Emitido||", [&] { sat.TesteFimAFim(" "); }, "Resposta incompleta"},
        {"1|10000|ok|||900|IPFIX|10.0.0.9", [&] { sat.ConsultarStatusOperacional(); }, "Resposta incompleta"},
    };
    for (const auto& [resposta, comando, mensagem] : casos) {
        // The device puts the running session in place of the leading 1, so these rows get past
        // the session check and fail for their own reason.
        aparelho->proximaResposta = resposta;
        EXPECT_THAT(MensagemLancada<EVEVaSATErro>(comando), Contem(mensagem));
        // The rows share one component, so anything that a refused answer left behind would show
        // here, in its own row or in a later one.
        EXPECT_EQ(sat.CFe.Det.size(), 3u);
        EXPECT_TRUE(sat.Rede == TRede() && sat.Status.NSERIE.isEmpty());
        EXPECT_TRUE(sat.CFeCanc.infCFe.ID.isEmpty());
    }
    // No folder of sales or cancellations may exist: an answer has to be judged whole before
    // anything of it is saved.
    EXPECT_FALSE(QDir(pasta.Caminho("Vendas")).exists() || QDir(pasta.Caminho("Cancelamentos")).exists());

    // With no answer at all, a plain query returns empty text instead of throwing.
    aparelho->proximaResposta = QByteArray();
    EXPECT_EQ(sat.ConsultarSAT(), "");
    // A refusal may be short, since only a success has to bring a document. Its error 0042 is read
    // as the number 42, and with no field for a message the whole answer is shown, each field in
    // quotes.
    aparelho->proximaResposta = "1|6099|0042|curta";
    sat.EnviarDadosVenda();
    EXPECT_EQ(sat.Resposta.codigoDeErro, 42);
    EXPECT_EQ(sat.Resposta.mensagemRetorno, '"' + QString::number(sat.numeroSessao) + R"("|"6099"|"0042"|"curta")");
}

// An answer is the command's only where its first field is the command's session: another's sale, cancellation or
// refusal changes nothing. A consultation of a session takes the answer of that session as well as its own.
TEST_F(ComponenteSat, AnAnswerOfAnotherSessionIsNotTaken)
{
    const struct {
        const char* caso;
        // What the device puts in the answer's first field instead of the command's own session.
        QByteArray sessao;
        std::function<void()> comando;
    } casos[] = {
        {"a sale answered for another session", "12345", [&] { sat.EnviarDadosVenda(); }},
        {"a sale answered with no session", "", [&] { sat.EnviarDadosVenda(); }},
        {"a sale answered for a session with a sign", "+2", [&] { sat.EnviarDadosVenda(); }},
        {"a cancellation of another session", "999998", [&] { sat.CancelarUltimaVenda(); }},
        {"the status of another session", "54321", [&] { sat.ConsultarStatusOperacional(); }},
    };
    for (const auto& [caso, sessao, comando] : casos) {
        SCOPED_TRACE(caso);
        aparelho->sessaoDaResposta = sessao;
        // The same sale answers the cancellation and the status query too. The message expected is
        // still the one about the session, so nothing further in the answer may be judged first.
        aparelho->proximaResposta = "0|06000|0000|Emitido|||" + QByteArray(kDocumentoDeOutraSessao).toBase64();
        EXPECT_THAT(MensagemLancada<EVEVaSATErro>(comando), Contem("e o comando foi da sessão"));
        // The return code stays 0, so not even the answer's header was taken into Resposta.
        EXPECT_EQ(sat.Resposta.codigoDeRetorno, 0);
        EXPECT_TRUE(sat.CFeCanc.infCFe.ID.isEmpty());
        EXPECT_EQ(sat.CFe.Det.size(), 3u);
    }
    EXPECT_FALSE(QDir(pasta.Caminho("Vendas")).exists() || QDir(pasta.Caminho("Cancelamentos")).exists());

    sat.EnviarDadosVenda();
    // Kept aside because the consultations below take sessions of their own and move numeroSessao
    // on.
    const int daVenda = sat.numeroSessao;
    EXPECT_EQ(sat.Resposta.codigoDeRetorno, kVendaEmitida);
    sat.ConsultarNumeroSessao(daVenda);
    EXPECT_EQ(sat.Resposta.codigoDeRetorno, kVendaEmitida);
    // This time the answer carries the session asked about, not that of the consultation itself,
    // and it must be taken: its code 11003 reaches Resposta.
    aparelho->sessaoDaResposta = QByteArray::number(daVenda);
    aparelho->proximaResposta = "0|11003|Sessão não existe||";
    sat.ConsultarNumeroSessao(daVenda);
    EXPECT_EQ(sat.Resposta.codigoDeRetorno, 11003);
}

TEST_F(ComponenteSat, TextsFromOutsideChooseNoFolderAndKeepOneDeclaration)
{
    const QByteArray hostil = R"(<CFe><infCFe Id="CFe35240311222333000181599000040190045661234560"><ide>)"
                              "<nserieSAT>900004019</nserieSAT></ide>"
                              "<emit><CNPJ>11222333000181</CNPJ></emit></infCFe></CFe>";
    // The message is in Latin-1, where E7 is ç and E3 is ã; the setting below makes the component
    // read it so. The document travels in Base64 and is saved unchanged by that setting.
    aparelho->proximaResposta = "1|06000|0000|ok|7|Aten\xE7\xE3o|" + hostil.toBase64();
    sat.Config.SetEhUTF8(false);
    QString aviso;
    sat.OnMensagemSEFAZ = [&](int, const QString& mensagem) { aviso = mensagem; };
    sat.EnviarDadosVenda("<?xml version='1.0' encoding='ISO-8859-1'?><CFe>\xE7</CFe>");
    // The declaration given is replaced, not preceded by another, because XML allows only one, at
    // the start. The single byte E7 also becomes the two bytes of ç in UTF-8, to agree with the
    // new declaration.
    EXPECT_EQ(aparelho->chamadas[0][3], R"(<?xml version="1.0" encoding="UTF-8"?><CFe>ç</CFe>)");
    EXPECT_EQ(aviso, QString("Atenção"));
    EXPECT_EQ(Arquivo("Vendas/11222333000181/202403/AD35240311222333000181599000040190045661234560.xml"), hostil);

    // A key that is no key, or an issuer that is no CNPJ, is refused at its place, and names no file nor folder.
    const QByteArray semChave =
        QByteArray(hostil).replace("CFe35240311222333000181599000040190045661234560", "../../x9");
    // The key becomes part of the saved file's name, so one with path steps could lead out of the
    // month's folder. It has to be refused as a value before a path is built from it.
    aparelho->proximaResposta = "1|06000|0000|ok|7|x|" + semChave.toBase64();
    EXPECT_THAT(MensagemLancada<EVEVaSATErro>([&] { sat.EnviarDadosVenda("<CFe/>"); }),
                Contem("o atributo Id do elemento <infCFe> não tem um valor do seu tipo"));
    EXPECT_FALSE(QFileInfo::exists(pasta.Caminho("x9.xml")) || QFileInfo::exists(pasta.Caminho("Vendas/x9.xml")));
    // The CNPJ names a folder, so the same rule holds for it.
    const QByteArray semCNPJ = QByteArray(hostil).replace("<CNPJ>11222333000181", "<CNPJ>../5");
    aparelho->proximaResposta = "1|06000|0000|ok|7|x|" + semCNPJ.toBase64();
    EXPECT_THAT(MensagemLancada<EVEVaSATErro>([&] { sat.EnviarDadosVenda("<CFe/>"); }),
                Contem("o elemento <CNPJ> não tem um valor do seu tipo"));
    EXPECT_FALSE(QFileInfo::exists(pasta.Caminho("Vendas/5")));
}

TEST_F(ComponenteSat, EachMisuseHasItsMessage)
{
    // Fixes the exception's type, so the misuses below must be thrown as the SAT's own error.
    const auto erro = [](auto acao) { return MensagemLancada<EVEVaSATErro>(acao); };
    EXPECT_THAT(erro([&] { sat.EnviarDadosVenda("  "); }), Contem("\"dadosVenda\" não informado"));
    // The second argument is not blank, which leaves the blank key as the only thing to complain
    // about.
    EXPECT_THAT(erro([&] { sat.CancelarUltimaVenda(" ", "x"); }), Contem("\"chave\" não informado"));
    EXPECT_THAT(erro([&] { sat.SetModelo(satNenhum); }), Contem("com o SAT Inicializado"));
    EXPECT_THAT(erro([&] { sat.ImprimirExtrato(); }), Contem("\"VEVaSATExtrato\" associado"));

    // The rows below need Inicializar to load a library anew, so the one that the fixture
    // connected is let go first.
    sat.DesInicializar();
    // The three ways to fail: a name ending in a slash is taken as a folder below the program's,
    // where SAT.DLL is looked for; a file that is no library fails at the first function asked
    // for; a library without ExtrairLogs is refused for that one function.
    const std::pair<QString, QString> bibliotecas[] = {
        {"drivers/", "Arquivo não encontrado: " + pasta.Caminho("drivers/SAT.DLL")},
        {pasta.Gravar("texto.so", "x"), "Erro ao carregar a função: AssociarAssinatura na Biblioteca: "},
        {AparelhoSat::ArquivoSemExtrairLogs(), "Erro ao carregar a função: ExtrairLogs na Biblioteca: "},
    };
    for (const auto& [nome, mensagem] : bibliotecas) {
        sat.SetNomeDLL(nome);
        EXPECT_THAT(erro([&] { sat.Inicializar(); }), Contem(mensagem));
        // After a failed load the component must count as not initialized, so a command is refused
        // and no function is called.
        EXPECT_THAT(erro([&] { sat.ConsultarSAT(); }), Contem("não foi inicializado"));
    }
    // Connecting a good device again shows that the failed attempts left nothing that stops a
    // later one.
    aparelho.Liga(sat);
    EXPECT_THAT(sat.ConsultarSAT(), Contem("08000"));
}

} // namespace
} // namespace velvora::sat
