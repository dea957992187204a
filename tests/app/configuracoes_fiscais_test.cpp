// The fiscal pages of the configuration window, in the whole program.
#include "base/ini.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfse/componente.h"
#include "dfe/sat/extrato_escpos.h"
#include "ecf/escpos/pos_printer.h"
#include "store/dm_veva.h"
#include "support/app/programa.h"
#include "support/net/certificados_de_teste.h"
#include "support/sat/sat_de_teste.h"

#include <QLineEdit>

namespace velvora::test {
namespace {

// Runs the whole program with a simulated SAT device. The CNPJ and signature inserted here are the
// ones expected later in the sale's XML and in the call that associates the signature.
class ConfiguracoesFiscais : public TesteDoPrograma {
protected:
    void SetUp() override
    {
        TesteDoPrograma::SetUp();
        Db().Insert("dados_tecnicos", {{"CNPJ", "16716114000172"}, {"SWH_ASSINATURA", "assinatura"}});
    }

    // Expects no message box on opening. A test that provokes one calls the menu itself and
    // answers the box before choosing a page.
    void Abre()
    {
        operador.Menu("Configuração");
        operador.Aba("Config. Geral");
    }

    // An empty message means that closing asked for no restart and gave no warning, even when
    // unsaved text was left in a field.
    void Fecha()
    {
        operador.Tecla(Qt::Key_F10);
        EXPECT_EQ(operador.Mensagem(), "") << "what the window saved holds at once";
    }

    // Fills the open window without confirming. The page "Config. Geral" must have been reached
    // first.
    void PreencheAparelho()
    {
        operador.Preenche("NOME_DLL_SAT", AparelhoSat::Arquivo());
        operador.Preenche("COD_ATV_SAT", BancadaDoSat::kCodigoDeAtivacao);
        operador.Marca("SAT_UTF8");
    }

