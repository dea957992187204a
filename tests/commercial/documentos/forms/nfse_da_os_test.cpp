#include "base/arquivos.h"
#include "base/texto.h"
#include "commercial/documentos/forms/janelas_de_documentos.h"
#include "commercial/servicos/nfse_da_ordem.h"
#include "data/database_error.h"
#include "dfe/nfse/print/impressora_de_danfse.h"
#include "dfe/xml/texto_xml.h"
#include "support/database/historia_do_esquema.h"
#include "support/dfe/juizes.h"
#include "support/nfse/provedor.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <atomic>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include <unistd.h>

namespace velvora::test {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

constexpr char recusa[] = "&lt;GerarNfseResposta xmlns=&quot;http://www.abrasf.org.br/nfse.xsd&quot;&gt;"
                          "&lt;ListaMensagemRetorno&gt;&lt;MensagemRetorno&gt;"
                          "&lt;Codigo&gt;E160&lt;/Codigo&gt;&lt;Mensagem&gt;Código de tributação inválido"
                          "&lt;/Mensagem&gt;&lt;Correcao&gt;Informe o código do município&lt;/Correcao&gt;"
                          "&lt;/MensagemRetorno&gt;&lt;/ListaMensagemRetorno&gt;&lt;/GerarNfseResposta&gt;";

/// The service-order window with the example Fiorilli provider on the loopback server, configured before each
/// issue as the program configures it from its settings.
class NFSeDaOS : public JanelasDeDocumentos {
protected:
    explicit NFSeDaOS(const OrigemDoBanco& origem = {}) : JanelasDeDocumentos(origem)
    {
        provedor.Preparar(nfse);
        nfse.SetDANFSE(&danfse);
        db.Update("empresa", {{"ID", ctx.IdEmpresaAtual}}, {{"INSC_MUNIC", "12345"}});
        Configurar({{"ALIQ_ISS", 2}});
        cliente = db.Insert("contato", ContatoTomador());
    }

    EmissorDeNFSe EmissorFiorilli()
    {
        return {nfse, [this] {
                    provedor.Preparar(nfse);
                    if (certificado)
                        certificado(nfse.Comuns.Certificados);
                    provedor.Usar(nfse.Configuracoes, "Fiorilli", ProvedorDeExemplo("Fiorilli"));
                    nfse.Configuracoes.Geral.Emitente.RegimeEspecialTributacao = regime;
                }};
    }

    /// An order of 150.00 for the customer, confirmed.
    void LancaOrdem()
    {
        operador.Abre<TFrmCadOS>(dados, saida, EmissorFiorilli());
        operador.Tecla(Qt::Key_F2);
        Responde("501");
        Responde(QString::number(cliente));
        operador.Preenche("Valor da OS", "150");
        operador.Preenche("Valor Pago", "150");
        operador.Aba("Informações do Serviço");
        operador.Preenche("Problema constatado pelo Técnico", "Placa: ABC R$ 10");
        operador.Tecla(Qt::Key_F4);
    }

    /// Asks for the RPS 501 of item 14.01 and tax code 0107, and answers what the window says after sending.
    void Emite(const QString& codigo = "0107")
    {
        operador.Clica("Emitir NFS-e");
        operador.Informa("501");
        operador.Cancela();
        operador.Informa(codigo);
    }

    /// Asks for RPS 502, once the window asked whether to issue another note.
    void Emite502()
    {
        operador.Informa("502");
        operador.Cancela();
        operador.Informa("0107");
    }

    /// The second and later tries of an order whose RPS went out, which ask for no RPS number.
    void EmiteDeNovo(const QString& codigo = "0107")
    {
        operador.Clica("Emitir NFS-e");
        operador.Cancela();
        operador.Informa(codigo);
    }

    int Geracoes()
    {
        return int(std::ranges::count_if(
            sefaz.Pedidos(), [](const PedidoHttp& pedido) { return pedido.Corpo.contains("GerarNfseEnvio"); }));
    }

    /// The provider's answer to a consult by RPS: the note of the generation's answer `gerada`.
    static QByteArray NotaDoRps(QByteArray gerada)
    {
        return gerada.replace("GerarNfseResposta", "ConsultarNfseRpsResposta")
            .replace("&lt;ListaNfse&gt;", "")
            .replace("&lt;/ListaNfse&gt;", "");
    }

    /// The provider's answer that it has no note for the RPS.
    static QByteArray SemNotaDoRps()
    {
        return Resposta(R"(<ConsultarNfseRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd"><ListaMensagemRetorno>)"
                        "<MensagemRetorno><Codigo>E92</Codigo><Mensagem>RPS não encontrado</Mensagem>"
                        "</MensagemRetorno></ListaMensagemRetorno></ConsultarNfseRpsResposta>");
    }

    /// Serves as a provider that keeps one note per RPS number, keyed "nfse" and numbered by the RPS: a second
    /// generation of a number is refused with "RPS já informado", and the consult by RPS gives the number's note,
    /// with its cancellation when it is one of `canceladas`, or says it has none; with `devolveEmitida`, a second
    /// generation is answered with the number's note. While `calaGeracao` is set, a generation is taken in and never
    /// answered nor issued. The next generation fails as `falhaDaGeracao` says, and the next `consultasAtrasadas`
    /// consults find no note, as of a provider that has not yet recorded it.
    void AtendeComoProvedor()
    {
        sefaz.ResponderSempreCom([this](const PedidoHttp& pedido) {
            static const QRegularExpression identificacao(R"(<IdentificacaoRps>\s*<Numero>(\d+)</Numero>)");
            const QByteArray rps = identificacao.match(QString::fromUtf8(pedido.Corpo)).captured(1).toUtf8();
            const std::lock_guard trava(emitidasTrava);
            if (!pedido.Corpo.contains("GerarNfseEnvio")) {
                if (consultasAtrasadas > 0) {
                    --consultasAtrasadas;
                    return RespostaRoteirizada{SemNotaDoRps()};
                }
                if (!emitidas.contains(rps))
                    return RespostaRoteirizada{SemNotaDoRps()};
                return RespostaRoteirizada{canceladas.contains(rps) ? Cancelada(NotaDoRps(emitidas[rps]), rps)
                                                                    : NotaDoRps(emitidas[rps])};
            }
            if (calaGeracao) {
                geracaoCalada = true;
                return RespostaRoteirizada{.Falha = FalhaHttp::Silencio};
            }
            const FalhaDaGeracao falha = std::exchange(falhaDaGeracao, FalhaDaGeracao::Nenhuma);
            if (falha == FalhaDaGeracao::NaoChega)
                return RespostaRoteirizada{.Falha = FalhaHttp::Desconexao};
            if (emitidas.contains(rps) && devolveEmitida)
                return RespostaRoteirizada{emitidas[rps]};
            if (emitidas.contains(rps))
                return RespostaRoteirizada{
                    Resposta(R"(<GerarNfseResposta xmlns="http://www.abrasf.org.br/nfse.xsd"><ListaMensagemRetorno>)"
                             "<MensagemRetorno><Codigo>E10</Codigo><Mensagem>RPS já informado.</Mensagem>"
                             "</MensagemRetorno></ListaMensagemRetorno></GerarNfseResposta>")};
            emitidas[rps] = NFSeDaGeracao(pedido.Corpo)
                                .replace("nfse123", "nfse" + rps)
                                .replace("&lt;Numero&gt;123&lt;", "&lt;Numero&gt;" + rps + "&lt;");
            if (falha == FalhaDaGeracao::PerdeResposta)
                return RespostaRoteirizada{.Falha = FalhaHttp::Desconexao};
            if (falha == FalhaDaGeracao::EsgotaTempo)
                return RespostaRoteirizada{.Corpo = "Gateway Timeout", .Codigo = 504, .TipoDoConteudo = "text/plain"};
            return RespostaRoteirizada{emitidas[rps]};
        });
    }

    /// The consult's answer `nota` with the cancellation of NFS-e `numero`.
    static QByteArray Cancelada(QByteArray nota, const QByteArray& numero)
    {
        const QString cancelamento =
            "<NfseCancelamento><Confirmacao><Pedido><InfPedidoCancelamento Id=\"canc" + numero +
            "\"><IdentificacaoNfse><Numero>" + numero +
            "</Numero></IdentificacaoNfse><CodigoCancelamento>1</CodigoCancelamento></InfPedidoCancelamento>"
            "</Pedido><DataHora>2024-03-20T09:00:00</DataHora></Confirmacao></NfseCancelamento>";
        return nota.replace("&lt;/Nfse&gt;", "&lt;/Nfse&gt;" + cancelamento.toHtmlEscaped().toUtf8());
    }

    /// The notes that the provider holds and that were not cancelled, by key.
    QStringList NotasVivas()
    {
        QStringList vivas;
        const std::lock_guard trava(emitidasTrava);
        for (const auto& [rps, nota] : emitidas)
            if (!canceladas.contains(rps))
                vivas << "nfse" + rps;
        return vivas;
    }

    /// A second customer.
    int OutroCliente()
    {
        Params outro = ContatoTomador();
        for (Param& campo : outro) {
            if (campo.name == "NOME")
                campo.value = "Transportes Zeta";
            else if (campo.name == "CNPJ_CPF")
                campo.value = "11144477735";
        }
        return db.Insert("contato", outro);
    }

    /// A second order, for `contato` and of `valor`, under control number 501, stored.
    int SegundaOrdem(int contato, int valor)
    {
        return db.Insert("ord_servico", {{"N_CONTROLE", "501"},
                                         {"ID_CONTATO", contato},
                                         {"IDEMPRESA", ctx.IdEmpresaAtual},
                                         {"VALOR_COBRADO", valor},
                                         {"CONSTATADO", "Troca de pneu"}});
    }

    /// The first order, of RPS 501, issued.
    int PrimeiraOrdem()
    {
        LancaOrdem();
        Emite();
        return db.Scalar("select id from ord_servico").Int();
    }

