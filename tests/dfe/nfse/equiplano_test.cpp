/*
 * Checks the XML written from an RPS under the layout loEquiplano, including the service codes it
 * refuses. Escrever fixes the layout, provider and alert format for tests that expect a result,
 * whereas refused codes go straight to TNFSeW so that the exception can be observed. Each test
 * starts from the complete RPS and changes the fields it is about.
 */
#include "dfe/nfse/escritores/equiplano.h"

#include "dfe/erro.h"
#include "rps_de_teste.h"

namespace velvora::nfse {
namespace {

using test::BemFormado;
using test::Escrito;
using testing::Not;
using velvora::test::Contem;

// Alerts are reduced to tag and message. The caller's function, if there is one, runs after that
// and has the last word on the options.
Escrito Escrever(const TNFSe& nota, const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    return test::Escrever(nota, loEquiplano, proEquiplano, [&](TNFSeWClass& escritor) {
        escritor.Gerador.Opcoes.FormatoAlerta = "%TAG%: %MSG%";
        if (ajustar)
            ajustar(escritor);
    });
}

TEST(Equiplano, TheFullRpsIsWrittenAsTheLayoutSays)
{
    TNFSe nota = test::RpsCompleto();
    // The complete RPS has a deduction but no justification. Without this text an alert would be
    // drawn and ok would be false.
    nota.Servico.Valores.JustificativaDeducao = "Material & peças";
    const Escrito escrito = Escrever(nota);
    EXPECT_EQ(escrito.xml, test::Esperado("equiplano.xml"));
    EXPECT_TRUE(escrito.ok) << escrito.alertas.join('\n').toStdString();
    EXPECT_EQ(escrito.id, "123A");
    EXPECT_EQ(escrito.arquivo, "123.xml");
    EXPECT_TRUE(BemFormado(escrito.xml));

    nota.signature = {"", "ZGln", "c2ln", "Y2VydA=="};
    const Escrito prefixado = Escrever(nota, [](TNFSeWClass& escritor) { escritor.Prefixo4 = "ns1:"; });
    EXPECT_TRUE(prefixado.xml.startsWith("<ns1:rps><ns1:nrRps>123</ns1:nrRps>"));
    // The prefix is used on the root and its elements but not declared there, so BemFormado has to
    // be told about it.
    EXPECT_THAT(prefixado.xml, Not(Contem("xmlns:ns1")));
    // The signature follows the closed root.
    EXPECT_THAT(prefixado.xml, Contem("</ns1:rps><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\""));
    EXPECT_TRUE(BemFormado(prefixado.xml, {"ns1:"}));
}

TEST(Equiplano, TheRpsNumberIsWrittenWholeWithoutLeadingZeros)
{
    TNFSe nota = test::RpsCompleto();
    // Without its zeros the number has fifteen digits, more than a 32-bit integer holds, so it
    // must not be narrowed on the way.
    nota.IdentificacaoRps = {"000123456789012345", "B", trRPS};
    const Escrito escrito = Escrever(nota);
    EXPECT_THAT(escrito.xml, Contem("<nrRps>123456789012345</nrRps>"));
    EXPECT_EQ(escrito.arquivo, "000123456789012345.xml");

    nota.IdentificacaoRps = {"0042", "7", trRPS};
    const Escrito curto = Escrever(nota);
    EXPECT_THAT(curto.xml, Contem("<nrRps>42</nrRps><nrEmissorRps>7</nrEmissorRps>"));
    // The file name takes the digits of number and series and keeps the zeros: 0042 and 7 give
    // 00427. A series made of a letter, such as the B above, adds nothing.
    EXPECT_EQ(curto.arquivo, "00427.xml");
}

TEST(Equiplano, TheTakersDocumentKind)
{
    struct Caso {
        QString cpfCnpj, estrangeiro, numero, tipo;
    };
    // A foreign document decides first and gives 3, although the number written is still that of
    // CpfCnpj. Otherwise fourteen digits give 2 and the rest 1. A foreign document made only of
    // blanks does not count.
    const Caso casos[] = {
        {"111.444.777-35", "PASS 99", "11144477735", "3"},
        {"11.222.333/0001-81", "", "11222333000181", "2"},
        {"111.444.777-35", "", "11144477735", "1"},
        {"", " ", "", "1"}, // an empty document is written empty, with its alert
    };
    for (const Caso& caso : casos) {
        TNFSe nota = test::RpsCompleto();
        nota.Tomador.IdentificacaoTomador.CpfCnpj = caso.cpfCnpj;
        nota.Tomador.IdentificacaoTomador.DocTomadorEstrangeiro = caso.estrangeiro;
        const Escrito escrito = Escrever(nota);
        const QString numero =
            caso.numero.isEmpty() ? "<nrDocumento/>" : "<nrDocumento>" + caso.numero + "</nrDocumento>";
        // Number and kind are searched as one text, so they must also stand next to each other.
        EXPECT_THAT(escrito.xml, Contem((numero + "<tpDocumento>" + caso.tipo + "</tpDocumento>").toUtf8()))
            << caso.cpfCnpj.toStdString();
    }
}

TEST(Equiplano, TheServiceCodeGivesItemAndSubItem)
{
    // The last two digits are the sub-item and those before them the item, whatever separates
    // them: 7.02 is 702 and gives 7 and 2, 101 gives 1 and 1. Leading zeros are dropped.
    const std::pair<QString, QByteArray> casos[] = {
        {"1401", "<nrServicoItem>14</nrServicoItem><nrServicoSubItem>1</nrServicoSubItem>"},
        {"14.01", "<nrServicoItem>14</nrServicoItem><nrServicoSubItem>1</nrServicoSubItem>"},
        {"14 01", "<nrServicoItem>14</nrServicoItem><nrServicoSubItem>1</nrServicoSubItem>"},
        {"7.02", "<nrServicoItem>7</nrServicoItem><nrServicoSubItem>2</nrServicoSubItem>"},
        {"101", "<nrServicoItem>1</nrServicoItem><nrServicoSubItem>1</nrServicoSubItem>"},
    };
    for (const auto& [codigo, esperado] : casos) {
        TNFSe nota = test::RpsCompleto();
        nota.Servico.ItemListaServico = codigo;
        EXPECT_THAT(Escrever(nota).xml, Contem(esperado)) << codigo.toStdString();
    }

    // No item and sub-item can be split from these, so writing must fail instead of sending a
    // wrong service.
    for (const QString codigo : {"", "7", "abc"}) {
        TNFSe nota = test::RpsCompleto();
        nota.Servico.ItemListaServico = codigo;
        TNFSeW front(nota);
        // The layout is chosen outside the check, so that only an exception from GerarXml itself
        // satisfies it.
        front.SetLayOutXML(loEquiplano);
        EXPECT_THROW(front.GerarXml(), dfe::EVEVaDFeErro) << codigo.toStdString();
    }
}

TEST(Equiplano, TheDeductionGroupOnlyWithADeduction)
{
    TNFSe nota = test::RpsCompleto();
    const Escrito sem_justificativa = Escrever(nota);
    // With a deduction the justification is written even when empty, and its absence draws the
    // alert checked next.
    EXPECT_THAT(sem_justificativa.xml, Contem("<deducao><vlDeducao>10.00</vlDeducao><dsJustificativaDeducao/>"));
    EXPECT_EQ(sem_justificativa.alertas, QStringList({"dsJustificativaDeducao: Nenhum valor informado"}));

    // A deduction of zero removes the whole group, and with it the need for a justification, so no
    // alert remains.
    nota.Servico.Valores.ValorDeducoes = Currency(0);
    const Escrito sem = Escrever(nota);
    EXPECT_THAT(sem.xml, Not(Contem("deducao")));
    EXPECT_TRUE(sem.ok);
}

} // namespace
} // namespace velvora::nfse
