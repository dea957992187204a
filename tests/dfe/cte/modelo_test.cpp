/*
 * Checks the tables that tie the CT-e's enumerations to their codes, services, schemas and
 * versions, and the values that a new TCTe starts with. ConferirLeitura puts each code through
 * both ways of reading it, the one that reports an unknown code and the one that falls back to a
 * default. The model's version text is checked under a Brazilian default locale, which is put back
 * afterwards because the whole process shares it.
 */
#include "dfe/cte/codigos_de_servico.h"
#include "dfe/cte/cte.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace velvora::cte {
namespace {

// The type of the enumeration is deduced from the expected value. Both readings are needed:
// DoCodigo alone gives tiSim for "1" and for "2", and only ProcurarCodigo tells that "2" is not a
// code.
template <class E>
void ConferirLeitura(const char* codigo, E esperado, bool conhecido)
{
    SCOPED_TRACE(codigo);
    EXPECT_EQ(ProcurarCodigo<E>(codigo).has_value(), conhecido);
    EXPECT_EQ(DoCodigo<E>(codigo), esperado);
}

TEST(CodigosDoCTe, UnknownCodesReadAsTheFirstValueAndCaseIsIgnored)
{
    ConferirLeitura("5", tsNormal, false);
    ConferirLeitura("6", tsTranspPessoas, true);
    ConferirLeitura("0", tiNao, true);
    ConferirLeitura("1", tiSim, true);
    // The first value of this type is the yes, so an empty or unknown code reads as yes. Code that
    // must tell the two apart has to ask ProcurarCodigo.
    ConferirLeitura("", tiSim, false);
    ConferirLeitura("2", tiSim, false);
    ConferirLeitura("s", drSul, true);
    ConferirLeitura("X", drNorte, false);
    ConferirLeitura("n", tdNaoInformado, true);
    ConferirLeitura("n", thNaoInformado, true);
    ConferirLeitura("p", tpProprio, true);
    // Blanks are not trimmed: " 1" is an unknown code and falls back to the first value.
    ConferirLeitura(" 1", tmRemetente, false);
    ConferirLeitura("99", daOutros, true);
    ConferirLeitura("13", daBL, true);
    ConferirLeitura("14", daCTRC, false);
    ConferirLeitura("67", moCTeOS, true);
    EXPECT_STREQ(ParaCodigo(tsExcessoBagagem), "8");
    EXPECT_STREQ(ParaCodigo(tdOutros), "99");
    EXPECT_STREQ(ParaCodigo(rsTomadorServico), "5");
    EXPECT_STREQ(ParaCodigo(uMMBTU), "05");
    EXPECT_STREQ(ParaCodigo(cstICMSOutraUF), "90");
    EXPECT_STREQ(ParaCodigo(cstICMSSN), "SN");
}

TEST(CodigosDoCTe, ServicesSchemasVersionsAndModels)
{
    EXPECT_EQ(LayOutCTeToServico(LayCTeConsulta), "CTeConsultaProtocolo");
    EXPECT_EQ(ServicoToLayOutCTe("recepcaoevento"), LayCTeEvento);
    EXPECT_EQ(ServicoToLayOutCTe("RecepcaoEventoAN"), LayCTeEventoAN);
    // The beginning of a service's name, here of CTeConsultaProtocolo, is no match.
    EXPECT_EQ(ServicoToLayOutCTe("CTeConsulta"), std::nullopt);
    EXPECT_EQ(LayOutCTeToSchema(LayCTeEventoAN), schEventoCTe);
    EXPECT_EQ(LayOutCTeToSchema(LayCTeRecepcaoOS), schCTeOS);
    // One past the last layout is still a value of the type, as 99 would not be, yet it names no layout.
    EXPECT_EQ(LayOutCTeToSchema(static_cast<TLayOutCTe>(LayCTeRecepcaoOS + 1)), schErro);

    // A schema is found from its file name, with version and extension, and also from its bare
    // name with or without the "sch" in front. Unlike the service names above, upper case in that
    // prefix is not accepted.
    EXPECT_EQ(StrToSchemaCTe("procEventoCTe_v3.00.xsd"), schprocEventoCTe);
    EXPECT_EQ(StrToSchemaCTe("schCTeOS"), schCTeOS);
    EXPECT_EQ(StrToSchemaCTe("cteModalRodoviario"), schcteModalRodoviario);
    EXPECT_EQ(StrToSchemaCTe("SCHCTe"), std::nullopt);
    EXPECT_EQ(SchemaCTeToStr(schcteModalRodoviarioOS), "cteModalRodoviarioOS");

    // Starts as true so that the unknown version must actively clear it. It is then false when 3.0
    // is tried, which must set it again.
    bool ok = true;
    EXPECT_EQ(DblToVersaoCTe(2.5, &ok), ve200);
    EXPECT_FALSE(ok);
    EXPECT_EQ(DblToVersaoCTe(3.0, &ok), ve300);
    EXPECT_TRUE(ok);
    EXPECT_EQ(VersaoCTeToDbl(ve200), 2.0);
    EXPECT_STREQ(VersaoModalToStr(ve300, mdAereo), "3.00");
    // EXPECT_STREQ tells a null pointer from an empty string, so an unlisted version has to give
    // real, empty text.
    EXPECT_STREQ(VersaoModalToStr(static_cast<TVersaoCTe>(7), mdAereo), "");
    EXPECT_STREQ(ModeloCTeToPrefixo(moCTe), "CTe");
    EXPECT_STREQ(ModeloCTeToPrefixo(moCTeOS), "CTeOS");
}

TEST(ModeloDoCTe, ANewDocumentIsATestOfLayout200ThatClaimsNothing)
{
    // Keeps the current default locale. Brazilian Portuguese writes a decimal comma, so a version
    // formatted by locale would come out as "2,00". The checks up to the restoring line are
    // EXPECTs, which do not leave the test early when they fail.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TCTe cte;
    EXPECT_EQ(cte.infCTe.VersaoStr(), R"(versao="2.00")");
    // Zero counts as no version given and is written as 2.00, the same as in a new document.
    cte.infCTe.versao = 0;
    EXPECT_EQ(cte.infCTe.VersaoStr(), R"(versao="2.00")");
    cte.infCTe.versao = 3;
    EXPECT_EQ(cte.infCTe.VersaoStr(), R"(versao="3.00")");
    QLocale::setDefault(antes);

    EXPECT_EQ(cte.ide.tpAmb, taHomologacao);
    EXPECT_EQ(cte.ide.modelo, kModeloCTe);
    // tiSim is what an unknown code gives, so tiNao here has to come from the model's own
    // defaults.
    EXPECT_EQ(cte.ide.indGlobalizado, tiNao);
    EXPECT_EQ(cte.infCTeNorm.infCteSub.indAlteraToma, tiNao);
    EXPECT_EQ(cte.Compl.Entrega.TipoData, tdNaoInformado);
    EXPECT_EQ(cte.rem.ender.xMun, "");
    EXPECT_EQ(cte.infCTeNorm.rodo.veic.size(), 0u);
    EXPECT_EQ(cte.procCTe.cStat, 0);
}

} // namespace
} // namespace velvora::cte