    /// The saved notes go, as on a station where they were not issued.
    void ApagaNotasSalvas()
    {
        for (QDirIterator it(instalacao.Pasta(), {"*-nfse.xml"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            ASSERT_TRUE(QFile::remove(it.next()));
    }

    /// The refusal of RPS 501 to a second order, that RPS's note being that of order `primeira`.
    static QString RpsDaPrimeira(int primeira)
    {
        return QString("O RPS 501 já é o da NFS-e 501, de A & B Ltda (CPF/CNPJ 12345678000195) no valor de R$ 150,00, "
                       "que a OS de código %1 (Numero de Controle 501, de A & B Ltda) guarda, e não desta OS, que não "
                       "a toma como sua. Altere o Numero de Controle desta OS para emitir a NFS-e dela.")
            .arg(primeira);
    }

    /// As an order whose note was stored when an order let go of its RPS with the note.
    void EsqueceRps(int ordem) { db.Update("ord_servico", {{"ID", ordem}}, {{"RPS_NFSE", Value()}}); }

    QString Ordens()
    {
        return Isql(QString("select id, n_controle, chave_nfse, rps_nfse, envio_rps_nfse from ord_servico "
                            "where idempresa = %1 order by id;")
                        .arg(ctx.IdEmpresaAtual));
    }

    QString Ordem()
    {
        return Isql(
            "select n_controle, chave_nfse, cast(valor_pago as numeric(15, 2)) as valor_pago, cast(constatado as varchar(100)) as constatado "
            "from ord_servico;");
    }

    // The example's provider takes no client certificate: the certificate signs.
    ServidorHttp sefaz{ServidorHttp::Seguranca::Tls};
    ProvedorDeTeste provedor{pasta, sefaz};
    nfse::TVEVaNFSeDANFSeFR danfse{saida};
    int cliente = 0;
    nfse::TnfseRegimeEspecialTributacao regime = nfse::retNenhum; ///< of the settings
    std::function<void(dfe::TCertificadosConf&)> certificado;     ///< spoils the certificate, when set
    std::mutex emitidasTrava;
    std::map<QByteArray, QByteArray> emitidas; ///< the answer to each RPS's generation, by the RPS's number
    std::atomic<bool> calaGeracao = false, geracaoCalada = false, devolveEmitida = false;
    /// How a generation fails: the provider records the note and the answer is lost, or a gateway times out; or
    /// the request never reaches the provider.
    enum class FalhaDaGeracao {
        Nenhuma,
        PerdeResposta,
        EsgotaTempo,
        NaoChega
    } falhaDaGeracao = FalhaDaGeracao::Nenhuma;
    std::set<QByteArray> canceladas; ///< at the provider, by the RPS's number
    int consultasAtrasadas = 0;
};

TEST_F(NFSeDaOS, AnOrderIsIssuedSignedKeptAndPrinted)
{
    for (const char* juiz : {"xmlsec1", "xmllint", "pdftotext"})
        if (QStandardPaths::findExecutable(juiz).isEmpty())
            GTEST_SKIP() << juiz << " is not installed";
    LancaOrdem();
    sefaz.ResponderCom([](const PedidoHttp& pedido) { return RespostaRoteirizada{NFSeDaGeracao(pedido.Corpo)}; });
    // The text is changed after the order was confirmed: it goes with the note, and is saved with its key.
    operador.Preenche("Problema reclamado pelo Cliente", "Placa solta");
    Emite();

    ASSERT_EQ(sefaz.Pedidos().size(), 1u);
    const PedidoHttp pedido = sefaz.Pedidos().back();
    EXPECT_EQ(pedido.Cabecalhos.value("soapaction"), "\"GerarNfse\"");
    const QByteArray envio = "<GerarNfseEnvio" +
                             dfe::RetornarConteudoEntre(pedido.Corpo, "<GerarNfseEnvio", "</GerarNfseEnvio>") +
                             "</GerarNfseEnvio>";
    EXPECT_THAT(envio.toStdString(),
                AllOf(HasSubstr("<RazaoSocial>A &amp; B Ltda</RazaoSocial>"), HasSubstr("Placa: ABC R$ 10"),
                      HasSubstr("<Numero>501</Numero>"), HasSubstr("<ItemListaServico>14.01</ItemListaServico>"),
                      Not(HasSubstr("RegimeEspecialTributacao"))));
    // The generation carries the declaration's signature alone, as its schema takes one; it verifies in the
    // envelope as sent.
    ASSERT_EQ(envio.count("</Signature>"), 1);
    EXPECT_TRUE(XmlsecAceita(pedido.Corpo, "InfDeclaracaoPrestacaoServico"));

    const QString log = operador.Le("Dados");
    ASSERT_TRUE(log.startsWith("Arquivo Carregado de: ")) << log.toStdString();
    const QString arquivo = log.mid(22);
    EXPECT_TRUE(arquivo.startsWith(instalacao.Pasta())) << arquivo.toStdString();
    const Execucao xmllint = Executar("xmllint", {"--noout", arquivo});
    EXPECT_EQ(xmllint.codigo, 0) << xmllint.erros.toStdString();
    EXPECT_EQ(operador.Le("Resposta"), QString::fromUtf8(LerArquivo(arquivo)));
    EXPECT_EQ(LerArquivo(instalacao.Caminho("temp.xml")), LerArquivo(arquivo));
    EXPECT_THAT(operador.Le("XML Resposta"),
                AllOf(Contem("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CompNfse>\n  <Nfse versao=\"2.01\">"),
                      Contem("<RazaoSocial>A &amp; B Ltda</RazaoSocial>")));

    EXPECT_EQ(Ordem(), "N_CONTROLE 501\nCHAVE_NFSE nfse123\nVALOR_PAGO 150.00\nCONSTATADO Placa: ABC R$ 10");
    EXPECT_EQ(Isql("select cast(reclamado as varchar(100)) as reclamado from ord_servico;"), "RECLAMADO Placa solta");
    // What the provider gave the note, by which the books know it.
    EXPECT_EQ(Isql("select numero_nfse, verificacao_nfse, emissao_nfse from ord_servico;"),
              "NUMERO_NFSE 123\nVERIFICACAO_NFSE K7Q2XW9P4\nEMISSAO_NFSE 2024-03-15 10:31:00.0000");

    ASSERT_EQ(saida.jobs.size(), 1u);
    EXPECT_THAT(saida.Last().Text(), AllOf(Contem("0000.00000000123"), Contem("K7Q2XW9P4"), Contem("A & B Ltda"),
                                           Contem("Placa: ABC R$ 10")));
}

TEST_F(NFSeDaOS, TheKeyAndTheOrdersEditAreSavedTogetherOrNotAtAll)
{
    db.ExecuteDirect("alter table ord_servico add constraint sem_chave check (chave_nfse is null)");
    LancaOrdem();
    sefaz.ResponderCom([](const PedidoHttp& pedido) { return RespostaRoteirizada{NFSeDaGeracao(pedido.Corpo)}; });
    operador.Preenche("Problema reclamado pelo Cliente", "Placa solta");
    Emite();
    EXPECT_THAT(operador.Ok(), Contem("SEM_CHAVE"));
    EXPECT_EQ(Ordem(), "N_CONTROLE 501\nCHAVE_NFSE <null>\nVALOR_PAGO 150.00\nCONSTATADO Placa: ABC R$ 10");
    EXPECT_EQ(Isql("select cast(reclamado as varchar(100)) as reclamado from ord_servico;"), "RECLAMADO <null>");
    EXPECT_TRUE(saida.jobs.empty());
}

/// The text of the element `nome` of the request `corpo`, inside `grupo`, as xmllint reads it.
QString NoPedido(const QByteArray& corpo, const QString& grupo, const QString& nome)
{
    const Execucao xmllint = Executar(
        "xmllint", {"--xpath", QString("string(//*[local-name()='%1']/*[local-name()='%2'])").arg(grupo, nome), "-"},
        corpo);
    return QString::fromUtf8(xmllint.saida).trimmed();
}

TEST_F(NFSeDaOS, TheNoteCarriesTheServicesValueAndDescriptionAndTheIssuerOfTheSettings)
{
    if (QStandardPaths::findExecutable("xmllint").isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    // The settings' issuer is known by IM 12345; the company's own registration is another.
    db.Update("empresa", {{"ID", ctx.IdEmpresaAtual}}, {{"INSC_MUNIC", "77777"}});
    Configurar({{"ALIQ_ISS", 2}});
    operador.Abre<TFrmCadOS>(dados, saida, EmissorFiorilli());
    operador.Tecla(Qt::Key_F2);
    // A control number is the RPS's number: one that is not is refused as it is typed, and the box keeps the focus.
    operador.Digita("OS-001");
    operador.Tecla(Qt::Key_Tab);
    EXPECT_EQ(
        operador.Ok(),
        "O Numero de Controle é o número do RPS da NFS-e da OS e leva só algarismos, até 15: \"OS-001\" não serve.");
    EXPECT_EQ(operador.Foco(), "Numero de Controle");
    operador.Preenche("Numero de Controle", "501");
    operador.Tecla(Qt::Key_Return);
    Responde(QString::number(cliente));
    operador.Preenche("Valor da OS", "120");
    operador.Tecla(Qt::Key_F4);

    // Nothing is asked nor sent for a note that lacks what the provider must record.
    const auto recusada = [&](const QString& faltas) {
        operador.Clica("Emitir NFS-e");
        EXPECT_EQ(operador.Ok(), "A NFS-e desta OS não foi enviada: falta " + faltas + ".");
        EXPECT_TRUE(sefaz.Pedidos().empty());
    };
    recusada("a descrição dos serviços (\"Problema constatado pelo Técnico\", na aba \"Informações do Serviço\")");
    operador.Preenche("Valor da OS", "0");
    operador.Tecla(Qt::Key_F4);
    recusada("o valor dos serviços (\"Valor da OS\") e a descrição dos serviços (\"Problema constatado pelo "
             "Técnico\", na aba \"Informações do Serviço\")");
    operador.Aba("Informações do Serviço");
    operador.Preenche("Problema constatado pelo Técnico", "Troca do display");
    operador.Tecla(Qt::Key_F4);
    recusada("o valor dos serviços (\"Valor da OS\")");
    EXPECT_EQ(Isql("select chave_nfse, rps_nfse from ord_servico;"), "CHAVE_NFSE <null>\nRPS_NFSE <null>");

    // Of 120,00, not yet paid.
    operador.Preenche("Valor da OS", "120");
    operador.Tecla(Qt::Key_F4);
    ASSERT_EQ(operador.Le("Valor Pago"), "0,00");
    sefaz.ResponderCom([](const PedidoHttp& pedido) { return RespostaRoteirizada{NFSeDaGeracao(pedido.Corpo)}; });
    Emite();
    ASSERT_EQ(sefaz.Pedidos().size(), 1u);
    const QByteArray corpo = sefaz.Pedidos().back().Corpo;
    EXPECT_EQ(NoPedido(corpo, "Valores", "ValorServicos"), "120.00");
    EXPECT_EQ(NoPedido(corpo, "Servico", "Discriminacao"), "Troca do display");
    EXPECT_EQ(NoPedido(corpo, "Prestador", "InscricaoMunicipal"), "12345");
    EXPECT_EQ(Isql("select chave_nfse from ord_servico;"), "CHAVE_NFSE nfse123");
}

// The note declares the special regime that the settings chose, and its DANFSe says which.
/// A note that the provider issued with its own value of the services and item of the list, and what the user is
/// told of it after "Na NFS-e 123 do RPS 501, como o provedor a emitiu, "; nothing when the RPS said the same.
struct NotaDoProvedor {
    const char* valor;
    const char* item;
    const char* dito;
};

class NotaDiferenteDoRps : public NFSeDaOS, public testing::WithParamInterface<NotaDoProvedor> {};

// The note stands as the provider issued it, and where it is not of the RPS's value or item the user is told both.
TEST_P(NotaDiferenteDoRps, IsKeptAsTheProviderHoldsItAndTheUserToldBothValues)
{
    const QByteArray valor = GetParam().valor, item = GetParam().item;
    const QString dito = GetParam().dito;
    LancaOrdem();
    sefaz.ResponderCom([&](const PedidoHttp& pedido) {
        return RespostaRoteirizada{
            NFSeDaGeracao(pedido.Corpo)
                .replace("ValorServicos&gt;150.00&lt;", "ValorServicos&gt;" + valor + "&lt;")
                .replace("ItemListaServico&gt;14.01&lt;", "ItemListaServico&gt;" + item + "&lt;")};
    });
    Emite();
    if (!dito.isEmpty()) {
        EXPECT_EQ(operador.Ok(), "Na NFS-e 123 do RPS 501, como o provedor a emitiu, " + dito +
                                     ". A NFS-e vale como o provedor a tem.");
    }
    EXPECT_EQ(Isql("select chave_nfse from ord_servico;"), "CHAVE_NFSE nfse123");
    EXPECT_THAT(operador.Le("XML Resposta"), AllOf(Contem("<ValorServicos>" + valor + "</ValorServicos>"),
                                                   Contem("<ItemListaServico>" + item + "</ItemListaServico>")));
    operador.FechaJanela();
}

INSTANTIATE_TEST_SUITE_P(
    NoProvedor, NotaDiferenteDoRps,
    testing::Values(NotaDoProvedor{"145.00", "14.01", "o valor dos serviços é R$ 145,00, e o RPS dizia R$ 150,00"},
                    NotaDoProvedor{"150.00", "07.02", "o item da lista de serviços é 07.02, e o RPS dizia 14.01"},
                    NotaDoProvedor{"1150.00", "14.02",
                                   "o valor dos serviços é R$ 1.150,00, e o RPS dizia R$ 150,00; o item da lista de "
                                   "serviços é 14.02, e o RPS dizia 14.01"},
                    // The same item, written without its point.
                    NotaDoProvedor{"150.00", "1401", ""}));

TEST_F(NFSeDaOS, TheNoteDeclaresAndPrintsTheSpecialRegimeOfTheSettings)
{
    if (QStandardPaths::findExecutable("xmllint").isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    regime = nfse::retMicroempresarioEmpresaPP;
    LancaOrdem();
    sefaz.ResponderCom([](const PedidoHttp& pedido) { return RespostaRoteirizada{NFSeDaGeracao(pedido.Corpo)}; });
    Emite();
    ASSERT_EQ(sefaz.Pedidos().size(), 1u);
    EXPECT_EQ(NoPedido(sefaz.Pedidos().back().Corpo, "InfDeclaracaoPrestacaoServico", "RegimeEspecialTributacao"), "6");
    ASSERT_EQ(saida.jobs.size(), 1u);
    EXPECT_THAT(saida.Last().Text(), Contem("6 - Microempresário e Empresa de Pequeno Porte"));
}

TEST_F(NFSeDaOS, AFailedIssueShowsTheComponentsMessageAndLeavesTheOrder)
{
    LancaOrdem();
    // An RPS number that is not one, or that the component's int cannot hold, is asked for again, naming the field,
    // and nothing goes out.
    operador.Clica("Emitir NFS-e");
    for (const auto& [numero, aviso] : std::initializer_list<std::pair<QString, QString>>{
             {"50A", "O Numero do RPS precisa ser um número inteiro: \"50A\" não é."},
             {"3000000000", "O Numero do RPS precisa ser um número inteiro: \"3000000000\" não é."},
             {"", "Informe o Numero do RPS, um número inteiro."}}) {
        EXPECT_EQ(operador.Informa(numero), "Numero do RPS");
        EXPECT_EQ(operador.Ok(), aviso);
    }
    EXPECT_EQ(operador.Cancela(), "Numero do RPS");
    EXPECT_TRUE(sefaz.Pedidos().empty());
    const QString antes = Ordem();
    ASSERT_EQ(antes, "N_CONTROLE 501\nCHAVE_NFSE <null>\nVALOR_PAGO 150.00\nCONSTATADO Placa: ABC R$ 10");
    // An edit that a failed issue would have saved with a key.
    operador.Aba("Informações do Serviço");
    operador.Preenche("Problema reclamado pelo Cliente", "Placa solta");

    sefaz.Responder(RespostaSoap("gerarNfseResponse", QByteArray("<return>") + recusa + "</return>"));
    Emite();
    EXPECT_THAT(operador.Ok(), AllOf(Contem("Código de tributação inválido"), Contem("Informe o código do município")));

    // From now on the order's RPS 501 went out: each issue first asks the provider for its note, and a consult that
    // fails stops the issue.
    sefaz.Responder(RespostaRoteirizada{.Falha = FalhaHttp::Desconexao});
    operador.Clica("Emitir NFS-e");
    EXPECT_THAT(operador.Ok(), AllOf(Contem("O RPS 501 desta OS já foi enviado, e não se sabe"),
                                     Contem("Falha na comunicação com 127.0.0.1")));

    // An NFS-e for another RPS answers what was not asked: the component refuses it naming both.
    sefaz.ResponderSempreCom([](const PedidoHttp& pedido) {
        if (!pedido.Corpo.contains("GerarNfseEnvio"))
            return RespostaRoteirizada{SemNotaDoRps()};
        return RespostaRoteirizada{NFSeDaGeracao(QByteArray(pedido.Corpo).replace("<Numero>501<", "<Numero>502<"))};
    });
    EmiteDeNovo();
    EXPECT_THAT(operador.Ok(), Contem("para o RPS 502 da série \"UNICA\", e o pedido foi o do RPS 501; nenhuma NFS-e "
                                      "foi aceita."));

    // No certificate to sign the RPS with, or one that the folder lacks, which stops the consult already: the message
    // says where the NFS-e's certificate is chosen, and, for the signature, the setting that asked for it. A wrong
    // password for it stops the consult too.
    const QString ondeEscolher =
        "Escolha o certificado da NFS-e em Utilitarios > Geral > Configuração, aba \"Config. "
        "Geral\" > \"NFSe\" > \"Certificado e arquivos\", no botão ao lado de \"Número de "
        "Série\" (\"Selecionar o certificado da NFSe\"), e clique em \"Salvar Configurações\".";
    for (const auto& [numeroDeSerie, mensagem] : std::initializer_list<std::pair<QString, QString>>{
             {"", "Nenhum Certificado Digital foi configurado. " + ondeEscolher +
                      "\r\nA assinatura foi pedida por RpsGerar=1, em [Assinar] do arquivo Fiorilli.ini"},
             {"99", "a consulta falhou (O Certificado Digital de número de série 99 não foi encontrado na pasta " +
                        instalacao.Caminho("Certificados") + ", ou a sua senha não foi informada. " + ondeEscolher +
                        ")"}}) {
        certificado = [numeroDeSerie](dfe::TCertificadosConf& conf) {
            conf.DadosPFX.clear();
            conf.NumeroSerie = numeroDeSerie;
        };
        operador.Clica("Emitir NFS-e");
        if (numeroDeSerie.isEmpty()) {
            operador.Cancela();
            operador.Informa("0107");
        }
        EXPECT_THAT(operador.Ok(), Contem(mensagem));
    }
    certificado = [](dfe::TCertificadosConf& conf) { conf.Senha = "errada"; };
    operador.Clica("Emitir NFS-e");
    EXPECT_THAT(operador.Ok(), AllOf(Contem("não se sabe se o provedor emitiu"),
                                     Contem("A senha do Certificado Digital está incorreta.")));
    certificado = {};

    // Without a tax code nothing goes into the list, and the component says so.
    EmiteDeNovo("");
    EXPECT_EQ(operador.Ok(), "É necessário informar o código da tributação no município.");
    EXPECT_EQ(operador.Ok(), "ERRO: Nenhum RPS adicionado ao componente");

    EXPECT_EQ(Geracoes(), 2);
    EXPECT_EQ(Ordem(), antes);
    EXPECT_EQ(Isql("select cast(reclamado as varchar(100)) as reclamado from ord_servico;"), "RECLAMADO <null>");
    EXPECT_EQ(operador.Le("Dados"), "");
    EXPECT_TRUE(saida.jobs.empty());
}

TEST_F(NFSeDaOS, ANoteIssuedButNotKeptIsFoundAgainAndNeverIssuedTwice)
{
    // The fault where a kill would strike: after the provider's answer and its file, before the order's save.
    db.ExecuteDirect("alter table ord_servico add constraint sem_chave check (chave_nfse is null)");
    LancaOrdem();
    QByteArray emitida;
    sefaz.ResponderSempreCom([&](const PedidoHttp& pedido) {
        if (!pedido.Corpo.contains("GerarNfseEnvio"))
            return RespostaRoteirizada{NotaDoRps(emitida)};
        emitida = NFSeDaGeracao(pedido.Corpo);
        return RespostaRoteirizada{emitida};
    });
    Emite();
    EXPECT_THAT(operador.Ok(), Contem("SEM_CHAVE"));
    EXPECT_EQ(Isql("select chave_nfse, rps_nfse from ord_servico;"), "CHAVE_NFSE <null>\nRPS_NFSE 501");
    db.ExecuteDirect("alter table ord_servico drop constraint sem_chave");
    const int ordem = db.Scalar("select id from ord_servico").Int();

    // As after a restart: nothing of that issue is left in memory, neither the window nor the component.
    operador.Tecla(Qt::Key_F5);
    operador.FechaJanela();
    nfse::TVEVaNFSe reiniciado{{instalacao.Pasta(), relogio}};
    reiniciado.SetDANFSE(&danfse);
    operador.Abre<TFrmCadOS>(dados, saida, EmissorDeNFSe{reiniciado, [&] {
                                                             provedor.Preparar(reiniciado);
                                                             provedor.Usar(reiniciado.Configuracoes, "Fiorilli",
                                                                           ProvedorDeExemplo("Fiorilli"));
                                                         }});
    operador.Executa([&] { dados.ordensDeServico->Dados_OS(ordem); });

    // Issued again, even under another control number, the order keeps the note that its RPS made, once the
    // provider confirms it.
    operador.Preenche("Numero de Controle", "777");
    operador.Tecla(Qt::Key_F4);
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Ok(), "A NFS-e do RPS 501 desta OS já tinha sido emitida, mas a OS não a guardara. Ela foi "
                             "guardada agora, e nenhuma outra foi emitida.");
    EXPECT_EQ(Geracoes(), 1);
    EXPECT_EQ(Isql("select chave_nfse, rps_nfse, envio_rps_nfse from ord_servico;"),
              "CHAVE_NFSE nfse123\nRPS_NFSE 501\nENVIO_RPS_NFSE <null>");
    EXPECT_EQ(saida.jobs.size(), 1u);
    EXPECT_TRUE(operador.Le("Dados").startsWith("Arquivo Carregado de: "));

    // A second note for an order that keeps one is not issued while the provider says that the first stands.
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Ok(), "Esta OS guarda a NFS-e 123, do RPS 501, que o provedor confirma: nenhuma outra foi "
                             "emitida. Para emitir outra, cancele esta no provedor primeiro.");
    EXPECT_EQ(Geracoes(), 1);
    operador.FechaJanela(); // before its component goes
}

TEST_F(NFSeDaOS, ANoteThatCannotBeSavedSaysWhereTheNotesGoAndIsKeptOnceItIs)
{
    LancaOrdem();
    AtendeComoProvedor();
    // A folder where the note's file goes.
    const QString arquivo = instalacao.Caminho("Docs/501UNICA-nfse.xml");
    ASSERT_TRUE(QDir().mkpath(arquivo));
    const auto naoSalva = [](const QString& mensagem) {
        EXPECT_THAT(mensagem,
                    AllOf(Contem("O provedor emitiu a NFS-e do RPS 501, mas ela não pôde ser salva em arquivo ("),
                          Contem("501UNICA-nfse.xml"),
                          Contem("confira a pasta \"Pasta dos arquivos de envio e resposta\", em Utilitarios > Geral "
                                 "> Configuração, aba \"Config. Geral\" > \"NFSe\" > \"Certificado e arquivos\", "
                                 "onde as NFS-e são salvas, e clique em \"Emitir NFS-e\" de novo")));
    };
    // Neither when it is issued nor when the next issue finds it at the provider.
    Emite();
    naoSalva(operador.Ok());
    operador.Clica("Emitir NFS-e");
    naoSalva(operador.Ok());
    EXPECT_EQ(Isql("select chave_nfse, rps_nfse from ord_servico;"), "CHAVE_NFSE <null>\nRPS_NFSE 501");

    ASSERT_TRUE(QDir(arquivo).removeRecursively());
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Ok(), "A NFS-e do RPS 501 desta OS já tinha sido emitida, mas a OS não a guardara. Ela foi "
                             "guardada agora, e nenhuma outra foi emitida.");
    EXPECT_EQ(Geracoes(), 1);
    EXPECT_EQ(Isql("select chave_nfse from ord_servico;"), "CHAVE_NFSE nfse501");
    EXPECT_TRUE(QFileInfo(arquivo).isFile());
}

/// Starts emissor_de_nfse on the order, with the loopback provider and the certificate written in the folder; the
/// process cannot outlive the test. The connection is closed meanwhile: the embedded engine is the child's alone.
void IniciaEmissor(QProcess& emissor, InstalacaoDeTeste& teste, int ordem)
{
    teste.db.Close();
    IniciaFilho(emissor, QCoreApplication::applicationDirPath() + "/emissor_de_nfse",
                {teste.instalacao.Pasta(), QString::number(ordem), teste.pasta.Caminho("ini"),
                 teste.pasta.Caminho("empresa.pfx"), PedidoDeCertificado().Senha,
                 AutoridadeDeTeste::Padrao().ArquivoCA()});
}

/// The files of NFS-e 123 under `pasta`, which the component names by the note's number.
QStringList NotasSalvas(const QString& pasta)
{
    QStringList notas;
    for (QDirIterator it(pasta, {"123*-nfse.xml"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        notas << it.next();
    return notas;
}

/// A kill between the provider's answer and the order's save, after which the note stands at the provider or is
/// cancelled there.
class QuedaAposAResposta : public NFSeDaOS, public testing::WithParamInterface<bool> {};

TEST_P(QuedaAposAResposta, LeavesOneNoteAndTheOrderItsKeyOnlyWhileTheProviderSaysItStands)
{
    const bool cancelada = GetParam();
    LancaOrdem();
    operador.FechaJanela();
    const int ordem = db.Scalar("select id from ord_servico").Int();
    provedor.Usar(nfse.Configuracoes, "Fiorilli", ProvedorDeExemplo("Fiorilli"));
    pasta.Gravar("empresa.pfx", AutoridadeDeTeste::Padrao().EmitirPfx());
    QByteArray emitida;
    std::atomic<bool> cancelou = false;
    sefaz.ResponderSempreCom([&](const PedidoHttp& pedido) {
        if (!pedido.Corpo.contains("GerarNfseEnvio"))
            return RespostaRoteirizada{cancelou ? Cancelada(NotaDoRps(emitida), "123") : NotaDoRps(emitida)};
        emitida = NFSeDaGeracao(pedido.Corpo);
        return RespostaRoteirizada{emitida};
    });
    // The save that would store the key never ends, so that the kill falls after the provider's answer and its
    // file, and before the order holds the key, whatever the timing.
    Isql("set term ^;\ncreate trigger sem_fim for ord_servico before update as begin\n"
         "while (new.chave_nfse is not null) do begin end\nend^\nset term ;^");

    QProcess primeiro;
    IniciaEmissor(primeiro, *this, ordem);
    // The component writes the note's file whole, under its final name, after the provider's answer and before the
    // order's save.
    while (NotasSalvas(instalacao.Pasta()).isEmpty())
        ASSERT_FALSE(primeiro.waitForFinished(10)) << "the issue ended: " << primeiro.readAll().toStdString();
    ASSERT_NE(primeiro.processId(), 0);
    primeiro.kill();
    ASSERT_TRUE(primeiro.waitForFinished(-1));
    EXPECT_EQ(primeiro.exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(Isql("drop trigger sem_fim;\ncommit;\nselect chave_nfse, rps_nfse from ord_servico;"),
              "CHAVE_NFSE <null>\nRPS_NFSE 501");
    cancelou = cancelada;
    QProcess segundo;
    IniciaEmissor(segundo, *this, ordem);
    ASSERT_TRUE(segundo.waitForFinished(-1));
    EXPECT_EQ(segundo.exitCode(), 0);
    // The saved file holds the note as it was issued; the provider is asked whether it still stands.
    EXPECT_EQ(QString::fromUtf8(segundo.readAllStandardOutput()).trimmed(),
              cancelada ? "A NFS-e 123, do RPS 501, desta OS foi cancelada no provedor, e a OS não a guarda mais. A "
                          "próxima NFS-e da OS precisa de outro Numero de Controle, pois o RPS 501 é o da NFS-e "
                          "cancelada: altere-o e emita a NFS-e de novo."
                        : "A NFS-e do RPS 501 desta OS já tinha sido emitida, mas a OS não a guardara. Ela foi "
                          "guardada agora, e nenhuma outra foi emitida.");
    EXPECT_EQ(Geracoes(), 1);
    ASSERT_EQ(sefaz.Pedidos().size(), 2u);
    EXPECT_THAT(sefaz.Pedidos().back().Corpo.toStdString(), HasSubstr("ConsultarNfseRpsEnvio"));
    EXPECT_EQ(NotasSalvas(instalacao.Pasta()).size(), 1);
    EXPECT_EQ(Isql("select chave_nfse, rps_nfse, envio_rps_nfse from ord_servico;"),
              QString("CHAVE_NFSE %1\nRPS_NFSE 501\nENVIO_RPS_NFSE <null>").arg(cancelada ? "<null>" : "nfse123"));
}

INSTANTIATE_TEST_SUITE_P(NoProvedor, QuedaAposAResposta, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& cancelada) {
                             return cancelada.param ? "Cancelada" : "Valida";
                         });

TEST_F(NFSeDaOS, ANoteCancelledAtTheProviderIsNeverSaidToBeKeptWhateverItsSavedFileSays)
{
    AtendeComoProvedor();
    const int ordem = PrimeiraOrdem();
    // As two stations racing on the order leave it: one stored the note's key, while the other, which had found no
    // note yet, sent the RPS again. The note's file is saved, and the note is then cancelled at the provider.
    db.Update("ord_servico", {{"ID", ordem}}, {{"RPS_PEDIDO_NFSE", 501}, {"ENVIO_RPS_NFSE", relogio.Agora()}});
    canceladas.insert("501");
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Ok(), "A NFS-e 501, do RPS 501, desta OS foi cancelada no provedor, e a OS não a guarda mais. A "
                             "próxima NFS-e da OS precisa de outro Numero de Controle, pois o RPS 501 é o da NFS-e "
                             "cancelada: altere-o e emita a NFS-e de novo.");
    EXPECT_EQ(Isql("select chave_nfse, rps_nfse, envio_rps_nfse from ord_servico;"),
              "CHAVE_NFSE <null>\nRPS_NFSE 501\nENVIO_RPS_NFSE <null>");

    // A provider that denies the note that a file holds leaves the order waiting for its word, the RPS out.
    db.Update("ord_servico", {{"ID", ordem}}, {{"RPS_PEDIDO_NFSE", 501}, {"ENVIO_RPS_NFSE", relogio.Agora()}});
    {
        const std::lock_guard trava(emitidasTrava);
        emitidas.clear();
    }
    operador.Clica("Emitir NFS-e");
    EXPECT_THAT(operador.Ok(), AllOf(Contem("A NFS-e 501 do RPS 501 desta OS foi salva em "),
                                     Contem("mas agora o provedor responde que não tem NFS-e desse RPS")));
    EXPECT_EQ(Geracoes(), 1);
    EXPECT_EQ(Isql("select chave_nfse, rps_nfse from ord_servico;"), "CHAVE_NFSE <null>\nRPS_NFSE 501");
}

TEST_F(NFSeDaOS, AnOrderWithAnRpsOutOrALiveNoteIsNotDeletedUntilTheProviderConfirmsItsCancellation)
{
    AtendeComoProvedor();
    LancaOrdem();
    const int ordem = db.Scalar("select id from ord_servico").Int();
    falhaDaGeracao = FalhaDaGeracao::PerdeResposta;
    Emite();
    EXPECT_THAT(operador.Ok(), Contem("Falha na comunicação"));
    operador.Tecla(Qt::Key_F3);
    EXPECT_EQ(operador.Ok(), "O RPS 501 desta OS foi enviado ao provedor, e ainda não se sabe se a NFS-e dele foi "
                             "emitida: a OS não pode ser excluída. Clique em \"Emitir NFS-e\", que consulta o "
                             "provedor; se a NFS-e tiver sido emitida, cancele-a no provedor e clique em \"Emitir "
                             "NFS-e\" de novo, que confirma o cancelamento, antes de excluir a OS.");

    operador.Clica("Emitir NFS-e");
    EXPECT_THAT(operador.Ok(), Contem("A NFS-e do RPS 501 desta OS já tinha sido emitida"));
    const QString guarda = "Esta OS guarda a NFS-e nfse501, do RPS 501, e não pode ser excluída: a NFS-e ficaria sem "
                           "OS. Cancele primeiro a NFS-e no provedor e clique em \"Emitir NFS-e\", que confirma o "
                           "cancelamento; depois exclua a OS.";
    operador.Tecla(Qt::Key_F3);
    EXPECT_EQ(operador.Ok(), guarda);
    // Nor does the dataset's own delete let it go.
    QString recusa;
    operador.Executa([&] {
        ClientDataSet& ordens = dados.ordensDeServico->CdsOS;
        try {
            ordens.Delete();
            GravaDados(ordens);
        } catch (const Recusa& erro) {
            recusa = erro.Mensagem();
        }
        dados.ordensDeServico->Dados_OS(ordem);
    });
    EXPECT_EQ(recusa, guarda);
    EXPECT_EQ(Isql("select chave_nfse from ord_servico;"), "CHAVE_NFSE nfse501");

    // Cancelled at the provider, and the cancellation confirmed, the order goes.
    canceladas.insert("501");
    operador.Clica("Emitir NFS-e");
    EXPECT_THAT(operador.Ok(), Contem("foi cancelada no provedor, e a OS não a guarda mais"));
    operador.Tecla(Qt::Key_F3);
    operador.Sim();
    EXPECT_EQ(Isql("select count(*) from ord_servico;"), "COUNT 0");
}

TEST_F(NFSeDaOS, ANoteWhoseAnswerWasLostIsAskedOfTheProviderAndAnRpsWithoutOneGoesOutAgain)
{
    LancaOrdem();
    // The provider issues the note, and the connection is lost before its answer arrives.
    QByteArray emitida;
    sefaz.ResponderSempreCom([&](const PedidoHttp& pedido) {
        if (!pedido.Corpo.contains("GerarNfseEnvio"))
            return RespostaRoteirizada{NotaDoRps(emitida)};
        emitida = NFSeDaGeracao(pedido.Corpo);
        return RespostaRoteirizada{.Falha = FalhaHttp::Desconexao};
    });
    Emite();
    EXPECT_THAT(operador.Ok(), Contem("Falha na comunicação com 127.0.0.1"));
    EXPECT_EQ(Isql("select chave_nfse, rps_nfse from ord_servico;"), "CHAVE_NFSE <null>\nRPS_NFSE 501");

    operador.Clica("Emitir NFS-e");
    EXPECT_THAT(operador.Ok(), Contem("A NFS-e do RPS 501 desta OS já tinha sido emitida"));
    EXPECT_EQ(Geracoes(), 1);
    ASSERT_EQ(sefaz.Pedidos().size(), 2u);
    EXPECT_THAT(sefaz.Pedidos().back().Corpo.toStdString(), HasSubstr("ConsultarNfseRpsEnvio"));
    EXPECT_EQ(Isql("select chave_nfse, rps_nfse, envio_rps_nfse from ord_servico;"),
              "CHAVE_NFSE nfse123\nRPS_NFSE 501\nENVIO_RPS_NFSE <null>");

    // An RPS that the provider answers it has no note for goes out again as it was, whatever the order says now.
    const int outra = db.Insert("ord_servico", {{"N_CONTROLE", "600"},
                                                {"ID_CONTATO", cliente},
                                                {"IDEMPRESA", ctx.IdEmpresaAtual},
                                                {"VALOR_COBRADO", 80},
                                                {"CONSTATADO", "Troca de pneu"},
                                                {"RPS_NFSE", "599"},
                                                {"RPS_PEDIDO_NFSE", 599},
                                                {"ENVIO_RPS_NFSE", relogio.Agora()}});
    operador.Executa([&] { dados.ordensDeServico->Dados_OS(outra); });
    // Its note is one of its own, which the first order does not keep.
    sefaz.ResponderSempreCom([](const PedidoHttp& pedido) {
        if (!pedido.Corpo.contains("GerarNfseEnvio"))
            return RespostaRoteirizada{SemNotaDoRps()};
        return RespostaRoteirizada{NFSeDaGeracao(pedido.Corpo).replace("nfse123", "nfse599")};
    });
    EmiteDeNovo();
    EXPECT_EQ(Geracoes(), 2);
    EXPECT_THAT(sefaz.Pedidos().back().Corpo.toStdString(),
                AllOf(HasSubstr("<Numero>599</Numero>"), Not(HasSubstr("<Numero>600</Numero>"))));
    EXPECT_EQ(Isql(QString("select chave_nfse, rps_nfse, envio_rps_nfse from ord_servico where id = %1;").arg(outra)),
              "CHAVE_NFSE nfse599\nRPS_NFSE 599\nENVIO_RPS_NFSE <null>");
}

TEST_F(NFSeDaOS, ASecondOrderUnderOneRpsNumberIsRefusedOrEndsWithItsOwnNoteNeverTheFirsts)
{
    AtendeComoProvedor();
    const int primeira = PrimeiraOrdem();
    const int segunda = SegundaOrdem(OutroCliente(), 80);
    operador.Executa([&] { dados.ordensDeServico->Dados_OS(segunda); });

    // While the first order keeps RPS 501, the second's issue is refused naming it, and nothing goes out.
    operador.Clica("Emitir NFS-e");
    operador.Informa("501");
    EXPECT_EQ(operador.Ok(), QString("O RPS 501 já é da OS de código %1 (Numero de Controle 501, de A & B Ltda): um "
                                     "RPS é de uma OS só. Altere o Numero de Controle desta OS para emitir a NFS-e "
                                     "dela.")
                                 .arg(primeira));

    // The database holds it so, for a station that kept the number meanwhile.
    EXPECT_THROW(db.Update("ord_servico", {{"ID", segunda}}, {{"RPS_NFSE", "501"}}), DatabaseError);

    // A first order that does not know its RPS: the saved note of RPS 501 is another service's.
    const QString deOutra = RpsDaPrimeira(primeira);
    EsqueceRps(primeira);
    operador.Clica("Emitir NFS-e");
    operador.Informa("501");
    EXPECT_EQ(operador.Ok(), deOutra);
    EXPECT_EQ(Geracoes(), 1);

    // Without that file the provider refuses the second RPS 501, and the next try finds that RPS's note at the
    // provider, which is not this order's either.
    ApagaNotasSalvas();
    Emite();
    EXPECT_THAT(operador.Ok(), Contem("RPS já informado."));
    EXPECT_EQ(Geracoes(), 2);
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Ok(), deOutra);
    EXPECT_EQ(Geracoes(), 2);

    // The consult saved that note, which now refuses the number before sending. Without it, a provider that answers
    // a known RPS with the note that it issued for it gives the first order's note.
    operador.Clica("Emitir NFS-e");
    operador.Informa("501");
    EXPECT_EQ(operador.Ok(), deOutra);
    ApagaNotasSalvas();
    devolveEmitida = true;
    Emite();
    EXPECT_EQ(operador.Ok(), deOutra);
    EXPECT_EQ(Geracoes(), 3);
    EXPECT_EQ(saida.jobs.size(), 1u);

    // Under its own number the second order gets its own note.
    operador.Preenche("Numero de Controle", "502");
    operador.Tecla(Qt::Key_F4);
    Emite();
    EXPECT_EQ(Geracoes(), 4);
    EXPECT_EQ(Ordens(), QString("ID %1\nN_CONTROLE 501\nCHAVE_NFSE nfse501\nRPS_NFSE <null>\nENVIO_RPS_NFSE <null>\n"
                                "ID %2\nN_CONTROLE 502\nCHAVE_NFSE nfse502\nRPS_NFSE 502\nENVIO_RPS_NFSE <null>")
                            .arg(primeira)
                            .arg(segunda));

    // An order that keeps a note without its RPS cannot have it consulted: the user is asked.
    operador.Executa([&] { dados.ordensDeServico->Dados_OS(primeira); });
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Nao(), "Esta OS já tem a NFS-e nfse501, e não guarda o RPS dela, pelo qual se consultaria no "
                              "provedor se foi cancelada. Emitir outra NFS-e para ela?");
    EXPECT_EQ(Geracoes(), 4);
}

TEST_F(NFSeDaOS, WithoutTheSettingsTheButtonSaysWhatToSetAndWhere)
{
    nfse::TVEVaNFSe semAjustes{{instalacao.Pasta(), relogio}};
    operador.Abre<TFrmCadOS>(dados, saida, EmissorDeNFSe{semAjustes, [] {}});
    operador.Tecla(Qt::Key_F2);
    Responde("501");
    Responde(QString::number(cliente));
    // A note is never issued for an order that is not stored to keep its RPS.
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Ok(), "É necessário confirmar a OS antes de emitir a NFS-e.");
    operador.Tecla(Qt::Key_F4);
    // The settings come before the RPS number, which is not asked for.
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Ok(), "A NFS-e não está configurada: falta a cidade do prestador. Em Utilitarios > Geral > "
                             "Configuração, aba \"Config. Geral\" > \"NFSe\": escolha a \"Cidade\" do prestador em "
                             "\"Emitente\", indique em \"Certificado e arquivos\" a pasta \"Arquivos INI:\" que tem o "
                             "arquivo das cidades e o do provedor dela, e clique em \"Salvar Configurações\".");
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

TEST_F(NFSeDaOS, ASecondOrderKilledAfterKeepingItsRpsNeverTakesTheFirstsNoteAsItsOwn)
{
    AtendeComoProvedor();
    // The first order's note of RPS 501 is at the provider only, and the order does not know its RPS. The second
    // order is for the same customer and amount: the note is still the one that the first order keeps.
    const int primeira = PrimeiraOrdem();
    EsqueceRps(primeira);
    ApagaNotasSalvas();
    const int segunda = SegundaOrdem(cliente, 150);
    operador.FechaJanela();
    provedor.Usar(nfse.Configuracoes, "Fiorilli", ProvedorDeExemplo("Fiorilli"));
    pasta.Gravar("empresa.pfx", AutoridadeDeTeste::Padrao().EmitirPfx());
    const auto emite = [&](QProcess& emissor) {
        IniciaEmissor(emissor, *this, segunda);
        EXPECT_TRUE(emissor.waitForFinished(-1));
        EXPECT_EQ(emissor.exitCode(), 0);
        return QString::fromUtf8(emissor.readAllStandardOutput()).trimmed();
    };

    // The provider takes the generation in and never answers: the kill falls after the RPS was kept, and no note
    // was issued for it.
    calaGeracao = true;
    QProcess primeiro;
    IniciaEmissor(primeiro, *this, segunda);
    while (!geracaoCalada)
        ASSERT_FALSE(primeiro.waitForFinished(10)) << "the issue ended: " << primeiro.readAll().toStdString();
    primeiro.kill();
    ASSERT_TRUE(primeiro.waitForFinished(-1));
    EXPECT_EQ(primeiro.exitStatus(), QProcess::CrashExit);
    calaGeracao = false;
    EXPECT_EQ(Isql(QString("select rps_nfse, chave_nfse from ord_servico where id = %1;").arg(segunda)),
              "RPS_NFSE 501\nCHAVE_NFSE <null>");

    // The next try asks the provider for RPS 501's note, which is the first order's: refused, and the number let go.
    QProcess segundo;
    EXPECT_EQ(emite(segundo), RpsDaPrimeira(primeira));
    EXPECT_EQ(Geracoes(), 2);

    // Under its own number the second order gets its own note.
    Isql(QString("update ord_servico set n_controle = '502' where id = %1;\ncommit;").arg(segunda));
    QProcess terceiro;
    emite(terceiro);
    EXPECT_EQ(Geracoes(), 3);
    EXPECT_EQ(Ordens(), QString("ID %1\nN_CONTROLE 501\nCHAVE_NFSE nfse501\nRPS_NFSE <null>\nENVIO_RPS_NFSE <null>\n"
                                "ID %2\nN_CONTROLE 502\nCHAVE_NFSE nfse502\nRPS_NFSE 502\nENVIO_RPS_NFSE <null>")
                            .arg(primeira)
                            .arg(segunda));
}

TEST_F(NFSeDaOS, HoursThatChangeTheServiceDoneOfAKeptNoteAreRefusedAndOthersSave)
{
    AtendeComoProvedor();
    PrimeiraOrdem();
    operador.Tecla(Qt::Key_F8);
    operador.Clica("Incluir Hora");
    operador.Escolhe("Técnico", db.Scalar("select nome from funcionario where id = 1").Text());
    operador.Preenche("Hora de Inicio", "08:00");
    operador.Preenche("Hora de Termino", "10:00");
    operador.Preenche("Serviço Relizado", "Troca da placa");
    operador.Clica("Grava Hora");
    EXPECT_EQ(operador.Ok(), "Esta OS guarda a NFS-e nfse501, do RPS 501, e não pode mudar o que ela diz (o serviço "
                             "realizado, das horas trabalhadas). Para alterar a OS, cancele primeiro a NFS-e no "
                             "provedor e clique em \"Emitir NFS-e\", que confirma o cancelamento; a próxima NFS-e da "
                             "OS precisará de outro Numero de Controle.");
    EXPECT_EQ(Isql("select count(*) from os_horas;"), "COUNT 0");

    // Hours that add nothing to the service done save, and so does the order after them.
    operador.Preenche("Serviço Relizado", "");
    operador.Clica("Grava Hora");
    EXPECT_EQ(Isql("select count(*) from os_horas;"), "COUNT 1");
    operador.FechaJanela();
    operador.Preenche("Outros Valores", "5");
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(Isql("select cast(outros as numeric(15, 2)) as outros, chave_nfse from ord_servico;"),
              "OUTROS 5.00\nCHAVE_NFSE nfse501");
}

TEST_F(NFSeDaOS, ANoteCancelledBeforeItsOrderKeptItFreesTheOrderForAnotherUnderAnotherNumber)
{
    AtendeComoProvedor();
    LancaOrdem();
    falhaDaGeracao = FalhaDaGeracao::PerdeResposta;
    Emite();
    EXPECT_THAT(operador.Ok(), Contem("Falha na comunicação"));
    canceladas.insert("501");

    // The order learns it at the consult, and the next note is asked for under another number only.
    operador.Preenche("Numero de Controle", "502");
    operador.Tecla(Qt::Key_F4);
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Nao(), "A NFS-e 501, do RPS 501, desta OS foi cancelada no provedor, e a OS não a guarda mais. "
                              "Emitir outra NFS-e para ela, com o RPS 502?");
    EXPECT_EQ(Isql("select chave_nfse, rps_nfse, envio_rps_nfse from ord_servico;"),
              "CHAVE_NFSE <null>\nRPS_NFSE 501\nENVIO_RPS_NFSE <null>");
    operador.Preenche("Numero de Controle", "501");
    operador.Preenche("Valor da OS", "180");
    operador.Tecla(Qt::Key_F4);
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Ok(), "A NFS-e do RPS 501 desta OS foi cancelada no provedor, e a OS não a guarda mais. A "
                             "próxima NFS-e da OS precisa de outro Numero de Controle, pois o RPS 501 é o da NFS-e "
                             "cancelada: altere-o e emita a NFS-e de novo.");
    operador.Preenche("Numero de Controle", "502");
    operador.Tecla(Qt::Key_F4);
    operador.Clica("Emitir NFS-e");
    operador.Sim();
    Emite502();
    EXPECT_EQ(NotasVivas(), QStringList{"nfse502"});
    EXPECT_EQ(
        Isql("select chave_nfse, rps_nfse, cast(valor_cobrado as numeric(15, 2)) as valor_cobrado from ord_servico;"),
        "CHAVE_NFSE nfse502\nRPS_NFSE 502\nVALOR_COBRADO 180.00");
}

