// The notes of the families other than ABRASF, each hand-written from its layout's element list.
#include "dfe/municipios/municipios.h"
#include "leitura_de_teste.h"

namespace velvora::nfse {
namespace {

using test::Ler;

// Evaluated once, when the program starts, so it is midnight of the day on which the run began.
// Governa and CONAM notes are expected to carry it as their time of receipt.
const QDateTime kMeiaNoite = QDateTime(QDate::currentDate(), QTime(0, 0));

// Checks the stored documents themselves, so that a failure in a reader test is not mistaken for a
// typing error in its input. A new document has to be added to this list by hand.
TEST(LeituraDeNotas, TheHandWrittenNotesAreWellFormed)
{
    for (const char* nome : {"abrasf_v1.xml", "abrasf_v2.xml", "agili.xml", "conam.xml", "equiplano.xml", "governa.xml",
                             "infisc_v10.xml", "infisc_v11.xml", "issdsf.xml", "sp.xml"}) {
        // The document goes in on standard input, which the dash stands for, and --noout leaves
        // just the errors. This needs xmllint to be installed, and it tests well-formedness, not
        // conformity to a schema.
        const auto xmllint = velvora::test::Executar("xmllint", {"--noout", "-"}, test::Nota(nome));
        EXPECT_EQ(xmllint.codigo, 0) << nome << ": " << xmllint.erros.toStdString();
    }
}

TEST(LeituraDeNotas, Agili)
{
    const test::Lido lido = Ler(test::Nota("agili.xml"), proAgili);
    ASSERT_TRUE(lido.ok);
    const TNFSe& nota = lido.nota;
    EXPECT_EQ(nota.Numero, "2017000042");
    EXPECT_EQ(nota.CodigoVerificacao, "AUT-55");
    EXPECT_EQ(nota.DataEmissao, QDateTime(QDate(2017, 5, 10), QTime(14, 30)));
    EXPECT_EQ(nota.Competencia, "05/2017");
    // The status code is kept as text, sign included, and the note also comes out as cancelled.
    EXPECT_EQ(nota.Situacao, "-2");
    EXPECT_EQ(nota.Cancelada, snSim);
    EXPECT_EQ(nota.MotivoCancelamento, "Erro de digitacao");
    EXPECT_EQ(nota.OrgaoGerador.CodigoMunicipio, "1100205");
    EXPECT_EQ(nota.PrestadorServico.RazaoSocial, "Oficina Velvora Ltda");
    EXPECT_EQ(nota.PrestadorServico.Endereco.CodigoPais, 1058);
    EXPECT_EQ(nota.PrestadorServico.Contato.Telefone, "6933334444");
    // The provider's key to its portal is never taken from the document.
    EXPECT_EQ(nota.Prestador.ChaveAcesso, QString(32, '*'));
    EXPECT_EQ(nota.Prestador.Cnpj, "11222333000181");
    EXPECT_EQ(nota.RegimeEspecialTributacao, retEstimativa);
    EXPECT_EQ(nota.Servico.ResponsavelRetencao, rtPrestador);
    EXPECT_EQ(nota.Servico.ExigibilidadeISS, exiExportacao);
    EXPECT_EQ(nota.Servico.MunicipioIncidencia, 1100205);
    EXPECT_EQ(nota.NfseSubstituida, "2017000040");
    EXPECT_EQ(nota.OptanteSimplesNacional, snNao);
    EXPECT_EQ(nota.OutrasInformacoes, "Pedido 9");

    const std::vector<TItemServicoCollectionItem>& itens = nota.Servico.ItemServico;
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[0].ValorTotal, Currency(30));
    EXPECT_EQ(itens[0].ValorUnitario, Currency(10));
    // A line whose total and unit price are zero still counts as a line, so positions in the list
    // match the document.
    EXPECT_EQ(itens[1].ValorTotal, Currency());
    EXPECT_EQ(itens[1].ValorUnitario, Currency());
    EXPECT_EQ(itens[2].Aliquota, Currency(5));
    // The first line with a code gives the note's.
    EXPECT_EQ(nota.Servico.ItemListaServico, "0107");
    EXPECT_EQ(nota.ValoresNfse.ValorIss, Currency(1.6));
    EXPECT_EQ(nota.Servico.Valores.ValorServicos, Currency(32));
    // A missing withholding flag counts as withheld.
    EXPECT_EQ(nota.Servico.Valores.ValorIssRetido, Currency(1.6));
    EXPECT_EQ(nota.IdentificacaoRps.Numero, "123");
    EXPECT_EQ(nota.IdentificacaoRps.Tipo, trNFConjugada);
    EXPECT_EQ(nota.DataEmissaoRps, QDateTime(QDate(2017, 5, 9), QTime(0, 0)));
    EXPECT_EQ(nota.Tomador.IdentificacaoTomador.CpfCnpj, "11144477735");
    EXPECT_EQ(nota.Tomador.Endereco.UF, "RO");
    EXPECT_EQ(nota.Tomador.Endereco.Numero, "7");
}

// The converters report through ok whether the code was known and return a usable value either
// way. Callers must look at ok, because the returned value alone does not show that a code was
// rejected.
TEST(LeituraDeNotas, AgiliCodes)
{
    bool ok = true;
    EXPECT_EQ(StrToTipoRPSAgili(ok, "-1"), trRPS);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToSimNaoAgili(ok, "S"), snSim);
    EXPECT_FALSE(ok);
    // Follows a rejected code, so ok is false on entry. A known code must set it back to true, not
    // merely leave it alone.
    EXPECT_EQ(StrToSimNaoAgili(ok, "0"), snNao);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToResponsavelRetencaoAgili(ok, "-2"), rtPrestador);
    EXPECT_EQ(StrToRegimeEspecialTributacaoAgili(ok, "-6"), retMicroempresarioEmpresaPP);
    EXPECT_EQ(StrToExigibilidadeISSAgili(ok, "-7"), exiSuspensaProcessoAdministrativo);
    // The code -3 has no entry, though -6 does: the table has gaps, so codes cannot be converted
    // by arithmetic. The fallback is retNenhum.
    EXPECT_EQ(StrToRegimeEspecialTributacaoAgili(ok, "-3"), retNenhum);
    EXPECT_FALSE(ok);
}

