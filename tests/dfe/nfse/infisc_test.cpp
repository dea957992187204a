/*
 * Checks the XML that the Infisc writer gives for its layouts, which the tests choose by version.
 * NotaInfisc supplies a filled note, each test changes its own copy, and Escrever runs the writer
 * on it. One test compares a whole document with a stored one, and the others look for fragments,
 * where tags written side by side also fix their order.
 */
#include "dfe/nfse/escritores/infisc.h"

#include "rps_de_teste.h"

namespace velvora::nfse {
namespace {

using test::BemFormado;
using test::Escrito;
using testing::Not;
using velvora::test::Contem;

// The provider follows from the version: ve100 goes with proInfisc, and ve110 and ve200 with
// proInfiscv11. The caller's adjustment runs last and so can override the settings made here; an
// empty std::function is skipped because calling one throws.
Escrito Escrever(const TNFSe& nota, TVersaoNFSe versao, const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    return test::Escrever(nota, loInfisc, versao == ve100 ? proInfisc : proInfiscv11, [&](TNFSeWClass& escritor) {
        escritor.Gerador.Opcoes.FormatoAlerta = "%TAG%: %MSG%";
        escritor.VersaoNFSe = versao;
        if (ajustar)
            ajustar(escritor);
    });
}

TNFSe NotaInfisc()
{
    TNFSe nota = test::RpsCompleto();
    nota.Numero = "456";
    nota.SeriePrestacao = "1";
    nota.ChaveNFSe = "431703112223330001815500100000045612345678";
    nota.Prestador.InscricaoEstadual = "0960012345";
    nota.Tomador.IdentificacaoTomador.CpfCnpj = "11144477735";
    nota.Servico.ItemServico[0].CodServ = "1";
    nota.Servico.ItemServico[0].CodLCServ = "1401";
    nota.Servico.ItemServico[1].CodServ = "2";
    nota.Servico.ItemServico[1].CodLCServ = "1401";
    // No sum of the items gives 999, so a writer that copied this field would be caught where the
    // tests expect 250.00 or, without items, 0.00.
    nota.Servico.Valores.BaseCalculo = Currency(999);
    nota.Servico.MunicipioIncidencia = 4303905;
    return nota;
}

TEST(Infisc, VersionOneIsWrittenAsTheLayoutSays)
{
    const Escrito escrito = Escrever(NotaInfisc(), ve100);
    EXPECT_EQ(escrito.xml, test::Esperado("infisc_v10.xml"));
    // The identifier and the file name come from the note's number, 456, and not from the RPS
    // number.
    EXPECT_EQ(escrito.id, "456");
    EXPECT_EQ(escrito.arquivo, "456.xml");
    EXPECT_TRUE(BemFormado(escrito.xml));
}

TEST(Infisc, VersionOneSumsTheItemsAndCutsTheNotes)
{
    TNFSe nota = NotaInfisc();
    nota.Servico.ItemServico.clear();
    // Zero means no city, and the tags with "Praca" are then left out.
    nota.Servico.MunicipioIncidencia = 0;
    nota.OutrasInformacoes = QString(600, 'x');
    nota.EmpreitadaGlobal = EgConstrucaoCivil;
    // The carrier's document alone is enough to bring in its group, with the name as an empty tag.
    nota.Transportadora.xCpfCnpjTrans = "11222333000181";
    const Escrito escrito = Escrever(nota, ve100);
    EXPECT_THAT(escrito.xml, Not(Contem("<det>")));
    EXPECT_THAT(escrito.xml, Not(Contem("Praca")));
    EXPECT_THAT(escrito.xml, Contem("<ISS><vBCISS>0.00</vBCISS><vISS>0.00</vISS>"));
    // Of the 600 characters only the first 100 remain; the other layout splits the same field into
    // blocks of 250 instead.
    EXPECT_THAT(escrito.xml, Contem("<Observacoes><xinf>" + QByteArray(100, 'x') + "</xinf></Observacoes>"));
    EXPECT_THAT(escrito.xml, Contem("</TomS><dadosDaObra>"));
    EXPECT_THAT(escrito.xml, Contem("</dadosDaObra><transportadora><xNomeTrans/>"));

    // Notes made only of blanks count as empty and leave no tag.
    nota.OutrasInformacoes = "   ";
    EXPECT_THAT(Escrever(nota, ve100).xml, Not(Contem("Observacoes")));
}

TEST(Infisc, TheCountOfDigitsMakesTheTakerACpfOrACnpj)
{
    // Punctuation is dropped before the count: eleven digits give a CPF, fourteen a CNPJ, and an
    // empty document an empty CNPJ tag.
    const std::pair<QString, QByteArray> casos[] = {
        {"111.444.777-35", "<TomS><CPF>11144477735</CPF>"},
        {"11.222.333/0001-81", "<TomS><CNPJ>11222333000181</CNPJ>"},
        {"", "<TomS><CNPJ/>"},
    };
    for (const auto& [documento, esperado] : casos)
        for (const TVersaoNFSe versao : {ve100, ve200}) {
            TNFSe nota = NotaInfisc();
            nota.Tomador.IdentificacaoTomador.CpfCnpj = documento;
            EXPECT_THAT(Escrever(nota, versao).xml, Contem(esperado)) << documento.toStdString();
        }
}

TEST(Infisc, VersionOnePointOneFollowsTheRetentionCode)
{
    TNFSe nota = NotaInfisc();
    // A letter for each expected block, 250 + 250 + 100, so that a cut one character off would mix
    // letters in a tag.
    nota.OutrasInformacoes = QString(250, 'a') + QString(250, 'b') + QString(100, 'c');
    nota.CondicaoPagamento.Parcelas = {{1, QDateTime(QDate(2026, 4, 9), QTime()), Currency(221.37)}};
    const Escrito normal = Escrever(nota, ve200);
    EXPECT_TRUE(normal.xml.startsWith(R"(<NFS-e><infNFSe versao="1.1"><Id>)"));
    EXPECT_THAT(normal.xml, Contem("<tpEmis>N</tpEmis><cancelada>N</cancelada><canhoto>0</canhoto>"
                                   "<ambienteEmi>1</ambienteEmi><formaEmi>2</formaEmi>"
                                   "<empreitadaGlobal>2</empreitadaGlobal></Id><prest>"));
    // The first item's 200.00 at 2.50% makes 5.00. The totals matched next, 250.00 and 7.50, leave
    // 50.00 and 2.50 to the second item.
    EXPECT_THAT(normal.xml, Contem("<vBCISS>200.00</vBCISS><pISS>2.50</pISS><vISS>5.00</vISS>"));
    EXPECT_THAT(normal.xml, Contem("<vtLiqFaturas>221.37</vtLiqFaturas><ISS><vBCISS>250.00</vBCISS>"
                                   "<vISS>7.50</vISS></ISS></total><faturas><fat><nItem>1</nItem><nFat>1</nFat>"
                                   "<dVenc>2026-04-09</dVenc><vFat>221.37</vFat></fat></faturas>"
                                   "<infAdicLT>4303905</infAdicLT>"));
    EXPECT_THAT(normal.xml, Contem("<infAdic>" + QByteArray(250, 'a') + "</infAdic><infAdic>" + QByteArray(250, 'b') +
                                   "</infAdic><infAdic>" + QByteArray(100, 'c') + "</infAdic></infNFSe>"));
    EXPECT_THAT(normal.xml, Contem("<xMun>Sao Paulo</xMun><UF>SP</UF><CEP>01310-100</CEP>"));
    EXPECT_TRUE(BemFormado(normal.xml));

    nota.Servico.Valores.IssRetido = stRetencao;
    nota.Servico.Valores.ValorIssRetido = Currency(12);
    nota.PrestadorServico.Endereco.CodigoMunicipio = "4308607";
    const Escrito retido = Escrever(nota, ve110);
    EXPECT_THAT(retido.xml, Not(Contem("ambienteEmi")));
    EXPECT_THAT(retido.xml, Not(Contem("<pISS>")));
    EXPECT_THAT(retido.xml, Contem("</serv><ISSST><vBCST>200.00</vBCST><pISSST>0.00</pISSST>"));
    // With the tax withheld, the total is the 12.00 set in ValorIssRetido and no longer the items'
    // 7.50, and both tags change their names.
    EXPECT_THAT(retido.xml, Contem("<ISS><vBCSTISS>250.00</vBCSTISS><vSTISS>12.00</vSTISS></ISS>"));

    nota.Servico.Valores.IssRetido = stSubstituicao;
    // The closing bracket matters: "<ISS>" does not match a tag such as <ISSST>.
    EXPECT_THAT(Escrever(nota, ve200).xml, Not(Contem("<ISS>")));
}

} // namespace
} // namespace velvora::nfse