/// Where the database of the two stations comes from: made new, of the first release, or of the last release before
/// the unique index of RPS numbers, with two orders of another company that keep one RPS. The two older ones are
/// opened as the program opens a database, which brings them up to today's schema.
enum class Banco { DeHoje, DaPrimeiraVersao, DeAntesDoIndice };

constexpr char ordensDoMesmoRps[] =
    "insert into ord_servico (id, idempresa, n_controle, rps_nfse) values (40, 2, '501', '501')^\n"
    "insert into ord_servico (id, idempresa, n_controle, rps_nfse) values (41, 2, '501', '501')^\n";

OrigemDoBanco Origem(Banco banco)
{
    switch (banco) {
    case Banco::DeHoje: return {};
    case Banco::DaPrimeiraVersao:
        return [](const QString& caminho) { BuildDatabase(caminho, Releases().front().statements); };
    case Banco::DeAntesDoIndice:
        return [](const QString& caminho) {
            BuildDatabase(caminho, ReleaseNamed("4c8720e1").statements, 1, ordensDoMesmoRps);
        };
    }
    return {};
}

/// Two stations kept RPS 501 for two orders at once, on a database that lacks the unique index of RPS numbers: the
/// one made new and the first release's lose it here, the one made before the index kept it out, naming the orders
/// that break it. The first order, for "A & B Ltda" and R$ 150,00, is in the window; the second, for another
/// customer and R$ 80,00, under control number `controleDaSegunda`.
class DuasEstacoes : public testing::WithParamInterface<Banco>, public NFSeDaOS {
protected:
    DuasEstacoes() : NFSeDaOS(Origem(GetParam()))
    {
        const QString indice = db.Scalar("select trim(rdb$index_name) from rdb$indices where rdb$relation_name = "
                                         "'ORD_SERVICO' and rdb$unique_flag = 1 and rdb$expression_source is not null")
                                   .Text();
        if (GetParam() == Banco::DeAntesDoIndice) {
            EXPECT_EQ(indice, "");
            EXPECT_THAT(conexao.avisos,
                        testing::ElementsAre(AllOf(Contem("ORD_SERVICO em IDEMPRESA || '/' || RPS_NFSE"),
                                                   Contem("ID 40 (2/501); ID 41 (2/501)."))));
        } else {
            EXPECT_THAT(conexao.avisos, testing::IsEmpty());
            db.ExecuteDirect("drop index " + indice);
        }
        AtendeComoProvedor();
    }

