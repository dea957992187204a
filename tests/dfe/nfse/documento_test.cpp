/*
 * Checks the values a new note starts with and the signature block that TSignature writes. The
 * signature tests fill a few fields, call GerarXMLNFSe and look at the returned xml and its
 * alerts. Whether the result is well formed is decided by the external program xmllint, which must
 * be installed for those tests to pass.
 */
#include "dfe/nfse/nfse.h"
#include "support/fixtures.h"

#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace velvora::nfse {
namespace {

// Fixes the values that a caller gets for fields left alone. Among them Producao starts as snSim,
// so a test note has to be asked for explicitly.
TEST(DocumentoNFSe, ANewNoteHoldsTheDefaultsThatTheLayoutsExpect)
{
    TNFSe nota;
    EXPECT_EQ(nota.ModeloNFSe, "55");
    EXPECT_EQ(nota.OptanteSimplesNacional, snNao);
    EXPECT_EQ(nota.IncentivadorCultural, snNao);
    EXPECT_EQ(nota.Cancelada, snNao);
    EXPECT_EQ(nota.Producao, snSim);
    EXPECT_EQ(nota.DeducaoMateriais, snSim);
    EXPECT_EQ(nota.EmpreitadaGlobal, EgOutros);
    EXPECT_EQ(nota.IdentificacaoRps.Tipo, trRPS);
    EXPECT_EQ(nota.RpsSubstituido.Tipo, trRPS);
    EXPECT_EQ(nota.Servico.Valores.IssRetido, stNormal);
    EXPECT_EQ(nota.NaturezaOperacao, no1);
    EXPECT_EQ(nota.RegimeEspecialTributacao, retNenhum);
    EXPECT_EQ(nota.LogradouLocalPrestacaoServico, llpTomador);
    EXPECT_EQ(nota.Status, srNormal);
    EXPECT_EQ(nota.TipoEmissao, teNormalNFSe);
    EXPECT_EQ(nota.Canhoto, tcNenhum);
    EXPECT_EQ(nota.RegRec, regNenhum);
    EXPECT_EQ(nota.FrmRec, frmNenhum);
    EXPECT_EQ(nota.TipoTributacaoRPS, ttTribnoMun);
    // An invalid date is how a date that was not filled in can be told from a real one.
    EXPECT_FALSE(nota.DataEmissao.isValid());
    EXPECT_FALSE(nota.NfseCancelamento.DataHora.isValid());
    EXPECT_TRUE(nota.Servico.ItemServico.empty() && nota.CondicaoPagamento.Parcelas.empty() && nota.email.empty());
    EXPECT_TRUE(nota.signature.Vazia());
    EXPECT_TRUE(nota.NfseCancelamento.Pedido.IdentificacaoNfse.Numero.isEmpty());

    // Items added to a collection bring defaults of their own, which the note's constructor cannot
    // set beforehand.
    EXPECT_EQ(nota.Servico.ItemServico.emplace_back().Unidade, "UN");
    const TParcelasCollectionItem& parcela = nota.CondicaoPagamento.Parcelas.emplace_back();
    EXPECT_EQ(parcela.Parcela, 0);
    EXPECT_EQ(parcela.Valor, Currency(0));
}

/// The block inside a document of its own, judged by xmllint.
bool BemFormado(const QByteArray& xml)
{
    // The file is removed when this object goes out of scope, which happens only after xmllint has
    // been waited for.
    QTemporaryFile arquivo;
    if (!arquivo.open())
        return false;
    arquivo.write(xml);
    // Closing flushes the buffer, without which the other process could read a truncated document.
    // The name remains available afterwards.
    arquivo.close();
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", arquivo.fileName()});
    // A program that cannot be started or does not finish in time counts as not well formed. The
    // exit code has a meaning only once the process has finished, hence the order.
    return xmllint.waitForFinished() && xmllint.exitCode() == 0;
}

TEST(AssinaturaNFSe, TheBlockNamesTheRpsAndWritesEmptyValuesAsOpenAndCloseTags)
{
    TSignature assinatura;
    // The identifier appears twice with different prefixes: R1 becomes Ass_rps:R1 in the Id and
    // #rps:R1 in the reference.
    assinatura.URI = "R1";
    const TSignature::Bloco bloco = assinatura.GerarXMLNFSe();
    EXPECT_EQ(bloco.xml,
              R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#" Id="Ass_rps:R1"><SignedInfo>)"
              R"(<CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments"/>)"
              R"(<SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/>)"
              R"(<Reference URI="#rps:R1"><Transforms>)"
              R"(<Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/></Transforms>)"
              R"(<DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/>)"
              R"(<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>)"
              R"(<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>)");
    // Empty values draw no alert in this block.
    EXPECT_TRUE(bloco.ok());
    EXPECT_TRUE(BemFormado(bloco.xml));

    // Without an identifier both attributes are still written, with nothing after their prefixes.
    const QByteArray semURI = TSignature().GerarXMLNFSe().xml;
    EXPECT_TRUE(semURI.contains(R"(Id="Ass_rps:")") && semURI.contains(R"(URI="#rps:")"));

    // An identifier is an attribute's value, and cannot close it.
    assinatura.URI = R"(R"1)";
    EXPECT_TRUE(BemFormado(assinatura.GerarXMLNFSe().xml));
}

TEST(AssinaturaNFSe, ALongValueIsWrittenWholeWithAnAlert)
{
    TSignature assinatura;
    assinatura.DigestValue = "ZGlnZXN0";
    assinatura.SignatureValue = "c2lnbmF0dXJl";
    // Longer than the field allows. The text is still written to its end, because a certificate
    // cut short could not be decoded.
    assinatura.X509Certificate = QString(1500, 'A');
    // The URI is empty here, so it is not needed for a signature to count as filled in.
    EXPECT_TRUE(assinatura.Preenchida());

    const TSignature::Bloco bloco = assinatura.GerarXMLNFSe();
    EXPECT_TRUE(bloco.xml.contains("<X509Certificate>" + QByteArray(1500, 'A') + "</X509Certificate>"));
    EXPECT_TRUE(bloco.xml.contains("<DigestValue>ZGlnZXN0</DigestValue>"));
    // An assertion that ends the test, since the next lines index the first alert.
    ASSERT_EQ(bloco.alertas.size(), 1);
    EXPECT_TRUE(bloco.alertas[0].contains("Tamanho maior que o máximo permitido")) << bloco.alertas[0].toStdString();
    // The alert carries the field's description, written with a blank, and not only the tag's
    // name.
    EXPECT_TRUE(bloco.alertas[0].contains("X509 Certificate"));
}

// Undoes the indentation and expects the plain block back, so indenting may add nothing but line
// breaks and blanks between tags.
TEST(AssinaturaNFSe, IndentedTheBlockStillParsesToTheSameElements)
{
    TSignature assinatura;
    assinatura.URI = "R9";
    const QByteArray identado = assinatura.GerarXMLNFSe(true).xml;
    EXPECT_TRUE(identado.contains("\r\n"));
    EXPECT_TRUE(BemFormado(identado));
    QByteArray junto = identado;
    junto.replace("\r\n", "");
    // One pass only halves a run of blanks, so four become two and then one. The loop repeats
    // until single blanks remain, which attributes need between them.
    while (junto.contains("  "))
        junto.replace("  ", " ");
    // Only a blank between two tags is dropped here. The text values are empty in this block, so
    // none of them is touched by the clean-up.
    EXPECT_EQ(junto.replace("> <", "><").trimmed(), assinatura.GerarXMLNFSe().xml);
}

} // namespace
} // namespace velvora::nfse
