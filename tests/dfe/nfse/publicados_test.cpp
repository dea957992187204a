// The common model's providers judged by their published schemas: every request that each sends passes the
// provider's schema, and every signature in it verifies as it was sent; and the answers that their answer schemas
// write are read as the provider meant them, while any other is refused saying why.
#include "publicados.h"

#include "dfe/nfse/componente.h"
#include "support/dfe/juizes.h"

#include <QRegularExpression>
#include <QStringEncoder>

namespace velvora::nfse::test {
namespace {

TEST_F(JuizDePublicados, EveryRequestOfEachProviderPassesItsPublishedSchemaAndItsSignaturesVerify)
{
    if (Esquema("ABRASF/nfse.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    for (const ProvedorPublicado& provedor : ProvedoresPublicados())
        EXPECT_TRUE(Julgar(provedor));
}

using velvora::test::Resposta;
using velvora::test::XmllintAceita;

/// The signature that some copies of the schema ask of a declaration and a request, in the form that they hold it; what
/// it signs is not the reader's to check.
constexpr char kAssinaturaDaDeclaracao[] =
    R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><CanonicalizationMethod )"
    R"(Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/><SignatureMethod )"
    R"(Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/><Reference URI=""><DigestMethod )"
    R"(Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/><DigestValue>AAAA</DigestValue></Reference></SignedInfo>)"
    R"(<SignatureValue>AAAA</SignatureValue></Signature>)";

/// An NFS-e of the second version as its answer schemas write one: note `numero`, issued for RPS `rps` of series A,
/// with a description of two lines and markup in its texts.
QByteArray CompNfseV2(const QByteArray& numero, const QByteArray& rps)
{
    const QByteArray prestador = "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345678"
                                 "</InscricaoMunicipal>";
    return "<CompNfse><Nfse versao=\"2.01\"><InfNfse Id=\"nfse" + numero + "\"><Numero>" + numero +
           "</Numero><CodigoVerificacao>QW12ER34</CodigoVerificacao><DataEmissao>2026-03-10T09:15:00</DataEmissao>"
           "<ValoresNfse><BaseCalculo>800.00</BaseCalculo><Aliquota>5.00</Aliquota><ValorIss>40.00</ValorIss>"
           "<ValorLiquidoNfse>778.50</ValorLiquidoNfse></ValoresNfse><PrestadorServico><IdentificacaoPrestador>" +
           prestador +
           "</IdentificacaoPrestador><RazaoSocial>Oficina Velvora Ltda</RazaoSocial><Endereco><Endereco>Rua das "
           "Flores</Endereco><Numero>100</Numero><Bairro>Centro</Bairro><CodigoMunicipio>3503208</CodigoMunicipio>"
           "<Uf>SP</Uf><Cep>14800000</Cep></Endereco></PrestadorServico><OrgaoGerador><CodigoMunicipio>3503208"
           "</CodigoMunicipio><Uf>SP</Uf></OrgaoGerador><DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico>"
           "<Rps><IdentificacaoRps><Numero>" +
           rps +
           "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps><DataEmissao>2026-03-09</DataEmissao><Status>1"
           "</Status></Rps><Competencia>2026-03-09</Competencia><Servico><Valores><ValorServicos>1000.00"
           "</ValorServicos></Valores><IssRetido>2</IssRetido><ItemListaServico>07.02</ItemListaServico>"
           "<Discriminacao>Pintura &amp; reboco &lt;externo&gt;\nda fachada</Discriminacao><CodigoMunicipio>3503208"
           "</CodigoMunicipio><ExigibilidadeISS>1</ExigibilidadeISS></Servico><Prestador>" +
           prestador +
           "</Prestador><Tomador><RazaoSocial>A &amp; B Ltda</RazaoSocial></Tomador><OptanteSimplesNacional>2"
           "</OptanteSimplesNacional><IncentivoFiscal>2</IncentivoFiscal></InfDeclaracaoPrestacaoServico>" +
           kAssinaturaDaDeclaracao + "</DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";
}

/// An NFS-e of the first version as its answer schemas write one, as CompNfseV2 does; SimplISS's lists its items.
QByteArray CompNfseV1(const QByteArray& numero, const QByteArray& rps, bool itens,
                      const QByteArray& competencia = "2026-03-09T00:00:00")
{
    return "<CompNfse><Nfse><InfNfse><Numero>" + numero +
           "</Numero><CodigoVerificacao>QW12ER34</CodigoVerificacao><DataEmissao>2026-03-10T09:15:00</DataEmissao>"
           "<IdentificacaoRps><Numero>" +
           rps +
           "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps><DataEmissaoRps>2026-03-09</DataEmissaoRps>"
           "<NaturezaOperacao>1</NaturezaOperacao><OptanteSimplesNacional>2</OptanteSimplesNacional>"
           "<IncentivadorCultural>2</IncentivadorCultural><Competencia>" +
           competencia +
           "</Competencia><Servico>"
           "<Valores><ValorServicos>1000.00</ValorServicos><IssRetido>2</IssRetido><ValorIss>40.00</ValorIss>"
           "<BaseCalculo>800.00</BaseCalculo><Aliquota>0.05</Aliquota><ValorLiquidoNfse>778.50</ValorLiquidoNfse>"
           "</Valores><ItemListaServico>07.02</ItemListaServico><Discriminacao>Pintura &amp; reboco &lt;externo&gt;"
           "\nda fachada</Discriminacao><CodigoMunicipio>3503208</CodigoMunicipio>" +
           (itens ? QByteArray("<ItensServico><Descricao>Pintura</Descricao><Quantidade>1</Quantidade>"
                               "<ValorUnitario>1000.00</ValorUnitario></ItensServico>")
                  : QByteArray()) +
           "</Servico><PrestadorServico><IdentificacaoPrestador><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>"
           "12345678</InscricaoMunicipal></IdentificacaoPrestador><RazaoSocial>Oficina Velvora Ltda</RazaoSocial>"
           "<Endereco><Endereco>Rua das Flores</Endereco><Numero>100</Numero><Bairro>Centro</Bairro><CodigoMunicipio>"
           "3503208</CodigoMunicipio><Uf>SP</Uf><Cep>14800000</Cep></Endereco></PrestadorServico><TomadorServico>"
           "<RazaoSocial>A &amp; B Ltda</RazaoSocial></TomadorServico><OrgaoGerador><CodigoMunicipio>3503208"
           "</CodigoMunicipio><Uf>SP</Uf></OrgaoGerador></InfNfse>" +
           kAssinaturaDaDeclaracao + "</Nfse></CompNfse>";
}

/// The cancellation of NFS-e 2026000042 as the provider confirms it: the request that it echoes, identified by
/// `id` (the attribute's name as the schema spells it), and the moment, in `confirmacao`'s element `dataHora`.
QByteArray PedidoCancelado(const QByteArray& id, const QByteArray& identificacao)
{
    return "<Pedido><InfPedidoCancelamento " + id + "=\"p1\"><IdentificacaoNfse><Numero>2026000042</Numero>" +
           identificacao +
           "<InscricaoMunicipal>12345678</InscricaoMunicipal><CodigoMunicipio>3503208</CodigoMunicipio>"
           "</IdentificacaoNfse><CodigoCancelamento>1</CodigoCancelamento></InfPedidoCancelamento>" +
           kAssinaturaDaDeclaracao + "</Pedido>";
}

/// An answer: its root `raiz` in `nameSpace`, holding `corpo`.
QByteArray RespostaEm(const QByteArray& raiz, const QByteArray& nameSpace, const QByteArray& corpo)
{
    return '<' + raiz + " xmlns=\"" + nameSpace + "\">" + corpo + "</" + raiz + '>';
}

/// How a family with answer schemas writes its answers: the schemas that judge the batch consult's, the
/// cancellation's and the RPS consult's, its namespace, an NFS-e, what comes before the batch's list of notes, and
/// the cancellation's confirmation.
struct RespostasDaFamilia {
    const char* nome; ///< the provider's setup in ProvedoresPublicados()
    QByteArray nameSpace;
    const char *lista, *cancelamento, *porRps;
    std::function<QByteArray(const QByteArray& numero, const QByteArray& rps)> nota;
    QByteArray antesDaLista;
    QByteArray confirmacao;
};

const std::vector<RespostasDaFamilia>& FamiliasComRespostas()
{
    const QByteArray v2 = "<RetCancelamento><NfseCancelamento versao=\"2.01\"><Confirmacao>" +
                          PedidoCancelado("Id", "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>") +
                          "<DataHora>2026-03-11T10:00:00</DataHora></Confirmacao></NfseCancelamento></RetCancelamento>";
    const QByteArray v1 = "<Cancelamento><Confirmacao id=\"c1\">" +
                          PedidoCancelado("id", "<Cnpj>11222333000181</Cnpj>") +
                          "<DataHoraCancelamento>2026-03-11T10:00:00</DataHoraCancelamento></Confirmacao>" +
                          kAssinaturaDaDeclaracao + "</Cancelamento>";
    const QByteArray webIss = "<RetCancelamento><NfseCancelamento><Confirmacao Id=\"c1\">" +
                              PedidoCancelado("Id", "<Cnpj>11222333000181</Cnpj>") +
                              "<DataHora>2026-03-11T10:00:00</DataHora></Confirmacao>" + kAssinaturaDaDeclaracao +
                              "</NfseCancelamento></RetCancelamento>";
    const auto v1Sem = [](const QByteArray& numero, const QByteArray& rps) { return CompNfseV1(numero, rps, false); };
    static const std::vector<RespostasDaFamilia> familias = {
        {"Fiorilli 2.01", "http://www.abrasf.org.br/nfse.xsd", "FIORILLI/nfse_v201.xsd", "FIORILLI/nfse_v201.xsd",
         "FIORILLI/nfse_v201.xsd", CompNfseV2, "<Situacao>4</Situacao>", v2},
        {"Betha 2.02", "http://www.betha.com.br/e-nota-contribuinte-ws", "BETHA/nfse_v202.xsd", "BETHA/nfse_v202.xsd",
         "BETHA/nfse_v202.xsd", CompNfseV2, "<Situacao>4</Situacao>", v2},
        {"SimplISS", "http://www.sistema.com.br/Nfse/arquivos/nfse_3.xsd", "SIMPLISS/nfse_3.xsd", "SIMPLISS/nfse_3.xsd",
         "SIMPLISS/nfse_3.xsd",
         [](const QByteArray& numero, const QByteArray& rps) { return CompNfseV1(numero, rps, true); }, "", v1},
        {"ISS Curitiba", "http://isscuritiba.curitiba.pr.gov.br/iss/nfse.xsd", "EGOVERNE/nfse.xsd", "EGOVERNE/nfse.xsd",
         "EGOVERNE/nfse.xsd", v1Sem, "", v1},
        {"WebISS", "http://www.abrasf.org.br/nfse", "WEBISS/servico_consultar_lote_rps_resposta.xsd",
         "WEBISS/servico_cancelar_nfse_resposta.xsd", "WEBISS/servico_consultar_nfse_rps_resposta.xsd", v1Sem, "",
         webIss},
    };
    return familias;
}

/// The answers of the providers' setups, sent back by the loopback provider.
class RespostasPublicadas : public JuizDePublicados {
protected:
    /// The setup `nome` of ProvedoresPublicados(), in use, its requests not checked against its schemas before sending.
    const ProvedorPublicado& Usar(const char* nome)
    {
        const auto provedor = std::ranges::find_if(
            ProvedoresPublicados(), [&](const ProvedorPublicado& um) { return QByteArray(um.nome) == nome; });
        EXPECT_NE(provedor, ProvedoresPublicados().end()) << nome;
        UsarProvedor(provedor->provedor, provedor->arquivo);
        conf.Geral.ConfigSchemas.Validar = false;
        return *provedor;
    }

    /// The first `quantas` RPS of the table in the list, the first one issued as NFS-e 2026000042.
    void Notas(size_t quantas)
    {
        componente.NotasFiscais.Clear();
        const std::vector<TNFSe> rps = RpsPublicados();
        // The issuer's registration as the answers' notes name it, of the eight digits that some schemas ask for.
        for (size_t i = 0; i < quantas; ++i) {
            componente.NotasFiscais.Add().NFSe = rps[i];
            componente.NotasFiscais[i].NFSe.Prestador.InscricaoMunicipal = "12345678";
        }
        componente.NotasFiscais[0].NFSe.Numero = "2026000042";
    }

    void ConsultarLote() { componente.ConsultarLoteRps("15", "987654321"); }

    /// The batch consult answered by `resposta` fails saying `motivo`, not in the bare summary, and confirms nothing.
    void Recusar(const QByteArray& resposta, const char* motivo)
    {
        SCOPED_TRACE(motivo);
        Notas(1);
        sefaz.Responder(Resposta(resposta));
        const std::string recusa = Falha([&] { ConsultarLote(); });
        EXPECT_THAT(recusa, testing::HasSubstr(motivo));
        EXPECT_THAT(recusa, testing::Not(testing::HasSubstr("Método")));
        EXPECT_FALSE(componente.NotasFiscais[0].Confirmada);
    }

    /// The batch consult answered by `lista`, which holds NFS-e 902 and 901 of the first two RPS: each goes into its
    /// note, kept with its line break.
    void LerLista(const QByteArray& lista)
    {
        Notas(2);
        sefaz.Responder(Resposta(lista));
        EXPECT_EQ(Falha([&] { ConsultarLote(); }), "");
        for (int i = 0; i < 2; ++i) {
            const NotaFiscal& nota = componente.NotasFiscais[i];
            EXPECT_TRUE(nota.Confirmada);
            EXPECT_EQ(nota.NFSe.Numero, QString::number(901 + i));
            EXPECT_THAT(nota.XMLNFSe.toStdString(), testing::HasSubstr("reboco &lt;externo&gt;\nda fachada"));
        }
    }
};

TEST_F(RespostasPublicadas, EachFamilysAnswersAreReadAsItsSchemasWriteThemAndAnyOtherIsRefusedSayingWhy)
{
    if (Esquema("ABRASF/nfse_v2_01.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const auto consultar = [&] { ConsultarLote(); };
    const auto cancelar = [&] { componente.CancelarNFSe("1", "2026000042", "Emitida por engano"); };
    for (const RespostasDaFamilia& familia : FamiliasComRespostas()) {
        SCOPED_TRACE(familia.nome);
        Usar(familia.nome);
        const auto resposta = [&](const QByteArray& raiz, const QByteArray& corpo) {
            return RespostaEm(raiz, familia.nameSpace, corpo);
        };

        // A list of two notes, each into its RPS, kept with its line break.
        const QByteArray lista =
            resposta("ConsultarLoteRpsResposta", familia.antesDaLista + "<ListaNfse>" + familia.nota("902", "102") +
                                                     familia.nota("901", "101") + "</ListaNfse>");
        ASSERT_TRUE(XmllintAceita(lista, Esquema(familia.lista)));
        LerLista(lista);

        // An error.
        const QByteArray erro =
            resposta("ConsultarLoteRpsResposta",
                     familia.antesDaLista + "<ListaMensagemRetorno><MensagemRetorno><Codigo>E10</Codigo><Mensagem>"
                                            "Lote &amp; RPS não encontrados</Mensagem><Correcao>Consulte o "
                                            "protocolo</Correcao></MensagemRetorno></ListaMensagemRetorno>");
        ASSERT_TRUE(XmllintAceita(erro, Esquema(familia.lista)));
        Notas(1);
        sefaz.Responder(Resposta(erro));
        EXPECT_THAT(Falha(consultar), testing::HasSubstr("Lote & RPS não encontrados"));
        EXPECT_FALSE(componente.NotasFiscais[0].Confirmada);

        // A cancellation, and the consult of its RPS that follows it.
        const QByteArray cancelamento = resposta("CancelarNfseResposta", familia.confirmacao);
        ASSERT_TRUE(XmllintAceita(cancelamento, Esquema(familia.cancelamento)));
        const QByteArray porRps = resposta("ConsultarNfseRpsResposta", familia.nota("2026000042", "101"));
        ASSERT_TRUE(XmllintAceita(porRps, Esquema(familia.porRps)));
        Notas(1);
        sefaz.Responder(Resposta(cancelamento));
        sefaz.Responder(Resposta(porRps));
        EXPECT_EQ(Falha(cancelar), "");
        EXPECT_EQ(componente.WebServices.CancNfse.DataHora, QDateTime(QDate(2026, 3, 11), QTime(10, 0)));

        // The bad ones: in another namespace, cut, and an answer that is none of these; the cancellation in another
        // namespace cancels nothing.
        const struct {
            QByteArray resposta;
            const char* motivo;
        } ruins[] = {
            {RespostaEm("ConsultarLoteRpsResposta", "http://outro.example.invalid/nfse",
                        familia.antesDaLista + "<ListaNfse>" + familia.nota("901", "101") + "</ListaNfse>"),
             "http://outro.example.invalid/nfse"},
            {lista.left(lista.size() / 2), "XML inválido"},
            {resposta("RespostaDesconhecida", "<Situacao>4</Situacao>"), "A resposta não é"},
            // A list of the provider's notes, in a document that is no answer of it.
            {resposta("RespostaDesconhecida",
                      familia.antesDaLista + "<ListaNfse>" + familia.nota("901", "101") + "</ListaNfse>"),
             "A resposta não é uma lista de NFS-e do provedor: RespostaDesconhecida."},
        };
        for (const auto& [ruim, motivo] : ruins)
            Recusar(ruim, motivo);
        Notas(1);
        sefaz.Responder(
            Resposta(RespostaEm("CancelarNfseResposta", "http://outro.example.invalid/nfse", familia.confirmacao)));
        EXPECT_THAT(Falha(cancelar), testing::HasSubstr("http://outro.example.invalid/nfse"));
        EXPECT_FALSE(componente.WebServices.CancNfse.DataHora.isValid());
    }
}

// What only XML's rules and the schemas say an answer holds confirms a note: one NFS-e for each RPS, with a number,
// of the issuer, in a list of the answer's own namespace; never text in CDATA, a comment, or bytes of another
// encoding than the one declared.
TEST_F(RespostasPublicadas, AnAnswerConfirmsANoteOnlyWhenItIsTheOneOfItsRpsWithANumberFromTheIssuer)
{
    if (Esquema("ABRASF/nfse_v2_01.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    for (const RespostasDaFamilia& familia : FamiliasComRespostas()) {
        SCOPED_TRACE(familia.nome);
        Usar(familia.nome);
        const auto lista = [&](const QByteArray& notas, const QByteArray& abertura = "<ListaNfse>") {
            return RespostaEm("ConsultarLoteRpsResposta", familia.nameSpace,
                              familia.antesDaLista + abertura + notas + "</ListaNfse>");
        };
        const QByteArray nota = familia.nota("901", "101");
        const QByteArray mensagem = "<ListaMensagemRetorno><MensagemRetorno><Codigo>E9</Codigo><Mensagem>Falhou: "
                                    "<![CDATA[" +
                                    nota + "]]></Mensagem></MensagemRetorno></ListaMensagemRetorno>";
        const struct {
            QByteArray resposta;
            const char* motivo;
        } ruins[] = {
            {lista(nota + familia.nota("905", "101")), "A resposta traz mais de uma NFS-e para o RPS 101"},
            {lista(familia.nota("", "101")), R"(o elemento <Numero> não tem um valor do seu tipo: "")"},
            {lista(familia.nota("-7", "101")), R"(o elemento <Numero> não tem um valor do seu tipo: "-7")"},
            {lista(QByteArray(nota).replace("11222333000181", "04252011000110")),
             "é do prestador de CNPJ 04252011000110"},
            {lista(QByteArray(nota).replace(">12345678<", ">87654321<")), "e inscrição municipal 87654321, e não do"},
            {lista(nota, R"(<ListaNfse xmlns="urn:outra">)"), R"(<ListaNfse> está no namespace "urn:outra")"},
            {RespostaEm("ConsultarLoteRpsResposta", familia.nameSpace, familia.antesDaLista + mensagem),
             "Falhou: <CompNfse>"},
            {RespostaEm("ConsultarLoteRpsResposta", familia.nameSpace,
                        familia.antesDaLista + "<!-- <ListaNfse>" + nota + "</ListaNfse> -->"),
             "não traz nenhuma NFS-e"},
        };
        for (const auto& [ruim, motivo] : ruins)
            Recusar(ruim, motivo);

        // Bytes that the declared encoding does not have, and a SOAP 1.2 fault in UTF-16 that says why in CDATA.
        Notas(1);
        sefaz.Responder(Resposta(lista(nota)).replace("reboco", "reb\xE7o"));
        EXPECT_THAT(Falha([&] { ConsultarLote(); }), testing::HasSubstr(R"(o byte 0xE7 não é da codificação "utf-8")"));
        EXPECT_FALSE(componente.NotasFiscais[0].Confirmada);
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        sefaz.Responder({utf16(QString::fromUtf8(
                             R"(<?xml version="1.0" encoding="UTF-16"?><e:Envelope xmlns:e="http://www.w3.org/2003/05/)"
                             R"(soap-envelope"><e:Body><e:Fault><e:Code><e:Value>e:Receiver</e:Value></e:Code>)"
                             R"(<e:Reason><e:Text xml:lang="pt">Lote <![CDATA[<15> & RPS]]> recusado</e:Text>)"
                             R"(</e:Reason></e:Fault></e:Body></e:Envelope>)")),
                         500});
        EXPECT_THAT(Falha([&] { ConsultarLote(); }), testing::HasSubstr("Lote <15> & RPS recusado"));
        EXPECT_FALSE(componente.NotasFiscais[0].Confirmada);
    }
}

TEST_F(RespostasPublicadas, ABatchsReceiptIsReadAsEachFamilysSchemasWriteItAndAnyOtherIsRefusedSayingWhy)
{
    if (Esquema("ABRASF/nfse.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const struct {
        const char* nome; ///< the provider's setup in ProvedoresPublicados()
        QByteArray nameSpace;
        const char* esquema;
    } familias[] = {
        {"ABRASF 1.00, national copy", "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", "ABRASF/nfse.xsd"},
        {"ABRASF 2.01", "http://www.abrasf.org.br/nfse.xsd", "ABRASF/nfse_v2_01.xsd"},
        {"Fiorilli 2.01", "http://www.abrasf.org.br/nfse.xsd", "FIORILLI/nfse_v201.xsd"},
        {"Betha 2.02", "http://www.betha.com.br/e-nota-contribuinte-ws", "BETHA/nfse_v202.xsd"},
        {"SimplISS", "http://www.sistema.com.br/Nfse/arquivos/nfse_3.xsd", "SIMPLISS/nfse_3.xsd"},
        {"ISS Curitiba", "http://isscuritiba.curitiba.pr.gov.br/iss/nfse.xsd", "EGOVERNE/nfse.xsd"},
        {"WebISS", "http://www.abrasf.org.br/nfse", "WEBISS/servico_enviar_lote_rps_resposta.xsd"},
    };
    const auto enviar = [&](const ProvedorPublicado& provedor) {
        componente.NotasFiscais.Clear();
        TNFSe& nota = componente.NotasFiscais.Add().NFSe;
        nota = RpsPublicados()[0];
        if (provedor.ajustar)
            provedor.ajustar(nota);
        return Falha([&] { componente.Enviar("15", false); });
    };
    for (const auto& familia : familias) {
        SCOPED_TRACE(familia.nome);
        const ProvedorPublicado& provedor = Usar(familia.nome);
        conf.Geral.ConsultaLoteAposEnvio = false;
        const auto recibo = [&](const QByteArray& raiz, const QByteArray& nameSpace) {
            return RespostaEm(raiz, nameSpace,
                              "<NumeroLote>15</NumeroLote><DataRecebimento>2026-03-10T09:15:00</DataRecebimento>"
                              "<Protocolo>P77</Protocolo>");
        };
        const QByteArray bom = recibo("EnviarLoteRpsResposta", familia.nameSpace);
        ASSERT_TRUE(XmllintAceita(bom, Esquema(familia.esquema)));
        sefaz.Responder(Resposta(bom));
        EXPECT_EQ(enviar(provedor), "");
        EXPECT_EQ(componente.NotasFiscais[0].NFSe.Protocolo, "P77");

        const struct {
            QByteArray resposta;
            const char* motivo;
        } ruins[] = {
            {recibo("EnviarLoteRpsResposta", "http://outro.example.invalid/nfse"), "http://outro.example.invalid/nfse"},
            {bom.left(bom.size() / 2), "XML inválido"},
            {RespostaEm("RespostaDesconhecida", familia.nameSpace, "<Situacao>4</Situacao>"), "A resposta não é"},
            {RespostaEm("EnviarLoteRpsResposta", familia.nameSpace,
                        "<NumeroLote>16</NumeroLote><DataRecebimento>2026-03-10T09:15:00</DataRecebimento>"
                        "<Protocolo>P78</Protocolo>"),
             "O recibo da resposta é do lote 16, e não do lote 15 enviado."},
        };
        for (const auto& [ruim, motivo] : ruins) {
            SCOPED_TRACE(motivo);
            sefaz.Responder(Resposta(ruim));
            EXPECT_THAT(enviar(provedor), testing::HasSubstr(motivo));
            EXPECT_EQ(componente.NotasFiscais[0].NFSe.Protocolo, "");
        }
    }
}

/// The first version's note with its elements under `prefixo` (the namespace of its types) and the signature's
/// under "ds:", as the answer schemas that give each service a namespace of its own write it.
QByteArray ComPrefixo(const QByteArray& nota, const QString& prefixo)
{
    static const QRegularExpression abertura(R"(<(/?)([A-Za-z][A-Za-z0-9]*)(?=[\s>/]))");
    const QByteArray assinatura = QString::fromLatin1(kAssinaturaDaDeclaracao)
                                      .replace(abertura, "<\\1ds:\\2")
                                      .replace("xmlns=", "xmlns:ds=")
                                      .toLatin1();
    QString texto = QString::fromUtf8(QByteArray(nota).replace(kAssinaturaDaDeclaracao, "@"));
    texto.replace(abertura, "<\\1" + prefixo + ":\\2").replace(prefixo + ":CompNfse>", "CompNfse>");
    return texto.toUtf8().replace("@", assinatura);
}

/// GINFES's NFS-e: the first version's, its competence a date.
QByteArray CompNfseGinfes(const QByteArray& numero, const QByteArray& rps)
{
    return ComPrefixo(CompNfseV1(numero, rps, false, "2026-03-09"), "ns4");
}

/// ISSNet's: its RPS's issue a moment, its competence a month, its item of four digits, the place of the service,
/// the provider's CpfCnpj and its address's city and state by their own names.
QByteArray CompNfseIssnet(const QByteArray& numero, const QByteArray& rps)
{
    QByteArray nota = CompNfseV1(numero, rps, false, "202603");
    nota.replace("<DataEmissaoRps>2026-03-09<", "<DataEmissaoRps>2026-03-09T14:30:00<")
        .replace("<ItemListaServico>07.02<", "<ItemListaServico>0702<")
        .replace("</Discriminacao><CodigoMunicipio>3503208</CodigoMunicipio>",
                 "</Discriminacao><MunicipioPrestacaoServico>3503208</MunicipioPrestacaoServico>")
        .replace("<IdentificacaoPrestador><Cnpj>11222333000181</Cnpj>",
                 "<IdentificacaoPrestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>")
        .replace("<Bairro>Centro</Bairro><CodigoMunicipio>3503208</CodigoMunicipio><Uf>SP</Uf>",
                 "<Bairro>Centro</Bairro><Cidade>3503208</Cidade><Estado>SP</Estado>");
    return ComPrefixo(nota, "tc");
}

// GINFES and ISSNet answer each service in a namespace of its own, the request's with its "envio" turned to
// "resposta": an answer in any other, even another service's answer namespace, is refused naming it.
TEST_F(RespostasPublicadas, AnswersInANamespacePerServiceAreReadAsTheirSchemasWriteThemAndAnyOtherIsRefused)
{
    if (Esquema("GINFES/servico_consultar_lote_rps_resposta_v03.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const struct {
        const char* nome; ///< the provider's setup in ProvedoresPublicados()
        const char* esquema;
        QByteArray nameSpace, prefixo, tipos;
        QByteArray (*nota)(const QByteArray& numero, const QByteArray& rps);
        bool mensagensNosTipos; ///< the list of messages is of the types' namespace, not of the service's
    } familias[] = {
        {"GINFES v03", "GINFES/servico_consultar_lote_rps_resposta_v03.xsd",
         "http://www.ginfes.com.br/servico_consultar_lote_rps_resposta_v03.xsd", "ns4",
         "http://www.ginfes.com.br/tipos_v03.xsd", CompNfseGinfes, true},
        {"ISSNET", "ISSNET/servico_consultar_lote_rps_resposta.xsd",
         "http://www.issnetonline.com.br/webserviceabrasf/vsd/servico_consultar_lote_rps_resposta.xsd", "tc",
         "http://www.issnetonline.com.br/webserviceabrasf/vsd/tipos_complexos.xsd", CompNfseIssnet, false},
    };
    for (const auto& familia : familias) {
        SCOPED_TRACE(familia.nome);
        Usar(familia.nome);
        const QString esquema = Esquema(familia.esquema);
        const auto resposta = [&](const QByteArray& raiz, const QByteArray& corpo) {
            return '<' + raiz + " xmlns=\"" + familia.nameSpace + "\" xmlns:" + familia.prefixo + "=\"" +
                   familia.tipos + "\">" + corpo + "</" + raiz + '>';
        };
        const auto fora = [&](const QByteArray& nameSpace) {
            return "A resposta está no namespace \"" + nameSpace + "\", e não no do provedor (" + familia.nameSpace +
                   ").";
        };
        // The request's own namespace, and the answer namespace of another service.
        const QByteArray doPedido = QByteArray(familia.nameSpace).replace("resposta", "envio"),
                         deOutro = QByteArray(familia.nameSpace).replace("consultar_lote_rps", "consultar_nfse");

        const QByteArray lista = resposta("ConsultarLoteRpsResposta", "<ListaNfse>" + familia.nota("902", "102") +
                                                                          familia.nota("901", "101") + "</ListaNfse>");
        ASSERT_TRUE(XmllintAceita(lista, esquema));
        LerLista(lista);

        // The fields of a message are of the types' namespace; ISSNet's list is of the service's, and each of its
        // messages names its RPS.
        const QByteArray grupo = familia.mensagensNosTipos ? familia.prefixo + ':' : QByteArray();
        const auto campo = [&](const QByteArray& nome, const QByteArray& valor) {
            return '<' + familia.prefixo + ':' + nome + '>' + valor + "</" + familia.prefixo + ':' + nome + '>';
        };
        const QByteArray rps =
            familia.mensagensNosTipos
                ? QByteArray()
                : campo("IdentificacaoRps", campo("Numero", "101") + campo("Serie", "A") + campo("Tipo", "1"));
        const QByteArray erro =
            resposta("ConsultarLoteRpsResposta", '<' + grupo + "ListaMensagemRetorno><" + grupo + "MensagemRetorno>" +
                                                     rps + campo("Codigo", "E10") +
                                                     campo("Mensagem", "Lote &amp; RPS não encontrados") + "</" +
                                                     grupo + "MensagemRetorno></" + grupo + "ListaMensagemRetorno>");
        ASSERT_TRUE(XmllintAceita(erro, esquema));
        const QByteArray listaDoPedido = QByteArray(lista).replace(familia.nameSpace, doPedido),
                         erroDeOutro = QByteArray(erro).replace(familia.nameSpace, deOutro);
        const struct {
            QByteArray resposta;
            QByteArray motivo;
        } ruins[] = {
            {erro, "Lote & RPS não encontrados"},
            {lista.left(lista.size() / 2), "XML inválido"},
            {resposta("RespostaDesconhecida", "<Situacao>4</Situacao>"), "A resposta não é"},
            {listaDoPedido, fora(doPedido)},
            {erroDeOutro, fora(deOutro)},
        };
        for (const auto& [ruim, motivo] : ruins)
            Recusar(ruim, motivo.constData());
    }
}

} // namespace
} // namespace velvora::nfse::test