TEST(LeituraDeNotas, InfiscVersion11AnnulledIsCancelled)
{
    const test::Lido lido = Ler(test::Nota("infisc_v11.xml"), proInfiscv11);
    ASSERT_TRUE(lido.ok);
    const TNFSe& nota = lido.nota;
    EXPECT_EQ(nota.Numero, "880");
    EXPECT_EQ(nota.InfID.ID, "123456");
    EXPECT_EQ(nota.DataEmissao, QDateTime(QDate(2017, 11, 30), QTime(14, 5)));
    EXPECT_EQ(nota.Competencia, "2017-11-30");
    // Annulled: cancelled, and the "no" of the cancellation flag does not undo it.
    EXPECT_EQ(nota.Status, srCancelado);
    EXPECT_EQ(nota.Cancelada, snSim);
    EXPECT_EQ(nota.MotivoCancelamento, "Emitida em duplicidade");
    EXPECT_EQ(nota.Prestador.InscricaoEstadual, "1234567890");
    EXPECT_EQ(nota.PrestadorServico.IdentificacaoPrestador.Cnpj, "11222333000181");
    // The expected name is looked up in the same municipality table by IBGE code, so this does not
    // depend on how the table spells it. The taker's city name, by contrast, stays empty.
    EXPECT_EQ(nota.PrestadorServico.Endereco.xMunicipio, municipios::CodIBGEToNomeMunicipio(4314902));
    EXPECT_EQ(nota.Tomador.IdentificacaoTomador.CpfCnpj, "11144477735");
    EXPECT_EQ(nota.Tomador.Endereco.xMunicipio, "");
    ASSERT_EQ(nota.Servico.ItemServico.size(), 2u);
    EXPECT_EQ(nota.Servico.ItemServico[0].Discriminacao, "101 - Consultoria");
    EXPECT_EQ(nota.Servico.ItemServico[0].CodLCServ, "1401");
    EXPECT_EQ(nota.Servico.ItemServico[0].ValorISSST, Currency(2));
    EXPECT_EQ(nota.Servico.ItemServico[1].ValorTotal, Currency(20));
    EXPECT_EQ(nota.Servico.Valores.ValorIssRetido, Currency(12.5));
    // The withheld amount of 12.50 and the withholding flag have to agree.
    EXPECT_EQ(nota.Servico.Valores.IssRetido, stRetencao);
    EXPECT_EQ(nota.Servico.Valores.ValorIr, Currency(1.5));
    // The carrier's city code is a number, while the service's CodigoMunicipio below holds the
    // same code as text.
    EXPECT_EQ(nota.Transportadora.cMunTrans, 4314902);
    EXPECT_EQ(nota.Transportadora.vTipoFreteTrans, tfTomador);
    ASSERT_EQ(nota.CondicaoPagamento.Parcelas.size(), 2u);
    EXPECT_EQ(nota.CondicaoPagamento.Parcelas[1].Valor, Currency(47.5));
    EXPECT_EQ(nota.OutrasInformacoes, "abcdef");
    EXPECT_EQ(nota.Servico.CodigoMunicipio, "4314902");

    // A plain "no" of both leaves the note valid.
    QByteArray valida = test::Nota("infisc_v11.xml");
    // Changes one flag in a copy of the document. If the text were not found, replace would change
    // nothing and the note would still read as cancelled, so the expectation below would fail.
    valida.replace("<anulada>S</anulada>", "<anulada>N</anulada>");
    EXPECT_EQ(Ler(valida, proInfiscv11).nota.Cancelada, snNao);
}