    /// Sends the first order's RPS 501, whose generation fails as `falha` says, and keeps it on the second too.
    void EnviamAsDuas(FalhaDaGeracao falha, const QString& controleDaSegunda)
    {
        LancaOrdem();
        primeira =
            db.Scalar("select id from ord_servico where idempresa = :empresa", {{"empresa", ctx.IdEmpresaAtual}}).Int();
        falhaDaGeracao = falha;
        Emite();
        EXPECT_THAT(operador.Ok(), Contem("Falha na comunicação"));
        segunda = SegundaOrdem(OutroCliente(), 80);
        db.Update("ord_servico", {{"ID", segunda}},
                  {{"N_CONTROLE", controleDaSegunda},
                   {"RPS_NFSE", "501"},
                   {"RPS_PEDIDO_NFSE", 501},
                   {"ENVIO_RPS_NFSE", relogio.Agora()}});
    }

    void Abre(int ordem)
    {
        operador.Executa([&] { dados.ordensDeServico->Dados_OS(ordem); });
    }

    int primeira = 0, segunda = 0;
};

TEST_P(DuasEstacoes, TheNoteOfTheSharedRpsIsTheOrdersWhoseRequestMadeItAndTheOtherTakesANewNumber)
{
    // The provider issued RPS 501 from the first order's request. The second, whose control number is already 502,
    // lets go of 501 and issues under 502 at once.
    EnviamAsDuas(FalhaDaGeracao::PerdeResposta, "502");
    Abre(segunda);
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Ok(), "O RPS 501 já é o da NFS-e 501, de A & B Ltda (CPF/CNPJ 12345678000195) no valor de R$ "
                             "150,00, e não desta OS, que não a toma como sua. Altere o Numero de Controle desta OS "
                             "para emitir a NFS-e dela.");
    Emite502();
    Abre(primeira);
    operador.Clica("Emitir NFS-e");
    EXPECT_THAT(operador.Ok(), Contem("A NFS-e do RPS 501 desta OS já tinha sido emitida"));
    EXPECT_EQ(Geracoes(), 2);
    EXPECT_EQ(NotasVivas(), QStringList({"nfse501", "nfse502"}));
    EXPECT_EQ(Ordens(), QString("ID %1\nN_CONTROLE 501\nCHAVE_NFSE nfse501\nRPS_NFSE 501\nENVIO_RPS_NFSE <null>\n"
                                "ID %2\nN_CONTROLE 502\nCHAVE_NFSE nfse502\nRPS_NFSE 502\nENVIO_RPS_NFSE <null>")
                            .arg(primeira)
                            .arg(segunda));
}

