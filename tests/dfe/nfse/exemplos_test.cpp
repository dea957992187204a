// The example provider files of docs/nfse, as shipped, against the loopback provider: every transaction that a file
// offers sends a well-formed envelope and data document, signed where the file says, holding the values given; every
// other is refused before anything is sent.
#include "dfe/nfse/componente.h"

#include "publicados.h"
#include "rps_de_teste.h"
#include "support/dfe/juizes.h"
#include "support/net/certificados_de_teste.h"
#include "support/nfse/provedor.h"

#include <QRegularExpression>

namespace velvora::nfse {
namespace {

using namespace velvora::test;

enum class Operacao { Gerar, Enviar, EnviarSincrono, Situacao, Lote, PorRps, PorPeriodo, Cancelar, Substituir };

/// What a transaction is called in a refusal, and where the provider's file sends it.
struct Servico {
    const char* funcionalidade;
    const char* caminho;
};

Servico ServicoDe(Operacao operacao)
{
    switch (operacao) {
    case Operacao::Gerar: return {"Gerar NFSe", "/GerarNFSe"};
    case Operacao::Enviar: return {"Enviar Lote", "/RecepcaoLoteRPS"};
    case Operacao::EnviarSincrono: return {"Enviar Sincrono", "/RecepcaoSincrono"};
    case Operacao::Situacao: return {"Consultar Situação do Lote", "/ConsultaSitLoteRPS"};
    case Operacao::Lote: return {"Consultar Lote", "/ConsultaLoteRPS"};
    case Operacao::PorRps: return {"Consultar NFSe por RPS", "/ConsultaNFSeRPS"};
    case Operacao::PorPeriodo: return {"Consultar NFSe", "/ConsultaNFSe"};
    case Operacao::Cancelar: return {"Cancelar NFSe", "/CancelaNFSe"};
    case Operacao::Substituir: return {"Substituir NFSe", "/SubstituiNFSe"};
    }
    return {};
}

/// One transaction of one example file. An empty `raiz` says that the file does not offer it.
struct Pedido {
    Operacao operacao;
    const char* raiz = "";
    /// Elements of the data document, by local name (the first of that name) or by an XPath expression, and the
    /// values that they hold.
    std::vector<std::pair<const char*, const char*>> valores = {};
    /// The elements that the signatures of the data document sign, in the document's order: it holds as many
    /// signatures, and each verifies in the document as it was sent.
    QStringList assinados = {};
    /// SP's key signatures: the element that holds one and the text that it signs, built by hand from the note.
    std::vector<std::pair<const char*, const char*>> chaves = {};
};

struct Exemplo {
    const char* provedor;
    std::vector<Pedido> pedidos;
};

// The values that every request of the issuer carries.
constexpr std::pair<const char*, const char*> kCnpj{"Cnpj", "11222333000181"}, kIm{"InscricaoMunicipal", "12345"};

/// The namespace of SP's requests, as their schemas fix it.
constexpr char kNameSpaceSP[] = "http://www.prefeitura.sp.gov.br/nfe";
/// SP's key of RPS 7: registration, series, number, date, taxation, status, withholding, amounts in cents, the
/// service code and the CPF taker.
constexpr std::pair<const char*, const char*> kChaveDoRps{
    "Assinatura", "00012345A    00000000000720260309TNN00000000002500000000000000100001401100011144477735"};

/// The batch of RPS 7 A of the common model's first layout, whose batch is identified as `id`, with the values
/// `antes` first.
Pedido EnvioDoLoteV1(const char* id, std::vector<std::pair<const char*, const char*>> antes = {})
{
    antes.insert(antes.end(), {{"NumeroLote", "15"},
                               kCnpj,
                               kIm,
                               {"QuantidadeRps", "1"},
                               {"string(//*[local-name()='LoteRps']/@Id)", id},
                               {"Numero", "7"},
                               {"Serie", "A"},
                               {"Tipo", "1"},
                               {"RazaoSocial", "A & B Ltda"}});
    return {Operacao::Enviar, "EnviarLoteRpsEnvio", std::move(antes), {"LoteRps"}};
}

/// The common model's consults, as the files that offer them send them.
const Pedido kSituacaoDoLote{Operacao::Situacao, "ConsultarSituacaoLoteRpsEnvio", {kCnpj, kIm, {"Protocolo", "P&7<7"}}};
const Pedido kLote{Operacao::Lote, "ConsultarLoteRpsEnvio", {kCnpj, kIm, {"Protocolo", "P&7<7"}}};
const Pedido kPorRps{
    Operacao::PorRps, "ConsultarNfseRpsEnvio", {{"Numero", "7"}, {"Serie", "A"}, {"Tipo", "1"}, kCnpj, kIm}};
const Pedido kPorPeriodo{
    Operacao::PorPeriodo,
    "ConsultarNfseEnvio",
    {kCnpj, kIm, {"NumeroNfse", "2026000042"}, {"DataInicial", "2026-03-01"}, {"DataFinal", "2026-03-31"}}};

/// The common model's cancellation of NFS-e 2026000042, signed in its request.
const Pedido kCancelamento{
    Operacao::Cancelar,
    "CancelarNfseEnvio",
    {{"Numero", "2026000042"},
     kCnpj,
     kIm,
     {"CodigoMunicipio", "3503208"},
     {"CodigoCancelamento", "1"},
     {"string(//*[local-name()='InfPedidoCancelamento']/@Id)", "pedidoCancelamento_11222333000181123452026000042"}},
    {"InfPedidoCancelamento"}};

const std::vector<Exemplo>& Exemplos()
{
    static const std::vector<Exemplo> exemplos = {
        {"WebISS",
         {{Operacao::Gerar},
          EnvioDoLoteV1("Lote112223330001811234515"),
          {Operacao::EnviarSincrono},
          kSituacaoDoLote,
          kLote,
          kPorRps,
          kPorPeriodo,
          kCancelamento,
          {Operacao::Substituir}}},
        {"Ginfes",
         {{Operacao::Gerar},
          EnvioDoLoteV1("15",
                        {{"namespace-uri(/*)", "http://www.ginfes.com.br/servico_enviar_lote_rps_envio_v03.xsd"},
                         {"namespace-uri(//*[local-name()='NumeroLote'])", "http://www.ginfes.com.br/tipos_v03.xsd"}}),
          {Operacao::EnviarSincrono},
          kSituacaoDoLote,
          kLote,
          kPorRps,
          kPorPeriodo,
          {Operacao::Cancelar, "CancelarNfseEnvio", {kCnpj, kIm, {"NumeroNfse", "2026000042"}}, {"CancelarNfseEnvio"}},
          {Operacao::Substituir}}},
        {"Fiorilli",
         {{Operacao::Gerar,
           "GerarNfseEnvio",
           {{"namespace-uri(/*)", "http://www.abrasf.org.br/nfse.xsd"},
            {"Numero", "7"},
            {"Serie", "A"},
            {"Tipo", "1"},
            kCnpj,
            kIm,
            {"RazaoSocial", "A & B Ltda"}},
           // the schema takes the declaration's signature alone: GerarNfseEnvio holds no Signature of its own
           {"InfDeclaracaoPrestacaoServico"}},
          {Operacao::Enviar,
           "EnviarLoteRpsEnvio",
           {{"namespace-uri(/*)", "http://www.abrasf.org.br/nfse.xsd"},
            {"NumeroLote", "15"},
            kCnpj,
            kIm,
            {"QuantidadeRps", "1"},
            {"string(//*[local-name()='LoteRps']/@Id)", "15"},
            {"string(//*[local-name()='LoteRps']/@versao)", "2.01"},
            {"Numero", "7"},
            {"Serie", "A"},
            {"RazaoSocial", "A & B Ltda"}},
           {"InfDeclaracaoPrestacaoServico", "LoteRps"}},
          {Operacao::EnviarSincrono,
           "EnviarLoteRpsSincronoEnvio",
           {{"NumeroLote", "15"}, kCnpj, kIm, {"QuantidadeRps", "1"}, {"Numero", "7"}, {"RazaoSocial", "A & B Ltda"}},
           {"InfDeclaracaoPrestacaoServico", "LoteRps"}},
          // The second layout has no situation of a batch for this provider.
          {Operacao::Situacao},
          kLote,
          kPorRps,
          {Operacao::PorPeriodo,
           "ConsultarNfseServicoPrestadoEnvio",
           {kCnpj,
            kIm,
            {"NumeroNfse", "2026000042"},
            {"DataInicial", "2026-03-01"},
            {"DataFinal", "2026-03-31"},
            {"Pagina", "1"}}},
          kCancelamento,
          {Operacao::Substituir,
           "SubstituirNfseEnvio",
           {{"Numero", "2026000042"},
            kCnpj,
            kIm,
            {"CodigoCancelamento", "1"},
            {"string(//*[local-name()='InfPedidoCancelamento']/@Id)",
             "pedidoCancelamento_11222333000181123452026000042"},
            {"string(//*[local-name()='IdentificacaoRps']/*[local-name()='Numero'])", "7"},
            {"RazaoSocial", "A & B Ltda"}},
           {"InfPedidoCancelamento", "InfDeclaracaoPrestacaoServico"}}}},
        {"SP",
         {{Operacao::Gerar,
           "PedidoEnvioRPS",
           {{"namespace-uri(/*)", kNameSpaceSP},
            {"CNPJ", "11222333000181"},
            {"InscricaoPrestador", "12345"},
            {"SerieRPS", "A"},
            {"NumeroRPS", "7"},
            {"RazaoSocialTomador", "A & B Ltda"}},
           {"PedidoEnvioRPS"},
           {kChaveDoRps}},
          {Operacao::Enviar,
           "PedidoEnvioLoteRPS",
           {{"namespace-uri(/*)", kNameSpaceSP},
            {"string(//*[local-name()='Cabecalho']/@Versao)", "1"},
            {"CNPJ", "11222333000181"},
            {"transacao", "false"},
            {"dtInicio", "2026-03-09"},
            {"dtFim", "2026-03-09"},
            {"QtdRPS", "1"},
            {"ValorTotalServicos", "250"},
            {"ValorTotalDeducoes", "10"},
            {"InscricaoPrestador", "12345"},
            {"SerieRPS", "A"},
            {"NumeroRPS", "7"},
            {"RazaoSocialTomador", "A & B Ltda"}},
           {"PedidoEnvioLoteRPS"},
           {kChaveDoRps}},
          {Operacao::EnviarSincrono},
          {Operacao::Situacao,
           "PedidoInformacoesLote",
           {{"namespace-uri(/*)", kNameSpaceSP}, {"CNPJ", "11222333000181"}, {"NumeroLote", "15"}},
           {"PedidoInformacoesLote"}},
          {Operacao::Lote,
           "PedidoConsultaLote",
           {{"namespace-uri(/*)", kNameSpaceSP}, {"CNPJ", "11222333000181"}, {"NumeroLote", "15"}},
           {"PedidoConsultaLote"}},
          {Operacao::PorRps,
           "PedidoConsultaNFe",
           {{"namespace-uri(/*)", kNameSpaceSP},
            {"CNPJ", "11222333000181"},
            {"InscricaoPrestador", "12345"},
            {"SerieRPS", "A"},
            {"NumeroRPS", "7"}},
           {"PedidoConsultaNFe"}},
          {Operacao::PorPeriodo,
           "PedidoConsultaNFe",
           {{"namespace-uri(/*)", kNameSpaceSP},
            {"CNPJ", "11222333000181"},
            {"InscricaoPrestador", "12345"},
            {"NumeroNFe", "2026000042"}},
           {"PedidoConsultaNFe"}},
          {Operacao::Cancelar,
           "PedidoCancelamentoNFe",
           {{"namespace-uri(/*)", kNameSpaceSP},
            {"CNPJ", "11222333000181"},
            {"transacao", "false"},
            {"InscricaoPrestador", "12345"},
            {"NumeroNFe", "2026000042"}},
           {"PedidoCancelamentoNFe"},
           {{"AssinaturaCancelamento", "00012345002026000042"}}},
          {Operacao::Substituir}}},
    };
    return exemplos;
}

testing::AssertionResult BemFormado(const QByteArray& xml)
{
    const Execucao xmllint = Executar("xmllint", {"--noout", "-"}, xml);
    if (xmllint.codigo == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << xmllint.erros.toStdString() << "\n" << xml.toStdString();
}

/// The text of the first element of each name, by local name, so that the prefixes a provider takes do not matter;
/// a name that holds "(" is an XPath expression of its own.
QStringList Valores(const QByteArray& documento, const std::vector<std::pair<const char*, const char*>>& valores)
{
    QStringList partes;
    for (const auto& [elemento, valor] : valores)
        partes << (QByteArray(elemento).contains('(') ? QString(elemento)
                                                      : QString("string((//*[local-name()='%1'])[1])").arg(elemento));
    const QString expressao = partes.size() == 1 ? partes[0] : "concat(" + partes.join(", '|', ") + ")";
    return QString::fromUtf8(Executar("xmllint", {"--xpath", expressao, "-"}, documento).saida.chopped(1)).split('|');
}

/// openssl's verdict on a key signature: the Base64 RSA-SHA1 signature in the first element `elemento` of the
/// document, over `texto`, by the public key in the file `chavePublica`.
testing::AssertionResult ChaveVerifica(const QByteArray& documento, const QString& elemento, const QByteArray& texto,
                                       const QString& chavePublica, const PastaTemporaria& pasta)
{
    const QByteArray assinatura =
        Executar("xmllint", {"--xpath", QString("string((//*[local-name()='%1'])[1])").arg(elemento), "-"}, documento)
            .saida.trimmed();
    const QString arquivo = pasta.Gravar("assinatura.bin", QByteArray::fromBase64(assinatura));
    const Execucao openssl =
        Executar("openssl", {"dgst", "-sha1", "-verify", chavePublica, "-signature", arquivo}, texto);
    if (openssl.codigo == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << elemento.toStdString() << ": " << openssl.saida.toStdString()
                                       << openssl.erros.toStdString();
}

class ExemplosDeProvedor : public TesteComProvedor {
protected:
    /// The note that every transaction works on: RPS 7 of series A, already issued as NFS-e 2026000042, with "&" and
    /// "<" in its taker's texts.
    void NovaNota()
    {
        componente.NotasFiscais.Clear();
        TNFSe& nota = componente.NotasFiscais.Add().NFSe;
        nota = nfse::test::RpsCompleto();
        nota.IdentificacaoRps.Numero = "7";
        nota.Numero = "2026000042";
        nota.CodigoVerificacao = "K7Q2";
    }

    void Realizar(Operacao operacao)
    {
        switch (operacao) {
        case Operacao::Gerar: componente.Gerar(7, 15, false); break;
        case Operacao::Enviar: componente.Enviar("15", false); break;
        case Operacao::EnviarSincrono: componente.EnviarSincrono("15", false); break;
        case Operacao::Situacao: componente.ConsultarSituacao("P&7<7", "15"); break;
        case Operacao::Lote: componente.ConsultarLoteRps("15", "P&7<7"); break;
        case Operacao::PorRps: componente.ConsultarNFSeporRps("7", "A", "1"); break;
        case Operacao::PorPeriodo:
            componente.ConsultarNFSe(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 31), QTime()),
                                     "2026000042");
            break;
        case Operacao::Cancelar: componente.CancelarNFSe("1", "2026000042", "Emitida & <errada>"); break;
        case Operacao::Substituir: componente.SubstituirNFSe("1", "2026000042", "Emitida & <errada>"); break;
        }
    }

    /// The error that the operation gave, or empty.
    std::string Falha(Operacao operacao)
    {
        try {
            Realizar(operacao);
        } catch (const dfe::EVEVaDFeErro& erro) {
            return erro.Mensagem().toStdString();
        }
        return {};
    }

    /// The component's public key, in a file for openssl.
    QString ChavePublica()
    {
        const QByteArray der = componente.SSL.CarregarCertificado().Der();
        return pasta.Gravar("publica.pem",
                            Executar("openssl", {"x509", "-inform", "der", "-pubkey", "-noout"}, der).saida);
    }

    /// The Fiorilli example takes no client certificate: its requests go to a server that asks for none.
    ServidorHttp aberto{ServidorHttp::Seguranca::Tls};
    ProvedorDeTeste semCertificado{pasta, aberto};
};

TEST_F(ExemplosDeProvedor, EachTransactionOfferedSendsWhatItsRequestListsAndAnyOtherIsRefused)
{
    for (const Exemplo& exemplo : Exemplos()) {
        const QString provedor = exemplo.provedor;
        UsarProvedor(provedor, ProvedorDeExemplo(provedor));
        const bool certificado = conf.Geral.ConfigGeral.UseCertificateHTTP;
        if (!certificado)
            semCertificado.Usar(conf, provedor, ProvedorDeExemplo(provedor));
        ServidorHttp& servidor = certificado ? sefaz : aberto;
        // No provider's schema is shipped.
        conf.Geral.ConfigSchemas.Validar = false;
        for (const Pedido& pedido : exemplo.pedidos) {
            const Servico servico = ServicoDe(pedido.operacao);
            SCOPED_TRACE(std::string(exemplo.provedor) + ": " + servico.funcionalidade);
            NovaNota();
            const size_t antes = servidor.Pedidos().size();
            const std::string falha = Falha(pedido.operacao);
            const std::vector<PedidoHttp> pedidos = servidor.Pedidos();
            if (QByteArray(pedido.raiz).isEmpty()) {
                EXPECT_EQ(falha, std::string("A funcionalidade [") + servico.funcionalidade +
                                     "] não foi disponibilizada pelo provedor: " + exemplo.provedor);
                EXPECT_EQ(pedidos.size(), antes);
                continue;
            }
            ASSERT_GT(pedidos.size(), antes) << falha;
            const PedidoHttp& enviado = pedidos[antes];
            EXPECT_EQ(enviado.Caminho, servico.caminho);
            EXPECT_TRUE(BemFormado(enviado.Corpo));
            const QByteArray documento = test::DocumentoDoPedido(enviado.Corpo, pedido.raiz);
            ASSERT_FALSE(documento.isEmpty()) << enviado.Corpo.toStdString();
            EXPECT_TRUE(BemFormado(documento));
            QStringList esperados;
            for (const auto& [elemento, valor] : pedido.valores)
                esperados << QString::fromUtf8(valor);
            EXPECT_EQ(Valores(documento, pedido.valores), esperados) << documento.toStdString();
            EXPECT_TRUE(test::AssinaturasVerificam(documento, int(pedido.assinados.size()), enviado.Corpo));
            for (const auto& [elemento, texto] : pedido.chaves)
                EXPECT_TRUE(ChaveVerifica(documento, elemento, texto, ChavePublica(), pasta));
        }
    }
}

} // namespace
// SP's envelope puts its default namespace round the data, whose unprefixed elements its schemas keep in none. Signed
// whole, SP's consults go as the text of MensagemXML, a document of their own: their receiver, reading it, finds
// Cabecalho and Detalhe where the schema does, and the signature verifies there.
TEST_F(ExemplosDeProvedor, SPsConsultsKeepTheirUnprefixedElementsInNoNamespaceWhereTheirReceiverReadsThem)
{
    UsarProvedor("SP", ProvedorDeExemplo("SP"));
    for (const Operacao operacao : {Operacao::PorRps, Operacao::PorPeriodo}) {
        NovaNota();
        const size_t antes = sefaz.Pedidos().size();
        Falha(operacao); // the loopback gives no answer that SP would
        ASSERT_GT(sefaz.Pedidos().size(), antes);
        const QByteArray envelope = sefaz.Pedidos().back().Corpo;
        const QByteArray consulta =
            Executar("xmllint", {"--xpath", "string(//*[local-name()='MensagemXML'])", "-"}, envelope).saida;
        ASSERT_TRUE(consulta.startsWith("<p1:PedidoConsultaNFe")) << envelope.toStdString();
        for (const char* elemento : {"Cabecalho", "Detalhe"}) {
            const Execucao xmllint = Executar(
                "xmllint",
                {"--xpath", QString("count(//*[local-name()='%1' and namespace-uri()=''])").arg(elemento), "-"},
                consulta);
            EXPECT_EQ(xmllint.saida.trimmed(), "1") << elemento << '\n' << consulta.toStdString();
        }
        EXPECT_TRUE(test::AssinaturasVerificam(consulta, 1));
    }
}

} // namespace velvora::nfse