TEST(LeituraDeNotas, InfiscVersion10)
{
    const test::Lido lido = Ler(test::Nota("infisc_v10.xml"), proInfisc);
    ASSERT_TRUE(lido.ok);
    const TNFSe& nota = lido.nota;
    EXPECT_EQ(nota.Numero, "55");
    EXPECT_EQ(nota.NaturezaOperacao, no2);
    EXPECT_EQ(nota.Status, srNormal);
    EXPECT_EQ(nota.Cancelada, snNao);
    EXPECT_EQ(nota.PrestadorServico.Contato.Telefone, "5133334444");
    EXPECT_EQ(nota.Tomador.IdentificacaoTomador.CpfCnpj, "99888777000100");
    ASSERT_EQ(nota.Servico.ItemServico.size(), 1u);
    EXPECT_EQ(nota.Servico.ItemServico[0].ValorPis, Currency(0.65));
    // Withheld: the tax is due where the taker is.
    EXPECT_EQ(nota.Servico.MunicipioIncidencia, 4305108);
    EXPECT_EQ(nota.OutrasInformacoes, "Entregue na oficina");
    // An NFS-e element without content must be reported through ok as unread, not returned as an
    // empty note.
    EXPECT_FALSE(Ler("<Nfse><NFS-e/></Nfse>", proInfisc).ok);
}

TEST(LeituraDeNotas, ISSDSF)
{
    const test::Lido lido = Ler(test::Nota("issdsf.xml"), proIssDSF);
    ASSERT_TRUE(lido.ok);
    const TNFSe& nota = lido.nota;
    EXPECT_EQ(nota.Numero, "4471");
    EXPECT_EQ(nota.CodigoVerificacao, "ZXC-77");
    EXPECT_EQ(nota.DataEmissao, QDateTime(QDate(2017, 3, 6), QTime(10, 0)));
    // Year and month without a separator. The form of Competencia varies by family: Agili gives
    // 05/2017 and Infisc 2017-11-30.
    EXPECT_EQ(nota.Competencia, "201703");
    EXPECT_EQ(nota.Status, srCancelado);
    EXPECT_EQ(nota.InfID.ID, "123");
    EXPECT_EQ(nota.Tomador.Endereco.CodigoMunicipio, "3550308");
    EXPECT_EQ(nota.Tomador.Endereco.UF, "SP");
    EXPECT_EQ(nota.Tomador.Contato.Telefone, "1198765432");
    EXPECT_EQ(nota.Servico.CodigoMunicipio, "3550308");
    EXPECT_EQ(nota.Servico.Valores.IssRetido, stRetencao);
    EXPECT_EQ(nota.NaturezaOperacao, no2); // rendered away from a provider's city that the note does not give
    EXPECT_EQ(nota.DeducaoMateriais, snSim);
    EXPECT_EQ(nota.Servico.Operacao, toComDeducaoMateriais);
    EXPECT_EQ(nota.Servico.Tributacao, ttTributavel);
    ASSERT_EQ(nota.Servico.Deducao.size(), 1u);
    EXPECT_EQ(nota.Servico.Deducao[0].DeducaoPor, dpPercentual);
    EXPECT_EQ(nota.Servico.Deducao[0].TipoDeducao, tdMateriais);
    ASSERT_EQ(nota.Servico.ItemServico.size(), 3u);
    EXPECT_EQ(nota.Servico.ItemServico[1].Tributavel, snNao);
    // Services, net value and base are all 60.00, even though the note has a deduction entry and
    // its second line is not taxable.
    EXPECT_EQ(nota.Servico.Valores.ValorServicos, Currency(60));
    EXPECT_EQ(nota.Servico.Valores.ValorLiquidoNfse, Currency(60));
    EXPECT_EQ(nota.Servico.Valores.BaseCalculo, Currency(60));
    EXPECT_EQ(nota.MotivoCancelamento, "Valor errado");
}