TEST_P(DuasEstacoes, AnRpsThatTheProviderNeverGotIsLeftToTheOtherOrder)
{
    // Neither request reached the provider. The first order to ask leaves the number to the other, which sends it
    // again, and takes another itself.
    EnviamAsDuas(FalhaDaGeracao::NaoChega, "501");
    operador.Clica("Emitir NFS-e");
    EXPECT_EQ(operador.Ok(), QString("O RPS 501 desta OS é também o da OS de código %1 (Numero de Controle 501, de "
                                     "Transportes Zeta), e o provedor não tem NFS-e dele: esta OS o deixa para a "
                                     "outra. Altere o Numero de Controle desta OS para emitir a NFS-e dela.")
                                 .arg(segunda));
    EXPECT_EQ(Geracoes(), 1);
    Abre(segunda);
    EmiteDeNovo();
    operador.Executa([&] { dados.ordensDeServico->Dados_OS(primeira); });
    operador.Preenche("Numero de Controle", "503");
    operador.Tecla(Qt::Key_F4);
    operador.Clica("Emitir NFS-e");
    operador.Informa("503");
    operador.Cancela();
    operador.Informa("0107");
    EXPECT_EQ(Geracoes(), 3);
    EXPECT_EQ(NotasVivas(), QStringList({"nfse501", "nfse503"}));
    EXPECT_EQ(Ordens(), QString("ID %1\nN_CONTROLE 503\nCHAVE_NFSE nfse503\nRPS_NFSE 503\nENVIO_RPS_NFSE <null>\n"
                                "ID %2\nN_CONTROLE 501\nCHAVE_NFSE nfse501\nRPS_NFSE 501\nENVIO_RPS_NFSE <null>")
                            .arg(primeira)
                            .arg(segunda));
}

