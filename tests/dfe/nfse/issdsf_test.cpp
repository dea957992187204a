/*
 * Checks the XML of the ISSDSF writer and the digest that it carries in its Assinatura element.
 * The digest is tested in two steps: its source text against one put together by hand, then its
 * hash against the sha1sum program, so that the expected hash does not come from the code under
 * test. The other tests change copies of the note from RpsISSDSF to cover telephones, optional
 * groups and city codes that cannot be read.
 */
#include "dfe/nfse/escritores/issdsf.h"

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
    return test::Escrever(nota, loISSDSF, proIssDSF, [&](TNFSeWClass& escritor) {
        // Alerts come out as tag, colon and message, the form in which the test of the cancelled
        // RPS matches them.
        escritor.Gerador.Opcoes.FormatoAlerta = "%TAG%: %MSG%";
        escritor.Identificador = "Id";
        if (ajustar)
            ajustar(escritor);
    });
}

TNFSe RpsISSDSF()
{
    TNFSe nota = test::RpsCompleto();
    nota.Prestador.InscricaoMunicipal = "12345678"; // of the six to eleven digits that the layout gives it
    // A day before the note's own issue date, 9 March at 14:30:05, so that the tests can see which
    // of the two dates was used.
    nota.DataEmissaoRps = QDateTime(QDate(2026, 3, 8), QTime(9, 15, 30));
    nota.Servico.Operacao = toComDeducaoMateriais;
    nota.Servico.Tributacao = ttTributavel;
    nota.Servico.Valores.AliquotaPis = Currency(0.65);
    // Of the three amounts, the last, 10, is the one that the digest text takes as the deduction.
    nota.Servico.Deducao = {
        {dpValor, tdMateriais, "11.222.333/0001-81", "77", Currency(30), Currency(0), Currency(10)}};
    nota.Servico.ItemServico[0].ValorTotal = Currency(200);
    nota.Servico.ItemServico[1].ValorTotal = Currency(50);
    nota.Servico.ItemServico[1].Tributavel = snNao;
    nota.Tomador.Endereco.TipoBairro = "Bairro";
    nota.Tomador.Endereco.xMunicipio.clear();
    return nota;
}

/// The SHA-1 of the text, as sha1sum gives it.
QString Sha1sum(const QByteArray& texto)
{
    // sha1sum prints the digest and then a file name, so the first forty characters, the
    // hexadecimal form of 160 bits, are the digest alone.
    const auto sha1sum = Executar("sha1sum", {}, texto);
    EXPECT_EQ(sha1sum.codigo, 0) << sha1sum.erros.toStdString();
    return QString::fromLatin1(sha1sum.saida.left(40));
}

TEST(ISSDSF, TheFullRpsIsWrittenAsTheLayoutSays)
{
    const Escrito escrito = Escrever(RpsISSDSF());
    EXPECT_EQ(escrito.xml, test::Esperado("issdsf.xml"));
    EXPECT_TRUE(escrito.ok) << escrito.alertas.join('\n').toStdString();
    EXPECT_EQ(escrito.id, "123");
    EXPECT_EQ(escrito.arquivo, "123.xml");
    EXPECT_TRUE(BemFormado(escrito.xml));
}

TEST(ISSDSF, TheDigestIsTheSha1OfTheHandBuiltText)
{
    TNFSe nota = RpsISSDSF();
    // Registration, series, number, date, taxation and a blank, situation, withholding, the amount less the
    // deductions and the deductions in cents, the CNAE and the taker.
    const QByteArray texto = "00012345678"
                             "A    "
                             "000000000123"
                             "20260308"
                             "T "
                             "N"
                             "N"
                             "000000000024000"
                             "000000000001000"
                             "0004520001"
                             "00011144477735";
    // Each field has a fixed width: numbers are filled with zeros on the left, the series and the
    // taxation with blanks on the right. The amount is 250.00 - 10.00 = 240.00, that is 24000
    // cents in fifteen digits, and the taker's eleven-digit CPF is filled up to fourteen.
    EXPECT_EQ(TextoAssinaturaISSDSF(nota), texto);
    EXPECT_EQ(AssinaturaISSDSF(nota), Sha1sum(texto));
    EXPECT_THAT(Escrever(nota).xml, Contem("<Assinatura>" + Sha1sum(texto).toLatin1() + "</Assinatura>"));

    // The taker's document enters by its digits alone.
    nota.Tomador.IdentificacaoTomador.CpfCnpj = "11144477735";
    EXPECT_EQ(AssinaturaISSDSF(nota), Sha1sum(texto));

    // An empty series enters as the "NF" that the RPS carries; a cancelled RPS with a substitution tax enters as
    // "C" and without its withholding letter.
    nota.IdentificacaoRps.Serie.clear();
    nota.Status = srCancelado;
    nota.Servico.Valores.IssRetido = stSubstituicao;
    const QByteArray outro = "00012345678"
                             "NF   "
                             "000000000123"
                             "20260308"
                             "T "
                             "C"
                             "000000000024000"
                             "000000000001000"
                             "0004520001"
                             "00011144477735";
    // The withholding letter leaves no blank behind, so the fields after the situation stand one
    // place earlier than in the first text.
    EXPECT_EQ(AssinaturaISSDSF(nota), Sha1sum(outro));
    const Escrito escrito = Escrever(nota);
    EXPECT_THAT(escrito.xml, Contem("<SerieRPS>NF</SerieRPS>"));
    EXPECT_THAT(escrito.xml, Contem("<SituacaoRPS>C</SituacaoRPS>"));
    EXPECT_THAT(escrito.xml, Contem("<TipoRecolhimento/>"));
    EXPECT_THAT(escrito.xml, Contem("<MotCancelamento/>"));
    // The cancelled RPS has no reason filled in: the tag is still written, empty, and the lack is
    // told as an alert.
    EXPECT_THAT(escrito.alertas.join('\n'), Contem("MotCancelamento: Nenhum valor informado"));

    // An RPS filled as for any other family has only its issue date, which both the document and the digest take.
    nota.DataEmissaoRps = {};
    // The date starts at 28, after the registration, series and number: 11 + 5 + 12.
    EXPECT_EQ(TextoAssinaturaISSDSF(nota).mid(28, 8), "20260309");
    EXPECT_THAT(Escrever(nota).xml, Contem("<DataEmissaoRPS>2026-03-09T14:30:05</DataEmissaoRPS>"));
}