TEST(LeituraDeNotas, SP)
{
    const test::Lido lido = Ler(test::Nota("sp.xml"), proSP);
    ASSERT_TRUE(lido.ok);
    const TNFSe& nota = lido.nota;
    EXPECT_EQ(nota.Numero, "901");
    EXPECT_EQ(nota.CodigoVerificacao, "QW12ER34");
    EXPECT_EQ(nota.NumeroLote, "77");
    // The batch number and the protocol carry the same value, so code that looks a note up by
    // either finds 77.
    EXPECT_EQ(nota.Protocolo, "77");
    EXPECT_EQ(nota.DataEmissao, QDateTime(QDate(2026, 3, 10), QTime(9, 15)));
    EXPECT_EQ(nota.Status, srCancelado);
    EXPECT_EQ(nota.Cancelada, snSim);
    EXPECT_EQ(nota.NfseCancelamento.DataHora, QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    EXPECT_EQ(nota.Servico.Valores.ValorDeducoes, Currency(4));
    EXPECT_EQ(nota.Servico.Valores.ValorPis, Currency(0.65));
    EXPECT_EQ(nota.Servico.Valores.ValorCsll, Currency(1));
    EXPECT_EQ(nota.ValorCredito, Currency(0.5));
    EXPECT_EQ(nota.TipoTributacaoRPS, ttTribnoMunSuspensa);
    EXPECT_EQ(nota.OptanteSimplesNacional, snNao);
    EXPECT_EQ(nota.ValoresNfse.BaseCalculo, Currency(100));
    // The net stays at 100.00, equal to the base, although the note lists PIS of 0.65 and CSLL of
    // 1.00. These amounts are not subtracted for this provider.
    EXPECT_EQ(nota.Servico.Valores.ValorLiquidoNfse, Currency(100));
    // A note's rate stands as the provider wrote it.
    EXPECT_EQ(nota.Servico.Valores.Aliquota, Currency(0.05));
    EXPECT_EQ(nota.Servico.Valores.IssRetido, stNormal);
    EXPECT_EQ(nota.Servico.ItemListaServico, "1401");
    EXPECT_EQ(nota.InfID.ID, "123A");
    EXPECT_EQ(nota.PrestadorServico.IdentificacaoPrestador.Cnpj, "11222333000181");
    EXPECT_EQ(nota.PrestadorServico.Endereco.TipoLogradouro, "R");
    // The issuer's city gets a name, while the taker's is expected to stay empty further down.
    EXPECT_EQ(nota.PrestadorServico.Endereco.xMunicipio, "Sao Paulo/SP");
    EXPECT_EQ(nota.Tomador.IdentificacaoTomador.CpfCnpj, "11144477735");
    EXPECT_EQ(nota.Tomador.Endereco.xMunicipio, "");
    // Validity is all that is checked, as no fixed time of receipt is expected here, unlike the
    // midnight that Governa and CONAM give.
    EXPECT_TRUE(nota.dhRecebimento.isValid());
}

// The date and reason of the cancellation must be accompanied by both the Status and the Cancelada
// flag, since callers may test either one.
TEST(LeituraDeNotas, EquiplanoCancellationMarksTheNoteCancelled)
{
    const test::Lido lido = Ler(test::Nota("equiplano.xml"), proEquiplano);
    ASSERT_TRUE(lido.ok);
    const TNFSe& nota = lido.nota;
    EXPECT_EQ(nota.Numero, "321");
    EXPECT_EQ(nota.CodigoVerificacao, "A1B2C3");
    EXPECT_EQ(nota.DataEmissao, QDateTime(QDate(2026, 3, 10), QTime(9, 15)));
    EXPECT_EQ(nota.IdentificacaoRps.Numero, "123");
    EXPECT_EQ(nota.NfseCancelamento.DataHora, QDateTime(QDate(2026, 3, 12), QTime(16, 0)));
    EXPECT_EQ(nota.MotivoCancelamento, "Servico nao prestado");
    EXPECT_EQ(nota.Status, srCancelado);
    EXPECT_EQ(nota.Cancelada, snSim);
}

TEST(LeituraDeNotas, GovernaIsWorthTheSumOfItsLines)
{
    const test::Lido lido = Ler(test::Nota("governa.xml"), proGoverna);
    ASSERT_TRUE(lido.ok);
    const TNFSe& nota = lido.nota;
    EXPECT_EQ(nota.Numero, "600");
    EXPECT_EQ(nota.Prestador.InscricaoMunicipal, "12345");
    EXPECT_EQ(nota.Prestador.ChaveAcesso, "0123456789");
    EXPECT_EQ(nota.CodigoVerificacao, "XK9");
    EXPECT_EQ(nota.PrestadorServico.IdentificacaoPrestador.Cnpj, "11222333000181");
    EXPECT_EQ(nota.Servico.Valores.ValorPis, Currency(0.65));
    EXPECT_EQ(nota.DataEmissao, QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    // The same day as the issue date above, in ISO form.
    EXPECT_EQ(nota.Competencia, "2026-03-10");
    EXPECT_EQ(nota.dhRecebimento, kMeiaNoite);
    ASSERT_EQ(nota.Servico.ItemServico.size(), 2u);
    EXPECT_EQ(nota.Servico.ItemServico[0].ValorTotal, Currency(21));
    EXPECT_EQ(nota.Servico.ItemServico[1].ValorTotal, Currency(4));
    // The two lines of 21.00 and 4.00 add up to 25.00, and the net value takes the same sum. A
    // line lost or counted twice would show in both totals.
    EXPECT_EQ(nota.Servico.Valores.ValorServicos, Currency(25));
    EXPECT_EQ(nota.Servico.Valores.ValorLiquidoNfse, Currency(25));
}

TEST(LeituraDeNotas, CONAM)
{
    const test::Lido lido = Ler(test::Nota("conam.xml"), proCONAM);
    ASSERT_TRUE(lido.ok);
    const TNFSe& nota = lido.nota;
    EXPECT_EQ(nota.Numero, "1500");
    EXPECT_EQ(nota.SeriePrestacao, "E");
    EXPECT_EQ(nota.DataEmissao, QDateTime(QDate(2017, 3, 5), QTime(0, 0)));
    EXPECT_EQ(nota.Competencia, "03/2017");
    EXPECT_EQ(nota.OptanteSimplesNacional, snSim);
    // Opting for Simples Nacional does not imply a known date: the date stays invalid, so check it
    // before use.
    EXPECT_FALSE(nota.DataOptanteSimplesNacional.isValid());
    EXPECT_EQ(nota.Servico.Valores.IssRetido, stRetencao);
    EXPECT_EQ(nota.Servico.Valores.ValorIssRetido, Currency(15));
    // When the ISS is withheld, the amount goes to ValorIssRetido and ValorIss stays zero, so
    // adding the two does not count the tax twice.
    EXPECT_EQ(nota.Servico.Valores.ValorIss, Currency());
    // PIS of 1.95 at 0.65 per cent corresponds to services of 300.00. Taking off the withheld ISS
    // of 15.00 leaves 285.00, so PIS is not deducted from the net.
    EXPECT_EQ(nota.Servico.Valores.ValorLiquidoNfse, Currency(285));
    EXPECT_EQ(nota.ValoresNfse.ValorLiquidoNfse, Currency(285));
    EXPECT_EQ(nota.Servico.Valores.ValorPis, Currency(1.95));
    EXPECT_EQ(nota.Servico.Valores.AliquotaPis, Currency(0.65));
    EXPECT_EQ(nota.Tomador.IdentificacaoTomador.CpfCnpj, "11144477735");
    EXPECT_EQ(nota.Situacao, "1");
    EXPECT_EQ(nota.InfID.ID, "123A");
    EXPECT_EQ(nota.dhRecebimento, kMeiaNoite);
}

} // namespace
} // namespace velvora::nfse