std::string NomeDoBanco(const testing::TestParamInfo<Banco>& banco)
{
    static const char* const nomes[] = {"DeHoje", "DaPrimeiraVersao", "DeAntesDoIndice"};
    return nomes[int(banco.param)];
}

INSTANTIATE_TEST_SUITE_P(DeCadaBanco, DuasEstacoes,
                         testing::Values(Banco::DeHoje, Banco::DaPrimeiraVersao, Banco::DeAntesDoIndice), NomeDoBanco);

/// When the order is edited, against its RPS 501 of R$ 150,00 for "A & B Ltda".
enum class Momento { RespostaPerdida, ConsultaAtrasada, TempoEsgotado, Autorizada, Cancelada };
enum class Edicao { Valor, Cliente, Ambos, Desfeita, CadastroCorrigido, ForaDoRps };

class EdicoesDaOS : public NFSeDaOS, public testing::WithParamInterface<std::tuple<Momento, Edicao>> {
protected:
    /// Brings the order, its RPS 501 sent, to the moment.
    void ChegaAo(Momento momento)
    {
        falhaDaGeracao = momento == Momento::TempoEsgotado   ? FalhaDaGeracao::EsgotaTempo
                         : momento <= Momento::TempoEsgotado ? FalhaDaGeracao::PerdeResposta
                                                             : FalhaDaGeracao::Nenhuma;
        consultasAtrasadas = momento == Momento::ConsultaAtrasada ? 1 : 0;
        Emite();
        if (momento <= Momento::TempoEsgotado) {
            EXPECT_THAT(operador.Ok(), AnyOf(Contem("Falha na comunicação"), Contem("504")));
        }
        if (momento == Momento::Cancelada)
            canceladas.insert("501");
    }

