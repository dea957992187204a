/*
 * Checks the XML that the Governa writer makes of an RPS, and the alerts it raises on the way. One
 * helper runs the writer and another builds a full note; most tests change a few fields of that
 * note, write it and compare the whole document or fragments of it. The last test drives the front
 * class itself, because it has to generate twice on one object.
 */
#include "dfe/nfse/escritores/governa.h"

#include "rps_de_teste.h"

namespace velvora::nfse {
namespace {

using test::BemFormado;
using test::Escrito;
using testing::Not;
using velvora::test::Contem;

// Runs the writer with alerts cut down to tag and message, so that tests can compare them as plain
// text. `ajustar` runs after that setting and may override it; the check before the call matters
// because calling an empty `std::function` throws.
Escrito Escrever(const TNFSe& nota, const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    return test::Escrever(nota, loGoverna, proGoverna, [&](TNFSeWClass& escritor) {
        escritor.Gerador.Opcoes.FormatoAlerta = "%TAG%: %MSG%";
        if (ajustar)
            ajustar(escritor);
    });
}

TNFSe RpsGoverna()
{
    TNFSe nota = test::RpsCompleto();
    nota.InfID.ID = "RPS-123";
    nota.Prestador.ChaveAcesso = "123456789012345678901234567890";
    nota.CodigoVerificacao = "AB12";
    nota.TipoRecolhimento = "A";
    nota.RegRec = regMovimento;
    nota.FrmRec = frmNormal;
    nota.Competencia = "15/02/2026";
    nota.Servico.UFPrestacao = "RJ";
    nota.Servico.Valores.Aliquota = Currency(1.5);
    // The ampersand here and the angle brackets in `OutrasInformacoes` make the well-formedness
    // check depend on the writer escaping text.
    nota.Servico.Valores.DescricaoOutrasRetencoes = "Taxa & fundo";
    nota.Tomador.IdentificacaoTomador.InscricaoEstadual = "ISENTO";
    nota.OutrasInformacoes = "Pedido <7>";
    return nota;
}

TEST(Governa, TheFullRpsIsWrittenAsTheLayoutSays)
{
    const Escrito escrito = Escrever(RpsGoverna());
    EXPECT_EQ(escrito.xml, test::Esperado("governa.xml"));
    // The CEP goes as the note holds it; the layout has no place for the taker's e-mail nor, before it is issued,
    // for the note's date.
    EXPECT_EQ(escrito.alertas, QStringList({"CEPTmd: Tamanho maior que o máximo permitido [01310-100]",
                                            "EmlTmd: Nenhum valor informado", "DatEmsNFSe: Nenhum valor informado"}));
    // A document that matches in full can still come with a result that is not ok, so the presence
    // of XML does not mean success.
    EXPECT_FALSE(escrito.ok);
    EXPECT_EQ(escrito.arquivo, "123.xml");
    EXPECT_TRUE(BemFormado(escrito.xml));
}

TEST(Governa, GroupsAndFieldsTakeTheirOwnPrefixes)
{
    const Escrito escrito = Escrever(RpsGoverna(), [](TNFSeWClass& escritor) {
        // `Prefixo4` goes on the groups and also on `CodCadBic`, while `Prefixo3` goes on fields
        // inside the RPS such as `NumRps`.
        escritor.Prefixo4 = "ns1:";
        escritor.Prefixo3 = "ns2:";
    });
    EXPECT_TRUE(escrito.xml.startsWith("<ns1:LoteRps><ns1:CodCadBic>12345</ns1:CodCadBic>"));
    EXPECT_THAT(escrito.xml, Contem("<ns1:Rps><ns1:InfRps><ns2:NumRps>123</ns2:NumRps>"));
    EXPECT_THAT(escrito.xml, Contem("<ns1:ItensRps><ns1:ItemRps><ns2:SeqItem>1</ns2:SeqItem>"));
    EXPECT_TRUE(
        escrito.xml.endsWith("</ns2:DesSvc></ns1:ItemRps></ns1:ItensRps></ns1:InfRps></ns1:Rps></ns1:LoteRps>"));
    EXPECT_TRUE(BemFormado(escrito.xml, {"ns1:", "ns2:"}));
}

TEST(Governa, TheCityOfTheNewerVersionsAndTheRegimeWithoutCode)
{
    TNFSe nota = RpsGoverna();
    nota.PrestadorServico.Endereco.CodigoMunicipio = "3104007";
    nota.RegRec = regNenhum;
    nota.Competencia = "não é data";
    const Escrito escrito = Escrever(nota);
    EXPECT_THAT(escrito.xml, Contem("<VrsArq>4</VrsArq>"));
    EXPECT_THAT(escrito.xml, Contem("<VrsImp>5</VrsImp>"));
    // The unbroken run from `TipRec` to `DatEmsRps` shows that nothing is written between them
    // without a regime.
    EXPECT_THAT(escrito.xml, Contem("<PerAlq>1,50</PerAlq><FrmTrb>11</FrmTrb><TipRec>A</TipRec><DatEmsRps>"));
    for (const char* tag : {"<RegRec>", "<FrmRec>", "<AnoCpt>", "<EstServ>", "<MunSvc>", "<VlrRep>"})
        EXPECT_THAT(escrito.xml, Not(Contem(tag)));

    // The same note goes on, so the changed city and the unreadable competence still apply to the
    // second writing.
    nota.RegRec = regMovimento;
    nota.FrmRec = frmNenhum;
    nota.Servico.UFPrestacao.clear();
    nota.Servico.CodigoMunicipio.clear();
    const Escrito sem = Escrever(nota);
    // A competence that is not a date takes the month of issue.
    EXPECT_THAT(sem.xml, Contem("<RegRec>00</RegRec><FrmRec/><AnoCpt>2026</AnoCpt><MesCpt>03</MesCpt>"));
    // With the service's own state and city cleared, both elements are still filled rather than
    // left empty.
    EXPECT_THAT(sem.xml, Contem("<EstServ>SP</EstServ><MunSvc>3550308</MunSvc><VlrRep>0,00</VlrRep>"));
    EXPECT_THAT(sem.alertas.join('\n'), Contem("FrmRec: Nenhum valor informado"));
}

TEST(Governa, ItemsAreCountedAndWritingTwiceGivesOneDocument)
{
    TNFSe nota = RpsGoverna();
    // Copies of the second item fill the list up to 100, the first sequence number with three
    // digits.
    nota.Servico.ItemServico.resize(100, nota.Servico.ItemServico[1]);
    TNFSeW front(nota);
    front.SetLayOutXML(loGoverna);
    front.NFSeWClass().Gerador.Opcoes.FormatoAlerta = "%TAG%: %MSG%";
    front.GerarXml();
    // Kept before the second run, which would differ if it appended to the first document or went
    // on counting items from 100.
    const QByteArray primeira = front.NFSeWClass().Gerador.ArquivoFormatoXML;
    front.GerarXml();
    EXPECT_EQ(front.NFSeWClass().Gerador.ArquivoFormatoXML, primeira);
    EXPECT_THAT(primeira, Contem("<SeqItem>99</SeqItem>"));
    EXPECT_THAT(primeira, Contem("<SeqItem>100</SeqItem>"));
    EXPECT_THAT(front.NFSeWClass().Gerador.ListaDeAlertas.join('\n'),
                Contem("SeqItem: Tamanho maior que o máximo permitido [100]"));
}

} // namespace
} // namespace velvora::nfse
