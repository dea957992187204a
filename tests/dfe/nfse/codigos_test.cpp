/*
 * Checks that the enumerations of the NFS-e layer and their texts convert both ways, and that the
 * provider and service tables give the expected layouts, versions, schemas and captions. One
 * template walks a whole enumeration by ordinal; the other tests pin single rows and what happens
 * to a text that no row has. The lookups come in two kinds: those named Procurar answer nullopt
 * for an unknown text, while the others answer a default value. Nothing is shared between the
 * tests, so their order does not matter.
 */
#include "dfe/nfse/provedores.h"
#include "dfe/nfse/servicos.h"

#include <gtest/gtest.h>

namespace velvora::nfse {
namespace {

/// Every value of the enumeration goes to its text and back, and the table has no more texts than `total`.
template <class E>
void IdaEVolta(int total)
{
    // The ordinals must run from 0 without gaps, because the value is made by casting the counter.
    for (int ordinal = 0; ordinal < total; ++ordinal) {
        const auto valor = E(ordinal);
        const QString codigo = ParaCodigo(valor);
        // Two rows with the same text could not both pass, since the lookup can return only one of
        // them. A failed ASSERT leaves just this call of the template, so the tables after it are
        // still checked; the type's name tells which one failed.
        ASSERT_EQ(ProcurarCodigo<E>(codigo), valor) << typeid(E).name() << " " << ordinal;
        EXPECT_EQ(ProcurarCodigo<E>(codigo.toLower()), valor);
    }
    // Asks for the ordinal just past the end, so a row added to a table without raising its total
    // in the list below fails here.
    EXPECT_EQ(QString(ParaCodigo(E(total))), "");
}

TEST(CodigosNFSe, EveryTableReadsBothWays)
{
    // Each number is the last ordinal plus one. A new enumerator needs its total raised here.
    IdaEVolta<TnfseStatusRPS>(2);
    IdaEVolta<TnfseNaturezaOperacao>(47);
    IdaEVolta<TnfseExigibilidadeISS>(8);
    IdaEVolta<TnfseRegimeEspecialTributacao>(10);
    IdaEVolta<TnfseSimNao>(2);
    IdaEVolta<TnfseTipoRPS>(3);
    IdaEVolta<TnfseCondicaoPagamento>(5);
    IdaEVolta<TnfseSituacaoTributaria>(3);
    IdaEVolta<TnfseResponsavelRetencao>(2);
    IdaEVolta<TnfseTEmissao>(2);
    IdaEVolta<TnfseTEmpreitadaGlobal>(2);
    IdaEVolta<TnfseFrete>(2);
    IdaEVolta<TnfseTTributacaoRPS>(9);
    IdaEVolta<TnfseCanhoto>(3);
    IdaEVolta<TnfseRegRec>(10);
    IdaEVolta<TnfseFrmRec>(8);
    IdaEVolta<TOperacao>(5);
    IdaEVolta<TTributacao>(9);
    IdaEVolta<TnfseSituacaoLoteRps>(4);
    IdaEVolta<TVersaoNFSe>(3);
    IdaEVolta<TSchemaNFSe>(7);
    IdaEVolta<TLayOutNFSe>(11);
}

TEST(CodigosNFSe, TextsAreMatchedWholeAndUnknownOnesGiveTheFirstRow)
{
    EXPECT_EQ(ProcurarCodigo<TnfseTTributacaoRPS>("t"), ttTribnoMun);
    // Case is ignored but blanks are not: "t" finds the row and "T " does not.
    EXPECT_EQ(ProcurarCodigo<TnfseTTributacaoRPS>("T "), std::nullopt);
    EXPECT_EQ(DoCodigo<TnfseTTributacaoRPS>("T "), ttTribnoMun);
    EXPECT_EQ(ProcurarCodigo<TnfseNaturezaOperacao>("8"), std::nullopt);
    // Codes are compared as texts and not as numbers, so "052" is not "52".
    EXPECT_EQ(ProcurarCodigo<TnfseNaturezaOperacao>("052"), std::nullopt);
    EXPECT_EQ(DoCodigo<TnfseNaturezaOperacao>("052"), no1);
    EXPECT_EQ(ProcurarCodigo<TnfseNaturezaOperacao>("701"), no701);
    EXPECT_EQ(QString(ParaCodigo(no72)), "72");
    EXPECT_EQ(QString(ParaCodigo(no78)), "78");

    EXPECT_EQ(ProcurarCodigo<TnfseResponsavelRetencao>(""), rtPrestador);
    EXPECT_EQ(QString(ParaCodigo(rtPrestador)), "2");
    EXPECT_EQ(ProcurarCodigo<TnfseResponsavelRetencao>("3"), std::nullopt);
    // The default is the first row of the table, which here is ptTomador although the written code
    // of rtPrestador is "2".
    EXPECT_EQ(DoCodigo<TnfseResponsavelRetencao>("3"), ptTomador);

    // The two readings of yes and no differ on an unknown text: the common one falls to snSim, the
    // Infisc one to snNao.
    EXPECT_EQ(DoCodigo<TnfseSimNao>("x"), snSim);
    EXPECT_EQ(ProcurarSimNaoInfisc("x"), std::nullopt);
    EXPECT_EQ(StrToSimNaoInfisc("x"), snNao);
    EXPECT_EQ(StrToSimNaoInfisc("s"), snSim);
    EXPECT_EQ(SimNaoInfiscToStr(snNao), "N");

    EXPECT_EQ(QString(ParaCodigo(cpCartaoCredito)), "CARTAO_CREDITO");
    EXPECT_EQ(QString(ParaCodigo(cpCartaoDebito)), "CARTAO_DEBITO");
    EXPECT_EQ(QString(ParaCodigo(regNenhum)), "");
    EXPECT_EQ(QString(ParaCodigo(frmFixoMensal)), "07");
    EXPECT_EQ(QString(ParaCodigo(regMEI)), "12");
    EXPECT_EQ(DoCodigo<TnfseSituacaoLoteRps>("5"), slNaoRecebido);
    EXPECT_EQ(QString(ParaCodigo(ttMEI)), "M");
    EXPECT_EQ(QString(ParaCodigo(toIntermediacao)), "J");
}

TEST(CodigosNFSe, DescriptionsAreThoseOfThePrintedNote)
{
    EXPECT_EQ(NaturezaOperacaoDescricao(no7), "");
    // The number printed belongs to the description and not to the enumeration: no52 prints as 9.
    EXPECT_EQ(NaturezaOperacaoDescricao(no52), "9 - Tributacao No Municipio Sem Retenção de ISS");
    EXPECT_EQ(NaturezaOperacaoDescricao(no6), "6 - Exigibilidade susp. por proced. adm.");
    EXPECT_EQ(RegimeEspecialTributacaoDescricao(retSociedadeProfissionais), "3 - Sociedade de profissionais");
    EXPECT_EQ(RegimeEspecialTributacaoDescricao(retMicroempresarioEmpresaPP),
              "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)");
    EXPECT_EQ(ExigibilidadeISSDescricao(exiExportacao), "4 - Exportação");
    EXPECT_EQ(SimNaoDescricao(snNao), "Não");
    EXPECT_EQ(SituacaoTributariaDescricao(stSubstituicao), "3 - Substituição");
}

TEST(Provedores, EachProviderHasItsTextFamilyAndVersion)
{
    ASSERT_EQ(Provedores().size(), 74u);
    // Indexed by layout, which works only while loAgili is the last of them.
    int porFamilia[loAgili + 1] = {};
    for (const ProvedorNFSe& provedor : Provedores()) {
        EXPECT_EQ(StrToProvedor(QLatin1StringView(provedor.texto)), provedor.valor) << provedor.texto;
        EXPECT_EQ(ProvedorToLayoutXML(provedor.valor), provedor.leiaute);
        ++porFamilia[provedor.leiaute];
        // The version follows the layout except for these two providers, which use version 2 under
        // another layout. proInfiscv11 is tested first below because it alone has ve110.
        const bool versao2 = provedor.leiaute == loABRASFv2 || Entre(provedor.valor, {proNFSeBrasil, proAgiliv2});
        EXPECT_EQ(ProvedorToVersaoNFSe(provedor.valor), provedor.valor == proInfiscv11 ? ve110
                                                        : versao2                      ? ve200
                                                                                       : ve100)
            << provedor.texto;
    }
    // Providers counted by layout, in the order of the layout's ordinals. The twelve counts add up
    // to the 74 rows, so a provider moved to another layout changes two of them.
    EXPECT_EQ(QList<int>(std::begin(porFamilia), std::end(porFamilia)),
              (QList<int>{4, 29, 30, 1, 1, 1, 2, 1, 1, 1, 1, 2}));

    EXPECT_EQ(ProcurarProvedor(u"ginfes"), proGINFES);
    EXPECT_EQ(ProcurarProvedor(u"GINFES"), proGINFES);
    EXPECT_EQ(ProcurarProvedor(u"Ginfes "), std::nullopt);
    // "Nenhum" is a known text with a value of its own, unlike an unknown text, which gives
    // nullopt.
    EXPECT_EQ(ProcurarProvedor(u"Nenhum"), proNenhum);
    EXPECT_EQ(ProcurarProvedor(u""), std::nullopt);
    EXPECT_EQ(StrToProvedor(u"Infisc-v11"), proInfiscv11);
    EXPECT_EQ(ProcurarProvedor(u"Infiscv11"), std::nullopt);
    EXPECT_EQ(ProcurarProvedor(u"ISSFortaleza"), std::nullopt);
    EXPECT_EQ(StrToProvedor(u"issnet"), proISSNET);
    EXPECT_EQ(ProvedorToLayoutXML(proNFSeBrasil), loABRASFv1);
    EXPECT_EQ(ProvedorToVersaoNFSe(proNFSeBrasil), ve200);
    EXPECT_EQ(ProvedorToLayoutXML(proProdam), loNone);
    // With 74 rows the last ordinal is 73, so 74 and 200 are outside the table and get the
    // defaults loNone and ve100.
    EXPECT_EQ(ProvedorToLayoutXML(TnfseProvedor(74)), loNone);
    EXPECT_EQ(ProvedorToVersaoNFSe(TnfseProvedor(200)), ve100);
}

TEST(Provedores, VersionsHaveTheirTextsAndNumbers)
{
    EXPECT_EQ(ProcurarCodigo<TVersaoNFSe>("2.0"), std::nullopt);
    // The text must have both decimals: "2.0" is unknown and quietly becomes ve100, not ve200.
    EXPECT_EQ(DoCodigo<TVersaoNFSe>("2.0"), ve100);
    EXPECT_EQ(DoCodigo<TVersaoNFSe>("2.00"), ve200);
    EXPECT_DOUBLE_EQ(VersaoNFSeToDbl(ve110), 1.1);
    EXPECT_DOUBLE_EQ(VersaoNFSeToDbl(ve200), 2.0);
    EXPECT_DOUBLE_EQ(VersaoNFSeToDbl(TVersaoNFSe(3)), 0);
}

TEST(ServicosNFSe, EachServiceHasItsNameCaptionAndSchema)
{
    EXPECT_EQ(ProcurarCodigo<TLayOutNFSe>("nfsegerar"), LayNfseGerar);
    EXPECT_EQ(ProcurarCodigo<TLayOutNFSe>("NfseEmitir"), std::nullopt);
    // An unknown service name also falls to the first row, so a misspelt name reads as the sending
    // of a batch.
    EXPECT_EQ(DoCodigo<TLayOutNFSe>("NfseEmitir"), LayNfseRecepcaoLote);
    EXPECT_EQ(LayOutToSchema(LayNfseRecepcaoLoteSincrono), schNFSe);
    EXPECT_EQ(LayOutToSchema(LayNfseConsultaSitLoteRps), schConsNFSe);
    EXPECT_EQ(LayOutToSchema(LayNfseSubstituiNfse), schSubNFSe);
    EXPECT_EQ(LayOutToSchema(TLayOutNFSe(11)), schErro);
    EXPECT_EQ(QString(ParaCodigo(schConsNFSe)), "ConsNFSe");
    EXPECT_EQ(QString(ParaCodigo(schErro)), "Erro");
    EXPECT_EQ(LayOutNFSeToDescricao(LayNfseConsultaSitLoteRps), "Consultar Situação do Lote");
    EXPECT_EQ(LayOutNFSeToDescricao(LayNfseRecepcaoLoteSincrono), "Enviar Lote - Síncrono");
    EXPECT_EQ(LayOutNFSeToDescricao(TLayOutNFSe(11)), "");
    EXPECT_EQ(NomeServicoToNomeSchema("NfseCancelaNfse"), "CancNFSe");
    // The name after "Nfse" is the schema's name here, while a name without that start, such as
    // "Cancelar", gives none.
    EXPECT_EQ(NomeServicoToNomeSchema("NfseAbrirSessao"), "AbrirSessao");
    EXPECT_EQ(NomeServicoToNomeSchema("Cancelar"), "");
}

} // namespace
} // namespace velvora::nfse
