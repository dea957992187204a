#include "dfe/nfse/retornos.h"

#include <gtest/gtest.h>

namespace velvora::nfse {
namespace {

TretSubsNFSe Substituicao(TnfseProvedor provedor, const QByteArray& resposta)
{
    TretSubsNFSe retorno;
    retorno.Provedor = provedor;
    retorno.Leitor.DefinirArquivo(resposta);
    return retorno;
}

const QByteArray kFalha =
    R"(<soap:Envelope xmlns:soap="urn:s"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode>)"
    "<faultstring>Falha &amp; erro</faultstring></soap:Fault></soap:Body></soap:Envelope>";

TEST(RetornosNFSe, TheSubstitutionAnswerGivesItsListThenItsFaults)
{
    TretSubsNFSe retorno = Substituicao(
        proGINFES, R"(<soap:Envelope xmlns:soap="urn:s"><soap:Body><ns2:SubstituirNfseResposta xmlns:ns2="urn:n">)"
                   "<ns2:ListaMensagemRetorno><ns2:MensagemRetorno><ns2:Codigo>E1</ns2:Codigo><ns2:Mensagem>Um"
                   "</ns2:Mensagem><ns2:Correcao>Corrija</ns2:Correcao></ns2:MensagemRetorno><ns2:MensagemRetorno>"
                   "<ns2:Codigo>E2</ns2:Codigo><ns2:Mensagem>Dois</ns2:Mensagem></ns2:MensagemRetorno>"
                   "</ns2:ListaMensagemRetorno></ns2:SubstituirNfseResposta><soap:Fault><faultcode>F</faultcode>"
                   "<faultstring>Falhou</faultstring></soap:Fault></soap:Body></soap:Envelope>");
    EXPECT_TRUE(retorno.LerXml());
    EXPECT_TRUE(retorno.Respondida);
    EXPECT_EQ(retorno.MsgRetorno,
              (std::vector<TMsgRetorno>{{"E1", "Um", "Corrija"}, {"E2", "Dois", ""}, {"F", "Falhou", ""}}));
    EXPECT_TRUE(retorno.NotaSubstituidora.empty());

    TretSubsNFSe aceita =
        Substituicao(proWebISS, "<SubstituirNfseResposta><RetSubstituicao/></SubstituirNfseResposta>");
    EXPECT_TRUE(aceita.LerXml());
    EXPECT_TRUE(aceita.Respondida);
    EXPECT_TRUE(aceita.MsgRetorno.empty());
}

TEST(RetornosNFSe, ASubstitutionAnswerThatIsNoneIsToldApart)
{
    // A refusal outside the substitution's answer gives its first message; a fault, an HTML page or nothing at
    // all leave the answer unanswered, so that no caller can take it for an accepted substitution.
    TretSubsNFSe recusa = Substituicao(
        proWebISS, "<Resposta><ListaMensagemRetorno><MensagemRetorno><Codigo>L1</Codigo><Mensagem>Recusado</Mensagem>"
                   "</MensagemRetorno></ListaMensagemRetorno></Resposta>");
    EXPECT_TRUE(recusa.LerXml());
    EXPECT_FALSE(recusa.Respondida);
    EXPECT_EQ(recusa.MsgRetorno, (std::vector<TMsgRetorno>{{"L1", "Recusado", ""}}));

    TretSubsNFSe falha = Substituicao(proWebISS, kFalha);
    EXPECT_TRUE(falha.LerXml());
    EXPECT_FALSE(falha.Respondida);
    EXPECT_EQ(falha.MsgRetorno, (std::vector<TMsgRetorno>{{"soap:Server", "Falha & erro", ""}}));

    for (const QByteArray& nada : {QByteArray(), QByteArray("<html><body>502 Bad Gateway</body></html>")}) {
        TretSubsNFSe retorno = Substituicao(proWebISS, nada);
        EXPECT_TRUE(retorno.LerXml());
        EXPECT_FALSE(retorno.Respondida);
        EXPECT_TRUE(retorno.MsgRetorno.empty());
    }

    for (const TnfseProvedor sem : {proIssDSF, proEquiplano, proEL, proInfisc, proInfiscv11, proNFSeBrasil}) {
        TretSubsNFSe retorno = Substituicao(sem, kFalha);
        EXPECT_FALSE(retorno.LerXml()) << int(sem);
        EXPECT_TRUE(retorno.MsgRetorno.empty());
    }
}

TEST(RetornosNFSe, TheELSessionGivesItsIdentifierAndMessages)
{
    const auto sessao = [](TnfseProvedor provedor, const QByteArray& resposta) {
        TretAbrirSessao retorno;
        retorno.Provedor = provedor;
        retorno.Leitor.DefinirArquivo(resposta);
        const bool lido = retorno.LerXml();
        return std::pair{lido, retorno.InfAbrirSessao};
    };

    const QByteArray aberta =
        R"(<S:Envelope xmlns:S="urn:s"><S:Body><ns2:autenticarContribuinteResponse xmlns:ns2="urn:e">)"
        "<return>a1b2&amp;c3</return></ns2:autenticarContribuinteResponse></S:Body></S:Envelope>";
    auto [lido, info] = sessao(proEL, aberta);
    EXPECT_TRUE(lido);
    EXPECT_EQ(info.HashIdent, "a1b2&c3");
    EXPECT_TRUE(info.MsgRetorno.empty());

    std::tie(lido, info) = sessao(proEL, "  f00d1234  ");
    EXPECT_EQ(info.HashIdent, "f00d1234");

    std::tie(lido, info) = sessao(proEL, "<retorno><mensagens>E001 - Senha invalida</mensagens>"
                                         "<mensagens>E002 - Bloqueado</mensagens><mensagens>E003 -</mensagens>"
                                         "<mensagens>E004 - Nao lida</mensagens></retorno>");
    EXPECT_TRUE(lido);
    EXPECT_EQ(info.HashIdent, "");
    EXPECT_EQ(info.MsgRetorno, (std::vector<TMsgRetorno>{{"E001", "Senha invalida", ""}, {"E002", "Bloqueado", ""}}));

    std::tie(lido, info) = sessao(proGINFES, aberta);
    EXPECT_FALSE(lido);
    EXPECT_EQ(info.HashIdent, "");
}

} // namespace
} // namespace velvora::nfse
