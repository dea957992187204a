/*
 * Checks the XML the CONAM writer produces from a sample RPS, either against a stored expected
 * file or by looking for fragments. RpsCONAM builds the note and each test changes what it needs.
 * Two tests pass it to Escrever for a single run, while the full-layout test drives TNFSeW itself,
 * because it generates repeatedly from one writer and inspects the counters left behind.
 */
#include "dfe/nfse/escritores/conam.h"

#include "rps_de_teste.h"

namespace velvora::nfse {
namespace {

using test::BemFormado;
using test::Escrito;
using testing::Not;
using velvora::test::Contem;

Escrito Escrever(const TNFSe& nota, const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    return test::Escrever(nota, loCONAM, proCONAM, [&](TNFSeWClass& escritor) {
        // Putting the tag in the alert text lets a test search the alerts by element name. It is
        // set before ajustar runs, so a caller can still override it.
        escritor.Gerador.Opcoes.FormatoAlerta = "%TAG%: %MSG%";
        // The default is an empty std::function, and calling one throws std::bad_function_call.
        if (ajustar)
            ajustar(escritor);
    });
}

TNFSe RpsCONAM()
{
    TNFSe nota = test::RpsCompleto();
    nota.DataEmissaoRps = QDateTime(QDate(2026, 3, 8), QTime(9, 0));
    nota.Servico.Discriminacao = "Placa: ABC R$ 10;Lacre";
    nota.Servico.Valores.JustificativaDeducao = "Peças";
    nota.Servico.Valores.AliquotaPis = Currency(0.65);
    nota.Servico.Valores.AliquotaCofins = Currency(3);
    nota.Tomador.Endereco.xMunicipio = "Santa Bárbara d'Oeste";
    nota.email = {{"copia@example.invalid"}, {"fiscal@example.invalid"}};
    return nota;
}

TEST(CONAM, TheFullRpsIsWrittenAsTheLayoutSays)
{
    TNFSe nota = RpsCONAM();
    TNFSeW front(nota);
    front.SetLayOutXML(loCONAM);
    // The cast is unchecked, so the CONAM layout must be selected first.
    auto& escritor = static_cast<TNFSeW_CONAM&>(front.NFSeWClass());
    escritor.QuebradeLinha = "|";
    EXPECT_TRUE(front.GerarXml()) << escritor.Gerador.ListaDeAlertas.join('\n').toStdString();
    EXPECT_EQ(escritor.Gerador.ArquivoFormatoXML, test::Esperado("conam.xml"));
    EXPECT_EQ(escritor.QtdReg30, 2);
    // The amounts fit a base of 250: 0.65% is 1.625, rounded to 1.63, and 3% is 7.5.
    EXPECT_DOUBLE_EQ(escritor.ValReg30, 1.63 + 7.5);
    EXPECT_TRUE(BemFormado(escritor.Gerador.ArquivoFormatoXML));

    // Once more, the same element and the same count.
    front.GerarXml();
    EXPECT_EQ(escritor.Gerador.ArquivoFormatoXML, test::Esperado("conam.xml"));
    EXPECT_EQ(escritor.QtdReg30, 2);

    // Without federal rates no Reg30 is written, and the count stays.
    nota.Servico.Valores.AliquotaPis = Currency(0);
    nota.Servico.Valores.AliquotaCofins = Currency(-1);
    front.GerarXml();
    EXPECT_THAT(escritor.Gerador.ArquivoFormatoXML, Not(Contem("Reg30")));
    // The 2 is left from the previous run; a run that writes no Reg30 does not reset it.
    EXPECT_EQ(escritor.QtdReg30, 2);
}

TEST(CONAM, KindSeriesAndWithholding)
{
    struct Caso {
        TnfseTipoRPS tipo;
        QString serie;
        TnfseSituacaoTributaria retido;
        QByteArray esperado;
    };
    // An empty series comes out as 001, and both non-RPS types map to RPC.
    const Caso casos[] = {
        {trRPS, "", stNormal, "<TipoNFS>RPS</TipoNFS><NumRps>123</NumRps><SerRps>001</SerRps>"},
        {trNFConjugada, "A", stRetencao, "<TipoNFS>RPC</TipoNFS><NumRps>123</NumRps><SerRps>A</SerRps>"},
        {trCupom, "B", stSubstituicao, "<TipoNFS>RPC</TipoNFS><NumRps>123</NumRps><SerRps>B</SerRps>"},
    };
    for (const Caso& caso : casos) {
        TNFSe nota = RpsCONAM();
        nota.IdentificacaoRps.Tipo = caso.tipo;
        nota.IdentificacaoRps.Serie = caso.serie;
        nota.Servico.Valores.IssRetido = caso.retido;
        const Escrito escrito = Escrever(nota);
        EXPECT_THAT(escrito.xml, Contem(caso.esperado));
        // Any value other than stNormal, substitution included, counts as withheld at source.
        EXPECT_THAT(escrito.xml,
                    Contem(caso.retido == stNormal ? "<RetFonte>NAO</RetFonte>" : "<RetFonte>SIM</RetFonte>"));
    }
}

TEST(CONAM, AFinalConsumerTakesTheProvidersCity)
{
    TNFSe nota = RpsCONAM();
    nota.Tomador.IdentificacaoTomador.CpfCnpj = "consumidor";
    nota.Tomador.Contato.Telefone.clear();
    nota.LogradouLocalPrestacaoServico = llpPrestador;
    const Escrito escrito = Escrever(nota);
    EXPECT_THAT(escrito.xml, Contem("<CpfCnpTom>CONSUMIDOR</CpfCnpTom>"));
    // The city set in RpsCONAM is Santa Bárbara d'Oeste, so this match proves it was replaced.
    EXPECT_THAT(escrito.xml, Contem("<MunTom>SAO PAULO</MunTom><SiglaUFTom>SP</SiglaUFTom>"));
    EXPECT_THAT(escrito.xml, Contem("<Telefone/>"));
    EXPECT_THAT(escrito.xml, Contem("<TipoLogLocPre>Rua</TipoLogLocPre><LogLocPre>Rua das Flores</LogLocPre>"));
    // A missing phone must give an empty element without raising an alert.
    EXPECT_THAT(escrito.alertas.join('\n'), Not(Contem("Telefone")));
}

} // namespace
} // namespace velvora::nfse