    AparelhoSat aparelho;
};

TEST_F(ConfiguracoesFiscais, ConfirmedSettingsSurviveARestartAndReachTheComponents)
{
    // The certificate has to be in the folder before "Selecionar o certificado" is clicked. Its
    // password is empty, and its serial number is the 1A2B3C expected after the restart.
    pasta.Gravar("Certificados/loja.pfx", AutoridadeDeTeste::Padrao().EmitirPfx({.Senha = ""}));
    Abre();
    PreencheAparelho();
    operador.Escolhe("AMBIENTE_SAT", "Produção");
    operador.Marca("SALVAR_CFES");
    operador.Escolhe("SAT_IMPRESSORA", "1 - Impressora Termica POS");
    operador.Escolhe("SAT_POS_MODELO", "Daruma");
    // The list offers the ports it knows, but the field also takes a typed path such as
    // /dev/ttyUSB0.
    EXPECT_THAT(operador.Opcoes("SAT_POS_PORTA"), testing::Contains(QString("USB_VOX_1")));
    operador.Preenche("SAT_POS_PORTA", "/dev/ttyUSB0");
    operador.Preenche("SAT_POS_COLUNAS", "42");
    operador.Escolhe("NFE_FORMA_EMISS", "SVCAN");
    operador.Preenche("NFE_TOKEN", "csc");
    operador.Clica("Selecionar o certificado");
    operador.Tecla(Qt::Key_Return);
    for (const char* coluna : {"COD_ATV_SAT", "NFE_TOKEN", "NFE_SENHA_CERTF", "NFE_WS_SENHA", "NFE_EMAIL_SENHA",
                               "ZQPASSWORD", "SAT_PPPOE_LOGIN", "SAT_WIFI_SENHA", "SAT_REDE_LOGIN"})
        EXPECT_EQ(operador.JanelaDoTopo()->findChild<QLineEdit*>(coluna)->echoMode(), QLineEdit::Password) << coluna;
    operador.Clica("Confirmar");
    Fecha();
    // The first F10, in Fecha, closes the window; this one ends the program. What is read after
    // the new start can therefore come only from what was stored.
    operador.Tecla(Qt::Key_F10);
    ASSERT_FALSE(Rodando());

    Inicia();
    Entra();
    // Fetched after the restart, so that these are the components of the new run.
    const TDmVeVa& veva = *Servicos().veva;
    const auto& nfe = veva.VEVaNFe1->Configuracoes;
    EXPECT_EQ(nfe.Geral.FormaEmissao, dfe::teSVCAN);
    EXPECT_EQ(nfe.Geral.CSC, "csc");
    EXPECT_EQ(nfe.Certificados.NumeroSerie, "1A2B3C");
    EXPECT_EQ(veva.VEVaPosPrinter1->Modelo(), escpos::ppEscDaruma);
    EXPECT_EQ(veva.VEVaPosPrinter1->Device.Porta(), "/dev/ttyUSB0");
    EXPECT_EQ(veva.VEVaPosPrinter1->ColunasFonteNormal, 42);

    sat::TVEVaSAT& sat = *veva.VEVaSAT1;
    // The choice "1 - Impressora Termica POS" gives the SAT component the ESC/POS receipt.
    EXPECT_EQ(sat.Extrato(), veva.ExtratoESCPOS.get());
    EXPECT_EQ(sat.Config.ide_tpAmb, dfe::taProducao);
    // Starting the program configures the device but does not initialize it, so the test does so
    // before it sends a sale.
    EXPECT_FALSE(sat.Inicializado());
    sat.Inicializar();
    PreencheVenda(sat);
    sat.EnviarDadosVenda();
    // The file is named AD plus the sale's key. The CNPJ and signature inside come from
    // dados_tecnicos, not from the sale.
    EXPECT_THAT(LerArquivo(pasta.Caminho(QString("SAT/CFeVenda/AD%1.xml").arg(kChaveDaVenda))),
                Contem("<CNPJ>16716114000172</CNPJ><signAC>assinatura</signAC>"));
}

TEST_F(ConfiguracoesFiscais, TheServiceInvoiceComponentPrintsItsNotesFromTheStart)
{
    nfse::TVEVaNFSe& nfse = *Servicos().veva->VEVaNFSe1;
    // Asserted rather than expected, because printing below depends on it.
    ASSERT_NE(nfse.DANFSE(), nullptr);
    nfse::TNFSe& nota = nfse.NotasFiscais.Add().NFSe;
    nota.Numero = "202600000000042";
    nota.CodigoVerificacao = "ABCD-1234";
    nota.Tomador.RazaoSocial = "A & B Ltda";
    nfse.NotasFiscais.Imprimir();
    // The number prints with its first four digits set apart: 202600000000042 becomes
    // 2026.00000000042. The ampersand must reach the paper as itself, not as an escaped entity.
    EXPECT_THAT(saida.Last().Text(),
                testing::AllOf(Contem("2026.00000000042"), Contem("ABCD-1234"), Contem("A & B Ltda")));
}

TEST_F(ConfiguracoesFiscais, TheButtonsDriveTheDeviceWithWhatTheWindowShows)
{
    Abre();
    // No library has been named yet, so initializing reports a missing file. After
    // PreencheAparelho the same button works without "Confirmar", since it takes the values on
    // screen.
    operador.Clica("Inicializar");
    EXPECT_THAT(operador.Ok(), Contem("Arquivo não encontrado"));
    PreencheAparelho();
    operador.Clica("Inicializar");

    // The state is wanted as its numeric code. "SP" is refused before the device is called, which
    // is why the first recorded call ends in "35".
    operador.Preenche("COD_UF_SAT", "SP");
    operador.Clica("Ativar o SAT");
    EXPECT_THAT(operador.Ok(), Contem("SP"));
    operador.Preenche("COD_UF_SAT", "35");
    operador.Clica("Ativar o SAT");
    EXPECT_EQ(aparelho->chamadas.at(0).last(), "35");
    EXPECT_EQ(operador.Le("Resposta do SAT"), "4000 - Comando aceito");
    operador.Clica("Associar Assintura");
    // chamadas keeps the device calls in order, so a step added above would shift these indexes.
    // The CNPJ is only the start of its argument; more text may follow it.
    EXPECT_TRUE(aparelho->chamadas.at(1)[3].startsWith("16716114000172"));
    EXPECT_EQ(aparelho->chamadas.at(1)[4], "assinatura");

    operador.Clica("Ler XML interface de Rede");
    // Reading the file fills the fields on screen; sending them to the device is a separate click.
    operador.EscolheArquivo(pasta.Gravar("rede.xml", "<config><tipoInter>wifi</tipoInter><SSID>Loja</SSID></config>"));
    EXPECT_EQ(operador.Le("SAT_WIFI_SSID"), "Loja");
    operador.Escolhe("SAT_WIFI_SEG", "WPA-Personal");
    operador.Clica("Configurar Interface de Rede");
    // The label "WPA-Personal" is sent as WPAPERSONAL, and the line break and indentation of the
    // XML are part of the expectation.
    EXPECT_THAT(aparelho->chamadas.at(3)[3], Contem("<SSID>Loja</SSID>\r\n   <seg>WPAPERSONAL</seg>"));

    operador.Clica("DesInicializar");
    // With the device released, the update answers with a message instead of going ahead.
    operador.Clica("Atualizar o Software");
    EXPECT_THAT(operador.Ok(), Contem("não foi inicializado"));
}

TEST_F(ConfiguracoesFiscais, TheServiceInvoicesFileIsWrittenByItsButtonForItsOwnerOnly)
{
    const QString arquivo = pasta.Caminho("Config_NFSe.ini");
    // Removed so that the window opens with its warning about the absent file, and so that
    // whatever is read below was written by the button.
    ApagarArquivo(arquivo);
    operador.Menu("Configuração");
    EXPECT_THAT(operador.Ok(), Contem("Não foi localizado"));
    operador.Aba("Config. Geral");
    operador.Aba("NFSe");
    // One choice carries three values: the text is split at the slashes into CodCidade, Cidade and
    // UF.
    operador.Escolhe("Cidade", "ARIQUEMES/1100023/RO");
    operador.Escolhe("Selecione o Ambiente de Destino", "Homologação");
    operador.Preenche("Servidor SMTP", "smtp.exemplo.test");
    // No special regime until the shop chooses one.
    EXPECT_EQ(operador.Le("Regime Especial de Tributação"), "0 - Nenhum");
    operador.Escolhe("Regime Especial de Tributação", "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)");
    operador.Clica("Salvar Configurações");

    EXPECT_THAT(LerArquivo(arquivo), Contem("CodCidade=1100023\r\nCidade=ARIQUEMES\r\nUF=RO\r\n"));
    const Ini ini = Ini::Carregar(arquivo);
    // Three values joined into one string: Ambiente 1 for "Homologação", Salvar 1 and TLS 0.
    EXPECT_EQ(ini.Ler("WebService", "Ambiente") + ini.Ler("Geral", "Salvar") + ini.Ler("Email", "TLS"), "110");
    EXPECT_EQ(ini.Ler("Emitente", "RegimeEspecialTributacao"), "6");
    EXPECT_FALSE(QFile::permissions(arquivo) & (QFile::ReadGroup | QFile::ReadOther));

    // Typed after saving and then abandoned: closing must not write it, so the reopened page shows
    // smtp.exemplo.test again.
    operador.Preenche("Servidor SMTP", "descartado");
    Fecha();
    Abre();
    operador.Aba("NFSe");
    EXPECT_EQ(operador.Le("Cidade"), "ARIQUEMES/1100023/RO");
    EXPECT_EQ(operador.Le("Servidor SMTP"), "smtp.exemplo.test");
}

// What the NFS-e settings leave empty of the issuer shows the company's; what the user typed stays, and is what the
// component is given.
TEST_F(ConfiguracoesFiscais, TheServiceInvoicesIssuerIsTheCompanyWhereTheSettingsAreEmpty)
{
    // The company's municipal registration differs from the IM in the file below, so the page
    // shows which source wins: 4321 means the file.
    Db().Update("empresa", {{"ID", 1}}, {{"INSC_MUNIC", "98765"}, {"COD_MUNICIPIO", "3550308"}});
    pasta.Gravar("Config_NFSe.ini", "[Emitente]\r\nIM=4321\r\nFantasia=OFICINA\r\n");
    // Both sources were changed while the program was running, so the user logs in again before
    // the page is opened.
    operador.Menu("Troca de Usuarios");
    Entra();
    const Row empresa = Db().SelectRow("select * from empresa where id = 1");
    Abre();
    operador.Aba("NFSe");
    EXPECT_EQ(operador.Le("Insc. Municipal"), "4321");
    EXPECT_EQ(operador.Le("Fantasia"), "OFICINA");
    EXPECT_EQ(operador.Le("CNPJ"), empresa["CNPJ_CPF"].Text());
    EXPECT_EQ(operador.Le("Razão Social"), empresa["RAZAO_SOCIAL"].Text());
    // The file names no city, so the company's code 3550308 is looked up and shown as name, code
    // and state.
    EXPECT_EQ(operador.Le("Cidade"), "SAO PAULO/3550308/SP");
    EXPECT_EQ(operador.Le("Cód. Cidade"), "3550308");
    operador.Clica("Salvar Configurações");
    const Ini ini = Ini::Carregar(pasta.Caminho("Config_NFSe.ini"));
    // Saving writes the merged issuer: the file's own IM stays, and the city code taken from the
    // company is now stored too.
    EXPECT_EQ(ini.Ler("Emitente", "IM") + '/' + ini.Ler("Emitente", "CodCidade"), "4321/3550308");
}

TEST_F(ConfiguracoesFiscais, TheSpedPageKeepsItsSettingsBesideTheConnectionForTheGeneratorToo)
{
    PastaTemporaria destino;
    Abre();
    operador.Aba("SPED");
    // The value shown while the file holds no setting for it.
    EXPECT_EQ(operador.Le("Buffer Linhas"), "1000");
    operador.Preenche("Buffer Linhas", "500");
    operador.Preenche("Pasta para gravação do arquivo", destino.Caminho());
    operador.Marca("Truncar valor do ICMS");
    operador.Escolhe("Versão EFD", "010 - Versão 1.09");
    operador.Preenche("Cód.Receita", "0462");
    operador.Escolhe("Perfil Apresenta", "B - Perfil B");
    operador.Escolhe("Código da finalidade do arquivo", "1 - Remessa do arquivo substituto.");
    operador.Aba("SPED Pis/Cofins");
    operador.Escolhe("Versão Pis/Cofins", "003 - Versão 2.01");
    operador.Escolhe("Situação Especial", "Fusão");
    operador.Escolhe("Indicador de Natureza", "Sociedade Cooperativa");
    operador.Aba("Regime Apuração Contr.");
    operador.Escolhe("Indicador do critério de escrituração e apuração",
                     "9 - Escrituração detalhada, com base nos registros dos Blocos A, C, D e F");
    operador.Aba("Outras");
    operador.Marca("Exibir opções para SPED Contribuições", false);
    operador.Clica("Gravar .INI do SPED");

    const QString arquivo = pasta.Caminho("config.ini");
    Ini ini = Ini::Carregar(arquivo);
    // Captures ini by reference, so once ini is loaded again further down, the same lambda reads
    // the new contents.
    const auto le = [&](const char* secao, const char* chave) { return ini.Ler(secao, chave); };
    EXPECT_EQ(le("SPED", "PATH"), destino.Caminho());
    EXPECT_EQ(le("SPED", "BUF_LINHA") + '/' + le("SPED", "CODREC"), "500/0462");
    // Each list is stored as a number that need not be the code it shows: "010 - Versão 1.09"
    // becomes 9, "B - Perfil B" becomes 1 and the substitute file 1, joined as 911.
    EXPECT_EQ(le("SPED", "COD_VER") + le("SPED", "PERFIL") + le("SPED", "COD_FIN"), "911");
    EXPECT_EQ(le("SPEDPC", "COD_VERPC") + le("SPEDPC", "SITESPECIAL") + le("SPEDPC", "NATUREZA"), "321");
    // Here too the label's 9 is not what is stored: the choice "9 - Escrituração detalhada" is
    // written as 2.
    EXPECT_EQ(le("REGIME_APURACAO", "ESCRITURAAPUR"), "2");
    EXPECT_TRUE(ini.LerBooleano("SPED", "TRUNCADO"));
    // The default passed is true, so a missing key would fail the test; only a written false
    // passes.
    EXPECT_FALSE(ini.LerBooleano("SPED", "EXIBE_CONT", true));
    EXPECT_TRUE(ini.LerBooleano("SPED", "EXIBE_EFD"));
    // The page shares config.ini with the database connection. Losing that section would also keep
    // the program from starting on the same data below.
    EXPECT_FALSE(le("DADOS", "PATH").isEmpty()) << "the connection is kept";
    EXPECT_FALSE(QFile::permissions(arquivo) & (QFile::ReadGroup | QFile::ReadOther));

    // What is not written is lost on closing; the program starts again on the same file.
    operador.Aba("SPED ICMS/IPI");
    operador.Preenche("Cód.Receita", "9999");
    Fecha();
    operador.Tecla(Qt::Key_F10);
    ASSERT_FALSE(Rodando());
    Inicia();
    Entra();

    Abre();
    operador.Aba("SPED");
    // Reads the stored numbers back through the lists: 9 must show "010 - Versão 1.09" again, and
    // the code 0462 keeps its leading zero.
    EXPECT_EQ(operador.Le("Buffer Linhas"), "500");
    EXPECT_EQ(operador.Le("Cód.Receita"), "0462");
    EXPECT_EQ(operador.Le("Versão EFD"), "010 - Versão 1.09");
    EXPECT_EQ(operador.Le("Perfil Apresenta"), "B - Perfil B");
    EXPECT_EQ(operador.Le("Truncar valor do ICMS"), "S");
    EXPECT_EQ(operador.Le("Versão Pis/Cofins"), "003 - Versão 2.01");
    EXPECT_EQ(operador.Le("Indicador de Natureza"), "Sociedade Cooperativa");
    EXPECT_EQ(operador.Le("Exibir opções para SPED Contribuições"), "N");

    // Confirming the configuration row writes the page as well.
    operador.Aba("Geral");
    // "Confirmar" is disabled when the window opens, so the configuration row needs a change of
    // its own before it can be clicked.
    operador.Marca("Permite Estoque Negativo", false);
    operador.Aba("SPED");
    operador.Preenche("Num.Notas", "25");
    operador.Clica("Confirmar");
    EXPECT_EQ(Db().Scalar("select estoque_negatico from config where id_empresa = 1").Text(), "N");
    // An Ini holds what it read when loaded, so the file must be loaded again to see the new save.
    ini = Ini::Carregar(arquivo);
    // The new NOTA is written and CODREC is still 0462, so confirming rewrites the page without
    // dropping its earlier settings.
    EXPECT_EQ(le("SPED", "NOTA") + '/' + le("SPED", "CODREC"), "25/0462");
    Fecha();

    // The generator is a separate window behind a password. It has to show the same values,
    // including the 25 saved a moment ago, without another restart.
    operador.Menu("GeradorSPEDFiscaleConstrinuies1");
    operador.Preenche("Senha de Acesso", "582");
    operador.Tecla(Qt::Key_Return);
    operador.Aba("2 - Configurações");
    EXPECT_EQ(operador.Le("Versão EFD"), "010 - Versão 1.09");
    EXPECT_EQ(operador.Le("Num.Notas"), "25");
    EXPECT_EQ(operador.Le("Pasta para gravação do arquivo"), destino.Caminho());
    operador.Tecla(Qt::Key_F10);
}

} // namespace
} // namespace velvora::test
