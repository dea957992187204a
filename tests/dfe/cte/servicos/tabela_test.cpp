// The service table that the program makes from its paths and the operator's hosts, and the one that replaces it.
#include "sefaz.h"

#include "base/arquivos.h"
#include "dfe/cte/servicos/tabela.h"

#include <QStringEncoder>

namespace velvora::cte {
namespace {

using namespace test;
using Tabela = TesteComSefazCTe;

TEST_F(Tabela, AStateThatAnotherServerAttendsIsSentThereAtItsPath)
{
    // With the fixture's table cleared, the addresses have to come from the program's paths and
    // the hosts in the file written below.
    conf.WebServices.Params.clear();
    conf.WebServices.UF = "AC";
    // The environment picks the suffix of the sections and hosts, hence SVRS_P in the file.
    conf.WebServices.Ambiente = taProducao;
    // Saved as some editors save "Unicode": UTF-16 with its mark.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    pasta.Gravar("VEVaCTeServidores.ini", utf16("[Servidores]\r\nSVRS_P=" + sefaz.Url("") + "\r\n"));
    Responder("cteStatusServicoCTResult", RetornoCTe("retConsStatServCte", 107));
    ASSERT_TRUE(servicos.StatusServico.Executar());
    EXPECT_EQ(UltimoDestino(), "/ws/ctestatusservico/CTeStatusServico.asmx");
    EXPECT_EQ(servicos.StatusServico.VersaoServico, "3.00");

    // The redirection is followed once, and the CT-e OS's sections borrow those of the CT-e.
    conf.Geral.ModeloDF = moCTeOS;
    // For AC there are two steps, CTeOS_AC_P to CTe_AC_P and from there to the server that attends
    // it, and the second is not taken. For RS the first step already reaches a section with
    // addresses.
    EXPECT_THROW(servicos.StatusServico.Executar(), EVEVaDFeErro);
    conf.WebServices.UF = "RS";
    Responder("cteStatusServicoCTResult", RetornoCTe("retConsStatServCte", 107));
    EXPECT_TRUE(servicos.StatusServico.Executar());

    // The operator's table replaces the program's.
    pasta.Gravar("VEVaCTeServicos.ini", "[CTe_RS_P]\nCTeStatusServico_2.00=" + sefaz.Url("/proprio").toUtf8() +
                                            "\n[CTeOS_RS_P]\nUsar=CTe_RS_P\n");
    Responder("cteStatusServicoCTResult", RetornoCTe("retConsStatServCte", 107));
    EXPECT_TRUE(servicos.StatusServico.Executar());
    // The operator's table has only version 2.00 of the service while the component is set to
    // 3.00, and that entry is still used.
    EXPECT_EQ(UltimoDestino(), "/proprio");
}

TEST(TabelaCTe, EachAuthorityHasItsPathsAndAHostLeftEmptyGivesNoAddress)
{
    const Ini tabela = Ini::DeTexto(TabelaDeServicosCTe(
        Ini::DeTexto(u"[Servidores]\nSP_H=https://sp\nSVRS_H=https://rs\nSVRS_P=https://rs-p\nCadSVRS_P=https://cad\n"
                     u"CadBA_H=https://ba/cadastro\n")));
    EXPECT_EQ(tabela.Ler("CTe_SP_H", "RecepcaoEvento_3.00"), "https://sp/cteweb/services/cteRecepcaoEvento.asmx");
    // This service leaves SP's own host and goes to the one under SVRS_H.
    EXPECT_EQ(tabela.Ler("CTe_SP_H", "RecepcaoEventoAN_3.00"),
              "https://rs/ws/CteRecepcaoEvento/CteRecepcaoEvento.asmx");
    EXPECT_EQ(tabela.Ler("CTe_SVC-SP_H", "CTeInutilizacao_2.00"), "");
    // The registry lookup of an _H section is sent to the host of CadSVRS_P.
    EXPECT_EQ(tabela.Ler("CTe_RS_H", "CTeConsultaCadastro_3.00"),
              "https://cad/ws/cadconsultacadastro/cadconsultacadastro2.asmx");
    // The same service has other letter case in its _H and _P paths, so neither can be derived
    // from the other.
    EXPECT_EQ(tabela.Ler("CTe_RS_P", "RecepcaoEvento_3.00"),
              "https://rs-p/ws/cterecepcaoevento/cteRecepcaoEvento.asmx");
    EXPECT_EQ(tabela.Ler("CTe_MG_H", "CTeRecepcao_3.00"), "");
    EXPECT_EQ(tabela.Ler("CTe_PE_H", "Usar"), "CTe_SP_H");
    // The value of CadBA_H is a whole address and is taken as it stands, while the hosts above get
    // a path appended.
    EXPECT_EQ(tabela.Ler("CTe_BA_H", "CTeConsultaCadastro_3.00"), "https://ba/cadastro");
    EXPECT_EQ(tabela.Ler("CTeOS_AC_P", "Usar"), "CTe_AC_P");
    EXPECT_FALSE(tabela.TemSecao("CTe_AN_P"));
}

} // namespace
} // namespace velvora::cte