    /// Makes the edit in the window, unsaved; answers what it changes of what the RPS says, as the save names it.
    QString Edita(Edicao edicao)
    {
        if (edicao == Edicao::Cliente || edicao == Edicao::Ambos) {
            operador.Preenche("Cód. Cliente", QString::number(outro ? outro : (outro = OutroCliente())));
            operador.Tecla(Qt::Key_Return);
        }
        if (edicao == Edicao::Valor || edicao == Edicao::Ambos || edicao == Edicao::Desfeita) {
            operador.Preenche("Valor da OS", "200");
            operador.Preenche("Valor Pago", "200");
        }
        switch (edicao) {
        case Edicao::Valor: return "o valor da OS";
        case Edicao::Cliente: return "o cliente e o CPF/CNPJ do cliente";
        case Edicao::Ambos: return "o cliente, o CPF/CNPJ do cliente e o valor da OS";
        case Edicao::Desfeita: operador.Preenche("Valor da OS", "150"); break;
        case Edicao::CadastroCorrigido:
            db.Update("contato", {{"ID", cliente}}, {{"CNPJ_CPF", "11444777000161"}});
            break;
        case Edicao::ForaDoRps:
            operador.Aba("Informações do Serviço");
            operador.Preenche("Problema reclamado pelo Cliente", "Placa solta");
            break;
        }
        return {};
    }

    int outro = 0;
};

