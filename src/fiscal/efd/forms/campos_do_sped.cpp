/*
 * Builds the settings pages and moves their values between the controls, the TDmSPED fields and
 * the ini file. Descreve binds each control to its field through espelho_ and keeps the pages that
 * can be hidden. It must therefore run before Carrega, Grava or AplicaExibicao. The fields sit in
 * the middle of both paths: loading fills them and then the controls, saving collects the controls
 * and then writes the file.
 */
#include "fiscal/efd/forms/campos_do_sped.h"

namespace velvora::fiscal {

using ui::PorIndice;

namespace {

constexpr int larguraDaVersao = 20;

/// The layout code that register 0000 writes, and the version of the guide that brought it.
QString VersaoDoLeiaute(int codigo, const QString& versao)
{
    // The code is padded to three digits: 2 with "1.01" gives "002 - Versão 1.01".
    return QString("%1 - Versão %2").arg(codigo, 3, 10, QChar('0')).arg(versao);
}

} // namespace

void CamposDoSped::Descreve(ui::Painel& painel)
{
    painel.Campo("Buffer Linhas", espelho_(sped_.sBUF_LINHA)).Largura(10);
    painel.Campo("Buffer Notas", espelho_(sped_.sBUF_NOTA)).Largura(10);
    painel.Campo("Num.Notas", espelho_(sped_.sNOTA)).Largura(10);
    painel.Marca("Truncar valor do ICMS", espelho_(sped_.sTruncado));
    painel.Linha().Pasta("Pasta para gravação do arquivo", espelho_(sped_.sPATH)).Estica();

    // Each of these three pages is remembered as it is created, because AplicaExibicao shows or
    // hides it later.
    DescreveIcmsIpi(*(icmsIpi_ = &painel.Aba("SPED ICMS/IPI")));
    DescrevePisCofins(*(pisCofins_ = &painel.Aba("SPED Pis/Cofins")));
    DescreveRegime(*(regime_ = &painel.Aba("Regime Apuração Contr.")));
    // This page is not remembered and so is never hidden by AplicaExibicao. It holds the very
    // switches that bring the other pages back.
    ui::Painel& outras = painel.Aba("Outras");
    outras.Marca("Exibir opções para SPED EFD", espelho_(sped_.sExibeEFD));
    outras.Linha().Marca("Exibir opções para SPED Contribuições", espelho_(sped_.sExibeCont));
}

void CamposDoSped::DescreveIcmsIpi(ui::Painel& pagina)
{
    // The layout in force in the period generated, unless one is chosen.
    ui::Opcoes versoes{{"Em vigor no período", versaoDoPeriodo}};
    // The value kept is one less than the code on the label: 0 stands beside "001 - Versão 1.00"
    // and 10 beside "011 - Versão 1.10". Code that reads sCOD_VER has to allow for this.
    for (int versao = 0; versao <= 10; ++versao)
        versoes.push_back({VersaoDoLeiaute(versao + 1, QString("1.%1").arg(versao, 2, 10, QChar('0'))), versao});
    pagina.Lista("Versão EFD", espelho_(sped_.sCOD_VER), versoes).Largura(larguraDaVersao);
    pagina.Campo("Cód.Receita", espelho_(sped_.sCodRec)).Largura(14).Linha();
    pagina.Radio("Perfil Apresenta", espelho_(sped_.sPERFIL),
                 PorIndice({"A - Perfil A", "B - Perfil B", "C - Perfil C"}), 0);
    pagina.Linha().Radio("Código da finalidade do arquivo", espelho_(sped_.sCOD_FIN),
                         PorIndice({"0 - Remessa do arquivo original;", "1 - Remessa do arquivo substituto."}));
    pagina.Radio("Indicador de Atividade", espelho_(sped_.sINDICADOR),
                 PorIndice({"0 - Industrial ou equiparado a industria", "1 - Outros"}));
}

void CamposDoSped::DescrevePisCofins(ui::Painel& pagina)
{
    // Two entries share layout code 002 and differ in the guide's version alone, so the position
    // in the list, not the code, tells them apart. Adding an entry anywhere but at the end would
    // change the meaning of saved choices.
    pagina
        .Lista("Versão Pis/Cofins", espelho_(sped_.sCOD_VERPC),
               PorIndice({VersaoDoLeiaute(1, "1.00"), VersaoDoLeiaute(2, "1.01"), VersaoDoLeiaute(2, "2.00"),
                          VersaoDoLeiaute(3, "2.01")}))
        .Largura(larguraDaVersao);
    pagina.Lista("Situação Especial", espelho_(sped_.sSitEspecial),
                 PorIndice({"Abertura", "Cisão", "Fusão", "Incorporação", "Encerramento", "Vazio"}));
    pagina.Lista("Indicador Atividade", espelho_(sped_.sIndicadorPC),
                 PorIndice({"Industrial ou equiparado a industrial", "Prestador de serviços", "Atividade de comércios",
                            "Atividade Financeira", "Atividade Imobiliária", "Outros"}));
    // A separate setting from sIncidencia on the regime page, although the question is nearly the
    // same. The two are saved under different sections and neither is copied to the other here.
    pagina.Linha().Lista("Escrituração de operações com incidencia", espelho_(sped_.sEscrituracao),
                         PorIndice({"exclusivamente no regime não cumulativo", "exclusivamente no regime cumulativo",
                                    "nos regimes cumulativo e não cumulativo"}));
    pagina.Linha().Radio("Tipo Escrituração", espelho_(sped_.sTpEscrituracao), PorIndice({"Original", "Retificadora"}));
    pagina.Radio("Indicador de Natureza", espelho_(sped_.sNatureza),
                 PorIndice({"Sociedade empresária geral", "Sociedade Cooperativa",
                            "Entidade suj. PIS/Pasep exclusiv. com base folha salarial"}));
}

void CamposDoSped::DescreveRegime(ui::Painel& pagina)
{
    pagina.Radio("Escrituração de operações com incidência", espelho_(sped_.sIncidencia),
                 PorIndice({"1 - exclusivamente no regime não-cumulativo;",
                            "2 - incidência exclusivamente no regime cumulativo;",
                            "3 - incidência nos regimes não-cumulativo e cumulativo."}));
    // The numbers in these labels are only text. The option labelled 9 is the third of the list,
    // so its position must not be taken for the code shown.
    pagina.Radio(
        "Indicador do critério de escrituração e apuração", espelho_(sped_.sEscrApur),
        PorIndice({"1 - Escrituração consolidada (Registro F500);", "2 - Escrituração consolidada (Registro F550);",
                   "9 - Escrituração detalhada, com base nos registros dos Blocos A, C, D e F"}));
    pagina.Linha().Radio("Apuração das notas e cupons no Bloco C (C010)", espelho_(sped_.sIndEscri),
                         PorIndice({"1 - Consolidada (Registros C180, C190 e C490)",
                                    "2 - Por documento (Registros C100, C170 e C400)"}));
    pagina.Linha().Radio(
        "Indicador de método de apropriação de créditos", espelho_(sped_.sAproCred),
        PorIndice({"1 - Método de Apropriação Direta;", "2 - Método de Rateio Proporcional (Receita Bruta)"}));
    pagina.Radio("Indicador do Tipo de Contribuição Apurada", espelho_(sped_.sContrApur),
                 PorIndice({"1 - Apuração da Contribuição Exclusivamente a Alíquota Básica",
                            "2 - Apuração da Contribuição a Alíquotas Específicas"}));
}

void CamposDoSped::Carrega()
{
    // The fields have to be read before the controls are filled, or the window would show the
    // values of the previous load.
    sped_.LeIni();
    espelho_.Mostra();
}

void CamposDoSped::Grava()
{
    // Collecting comes first, or the file would receive the old values. GravaIni writes the
    // password along with the settings, so Carrega must have run before, to have the stored one in
    // memory.
    espelho_.Recolhe();
    sped_.GravaIni();
}

void CamposDoSped::AplicaExibicao()
{
    // Goes by the fields, not the controls, so a switch just ticked counts once Grava has
    // collected it. The contributions switch governs two pages, the file's own and the one for the
    // regime.
    icmsIpi_->Mostra(sped_.sExibeEFD);
    pisCofins_->Mostra(sped_.sExibeCont);
    regime_->Mostra(sped_.sExibeCont);
}

} // namespace velvora::fiscal
