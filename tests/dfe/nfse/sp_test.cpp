/*
 * Writes RPSs with SP's writer and compares the XML, the alerts, the signing text and the
 * signature with values set by hand. The notes start from RpsSP, which each test alters for its
 * case. The XML tests write them through the local Escrever, whose shared helper also checks that
 * GerarXml succeeds exactly when no alert was raised. The signing tests call TextoAssinaturaSP and
 * AssinaturaSP directly, so they need no writer. Two outside programs take part: xmllint judges
 * the form of the XML and openssl the signature.
 */
#include "dfe/nfse/escritores/sp.h"

#include "dfe/componente_de_teste.h"
#include "rps_de_teste.h"

namespace velvora::nfse {
namespace {

using test::BemFormado;
using test::Escrito;
using testing::Not;
using velvora::test::Contem;
using velvora::test::Executar;

Escrito Escrever(const TNFSe& nota, const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    return test::Escrever(nota, loSP, proSP, [&](TNFSeWClass& escritor) {
        // Set before `ajustar` runs, so that a test may still replace it. The alerts compared
        // below, such as "Assinatura: Nenhum valor informado", depend on this format.
        escritor.Gerador.Opcoes.FormatoAlerta = "%TAG%: %MSG%";
        if (ajustar)
            ajustar(escritor);
    });
}

TNFSe RpsSP()
{
    TNFSe nota = test::RpsCompleto();
    nota.Prestador.InscricaoMunicipal = "12345678"; // of the eight digits that the layout gives it
    // Filled because the writer warns of an empty one, and a single alert would make the full
    // RPS's test fail.
    nota.Assinatura = "c2lnbmVk";
    nota.Servico.Valores.ValorServicos = Currency(1500);
    nota.Servico.Valores.ValorDeducoes = Currency(0);
    nota.Servico.Valores.ValorPis = Currency(0);
    nota.Servico.Valores.ValorCofins = Currency(7.5);
    nota.Servico.ValorCargaTributaria = Currency(12.34);
    nota.Servico.PercentualCargaTributaria = Currency(13.45);
    nota.Servico.FonteCargaTributaria = "IBPT";
    nota.Tomador.IdentificacaoTomador.InscricaoEstadual = "110.042.490.114";
    return nota;
}

TEST(SP, TheFullRpsIsWrittenAsTheLayoutSays)
{
    const Escrito escrito = Escrever(RpsSP());
    // Compared byte for byte. Esperado trims and joins the file's lines, so the writer must put no
    // break or indentation between elements.
    EXPECT_EQ(escrito.xml, test::Esperado("sp.xml"));
    EXPECT_TRUE(escrito.ok) << escrito.alertas.join('\n').toStdString();
    EXPECT_EQ(escrito.id, "123");
    EXPECT_TRUE(BemFormado(escrito.xml));
}

TEST(SP, TheRateIsAFractionAndWithholdingIsTrueOrFalse)
{
    // The rate comes in percent and is written divided by 100, without trailing zeros and cut, not
    // rounded, at four decimals: 2.5555 gives 0.025555, written 0.0255, where rounding would give
    // 0.0256.
    const std::pair<Currency, QByteArray> aliquotas[] = {
        {Currency(0), "<AliquotaServicos>0</AliquotaServicos>"},
        {Currency(5), "<AliquotaServicos>0.05</AliquotaServicos>"},
        {Currency(2.5), "<AliquotaServicos>0.025</AliquotaServicos>"},
        {Currency(2.5555), "<AliquotaServicos>0.0255</AliquotaServicos>"},
    };
    for (const auto& [aliquota, esperado] : aliquotas) {
        TNFSe nota = RpsSP();
        nota.Servico.Valores.Aliquota = aliquota;
        EXPECT_THAT(Escrever(nota).xml, Contem(esperado));
    }

    TNFSe nota = RpsSP();
    // Neither true nor false stands for this value, so the element is written empty and warned of.
    // The alerts are compared in the order of writing, the signature's first.
    nota.Servico.Valores.IssRetido = stSubstituicao;
    nota.Assinatura.clear();
    const Escrito substituicao = Escrever(nota);
    EXPECT_THAT(substituicao.xml, Contem("<ISSRetido/>"));
    EXPECT_EQ(substituicao.alertas,
              QStringList({"Assinatura: Nenhum valor informado", "ISSRetido: Nenhum valor informado"}));
}

TEST(SP, PartiesWithoutDocumentAndTheSignatureAfterTheRps)
{
    TNFSe nota = RpsSP();
    // A document without digits counts as none, and its whole group is left out.
    nota.Tomador.IdentificacaoTomador.CpfCnpj = "-";
    nota.Tomador.Endereco = {};
    // Without a document the intermediary is left out entirely, even with a registration and an
    // e-mail filled.
    nota.IntermediarioServico = {.CpfCnpj = "", .InscricaoMunicipal = "55", .EMail = "x@example.invalid"};
    // The identifier keeps the number whole, while the file name takes only its digits: "AB-77"
    // gives 77.xml.
    nota.IdentificacaoRps.Numero = "AB-77";
    const Escrito sem = Escrever(nota, [](TNFSeWClass& escritor) { escritor.Opcoes.GerarTagAssinatura = taSempre; });
    EXPECT_THAT(sem.xml, Not(Contem("CPFCNPJTomador")));
    EXPECT_THAT(sem.xml, Contem("<RazaoSocialTomador>A &amp; B Ltda</RazaoSocialTomador><EnderecoTomador>"
                                "</EnderecoTomador><EmailTomador>"));
    EXPECT_THAT(sem.xml, Not(Contem("Intermediario")));
    EXPECT_EQ(sem.id, "AB-77");
    EXPECT_EQ(sem.arquivo, "77.xml");
    EXPECT_THAT(sem.xml, Contem("</RPS><Signature "));
    EXPECT_TRUE(BemFormado(sem.xml));

    nota.IntermediarioServico = {.CpfCnpj = "11.222.333/0001-81", .InscricaoMunicipal = "5-5", .IssRetido = stNormal};
    EXPECT_THAT(Escrever(nota).xml, Contem("<CPFCNPJIntermediario><CNPJ>11222333000181</CNPJ></CPFCNPJIntermediario>"
                                           "<InscricaoMunicipalIntermediario>55</InscricaoMunicipalIntermediario>"
                                           "<ISSRetidoIntermediario>false</ISSRetidoIntermediario><Discriminacao>"));
}

TEST(SP, TheSigningTextHasItsFixedWidths)
{
    TNFSe nota = RpsSP();
    nota.Servico.Valores.ValorServicos = Currency(250);
    nota.Servico.Valores.ValorDeducoes = Currency(10);
    // Built by hand: registration, series, number, date, taxation, status, withholding, amounts in cents, the
    // service code and the CPF taker.
    const QByteArray esperado = "12345678"
                                "A    "
                                "000000000123"
                                "20260309"
                                "T"
                                "N"
                                "N"
                                "000000000025000"
                                "000000000001000"
                                "01401"
                                "100011144477735";
    // The fields have no separators, so a wrong width shifts all that follow:
    // 8+5+12+8+1+1+1+15+15+5+15 = 86. This guards the text typed above before it judges the code.
    ASSERT_EQ(esperado.size(), 86);
    EXPECT_EQ(TextoAssinaturaSP(nota), esperado);

    // A CNPJ intermediary adds its kind, digits and flag; a taker of 13 digits adds nothing; long fields keep their
    // first characters; the series goes in Windows-1252.
    nota.Tomador.IdentificacaoTomador.CpfCnpj = "1234567890123";
    nota.IntermediarioServico = {.CpfCnpj = "11.222.333/0001-81", .IssRetido = stRetencao};
    nota.IdentificacaoRps.Serie = "ÇABCDEF";
    nota.Prestador.InscricaoMunicipal = "123456789";
    // Signed as "N", like stNormal, although the XML leaves the element empty for it.
    nota.Servico.Valores.IssRetido = stSubstituicao;
    // "\xC7" stands in a literal of its own because A to D are hexadecimal digits and would be
    // read as part of the escape.
    EXPECT_EQ(TextoAssinaturaSP(nota), "12345678"
                                       "\xC7"
                                       "ABCD"
                                       "000000000123"
                                       "20260309"
                                       "T"
                                       "N"
                                       "000000000025000"
                                       "000000000001000"
                                       "01401"
                                       "211222333000181"
                                       "S");
}

using AssinaturaSPComCertificado = velvora::test::TesteDeComponente;

TEST_F(AssinaturaSPComCertificado, VerifiesWithOpensslOverTheHandBuiltText)
{
    velvora::test::InstalarCertificado(componente);
    TNFSe nota = RpsSP();
    nota.Servico.Valores.ValorServicos = Currency(250);
    nota.Servico.Valores.ValorDeducoes = Currency(10);
    const QString assinatura = AssinaturaSP(nota, ssl);

    const QByteArray der = ssl.CarregarCertificado().Der();
    // Turns the DER certificate into a PEM public key, the form in which `-verify` reads it from a
    // file.
    const auto chave = Executar("openssl", {"x509", "-inform", "der", "-pubkey", "-noout"}, der);
    ASSERT_EQ(chave.codigo, 0) << chave.erros.toStdString();
    const QString publica = pasta.Gravar("publica.pem", chave.saida);
    const QString arquivo = pasta.Gravar("assinatura.bin", QByteArray::fromBase64(assinatura.toLatin1()));
    // Typed out instead of taken from TextoAssinaturaSP, so that a change in that text fails here
    // too.
    const QByteArray texto = "12345678A    00000000012320260309TNN00000000002500000000000000100001401100011144477735";
    const auto openssl = Executar("openssl", {"dgst", "-sha1", "-verify", publica, "-signature", arquivo}, texto);
    EXPECT_EQ(openssl.codigo, 0) << openssl.saida.toStdString() << openssl.erros.toStdString();
    // One space more must fail, which shows that the success above depends on the text.
    EXPECT_NE(Executar("openssl", {"dgst", "-sha1", "-verify", publica, "-signature", arquivo}, texto + " ").codigo, 0);
}

} // namespace
} // namespace velvora::nfse
