/*
 * Checks the XML of the Agili writer in its two layouts: ve100 writes the first, ve110 and ve200
 * the second. RpsAgili prepares a note with the codes and breaks that this family formats in its
 * own way, and the local Escrever picks the provider from the version and sets the writer up. The
 * tests then compare the whole document, runs of adjoining elements or the alerts. The same note
 * field often gets a different code or place in each layout, so an expected value holds only for
 * the version named in its call.
 */
#include "dfe/nfse/escritores/agili.h"

#include "rps_de_teste.h"

namespace velvora::nfse {
namespace {

using test::BemFormado;
using test::Escrito;
using testing::Not;
using velvora::test::Contem;

// The version decides the provider as well: ve100 goes with proAgili and any other with
// proAgiliv2. The case's own adjustment runs last and can override these settings.
Escrito Escrever(const TNFSe& nota, TVersaoNFSe versao, const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    return test::Escrever(nota, loAgili, versao == ve100 ? proAgili : proAgiliv2, [&](TNFSeWClass& escritor) {
        // Cuts an alert down to id, tag and message, the form in which the tests below quote it.
        escritor.Gerador.Opcoes.FormatoAlerta = "%ID% %TAG%: %MSG%";
        escritor.VersaoNFSe = versao;
        escritor.URL = "http://example.invalid/agili";
        escritor.ServicoEnviar = "rps.xsd";
        escritor.Identificador = "Id";
        // A backslash followed by the letter n, two characters, and not a newline.
        escritor.QuebradeLinha = "\\n";
        if (ajustar)
            ajustar(escritor);
    });
}

// The two items are changed by index, so test::RpsCompleto() must supply at least two; with fewer,
// the access would be out of range.
TNFSe RpsAgili()
{
    TNFSe nota = test::RpsCompleto();
    nota.Prestador.ChaveAcesso = "0123456789abcdef0123456789abcdef";
    nota.Servico.CodigoCnae = "4520-0/01";
    nota.Servico.ItemServico[0].CodLCServ = "14.01";
    // The semicolon is the mark for a line break, which gives QuebradeLinha something to replace.
    nota.Servico.ItemServico[0].Discriminacao = "Troca de placa;e lacre";
    nota.Servico.ItemServico[1].CodLCServ = "7";
    nota.RegimeEspecialTributacao = retEstimativa;
    return nota;
}

TEST(Agili, TheFirstLayoutIsWrittenAsItSays)
{
    const Escrito escrito = Escrever(RpsAgili(), ve100);
    EXPECT_EQ(escrito.xml, test::Esperado("agili.xml"));
    // The masked CNAE is longer than the item's field.
    EXPECT_EQ(escrito.alertas, QStringList(2, "#30 CodigoCnae: Tamanho maior que o máximo permitido [45.2.0-0.01]"));
    EXPECT_EQ(escrito.id, "123A");
    EXPECT_EQ(escrito.arquivo, "123.xml");
    EXPECT_TRUE(BemFormado(escrito.xml));

    // With a prefix, the root Rps declares it but does not carry it, and MunicipioIncidencia stays
    // bare around a prefixed child. As the declaration is in the document, BemFormado needs no
    // list of prefixes.
    const Escrito prefixado = Escrever(RpsAgili(), ve100, [](TNFSeWClass& escritor) { escritor.Prefixo4 = "ag:"; });
    EXPECT_TRUE(prefixado.xml.startsWith(R"(<Rps xmlns:ag="http://example.invalid/agili/rps.xsd">)"
                                         "<ag:InfDeclaracaoPrestacaoServico>"));
    EXPECT_THAT(prefixado.xml, Contem("<MunicipioIncidencia><ag:CodigoMunicipioIBGE>"));
    EXPECT_TRUE(BemFormado(prefixado.xml));
}

// Uses a receipt type, a substitute taxpayer and a replaced note, whose codes or presence depend
// on the layout.
TEST(Agili, TheSecondLayoutTakesItsOwnCodesAndOrder)
{
    TNFSe nota = RpsAgili();
    nota.Servico.Valores.IssRetido = stSubstituicao;
    nota.IdentificacaoRps.Tipo = trCupom;
    nota.NfseSubstituida = "NF 77";
    const Escrito escrito = Escrever(nota, ve200);
    // trCupom is 3 here, against -5 in the first layout.
    EXPECT_THAT(escrito.xml, Contem(R"(<InfDeclaracaoPrestacaoServico><Rps Id="rps123A"><IdentificacaoRps>)"
                                    "<Numero>123</Numero><Serie>A</Serie><Tipo>3</Tipo>"));
    EXPECT_THAT(escrito.xml, Contem("</Rps><IdentificacaoPrestador>"));
    // NfseSubstituida is filled in above, so its absence shows that this layout leaves it out; the
    // first layout writes it.
    EXPECT_THAT(escrito.xml, Not(Contem("NfseSubstituida")));
    // Under stSubstituicao the tax counts as not withheld, 0, yet a responsible party is still
    // named. The CNAE is reduced to its digits, 4520-0/01 becoming 4520001.
    EXPECT_THAT(escrito.xml, Contem("<RegimeEspecialTributacao>2</RegimeEspecialTributacao>"
                                    "<OptanteSimplesNacional>0</OptanteSimplesNacional><IssRetido>0</IssRetido>"
                                    "<ResponsavelRetencao>1</ResponsavelRetencao>"
                                    "<CodigoAtividadeEconomica>4520-0/01</CodigoAtividadeEconomica>"
                                    "<CodigoCnae>4520001</CodigoCnae><ExigibilidadeIss>1</ExigibilidadeIss>"));
    EXPECT_THAT(escrito.xml, Contem("<MunicipioIncidencia>3550308</MunicipioIncidencia>"));
    EXPECT_THAT(escrito.xml,
                Contem("<CodigoMunicipio>3550308</CodigoMunicipio><Uf>SP</Uf><CodigoPais>1058</CodigoPais>"));
    EXPECT_THAT(escrito.xml, Contem("<ItemLei116>7</ItemLei116><Quantidade>1.00</Quantidade>"));
    EXPECT_THAT(escrito.xml, Not(Contem("<Versao>")));
    EXPECT_TRUE(BemFormado(escrito.xml));

    // ve110 writes the second layout without CodigoCnae.
    EXPECT_THAT(Escrever(nota, ve110).xml, Not(Contem("<CodigoCnae>")));
    // Back to stNormal, the responsible party must vanish from the document.
    nota.Servico.Valores.IssRetido = stNormal;
    EXPECT_THAT(Escrever(nota, ve200).xml, Not(Contem("ResponsavelRetencao")));
}

// Takes the taker from abroad, to absent, to one with a faulty or missing document.
TEST(Agili, TakersAbroadOrWithoutData)
{
    TNFSe nota = RpsAgili();
    nota.Tomador.Endereco.UF = "EX";
    nota.Tomador.Endereco.CodigoPais = 1600;
    nota.Tomador.Endereco.xPais = "China";
    const Escrito exterior = Escrever(nota, ve100);
    EXPECT_THAT(exterior.xml, Not(Contem("IdentificacaoTomador")));
    // An address abroad changes LocalEndereco to 2 and moves into EnderecoExterior, which holds
    // only the street and the country.
    EXPECT_THAT(exterior.xml, Contem("<RazaoSocial>A &amp; B Ltda</RazaoSocial><LocalEndereco>2</LocalEndereco>"
                                     "<EnderecoExterior><Descricao>Avenida &lt;Paulista&gt;</Descricao><Pais>"
                                     "<CodigoPaisBacen>1600</CodigoPaisBacen><Descricao>China</Descricao></Pais>"
                                     "</EnderecoExterior><Contato>"));

    nota.Tomador = {};
    const Escrito sem = Escrever(nota, ve100);
    EXPECT_THAT(sem.xml, Contem("</Rps><Tomador/><RegimeEspecialTributacao>"));
    EXPECT_THAT(sem.xml, Not(Contem("DadosTomador")));

    nota = RpsAgili();
    // With 13 digits the document is treated as a CNPJ one digit short, not as a CPF, so the alert
    // names Cnpj. Once it is cleared, the alert names Cpf instead.
    nota.Tomador.IdentificacaoTomador.CpfCnpj = "1234567890123";
    EXPECT_THAT(Escrever(nota, ve100).alertas.join('\n'), Contem("#36 Cnpj: Tamanho menor"));
    nota.Tomador.IdentificacaoTomador.CpfCnpj.clear();
    EXPECT_THAT(Escrever(nota, ve100).alertas.join('\n'), Contem("#36 Cpf: Nenhum valor informado"));
}

// Covers the first layout's signed codes and its handling of values that the note leaves at zero.
TEST(Agili, TheFirstLayoutsCodes)
{
    TNFSe nota = RpsAgili();
    nota.IdentificacaoRps.Tipo = trCupom;
    nota.NfseSubstituida = "NF 77";
    nota.OptanteSimplesNacional = snSim;
    nota.Servico.MunicipioIncidencia = 0;
    nota.Servico.ExigibilidadeISS = exiISSFixo;
    const Escrito escrito = Escrever(nota, ve100);
    // Only the digits of NF 77 are kept, and the element stands between the provider's
    // identification and the Rps.
    EXPECT_THAT(escrito.xml, Contem("</IdentificacaoPrestador><NfseSubstituida>77</NfseSubstituida><Rps "));
    EXPECT_THAT(escrito.xml, Contem("<Tipo>-5</Tipo>"));
    EXPECT_THAT(escrito.xml, Contem("<OptanteSimplesNacional>1</OptanteSimplesNacional>"));
    EXPECT_THAT(escrito.xml, Not(Contem("ValorISSQNRecolher")));
    // A municipality of 0 is still written, filled with zeros to seven digits.
    EXPECT_THAT(escrito.xml, Contem("<CodigoMunicipioIBGE>0000000</CodigoMunicipioIBGE>"));
    EXPECT_THAT(escrito.alertas.join('\n'), Contem("Codigo: Nenhum valor informado"));
    // The conversions are called directly for values that no note above uses; a regime without a
    // code in this family gives an empty string.
    EXPECT_EQ(ExigibilidadeISSToStrAgili(exiSuspensaProcessoAdministrativo), "-7");
    EXPECT_EQ(RegimeEspecialTributacaoToStrAgili(retLucroReal), "");
}

} // namespace
} // namespace velvora::nfse
