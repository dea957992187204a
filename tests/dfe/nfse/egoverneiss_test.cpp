/*
 * Checks the XML written from an RPS under the layout loEGoverneISS. Each test takes the complete
 * RPS of test::RpsCompleto, changes the fields it is about and hands it to Escrever, which returns
 * the xml with its alerts, identifier and file name. The first test compares the whole text with a
 * stored file, the others look for fragments of it.
 */
#include "dfe/nfse/escritores/egoverneiss.h"

#include "rps_de_teste.h"

namespace velvora::nfse {
namespace {

using test::BemFormado;
using test::Escrito;
using testing::Not;
using velvora::test::Contem;

// The prefixes found in this layout's tags, handed to BemFormado together with the xml.
const QStringList kPrefixos{"rgm:", "rgm1:", "rgm2:"};

// Fixes the layout, the provider and a short alert format. The caller's function runs last and can
// therefore override the format.
Escrito Escrever(const TNFSe& nota, const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    return test::Escrever(nota, loEGoverneISS, proEgoverneISS, [&](TNFSeWClass& escritor) {
        escritor.Gerador.Opcoes.FormatoAlerta = "%TAG%: %MSG%";
        // Calling an empty std::function would throw, and most tests pass none.
        if (ajustar)
            ajustar(escritor);
    });
}

TEST(EGoverneISS, TheFullRpsIsWrittenUnderTheLayoutsPrefixes)
{
    TNFSe nota = test::RpsCompleto();
    // The prefix set here does not reach the tags, which keep the rgm prefixes of the layout.
    const Escrito escrito = Escrever(nota, [](TNFSeWClass& escritor) { escritor.Prefixo4 = "ns4:"; });
    EXPECT_EQ(escrito.xml, test::Esperado("egoverneiss.xml"));
    EXPECT_TRUE(BemFormado(escrito.xml, kPrefixos));
    // One of CNPJ and CPF is always empty, so a complete RPS still draws one alert.
    EXPECT_EQ(escrito.alertas, QStringList{"rgm2:CNPJ: Nenhum valor informado"});
    // A single alert is enough to make the result not ok, although the xml is complete.
    EXPECT_FALSE(escrito.ok);
    // The identifier joins number and series, 123 and A; the file name carries just the digits.
    EXPECT_EQ(escrito.id, "123A");
    EXPECT_EQ(escrito.arquivo, "123.xml");

    nota.signature = {"", "ZGln", "c2ln", "Y2VydA=="};
    const Escrito assinado = Escrever(nota);
    // The signature follows the closed NotaFiscal and takes none of the rgm prefixes.
    EXPECT_THAT(assinado.xml, Contem(R"(</rgm:NotaFiscal><Signature xmlns="http://www.w3.org/2000/09/xmldsig#")"));
    EXPECT_TRUE(BemFormado(assinado.xml, kPrefixos));
}

TEST(EGoverneISS, TheCountOfDigitsChoosesCpfOrCnpjAndTheDigitsAloneAreWritten)
{
    TNFSe nota = test::RpsCompleto();
    struct Caso {
        const char* documento;
        QByteArray escrito;
    };
    for (const Caso& caso : {
             // Eleven digits give a CPF and fourteen a CNPJ. The element not chosen is written
             // empty and not left out.
             Caso{"111.444.777-35", "<rgm2:CNPJ/><rgm2:CPF>11144477735</rgm2:CPF>"},
             Caso{"11.222.333/0001-81", "<rgm2:CNPJ>11222333000181</rgm2:CNPJ><rgm2:CPF/>"},
         }) {
        nota.Tomador.IdentificacaoTomador.CpfCnpj = caso.documento;
        EXPECT_THAT(Escrever(nota).xml, Contem(caso.escrito)) << caso.documento;
    }
}

TEST(EGoverneISS, TheTelephoneIsSplitIntoItsAreaCodeAndItsLastEightDigits)
{
    TNFSe nota = test::RpsCompleto();
    struct Caso {
        const char* telefone;
        QByteArray escrito;
    };
    for (const Caso& caso : {
             // The digits are counted from the end: (011) 3333-4444 is 01133334444, whose last
             // eight are the number and whose remaining 011 is the area code. In 93333-4444 only a
             // 9 remains, and no area code is written.
             Caso{"(011) 3333-4444", "<rgm2:DDD>011</rgm2:DDD>"},
             Caso{"(11) 3333-4444", "<rgm2:DDD>11</rgm2:DDD>"},
             Caso{"", "<rgm2:DDD/>"},
             Caso{"93333-4444", "<rgm2:DDD/>"},
         }) {
        nota.Tomador.Contato.Telefone = caso.telefone;
        const Escrito escrito = Escrever(nota);
        EXPECT_THAT(escrito.xml, Contem(caso.escrito)) << caso.telefone;
        // Testing the first character tells the empty case apart; the other three all end in the
        // same eight digits.
        EXPECT_THAT(escrito.xml,
                    Contem(*caso.telefone ? "<rgm2:Telefone>33334444</rgm2:Telefone>" : "<rgm2:Telefone/>"));
    }
}

TEST(EGoverneISS, AForeignTakerIsOneWhoseCountryIsNotBrazilInAnyCase)
{
    TNFSe nota = test::RpsCompleto();
    struct Caso {
        const char* pais;
        const char* estrangeiro;
    };
    // Case and outer blanks do not count in the comparison, and a country left blank is taken as
    // Brazil.
    for (const Caso& caso : {Caso{"BRASIL", "false"}, Caso{"Brasil", "false"}, Caso{" brasil ", "false"},
                             Caso{"", "false"}, Caso{"  ", "false"}, Caso{"Argentina", "true"}}) {
        nota.Tomador.Endereco.xPais = caso.pais;
        // The text begins with a QByteArray because two plain C strings cannot be joined with a
        // plus sign.
        EXPECT_THAT(Escrever(nota).xml,
                    Contem(QByteArray("<rgm1:TomadorEstrangeiro>") + caso.estrangeiro + "</rgm1:TomadorEstrangeiro>"))
            << caso.pais;
    }
}

// Empty values are treated field by field: some elements disappear, others stay as an empty tag or
// as 0.00.
TEST(EGoverneISS, TestNotesAndEmptyValues)
{
    TNFSe nota = test::RpsCompleto();
    // The flag is written inverted: a note that is not for production gets Homologacao true.
    nota.Producao = snNao;
    nota.OutrasInformacoes.clear();
    nota.Tomador.Endereco.Complemento.clear();
    nota.Tomador.Endereco.TipoLogradouro.clear();
    nota.Servico.Valores.ValorDeducoes = Currency(0);
    nota.Servico.Valores.ValorCsll = Currency(0);
    const Escrito escrito = Escrever(nota);
    EXPECT_THAT(escrito.xml, Contem("<rgm1:Homologacao>true</rgm1:Homologacao>"));
    // Searching for the bare name covers the opening and closing tags under whichever prefix.
    EXPECT_THAT(escrito.xml, Not(Contem("InformacoesAdicionais")));
    EXPECT_THAT(escrito.xml, Not(Contem("Complemento")));
    EXPECT_THAT(escrito.xml, Contem("<rgm2:TipoLogradouro/>"));
    EXPECT_THAT(escrito.xml, Contem("<rgm1:ValorDeducao>0.00</rgm1:ValorDeducao>"));
    EXPECT_THAT(escrito.xml, Not(Contem("ValorCSLL")));
}

} // namespace
} // namespace velvora::nfse
