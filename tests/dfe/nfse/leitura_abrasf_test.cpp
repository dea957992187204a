/*
 * Checks the ABRASF readers of both layout versions against two kinds of input. The first
 * namespace block mainly works as a round trip: a model note is filled, Escrever turns it into XML
 * for one layout and provider, Ler parses that XML for the same provider, and the result is
 * compared with the model or with literals. The second block reads issued notes, two from stored
 * documents and one inline, where derived totals, cancellation and the precedence between groups
 * matter. The tests share no mutable state, so they can run in any order.
 */
#include "leitura_de_teste.h"

namespace velvora::nfse {
namespace {

using test::Ler;

// Sets the writer options that these tests have in common and leaves note, layout and provider to
// the caller. The callback captures leiaute by reference, so test::Escrever has to run it before
// returning.
test::Escrito Escrever(const TNFSe& nota, TLayOutXML leiaute, TnfseProvedor provedor)
{
    return test::Escrever(nota, leiaute, provedor, [&](TNFSeWClass& escritor) {
        escritor.Identificador = "Id";
        escritor.URL = "http://nfse.example.invalid/nfse.xsd";
        // Version 1 gets a namespace prefix; any other layout value falls into the empty branch.
        escritor.Prefixo4 = leiaute == loABRASFv1 ? "ns4:" : "";
    });
}

/// What both ABRASF readers read back of the full RPS: its number and, of the amounts that they list, those that
/// the provider's writer wrote. Two providers write the service's lines in place of its group, one of them with
/// the note's totals beside them.
void EsperarRpsCompleto(const TNFSe& lida, TnfseProvedor provedor, const QByteArray& xml)
{
    // Built anew instead of being passed in, so this helper fits XML written from an unchanged
    // RpsCompleto(). A caller that altered amounts first would be compared with the wrong ones.
    const TNFSe escrita = test::RpsCompleto();
    SCOPED_TRACE(test::NomeDe(provedor));
    EXPECT_EQ(lida.IdentificacaoRps.Numero, escrita.IdentificacaoRps.Numero);
    EXPECT_EQ(lida.IdentificacaoRps.Serie, escrita.IdentificacaoRps.Serie);
    EXPECT_EQ(lida.InfID.ID, "123A");
    // The raw XML decides whether an optional field is compared, because providers leave out
    // different elements. The match is on the bare tag: an element with a prefix or attributes
    // does not match, and its comparison is skipped. Just the day is compared, so a writer may
    // drop the time.
    if (xml.contains("<DataEmissao>")) {
        EXPECT_EQ(lida.DataEmissao.date(), escrita.DataEmissao.date());
    }
    const TValores& valores = lida.Servico.Valores;
    const TValores& escritos = escrita.Servico.Valores;
    if (Entre(provedor, {profintelISS, proSystemPro})) {
        // The size is asserted before index 1 is used. A failed ASSERT returns from this helper
        // alone, which is why the helper must be void, and the caller's loop goes on to the next
        // provider.
        ASSERT_EQ(lida.Servico.ItemServico.size(), 2u);
        EXPECT_EQ(lida.Servico.ItemServico[1].ValorServicos, escrita.Servico.ItemServico[1].ValorServicos);
        EXPECT_EQ(lida.Servico.ItemServico[1].Aliquota, escrita.Servico.ItemServico[1].Aliquota);
        if (provedor == profintelISS) {
            EXPECT_EQ(valores.ValorServicos, escritos.ValorServicos);
            EXPECT_EQ(valores.ValorIss, escritos.ValorIss);
        }
    } else {
        // Service value and PIS are required of the remaining providers whatever the XML holds,
        // while ISS and rate are compared if their tags are present. A provider added to either
        // family has to write the first two or get a branch of its own.
        EXPECT_EQ(valores.ValorServicos, escritos.ValorServicos);
        EXPECT_EQ(valores.ValorPis, escritos.ValorPis);
        if (xml.contains("<ValorIss>")) {
            EXPECT_EQ(valores.ValorIss, escritos.ValorIss);
        }
        if (xml.contains("<Aliquota>")) {
            EXPECT_EQ(valores.Aliquota, escritos.Aliquota);
        }
    }
    if (xml.contains("<ItemListaServico>")) {
        // For proRJ and proSisPMJP the list code comes back as bare digits, 1401, and the reader
        // does not restore the point. Code that compares service codes across providers has to
        // allow for both forms.
        EXPECT_EQ(lida.Servico.ItemListaServico, Entre(provedor, {proRJ, proSisPMJP}) ? "1401" : "14.01");
    }
    EXPECT_EQ(lida.Tomador.IdentificacaoTomador.CpfCnpj, "11144477735");
    // The ampersand must be escaped on writing and unescaped on reading, so a step left out or
    // done twice shows here.
    EXPECT_EQ(lida.Tomador.RazaoSocial, "A & B Ltda");
    EXPECT_EQ(lida.Tomador.Endereco.CodigoMunicipio, "3550308");
    EXPECT_EQ(lida.Tomador.Endereco.xMunicipio, "Sao Paulo/SP");
}

// Each provider is read by the reader set up for the provider that wrote the XML. The lists come
// from DaFamilia, so a provider added there is tested without a change here, as long as the
// expectations in EsperarRpsCompleto hold for it.
TEST(LeituraABRASF, EveryProviderReadsBackTheRpsItsWriterWrote)
{
    for (const TLayOutXML leiaute : {loABRASFv1, loABRASFv2}) {
        for (const TnfseProvedor provedor : test::DaFamilia(leiaute)) {
            const QByteArray xml = Escrever(test::RpsCompleto(), leiaute, provedor).xml;
            const test::Lido lido = Ler(xml, provedor);
            // An EXPECT, so that a rejected document is reported under its provider's name and the
            // loop still reaches the others.
            EXPECT_TRUE(lido.ok) << test::NomeDe(provedor);
            EsperarRpsCompleto(lido.nota, provedor, xml);
        }
    }
}

TEST(LeituraABRASF, TheVersion1RpsKeepsItsValuesAndGroups)
{
    // The optional groups are added to the shared note here. Amounts not set in this test, such as
    // the net value of 221.37, come from RpsCompleto(), so a change to that helper must be carried
    // into the literals below.
    TNFSe nota = test::RpsCompleto();
    nota.RpsSubstituido = {"122", "A", trRPS};
    nota.IntermediarioServico = {.RazaoSocial = "Agencia & Cia", .CpfCnpj = "11222333000181"};
    nota.ConstrucaoCivil = {.CodigoObra = "OB-1", .Art = "ART 9"};
    nota.Servico.Valores.IssRetido = stRetencao;
    const TNFSe lida = Ler(Escrever(nota, loABRASFv1, proABRASFv1).xml, proABRASFv1).nota;
    const TValores& valores = lida.Servico.Valores;
    EXPECT_EQ(valores.ValorDeducoes, Currency(10));
    EXPECT_EQ(valores.ValorPis, Currency(1.63));
    EXPECT_EQ(valores.ValorLiquidoNfse, Currency(221.37));
    EXPECT_EQ(valores.BaseCalculo, Currency(240));
    EXPECT_EQ(valores.IssRetido, stRetencao);
    // Date and time are both compared, unlike the day alone in EsperarRpsCompleto, so the time of
    // day has to survive the round trip for this provider.
    EXPECT_EQ(lida.DataEmissao, nota.DataEmissao);
    EXPECT_EQ(lida.RegimeEspecialTributacao, retMicroempresaMunicipal);
    EXPECT_EQ(lida.OptanteSimplesNacional, snNao);
    EXPECT_EQ(lida.RpsSubstituido.Numero, "122");
    EXPECT_EQ(lida.IntermediarioServico.RazaoSocial, "Agencia & Cia");
    EXPECT_EQ(lida.IntermediarioServico.CpfCnpj, "11222333000181");
    EXPECT_EQ(lida.ConstrucaoCivil.Art, "ART 9");
    EXPECT_EQ(lida.Prestador.Cnpj, "11222333000181");
    EXPECT_EQ(lida.Tomador.Endereco.Endereco, "Avenida <Paulista>");
    EXPECT_EQ(lida.Tomador.Contato.Email, "compras@example.invalid");

    // Absent codes read as the first of their tables.
    const TNFSe vazia = Ler("<Rps><InfRps><Servico><Valores></Valores></Servico></InfRps></Rps>", proABRASFv1).nota;
    // Absence therefore reads as yes: ISS withheld, Simples Nacional opted for, cultural incentive
    // granted. Code that uses these fields cannot tell a missing element from an explicit first
    // code.
    EXPECT_EQ(vazia.Servico.Valores.IssRetido, stRetencao);
    EXPECT_EQ(vazia.OptanteSimplesNacional, snSim);
    EXPECT_EQ(vazia.IncentivadorCultural, snSim);
}

// One enriched note goes through five providers. The groups checked before the conditions are
// required of all five; state registration, service lines and payment terms are checked just for
// the providers named in each condition.
TEST(LeituraABRASF, TheVersion1ReaderTakesTheGroupsThatEachProvidersWriterAdds)
{
    TNFSe nota = test::RpsCompleto();
    nota.Tomador.IdentificacaoTomador.InscricaoEstadual = "110042490114";
    // Positional initialisation: the condition, the number of instalments, then one instalment
    // with its number, due date and amount. The null QTime becomes midnight because the date is
    // valid.
    nota.CondicaoPagamento = {cpAPrazo, 1, {{1, QDateTime(QDate(2026, 4, 9), QTime()), Currency(250)}}};
    nota.ConstrucaoCivil = {.CodigoObra = "OB-1", .Art = "ART 9"};
    for (const TnfseProvedor provedor : {proBetha, proSimplISS, proISSNET, proNFSeBrasil, proGINFES}) {
        SCOPED_TRACE(test::NomeDe(provedor));
        const TNFSe lida = Ler(Escrever(nota, loABRASFv1, provedor).xml, provedor).nota;
        EXPECT_EQ(lida.ConstrucaoCivil.CodigoObra, "OB-1");
        EXPECT_EQ(lida.Tomador.Contato.Telefone, "11987654321");
        EXPECT_EQ(lida.Prestador.Cnpj, "11222333000181");
        EXPECT_EQ(lida.Tomador.Endereco.UF, "SP");
        if (Entre(provedor, {proBetha, proSimplISS})) {
            EXPECT_EQ(lida.Tomador.IdentificacaoTomador.InscricaoEstadual, "110042490114");
        }
        if (provedor == proSimplISS) {
            // Here ASSERT stops the whole test, not one pass of the loop: a wrong count for
            // proSimplISS would leave proISSNET, proNFSeBrasil and proGINFES unchecked in that
            // run.
            ASSERT_EQ(lida.Servico.ItemServico.size(), 2u);
            EXPECT_EQ(lida.Servico.ItemServico[1].ValorUnitario, Currency(50));
        }
        if (provedor == proBetha) {
            EXPECT_EQ(lida.CondicaoPagamento.Condicao, cpAPrazo);
            EXPECT_EQ(lida.CondicaoPagamento.QtdParcela, 1);
            ASSERT_EQ(lida.CondicaoPagamento.Parcelas.size(), 1u);
            EXPECT_EQ(lida.CondicaoPagamento.Parcelas[0].DataVencimento.date(), QDate(2026, 4, 9));
            EXPECT_EQ(lida.CondicaoPagamento.Parcelas[0].Valor, Currency(250));
        }
    }
}

// The model holds a rate as a percentage, 2.5 for 2.5 per cent, whereas a document may carry it as
// a fraction such as 0.025. The reader has to undo its own provider's scaling for an RPS; a wrong
// factor would give 0.025 or 250 here.
TEST(LeituraABRASF, TheRateThatAWriterScaledIsReadBackAsTheModelHoldsIt)
{
    for (const TnfseProvedor provedor : {proGINFES, proRJ, proPublica, proNFSeBrasil, proBetha}) {
        TNFSe nota = test::RpsCompleto();
        nota.Servico.Valores.Aliquota = Currency(2.5);
        const TNFSe lida = Ler(Escrever(nota, loABRASFv1, provedor).xml, provedor).nota;
        EXPECT_EQ(lida.Servico.Valores.Aliquota, Currency(2.5)) << test::NomeDe(provedor);
    }
}

TEST(LeituraABRASF, TheVersion2RpsReadsEveryServiceLineAndAPersonAsIssuer)
{
    TNFSe nota = test::RpsCompleto();
    // An eleven-digit CPF placed in the Cnpj field, with punctuation. It must come back from the
    // same field as digits alone, so the reader cannot assume that an issuer has a fourteen-digit
    // CNPJ.
    nota.Prestador.Cnpj = "111.444.777-35";
    // The shared note has two lines, so this appends nine copies of the first one. The second
    // original line stays at index 1.
    nota.Servico.ItemServico.resize(11, nota.Servico.ItemServico.front());
    nota.Servico.ItemServico.back().Descricao = "A décima primeira";
    for (const TnfseProvedor provedor : {profintelISS, proSystemPro}) {
        const test::Escrito escrito = Escrever(nota, loABRASFv2, provedor);
        const TNFSe lida = Ler(escrito.xml, provedor).nota;
        ASSERT_EQ(lida.Servico.ItemServico.size(), 11u) << test::NomeDe(provedor);
        EXPECT_EQ(lida.Servico.ItemServico.back().Descricao, "Troca de placa & lacre");
        EXPECT_EQ(lida.Servico.ItemServico.front().ValorServicos, Currency(200));
        EXPECT_EQ(lida.Prestador.Cnpj, "11144477735");
    }

    const TNFSe lida = Ler(Escrever(nota, loABRASFv2, proABRASFv2).xml, proABRASFv2).nota;
    EXPECT_EQ(lida.Prestador.Cnpj, "11144477735");
    // The issuer is spread over two members: its document number is checked in Prestador, its
    // municipal registration in PrestadorServico.
    EXPECT_EQ(lida.PrestadorServico.IdentificacaoPrestador.InscricaoMunicipal, "12345");
    EXPECT_EQ(lida.Competencia, "2026-03-09");
    EXPECT_EQ(lida.RegimeEspecialTributacao, retMicroempresaMunicipal);
    EXPECT_EQ(lida.IncentivadorCultural, snNao);
    EXPECT_EQ(lida.Servico.CodigoPais, 1058);
    EXPECT_EQ(lida.Servico.MunicipioIncidencia, 3550308);
    EXPECT_EQ(lida.Servico.Valores.ValorCsll, Currency(2.5));
}

// Five providers with differing version 2 output must fill the same model fields, so the
// expectations before the proTecnos condition hold for all of them.
TEST(LeituraABRASF, TheVersion2ReaderTakesTheGroupsThatEachProvidersWriterAdds)
{
    TNFSe nota = test::RpsCompleto();
    nota.IntermediarioServico = {
        .RazaoSocial = "Agente & Cia", .CpfCnpj = "11.222.333/0001-81", .InscricaoMunicipal = "77"};
    nota.ConstrucaoCivil = {.CodigoObra = "OB-1", .Art = "ART 9"};
    nota.RpsSubstituido = {"122", "A", trRPS};
    // Set to 3 against the conditionless discount of 1 that the shared note brings. Because the
    // two amounts differ, a reader that mixed up the discounts would fail below.
    nota.Servico.Valores.DescontoCondicionado = Currency(3);
    nota.Servico.NumeroProcesso = "P-1";
    // The discounts in both orders, the intermediary's two documents, Tecnos's wrappers and its own fields.
    for (const TnfseProvedor provedor : {proABRASFv2, proBethav2, proVirtual, ProTecnos, proVersaTecnologia}) {
        SCOPED_TRACE(test::NomeDe(provedor));
        const TNFSe lida = Ler(Escrever(nota, loABRASFv2, provedor).xml, provedor).nota;
        EXPECT_EQ(lida.IntermediarioServico.RazaoSocial, "Agente & Cia");
        // Written with punctuation and read back as digits alone.
        EXPECT_EQ(lida.IntermediarioServico.CpfCnpj, "11222333000181");
        EXPECT_EQ(lida.IntermediarioServico.InscricaoMunicipal, "77");
        EXPECT_EQ(lida.ConstrucaoCivil.Art, "ART 9");
        EXPECT_EQ(lida.RpsSubstituido.Numero, "122");
        EXPECT_EQ(lida.Servico.Valores.DescontoIncondicionado, Currency(1));
        EXPECT_EQ(lida.Servico.Valores.DescontoCondicionado, Currency(3));
        EXPECT_EQ(lida.Servico.NumeroProcesso, "P-1");
        EXPECT_EQ(lida.Tomador.Contato.Telefone, "11987654321");
        if (provedor == ProTecnos) {
            EXPECT_EQ(lida.PrestadorServico.RazaoSocial, "Oficina Velvora Ltda");
            EXPECT_EQ(lida.OutrasInformacoes, "Pedido \"7\" <urgente>");
            // Competencia is text, not a date: this provider yields day, month, year and time,
            // while proABRASFv2 yields 2026-03-09 for the same shared note. It has to be
            // interpreted by provider.
            EXPECT_EQ(lida.Competencia, "09/03/2026 14:30:05");
        }
    }
}

TEST(LeituraABRASF, SomeProvidersWithholdTheIssItself)
{
    // The first element fixes the pair type for the list, and the second braces convert to it.
    // Code 1 stands for withheld and code 2 for not withheld.
    for (const auto& [codigo, retido] : {std::pair{"1", Currency(12)}, {"2", Currency()}}) {
        const QByteArray xml =
            QString("<Rps><InfDeclaracaoPrestacaoServico><Servico><Valores><ValorIss>12.00</ValorIss>"
                    "<ValorIssRetido>99</ValorIssRetido></Valores><IssRetido>%1</IssRetido>"
                    "</Servico></InfDeclaracaoPrestacaoServico></Rps>")
                .arg(codigo)
                .toUtf8();
        // proISSe ignores the stated 99 and follows the code: with 1 the withheld amount is the
        // ISS itself, 12.00, and with 2 it is zero.
        EXPECT_EQ(Ler(xml, proISSe).nota.Servico.Valores.ValorIssRetido, retido) << codigo;
        // The plain ABRASF reader keeps the stated 99 under both codes, so the rule above must
        // stay tied to the provider.
        EXPECT_EQ(Ler(xml, proABRASFv2).nota.Servico.Valores.ValorIssRetido, Currency(99)) << codigo;
    }
}

} // namespace
} // namespace velvora::nfse

