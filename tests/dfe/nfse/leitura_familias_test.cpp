/*
 * Writes a sample RPS for a provider, parses the XML again and compares the two models, so a
 * writer and a reader that disagree on a field show up here. RpsDasFamilias builds the model,
 * Escrever turns it into XML with that provider's settings, and Ler parses the bytes with a fresh
 * reader. The layout is derived from the provider at both ends, and the same layout picks the
 * fields to compare. Those fields differ by layout, because the cases check what their layout is
 * expected to bring back, not the whole model.
 */
#include "leitura_de_teste.h"

namespace velvora::nfse {
namespace {

using test::Ler;

// The line totals are set to 200 and 50 so that they add up to the 250 that the loISSDSF case
// expects as ValorServicos. Indexes 0 and 1 are used unchecked, so the sample of any layout listed
// in the test must hold at least two service lines.
TNFSe RpsDasFamilias(TnfseProvedor provedor)
{
    TNFSe nota = test::RpsDaFamilia(ProvedorToLayoutXML(provedor));
    nota.Servico.ItemServico[0].ValorTotal = Currency(200);
    nota.Servico.ItemServico[1].ValorTotal = Currency(50);
    nota.Assinatura = "c2lnbmVk";
    nota.CodigoVerificacao = "AB12";
    return nota;
}

QByteArray Escrever(const TNFSe& nota, TnfseProvedor provedor)
{
    return test::Escrever(nota, ProvedorToLayoutXML(provedor), provedor,
                          [&](TNFSeWClass& escritor) {
                              escritor.VersaoNFSe = ProvedorToVersaoNFSe(provedor);
                              escritor.Identificador = "Id";
                              escritor.URL = "http://example.invalid/rps.xsd";
                          })
        .xml;
}

TEST(LeituraDasFamilias, EveryProviderReadsBackTheRpsItsWriterWrote)
{
    // A provider added here needs a case for its layout below, or the default branch fails it.
    for (const TnfseProvedor provedor : {proIssDSF, proSP, proEquiplano, proGoverna, proAgili, proAgiliv2, proEL}) {
        SCOPED_TRACE(test::NomeDe(provedor));
        const TNFSe escrita = RpsDasFamilias(provedor);
        const TValores& escritos = escrita.Servico.Valores;
        const QByteArray xml = Escrever(escrita, provedor);
        const test::Lido lido = Ler(xml, provedor);
        // An unreadable document ends the whole test at this provider, and its XML is printed with
        // the failure.
        ASSERT_TRUE(lido.ok) << xml.toStdString();
        const TNFSe& lida = lido.nota;
        EXPECT_EQ(lida.IdentificacaoRps.Numero, "123");
        const TValores& valores = lida.Servico.Valores;
        switch (ProvedorToLayoutXML(provedor)) {
        case loISSDSF:
            EXPECT_EQ(lida.IdentificacaoRps.Serie, "NF");
            EXPECT_EQ(valores.ValorServicos, Currency(250)); // the sum of the lines
            EXPECT_EQ(valores.Aliquota, escritos.Aliquota);
            EXPECT_EQ(valores.ValorCofins, escritos.ValorCofins);
            EXPECT_EQ(lida.Servico.ItemServico.size(), 2u);
            EXPECT_EQ(lida.Tomador.Endereco.CodigoMunicipio, "3550308");
            break;
        case loSP:
            EXPECT_EQ(lida.IdentificacaoRps.Serie, "A");
            EXPECT_EQ(valores.ValorServicos, escritos.ValorServicos);
            EXPECT_EQ(valores.Aliquota, escritos.Aliquota);
            EXPECT_EQ(valores.ValorCsll, escritos.ValorCsll);
            EXPECT_EQ(lida.Tomador.IdentificacaoTomador.CpfCnpj, "11144477735");
            break;
        case loEquiplano:
            EXPECT_EQ(lida.IdentificacaoRps.Serie, "A");
            EXPECT_EQ(lida.DataEmissao, escrita.DataEmissao);
            EXPECT_EQ(valores.ValorServicos, escritos.ValorServicos);
            EXPECT_EQ(valores.Aliquota, escritos.Aliquota);
            EXPECT_EQ(valores.ValorIss, escritos.ValorIss);
            EXPECT_EQ(valores.ValorLiquidoNfse, escritos.ValorLiquidoNfse);
            EXPECT_EQ(valores.ValorPis, escritos.ValorPis);
            EXPECT_EQ(lida.Servico.ItemListaServico, "14.01");
            break;
        case loGoverna:
            EXPECT_EQ(lida.CodigoVerificacao, "AB12");
            EXPECT_EQ(lida.dhRecebimento.time(), QTime(0, 0));
            break;
        case loAgili:
            EXPECT_EQ(lida.IdentificacaoRps.Serie, "A");
            EXPECT_EQ(valores.ValorServicos, escritos.ValorServicos);
            EXPECT_EQ(valores.Aliquota, escritos.Aliquota);
            EXPECT_EQ(valores.ValorIss, escritos.ValorIss);
            EXPECT_EQ(valores.ValorPis, escritos.ValorPis);
            EXPECT_EQ(lida.Servico.ItemServico.size(), 2u);
            EXPECT_EQ(lida.Tomador.IdentificacaoTomador.CpfCnpj, "11144477735");
            break;
        case loEL:
            EXPECT_EQ(lida.IdentificacaoRps.Serie, "A");
            EXPECT_EQ(valores.ValorServicos, escritos.ValorServicos);
            EXPECT_EQ(valores.ValorIss, escritos.ValorIss);
            // Every line, each with its rate as the model holds it.
            ASSERT_EQ(lida.Servico.ItemServico.size(), 2u);
            // The 50 is the second line's total from RpsDasFamilias, read here from ValorServicos.
            EXPECT_EQ(lida.Servico.ItemServico[0].Aliquota, Currency(2.5));
            EXPECT_EQ(lida.Servico.ItemServico[1].ValorServicos, Currency(50));
            EXPECT_EQ(lida.Servico.ItemListaServico, "1401");
            break;
        // Without this branch, a layout with no case would pass on the RPS number alone.
        default: ADD_FAILURE();
        }
    }
}

} // namespace
} // namespace velvora::nfse
