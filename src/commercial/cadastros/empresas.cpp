/*
 * Keeps the company, its configuration row and the running program's settings in step. Moving in
 * CdsEmpresa opens that company's configuration; CarregaDadosEmpresa copies both current rows into
 * the context, and until then the program goes on with the earlier settings. An inserted company
 * becomes current at once, while empresaAntesDaInclusao_ holds the one to return to if the
 * insertion is given up.
 */
#include "commercial/cadastros/empresas.h"

#include "shell/contexto.h"

#include <QScopeGuard>

namespace velvora {

Empresas::Empresas(Contexto& ctx) : CdsEmpresa(ctx.db, "empresa"), CdsConfig(ctx.db, "config"), ctx_(ctx)
{
    CdsEmpresa.OnNewRecord = [this] { NovaEmpresa(); };
    CdsEmpresa.AfterScroll = [this] { AoMudarDeEmpresa(); };

    CdsConfig.OnNewRecord = [this] { NovaConfiguracao(); };
    CdsConfig.SetDisplayFormat({"MARGEM_LUCRO"}, ctx.paf.gMascaraDec());
    CdsConfig.SetDisplayFormat({"INDICE_TIJOLO", "INDICE_ISOPOR", "INDICE_OUTROS"}, "##,##0.00");
}

bool Empresas::Dados_Empresa()
{
    return CdsEmpresa.Open("select * from empresa order by id");
}

bool Empresas::Dados_Empresas_Para_Escolha()
{
    // Opening would fire the handler for the first row. The guard puts it back on return and also
    // when the query throws; without it CdsConfig would stop following the company.
    const std::function<void()> segue = std::exchange(CdsEmpresa.AfterScroll, {});
    const auto volta = qScopeGuard([&] { CdsEmpresa.AfterScroll = segue; });
    return Dados_Empresa();
}

bool Empresas::Dados_Empresa(int id)
{
    return CdsEmpresa.Open("select * from empresa where id = :id", {{"id", id}});
}

bool Empresas::Dados_Config(int idEmpresa)
{
    return CdsConfig.Open("select * from config where id_empresa = :id", {{"id", idEmpresa}});
}

Configuracao Empresas::ConfiguracaoAtual() const
{
    Configuracao config(CdsEmpresa.Current(), CdsConfig.Current());
    config.sSwHAssinatura = ctx_.db.Scalar("select swh_assinatura from dados_tecnicos order by id").Text();

    // Starts from the value now in use, which stays when there is no accountant row. Otherwise the
    // first by id decides, with its CPF if the CNPJ is blank.
    config.sCNPJContador = ctx_.config.sCNPJContador;
    if (const Row contador = ctx_.db.SelectRow("select cnpj, cpf_contador from contador order by id");
        contador.Exists())
        config.sCNPJContador = contador[contador["CNPJ"].IsBlank() ? "CPF_CONTADOR" : "CNPJ"].Text();
    return config;
}

void Empresas::CarregaDadosEmpresa()
{
    // Replaced first, so a callback that reads the context finds the new settings too.
    ctx_.config = ConfiguracaoAtual();
    for (const auto& aplicar : AoCarregarEmpresa)
        aplicar(ctx_.config);
}

void Empresas::NovaEmpresa()
{
    // Has to be saved before the next line overwrites it: with company 1 current and new key 4,
    // company 4 becomes current and 1 is remembered.
    empresaAntesDaInclusao_ = ctx_.IdEmpresaAtual;
    ctx_.IdEmpresaAtual = CdsEmpresa.SetNewKey();
    CdsEmpresa.Set({{"COD_ASSIN", 0}, {"CRT", 0}, {"PERFIL_PAFECF", "N"}});
}

void Empresas::AoMudarDeEmpresa()
{
    // A company that was given up before it was saved cannot stay the current one.
    if (empresaAntesDaInclusao_ && !CdsEmpresa.IsEditing() && CdsEmpresa.ChangeCount() == 0) {
        // A new company found in the table was saved and stays current. Either way the remembered
        // one is then dropped, so later moves skip this query.
        if (!ctx_.db.Exists("select id from empresa where id = :id", {{"id", ctx_.IdEmpresaAtual}}))
            ctx_.IdEmpresaAtual = *empresaAntesDaInclusao_;
        empresaAntesDaInclusao_.reset();
    }
    Dados_Config(CdsEmpresa["ID"].Int());
}

void Empresas::NovaConfiguracao()
{
    const int idEmpresa = CdsEmpresa["ID"].Int();
    CdsConfig.Set({
        {"ID_EMPRESA", idEmpresa > 0 ? idEmpresa : ctx_.IdEmpresaAtual},
        {"TIPO_EMPRESA", RamoDaEmpresa::Varejo},
        {"TIPO_COMISSAO", ModoDeComissao::DoFuncionario},
        {"TIPO_CALC_PERC", CalculoDePreco::Divisao},
        {"TELAVENDAPADRAO", 0},
        {"TIPO_BUSCA_CLIENTE", 0},
        {"EXIBIR", 0},
        {"TIPODOC_PADRAO", 0},
        {"NFE_VERSAODF", 0},
        {"CADASTRAR_CHEQUES", "N"},
        {"CONTROLAR_ESTCOMP", "N"},
        {"PED_EDITAR_CLI", "S"},
        {"ATUALIZAR_PRECO", "S"},
        // Both hold unless they say "N": left empty, their boxes would show the opposite of what the rules do.
        {"ESTOQUE_NEGATICO", "S"},
        {"PERMITIRVALORNEGATIVO", "S"},
    });
    for (const char* coluna : colunasDeComissaoIntegral)
        CdsConfig.Set(coluna, "F");
}

} // namespace velvora