namespace velvora::nfse {
namespace {

TEST(LeituraABRASF, TheVersion1NoteIsReadFieldByField)
{
    // The provider argument selects the reading rules, so the same document read for another
    // provider need not give these values.
    const test::Lido lido = test::Ler(test::Nota("abrasf_v1.xml"), proGINFES);
    ASSERT_TRUE(lido.ok);
    const TNFSe& nota = lido.nota;
    EXPECT_EQ(nota.InfID.ID, "nfse2026000042");
    EXPECT_EQ(nota.Numero, "2026000042");
    EXPECT_EQ(nota.CodigoVerificacao, "AB12-CD34");
    EXPECT_EQ(nota.DataEmissao, QDateTime(QDate(2026, 3, 10), QTime(9, 15)));
    EXPECT_EQ(nota.DataEmissaoRps, QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
    EXPECT_EQ(nota.NaturezaOperacao, no2);
    EXPECT_EQ(nota.RegimeEspecialTributacao, retMicroempresaMunicipal);
    EXPECT_EQ(nota.OptanteSimplesNacional, snNao);
    EXPECT_EQ(nota.IncentivadorCultural, snNao);
    EXPECT_EQ(nota.Competencia, "2026-03-01");
    EXPECT_EQ(nota.NfseSubstituida, "2026000040");
    EXPECT_EQ(nota.OutrasInformacoes, "Pedido 7 & lacre");
    EXPECT_EQ(nota.ValorCredito, Currency(0.5));
    EXPECT_EQ(nota.IdentificacaoRps.Numero, "123");
    EXPECT_EQ(nota.IdentificacaoRps.Serie, "A");

    const TDadosServico& servico = nota.Servico;
    EXPECT_EQ(servico.ItemListaServico, "14.01");
    EXPECT_EQ(servico.CodigoCnae, "4520001");
    EXPECT_EQ(servico.Discriminacao, "Troca de placa");
    EXPECT_EQ(servico.CodigoMunicipio, "3550308");
    EXPECT_EQ(servico.Valores.ValorServicos, Currency(250));
    EXPECT_EQ(servico.Valores.ValorCsll, Currency(2.5));
    EXPECT_EQ(servico.Valores.IssRetido, stNormal);
    // A note's rate stands as the provider wrote it.
    EXPECT_EQ(servico.Valores.Aliquota, Currency(0.05));
    // The totals that the note leaves out are derived.
    EXPECT_EQ(servico.Valores.ValorLiquidoNfse, Currency(250 - 1 - 1.63 - 7.5 - 3 - 2 - 2.5));
    EXPECT_EQ(servico.Valores.BaseCalculo, Currency(239));

    EXPECT_EQ(nota.PrestadorServico.RazaoSocial, "Oficina Velvora Ltda");
    EXPECT_EQ(nota.PrestadorServico.IdentificacaoPrestador.Cnpj, "11222333000181");
    EXPECT_EQ(nota.PrestadorServico.Endereco.xMunicipio, "Sao Paulo/SP");
    EXPECT_EQ(nota.PrestadorServico.Contato.Email, "oficina@example.invalid");
    EXPECT_EQ(nota.Tomador.IdentificacaoTomador.CpfCnpj, "11144477735");
    EXPECT_EQ(nota.Tomador.RazaoSocial, "A & B Ltda");
    // A six-character city code is completed, and the taker without a state takes the provider's.
    EXPECT_EQ(nota.Tomador.Endereco.CodigoMunicipio, "3505030");
    EXPECT_EQ(nota.Tomador.Endereco.UF, "SP");
    EXPECT_EQ(nota.Tomador.Contato.Telefone, "11987654321");
    EXPECT_EQ(nota.IntermediarioServico.CpfCnpj, "99888777000100");
    EXPECT_EQ(nota.OrgaoGerador.Uf, "SP");
    EXPECT_EQ(nota.ConstrucaoCivil.CodigoObra, "OB-1");

    // A cancellation has to reach several fields at once: the date and code of the request, the
    // Cancelada flag and the Status. Callers may look at either of the last two, so they must
    // agree.
    EXPECT_EQ(nota.NfseCancelamento.DataHora, QDateTime(QDate(2026, 3, 11), QTime(8, 0)));
    EXPECT_EQ(nota.NfseCancelamento.Pedido.CodigoCancelamento, "2");
    EXPECT_EQ(nota.Cancelada, snSim);
    EXPECT_EQ(nota.Status, srCancelado);
    EXPECT_EQ(nota.NfseSubstituidora, "2026000050");
}

TEST(LeituraABRASF, TheVersion2NoteIsReadFieldByField)
{
    const test::Lido lido = test::Ler(test::Nota("abrasf_v2.xml"), proABRASFv2);
    ASSERT_TRUE(lido.ok);
    const TNFSe& nota = lido.nota;
    EXPECT_EQ(nota.Numero, "77");
    EXPECT_EQ(nota.InfID.ID, "n77");
    // The net value is kept twice, here as the note's own total and further down in the service
    // values, and both must show 221.37.
    EXPECT_EQ(nota.ValoresNfse.ValorLiquidoNfse, Currency(221.37));
    EXPECT_EQ(nota.PrestadorServico.RazaoSocial, "Joao Mecanico");
    EXPECT_EQ(nota.PrestadorServico.IdentificacaoPrestador.Cnpj, "11144477735");
    EXPECT_EQ(nota.PrestadorServico.Endereco.CodigoPais, 1058);
    EXPECT_EQ(nota.OrgaoGerador.CodigoMunicipio, "3550308");
    // The declaration's values replace those of InfNfse.
    EXPECT_EQ(nota.Competencia, "2026-03-01");
    EXPECT_EQ(nota.OptanteSimplesNacional, snSim);
    EXPECT_EQ(nota.RegimeEspecialTributacao, retMicroempresarioEmpresaPP);
    EXPECT_EQ(nota.IncentivadorCultural, snNao);
    EXPECT_EQ(nota.DataEmissaoRps, QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
    EXPECT_EQ(nota.IdentificacaoRps.Numero, "123");
    EXPECT_EQ(nota.Servico.ItemListaServico, "14.01");
    EXPECT_EQ(nota.Servico.MunicipioIncidencia, 3550308);
    EXPECT_EQ(nota.Servico.Valores.ValorServicos, Currency(250));
    // Reads as 5 here but as 0.05 in the version 1 note for proGINFES. Users of a note's rate
    // cannot assume one scale.
    EXPECT_EQ(nota.Servico.Valores.Aliquota, Currency(5));
    // The note's base and net value as the note states them, not as the declaration's amounts would give them
    // (239.00 and 247.37).
    EXPECT_EQ(nota.Servico.Valores.BaseCalculo, Currency(240));
    EXPECT_EQ(nota.Servico.Valores.ValorLiquidoNfse, Currency(221.37));
    EXPECT_EQ(nota.IntermediarioServico.CpfCnpj, "55444333000100");
    EXPECT_EQ(nota.IntermediarioServico.InscricaoMunicipal, "98765");
    EXPECT_EQ(nota.IntermediarioServico.RazaoSocial, "Despachante Central Ltda");
    EXPECT_EQ(nota.ConstrucaoCivil.CodigoObra, "OB-2026-17");
    EXPECT_EQ(nota.ConstrucaoCivil.Art, "ART-4411");
    // An issuer that is a person keeps its CPF as the note's issuer.
    EXPECT_EQ(nota.Prestador.Cnpj, "11144477735");
    EXPECT_EQ(nota.Tomador.IdentificacaoTomador.CpfCnpj, "99888777000100");
    EXPECT_EQ(nota.Tomador.Endereco.xMunicipio, "Rio De Janeiro/RJ");
    EXPECT_EQ(nota.Cancelada, snNao);
}

// Guards the precedence rule from the other side: values in the declaration replace those of
// InfNfse, but a missing declaration must not clear them.
TEST(LeituraABRASF, AVersion2NoteWithoutTheDeclarationKeepsWhatInfNfseGave)
{
    const QByteArray xml = "<Nfse><InfNfse><Numero>5</Numero><DataEmissaoRps>2026-03-09</DataEmissaoRps>"
                           "<Competencia>2026-03-01</Competencia><OptanteSimplesNacional>2</OptanteSimplesNacional>"
                           "<RegimeEspecialTributacao>6</RegimeEspecialTributacao>"
                           "<IncentivadorCultural>2</IncentivadorCultural>"
                           "<IdentificacaoRps><Numero>9</Numero></IdentificacaoRps></InfNfse></Nfse>";
    const TNFSe nota = test::Ler(xml, proABRASFv2).nota;
    EXPECT_EQ(nota.Competencia, "2026-03-01");
    // Code 2 is chosen on purpose-fit grounds: it reads as no, whereas an absent code reads as yes
    // in version 1, so an overwrite with that default would be noticed.
    EXPECT_EQ(nota.OptanteSimplesNacional, snNao);
    EXPECT_EQ(nota.RegimeEspecialTributacao, retMicroempresarioEmpresaPP);
    EXPECT_EQ(nota.IncentivadorCultural, snNao);
    // A date without a time reads as midnight.
    EXPECT_EQ(nota.DataEmissaoRps, QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
    EXPECT_EQ(nota.IdentificacaoRps.Numero, "9");
}

} // namespace
} // namespace velvora::nfse
