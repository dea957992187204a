/*
 * Sends mail through a local ServidorSmtp and looks at what arrived. One test follows a full
 * message over both kinds of TLS, from the envelope to the attachments. The other makes a send
 * fail at the recipients, an attachment, the login and the encryption, and expects that nothing
 * was delivered.
 */
#include "dfe/net/mail.h"

#include "support/fixtures.h"
#include "support/net/servidor_smtp.h"

namespace velvora::net {
namespace {

using namespace test;
using Seguranca = ServidorSmtp::Seguranca;

TVEVaMail ContaEm(const ServidorSmtp& servidor)
{
    return {.Host = servidor.Host(),
            .Port = servidor.Porta(),
            .Username = "loja@exemplo.test",
            .Password = ServidorSmtp::kSenha,
            .FromName = "Posto São João",
            .Conexao = {.ArquivoCA = AutoridadeDeTeste::Padrao().ArquivoCA()}};
}

TEST(Mail, DeliversBodyCopiesAndAttachmentsOverEitherKindOfTls)
{
    const PastaTemporaria pasta;
    // The comma in the quoted name must not split the address. The line break in the subject must
    // not start a Bcc header, and the lone "." must not be taken for the end of the SMTP data.
    const Email email{.Para = R"(a@x.test, "Silva, B" <b@x.test>)",
                      .Assunto = "Nota\r\nBcc: intruso@x.test",
                      .Mensagem = {"<b>Olá</b>", "."},
                      .CC = {"c@x.test"},
                      .Anexos = {{"nota.xml", "<NFe/>"}},
                      .ArquivosAnexos = {pasta.Gravar("danfe.pdf", "%PDF")}};
    for (const Seguranca seguranca : {Seguranca::StartTls, Seguranca::Tls}) {
        const ServidorSmtp servidor(seguranca);
        TVEVaMail conta = ContaEm(servidor);
        (seguranca == Seguranca::Tls ? conta.SetSSL : conta.SetTLS) = true;
        conta.Send(email);

        const EmailRecebido recebido = servidor.Recebidos().at(0);
        EXPECT_TRUE(recebido.Cifrado);
        EXPECT_EQ(recebido.Remetente, QByteArray("loja@exemplo.test"));
        EXPECT_EQ(recebido.Destinatarios.join(' '), QByteArray("a@x.test b@x.test c@x.test"));
        EXPECT_EQ(recebido.Cabecalho("Bcc"), QByteArray());
        EXPECT_EQ(recebido.Parte("text/plain"), QByteArray("Olá\r\n."));
        EXPECT_EQ(recebido.Parte("text/html"), QByteArray("<b>Olá</b>\r\n."));
        EXPECT_EQ(recebido.Parte("nota.xml"), QByteArray("<NFe/>"));
        EXPECT_EQ(recebido.Parte("danfe.pdf"), QByteArray("%PDF"));
    }
}

TEST(Mail, SendsNothingWhenAnyPartOfItFails)
{
    const ServidorSmtp servidor;
    TVEVaMail conta = ContaEm(servidor);
    // One refused recipient stops the message for the accepted one too.
    EXPECT_THROW(conta.Send({.Para = "a@x.test; recusado@x.test"}), ErroDeRede);
    EXPECT_THAT(MensagemLancada([&] { conta.Send({.Para = "a@x.test\r\nDATA"}); }), Contem("inválido"));
    EXPECT_THROW(conta.Send({.Para = "a@x.test", .ArquivosAnexos = {"/nao/existe.pdf"}}), Erro);
    conta.Password = "errada";
    EXPECT_THAT(MensagemLancada([&] { conta.Send({.Para = "a@x.test"}); }), Contem("senha foram recusados"));
    // The wrong password is still set, but encryption comes before the login, so that is the
    // failure reported.
    conta.SetTLS = true;
    EXPECT_THAT(MensagemLancada([&] { conta.Send({.Para = "a@x.test"}); }), Contem("conexão segura"));
    EXPECT_TRUE(servidor.Recebidos().empty());
}

} // namespace
} // namespace velvora::net
