/*
 * Checks the XML written from an RPS under the layout loEL, along with the alerts and the
 * identifier it yields. Escrever fixes the layout and provider, and each test changes the complete
 * RPS before writing it, sometimes twice with different options. One test compares with a stored
 * file, the rest look for fragments.
 */
#include "dfe/nfse/escritores/el.h"

#include "rps_de_teste.h"

namespace velvora::nfse {
namespace {

using test::BemFormado;
using test::Escrito;
using testing::Not;
using velvora::test::Contem;

// The alert format starts with the field's number, so that a test can tell alerts such as #59 and
// #78 apart. The caller's function runs after it is set.
Escrito Escrever(const TNFSe& nota, const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    return test::Escrever(nota, loEL, proEL, [&](TNFSeWClass& escritor) {
        escritor.Gerador.Opcoes.FormatoAlerta = "%ID% %TAG%: %MSG%";
        if (ajustar)
            ajustar(escritor);
    });
}

TEST(EL, TheFullRpsIsWrittenAsTheLayoutSays)
{
    TNFSe nota = test::RpsCompleto();
    const Escrito escrito = Escrever(nota);
    EXPECT_EQ(escrito.xml, test::Esperado("el.xml"));
    // The layout writes the CNAE as it stands, and punctuated it is too long.
    EXPECT_EQ(escrito.alertas, QStringList({"#59 CodigoCnae: Tamanho maior que o máximo permitido [4520-0/01]",
                                            "#59 CodigoCnae: Tamanho maior que o máximo permitido [4520-0/01]"}));
    // Number and series together are filled up with zeros on the left to fifteen characters: 123A
    // has four and gets eleven zeros. The file name keeps the digits only.
    EXPECT_EQ(escrito.id, "00000000000123A");
    EXPECT_EQ(escrito.arquivo, "00000000000123.xml");

    nota.signature = {"", "ZGln", "c2ln", "Y2VydA=="};
    const Escrito prefixado = Escrever(nota, [](TNFSeWClass& escritor) { escritor.Prefixo4 = "el:"; });
    // The root stays without a prefix while the elements inside it take one.
    EXPECT_TRUE(prefixado.xml.startsWith("<Rps><el:Id>00000000000123A</el:Id>"));
    // The Id in the signature is built from the RPS identifier, which the writer supplies.
    EXPECT_THAT(prefixado.xml, Contem(R"(</el:Status><Signature xmlns="http://www.w3.org/2000/09/xmldsig#")"
                                      R"( Id="Ass_rps:00000000000123A">)"));
    EXPECT_TRUE(BemFormado(prefixado.xml, {"el:"}));
}

TEST(EL, TheIdentifierKeepsTheLastFifteenCharacters)
{
    TNFSe nota = test::RpsCompleto();
    // Number and series make seventeen characters here, so the first two, 12, fall away from the
    // identifier. The Numero element still holds the whole number.
    nota.IdentificacaoRps = {"123456789012345", "AB", trRPS};
    const Escrito longo = Escrever(nota);
    EXPECT_EQ(longo.id, "3456789012345AB");
    EXPECT_THAT(longo.xml, Contem("<Numero>123456789012345</Numero>"));

    // Without a series the number alone is filled up: fourteen zeros and the 7.
    nota.IdentificacaoRps = {"7", "", trRPS};
    EXPECT_EQ(Escrever(nota).id, "000000000000007");
}

TEST(EL, ThePlaceTheRateAndTheTakersKindFollowTheNote)
{
    TNFSe nota = test::RpsCompleto();
    nota.NaturezaOperacao = no2;
    nota.RegimeEspecialTributacao = retNenhum;
    nota.Tomador.IdentificacaoTomador.CpfCnpj = "11.222.333/0001-81";
    // The note holds the rate as a percentage and the layout wants a fraction: 2.55 becomes
    // 0.0255, and 12 becomes 0.12 without closing zeros.
    nota.Servico.ItemServico[0].Aliquota = Currency(2.55);
    nota.Servico.ItemServico[1].Aliquota = Currency(12);
    const Escrito escrito = Escrever(nota);
    EXPECT_THAT(escrito.xml, Contem("<LocalPrestacao>1</LocalPrestacao>"));
    EXPECT_THAT(escrito.xml, Contem("<RegimeEspecialTributacao>0</RegimeEspecialTributacao>"));
    // The kind follows from the count of digits: fourteen give 2, and the eleven of the
    // intermediary in the last test give 1.
    EXPECT_THAT(escrito.xml, Contem("<CpfCnpj>11222333000181</CpfCnpj><IndicacaoCpfCnpj>2</IndicacaoCpfCnpj>"
                                    "<InscricaoMunicipal>998877</InscricaoMunicipal>"));
    EXPECT_THAT(escrito.xml, Contem("<Aliquota>0.0255</Aliquota>"));
    EXPECT_THAT(escrito.xml, Contem("<Aliquota>0.12</Aliquota>"));

    // The decimal separator is an option of the generator and reaches the rate as well.
    const Escrito virgula = Escrever(nota, [](TNFSeWClass& escritor) { escritor.Gerador.Opcoes.DecimalChar = ','; });
    EXPECT_THAT(virgula.xml, Contem("<Aliquota>0,0255</Aliquota>"));
}

TEST(EL, TheCityNameComesFromItsCodeWhenBlank)
{
    TNFSe nota = test::RpsCompleto();
    // A name made only of blanks counts as missing, just like an empty one.
    nota.PrestadorServico.Endereco.xMunicipio = " ";
    nota.PrestadorServico.Endereco.CodigoMunicipio = "3304557";
    nota.Tomador.Endereco.xMunicipio.clear();
    // No city is found for this code, so the Municipio element is left out and Uf follows the code
    // directly.
    nota.Tomador.Endereco.CodigoMunicipio = "9999999";
    const Escrito escrito = Escrever(nota);
    EXPECT_THAT(escrito.xml, Contem("<CodigoMunicipio>3304557</CodigoMunicipio><Municipio>RIO DE JANEIRO</Municipio>"));
    EXPECT_THAT(escrito.xml, Contem("<CodigoMunicipio>9999999</CodigoMunicipio><Uf>SP</Uf>"));
}

TEST(EL, OptionalGroupsAndTheirLimits)
{
    TNFSe nota = test::RpsCompleto();
    // With no items the Servicos group is still written, as an empty pair of tags, whereas the
    // intermediary and the replaced RPS vanish when not filled in.
    nota.Servico.ItemServico.clear();
    // 1000.00 is longer than this field allows, which draws an alert but does not cut the value.
    nota.Servico.Valores.OutrasRetencoes = Currency(1000);
    const Escrito sem = Escrever(nota);
    EXPECT_THAT(sem.xml, Not(Contem("IdentificacaoIntermediario")));
    EXPECT_THAT(sem.xml, Not(Contem("RpsSubstituido")));
    EXPECT_THAT(sem.xml, Contem("</DadosTomador><Servicos></Servicos><Valores>"));
    EXPECT_THAT(sem.xml, Contem("<ValorOutrasRetencoes>1000.00</ValorOutrasRetencoes>"));
    // The alerts are joined into one text, so the check does not depend on their number or order.
    EXPECT_THAT(sem.alertas.join('\n'), Contem("#78 ValorOutrasRetencoes: Tamanho maior"));

    nota.IntermediarioServico = {.RazaoSocial = "Agência & Cia", .CpfCnpj = "111.444.777-35"};
    nota.RpsSubstituido = {"122", "A", trRPS};
    // Clearing the taker's document provokes the alert of field #34 checked below.
    nota.Tomador.IdentificacaoTomador.CpfCnpj.clear();
    const Escrito com = Escrever(nota);
    // Accents are removed and the ampersand is escaped: "Agência & Cia" becomes "Agencia &amp;
    // Cia".
    EXPECT_THAT(com.xml, Contem("<IdentificacaoIntermediario><RazaoSocial>Agencia &amp; Cia</RazaoSocial>"
                                "<CpfCnpj>11144477735</CpfCnpj><IndicacaoCpfCnpj>1</IndicacaoCpfCnpj>"
                                "</IdentificacaoIntermediario>"));
    // The replaced RPS is named by an identifier padded in the same way as the note's own.
    EXPECT_THAT(com.xml, Contem("</Valores><RpsSubstituido><Id>00000000000122A</Id></RpsSubstituido>"));
    EXPECT_THAT(com.alertas.join('\n'), Contem("#34 CpfCnpj: Nenhum valor informado"));
    EXPECT_TRUE(BemFormado(com.xml));
}

} // namespace
} // namespace velvora::nfse