TEST(ISSDSF, TelephonesSplitIntoAreaCodeAndNumber)
{
    // The last eight digits form the number and what comes before them the area code, so "(11)
    // 3333-4444" gives 11 and 33334444. With just eight digits the area code is an empty tag.
    const std::pair<QString, QByteArray> casos[] = {
        {"(11) 98765-4321", "<DDDTomador>119</DDDTomador><TelefoneTomador>87654321</TelefoneTomador>"},
        {"(11) 3333-4444", "<DDDTomador>11</DDDTomador><TelefoneTomador>33334444</TelefoneTomador>"},
        {"3333-4444", "<DDDTomador/><TelefoneTomador>33334444</TelefoneTomador>"},
    };
    for (const auto& [telefone, esperado] : casos) {
        TNFSe nota = RpsISSDSF();
        nota.Tomador.Contato.Telefone = telefone;
        EXPECT_THAT(Escrever(nota).xml, Contem(esperado)) << telefone.toStdString();
    }
}

TEST(ISSDSF, OptionalPartsAndBadCityCodes)
{
    TNFSe nota = RpsISSDSF();
    nota.Servico.Deducao.clear();
    nota.Servico.ItemServico.clear();
    nota.SeriePrestacao = "7";
    // A series without a number does not make a replaced RPS, and none of the "Substitu" tags is
    // written.
    nota.RpsSubstituido = {"", "X", trRPS};
    nota.Tomador.Endereco.xMunicipio = "Sampa & cia";
    const Escrito sem = Escrever(nota);
    // Empty lists keep their opening and closing tags, so the document has both groups even with
    // nothing in them.
    EXPECT_THAT(sem.xml, Contem("<Deducoes></Deducoes><Itens></Itens></RPS>"));
    EXPECT_THAT(sem.xml, Contem("<SeriePrestacao>7</SeriePrestacao>"));
    EXPECT_THAT(sem.xml, Not(Contem("Substitu")));
    EXPECT_THAT(sem.xml, Contem("<CidadeTomadorDescricao>Sampa &amp; cia</CidadeTomadorDescricao>"));

    // A number of the schema's twelve digits draws no alert.
    nota.RpsSubstituido = {"202600000009", "", trRPS};
    const Escrito substituto = Escrever(nota);
    // The one number fills both the RPS and the NFSe tag, and the empty series becomes "NF" as it
    // does for the RPS itself.
    EXPECT_THAT(substituto.xml, Contem("<SerieRPSSubstituido>NF</SerieRPSSubstituido><NumeroRPSSubstituido>"
                                       "202600000009</NumeroRPSSubstituido><NumeroNFSeSubstituida>202600000009"
                                       "</NumeroNFSeSubstituida>"));
    EXPECT_THAT(substituto.alertas.join('\n').toStdString(), Not(testing::HasSubstr("Substitu")));

    for (const QString codigo : {"", "35x"}) {
        nota.Tomador.Endereco.CodigoMunicipio = codigo;
        // The front class is used directly, so that the exception reaches the test from GerarXml.
        // "35x" starts with digits, which catches a conversion that would stop at the letter and
        // accept 35.
        TNFSeW front(nota);
        front.SetLayOutXML(loISSDSF);
        EXPECT_ANY_THROW(front.GerarXml()) << codigo.toStdString();
    }
}

} // namespace
} // namespace velvora::nfse