TEST_P(EdicoesDaOS, EndsWithOneLiveNoteKeptByItsOrderAndTheUserToldWhatItSays)
{
    const auto [momento, edicao] = GetParam();
    const bool enviado = momento <= Momento::TempoEsgotado;
    AtendeComoProvedor();
    LancaOrdem();
    ChegaAo(momento);

    // What the RPS says cannot change, whether saved or issued; anything else saves as it did.
    if (const QString mudanca = Edita(edicao); !mudanca.isEmpty()) {
        operador.Tecla(Qt::Key_F4);
        const QString recusa = operador.Ok();
        EXPECT_THAT(recusa, AllOf(Contem(enviado ? "O RPS 501 desta OS foi enviado ao provedor, e ainda não se sabe"
                                                 : "Esta OS guarda a NFS-e nfse501, do RPS 501, e não pode mudar"),
                                  Contem("(" + mudanca + ")")));
        operador.Clica("Emitir NFS-e");
        EXPECT_EQ(operador.Ok(), recusa);
        operador.Tecla(Qt::Key_F5);
        operador.Sim();
    } else {
        operador.Tecla(Qt::Key_F4);
    }
    EXPECT_EQ(Isql("select id_contato, cast(valor_cobrado as numeric(15, 2)) as valor_cobrado, cast(reclamado as "
                   "varchar(20)) as reclamado from ord_servico;"),
              QString("ID_CONTATO %1\nVALOR_COBRADO 150.00\nRECLAMADO %2")
                  .arg(cliente)
                  .arg(edicao == Edicao::ForaDoRps ? "Placa solta" : "<null>"));

    // The provider had not recorded the note when first asked: the RPS went out again and was refused.
    if (momento == Momento::ConsultaAtrasada) {
        EmiteDeNovo();
        EXPECT_THAT(operador.Ok(), Contem("RPS já informado."));
    }
    const QString diferenca =
        edicao != Edicao::CadastroCorrigido
            ? ""
            : " A NFS-e 501 diz: A & B Ltda (CPF/CNPJ 12345678000195), R$ 150,00; a OS diz agora: A & B Ltda (CPF/CNPJ "
              "11444777000161), R$ 150,00. A NFS-e vale como foi emitida; para que ela diga o que a OS diz, cancele-a "
              "no provedor e emita outra, com outro Numero de Controle.";
    operador.Clica("Emitir NFS-e");
    if (enviado) {
        EXPECT_EQ(operador.Ok(), "A NFS-e do RPS 501 desta OS já tinha sido emitida, mas a OS não a guardara. Ela foi "
                                 "guardada agora, e nenhuma outra foi emitida." +
                                     diferenca);
    }
    if (momento == Momento::Autorizada) {
        EXPECT_EQ(operador.Ok(), "Esta OS guarda a NFS-e 501, do RPS 501, que o provedor confirma: nenhuma outra foi "
                                 "emitida. Para emitir outra, cancele esta no provedor primeiro." +
                                     diferenca);
    }
    if (momento == Momento::Cancelada) {
        EXPECT_EQ(operador.Ok(), "A NFS-e 501, do RPS 501, desta OS foi cancelada no provedor, e a OS não a guarda "
                                 "mais. A próxima NFS-e da OS precisa de outro Numero de Controle, pois o RPS 501 é o "
                                 "da NFS-e cancelada: altere-o e emita a NFS-e de novo.");
        // The order is free again: the edit saves, and the next note goes out under another number.
        operador.Preenche("Numero de Controle", "502");
        Edita(edicao);
        operador.Tecla(Qt::Key_F4);
        operador.Clica("Emitir NFS-e");
        EXPECT_EQ(operador.Sim(), "A NFS-e do RPS 501 desta OS foi cancelada no provedor, e a OS não a guarda mais. "
                                  "Emitir outra NFS-e para ela, com o RPS 502?");
        Emite502();
        const bool valor = edicao == Edicao::Valor || edicao == Edicao::Ambos;
        EXPECT_THAT(operador.Le("Resposta"),
                    AllOf(Contem("<Numero>502</Numero>"),
                          Contem(valor ? "<ValorServicos>200.00</ValorServicos>" : "<ValorServicos>150.00<"),
                          Contem(outro ? "<RazaoSocial>Transportes Zeta</RazaoSocial>" : "A &amp; B Ltda")));
    }

    const QString chave = momento == Momento::Cancelada ? "nfse502" : "nfse501";
    EXPECT_EQ(NotasVivas(), QStringList{chave});
    EXPECT_EQ(Isql("select chave_nfse, envio_rps_nfse from ord_servico;"),
              "CHAVE_NFSE " + chave + "\nENVIO_RPS_NFSE <null>");
}

std::string NomeDoCaso(const testing::TestParamInfo<std::tuple<Momento, Edicao>>& caso)
{
    static const char* const momentos[] = {"RespostaPerdida", "ConsultaAtrasada", "TempoEsgotado", "Autorizada",
                                           "Cancelada"};
    static const char* const edicoes[] = {"Valor", "Cliente", "Ambos", "Desfeita", "CadastroCorrigido", "ForaDoRps"};
    return std::string(momentos[int(std::get<0>(caso.param))]) + '_' + edicoes[int(std::get<1>(caso.param))];
}

INSTANTIATE_TEST_SUITE_P(
    CadaMomento, EdicoesDaOS,
    testing::Combine(testing::Values(Momento::RespostaPerdida, Momento::ConsultaAtrasada, Momento::TempoEsgotado,
                                     Momento::Autorizada, Momento::Cancelada),
                     testing::Values(Edicao::Valor, Edicao::Cliente, Edicao::Ambos, Edicao::Desfeita,
                                     Edicao::CadastroCorrigido, Edicao::ForaDoRps)),
    NomeDoCaso);

/// A seeded history of one order: issues whose generation is answered, lost, timed out or never reaches the provider,
/// consults that find nothing yet, cancellations at the provider, and new control numbers, in any order.
class HistoriaDaOS : public NFSeDaOS, public testing::WithParamInterface<int> {
protected:
    /// Clicks "Emitir NFS-e" and answers every box that follows, as a user would; answers the messages shown.
    QStringList Emite()
    {
        operador.Clica("Emitir NFS-e");
        QStringList mensagens;
        while (!operador.Mensagem().isEmpty()) {
            QWidget* topo = operador.JanelaDoTopo();
            if (const auto* entrada = qobject_cast<QInputDialog*>(topo)) {
                const QString pergunta = entrada->labelText();
                if (pergunta == "Numero do RPS")
                    operador.Informa(QString::number(controle));
                else if (pergunta == "Codigo")
                    operador.Cancela();
                else
                    operador.Informa("0107");
            } else if (const auto* botoes = topo->findChild<QDialogButtonBox*>();
                       botoes && botoes->button(QDialogButtonBox::Yes)) {
                mensagens << (Sorteia(2) ? operador.Sim() : operador.Nao());
            } else {
                mensagens << operador.Ok();
            }
        }
        return mensagens;
    }

    int Sorteia(int casos) { return std::uniform_int_distribution(0, casos - 1)(sorte); }

    std::mt19937 sorte{std::mt19937::result_type(GetParam())};
    int controle = 501;
};

TEST_P(HistoriaDaOS, KeepsOneLiveNoteAndNeverSaysThatTheOrderKeepsACancelledOne)
{
    AtendeComoProvedor();
    LancaOrdem();
    const int ordem = db.Scalar("select id from ord_servico").Int();
    QStringList historia;
    for (int passo = 0; passo < 12 && !HasFailure(); ++passo) {
        SCOPED_TRACE(historia.join(" | ").toStdString());
        switch (Sorteia(7)) {
        case 0:
        case 1:
        case 2: {
            // The generation fails as drawn; or it is answered and the order's save of the key fails after the
            // note's file, where a kill would strike.
            const int falha = Sorteia(5);
            {
                const std::lock_guard trava(emitidasTrava);
                falhaDaGeracao = falha < 4 ? FalhaDaGeracao(falha) : FalhaDaGeracao::Nenhuma;
                consultasAtrasadas = Sorteia(3) == 0 ? 1 : 0;
            }
            if (falha == 4)
                db.ExecuteDirect("alter table ord_servico add constraint sem_chave check (chave_nfse is null)");
            const QStringList mensagens = Emite();
            if (falha == 4)
                db.ExecuteDirect("alter table ord_servico drop constraint sem_chave");
            historia << QString("emite (falha %1): %2").arg(falha).arg(mensagens.join(" / "));
            for (const QString& mensagem : mensagens) {
                // What tells the user that the order keeps a note names one that stands at the provider.
                static const QRegularExpression guarda(
                    "NFS-e (nfse)?(\\d+), que ela já guarda|do RPS (\\d+) desta OS já tinha sido emitida|"
                    "guarda a NFS-e (\\d+), do RPS \\d+, que o provedor confirma");
                if (const QRegularExpressionMatch dita = guarda.match(mensagem); dita.hasMatch()) {
                    const QString rps = dita.captured(2) + dita.captured(3) + dita.captured(4);
                    const std::lock_guard trava(emitidasTrava);
                    EXPECT_FALSE(canceladas.contains(rps.toUtf8())) << mensagem.toStdString();
                }
            }
            const std::lock_guard trava(emitidasTrava);
            consultasAtrasadas = 0;
            break;
        }
        case 3: {
            // The provider cancels the note that it issued last.
            const std::lock_guard trava(emitidasTrava);
            if (!emitidas.empty())
                canceladas.insert(std::prev(emitidas.end())->first);
            historia << "cancela";
            break;
        }
        case 4:
            operador.Preenche("Numero de Controle", QString::number(++controle));
            operador.Tecla(Qt::Key_F4);
            historia << "controle " + QString::number(controle);
            break;
        case 5:
            // As another station racing on the order leaves it: it sent the RPS again after this one kept its note.
            if (const NFSeDaOrdem nfse = LeNFSeDaOrdem(db, ordem); nfse.Estado == EstadoDaNFSe::NotaGuardada) {
                db.Update("ord_servico", {{"ID", ordem}},
                          {{"RPS_PEDIDO_NFSE", nfse.Rps.Numero.toInt()}, {"ENVIO_RPS_NFSE", relogio.Agora()}});
                historia << "reenviado em outra estação";
            }
            break;
        case 6: {
            // F3 asks whether to delete only an order that neither waits for a note nor keeps one; it is not.
            const EstadoDaNFSe estado = LeNFSeDaOrdem(db, ordem).Estado;
            operador.Tecla(Qt::Key_F3);
            const bool livre = estado == EstadoDaNFSe::SemNota || estado == EstadoDaNFSe::NotaCancelada;
            historia << "F3: " + (livre ? operador.Nao() : operador.Ok());
            break;
        }
        }

        // One live note for the service, and none that the order neither keeps nor still waits for.
        const NFSeDaOrdem nfse = LeNFSeDaOrdem(db, ordem);
        const QStringList vivas = NotasVivas();
        EXPECT_LE(vivas.size(), 1) << vivas.join(", ").toStdString();
        if (nfse.Estado != EstadoDaNFSe::RpsEnviado && !vivas.isEmpty()) {
            EXPECT_EQ(nfse.Chave, vivas.front());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sementes, HistoriaDaOS, testing::Range(0, 32));

} // namespace
} // namespace velvora::test
