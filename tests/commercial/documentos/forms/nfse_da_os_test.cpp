#include "base/arquivos.h"
#include "base/texto.h"
#include "commercial/documentos/forms/janelas_de_documentos.h"
#include "dfe/nfse/print/impressora_de_danfse.h"
#include "dfe/xml/texto_xml.h"
#include "support/dfe/juizes.h"
#include "support/nfse/provedor.h"

#include <QStandardPaths>

namespace velvora::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr char recusa[] = "&lt;GerarNfseResposta&gt;&lt;ListaMensagemRetorno&gt;&lt;MensagemRetorno&gt;"
                          "&lt;Codigo&gt;E160&lt;/Codigo&gt;&lt;Mensagem&gt;Código de tributação inválido"
                          "&lt;/Mensagem&gt;&lt;Correcao&gt;Informe o código do município&lt;/Correcao&gt;"
                          "&lt;/MensagemRetorno&gt;&lt;/ListaMensagemRetorno&gt;&lt;/GerarNfseResposta&gt;";

/// The service-order window with the example Fiorilli provider on the loopback server, configured before each
/// issue as the program configures it from its settings.
class NFSeDaOS : public JanelasDeDocumentos {
protected:
    NFSeDaOS()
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
    std::function<void(dfe::TCertificadosConf&)> certificado; ///< spoils the certificate, when set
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
                      HasSubstr("<Numero>501</Numero>"), HasSubstr("<ItemListaServico>14.01</ItemListaServico>")));
    // The batch's own signature comes last; the RPS's holds without it.
    ASSERT_EQ(envio.count("</Signature>"), 2);
    const qsizetype lote = envio.lastIndexOf("<Signature ");
    const QByteArray soRps = envio.left(lote) + envio.mid(envio.lastIndexOf("</Signature>") + 12);
    EXPECT_TRUE(XmlsecAceita(soRps, "InfDeclaracaoPrestacaoServico"));
    EXPECT_TRUE(XmlsecAceita(envio, "InfDeclaracaoPrestacaoServico"));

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

    ASSERT_EQ(saida.jobs.size(), 1u);
    EXPECT_THAT(saida.Last().Text(), AllOf(Contem("0000.00000000123"), Contem("K7Q2-XW9P-4LM8"), Contem("A & B Ltda"),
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

TEST_F(NFSeDaOS, AFailedIssueShowsTheComponentsMessageAndLeavesTheOrder)
{
    LancaOrdem();
    ASSERT_EQ(Ordem(), "N_CONTROLE 501\nCHAVE_NFSE <null>\nVALOR_PAGO 150.00\nCONSTATADO Placa: ABC R$ 10");
    // An order already issued: what failed after it keeps the key of the note that it has.
    sefaz.ResponderCom([](const PedidoHttp& pedido) { return RespostaRoteirizada{NFSeDaGeracao(pedido.Corpo)}; });
    Emite();
    const QString antes = Ordem();
    ASSERT_EQ(antes, "N_CONTROLE 501\nCHAVE_NFSE nfse123\nVALOR_PAGO 150.00\nCONSTATADO Placa: ABC R$ 10");
    const QString log = operador.Le("Dados");
    const size_t impressos = saida.jobs.size();
    // An edit that the failed issue would have saved with a new key.
    operador.Aba("Informações do Serviço");
    operador.Preenche("Problema reclamado pelo Cliente", "Placa solta");

    sefaz.Responder(RespostaSoap("gerarNfseResponse", QByteArray("<return>") + recusa + "</return>"));
    Emite();
    EXPECT_THAT(operador.Ok(), AllOf(Contem("Código de tributação inválido"), Contem("Informe o código do município")));

    sefaz.Responder(RespostaRoteirizada{.Falha = FalhaHttp::Desconexao});
    Emite();
    const QString conexao = operador.Ok();
    EXPECT_TRUE(conexao.startsWith("Falha na comunicação com 127.0.0.1")) << conexao.toStdString();

    // An NFS-e for another RPS is kept as the component keeps it, but it is not this order's.
    sefaz.ResponderCom([](const PedidoHttp& pedido) {
        return RespostaRoteirizada{NFSeDaGeracao(QByteArray(pedido.Corpo).replace("<Numero>501<", "<Numero>502<"))};
    });
    Emite();
    EXPECT_EQ(operador.Ok(), "O provedor não devolveu a NFS-e do RPS 501.");

    // No certificate to sign with, or a wrong password for it.
    certificado = [](dfe::TCertificadosConf& conf) { conf.DadosPFX.clear(); };
    Emite();
    EXPECT_EQ(operador.Ok(), "Nenhum Certificado Digital foi configurado.");
    certificado = [](dfe::TCertificadosConf& conf) { conf.Senha = "errada"; };
    Emite();
    EXPECT_EQ(operador.Ok(), "A senha do Certificado Digital está incorreta.");
    certificado = {};

    // An RPS number that is not one, or that the component's int cannot hold.
    for (const char* numero : {"50A", "3000000000"}) {
        operador.Clica("Emitir NFS-e");
        operador.Informa(numero);
        EXPECT_EQ(operador.Ok(), QString("\"%1\" não é um número inteiro válido.").arg(numero));
    }

    // Without a tax code nothing goes into the list, and the component says so.
    Emite("");
    EXPECT_EQ(operador.Ok(), "É necessário informar o código da tributação no município.");
    EXPECT_EQ(operador.Ok(), "ERRO: Nenhum RPS adicionado ao componente");

    EXPECT_EQ(sefaz.Pedidos().size(), 4u);
    EXPECT_EQ(Ordem(), antes);
    EXPECT_EQ(Isql("select cast(reclamado as varchar(100)) as reclamado from ord_servico;"), "RECLAMADO <null>");
    EXPECT_EQ(operador.Le("Dados"), log);
    EXPECT_EQ(saida.jobs.size(), impressos);
}

} // namespace
} // namespace velvora::test
